// The text-tool commands in the main window: sorting, justifying, column sums and their window.
#include "tests/ui/MainWindowFixture.h"
#include "ui/commands/TextToolCommands.h"
#include "ui/windows/frmSomma.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace qel;

namespace {

// Drives the text-tool commands through a real main window and compares the box's text, the
// selection, the undo and save state, the busy flag and the beeps with expected values. Each test
// puts a text and a selection into sheet 0, triggers a menu action or toolbar button, then reads
// the window, the session and the fake services. The fakes supply answers to questions and record
// messages, so only the results window of a summation has to be handled while it is open.
// Positions and lengths count a line break as two characters, since texts use \r\n.
const QString Prompt = QStringLiteral("Insert the Number of Strokes per Line (3 <= 1024):");

} // namespace

// QObject has to stay the first base, because moc requires it. QtTest runs the argument-free
// private slots as tests, so helpers such as checkFinished belong above that section. A slot
// ending in _data feeds rows to the test of the same name, and init and cleanup run around every
// row, so no row sees the session of another.
class TestTextToolCommands : public QObject, MainWindowFixture {
    Q_OBJECT

    EditorBox *box() { return w->currentBox(); }
    // Finds the window only once it exists as a descendant of the main window; before that the
    // result is null, which callers have to check. A closed window that has not been deleted is
    // still found, so visibility needs a check of its own.
    frmSomma *somma() { return w->findChild<frmSomma *>(); }

    // A sheet text as if loaded: nothing counts as changed yet.
    void showText(const QString &text, int selStart, int selLength)
    {
        Sheet &s = session().notepad.Sheets[0];
        s.Text = text;
        s.SelStart = selStart;
        s.SelLength = selLength;
        w->showCurrentSheetText();
        w->Movesi();
        // Cleared last, after the calls that fill the box, so that a flag found set later comes
        // from the command under test and not from the set-up.
        session().notepad.UnsavedChanges = false;
    }
    // Common end state of a command: idle window, normal pointer, menu undo switched off. A
    // QVERIFY that fails here marks the test as failed but returns only from this helper, so the
    // caller carries on with its next line.
    void checkFinished()
    {
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        QVERIFY(!w->isBusy());
        QCOMPARE(w->pointer(), frmQel::Pointer::Default);
        // With an empty selection the selection commands are rightly disabled, so their state is
        // checked only when something is selected.
        if (box()->selLength() > 0) {
            for (QAction *a : {w->action(Cmd::mnuSortItem), w->action(Cmd::mnuTrosItem),
                               w->action(Cmd::mnuJustifyItem), w->action(Cmd::mnuSommaItem),
                               w->action(Cmd::mnuCaseItem), w->action(Cmd::mnuCutItem)})
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
            QVERIFY(w->toolButtons[cmdSort]->isEnabled());
            QVERIFY(w->toolButtons[cmdTros]->isEnabled());
        }
    }

private slots:
    // Builds a fresh session with one sheet, then the window, then installs the commands on it
    // before it is shown. The services and the session must exist first, since the later steps
    // take them by reference.
    void init()
    {
        startServices();
        Session &s = newSession();
        QFile f(home->path() + QStringLiteral("/Work.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        NotePad &np = s.notepad;
        np.NumberOfSheets = 1;
        np.Sheets[0].Caption = QStringLiteral("Tab 1");
        // commandsFollowTheSelection uses this text as it is, without showText, so it needs at
        // least one character to select.
        np.Sheets[0].Text = QStringLiteral("b\r\na");
        np.Sheets[0].FontName = QStringLiteral("Courier New");
        np.Sheets[0].FontSize = 9;
        makeMainWindow();
        installTextToolCommands(*w, session(), services());
        showMainWindow();
    }
    void cleanup() { endSession(); }

    void commandsFollowTheSelection()
    {
        QCOMPARE(box()->selLength(), 0);
        const QList<QAction *> items = {w->action(Cmd::mnuSortItem), w->action(Cmd::mnuTrosItem),
                                        w->action(Cmd::mnuJustifyItem),
                                        w->action(Cmd::mnuSommaItem)};
        for (QAction *a : items)
            QVERIFY(!a->isEnabled());
        QVERIFY(!w->toolButtons[cmdSort]->isEnabled());
        // One selected character is enough to switch the commands on.
        box()->setSelection(0, 1);
        for (QAction *a : items)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w->toolButtons[cmdSort]->isEnabled());
        QVERIFY(w->toolButtons[cmdTros]->isEnabled());
    }

    void sortCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("sortCases");
        QTest::addColumn<bool>("toolbar"); // a left press on cmdSort or cmdTros
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expStart");
        QTest::addColumn<int>("expLength");

        // Ten characters: four letters and three breaks of two. The rows also pin the order of
        // letters that differ only in case: ascending gives B before b although b comes first in
        // the text, and descending gives a before A.
        const QString bAaB = QStringLiteral("b\r\nA\r\na\r\nB");
        QTest::newRow("ascending, case ignored") << bAaB << 0 << 10 << true << false << false
                                                 << QStringLiteral("A\r\na\r\nB\r\nb") << 0 << 10;
        QTest::newRow("descending by toolbar") << bAaB << 0 << 10 << false << false << true
                                               << QStringLiteral("B\r\nb\r\na\r\nA") << 0 << 10;
        // With case told apart, capitals come before all small letters, so B precedes a.
        QTest::newRow("ascending by toolbar, case told apart")
            << bAaB << 0 << 10 << true << true << true << QStringLiteral("A\r\nB\r\na\r\nb") << 0
            << 10;
        // The selection 5 to 13 starts inside zz and ends inside xx. It grows to whole lines, 4 to
        // 16, which takes in the break after xx, so l1 and l5 stay where they are.
        QTest::newRow("middle of line 2 to middle of line 4")
            << QStringLiteral("l1\r\nzz\r\nyy\r\nxx\r\nl5\r\n") << 5 << 8 << true << false << false
            << QStringLiteral("l1\r\nxx\r\nyy\r\nzz\r\nl5\r\n") << 4 << 12;
        // The last line, y, has no break of its own. When it moves up it must gain one and z must
        // lose one, or the two would run together or an empty line would appear; the length stays
        // 4.
        QTest::newRow("last line without a break moves up")
            << QStringLiteral("top\r\nz\r\ny") << 5 << 4 << true << false << false
            << QStringLiteral("top\r\ny\r\nz") << 5 << 4;
        // The selection 1 to 4 touches lines a and b and still grows to 0 to 6, although the text
        // does not change and must not count as unsaved.
        QTest::newRow("already in order")
            << QStringLiteral("a\r\nb\r\nc\r\n") << 1 << 3 << true << false << false
            << QStringLiteral("a\r\nb\r\nc\r\n") << 0 << 6;
        // A selection within a single line leaves nothing to sort, so it is not widened to the
        // whole line either.
        QTest::newRow("inside one line") << QStringLiteral("abc\r\ndef") << 1 << 1 << true << false
                                         << false << QStringLiteral("abc\r\ndef") << 1 << 1;
    }
    void sortCommand()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(bool, ascending);
        QFETCH(bool, sortCases);
        QFETCH(bool, toolbar);
        QFETCH(QString, expected);
        QFETCH(int, expStart);
        QFETCH(int, expLength);
        session().notepad.Sheets[0].SortCases = sortCases;
        showText(text, selStart, selLength);
        // Undo was available before: the command takes it away, whatever it did.
        w->action(Cmd::mnuUndoItem)->setEnabled(true);
        // Only a press is sent, with no release, so the toolbar buttons have to act on the press
        // rather than on a completed click.
        if (toolbar)
            QTest::mousePress(w->toolButtons[ascending ? cmdSort : cmdTros], Qt::LeftButton);
        else
            (ascending ? w->action(Cmd::mnuSortItem) : w->action(Cmd::mnuTrosItem))->trigger();
        QCOMPARE(box()->text(), expected);
        QCOMPARE(box()->selStart(), expStart);
        QCOMPARE(box()->selLength(), expLength);
        // A sort that changes nothing must leave the sheet unmarked; the check mark on the save
        // item follows the same flag.
        QCOMPARE(session().notepad.UnsavedChanges, expected != text);
        QCOMPARE(w->action(Cmd::mnuSaveItem)->isChecked(), expected != text);
        checkFinished();
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    // Separate from the menu's undo item, which the command disables: here the box's own document
    // history is used.
    void sortIsOneStepOfTheBoxesOwnUndo()
    {
        showText(QStringLiteral("keep\r\n3\r\n2\r\n1\r\nkeep too"), 6, 9);
        // Empties the history left by loading the text. After that, one undo that restores the
        // text and leaves nothing more to undo proves the sort was a single step.
        box()->document()->clearUndoRedoStacks();
        w->action(Cmd::mnuSortItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("keep\r\n1\r\n2\r\n3\r\nkeep too"));
        box()->undo();
        QCOMPARE(box()->text(), QStringLiteral("keep\r\n3\r\n2\r\n1\r\nkeep too"));
        QVERIFY(!box()->document()->isUndoAvailable());
    }

    void justifyCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart"); // selected from here to the end
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        const QString fox = QStringLiteral(
            "The quick brown fox jumps over the lazy dog and runs far away.\r\nSecond paragraph "
            "here.\r\n");
        const QString six = QStringLiteral("one two three four five six");
        // Lines are filled to exactly 20 by widening the gaps: "The quick brown  fox" is
        // 3+1+5+1+5+2+3. A line with a single word, such as "away.", has no gap to widen and stays
        // short. Paragraphs are not merged.
        QTest::newRow("two paragraphs to 20")
            << fox << 0 << QStringLiteral("20") << false
            << QStringLiteral("The quick brown  fox\r\njumps over the  lazy\r\ndog  and  runs   "
                              "far\r\naway.\r\nSecond     paragraph\r\nhere.\r\n")
            << 0;
        // The last line is filled as well: "five     six" is 4+5+3, which makes 12. No break is
        // added at the end, as the text had none.
        QTest::newRow("no final break, 12")
            << six << 0 << QStringLiteral("12") << false
            << QStringLiteral("one      two\r\nthree   four\r\nfive     six") << 0;
        // The selection starts at the spaces after head. They give way to a line break, so the
        // justified part begins on a line of its own.
        QTest::newRow("from the middle of a line")
            << QStringLiteral("head  one two three") << 4 << QStringLiteral("12") << false
            << QStringLiteral("head\r\none      two\r\nthree") << 0;
        // 2.9 would round to 3, yet it is refused, so the lower limit applies to the number as
        // typed, before rounding.
        QTest::newRow("too narrow") << six << 0 << QStringLiteral("2.9") << false << six << 1;
        QTest::newRow("too wide") << six << 0 << QStringLiteral("1025") << false << six << 1;
        // An empty answer and a cancelled question both leave the text alone silently; only a
        // number outside the limits beeps.
        QTest::newRow("empty answer") << six << 0 << QString() << false << six << 0;
        QTest::newRow("cancel") << six << 0 << QStringLiteral("20") << true << six << 0;
    }
    void justifyCommand()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(QString, answer);
        QFETCH(bool, cancel);
        QFETCH(QString, expected);
        QFETCH(int, beeps);
        showText(text, selStart, int(text.size()) - selStart);
        w->action(Cmd::mnuUndoItem)->setEnabled(true);
        // No value stands for a cancelled question, which differs from an empty string that was
        // confirmed.
        fakes->dialogs.inputs.enqueue(cancel ? std::nullopt : std::optional<QString>(answer));
        w->action(Cmd::mnuJustifyItem)->trigger();
        // Exactly one prompt, also after a refused width: the command beeps and gives up rather
        // than asking again.
        QCOMPARE(fakes->dialogs.prompts, QStringList{Prompt});
        QCOMPARE(box()->text(), expected);
        QCOMPARE(fakes->sound.beeps, beeps);
        QCOMPARE(session().notepad.UnsavedChanges, expected != text);
        QVERIFY(!w->isBusy());
        if (expected != text) {
            // The new selection covers only the justified lines. For "head\r\none
            // two\r\nthree" the first \n is at 5, so it starts at 6 and runs to the end of the
            // text.
            const int start = selStart == 0 ? 0 : int(expected.indexOf(u'\n')) + 1;
            QCOMPARE(box()->selStart(), start);
            QCOMPARE(box()->selLength(), int(expected.size()) - start);
            checkFinished();
        } else {
            QCOMPARE(box()->selStart(), selStart);
        }
    }

    void justifyRemembersTheWidthAndAsksBesideTheBox()
    {
        ProbeDialogs probe;
        // The swap comes after the commands were installed and still takes effect, so they must
        // look up the dialogs when they run, not keep the pointer from installation.
        services().dialogs = &probe;
        QList<bool> busy;
        // Runs while the question is open, the only moment at which the busy flag during the
        // prompt can be seen.
        probe.onInput = [&] { busy.append(w->isBusy()); };
        const QString words = QStringLiteral("aa bb cc dd");
        showText(words, 0, int(words.size()));
        probe.inner.inputs.enqueue(QStringLiteral("3.5")); // rounds to 4
        w->action(Cmd::mnuJustifyItem)->trigger();
        // Two words with a space need 5 columns, so each stands alone. A width of 3 would give the
        // same lines; that 3.5 became 4 shows only in the next proposal.
        QCOMPARE(box()->text(), QStringLiteral("aa\r\nbb\r\ncc\r\ndd"));
        // The second time the proposal, 4, is taken as it stands.
        showText(QStringLiteral("ab cd ef"), 0, 8);
        w->action(Cmd::mnuJustifyItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("ab\r\ncd\r\nef"));
        // 60 is proposed while no width has been given in this session, then the last accepted
        // one.
        QCOMPARE(probe.initials, (QStringList{QStringLiteral("60"), QStringLiteral("4")}));
        QCOMPARE(busy, (QList<bool>{true, true}));
        QVERIFY(!w->isBusy());
        // The question is placed two pixels inside the box's top left corner, in screen
        // coordinates converted from pixels to twips.
        const QPoint corner = box()->mapToGlobal(QPoint(2, 2));
        QCOMPARE(probe.places.last(), QPoint(corner.x() * session().TwipsPerPixelX,
                                             corner.y() * session().TwipsPerPixelY));

        // While another command holds the window, nothing is asked.
        w->setBusy(true);
        w->action(Cmd::mnuJustifyItem)->trigger();
        QCOMPARE(probe.initials.size(), 2);
        w->setBusy(false);
        // The probe is local to this test, so the fixture's fake takes its place again.
        services().dialogs = &fakes->dialogs;
    }

    void summationShowsTheResults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("variance");

        // Selecting 20.5 on the second line picks its columns, and these are read on every line:
        // 10 + 20.5 + 30 = 60.5. The variance is shown as its square root followed by ²: the
        // squared deviations sum to about 200.17, a third of that is 66.72, and its root is 8.168.
        // Leading spaces make the decimal points of the figures line up.
        QTest::newRow("three numbers")
            << QStringLiteral("x 10\r\ny 20.5\r\nz 30\r\n") << 8 << 4 << QStringLiteral("3")
            << QStringLiteral("Numbers Found in the Selected Columns.") << QStringLiteral("60.5")
            << QStringLiteral("20.167") << QStringLiteral(" 8.168²");
        QTest::newRow("negative total")
            << QStringLiteral("-1234.5\r\n10") << 0 << 7 << QStringLiteral("2")
            << QStringLiteral("Numbers Found in the Selected Columns.")
            << QStringLiteral("-1,224.5") << QStringLiteral("  -612.25")
            << QStringLiteral("   622.25²");
        // Number and Column turn singular separately: one number found, one column selected. The
        // ab line has no number in that column and is passed over.
        QTest::newRow("one character")
            << QStringLiteral("7\r\nab\r\n") << 0 << 1 << QStringLiteral("1")
            << QStringLiteral("Number Found in the Selected Column.") << QStringLiteral("7")
            << QStringLiteral("7") << QStringLiteral("0²");
        QTest::newRow("wide figures")
            << QStringLiteral("98765432101234\r\n98765432101234\r\n") << 0 << 14
            << QStringLiteral("2") << QStringLiteral("Numbers Found in the Selected Columns.")
            << QStringLiteral("197,530,864,202,468") << QStringLiteral(" 98,765,432,101,234")
            << QString(18, u' ') + QStringLiteral("0²");
    }
    void summationShowsTheResults()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, found);
        QFETCH(QString, sentence);
        QFETCH(QString, total);
        QFETCH(QString, mean);
        QFETCH(QString, variance);
        showText(text, selStart, selLength);
        frmSomma *dlg = nullptr; // the window is built at the first summation with results
        // What the window shows while it is up; checked once it is closed again.
        struct Seen {
            bool shown = false, busy = false, isDefault = false;
            int beeps = 0, width = 0, need = 0, trovatiLeft = 0, buttonCentre = 0;
            QString title, found, sentence, total, mean, variance;
            QPoint centre;
        } seen;
        // Away from the screen's middle, so that the window's place tells the two apart.
        w->move(w->screen()->availableGeometry().topLeft() + QPoint(4, 4));
        // The window is modal, so trigger() does not return until it closes. The timer set
        // beforehand fires inside the window's own event loop, records what is on show and clicks
        // OK to let the test go on. Comparisons wait until afterwards, since a failed check in
        // here would leave only the lambda.
        QTimer::singleShot(0, w.get(), [&] {
            dlg = somma();
            QVERIFY(dlg);
            seen.shown = dlg->isVisible() && dlg->isModal();
            seen.busy = w->isBusy();
            seen.beeps = fakes->sound.beeps;
            seen.title = dlg->windowTitle();
            seen.found = dlg->lblFound->text();
            seen.sentence = dlg->lblTrovati->text();
            seen.total = dlg->lblTotal->text();
            seen.mean = dlg->lblMean->text();
            seen.variance = dlg->lblVariance->text();
            seen.width = dlg->width();
            // The sentence is placed after the count, so its left edge less the count's width is a
            // fixed gap.
            seen.trovatiLeft = dlg->lblTrovati->x() - dlg->lblFound->width();
            int need = int(std::nearbyint(2475.0 / session().TwipsPerPixelX));
            // right() of a QRect is left + width - 1, hence the + 1 before the margin of 18.
            need = std::max(need, dlg->lblTrovati->geometry().right() + 1 + 18);
            for (QLabel *l : {dlg->lblTotal, dlg->lblMean, dlg->lblVariance})
                need = std::max(need, 126 + l->width());
            seen.need = need;
            seen.buttonCentre = dlg->cmdOK->geometry().center().x();
            seen.isDefault = dlg->cmdOK->isDefault();
            seen.centre = dlg->frameGeometry().center();
            dlg->cmdOK->click();
        });
        w->action(Cmd::mnuSommaItem)->trigger();
        QVERIFY(seen.shown);
        QVERIFY(seen.busy);
        QCOMPARE(seen.beeps, 1);
        QCOMPARE(seen.title, QStringLiteral("Qel - Summation Results"));
        QCOMPARE(seen.found, found);
        QCOMPARE(seen.sentence, sentence);
        QCOMPARE(seen.total, total);
        QCOMPARE(seen.mean, mean);
        QCOMPARE(seen.variance, variance);
        // Sized to its labels: as wide as the widest of them needs, and no wider.
        QCOMPARE(seen.trovatiLeft, 62);
        QCOMPARE(seen.width, seen.need);
        // One pixel of slack for halving an odd width.
        QVERIFY(qAbs(seen.buttonCentre - seen.width / 2) <= 1);
        QVERIFY(seen.isDefault);
        // Over the middle of the main window, not of the screen.
        QVERIFY2((seen.centre - w->frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(seen.centre.x()).arg(seen.centre.y())));
        QVERIFY(w->frameGeometry().center() != w->screen()->availableGeometry().center());
        // The pointer is used after the window closed, so closing has to hide the window and not
        // delete it.
        QVERIFY(dlg && !dlg->isVisible());
        QVERIFY(!w->isBusy());
        QCOMPARE(box()->text(), text);
        QCOMPARE(box()->selStart(), selStart);
        QCOMPARE(box()->selLength(), selLength);
        QVERIFY(!session().notepad.UnsavedChanges);
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    void summationWithoutAResult_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");

        // The selection 1 to 5 runs from the 2 over the break to the 3.
        QTest::newRow("two lines")
            << QStringLiteral("12\r\n34\r\n") << 1 << 4
            << QStringLiteral("You Can NOT Select More Than One Line.") << WarningTitle;
        // The 5 on the second line lies outside the two selected columns and so does not count.
        QTest::newRow("no numbers")
            << QStringLiteral("ab\r\ncd 5\r\n") << 0 << 2
            << QStringLiteral("In the Selected Columns There Are NO Valid Numbers!")
            << QStringLiteral("Qel - Summation Results");
    }
    void summationWithoutAResult()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, message);
        QFETCH(QString, title);
        showText(text, selStart, selLength);
        bool shown = false;
        // Should a results window open by mistake, this notes it and closes it, so that trigger()
        // can return and the test fails instead of hanging.
        QTimer::singleShot(0, w.get(), [&] {
            if (frmSomma *dlg = somma()) {
                shown = dlg->isVisible();
                dlg->reject();
            }
        });
        w->action(Cmd::mnuSommaItem)->trigger();
        QCOMPARE(fakes->dialogs.lastText(), message);
        QCOMPARE(fakes->dialogs.messages.last().title, title);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->sound.beeps, 0);
        QVERIFY(!w->isBusy());
        QCOMPARE(box()->text(), text);
        // With no modal window there was no event loop to fire the timer, so it is run here, while
        // the locals it captured still exist and before shown is judged.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestTextToolCommands)
#include "tst_texttoolcommands.moc"
