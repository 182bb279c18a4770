// The main window on the offscreen platform: the sheet switch, menu states, editing commands.
#include "tests/ui/MainWindowFixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>
#include <QtTest>

using namespace qel;

namespace {

// Opening for writing creates the file when it is missing and empties it when it exists; the
// destructor of QFile closes it. The QVERIFY returns from this helper only: a failure to open is
// recorded, but the calling test runs on without its file.
void touch(const QString &dir, const QString &name)
{
    QFile f(dir + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// QtTest runs init before and cleanup after each test function, and once more for each data row,
// so a test starts from the same three sheets and leaves nothing to the next. The tests drive the
// window through its actions, keys and tabs, then compare three places that have to agree: the box
// on screen, the NotePad in the session and the enabled or checked state of the actions.
class TestFrmQel : public QObject, MainWindowFixture {
    Q_OBJECT

    EditorBox *box() { return w->currentBox(); }
    // Goes through the tab bar's own signal, which Qt sends only when the index changes. Choosing
    // the tab that is already current therefore does nothing here; a test of that case has to call
    // tabQel_Click itself.
    void clickTab(int index) { w->tabQel->bar()->setCurrentIndex(index); }

private slots:
    // The model is filled before the window is made and shown, so the window comes up with these
    // sheets. A test that writes to the model later has to call Activate, refreshFromModel or
    // buildTabPopUp before it looks at what the window made of it.
    void init()
    {
        startServices();
        Session &s = newSession();
        // This one file counts in the tests of the NotePad buttons: their totals are the files
        // they add plus Work.ini.
        touch(home->path(), QStringLiteral("Work.ini"));
        NotePad &np = s.notepad;
        np.NumberOfSheets = 3;
        // The first text is 12 characters long, as the line break counts as two: "first" is 0 to
        // 4, CR and LF are 5 and 6, "sheet" starts at 7. The selections set in the tests use these
        // positions. The third sheet is empty on purpose, for the commands that need text.
        const QString texts[3] = {QStringLiteral("first\r\nsheet"), QStringLiteral("second"),
                                  QString()};
        for (int i = 0; i < 3; ++i) {
            np.Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            np.Sheets[i].Text = texts[i];
            np.Sheets[i].FontName = QStringLiteral("Courier New");
            np.Sheets[i].FontSize = 9;
        }
        // A value of 1 puts this sheet into the no-wrap box txtQel[1]; the other two keep the
        // default and share txtQel[0]. A switch between sheets 0 and 1 thus changes the box, one
        // between 0 and 2 only its content.
        np.Sheets[1].ScrollBarX = 1;
        // The lowest byte of a colour is its red part and the third byte its blue, the reverse of
        // the usual RRGGBB notation.
        np.Sheets[1].BackColor = 0x0000FF; // red
        np.Sheets[1].FontSize = 12;
        np.Sheets[1].Effects.Bold = true;
        // Start 1 and length 3 in "second" select "eco", which the switch test expects to find
        // selected.
        np.Sheets[1].SelStart = 1;
        np.Sheets[1].SelLength = 3;
        np.TabsFontName = QStringLiteral("Times New Roman");
        np.TabsFontSize = 12;
        makeMainWindow();
        showMainWindow();
    }
    void cleanup() { endSession(); }

    // Nothing is done here beyond init: this pins the state after the first show. Cut and Case are
    // off because nothing is selected, Undo because filling the box is no edit, while Select is on
    // because there is text left to select.
    void firstActivationShowsTheCurrentSheet()
    {
        QVERIFY(!w->windowFlags().SheetDisplayPending);
        QVERIFY(w->txtQel[0]->isVisible());
        QVERIFY(!w->txtQel[1]->isVisible());
        QCOMPARE(box()->text(), QStringLiteral("first\r\nsheet"));
        QVERIFY(!w->isBusy());
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuSelectItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuCutItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuCaseItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());
        QCOMPARE(w->tabQel->bar()->count(), 3);
        QCOMPARE(w->tabQel->bar()->tabText(2), QStringLiteral("Tab 3"));
        // sheet 1 of 3: shifting left is impossible, right is possible once provided
        QVERIFY(!w->toolButtons[cmdSX]->isEnabled());
    }

    // The check mark of "&Save Changes NOW" follows the flag, whoever changes it and however the
    // NotePad is replaced.
    void saveMarkFollowsTheModel()
    {
        // The reference stays good through the assignments below, as they replace the content of
        // the session's NotePad and not the object. The action has to notice both a write to the
        // flag itself and the flag changing as part of a whole assignment.
        NotePad &n = session().notepad;
        n.UnsavedChanges = true; // as the tick does when an alarm rings
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        n = NotePad(); // a NotePad loaded in place
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());
        NotePad changed;
        changed.UnsavedChanges = true;
        n = changed;
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
    }

    // A sheet of one long word (a pasted key) and a sheet of words share the wrapping box: each
    // shows whole in turn, and the change of wrapping between them is no edit.
    void longWordAndWordsShareTheWrappingBox()
    {
        // With no blank in 5000 characters the word offers no place to break between words, unlike
        // the text of sheet 0 in the same box.
        const QString word(5000, QLatin1Char('k'));
        session().notepad.Sheets[2].Text = word;
        // The second round matters: only then is the long word loaded after the box has gone back
        // to ordinary words.
        for (int round = 0; round < 2; ++round) {
            clickTab(2);
            QCOMPARE(box()->text(), word);
            clickTab(0);
            QCOMPARE(box()->text(), QStringLiteral("first\r\nsheet"));
        }
        // Four switches with a change of wrapping must leave neither the unsaved flag nor an undo
        // step, and the word must come back into the model uncut.
        QVERIFY(!session().notepad.UnsavedChanges);
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        QCOMPARE(session().notepad.Sheets[2].Text, word);
    }

    void typingAndSelectingSetTheMenus()
    {
        // The caret goes to the end so that the typed letter is the last one, and Shift+Left
        // afterwards selects just that letter.
        box()->moveCursor(QTextCursor::End);
        QTest::keyClick(box(), Qt::Key_X);
        QVERIFY(session().notepad.UnsavedChanges);
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        QVERIFY(w->action(Cmd::mnuUndoItem)->isEnabled());
        // Typing leaves a bare caret, so the commands that work on a selection stay off even
        // though the text has changed.
        QVERIFY(!w->action(Cmd::mnuCopyItem)->isEnabled());
        QTest::keyClick(box(), Qt::Key_Left, Qt::ShiftModifier);
        for (QAction *a : {w->action(Cmd::mnuCutItem), w->action(Cmd::mnuCopyItem),
                           w->action(Cmd::mnuDeleteItem), w->action(Cmd::mnuCaseItem)})
            QVERIFY(a->isEnabled());
        // A partial selection leaves Select on. It goes off only when the selection covers the
        // whole text, as after the trigger below, because then there is nothing more to select.
        QVERIFY(w->action(Cmd::mnuSelectItem)->isEnabled());
        w->action(Cmd::mnuSelectItem)->trigger();
        QVERIFY(!w->action(Cmd::mnuSelectItem)->isEnabled());
        QCOMPARE(box()->selLength(), box()->textLength());
        // Right without Shift drops the selection, which has to turn Cut off and Select on again.
        QTest::keyClick(box(), Qt::Key_Right);
        QVERIFY(!w->action(Cmd::mnuCutItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuSelectItem)->isEnabled());
    }

    void findAndPrintFollowTheTextOfAllSheets()
    {
        // Commands whose windows come later follow their state once provided.
        int closes = 0;
        // The two commands get empty handlers, since their state follows the text only once they
        // are provided; the test looks at nothing but that state.
        w->provideCommand(w->action(Cmd::mnuFindItem), [] {});
        w->provideCommand(w->action(Cmd::mnuPrintItem), [] {});
        w->hooks().findWindowClose = [&closes] { ++closes; };
        // Sheet 2 is empty from init, so after this sheet 0 is the only one with text. The model
        // is changed behind the window's back, and Activate makes it count again.
        session().notepad.Sheets[1].Text.clear();
        w->Activate();
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
        box()->setText(QString()); // the last sheet with text is emptied
        QVERIFY(!w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuPrintItem)->isEnabled());
        // The Find window is to be closed once, at the moment the last text goes, and not again
        // for each action that is updated.
        QCOMPARE(closes, 1);
        // Leaving sheet 0 stores its empty text. One letter in another sheet is enough to turn
        // both commands on again.
        clickTab(2);
        QTest::keyClick(box(), Qt::Key_A);
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
        // The activation after a modal box (Rename, a message) goes by the text in the box,
        // not by what was last stored of it.
        clickTab(0);
        // Sheet 0 is empty here and sheet 2 was stored as "a" when it was left. After the
        // Backspace the box is empty while the model still holds that "a", so an Activate that
        // trusted the model would wrongly turn Find on.
        box()->setText(QString());
        clickTab(2);
        QTest::keyClick(box(), Qt::Key_Backspace);
        QVERIFY(!w->action(Cmd::mnuFindItem)->isEnabled());
        w->Activate();
        QVERIFY(!w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuPrintItem)->isEnabled());
        // The opposite case: the stored text of sheet 0 is empty, the box holds "b", and Activate
        // has to keep both commands on.
        clickTab(0);
        QTest::keyClick(box(), Qt::Key_B);
        w->Activate();
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
    }

    // In an empty sheet the selection already equals the whole text, so Select is off until the
    // first letter is typed.
    void emptySheetHasNothingToSelect()
    {
        clickTab(2);
        QVERIFY(!w->action(Cmd::mnuSelectItem)->isEnabled());
        QTest::keyClick(box(), Qt::Key_A);
        QVERIFY(w->action(Cmd::mnuSelectItem)->isEnabled());
    }

    // A switch works in two steps: the text and selection of the sheet being left go from the box
    // into the model, then the new sheet is loaded into the box that fits its ScrollBarX.
    // CurrentSheet has to change between or after them, never before the old sheet is stored, or
    // the text would land in the wrong sheet.
    void sheetSwitchMovesTextBetweenModelAndBoxes()
    {
        box()->moveCursor(QTextCursor::End);
        QTest::keyClicks(box(), QStringLiteral("!!"));
        QVERIFY(box()->setSelection(2, 3));
        clickTab(1);
        // Taken by reference, so the later checks see what the switch back stored and not a copy
        // from this moment.
        const NotePad &np = session().notepad;
        QCOMPARE(np.CurrentSheet, 1);
        QCOMPARE(np.Sheets[0].Text, QStringLiteral("first\r\nsheet!!"));
        QCOMPARE(np.Sheets[0].SelStart, 2);
        QCOMPARE(np.Sheets[0].SelLength, 3);
        // the no-wrap box, with the sheet's text, selection, font and colours
        QVERIFY(w->txtQel[1]->isVisible());
        QVERIFY(!w->txtQel[0]->isVisible());
        QCOMPARE(box(), w->txtQel[1]);
        QCOMPARE(box()->text(), QStringLiteral("second"));
        QCOMPARE(box()->selectedText(), QStringLiteral("eco"));
        // Size, bold and background come from the values init gave to sheet 1; sheet 0 has 9
        // points, so a font left over from it would show here.
        QCOMPARE(box()->font().pointSizeF(), 12.0);
        QVERIFY(box()->font().bold());
        QCOMPARE(box()->palette().color(QPalette::Base), QColor(255, 0, 0));
        // the edits made before the switch stay unsaved; the new sheet has nothing to undo
        QVERIFY(np.UnsavedChanges);
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        // The button is compared with its menu action and not with a fixed value: what is tested
        // is that the two agree.
        QVERIFY(w->toolButtons[cmdSX]->isEnabled() == w->action(Cmd::mnuSXItem)->isEnabled());

        clickTab(0);
        QCOMPARE(box()->text(), QStringLiteral("first\r\nsheet!!"));
        QCOMPARE(box()->selStart(), 2);
    }

    // Loading a sheet changes the content of a box just as typing does. The window has to tell the
    // two apart, or a mere look at another tab would set the unsaved flag.
    void switchingNeverMarksAChange()
    {
        clickTab(1);
        clickTab(2);
        clickTab(0);
        QVERIFY(!session().notepad.UnsavedChanges);
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());
        // the selected tab again: stored and shown unchanged
        QVERIFY(box()->setSelection(3, 2));
        // Called directly because the tab bar sends no signal for the tab that is already current.
        // The sheet is stored and loaded into the same box, and the selection 3, 2 has to survive
        // the round.
        w->tabQel_Click();
        QCOMPARE(box()->text(), QStringLiteral("first\r\nsheet"));
        QCOMPARE(session().notepad.Sheets[0].SelStart, 3);
        QCOMPARE(box()->selLength(), 2);
        QVERIFY(!session().notepad.UnsavedChanges);
    }

    // The order is upper case, lower case, capitals at the start of words, then upper case again;
    // the fourth expected text repeats the first to show that the cycle has three steps. The
    // selection must stay on all 11 characters, or the next trigger would change only part of the
    // text.
    void switchCaseCycles()
    {
        box()->setText(QStringLiteral("hello WORLD"));
        box()->setSelection(0, 11);
        const QStringList expected = {QStringLiteral("HELLO WORLD"), QStringLiteral("hello world"),
                                      QStringLiteral("Hello World"), QStringLiteral("HELLO WORLD")};
        for (const QString &e : expected) {
            w->action(Cmd::mnuCaseItem)->trigger();
            QCOMPARE(box()->text(), e);
            QCOMPARE(box()->selLength(), 11);
        }
        QVERIFY(w->action(Cmd::mnuUndoItem)->isEnabled());
        // the cycle belongs to the run, not to the selection or the sheet
        clickTab(1);
        // The loop ended on upper case, so the next step is lower case and "second" stays as it
        // is. A cycle that began anew for each sheet would give "SECOND".
        box()->setSelection(0, 6);
        w->action(Cmd::mnuCaseItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("second"));
    }

    void insertDateUpset()
    {
        // The clock is a fake, so the inserted text is known to the second: 14:05:09 on May 27,
        // 2000.
        fakes->clock.moment = QDateTime(QDate(2000, 5, 27), QTime(14, 5, 9));
        box()->setText(QStringLiteral("ab"));
        // A caret between the two letters shows that the date goes in at the caret and keeps the
        // text on both sides.
        box()->setSelection(1, 0);
        w->action(Cmd::mnuDateRevItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("a2000/05/27b"));
        QCOMPARE(box()->selectedText(), QStringLiteral("2000/05/27"));
        // Inserting a date leaves no undo step, unlike the case change and the delete command. The
        // inserted text stays selected, so the next insertion takes its place.
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled());
        w->action(Cmd::mnuDateItem)->trigger();
        QCOMPARE(box()->selectedText(), QStringLiteral("5/27/00"));
        // Only the start and the end are compared, as the kind of blank between the seconds and PM
        // depends on the locale data of the Qt in use.
        w->action(Cmd::mnuTimeItem)->trigger();
        // the user's time format, with seconds
        QVERIFY(box()->selectedText().startsWith(QStringLiteral("2:05:09")));
        QVERIFY(box()->selectedText().endsWith(QStringLiteral("PM")));
    }

    // The year-first date takes its separator from the locale's short date format; a format
    // whose fields are parted by blanks only (the C locale's "d MMM yyyy") gives "/".
    void insertDateUpsetSeparator_data()
    {
        // The order of the fields, the four-digit year and the leading zeros are the same in all
        // rows; only the separator differs. January 4 has one digit in both month and day, so
        // missing zeros would show.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("C") << QLocale::c() << "2027/01/04";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "2027.01.04";
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << "2027-01-04";
        QTest::newRow("English (United States)")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "2027/01/04";
    }
    void insertDateUpsetSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, inserted);
        // The pinned locale outlives this function, so it is set back before the QCOMPARE: a
        // failed comparison returns at once and would otherwise leave a foreign locale to the
        // tests that follow.
        Locale::pin(locale);
        fakes->clock.moment = QDateTime(QDate(2027, 1, 4), QTime(8, 0));
        box()->setText(QString());
        w->action(Cmd::mnuDateRevItem)->trigger();
        Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(box()->text(), inserted);
    }

    void cutCopyPasteGoThroughTheClipboard()
    {
        // Copy leaves the selection as it is, which is why Cut can follow without a new one. Both
        // have to treat CR and LF as part of the text, or the clipboard would lose the line break.
        box()->setSelection(0, 7); // "first\r\n"
        w->action(Cmd::mnuCopyItem)->trigger();
        QCOMPARE(fakes->clipboard.content, QStringLiteral("first\r\n"));
        QVERIFY(w->action(Cmd::mnuPasteItem)->isEnabled());
        w->action(Cmd::mnuCutItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("sheet"));
        // After the cut only "sheet" is left; pasting at its end gives the lines in reversed
        // order, which tells a paste at the caret from a restored original.
        box()->moveCursor(QTextCursor::End);
        w->action(Cmd::mnuPasteItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("sheetfirst\r\n"));
        // Delete takes out the five letters of "sheet" without a paste or cut, and a single Undo
        // must bring all of them back.
        box()->setSelection(0, 5);
        w->action(Cmd::mnuDeleteItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("first\r\n"));
        w->action(Cmd::mnuUndoItem)->trigger();
        QCOMPARE(box()->text(), QStringLiteral("sheetfirst\r\n"));
    }

    void editorKeysReachTheBoxAndMenuKeysTheMenu()
    {
        // Qt runs shortcuts only in the active window, so the key presses have to wait until the
        // platform reports it active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        box()->setFocus();
        // No selection and the caret at 0: Delete has to take the one character after the caret,
        // "f". A menu command that works on selections would leave the text alone.
        box()->setSelection(0, 0);
        QTest::keyClick(box(), Qt::Key_Delete); // the box's own forward delete
        QCOMPARE(box()->text(), QStringLiteral("irst\r\nsheet"));
        fakes->clock.moment = QDateTime(QDate(2000, 5, 27), QTime(9, 0));
        // Ctrl+U has to reach the menu's year-first date and not the box. The date goes in at the
        // caret, before "irst", and stays selected.
        QTest::keyClick(box(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(box()->selectedText(), QStringLiteral("2000/05/27"));
        // The date is still selected here, so a key that typed or cut something would change it;
        // the text has to be the same after Ctrl+W.
        QTest::keyClick(box(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(box()->text(), QStringLiteral("2000/05/27irst\r\nsheet"));
        QVERIFY(session().notepad.UnsavedChanges);
    }

    // Alt and a letter that a menu title and a toolbar button share opens the menu; a letter of
    // the toolbar alone runs the button's command.
    void accessKeysOfMenusAndToolbar_data()
    {
        // A row names either a menu that should open or a button whose command should run; an
        // empty menu name and a button of -1 stand for none.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("button");
        QTest::newRow("File, not Find") << int(Qt::Key_F) << "File" << -1;
        QTest::newRow("Help, not Hide") << int(Qt::Key_H) << "Help" << -1;
        QTest::newRow("Alarm button") << int(Qt::Key_A) << QString() << int(cmdAlarm);
        QTest::newRow("Options button") << int(Qt::Key_N) << QString() << int(cmdOptions);
    }
    void accessKeysOfMenusAndToolbar()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(int, button);
        // Starts at -1, the value the menu rows expect, so that an Alarm or Options command run by
        // mistake shows in the last comparison.
        int ran = -1;
        w->provideCommand(Cmd::mnuAlarmItem, [&] { ran = cmdAlarm; });
        w->provideCommand(Cmd::mnuOptionsItem, [&] { ran = cmdOptions; });
        // Provided after the window came up: on by hand.
        for (ToolButton b : {cmdAlarm, cmdOptions, cmdFind, cmdHide})
            w->toolButtons[b]->setEnabled(true);
        for (Cmd c : {Cmd::mnuAlarmItem, Cmd::mnuOptionsItem})
            w->action(c)->setEnabled(true);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key(key), Qt::AltModifier);
        if (!menu.isEmpty()) {
            // Any name other than "File" is taken as Help, so a row for another menu needs its own
            // case here.
            QMenu *opened = menu == QLatin1String("File") ? w->mnuFile : w->mnuHelp;
            QTRY_VERIFY(opened->isVisible());
            // An open popup takes the keyboard and mouse, so it is closed before the test ends.
            opened->close();
        }
        QTRY_COMPARE(ran, button);
    }

    void saveAsksWhenNothingChanged()
    {
        // The fake dialog takes its answers from this queue, so the answer has to be there before
        // the command asks.
        fakes->dialogs.answers.enqueue(MsgAnswer::No);
        w->action(Cmd::mnuSaveItem)->trigger();
        QCOMPARE(files.saves, 0);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(fakes->dialogs.messages[0].defaultButton, 1);
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());

        // With Yes the file is written although nothing has changed; the question is only whether
        // to save anyway.
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        w->action(Cmd::mnuSaveItem)->trigger();
        QCOMPARE(files.saves, 1);

        QTest::keyClick(box(), Qt::Key_Z);
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        // Ctrl+S is a shortcut and needs the active window, unlike the trigger calls above.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(files.saves, 2);
        // Still two messages, one for No and one for Yes: with unsaved changes the save goes ahead
        // without a question.
        QCOMPARE(fakes->dialogs.messages.size(), 2);
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());
        // The letter was only in the box until now. The save has to store the shown sheet in the
        // model first, or the last typing would be missing from the file.
        QVERIFY(session().notepad.Sheets[0].Text.contains(QLatin1Char('z')));
    }

    void scrollBarToggleKeepsTextAndSelection()
    {
        // From 2 to 7 the selection is "rst", the line break and "s". It spans the CR and LF so
        // that a different count of line breaks in the other box would shift it.
        box()->setSelection(2, 6);
        w->buildTabPopUp();
        w->action(Cmd::mnuHScrollBarItem)->trigger();
        // The toggle changes the box and not just a setting: txtQel[1] takes over the text and
        // selection from txtQel[0]. Unlike a switch of sheets, this is a change to the NotePad and
        // marks it unsaved.
        QCOMPARE(session().notepad.Sheets[0].ScrollBarX, 1);
        QVERIFY(w->txtQel[1]->isVisible());
        QVERIFY(!w->txtQel[0]->isVisible());
        QCOMPARE(box()->text(), QStringLiteral("first\r\nsheet"));
        QCOMPARE(box()->selStart(), 2);
        QCOMPARE(box()->selLength(), 6);
        QVERIFY(session().notepad.UnsavedChanges);
    }

    // The captions and states are worked out from the model when buildTabPopUp runs, so the test
    // calls it again after a change before it reads them.
    void popUpCaptions()
    {
        NotePad &np = session().notepad;
        // The values are picked for the captions: 9.75 keeps its decimals, the first and fourth
        // effects become "BU", and 12345 gets a thousands separator.
        np.Sheets[0].FontSize = 9.75;
        np.Sheets[0].Effects = {true, false, false, true};
        np.Sheets[0].BackColor = SystemWindowBackground;
        // Read from the lowest byte up: 0x00 is red 0, 0x80 is green 128 and 0xFF is blue 255,
        // hence "R0-G128-B255". The background is a system colour and is shown by its number
        // instead.
        np.Sheets[0].FontColor = 0xFF8000;
        np.MaxLength = 12345;
        np.NumberOfBackups = 6;
        np.Tab = 0;
        w->buildTabPopUp();
        QCOMPARE(w->action(Cmd::mnuNotePadPropertiesItem, 0)->text(),
                 QStringLiteral("Set Bac&k Color (Col.5)..."));
        QCOMPARE(w->action(Cmd::mnuNotePadPropertiesItem, 1)->text(),
                 QStringLiteral("Set &Font (Courier New 9.75 BU)..."));
        QCOMPARE(w->action(Cmd::mnuNotePadPropertiesItem, 2)->text(),
                 QStringLiteral("Set Fon&t Color (R0-G128-B255)..."));
        QCOMPARE(w->action(Cmd::mnuNotePadPropertiesItem, 3)->text(),
                 QStringLiteral("Set Ta&bs Font (Times New Roman 12)..."));
        QCOMPARE(w->action(Cmd::mnuProgramSettingsItem, 1)->text(),
                 QStringLiteral("Set Number of Bac&kups (6)..."));
        QCOMPARE(w->action(Cmd::mnuClipBoardHistoryItem, 1)->text(),
                 QStringLiteral("Set Ma&x Length (12,345 Strokes)..."));
        // history off: only its switch is enabled
        QVERIFY(w->action(Cmd::mnuCBHistoryItem)->isEnabled());
        for (QAction *a : {w->action(Cmd::mnuSoundItem), w->action(Cmd::mnuClearItem),
                           w->action(Cmd::mnuBottomItem)})
            QVERIFY(!a->isEnabled());

        w->action(Cmd::mnuCBHistoryItem)->trigger();
        QCOMPARE(np.Tab, 1);
        QVERIFY(np.UnsavedChanges);
        w->buildTabPopUp();
        QVERIFY(w->action(Cmd::mnuCBHistoryItem)->isChecked());
        QVERIFY(w->action(Cmd::mnuSoundItem)->isEnabled());
        // The test makes no assumption about the starting value; it only expects the trigger to
        // reverse it.
        const bool sound = np.Sound;
        w->action(Cmd::mnuSoundItem)->trigger();
        QCOMPARE(np.Sound, !sound);

        np.CloseHides = false;
        w->buildTabPopUp();
        // Of the two entries only the one that would change something is enabled: with CloseHides
        // false that is entry 0, and choosing it sets the flag.
        QVERIFY(w->action(Cmd::mnuCloseItem, 0)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuCloseItem, 1)->isEnabled());
        w->action(Cmd::mnuCloseItem, 0)->trigger();
        QVERIFY(np.CloseHides);
        // With sheet index 0 current the first trigger sets StartingTab to 1; after a rebuild the
        // same entry takes it back to 0.
        w->action(Cmd::mnuStartingItem)->trigger();
        QCOMPARE(np.StartingTab, 1);
        w->buildTabPopUp();
        w->action(Cmd::mnuStartingItem)->trigger();
        QCOMPARE(np.StartingTab, 0);
    }

    void toolBarSettings()
    {
        NotePad &np = session().notepad;
        // Both pictures and texts are set on first, so that the steps below pass through texts
        // only, neither, and texts again.
        np.ToolBarPictures = np.ToolBarTexts = true;
        np.ToolBarAtBottom = false;
        w->refreshFromModel();
        w->action(Cmd::mnu2PictureItem)->trigger();
        QVERIFY(!np.ToolBarPictures);
        QVERIFY(!w->action(Cmd::mnu2PictureItem)->isChecked());
        QCOMPARE(w->toolButtons[cmdSort]->height(), 23);
        w->action(Cmd::mnu2TextItem)->trigger();
        // With neither pictures nor texts the toolbar has nothing to show and disappears. Its
        // position can then not be chosen, and the tabs move up to the top margin of 6.
        QVERIFY(!w->toolButtons[cmdSort]->isVisible());
        QVERIFY(!w->action(Cmd::mnu2BottomItem)->isEnabled());
        QCOMPARE(w->tabQel->y(), 6);
        w->action(Cmd::mnu2TextItem)->trigger();
        QVERIFY(w->action(Cmd::mnu2BottomItem)->isEnabled());
        QCOMPARE(w->toolButtons[cmdSort]->text(), QStringLiteral("S&ort"));
        // Bringing the texts back must not bring the pictures back too.
        QVERIFY(w->toolButtons[cmdSort]->icon().isNull());
        const int W = w->surface->width();
        // QRect::right() is the last column inside the rectangle, so 1 is added to compare it with
        // a width: the last button ends flush with the surface.
        QCOMPARE(w->toolButtons[cmdExit]->geometry().right() + 1, W);
        QVERIFY(np.UnsavedChanges);
    }

    void notePadButtonsAndTheNinthFile()
    {
        NotePad &np = session().notepad;
        np.ShowNotePads = true;
        // The ampersand is the point of this name. In button and menu texts it marks the access
        // key and has to be doubled to be seen, while a tooltip shows it as it stands.
        touch(home->path(), QStringLiteral("Tom & Jerry.ini"));
        w->refreshFromModel();
        w->INIShow();
        // "Tom & Jerry.ini" sorts before "Work.ini"
        QVERIFY(w->optINI[0]->isVisible());
        QVERIFY(w->optINI[1]->isVisible());
        QVERIFY(!w->optINI[2]->isVisible());
        QVERIFY(w->optINI[0]->text().startsWith(QStringLiteral("&1) Tom && ")));
        QCOMPARE(w->optINI[0]->toolTip(), QStringLiteral(" Open the NotePad \"Tom & Jerry\" "));
        QVERIFY(w->optINI[1]->isChecked());
        QVERIFY(!w->optINI[0]->isChecked());
        QVERIFY(!w->action(Cmd::mnuLoadItem, 1)->isEnabled()); // the open NotePad
        QCOMPARE(w->action(Cmd::mnuLoadItem, 0)->text(),
                 QStringLiteral("&1) Open the NotePad \"Tom && Jerry\""));
        QVERIFY(w->mnuSeparatore000->isVisible());
        QVERIFY(!w->action(Cmd::mnuLoad9Item)->isVisible());

        // Seven more files and the two there are make nine, one more than the row of eight buttons
        // can hold.
        for (int i = 0; i < 7; ++i)
            touch(home->path(), QStringLiteral("n%1.ini").arg(i));
        fakes->dialogs.messages.clear();
        // Called twice with the same nine files: the warning is to come when the number passes
        // eight, not at each refresh.
        w->INIShow();
        w->INIShow();
        // Once, over the row laid out for the eight buttons it now holds.
        QTRY_COMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(fakes->dialogs.messages[0].text.startsWith(QStringLiteral("There Are 9 NotePads")));
        QCOMPARE(fakes->dialogs.messages[0].title, WarningTitle);
        QVERIFY(w->action(Cmd::mnuLoad9Item)->isVisible());
        QVERIFY(w->optINI[7]->isVisible());
        QVERIFY(!w->optINI[7]->text().isEmpty());
        // down to eight, then nine again: warned again
        QVERIFY(QFile::remove(home->path() + QStringLiteral("/n0.ini")));
        w->INIShow();
        QVERIFY(!w->action(Cmd::mnuLoad9Item)->isVisible());
        touch(home->path(), QStringLiteral("n0.ini"));
        w->INIShow();
        QCOMPARE(fakes->dialogs.messages.size(), 2);
    }

    // NotePad files added or removed from outside between two resizes: the next activation lays
    // the row out for the buttons it now holds, as a resize would.
    void notePadButtonsFollowTheFilesOnActivation_data()
    {
        // The numbers count from Work.ini and Tom.ini, which the test puts in place before it lays
        // out the row.
        QTest::addColumn<int>("added"); // to the two there are
        QTest::addColumn<int>("removed");
        QTest::newRow("seven added: nine, eight shown") << 7 << 0;
        QTest::newRow("two added") << 2 << 0;
        QTest::newRow("one removed") << 0 << 1;
    }
    void notePadButtonsFollowTheFilesOnActivation()
    {
        QFETCH(int, added);
        QFETCH(int, removed);
        session().notepad.ShowNotePads = true;
        touch(home->path(), QStringLiteral("Tom.ini"));
        // This lays the row out for two buttons. The files are changed after it, so the row is out
        // of date until Activate.
        w->Resize();
        QVERIFY(w->optINI[1]->isVisible());
        for (int i = 0; i < added; ++i)
            touch(home->path(), QStringLiteral("n%1.ini").arg(i));
        if (removed)
            QVERIFY(QFile::remove(home->path() + QStringLiteral("/Tom.ini")));
        fakes->dialogs.messages.clear();
        w->Activate();
        // The ninth file's warning comes over the new row.
        QTRY_COMPARE(fakes->dialogs.messages.size(), added == 7 ? 1 : 0);
        // For the rows this gives min(9, 8) = 8, min(4, 8) = 4 and min(1, 8) = 1 buttons.
        const int shown = std::min(2 + added - removed, 8);
        QList<QRect> after;
        for (int i = 0; i < shown; ++i) {
            QVERIFY(w->optINI[i]->isVisible());
            after << w->optINI[i]->geometry();
        }
        // The first button past the shown ones must be hidden; with eight shown there is no
        // further one to look at.
        if (shown < 8)
            QVERIFY(!w->optINI[shown]->isVisible());
        // A real resize serves as the measure: if Activate laid the row out fully, Resize moves
        // none of the buttons. It must not bring a second warning either.
        w->Resize();
        for (int i = 0; i < shown; ++i)
            QCOMPARE(w->optINI[i]->geometry(), after[i]);
        QCOMPARE(fakes->dialogs.messages.size(), added == 7 ? 1 : 0);
    }

    void ninthFileWarningWaitsForTheLayout()
    {
        // A modal box inside the window's own layout pass would re-enter it.
        session().notepad.ShowNotePads = true;
        // With Work.ini these eight make nine files, enough for the warning.
        for (int i = 0; i < 8; ++i)
            touch(home->path(), QStringLiteral("n%1.ini").arg(i));
        fakes->dialogs.messages.clear();
        w->Resize();
        // Right after Resize there must be no message yet; it may come only when the event loop
        // runs again, which QTRY_COMPARE lets happen.
        QCOMPARE(fakes->dialogs.messages.size(), 0);
        QTRY_COMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(w->action(Cmd::mnuLoad9Item)->isVisible());
    }

    // A desktop that ignores the limits may make the window smaller than they allow: the limits
    // stay those of the layout.
    void trackSizesHoldAfterAnOutsideResize_data()
    {
        QTest::addColumn<QSize>("forced");
        QTest::newRow("200 x 100") << QSize(200, 100);
        QTest::newRow("narrow only") << QSize(300, 500);
        QTest::newRow("low only") << QSize(700, 60);
        QTest::newRow("larger") << QSize(760, 540);
    }
    void trackSizesHoldAfterAnOutsideResize()
    {
        QFETCH(QSize, forced);
        // Taken before the forced resize, as the limits may be worked out anew when the window
        // changes size and have to come out the same.
        const QSize least = w->minimumSize();
        const QSize most = w->maximumSize();
        const QSize track = w->windowFlags().MinTrackSize;
        // Makes sure that the widths 200 and 300 in the rows really lie below the limit; otherwise
        // they would test nothing.
        QVERIFY(least.width() >= 500);
        // Goes to the platform window directly, since QWidget::resize would hold the size within
        // the limits.
        w->windowHandle()->resize(forced);
        QTRY_COMPARE(w->windowHandle()->size(), forced);
        // Lets the window finish its reaction to the new size, including work it has put off,
        // before the limits are compared.
        QCoreApplication::processEvents();
        QCOMPARE(w->minimumSize(), least);
        QCOMPARE(w->maximumSize(), most);
        QCOMPARE(w->windowFlags().MinTrackSize, track);
        // And back to a size the limits allow.
        w->resize(least + QSize(40, 40));
        QCoreApplication::processEvents();
        QCOMPARE(w->minimumSize(), least);
        QCOMPARE(w->windowFlags().MinTrackSize, track);
    }

    // The letter exists only in the box when the window closes, so closing has to store the sheet
    // before it writes the file, and write it just once.
    void closingSaves()
    {
        QTest::keyClick(box(), Qt::Key_Q);
        w->close();
        QCOMPARE(files.saves, 1);
        QVERIFY(session().notepad.Sheets[0].Text.startsWith(QLatin1Char('q')));
    }

    void systemColoursComeFromThePalette()
    {
        // The colours are made up so that they match no real theme: a result taken from the
        // application's palette instead of the one passed in would show.
        QPalette pal;
        pal.setColor(QPalette::Base, QColor(1, 2, 3));
        pal.setColor(QPalette::Text, QColor(4, 5, 6));
        QCOMPARE(toQColor(SystemWindowBackground, pal), QColor(1, 2, 3));
        QCOMPARE(toQColor(SystemWindowText, pal), QColor(4, 5, 6));
        QCOMPARE(toQColor(0x00FF8000, pal), QColor(0, 128, 255));
    }

    // The main window asks for the installed family at once; the face drawn must stay the one
    // the font system chooses for the name itself, and so must everything else of the font.
    void drawnFontIsTheFaceOfTheName_data()
    {
        // Which of these families are installed depends on the machine, so the rows may take
        // different branches of the test. The last name is there for the case that no font of that
        // name exists.
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const char *family : {"Courier New", "Times New Roman", "MS Sans Serif", "Arial",
                                   "DejaVu Sans", "Qel No Such Family"}) {
            QTest::addRow("%s", family) << QString::fromLatin1(family) << false << false;
            QTest::addRow("%s bold italic", family) << QString::fromLatin1(family) << true << true;
        }
    }
    void drawnFontIsTheFaceOfTheName()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // The substitutes have to be registered before the fonts are made, as both the font system
        // and the checks below look them up by name.
        installFontSubstitutes();
        // The third effect is strikeout and is on, the fourth is underline and is off, so a swap
        // of the two would show.
        const QFont named = fontOf(family, 10.5, {bold, italic, true, false});
        const QFont drawn = drawnFont(named);
        // QFontInfo tells the face the font system really chose, whereas QFont::family gives only
        // the name that was asked for. The requested names may differ here, the chosen faces may
        // not.
        QCOMPARE(QFontInfo(drawn).family(), QFontInfo(named).family());
        QCOMPARE(QFontInfo(drawn).styleName(), QFontInfo(named).styleName());
        QCOMPARE(drawn.pointSizeF(), named.pointSizeF());
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.italic(), italic);
        QCOMPARE(drawn.strikeOut(), named.strikeOut());
        QCOMPARE(drawn.underline(), named.underline());
        const QStringList installed = QFontDatabase::families();
        const auto isInstalled = [&installed](const QString &name) {
            return installed.contains(name, Qt::CaseInsensitive);
        };
        if (isInstalled(family)) {
            QCOMPARE(drawn.family(), family); // an installed family is asked for as it is
        } else {
            // A family that is not installed is replaced by an installed one only if at least one
            // of its substitutes is installed. Without any, the name is left as it was and the
            // font system makes its own choice.
            const QStringList substitutes = QFont::substitutes(family);
            const bool any = std::any_of(substitutes.begin(), substitutes.end(), isInstalled);
            QCOMPARE(isInstalled(drawn.family()), any);
            if (!any)
                QCOMPARE(drawn.family(), family);
        }
    }
};

// The generated main creates the application object the widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestFrmQel)
#include "tst_frmqel.moc"
