// The tab commands: adding, removing, renaming and shifting sheets, and the sheet references that
// have to follow them (clipboard history, starting tab, alarm entries of both lists).
#include "scheduler/SheetRules.h"
#include "tests/scheduler/EntryBuilder.h"
#include "tests/ui/MainWindowFixture.h"

#include "scheduler/FileFormChoice.h"
#include "ui/commands/TabCommands.h"

#include <QPushButton>
#include <QTabBar>
#include <QtTest>

using namespace qel;

namespace {

// An alarm entry showing sheet `sheet` (0: showing its message), with an optional file.
QString alarmShowing(int sheet, const QString &message = QStringLiteral("Hi"),
                     const QString &file = QString())
{
    // The first seven fields are the same in each entry, so two entries can differ only by
    // message, file and sheet, and a test may compare lines from separate calls.
    AlarmEntry e(test::entryLine(
        QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("  "),
        QStringLiteral("10:00 AM"), QStringLiteral("0000N"), QStringLiteral(" ON    "), message));
    if (!file.isEmpty())
        e.setFile(file);
    // With sheet 0 the show field stays as entryLine made it, and reading its sheet number back
    // gives 0, the value the tests use for no sheet.
    if (sheet > 0)
        e.setShowSheet(sheet, QStringLiteral("Sheet"));
    return e.text();
}

// Parses the line afresh and gives the one-based number of the sheet it shows, or 0 for an entry
// that shows its message. Tests compare this number, not the raw field.
int alarmSheet(const QString &line)
{
    return AlarmEntry(line).sheetNumber();
}

// Sheets captioned "S1".."Sn", texts "text k", each with a look of its own.
NotePad notePadOf(int count, int current)
{
    NotePad n;
    n.NumberOfSheets = qint16(count);
    // Zero-based, while captions, texts and the references to sheets count from 1: CurrentSheet 2
    // is the sheet captioned "S3".
    n.CurrentSheet = current;
    for (int i = 0; i < count; ++i) {
        Sheet &s = n.Sheets[i];
        s.Caption = QStringLiteral("S%1").arg(i + 1);
        s.Text = QStringLiteral("text %1").arg(i + 1);
        s.FontName = QStringLiteral("Courier New");
        // Size and colour differ from sheet to sheet, so a comparison notices a field left behind
        // when sheets move: sheet 1 has size 9, sheet 2 size 10, and so on.
        s.FontSize = 9 + i;
        s.BackColor = 0x10 * i;
        // Alternates between 0 and 1, which in the window selects the box a sheet is shown in.
        // open() sets it back to 0 for tests that use the window.
        s.ScrollBarX = i % 2;
        s.SortCases = i % 2 == 1;
        // Not zero, so that a selection reset to 0 can be told from one that was kept.
        s.SelStart = 1;
        s.SelLength = 2;
    }
    return n;
}

// The command a table row applies, so that one test body can check the same rule for all four.
enum class Op { Add, Remove, Left, Right };

// Passes on the command's own result: true when the NotePad was changed, false when a limit
// refused it.
bool apply(NotePad &n, Op op)
{
    switch (op) {
    case Op::Add: return addSheet(n);
    case Op::Remove: return removeSheet(n);
    case Op::Left: return Sposta(n, -1);
    case Op::Right: return Sposta(n, +1);
    }
    return false;
}

} // namespace

// Lets Op be a column type of the test tables. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Op)

class TestTabCommands : public QObject, MainWindowFixture {
    Q_OBJECT

    ProbeDialogs dialogs;

    // A reference into the session, so an assignment changes the model directly. The window shows
    // it only after a refresh such as refreshFromModel() or showCurrentSheetText().
    NotePad &np() { return session().notepad; }
    // Looked up at each call, because a command may make the other of the window's two boxes the
    // current one.
    EditorBox *box() { return w->currentBox(); }
    QTabBar *bar() { return w->tabQel->bar(); }
    // Reads the strip itself and not the model, so it proves that the window followed a command.
    // An ampersand in a caption comes back doubled.
    QStringList tabTexts()
    {
        QStringList t;
        for (int i = 0; i < bar()->count(); ++i)
            t << bar()->tabText(i);
        return t;
    }
    // A NotePad of `count` sheets shown in the window at sheet `current`, nothing changed yet.
    void open(int count, int current)
    {
        np() = notePadOf(count, current);
        // All sheets use the first box unless a test sets another value itself, which keeps the
        // change of box out of tests that are not about it.
        for (int i = 0; i < count; ++i)
            np().Sheets[i].ScrollBarX = 0;
        w->refreshFromModel();
        // The strip's index is set first and its click handler is then run by hand, so that the
        // window takes up the sheet of that index.
        bar()->setCurrentIndex(current);
        w->tabQel_Click();
        // Cleared after the sheet is shown, so that a flag found set later comes from the command
        // under test and not from this preparation.
        session().notepad.UnsavedChanges = false;
        w->buildTabPopUp(); // what a right press on the strip does before its items are chosen
    }

private slots:
    void init()
    {
        startServices();
        // The dialogs are a member that lives through the whole run. Messages, queued answers and
        // recorded titles of one test would otherwise reach the next.
        dialogs.inner = fake::FakeDialogs();
        dialogs.titles.clear();
        dialogs.initials.clear();
        dialogs.places.clear();
        // Has to follow startServices() and come before the window and its commands are made, so
        // that the questions they ask reach the recording dialogs.
        services().dialogs = &dialogs;
        Session &s = newSession();
        s.notepad = notePadOf(1, 0);
        makeMainWindow();
        installTabCommands(*w, session(), services(), rt->search);
        showMainWindow();
    }
    void cleanup() { endSession(); }

    // Tab, StartingTab and the alarms of both lists follow the same rule for each command.
    void referencesFollowTheirSheets_data()
    {
        QTest::addColumn<Op>("op");
        // A zero-based index, while before and after are one-based references in which 0 means
        // none. Current 2 and before 3 therefore name the same sheet.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The new sheet takes index 2, the place of sheet 3, so sheet 3 and those after it move up
        // by one, while references to 1 and 2 stay.
        QTest::newRow("add: the current sheet moves right") << Op::Add << 2 << 3 << 4;
        QTest::newRow("add: a later sheet moves right") << Op::Add << 2 << 5 << 6;
        QTest::newRow("add: an earlier sheet stays") << Op::Add << 2 << 2 << 2;
        QTest::newRow("add: none stays none") << Op::Add << 0 << 0 << 0;
        // With sheet 3 gone a reference to it has no target and becomes 0. A reference to 5
        // becomes 4, because the sheets after the gap close up.
        QTest::newRow("remove: the removed sheet is none") << Op::Remove << 2 << 3 << 0;
        QTest::newRow("remove: a later sheet moves left") << Op::Remove << 2 << 5 << 4;
        QTest::newRow("remove: an earlier sheet stays") << Op::Remove << 2 << 2 << 2;
        // A shift swaps two neighbours: to the right, 3 becomes 4 and 4 becomes 3, and no other
        // reference changes.
        QTest::newRow("right: the moved sheet") << Op::Right << 2 << 3 << 4;
        QTest::newRow("right: its neighbour") << Op::Right << 2 << 4 << 3;
        QTest::newRow("right: another sheet") << Op::Right << 2 << 5 << 5;
        QTest::newRow("left: the moved sheet") << Op::Left << 2 << 3 << 2;
        QTest::newRow("left: its neighbour") << Op::Left << 2 << 2 << 3;
        QTest::newRow("left: none stays none") << Op::Left << 2 << 0 << 0;
    }
    void referencesFollowTheirSheets()
    {
        QFETCH(Op, op);
        QFETCH(int, current);
        QFETCH(int, before);
        QFETCH(int, after);
        // Six sheets leave room on both sides of the current one, so no row runs into a limit and
        // each command must succeed.
        NotePad n = notePadOf(6, current);
        n.Tab = qint16(before);
        n.StartingTab = qint16(before);
        // An entry without a sheet must come through unchanged, whichever command runs. It stands
        // first in the list, so the entry that does change is also checked for keeping its place.
        const QString other = alarmShowing(0, QStringLiteral("Stay"));
        n.AlarmLists[ScheduledList] = {other, alarmShowing(before)};
        n.AlarmLists[DelayedList] = {alarmShowing(before)};
        QVERIFY(apply(n, op));
        QCOMPARE(int(n.Tab), after);
        QCOMPARE(int(n.StartingTab), after);
        QCOMPARE(n.AlarmLists[ScheduledList].at(0), other);
        QCOMPARE(alarmSheet(n.AlarmLists[ScheduledList].at(1)), after);
        QCOMPARE(alarmSheet(n.AlarmLists[DelayedList].at(0)), after);
        // Only the two digits change; the rest of the show field stays.
        if (before > 0 && after > 0)
            QCOMPARE(AlarmEntry(n.AlarmLists[DelayedList].at(0)).cols(49, 58),
                     AlarmEntry(alarmShowing(before)).cols(49, 58));
        QVERIFY(n.UnsavedChanges);
    }

    void sheetsMoveWithAllTheirFields()
    {
        const NotePad old = notePadOf(4, 1);
        NotePad n = old;
        QVERIFY(addSheet(n));
        QCOMPARE(int(n.NumberOfSheets), 5);
        QCOMPARE(n.CurrentSheet, 1);
        QCOMPARE(n.Sheets[0], old.Sheets[0]);
        // The new sheet stands at index 1 and is the current one, so the old sheets 1 to 3 are
        // found whole at 2 to 4.
        for (int k = 2; k < 5; ++k)
            QCOMPARE(n.Sheets[k], old.Sheets[k - 1]);
        // The new sheet is empty and looks like the sheet that was current.
        Sheet expected = old.Sheets[1];
        expected.Caption = QStringLiteral("-");
        expected.Text.clear();
        // The selection is cleared along with the text, since the copied start 1 and length 2
        // would point into text that is no longer there.
        expected.SelStart = expected.SelLength = 0;
        QCOMPARE(n.Sheets[1], expected);

        n = old;
        QVERIFY(Sposta(n, +1));
        QCOMPARE(n.CurrentSheet, 2);
        QCOMPARE(n.Sheets[1], old.Sheets[2]);
        // Compared field by field, because the moved sheet is not an exact copy: its selection
        // goes back to 0. The neighbour it changed places with keeps all its fields and is
        // compared whole.
        QCOMPARE(n.Sheets[2].Text, old.Sheets[1].Text);
        QCOMPARE(n.Sheets[2].FontSize, old.Sheets[1].FontSize);
        QCOMPARE(n.Sheets[2].SelStart, 0);

        n = old;
        QVERIFY(removeSheet(n));
        QCOMPARE(int(n.NumberOfSheets), 3);
        // The index stays at 1 but now means the old third sheet, which moved into the gap.
        QCOMPARE(n.CurrentSheet, 1);
        QCOMPARE(n.Sheets[1], old.Sheets[2]);
        QCOMPARE(n.Sheets[2], old.Sheets[3]);
    }

    void limitsRefuseAndChangeNothing_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        // 64 is the greatest number of sheets. The current one is in the middle, so only the count
        // can be the reason for the refusal.
        QTest::newRow("add to 64 sheets") << Op::Add << 64 << 10;
        QTest::newRow("remove the only sheet") << Op::Remove << 1 << 0;
        QTest::newRow("left of the first") << Op::Left << 3 << 0;
        QTest::newRow("right of the last") << Op::Right << 3 << 2;
    }
    void limitsRefuseAndChangeNothing()
    {
        QFETCH(Op, op);
        QFETCH(int, count);
        QFETCH(int, current);
        NotePad n = notePadOf(count, current);
        // Gives the NotePad references that a command could move before it notices the limit. The
        // comparison with the copy then shows such a half-done change.
        n.Tab = 1;
        n.AlarmLists[ScheduledList] = {alarmShowing(1)};
        const NotePad old = n;
        QVERIFY(!apply(n, op));
        QVERIFY(n == old);
    }

    void removeLastSheetMakesThePreviousCurrent()
    {
        NotePad n = notePadOf(3, 2);
        QVERIFY(removeSheet(n));
        // Index 2 no longer exists with two sheets left, so the current index steps back to 1.
        // Removing a sheet that is not the last leaves the index as it is.
        QCOMPARE(n.CurrentSheet, 1);
        QCOMPARE(n.Sheets[1].Caption, QStringLiteral("S2"));
    }

    void removedSheetsAlarmsShowTheirMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::newRow("short") << "Call home" << QString() << "[Call home] ";
        // The show field holds twelve characters. The bracket and "Remember th" fill it, so the
        // closing bracket is lost; "[Call home]" has eleven and gets one space.
        QTest::newRow("cut to the field") << "Remember the milk" << QString() << "[Remember th";
        QTest::newRow("after a file") << "Call home"
                                      << "C:\\Tools\\dial.exe"
                                      << "[Call home] ";
    }
    void removedSheetsAlarmsShowTheirMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, file);
        QFETCH(QString, field);
        NotePad n = notePadOf(3, 1);
        const QString line = alarmShowing(2, message, file);
        n.AlarmLists[DelayedList] = {line};
        QVERIFY(removeSheet(n));
        const QString now = n.AlarmLists[DelayedList].at(0);
        QCOMPARE(AlarmEntry(now).showField(), field);
        QCOMPARE(alarmSheet(now), 0);
        // The show field is columns 47 to 58. The 46 characters before it and all that follow it
        // must stay the same, so that the change does not shift the other fields.
        QCOMPARE(now.left(46), line.left(46));
        QCOMPARE(now.mid(58), line.mid(58));
    }

    void removeWarningNamesWhatChanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<QString>("warning");
        // Tab 1 is a reference to another sheet than the one removed, which is sheet 2, so an
        // empty sheet gives no warning at all.
        QTest::newRow("nothing") << QString() << 1 << 0 << QString();
        QTest::newRow("text") << "x" << 0 << 0 << "The Selected Tab Is NOT Empty.";
        QTest::newRow("one alarm")
            << QString() << 0 << 1 << "The Alarm Associated with the Selected Tab Will Be Changed.";
        QTest::newRow("all") << "x" << 2 << 3
                             << "The Selected Tab Is NOT Empty.\r\n"
                                "The ClipBoard History Will Be Disabled.\r\n"
                                "The Starting Tab Will Be Reset.\r\n"
                                "3 Alarms Associated with the Selected Tab Will Be Changed.";
    }
    void removeWarningNamesWhatChanges()
    {
        QFETCH(QString, text);
        QFETCH(int, tab);
        QFETCH(int, alarms);
        QFETCH(QString, warning);
        NotePad n = notePadOf(3, 1);
        n.Sheets[1].Text = text;
        n.Tab = qint16(tab);
        n.StartingTab = qint16(tab);
        // Alarms of the sheets on either side must not be counted, though removing sheet 2
        // renumbers the one that shows sheet 3.
        n.AlarmLists[ScheduledList] = {alarmShowing(1), alarmShowing(3)};
        // Spreads the alarms over both lists, two in the first and one in the second for a count
        // of 3, so the number in the warning has to be the sum.
        for (int i = 0; i < alarms; ++i)
            n.AlarmLists[i % 2].append(alarmShowing(2));
        QCOMPARE(removeWarning(n), warning);
    }

    void renameAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption"); // empty: unchanged
        QTest::addColumn<bool>("tooLong");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("plain") << "Ideas"
                               << "Ideas" << false << QString();
        QTest::newRow("empty") << QString() << QString() << false << QString();
        QTest::newRow("64") << QString(64, u'a') << QString(64, u'a') << false << QString();
        QTest::newRow("70 cut") << QString(70, u'b') << QString(64, u'b') << true << QString();
        // The two characters of the line break become a single space.
        QTest::newRow("line break") << "To\r\ndo"
                                    << "To do" << false << QString();
        // Kept: the code page holds them. Left out: the file would turn them into '?'.
        QTest::newRow("code page") << QString::fromUtf8("Caffè € Œ")
                                   << QString::fromUtf8("Caffè € Œ") << false << QString();
        // Only the characters themselves go and the spaces around them stay, which leaves three
        // after "Tea". The characters left out are listed once each, in the order they first
        // appear.
        QTest::newRow("beyond the code page")
            << QString::fromUtf8("Tea 😀 Ω 😀") << QString::fromUtf8("Tea   ") << false
            << QString::fromUtf8("😀Ω");
        QTest::newRow("only beyond")
            << QString::fromUtf8("😀") << QString() << false << QString::fromUtf8("😀");
        // Characters are left out before the length is measured: 65 become 64, so this caption
        // does not count as too long.
        QTest::newRow("cut after leaving out")
            << QString::fromUtf8("Ω") + QString(64, u'c') << QString(64, u'c') << false
            << QString::fromUtf8("Ω");
    }
    void renameAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(bool, tooLong);
        QFETCH(QString, leftOut);
        // Both outputs start with a wrong value, so the test fails if the function leaves either
        // of them unwritten.
        bool cut = !tooLong;
        QString out = QStringLiteral("stale");
        const std::optional<QString> got = renameCaption(answer, &cut, &out);
        QCOMPARE(got.value_or(QString()), caption);
        // An answer that leaves nothing to use must give no value, not an empty caption.
        // value_or() above cannot tell the two apart.
        QCOMPARE(got.has_value(), !caption.isEmpty());
        QCOMPARE(cut, tooLong);
        QCOMPARE(out, leftOut);
    }

    // In the Unicode form a caption keeps any character; the cut at 64 leaves out a whole
    // surrogate pair rather than half of one.
    void renameAnswersInTheUnicodeForm_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("any character")
            << QString::fromUtf8("Tea 😀 Ω 日本") << QString::fromUtf8("Tea 😀 Ω 日本") << false;
        // The pair would fill units 64 and 65. Keeping only its first half would make the text
        // invalid, so the caption ends after 63.
        QTest::newRow("pair across the cut")
            << QString(63, u'c') + QString::fromUtf8("😀") << QString(63, u'c') << true;
        // Here the pair fills units 63 and 64 and fits exactly; only the "x" after it is cut.
        QTest::newRow("pair before the cut") << QString(62, u'c') + QString::fromUtf8("😀x")
                                             << QString(62, u'c') + QString::fromUtf8("😀") << true;
    }
    void renameAnswersInTheUnicodeForm()
    {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(bool, tooLong);
        bool cut = !tooLong;
        QString out = QStringLiteral("stale");
        QCOMPARE(renameCaption(answer, &cut, &out, FileForm::Unicode).value_or(QString()), caption);
        QCOMPARE(cut, tooLong);
        QVERIFY(out.isEmpty());
    }

    void renameTitles_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << 0 << "Qel - Rename the 1st Tab";
        QTest::newRow("second") << 1 << "Qel - Rename the 2nd Tab";
        // The teens take "th" although 12 ends in 2, while 23 takes "rd". The index counts from 0,
        // so 11 is the 12th tab.
        QTest::newRow("twelfth") << 11 << "Qel - Rename the 12th Tab";
        QTest::newRow("23rd") << 22 << "Qel - Rename the 23rd Tab";
    }
    void renameTitles()
    {
        QFETCH(int, sheet);
        QFETCH(QString, title);
        QCOMPARE(renameTitle(sheet), title);
    }

    // ---- in the window ----

    void addKeepsTheEditsAndShowsTheNewSheet()
    {
        open(3, 1);
        np().Tab = 2;
        // The edit is only in the box at this point. The command must store it in the model before
        // the new sheet takes over the box, and it is then found at index 2.
        box()->setText(QStringLiteral("edited"));
        QVERIFY(w->action(Cmd::mnuUndoItem)->isEnabled());
        // Set to false first, so that the check after the command proves that adding a sheet makes
        // the search start anew.
        rt->search.SearchRestart = false;
        w->action(Cmd::mnuAddItem)->trigger();
        QVERIFY(rt->search.SearchRestart);
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        QCOMPARE(int(np().NumberOfSheets), 4);
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(np().Sheets[2].Text, QStringLiteral("edited"));
        QCOMPARE(int(np().Tab), 3);
        QCOMPARE(tabTexts(), QStringList({"S1", "-", "S2", "S3"}));
        QCOMPARE(bar()->currentIndex(), 1);
        QCOMPARE(box()->text(), QString());
        QVERIFY(np().UnsavedChanges);
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        // The new sheet is second of four and can move both ways.
        QVERIFY(w->action(Cmd::mnuSXItem)->isEnabled());
        QVERIFY(w->toolButtons[cmdDX]->isEnabled());
    }

    void addingTheSixtyFourthSheetDisablesAdd()
    {
        open(63, 62);
        w->buildTabPopUp();
        QVERIFY(w->action(Cmd::mnuAddItem)->isEnabled());
        w->action(Cmd::mnuAddItem)->trigger();
        QCOMPARE(int(np().NumberOfSheets), 64);
        QCOMPARE(bar()->count(), 64);
        // The items of the menu are brought up to date when it is built, so it is built again
        // before they are checked.
        w->buildTabPopUp();
        QVERIFY(!w->action(Cmd::mnuAddItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuRemoveItem)->isEnabled());
    }

    void removeAsksOnlyWhenSomethingIsLost()
    {
        open(3, 1);
        np().Sheets[1].Text.clear();
        // Brings the emptied text into the box as well, so that box and model agree that the sheet
        // holds nothing.
        w->showCurrentSheetText();
        w->action(Cmd::mnuRemoveItem)->trigger();
        QVERIFY(dialogs.inner.messages.isEmpty());
        QCOMPARE(tabTexts(), QStringList({"S1", "S3"}));
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(box()->text(), QStringLiteral("text 3"));
        QVERIFY(np().UnsavedChanges);
    }

    void removeAnsweredNoChangesNothing()
    {
        open(3, 1);
        np().StartingTab = 2;
        // Stores what the box holds before the copy is taken. The comparison after the answer No
        // then sees only what the command changed, not the box's text and selection being stored.
        w->storeCurrentSheet();
        session().notepad.UnsavedChanges = false;
        const NotePad old = np();
        dialogs.inner.answers.enqueue(MsgAnswer::No);
        w->action(Cmd::mnuRemoveItem)->trigger();
        QCOMPARE(dialogs.inner.messages.size(), 1);
        const fake::Message &m = dialogs.inner.messages.first();
        QCOMPARE(m.text, QStringLiteral("The Selected Tab Is NOT Empty.\r\n"
                                        "The Starting Tab Will Be Reset.\r\n\r\n"
                                        "Do You Want to Continue?"));
        QCOMPARE(m.title, QStringLiteral("Qel - Remove the Selected Tab"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.defaultButton, 1);
        QVERIFY(np() == old);
        QCOMPARE(bar()->count(), 3);
        // The question must not leave the window busy when it is answered No, or the commands that
        // follow would be refused.
        QVERIFY(!w->isBusy());

        dialogs.inner.answers.enqueue(MsgAnswer::Yes);
        w->buildTabPopUp();
        w->action(Cmd::mnuRemoveItem)->trigger();
        QCOMPARE(int(np().StartingTab), 0);
        QCOMPARE(tabTexts(), QStringList({"S1", "S3"}));
    }

    void removingTheOnlyTextLeavesNothingToFind()
    {
        w->provideCommand(w->action(Cmd::mnuFindItem), [] {});
        open(2, 1);
        // Leaves the current sheet as the only one with text, so removing it takes away the last
        // thing Find could look for.
        np().Sheets[0].Text.clear();
        w->updateFindAvailable();
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        dialogs.inner.answers.enqueue(MsgAnswer::Yes);
        w->action(Cmd::mnuRemoveItem)->trigger();
        QCOMPARE(int(np().NumberOfSheets), 1);
        QVERIFY(!w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(!w->toolButtons[cmdFind]->isEnabled());
    }

    void removingTheLastSheetShowsTheOneBefore()
    {
        open(3, 2);
        np().Sheets[1].ScrollBarX = 1; // shown in the other box
        np().Sheets[2].Text.clear();
        w->showCurrentSheetText();
        w->action(Cmd::mnuRemoveItem)->trigger();
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(bar()->currentIndex(), 1);
        // Sheet 2 belongs to the other box, so the window has to change boxes as well as text,
        // hiding the first one. The sheet's stored selection, start 1 and length 2, comes back
        // with it.
        QCOMPARE(box(), w->txtQel[1]);
        QVERIFY(w->txtQel[1]->isVisible());
        QVERIFY(!w->txtQel[0]->isVisible());
        QCOMPARE(box()->text(), QStringLiteral("text 2"));
        QCOMPARE(box()->selStart(), 1);
        QCOMPARE(box()->selLength(), 2);
        QVERIFY(!w->action(Cmd::mnuDXItem)->isEnabled());
    }

    void renameInTheWindow()
    {
        open(2, 1);
        dialogs.inner.inputs.enqueue(QString(70, u'x'));
        w->action(Cmd::mnuRenameTabItem)->trigger();
        QCOMPARE(dialogs.titles, QStringList{"Qel - Rename the 2nd Tab"});
        QCOMPARE(dialogs.initials, QStringList{"S2"});
        // The input window is placed two pixels inside the top left corner of the box, in screen
        // coordinates, and is given its place in twips.
        const QPoint corner = box()->mapToGlobal(QPoint(2, 2));
        QCOMPARE(dialogs.places.first(), QPoint(corner.x() * session().TwipsPerPixelX,
                                                corner.y() * session().TwipsPerPixelY));
        // One beep tells the user that the 70 characters were cut to 64.
        QCOMPARE(fakes->sound.beeps, 1);
        QCOMPARE(np().Sheets[1].Caption, QString(64, u'x'));
        QCOMPARE(bar()->tabText(1), QString(64, u'x'));
        QVERIFY(np().UnsavedChanges);
        QVERIFY(!w->isBusy());

        session().notepad.UnsavedChanges = false;
        // A cancelled window and an empty answer are queued for the two renames that follow. Both
        // must leave the caption alone and the NotePad unchanged.
        dialogs.inner.inputs.enqueue(std::nullopt);
        dialogs.inner.inputs.enqueue(QString());
        w->action(Cmd::mnuRenameTabItem)->trigger();
        w->action(Cmd::mnuRenameTabItem)->trigger();
        QCOMPARE(np().Sheets[1].Caption, QString(64, u'x'));
        QVERIFY(!np().UnsavedChanges);

        // An ampersand is shown as itself, not as a mnemonic.
        dialogs.inner.inputs.enqueue(QStringLiteral("R&D"));
        w->action(Cmd::mnuRenameTabItem)->trigger();
        QCOMPARE(bar()->tabText(1), QStringLiteral("R&&D"));

        // A character the file cannot hold is left out at once, and the user is told.
        dialogs.inner.inputs.enqueue(QString::fromUtf8("Fun 😀"));
        w->action(Cmd::mnuRenameTabItem)->trigger();
        QCOMPARE(np().Sheets[1].Caption, QStringLiteral("Fun "));
        QVERIFY(dialogs.inner.lastText().contains(QStringLiteral("U+1F600")));
        QCOMPARE(dialogs.inner.messages.last().title, QStringLiteral("Qel Warning!"));
    }

    // A caption beyond the code page asks the form's question, once for the NotePad and run.
    void renameAsksTheFormOnce_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::newRow("keep readable") << false;
        QTest::newRow("switch to unicode") << true;
    }
    void renameAsksTheFormOnce()
    {
        QFETCH(bool, unicode);
        open(2, 1);
        dialogs.inner.answers.enqueue(unicode ? MsgAnswer::Yes : MsgAnswer::No);
        dialogs.inner.inputs.enqueue(QString::fromUtf8("Tea Привет 😀"));
        w->action(Cmd::mnuRenameTabItem)->trigger();
        // The form's question comes first in both rows. After No a second message names what was
        // left out; after Yes everything is kept and no other message follows.
        QCOMPARE(dialogs.inner.messages.first().title, unicodeQuestionTitle());
        QVERIFY(dialogs.inner.messages.first().text.contains(u"(U+041F)"_qs));
        QCOMPARE(dialogs.inner.messages.size(), unicode ? 1 : 2);
        QCOMPARE(np().Sheets[1].Caption,
                 unicode ? QString::fromUtf8("Tea Привет 😀") : QStringLiteral("Tea  "));
        QCOMPARE(bar()->tabText(1), np().Sheets[1].Caption);
        QCOMPARE(np().Form, unicode ? FileForm::Unicode : FileForm::Windows1252);
        QVERIFY(np().UnsavedChanges);

        dialogs.inner.inputs.enqueue(QString::fromUtf8("Ω"));
        w->action(Cmd::mnuRenameTabItem)->trigger();
        // The second rename does not repeat the question. After No the count goes from 2 to 3 by
        // the notice alone, and the caption stays, since nothing of the answer is left.
        QCOMPARE(dialogs.inner.messages.size(), unicode ? 1 : 3);
        QCOMPARE(np().Sheets[1].Caption,
                 unicode ? QString::fromUtf8("Ω") : QStringLiteral("Tea  "));
        if (!unicode)
            QCOMPARE(dialogs.inner.lastText(), EditorBox::leftOutNotice(QString::fromUtf8("Ω")));
    }

    void shiftMovesTheCurrentSheetAndItsReferences_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("menu") << false;
        QTest::newRow("toolbar button") << true;
    }
    void shiftMovesTheCurrentSheetAndItsReferences()
    {
        QFETCH(bool, button);
        open(3, 1);
        // Tab refers to the sheet that moves and StartingTab to its neighbour, so after the shift
        // the two have changed numbers. The two alarms cover the same pair.
        np().Tab = 2;
        np().StartingTab = 1;
        np().AlarmLists[ScheduledList] = {alarmShowing(1), alarmShowing(2)};
        box()->setText(QStringLiteral("moving"));
        // A selection other than the one the sheet began with, so that finding 0 and 0 after the
        // shift shows that it was reset.
        box()->setSelection(3, 1);
        if (button)
            QTest::mouseClick(w->toolButtons[cmdSX], Qt::LeftButton);
        else
            w->action(Cmd::mnuSXItem)->trigger();
        QCOMPARE(np().CurrentSheet, 0);
        QCOMPARE(tabTexts(), QStringList({"S2", "S1", "S3"}));
        QCOMPARE(bar()->currentIndex(), 0);
        QCOMPARE(box()->text(), QStringLiteral("moving"));
        QCOMPARE(box()->selStart(), 0);
        QCOMPARE(box()->selLength(), 0);
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("text 1"));
        QCOMPARE(np().Sheets[1].SelStart, 1);
        QCOMPARE(np().Sheets[1].FontSize, 9.0);
        QCOMPARE(int(np().Tab), 1);
        QCOMPARE(int(np().StartingTab), 2);
        QCOMPARE(alarmSheet(np().AlarmLists[ScheduledList].at(0)), 2);
        QCOMPARE(alarmSheet(np().AlarmLists[ScheduledList].at(1)), 1);
        QVERIFY(np().UnsavedChanges);
        QVERIFY(!w->isBusy());
        // The button must come up again after the command, even though the shift has just disabled
        // it at the left end.
        QVERIFY(!w->toolButtons[cmdSX]->isDown());
        QVERIFY(!w->action(Cmd::mnuSXItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuPSXItem)->isEnabled());
        QVERIFY(!w->toolButtons[cmdSX]->isEnabled());
        QVERIFY(w->toolButtons[cmdDX]->isEnabled());

        // Shifting right undoes the shift left, this time through the third way to give the
        // command, after the menu item and the toolbar button.
        w->action(Cmd::mnuPDXItem)->trigger();
        QCOMPARE(tabTexts(), QStringList({"S1", "S2", "S3"}));
        QCOMPARE(np().CurrentSheet, 1);
    }

    void shiftAndRenameWaitWhileBusy()
    {
        open(3, 1);
        w->setBusy(true);
        const NotePad old = np();
        w->action(Cmd::mnuDXItem)->trigger();
        w->action(Cmd::mnuRenameTabItem)->trigger();
        w->action(Cmd::mnuAddItem)->trigger();
        w->action(Cmd::mnuRemoveItem)->trigger();
        QVERIFY(np() == old);
        QVERIFY(dialogs.titles.isEmpty());
        // A refused command must not end a busy state that it did not begin itself.
        QVERIFY(w->isBusy());
    }
};

QTEST_MAIN(TestTabCommands)
#include "tst_tabcommands.moc"
