// The find window wired into the main window, on the offscreen platform.
#include "tests/ui/MainWindowFixture.h"
#include "texttools/FindReplace.h"
#include "ui/windows/frmTrova.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

using namespace qel;

namespace {

// Records what the editor showed when each message came up.
class WatchingDialogs final : public Dialogs {
public:
    // Must be set before the first message comes up: message() calls it each time, and calling an
    // empty std::function throws.
    std::function<QString()> editorText;
    // Filled together, so the same index gives a message and the editor text seen at that moment.
    QStringList texts, shownText;
    MsgAnswer message(const QString &text, const QString &, MsgIcon, MsgButtons buttons,
                      int) override
    {
        texts.append(text);
        shownText.append(editorText());
        // Yes lets Replace All go past its question; a message without a choice gets Ok.
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &, int,
                                 int) override
    {
        return std::nullopt;
    }
};

} // namespace

// Drives the find window through the main window's menu, tool button and F3 command, and through
// its own controls. open() builds a NotePad and both windows, setFind() and caretAt() prepare a
// search, and the tests then read the editor's selection, the recorded messages and the options in
// the session. The pointer t belongs to the main window of the latest open(), which is why open()
// looks it up again.
class TestFrmTrova : public QObject, MainWindowFixture {
    Q_OBJECT

    frmTrova *t = nullptr;

    // Asked for anew on each call, because open() starts another session in the middle of a test.
    NotePad &np() { return session().notepad; }
    // The editor of the sheet in view, so after a search has switched sheets this reads the sheet
    // of the match.
    EditorBox *box() { return w->currentBox(); }
    QList<fake::Message> &messages() { return fakes->dialogs.messages; }

    // A NotePad of the given sheets, shown in the main window with the find window installed.
    void open(const QStringList &texts)
    {
        // The old main window goes first, while the session it was built on still exists.
        w.reset();
        Session &s = newSession();
        // Fixes the scale for the position tests: 1500 twips are 100 pixels.
        s.TwipsPerPixelX = s.TwipsPerPixelY = 15;
        QFile f(home->path() + QStringLiteral("/Work.ini"));
        // Opening for writing is enough to create the file, empty; the sheets' texts are put
        // straight into the session below.
        QVERIFY(f.open(QIODevice::WriteOnly));
        np().NumberOfSheets = qint16(texts.size());
        np().FindAllSheets = true;
        for (int i = 0; i < texts.size(); ++i) {
            np().Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            np().Sheets[i].Text = texts[i];
        }
        // The sheets must be filled by now, as the main window shows them; the find window is then
        // installed on it before it is shown.
        makeMainWindow();
        installFindWindow(*w, session(), services(), rt->search);
        showMainWindow();
        t = w->findChild<frmTrova *>();
        QVERIFY(t);
    }
    void showFind()
    {
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        // The command is a toggle, so this helper expects the window to be hidden; with it open,
        // the trigger would close it.
        w->action(Cmd::mnuFindItem)->trigger();
        QVERIFY(t->isVisible());
    }
    void setFind(const QString &find, const QString &replacement = {})
    {
        t->txtTrova->setText(find);
        t->txtSostituisci->setText(replacement);
    }
    void caretAt(int offset) { QVERIFY(box()->setSelection(offset, 0)); }

private slots:
    void init()
    {
        startServices();
        // "beta" stands at offset 6 in the first two sheets, and the empty third one gives the
        // searches across sheets nothing to find.
        open({QStringLiteral("alpha beta"), QStringLiteral("gamma beta"), QString()});
    }
    void cleanup() { endSession(); }

    void toggleFollowsMenuButtonAndCancel()
    {
        QPushButton *cmdFindButton = w->toolButtons[cmdFind];
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        // Find Next needs a text to look for, and none has been entered yet.
        QVERIFY(!w->action(Cmd::mnuNextItem)->isEnabled());
        QVERIFY(!t->isVisible());

        // The button, the menu item and Cancel all lead to the same state, so after each of them
        // the window, the menu check and the button check must agree.
        QTest::mouseClick(cmdFindButton, Qt::LeftButton);
        QVERIFY(t->isVisible());
        QVERIFY(w->action(Cmd::mnuFindItem)->isChecked());
        QVERIFY(cmdFindButton->isChecked());
        QCOMPARE(t->windowTitle(), QStringLiteral("Qel - Find & Replace a Text in the Sheets"));

        QTest::mouseClick(cmdFindButton, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        QVERIFY(!w->action(Cmd::mnuFindItem)->isChecked());
        QVERIFY(!cmdFindButton->isChecked());

        w->action(Cmd::mnuFindItem)->trigger();
        QVERIFY(t->isVisible());
        QVERIFY(cmdFindButton->isChecked());
        QTest::mouseClick(t->cmdAnnulla, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        QVERIFY(!w->action(Cmd::mnuFindItem)->isChecked());
        QVERIFY(!cmdFindButton->isChecked());

        // Esc is Cancel.
        w->action(Cmd::mnuFindItem)->trigger();
        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(!t->isVisible());
        QVERIFY(!cmdFindButton->isChecked());
    }

    void windowGoesWithTheMainWindowAndTheLoader()
    {
        showFind();
        // Hiding the main window takes the find window along but leaves the menu item checked, and
        // that is why it comes back with the main window.
        w->hide();
        QVERIFY(!t->isVisible());
        QVERIFY(w->action(Cmd::mnuFindItem)->isChecked());
        w->show();
        QVERIFY(t->isVisible());

        // Unlike hiding, this closes the window for good: the checks are cleared, and showing the
        // main window again does not bring it back.
        w->hooks().findWindowClose(); // as a load does
        QVERIFY(!t->isVisible());
        QVERIFY(!w->action(Cmd::mnuFindItem)->isChecked());
        QVERIFY(!w->toolButtons[cmdFind]->isChecked());
        w->hide();
        w->show();
        QVERIFY(!t->isVisible());

        // Emptying the only sheets with text closes it too.
        open({QStringLiteral("x"), QString()});
        showFind();
        box()->selectAll();
        // After this no sheet holds any text, so there is nothing to search and the Find command
        // itself goes off.
        QTest::keyClick(box(), Qt::Key_Delete);
        QVERIFY(!t->isVisible());
        QVERIFY(!w->action(Cmd::mnuFindItem)->isChecked());
        QVERIFY(!w->action(Cmd::mnuFindItem)->isEnabled());
    }

    void findTextSetsCommandsAndCaption_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << QString() << QStringLiteral("Find &Next Occurrence");
        // Eleven characters still fit; with twelve the caption keeps the first ten and adds three
        // dots.
        QTest::newRow("eleven shown whole")
            << QStringLiteral("abcdefghijk")
            << QStringLiteral("Find &Next Occurrence of \"abcdefghijk\"");
        QTest::newRow("twelve cut") << QStringLiteral("abcdefghijkl")
                                    << QStringLiteral("Find &Next Occurrence of \"abcdefghij...\"");
        // The two characters \r\n are shown as one paragraph sign, as a menu caption has a single
        // line.
        QTest::newRow("line break") << QStringLiteral("ab\r\ncd")
                                    << QStringLiteral("Find &Next Occurrence of \"ab\u00B6cd\"");
    }
    void findTextSetsCommandsAndCaption()
    {
        QFETCH(QString, find);
        QFETCH(QString, caption);
        showFind();
        // A text goes in first so that the "empty" row is a real change from some text to none,
        // which has to turn the commands off again.
        setFind(QStringLiteral("seed"));
        setFind(find);
        QCOMPARE(t->findText(), find);
        QCOMPARE(w->action(Cmd::mnuNextItem)->text(), caption);
        const bool some = !find.isEmpty();
        QCOMPARE(w->action(Cmd::mnuNextItem)->isEnabled(), some);
        for (QPushButton *b : {t->cmdTrova, t->cmdCount, t->cmdTutto})
            QCOMPARE(b->isEnabled(), some);
        // Replace depends on a selected match and not on the find text alone, and nothing is
        // selected here.
        QVERIFY(!t->cmdSostituisci->isEnabled());
    }

    void optionsComeFromAndGoToTheNotePad()
    {
        // Set before the window is shown, because showing it is what copies the options into the
        // check boxes.
        np().FindMatchCase = true;
        np().FindWholeWord = true;
        np().FindAllSheets = false;
        showFind();
        QVERIFY(t->chkDifferenze->isChecked());
        QVERIFY(t->chkParola->isChecked());
        QVERIFY(!t->chkDove->isChecked());
        QVERIFY(!t->chkDirezione->isChecked());
        QVERIFY(t->chkDove->isEnabled());

        QTest::mouseClick(t->chkDirezione, Qt::LeftButton);
        // The first click ticked an empty box, this one clears a ticked one: both directions must
        // reach the NotePad at once.
        QTest::mouseClick(t->chkDifferenze, Qt::LeftButton);
        QVERIFY(np().FindBackward);
        QVERIFY(!np().FindMatchCase);
        // A changed option changes what counts as a match, so the running cycle is dropped and the
        // next search starts a new one.
        QVERIFY(rt->search.SearchRestart);

        // Match Case decides at once whether the selection is still a match.
        setFind(QStringLiteral("BETA"));
        // Selects "beta", which equals "BETA" while Match Case is off; ticking it again below
        // makes the same selection no match.
        box()->setSelection(6, 4);
        QVERIFY(t->cmdSostituisci->isEnabled());
        QTest::mouseClick(t->chkDifferenze, Qt::LeftButton);
        QVERIFY(!t->cmdSostituisci->isEnabled());

        // With a single sheet there is no choice between this sheet and all of them, so the box is
        // disabled.
        open({QStringLiteral("only one")});
        showFind();
        QVERIFY(!t->chkDove->isEnabled());
    }

    void positionComesFromAndGoesToTheNotePad()
    {
        // At 15 twips to the pixel this is 100 and 200 pixels.
        np().FindPos = {1500, 3000};
        showFind();
        QCOMPARE(t->frameGeometry().topLeft(), QPoint(100, 200));
        t->move(300, 250);
        // Stored as soon as the window moves, without closing it: 300 * 15 = 4500 and 250 * 15 =
        // 3750.
        QCOMPARE(np().FindPos, (WindowPos{4500, 3750}));

        // A fresh NotePad has no place yet: over the main window, and remembered.
        open({QStringLiteral("text")});
        // A default WindowPos stands for "no place yet".
        np().FindPos = {};
        showFind();
        // Three pixels of tolerance leave room for rounding when the window is centred and its
        // place converted.
        QVERIFY(qAbs(t->frameGeometry().center().x() - w->frameGeometry().center().x()) <= 3);
        QVERIFY(np().FindPos != WindowPos{});
    }

    void findNextWalksAndCompletesTheCycle_data()
    {
        QTest::addColumn<bool>("allSheets");
        QTest::addColumn<QString>("fourth");
        // One sheet, two scopes: over all sheets the fourth search comes round to the first match
        // and reports the cycle done, in this sheet it reaches the end of the text and reports no
        // match.
        QTest::newRow("all sheets")
            << true << QStringLiteral("Qel Has Performed the Requested Search.");
        QTest::newRow("this sheet") << false << QStringLiteral("NO Matching Text Was Found.");
    }
    void findNextWalksAndCompletesTheCycle()
    {
        QFETCH(bool, allSheets);
        QFETCH(QString, fourth);
        open({QStringLiteral("banana")});
        np().FindAllSheets = allSheets;
        showFind();
        setFind(QStringLiteral("A"));
        caretAt(0);
        QTest::mouseClick(t->cmdTrova, Qt::LeftButton);
        // The "a"s of "banana" stand at 1, 3 and 5; the find text "A" matches them because Match
        // Case is off.
        for (int expected : {1, 3, 5}) {
            if (expected > 1)
                w->action(Cmd::mnuNextItem)->trigger(); // F3
            QVERIFY(messages().isEmpty());
            QCOMPARE(box()->selStart(), expected);
            QCOMPARE(box()->selLength(), 1);
            QVERIFY(t->cmdSostituisci->isEnabled());
        }
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().text, fourth);
        QCOMPARE(messages().last().title, QStringLiteral("Qel - Find & Replace - Find Next"));
        QCOMPARE(messages().last().icon, MsgIcon::Information);
        // The message leaves the last match where it was; the search does not jump to the first
        // one.
        QCOMPARE(box()->selStart(), 5);
        if (allSheets) {
            // A finished cycle starts over: the next search finds offset 1 again without another
            // message.
            w->action(Cmd::mnuNextItem)->trigger();
            QCOMPARE(messages().size(), 1);
            QCOMPARE(box()->selStart(), 1);
        } else {
            QVERIFY(!t->cmdSostituisci->isEnabled());
        }
        // Both the busy state and the pointer must be restored after a search, also when it ended
        // in a message.
        QVERIFY(!w->isBusy());
        QCOMPARE(w->pointer(), frmQel::Pointer::Default);
    }

    void editingStartsANewCycle()
    {
        open({QStringLiteral("banana")});
        showFind();
        setFind(QStringLiteral("a"));
        caretAt(0);
        w->action(Cmd::mnuNextItem)->trigger();
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(box()->selStart(), 3);
        // A click in the editor: the next match becomes the new first one.
        QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        // From 2 the matches come at 3, 5 and, after wrapping round, 1. The first match is now 3,
        // so passing 1 gives no message; the old cycle, begun at 1, would have ended there.
        caretAt(2);
        for (int i = 0; i < 3; ++i)
            w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(box()->selStart(), 1);
        // Comes back to 3, the new first match, and this ends the cycle.
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().text, QStringLiteral("Qel Has Performed the Requested Search."));

        // Showing another sheet does too (so does a NotePad loaded): the text it shows goes
        // through the change handling.
        open({QStringLiteral("alpha beta"), QStringLiteral("gamma beta")});
        showFind();
        setFind(QStringLiteral("beta"));
        caretAt(0);
        w->action(Cmd::mnuNextItem)->trigger(); // sheet 1 at 6
        w->tabQel->bar()->setCurrentIndex(1);
        QCOMPARE(np().CurrentSheet, 1);
        // The message of the first half may still be in the list, so the count is compared with
        // its value here and not with zero.
        const qsizetype before = messages().size();
        w->action(Cmd::mnuNextItem)->trigger(); // sheet 2 at 6, the new first match
        // Goes on to sheet 1 at 6, the match the old cycle began with. No message may come, since
        // the cycle now begins in sheet 2.
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(messages().size(), before);
        QCOMPARE(np().CurrentSheet, 0);
        QCOMPARE(box()->selStart(), 6);
    }

    // F3 pressed just after the main window was brought forward with the find window open can
    // reach the editor box before the window is the active one, so no shortcut takes it: it is
    // still F3, and the cycle goes on from the match it found.
    void f3BeforeTheMainWindowIsActive()
    {
        // "cat" stands at 11 and 19 in sheet 1, inside "cats" and "concat", and at 0 and 4 in
        // sheet 2.
        open({QStringLiteral("the dog... cats concat"), QStringLiteral("Cat CAT dog")});
        np().FindBackward = true;
        w->tabQel->bar()->setCurrentIndex(1);
        showFind();
        setFind(QStringLiteral("cat"));
        // Even backwards, a match that starts right at the caret counts, so the first one found is
        // sheet 2 at 0.
        caretAt(0);
        QWidget elsewhere; // the window that is still the active one
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // Delivers the key straight to the editor box, as happens when no shortcut has taken it.
        QCoreApplication::sendEvent(box(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(box(), &release);
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(box()->selStart(), 0);
        QCOMPARE(box()->selLength(), 3);
        // From here on F3 goes through the menu command; it must carry on from the match found by
        // the raw key press.
        QTRY_VERIFY(w->isActiveWindow());
        // Backwards through the sheets: sheet 1 from its end, then sheet 2 whole from its end.
        const QList<QPair<int, int>> order{{0, 19}, {0, 11}, {1, 4}};
        for (const auto &[sheet, at] : order) {
            w->action(Cmd::mnuNextItem)->trigger();
            QCOMPARE(np().CurrentSheet, sheet);
            QCOMPARE(box()->selStart(), at);
        }
        QVERIFY(messages().isEmpty());
        // The next match would be sheet 2 at 0, where the cycle began, so the message comes and
        // the selection stays at 4.
        w->action(Cmd::mnuNextItem)->trigger(); // back at the first match
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().text, QStringLiteral("Qel Has Performed the Requested Search."));
        QCOMPARE(box()->selStart(), 4);
    }

    void f3WithTheWindowHiddenBeginsAtTheCaret()
    {
        open({QStringLiteral("banana")});
        showFind();
        setFind(QStringLiteral("a"));
        // Toggles the window off again; the find text stays in it and F3 goes on using it.
        w->action(Cmd::mnuFindItem)->trigger();
        QVERIFY(!t->isVisible());
        caretAt(0);
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(box()->selStart(), 1);
        // With the window hidden, moving the caret is enough to set a new start: the match at 3
        // itself is found, not the one after it.
        caretAt(3); // a match starts at the caret
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(box()->selStart(), 3);
        QVERIFY(messages().isEmpty());
    }

    // The hidden window's check boxes still show the options of the NotePad it was last shown
    // with; a NotePad loaded since then brings its own.
    void hiddenWindowFollowsTheOptionsOfALoadedNotePad()
    {
        open({QStringLiteral("banana")});
        // With Match Case on, "A" has no match in "banana", so the results below can come about
        // only through the changed option.
        np().FindMatchCase = true;
        showFind();
        setFind(QStringLiteral("A"));
        w->action(Cmd::mnuFindItem)->trigger();
        np().FindMatchCase = false; // as loading a NotePad with other options does
        // Selects the "a" at 1. That Replace turns on shows the NotePad's option at work and not
        // the check box ticked earlier.
        QVERIFY(box()->setSelection(1, 1));
        QVERIFY(t->cmdSostituisci->isEnabled());
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(box()->selStart(), 3);
    }

    void findNextSwitchesToTheSheetOfTheMatch()
    {
        showFind();
        setFind(QStringLiteral("beta"));
        // The match in sheet 1 starts at 6, before the caret, so the search has to move on to
        // sheet 2.
        caretAt(7); // past the match in sheet 1
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(w->tabQel->bar()->currentIndex(), 1);
        QCOMPARE(box()->text(), QStringLiteral("gamma beta"));
        QCOMPARE(box()->selStart(), 6);
        QCOMPARE(box()->selLength(), 4);
        QVERIFY(t->cmdSostituisci->isEnabled());
        // The sheet it left keeps its text and caret.
        QCOMPARE(np().Sheets[0].SelStart, 7);

        // Backwards from sheet 2: down from the caret, then sheet 1.
        np().FindBackward = true;
        // Nothing precedes the selected match in sheet 2, so the search goes back to sheet 1 and
        // finds offset 6.
        w->action(Cmd::mnuNextItem)->trigger();
        QCOMPARE(np().CurrentSheet, 0);
        QCOMPARE(box()->selStart(), 6);
    }

    void replaceReplacesAndFindsTheNext()
    {
        showFind();
        setFind(QStringLiteral("beta"), QStringLiteral("B"));
        caretAt(0);
        // Replace is disabled while no match is selected, so this click must leave the text alone.
        QTest::mouseClick(t->cmdSostituisci, Qt::LeftButton);
        QCOMPARE(box()->text(), QStringLiteral("alpha beta")); // no match selected yet
        QTest::mouseClick(t->cmdTrova, Qt::LeftButton);
        QVERIFY(t->cmdSostituisci->isEnabled());
        QTest::mouseClick(t->cmdSostituisci, Qt::LeftButton);
        // Read from the stored sheet and not from the editor, because Replace has already moved on
        // to sheet 2.
        QCOMPARE(np().Sheets[0].Text, QStringLiteral("alpha B"));
        QVERIFY(np().UnsavedChanges);
        // The Save item's check mark shows that there are unsaved changes.
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        // The next match is in sheet 2.
        QCOMPARE(np().CurrentSheet, 1);
        QCOMPARE(box()->selStart(), 6);
        QVERIFY(messages().isEmpty());
    }

    // The search boxes follow the NotePad's form and never ask about it: in a Unicode NotePad
    // they take any character, in the code-page form they leave out what it cannot hold.
    void searchBoxesFollowTheFormWithoutAsking_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::newRow("Unicode") << true;
        QTest::newRow("Windows-1252") << false;
    }
    void searchBoxesFollowTheFormWithoutAsking()
    {
        QFETCH(bool, unicode);
        if (unicode)
            np().Form = FileForm::Unicode;
        // Put in whatever the form is; the code-page case ends before anything is searched.
        np().Sheets[1].Text = u"\u0434\u0430 \u041f\u0440\u0438\u0432\u0435\u0442"_qs;
        showFind();
        t->txtTrova->setFocus();
        // Enters the word as an edit of the box, so it passes the filter for characters the form
        // cannot hold.
        t->txtTrova->replaceSelection(u"\u041f\u0440\u0438\u0432\u0435\u0442"_qs);
        QCoreApplication::processEvents();
        if (!unicode) {
            QCOMPARE(t->txtTrova->text(), QString());
            // Windows-1252 has no Cyrillic letters, so the box stays empty and a single notice
            // follows, a little later; hence the waiting check.
            QTRY_COMPARE(messages().size(), 1);
            QVERIFY(messages().first().text.startsWith(
                u"A NotePad Can NOT Hold These Characters, so They Were Left Out:"_qs));
            QCOMPARE(np().Form, FileForm::Windows1252);
            return;
        }
        QCOMPARE(t->txtTrova->text(), u"\u041f\u0440\u0438\u0432\u0435\u0442"_qs);
        caretAt(0);
        QTest::mouseClick(t->cmdTrova, Qt::LeftButton);
        QCOMPARE(np().CurrentSheet, 1);
        // Two letters and a space come before the word, which puts the match at 3.
        QCOMPARE(box()->selStart(), 3);
        QVERIFY(messages().isEmpty());
    }

    void replaceThatWouldOverfillTheSheetIsRefused()
    {
        // The sheet is filled to exactly MaxSheetText, so replacing "ab" with "abc" would make it
        // one character too long.
        const QString full = QStringLiteral("ab") + QString(MaxSheetText - 2, QLatin1Char('x'));
        open({full});
        showFind();
        setFind(QStringLiteral("ab"), QStringLiteral("abc"));
        caretAt(0);
        QTest::mouseClick(t->cmdTrova, Qt::LeftButton);
        QTest::mouseClick(t->cmdSostituisci, Qt::LeftButton);
        // The refusal is one beep with no message box, and neither the text nor the unsaved flag
        // changes.
        QCOMPARE(fakes->sound.beeps, 1);
        QCOMPARE(box()->text(), full);
        QVERIFY(!np().UnsavedChanges);
    }

    void replaceAllShowsItsResultBeforeTheCount()
    {
        WatchingDialogs watch;
        // Evaluated at each message, so it reads the editor as it stands at that moment.
        watch.editorText = [this] { return box()->text(); };
        services().dialogs = &watch;
        showFind();
        setFind(QStringLiteral("beta"), QStringLiteral("delta"));
        caretAt(0);
        QTest::mouseClick(t->cmdTutto, Qt::LeftButton);
        QCOMPARE(watch.texts, (QStringList{QStringLiteral("Do You Want to Replace Everything?"),
                                           QStringLiteral("2 Replacements Was Performed.")}));
        // The last message is the count; the editor must already show the new text while that
        // message is up, not just after it.
        QCOMPARE(watch.shownText.last(), QStringLiteral("alpha delta"));
        QCOMPARE(box()->text(), QStringLiteral("alpha delta"));
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("gamma delta"));
        QVERIFY(np().UnsavedChanges);
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        QVERIFY(!t->cmdSostituisci->isEnabled());
        QVERIFY(!w->isBusy());
        // The watching dialogs are a local object, so the services go back to the fake ones before
        // it is destroyed.
        services().dialogs = &fakes->dialogs;
    }

    void replaceAllDeclinedChangesNothing()
    {
        showFind();
        setFind(QStringLiteral("beta"), QStringLiteral("z"));
        // The question is answered with No.
        fakes->dialogs.fallback = MsgAnswer::No;
        QTest::mouseClick(t->cmdTutto, Qt::LeftButton);
        // The question is the one message: no count follows a refusal.
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first().text, QStringLiteral("Do You Want to Replace Everything?"));
        QCOMPARE(box()->text(), QStringLiteral("alpha beta"));
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("gamma beta"));
        QVERIFY(!np().UnsavedChanges);
        QVERIFY(!w->isBusy());
    }

    // A replacement that holds the find text goes in once per occurrence, in every sheet.
    void replaceAllWithTheFindTextInTheReplacement()
    {
        showFind();
        // With Match Case off, "BETA" is itself a match for "beta". The count of 2, one for each
        // sheet with text, shows that the search goes on behind the text put in.
        setFind(QStringLiteral("beta"), QStringLiteral("BETA"));
        caretAt(0);
        fakes->dialogs.fallback = MsgAnswer::Yes;
        QTest::mouseClick(t->cmdTutto, Qt::LeftButton);
        QCOMPARE(messages().size(), 2);
        QCOMPARE(messages().last().text, QStringLiteral("2 Replacements Was Performed."));
        QCOMPARE(box()->text(), QStringLiteral("alpha BETA"));
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("gamma BETA"));
        QVERIFY(np().UnsavedChanges);
        // The focus is expected in the find box while the window is active; when the platform has
        // not made it active, the check does not apply.
        QVERIFY(t->txtTrova->hasFocus() || !t->isActiveWindow());
    }

    void countAllLeavesTheSelection()
    {
        open({QStringLiteral("banana"), QStringLiteral("a")});
        showFind();
        setFind(QStringLiteral("a"));
        // A caret in the middle of the text, so that any move made by the counting would show.
        QVERIFY(box()->setSelection(2, 0));
        QTest::mouseClick(t->cmdCount, Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
        // Three in "banana" and one in the second sheet.
        QCOMPARE(messages().last().text, QStringLiteral("4 Occurrences Found."));
        QCOMPARE(messages().last().title, QStringLiteral("Qel - Find & Replace - Count All"));
        QCOMPARE(np().CurrentSheet, 0);
        QCOMPARE(box()->selStart(), 2);
        // Counting ends the running cycle, so the next Find Next begins a new one.
        QVERIFY(rt->search.SearchRestart);
        QVERIFY(!t->cmdSostituisci->isEnabled());
    }

    void commandsWaitWhileTheMainWindowIsBusy()
    {
        showFind();
        setFind(QStringLiteral("beta"), QStringLiteral("x"));
        // Set by hand, as if another command were still running; the menu command and both buttons
        // must then do nothing.
        w->setBusy(true);
        w->action(Cmd::mnuNextItem)->trigger();
        QTest::mouseClick(t->cmdCount, Qt::LeftButton);
        QTest::mouseClick(t->cmdTutto, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
        QCOMPARE(box()->selLength(), 0);
        // The ignored commands must leave the busy state as they found it.
        QVERIFY(w->isBusy());
    }

    // The main window has buttons and menus on the same letters (&File, &Find..., S&ort,
    // t&roS, &Alarm..., Optio&ns..., Hel&p); in the find window its own access keys count.
    void accessKeysOfTheWindowWin_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        // Names the widget that should have the focus afterwards; "box" means that the match in
        // the editor is checked instead.
        QTest::addColumn<QString>("focus");
        QTest::newRow("Find Next") << int(Qt::Key_F) << QString() << "box";
        QTest::newRow("Count All") << int(Qt::Key_O) << "2 Occurrences Found."
                                   << "txtTrova";
        QTest::newRow("Replace All") << int(Qt::Key_A) << "2 Replacements Was Performed."
                                     << "txtTrova";
        QTest::newRow("Find What") << int(Qt::Key_N) << QString() << "txtTrova";
        QTest::newRow("Replace With") << int(Qt::Key_P) << QString() << "txtSostituisci";
    }
    void accessKeysOfTheWindowWin()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        showFind();
        setFind(QStringLiteral("beta"), QStringLiteral("x"));
        // Used by the Replace All row alone, where a question comes before the count; the other
        // rows leave it in the queue.
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes); // Replace Everything
        t->activateWindow();
        // The access key belongs to the active window, so the key press has to wait until the find
        // window is that one.
        QTRY_COMPARE(QApplication::activeWindow(), t);
        // Find What is tried from the other box, since otherwise the focus would already be where
        // the key should take it.
        EditorBox *from = key == Qt::Key_N ? t->txtSostituisci : t->txtTrova;
        from->setFocus();
        QTest::keyClick(from, Qt::Key(key), Qt::AltModifier);
        if (message.isEmpty())
            QVERIFY(messages().isEmpty());
        else
            QTRY_COMPARE(messages().isEmpty() ? QString() : messages().last().text, message);
        if (focus == QLatin1String("box")) {
            // The selected text proves that the search ran, whichever window has the focus by
            // then.
            QTRY_COMPARE(box()->selectedText(), QStringLiteral("beta"));
        } else {
            QWidget *expected = focus == QLatin1String("txtTrova")
                                    ? static_cast<QWidget *>(t->txtTrova)
                                    : t->txtSostituisci;
            QTRY_COMPARE(QApplication::focusWidget(), expected);
        }
        // The letter is not typed into the box it was pressed in.
        QCOMPARE(t->findText(), QStringLiteral("beta"));
        QCOMPARE(t->replacementText(), QStringLiteral("x"));
    }
};

QTEST_MAIN(TestFrmTrova)
#include "tst_frmtrova.moc"
