// The Options window: filled from the NotePad on opening, its working copy written back and saved
// by OK, dropped by Cancel; the tab list's buttons, page 2's selection and dialogs, page 3's
// checks, the default settings, and the clipboard history turned on through it.
#include "MainWindowFixture.h"
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/fake/FakePickers.h"
#include "scheduler/AlarmEntry.h"
#include "tests/scheduler/EntryBuilder.h"
#include "ui/commands/ClipboardHistory.h"
#include "ui/commands/NotePadCommands.h"
#include "ui/main/AlwaysOnTop.h"
#include "ui/windows/ElidedComboBox.h"
#include "ui/windows/frmOpzioni.h"
#include "ui/windows/frmTrova.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using namespace qel;

namespace {

// Gives an alarm in the text form that AlarmLists stores. The sheet number counts from one, and
// zero leaves the alarm without a sheet to show.
QString alarmShowing(int sheet)
{
    AlarmEntry e(test::entryLine(QStringLiteral("ALL"), QStringLiteral("ALL"),
                                 QStringLiteral("ALL"), QStringLiteral("  "),
                                 QStringLiteral("10:00 AM"), QStringLiteral("0000N"),
                                 QStringLiteral(" ON    "), QStringLiteral("Call home")));
    if (sheet > 0)
        e.setShowSheet(sheet, QStringLiteral("x"));
    return e.text();
}

// Sheets captioned "Tab1".."Tabn" with texts "text k", in the default look.
NotePad notePadOf(int count, int current)
{
    // The defaults are applied to a session of its own, so building a NotePad here leaves the
    // session under test untouched.
    Session s;
    s.TwipsPerPixelX = s.TwipsPerPixelY = 15;
    ApplyDefaultSettings(s, Services{}, true);
    NotePad n = s.notepad;
    n.NumberOfSheets = qint16(count);
    n.CurrentSheet = current;
    // Sheets are indexed from zero but captioned from one: Sheets[0] is "Tab1" with "text 1".
    // CurrentSheet is such an index too, while Tab and StartingTab count from one and keep zero
    // for "none chosen".
    for (int i = 0; i < count; ++i) {
        n.Sheets[size_t(i)].Caption = QStringLiteral("Tab%1").arg(i + 1);
        n.Sheets[size_t(i)].Text = QStringLiteral("text %1").arg(i + 1);
    }
    return n;
}

// The parameter has to be a QWidget pointer. The main window has a windowFlags() of its own that
// returns a different object, and since QWidget's is not virtual, calling it through the base type
// reaches Qt's window flags.
bool onTop(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

// Three states are compared throughout: the session's NotePad through np(), the window's working
// copy through o->copy, and the saved file through reload(). Most tests call show(), then
// Opening(), which fills the window and returns, then the window's slots, and end with OK or
// Cancel. Tests that need the modal window use run() or a menu action and queue their steps with a
// timer first.
class TestFrmOpzioni : public QObject, MainWindowFixture {
    Q_OBJECT

    fake::FakePickers pickers;
    // Set by init() for each test and cleared in cleanup() before the session ends.
    frmOpzioni *o = nullptr;

    // This is the live NotePad, not a copy. A test that wants to compare with an earlier state has
    // to store a NotePad by value first.
    NotePad &np() { return session().notepad; }
    QStringList entries(QListWidget *l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    QStringList entries(QComboBox *c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    }
    // The NotePad shown in the main window at `current`, saved once, nothing changed since.
    void show(const NotePad &n)
    {
        // The model is replaced first, because the calls below bring the main window in line with
        // it. Saving comes last, so that memory, window and file agree and a later difference
        // comes from the test's own steps.
        np() = n;
        w->refreshFromModel();
        w->showTabs();
        w->showCurrentSheetText();
        w->tabQel_Click();
        SaveNotePad(store(), *w);
    }
    void select(const QList<int> &rows, int focused)
    {
        // Makes the focused row current and the sole selected one. The loop then adds the other
        // rows, and the last step takes the focused row out again if it was not asked for, so the
        // selection ends up as exactly the given rows.
        o->lstTabs->setCurrentRow(focused, QItemSelectionModel::ClearAndSelect);
        for (const int r : rows)
            o->lstTabs->item(r)->setSelected(true);
        if (!rows.contains(focused))
            o->lstTabs->item(focused)->setSelected(false);
    }
    // The NotePad file as the reader finds it; a file it refuses fails the test.
    NotePad reload(const QString &password = {})
    {
        QFile f(session().currentNotePadPath());
        f.open(QIODevice::ReadOnly);
        // The callback hands over the same password whenever the reader asks. Without an argument
        // that is an empty string, which suits the files saved without a password.
        const ReadResult r =
            readNotePad(f.readAll(), [password]() -> std::optional<QString> { return password; });
        // QVERIFY would not compile here, as it returns nothing from a function that must return a
        // NotePad. qFail() records the failure and lets the function go on to its return.
        if (!r.ok)
            QTest::qFail("the NotePad file was refused", __FILE__, __LINE__);
        return r.notepad;
    }

private slots:
    void init()
    {
        startServices();
        // Clears queued answers and recorded titles, which would otherwise leak into the next
        // test. The object itself stays the same one and is handed to the Options window below.
        pickers = fake::FakePickers();
        Session &s = newSession();
        s.notepad = notePadOf(1, 0);
        makeMainWindow();
        // Always on Top gets its command here, from the test. The action's check mark is set from
        // what alwaysOnTopCommand() returns, so tests can read the setting from the menu.
        w->provideCommand(w->action(Cmd::mnuTopItem), [this] {
            w->action(Cmd::mnuTopItem)->setChecked(alwaysOnTopCommand(session(), w->windowFlags()));
        });
        w->action(Cmd::mnuTopItem)->setEnabled(true);
        o = installOptionsWindow(*w, session(), services(), pickers, QStringLiteral("demo\r\n"));
        installNotePadCommands(*w, session(), services());
        // Needed by the test of a new NotePad, which looks the find window up among the main
        // window's children.
        installFindWindow(*w, session(), services(), rt->search);
        showMainWindow();
    }
    void cleanup()
    {
        o = nullptr;
        endSession();
    }

    void openingFillsTheWindow()
    {
        // The values are picked to differ from one another where they could be mixed up: current
        // sheet 1 is the second row, while starting tab 3 is the third tab, because it counts from
        // one.
        NotePad n = notePadOf(3, 1);
        n.Tab = 0;
        n.StartingTab = 3;
        n.RebuildTrayIcon = 30;
        n.NumberOfBackups = 6;
        n.CloseHides = false;
        n.ShowNotePads = false;
        n.MaxLength = 12345;
        show(n);
        QVERIFY(w->toolButtons[cmdOptions]->isEnabled());
        QVERIFY(w->action(Cmd::mnuOptionsItem)->isEnabled());
        // Fills the window and returns at once, so the controls can be checked here without an
        // event loop.
        o->Opening(0);
        QCOMPARE(o->windowTitle(),
                 QStringLiteral("Qel - Customize Options of the Current NotePad"));
        QCOMPARE(entries(o->lstTabs), QStringList({"01)  Tab1", "02)  Tab2", "03)  Tab3"}));
        QCOMPARE(o->lstTabs->currentRow(), 1);
        QCOMPARE(entries(o->cboStart).first(), QStringLiteral("       [The Latest Tab]"));
        QCOMPARE(entries(o->cboACBTab),
                 QStringList({"       [Disabled]", "01)  Tab1", "02)  Tab2", "03)  Tab3"}));
        // Entry 0 is "[The Latest Tab]", so the tab number serves directly as the index.
        QCOMPARE(o->cboStart->currentIndex(), 3);
        // The entries stand for 0 to 60 minutes and the index is the number of minutes. That is
        // why 30 lands on "Half-Hour" and entry 2 reads "2 Minutes".
        QCOMPARE(o->cboRebuild->count(), 61);
        QCOMPARE(o->cboRebuild->itemText(2), QStringLiteral("  2 Minutes"));
        QCOMPARE(o->cboRebuild->currentText(), QStringLiteral("     Half-Hour"));
        QCOMPARE(o->txtBackup->text(), QStringLiteral("06"));
        QVERIFY(o->optCloseExit->isChecked());
        QVERIFY(!o->chkToolBarINIBottom->isEnabled());
        QCOMPARE(o->txtMax->text(), QStringLiteral("12345"));
        // History off: page 3 waits for a tab.
        QVERIFY(!o->txtMax->isEnabled() && !o->chkSuona->isEnabled() &&
                !o->txtDivide[0]->isEnabled());
        // Index 2 is the second tab, since entry 0 stands for "[Disabled]". Choosing a tab is what
        // enables page 3.
        o->cboACBTab->setCurrentIndex(2);
        QVERIFY(o->txtMax->isEnabled() && o->chkBottom->isEnabled());
        QCOMPARE(o->cmdRename->isEnabled(), true);
        QCOMPARE(o->cmdSelect->isEnabled(), true);
        // Removing the history's tab turns the history off, and page 3 with it.
        o->lstTabs->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        // Answers must be queued before the call, because the question is put and answered inside
        // it.
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdRemove_Click();
        QCOMPARE(o->cboACBTab->currentIndex(), 0);
        QVERIFY(!o->txtMax->isEnabled() && !o->chkBottom->isEnabled() &&
                !o->txtDivide[0]->isEnabled());
    }

    // The menu, the toolbar button and the pop-up items open the window modally, busy meanwhile.
    void openedFromThePopUp()
    {
        NotePad n = notePadOf(3, 2);
        // Colours keep red in the lowest byte: 0x0000FF is red and the 0x00FF00 picked below is
        // green.
        n.Sheets[2].FontColor = 0x0000FF;
        show(n);
        bool busy = false, buttonDown = false;
        int pageShown = -1;
        QList<int> selection;
        pickers.colours.enqueue(0x00FF00);
        // Runs while the colour dialog is open, the one moment when the window's modal state can
        // be seen from outside. What it finds is stored and compared after the window has closed.
        pickers.onOpen = [&] {
            busy = w->isBusy();
            buttonDown = w->toolButtons[cmdOptions]->isChecked();
            pageShown = o->page();
            for (auto *item : o->lstTabs->selectedItems())
                selection << o->lstTabs->row(item);
            // OK is queued instead of called, so the picker can first return its colour and the
            // window can store it in the working copy.
            QTimer::singleShot(0, o, [this] { o->cmdOK_Click(); });
        };
        // The pop-up's items are built for the tabs shown, so this has to precede the trigger.
        w->buildTabPopUp();
        w->action(Cmd::mnuNotePadPropertiesItem, 2)->trigger();
        QVERIFY(busy && buttonDown);
        QVERIFY(!w->toolButtons[cmdOptions]->isChecked());
        // Pages are numbered from zero here: 1 is the second page.
        QCOMPARE(pageShown, 1);
        QCOMPARE(selection, QList<int>{2});
        QCOMPARE(pickers.titles,
                 QStringList{"Qel - Customize Options of the Current NotePad - FontColor"});
        QCOMPARE(pickers.colourInitials, QList<qint32>{0x0000FF});
        QVERIFY(!o->isVisible());
        QVERIFY(!w->isBusy());
        QCOMPARE(np().Sheets[2].FontColor, 0x00FF00);
        // Sheet 1 was not selected, so it must keep the system colour and not take the picked one.
        QCOMPARE(np().Sheets[1].FontColor, SystemWindowText);
        QCOMPARE(reload().Sheets[2].FontColor, 0x00FF00);
    }

    void startCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        // In these rows the first digit of the code is the page counted from one and the second
        // picks the control: 31 gives page index 2 and the maximum length box.
        QTest::newRow("rebuild") << 10 << 0 << "cboRebuild";
        QTest::newRow("backups") << 11 << 0 << "vscBackup";
        QTest::newRow("separator") << 30 << 2 << "txtDivide";
        QTest::newRow("max length") << 31 << 2 << "txtMax";
    }
    void startCodes()
    {
        QFETCH(int, code);
        QFETCH(int, page);
        QFETCH(QString, focus);
        NotePad n = notePadOf(2, 0);
        // Turns the clipboard history on. With it off page 3's controls are disabled, and a
        // disabled control cannot take the focus.
        n.Tab = 1;
        show(n);
        QWidget *focused = nullptr;
        int pageShown = -1;
        // Only stores what it sees and then cancels. A failing check in here would return before
        // the cancel, and run() would never come back.
        QTimer::singleShot(0, o, [&] {
            pageShown = o->page();
            focused = o->focusWidget();
            o->cmdQuit_Click();
        });
        o->run(code);
        QCOMPARE(pageShown, page);
        // The casts give the branches one common type, which the conditional operator needs. A
        // focus name that matches none of the three falls through to the separator box.
        QWidget *expected = focus == u"cboRebuild"  ? static_cast<QWidget *>(o->cboRebuild)
                            : focus == u"vscBackup" ? static_cast<QWidget *>(o->vscBackup)
                            : focus == u"txtMax"    ? static_cast<QWidget *>(o->txtMax)
                                                    : static_cast<QWidget *>(o->txtDivide[0]);
        QCOMPARE(focused, expected);
    }

    void okWritesTheCopyBack()
    {
        NotePad n = notePadOf(4, 1);
        n.LastBackup = 5;
        show(n);
        o->Opening(0);
        o->optCloseExit->setChecked(true);
        o->chkConferma->setChecked(false);
        o->cboRebuild->setCurrentIndex(15);
        // The scroll bar runs the other way round: its value is 100 less the number of backups, so
        // 97 means 3.
        o->vscBackup->setValue(97); // three backups
        o->chkToolBarPicture->setChecked(false);
        o->chkToolBarText->setChecked(false);
        // With neither pictures nor texts there is no toolbar to place, so its position box is
        // disabled.
        QVERIFY(!o->chkToolBarBottom->isEnabled());
        o->chkToolBarINI->setChecked(true);
        o->cboStart->setCurrentIndex(2);
        pickers.fonts.enqueue(FontPick{QStringLiteral("Arial"), 14.5, true, false, false, true, 0});
        o->cmdTabsFont_Click();
        QCOMPARE(pickers.titles.last(),
                 QStringLiteral("Qel - Customize Options of the Current NotePad - Tabs Font"));
        o->cmdOK_Click();
        const NotePad &d = np();
        QVERIFY(!d.CloseHides && !d.ConfirmQuit);
        QCOMPARE(d.RebuildTrayIcon, 15);
        QCOMPARE(d.NumberOfBackups, 3);
        // Three backups use the numbers 0 to 2. The old 5 becomes 2, and the step made by the save
        // wraps around from 2 to 0.
        QCOMPARE(d.LastBackup, 0); // lowered to 2 to fit, then moved on by the save
        QVERIFY(!d.ToolBarPictures && !d.ToolBarTexts && d.ShowNotePads);
        QVERIFY(w->action(Cmd::mnu2INIItem)->isChecked() &&
                w->action(Cmd::mnu2INIBottomItem)->isEnabled());
        QVERIFY(!w->action(Cmd::mnu2BottomItem)->isEnabled());
        QCOMPARE(d.StartingTab, 2);
        QCOMPARE(d.TabsFontName, QStringLiteral("Arial"));
        QCOMPARE(w->tabQel->bar()->font().pointSizeF(), 14.5);
        QVERIFY(w->tabQel->bar()->font().underline());
        QVERIFY(!d.UnsavedChanges);
        // Checks the file as well as memory, since OK has to both write the copy back and save it.
        const NotePad r = reload();
        QCOMPARE(r.RebuildTrayIcon, 15);
        QCOMPARE(r.TabsFontName, QStringLiteral("Arial"));
        QCOMPARE(r.StartingTab, 2);
    }

    // The first page shows the NotePad file's form and switches it either way on OK. The
    // password's seed follows the form: the saved file opens with its password.
    void formSwitchesOnOk_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QString();
        QTest::newRow("ascii password") << QStringLiteral("secret1");
        // These characters all fit in Windows-1252, but the euro sign is byte 0x80 there and
        // U+20AC in Unicode. A seed worked out for one form therefore need not fit the other,
        // which plain ASCII would not reveal.
        QTest::newRow("code-page accents in the password") << QString::fromUtf8("Café€1");
    }
    void formSwitchesOnOk()
    {
        QFETCH(QString, password);
        NotePad n = notePadOf(2, 0);
        n.Sheets[1].Text = QString::fromUtf8("Café €");
        n.NotePadPassword = password;
        // Must be set before show(), which saves the file with this seed. Without a password the
        // seed is 1.
        session().PasswordSeed = password.isEmpty() ? 1.0f : PasswordSeed(password);
        show(n);
        o->Opening(0);
        QVERIFY(o->optFormCodePage->isChecked());
        QVERIFY(!o->optFormUnicode->isChecked());
        QVERIFY(o->optCloseHide->isChecked() || o->optCloseExit->isChecked()); // a pair apart
        // click() is used because setChecked() does not emit clicked(), so a handler tied to the
        // user's click would be passed over.
        o->optFormUnicode->click();
        QCOMPARE(np().Form, FileForm::Windows1252); // the working copy's until OK
        o->cmdOK_Click();
        QCOMPARE(np().Form, FileForm::Unicode);
        QVERIFY(!np().UnsavedChanges);
        NotePad r = reload(password);
        QCOMPARE(r.Form, FileForm::Unicode);
        QCOMPARE(r.Sheets[1].Text, QString::fromUtf8("Café €"));

        // The way back starts from the NotePad that was just saved as Unicode. All its characters
        // fit the code page, so the switch goes through without a message.
        o->Opening(0);
        QVERIFY(o->optFormUnicode->isChecked());
        o->optFormCodePage->click();
        QVERIFY(o->optFormCodePage->isChecked());
        o->cmdOK_Click();
        QCOMPARE(np().Form, FileForm::Windows1252);
        r = reload(password);
        QCOMPARE(r.Form, FileForm::Windows1252);
        QCOMPARE(r.Sheets[1].Text, QString::fromUtf8("Café €"));
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    // Back to Windows-1252 only while every character fits, the working copy's included: the
    // first that do not are named, the choice stays Unicode and so does the saved file.
    void switchingBackRefusedWhileACharacterDoesNotFit_data()
    {
        // Says where the unsuitable character is put: 0 sheet text, 1 caption, 2 alarm message, 3
        // password, 4 a caption changed in the open window.
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("named");
        QTest::newRow("sheet text") << 0 << u"\"\u65E5\" (U+65E5), \"\u672C\" (U+672C)"_qs;
        QTest::newRow("caption") << 1 << u"\"\u03A9\" (U+03A9)"_qs;
        // Lies beyond U+FFFF, so a QString holds it as two code units. The message must still name
        // it as one character with its full number.
        QTest::newRow("alarm message") << 2 << u"\"\U0001F600\" (U+1F600)"_qs;
        QTest::newRow("password") << 3 << u"\"\u041F\" (U+041F)"_qs;
        QTest::newRow("tab renamed in the window") << 4 << u"\"\u0416\" (U+0416)"_qs;
    }
    void switchingBackRefusedWhileACharacterDoesNotFit()
    {
        QFETCH(int, where);
        QFETCH(QString, named);
        NotePad n = notePadOf(2, 0);
        n.Form = FileForm::Unicode;
        if (where == 0)
            n.Sheets[1].Text = u"a \u65E5\u672C b"_qs;
        if (where == 1)
            n.Sheets[1].Caption = u"\u03A9"_qs;
        if (where == 2)
            n.AlarmLists[0] = QStringList{test::entryLine("2030", "1", "1", "  ", "10:00 AM",
                                                          "0000N", " ON    ", u"\U0001F600"_qs)};
        const QString password =
            where == 3 ? u"\u041F\u0430\u0440\u043E\u043B\u044C"_qs : QString();
        n.NotePadPassword = password;
        // The NotePad starts in the Unicode form, so the seed has to be worked out for that form
        // before show() saves.
        session().PasswordSeed =
            password.isEmpty() ? 1.0f : PasswordSeed(password, FileForm::Unicode);
        show(n);
        o->Opening(0);
        // The renamed caption exists in the working copy alone. The switch can be refused here
        // only if the check reads that copy and not the session's NotePad.
        if (where == 4) {
            o->lstTabs->setCurrentRow(1);
            fakes->dialogs.inputs.enqueue(u"\u0416"_qs);
            o->cmdRename_Click();
        }
        o->optFormCodePage->click();
        QVERIFY(o->optFormUnicode->isChecked());
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QCOMPARE(m.title, WarningTitle);
        QVERIFY2(m.text.contains(named), qPrintable(m.text));
        // The password is mentioned just when it is the cause, so the user knows where to look.
        QCOMPARE(m.text.contains(u"PassWord"_qs), where == 3);
        o->cmdOK_Click();
        QCOMPARE(np().Form, FileForm::Unicode);
        QCOMPARE(reload(password).Form, FileForm::Unicode);
    }

    void backups_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("lastBackup");
        // Without backups the save leaves LastBackup at 4. The box pads to two digits, so zero
        // shows as "00" while 100 keeps its three.
        QTest::newRow("none") << 0 << "00" << 4;
        QTest::newRow("a hundred") << 100 << "100" << 5; // the save moves it on from 4
    }
    void backups()
    {
        QFETCH(int, backups);
        QFETCH(QString, box);
        QFETCH(int, lastBackup);
        NotePad n = notePadOf(1, 0);
        n.LastBackup = 4;
        show(n);
        o->Opening(0);
        // The scroll bar is inverted: 0 backups is value 100, and 100 backups is value 0.
        o->vscBackup->setValue(100 - backups);
        QCOMPARE(o->txtBackup->text(), box);
        o->cmdOK_Click();
        QCOMPARE(int(np().NumberOfBackups), backups);
        QCOMPARE(int(np().LastBackup), lastBackup);
    }

    void pressingOkWithoutChangesSaves()
    {
        show(notePadOf(2, 0));
        // show() has already written the file, so it must go first. Otherwise the last check would
        // pass even if OK saved nothing.
        QVERIFY(QFile::remove(session().currentNotePadPath()));
        // Gone since Qel saved it: written again on <Yes>.
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->Opening(0);
        o->cmdOK_Click();
        QVERIFY(QFile::exists(session().currentNotePadPath()));
    }

    void cancelDropsTheCopy()
    {
        NotePad n = notePadOf(3, 1);
        // The alarm points at the third sheet, so removing a tab before it changes the number it
        // should hold. Cancel has to drop that change along with the others.
        n.AlarmLists[0] = {alarmShowing(3)};
        show(n);
        // A copy by value: np() is a reference and would compare the NotePad with itself.
        const NotePad before = np();
        o->Opening(0);
        o->cmdRemove_Click(); // the current sheet's entry: it has text, so it asks
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdRemove_Click();
        o->cmdAdd_Click();
        o->chkOnTop->setChecked(true);
        o->cmdQuit_Click();
        QCOMPARE(np(), before);
        QCOMPARE(w->tabQel->bar()->count(), 3);
        QVERIFY(!onTop(w.get()));
    }

    void emptyListRefusedByOk()
    {
        show(notePadOf(2, 0));
        const NotePad before = np();
        o->Opening(0);
        // Selects all the tabs, so that one removal empties the list.
        o->cmdSelect_Click();
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdRemove_Click();
        QCOMPARE(o->lstTabs->count(), 0);
        QVERIFY(!o->cmdRemove->isEnabled() && !o->cmdRename->isEnabled());
        // With no tabs left there is no current row. Updating the window and asking for a rename
        // must both cope with that and touch no sheet.
        o->Aggiorna(); // nothing to show: no slot is read
        o->cmdRename_Click();
        o->cmdOK_Click();
        QCOMPARE(fakes->dialogs.lastText(), QStringLiteral("You MUST Add at Least One Tab."));
        QCOMPARE(fakes->dialogs.messages.last().icon, MsgIcon::Exclamation);
        // A refused OK leaves the session's NotePad as it was, and the window can still be used:
        // the test goes on with the same working copy.
        QCOMPARE(np(), before);
        // One tab added to the empty list is the NotePad's only sheet, and the current one.
        o->cmdAdd_Click();
        o->cmdOK_Click();
        QCOMPARE(np().NumberOfSheets, 1);
        QCOMPARE(np().CurrentSheet, 0);
        QCOMPARE(np().Sheets[0].Caption, QStringLiteral("-"));
        QCOMPARE(w->tabQel->bar()->count(), 1);
        QVERIFY(w->currentBox()->text().isEmpty());
    }

    void removeTheLastCurrentThenAdd()
    {
        show(notePadOf(3, 2));
        o->Opening(0);
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdRemove_Click();
        QCOMPARE(o->lstTabs->currentRow(), 1);
        // Add puts the new tab before the focused one. After the removal Tab2 is current at index
        // 1; the new tab takes index 1 and Tab2 moves to 2. The current sheet follows its text,
        // hence "text 2" at index 2.
        o->cmdAdd_Click();
        o->cmdOK_Click();
        QCOMPARE(np().NumberOfSheets, 3);
        QCOMPARE(np().CurrentSheet, 2);
        QCOMPARE(np().Sheets[2].Text, QStringLiteral("text 2"));
        QCOMPARE(w->currentBox()->text(), QStringLiteral("text 2"));
        QCOMPARE(w->tabQel->bar()->currentIndex(), 2);
    }

    void tabListButtons()
    {
        // The current sheet is Tab4, the history goes to Tab3 and the alarm shows Tab6. All three
        // are positions in the list, so each has to follow its tab through the steps below.
        NotePad n = notePadOf(6, 3);
        n.Tab = 3;
        n.AlarmLists[0] = {alarmShowing(6)};
        show(n);
        o->Opening(0);
        // Add with the first entry focused: the history tab 3 becomes 4.
        select({0}, 0);
        // The new tab comes first and pushes the others down by one: history 3 becomes 4, the
        // current index 3 becomes 4 and the alarm's sheet 6 becomes 7.
        o->cmdAdd_Click();
        QCOMPARE(o->lstTabs->item(0)->text(), QStringLiteral("01)  -"));
        QCOMPARE(o->lstTabs->item(1)->text(), QStringLiteral("02)  Tab1"));
        QCOMPARE(o->cboACBTab->currentIndex(), 4);
        QCOMPARE(o->cboACBTab->currentText(), QStringLiteral("04)  Tab3"));
        // Remove the second and fifth entries after the question.
        select({1, 4}, 4);
        // Several tabs can be removed at once, but renaming and moving need a single one.
        QVERIFY(o->cmdRemove->isEnabled() && !o->cmdRename->isEnabled() && !o->cmdSX->isEnabled());
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdRemove_Click();
        QCOMPARE(fakes->dialogs.messages.last().title,
                 QStringLiteral("Qel - Customize Options... - Remove Tab(s)"));
        QCOMPARE(fakes->dialogs.messages.last().defaultButton, 1);
        // Tab1 and Tab4 are gone. Two tabs before Tab6 went, so the alarm's sheet goes from 7 to
        // 5; one before Tab3 went, so the history goes from 4 to 3.
        QCOMPARE(entries(o->lstTabs),
                 QStringList({"01)  -", "02)  Tab2", "03)  Tab3", "04)  Tab5", "05)  Tab6"}));
        QCOMPARE(o->lstTabs->currentRow(), 1);
        // Rename changes the entry in the list and both boxes.
        select({2}, 2);
        // Six characters more than a caption may have: the name is cut to 64 and a beep tells the
        // user.
        fakes->dialogs.inputs.enqueue(QString(70, QLatin1Char('x')));
        o->cmdRename_Click();
        QCOMPARE(fakes->sound.beeps, 1);
        const QString renamed = QStringLiteral("03)  ") + QString(64, QLatin1Char('x'));
        QCOMPARE(o->lstTabs->item(2)->text(), renamed);
        QCOMPARE(o->cboStart->itemText(3), renamed);
        QCOMPARE(o->cboACBTab->itemText(3), renamed);
        // What a NotePad file cannot hold stays out of the caption, with a word why.
        select({0}, 0);
        fakes->dialogs.inputs.enqueue(QString::fromUtf8("Ω Tab"));
        o->cmdRename_Click();
        // The Omega is left out but the space after it stays, so three spaces follow the bracket:
        // two from the numbering and one from the caption.
        QCOMPARE(o->lstTabs->item(0)->text(), QStringLiteral("01)   Tab"));
        QVERIFY(fakes->dialogs.lastText().contains(QStringLiteral("U+03A9")));
        // The current sheet went with the fourth tab: the nearest one, Tab5, took its place.
        QCOMPARE(o->copy.WorkingSheets[size_t(o->copy.WorkingCurrentSheet)].Text,
                 QStringLiteral("text 5"));
        select({3}, 3);
        // Tab5 moves from index 3 to 2 and changes places with the renamed tab, which holds the
        // history. The history number therefore goes from 3 to 4.
        o->Shifta(-1);
        QCOMPARE(o->lstTabs->currentRow(), 2);
        // mid(5) cuts off the old "03)  ", which is five characters long, before the new number is
        // put in front.
        QCOMPARE(o->cboACBTab->currentText(), renamed.mid(5).prepend(QStringLiteral("04)  ")));
        o->cmdOK_Click();
        QCOMPARE(np().NumberOfSheets, 5);
        QCOMPARE(np().CurrentSheet, 2);
        QCOMPARE(np().Sheets[2].Text, QStringLiteral("text 5"));
        QCOMPARE(w->currentBox()->text(), QStringLiteral("text 5"));
        QCOMPARE(np().Tab, 4);
        // Tab6 was the sixth, then the seventh after the Add, then the fifth after the removal.
        // The move above happened in front of it and left it there.
        QCOMPARE(AlarmEntry(np().AlarmLists[0].value(0)).sheetNumber(), 5);
        QCOMPARE(w->tabQel->bar()->tabText(3), QString(64, QLatin1Char('x')));
    }

    void sixtyFourTabs()
    {
        show(notePadOf(63, 0));
        o->Opening(0);
        // 63 tabs leave room for one more, so the button must still be enabled.
        QVERIFY(o->cmdAdd->isEnabled());
        o->cmdAdd_Click();
        QCOMPARE(o->lstTabs->count(), 64);
        QVERIFY(!o->cmdAdd->isEnabled());
        // Calls the slot directly, past the disabled button, to show that the slot keeps the limit
        // of 64 itself.
        o->cmdAdd_Click();
        QCOMPARE(o->lstTabs->count(), 64);
    }

    void mixedSelection()
    {
        NotePad n = notePadOf(3, 0);
        // The first two sheets differ in scroll bar, font and sorting but share a back colour.
        // Selecting both gives mixed settings next to a common one.
        n.Sheets[0].ScrollBarX = 0;
        n.Sheets[1].ScrollBarX = 1;
        n.Sheets[0].FontName = QStringLiteral("Arial");
        n.Sheets[1].FontName = QStringLiteral("Times New Roman");
        n.Sheets[0].BackColor = n.Sheets[1].BackColor = 0x00FFFF;
        n.Sheets[1].SortCases = true;
        show(n);
        o->Opening(0);
        o->showPage(1);
        select({0, 1}, 1);
        QCOMPARE(o->chkScrollBarX->checkState(), Qt::PartiallyChecked);
        QCOMPARE(o->chkSortCase->checkState(), Qt::PartiallyChecked);
        // The sample boxes differ in their scroll bars: the third stands for a mixed selection and
        // the second appears once the bar is on for both. isVisibleTo() is used because the window
        // itself is not shown.
        QVERIFY(o->txtEsempio[2]->isVisibleTo(o));
        QVERIFY(!o->txtEsempio[0]->isVisibleTo(o) && !o->txtEsempio[1]->isVisibleTo(o));
        // With differing fonts the sample uses the font of the focused tab, here the second.
        QCOMPARE(o->txtEsempio[2]->font().family(),
                 QFont(QStringLiteral("Times New Roman")).family());
        // 0x00FFFF has red in the low byte and green in the next, which gives yellow.
        QCOMPARE(o->txtEsempio[2]->palette().color(QPalette::Base), QColor(255, 255, 0));
        o->chkScrollBarX->click(); // from the third state to checked
        QCOMPARE(o->chkScrollBarX->checkState(), Qt::Checked);
        QCOMPARE(o->copy.WorkingSheets[0].ScrollBarX, 1);
        QCOMPARE(o->copy.WorkingSheets[1].ScrollBarX, 1);
        QCOMPARE(o->copy.WorkingSheets[2].ScrollBarX, 0);
        QVERIFY(o->txtEsempio[1]->isVisibleTo(o));
        o->chkScrollBarX->click();
        QCOMPARE(o->chkScrollBarX->checkState(), Qt::Unchecked);
        // A font for the selection; the unselected tab keeps its own.
        pickers.fonts.enqueue(
            FontPick{QStringLiteral("Courier New"), 11.25, false, true, true, false, 0});
        o->cmdFont_Click();
        QCOMPARE(pickers.titles.last(),
                 QStringLiteral("Qel - Customize Options of the Current NotePad - Font"));
        // The dialog starts from the focused tab's font, not from that of the first selected one.
        QCOMPARE(pickers.fontInitials.last().name, QStringLiteral("Times New Roman"));
        for (int i : {0, 1}) {
            const Sheet &s = o->copy.WorkingSheets[size_t(i)];
            QCOMPARE(s.FontName, QStringLiteral("Courier New"));
            QCOMPARE(s.FontSize, 11.25);
            QCOMPARE(s.Effects, (FontEffects{false, true, true, false}));
        }
        QCOMPARE(o->copy.WorkingSheets[2].FontSize, 9.0);
        // A cancelled dialog changes nothing.
        o->cmdBackColour_Click();
        QCOMPARE(o->copy.WorkingSheets[0].BackColor, 0x00FFFF);
    }

    // A font the desktop lacks and the system colours stay as they are unless the user picks.
    void unknownFontAndSystemColours()
    {
        NotePad n = notePadOf(1, 0);
        n.Sheets[0].FontName = QStringLiteral("No Such Font Here");
        show(n);
        o->Opening(0);
        o->showPage(1);
        o->cmdFont_Click();
        // The picker is given the stored name and not the font Qt would draw in its place, so
        // looking at the dialog cannot change the NotePad.
        QCOMPARE(pickers.fontInitials.last().name, QStringLiteral("No Such Font Here"));
        o->cmdBackColour_Click();
        const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
        // A system colour has no red, green and blue of its own, so the dialog starts from the
        // palette's base colour, packed with red lowest.
        QCOMPARE(pickers.colourInitials.last(),
                 qint32(base.red() | (base.green() << 8) | (base.blue() << 16)));
        o->cmdOK_Click();
        const NotePad r = reload();
        QCOMPARE(r.Sheets[0].FontName, QStringLiteral("No Such Font Here"));
        // The system colour is still stored as such after OK, not as the colour it stood for when
        // the dialog opened.
        QCOMPARE(r.Sheets[0].BackColor, SystemWindowBackground);
        QCOMPARE(r.Sheets[0].FontColor, SystemWindowText);
    }

    // A 64-character caption leaves the window as wide as short ones do: the start-tab and
    // history-tab boxes show it cut, their lists whole.
    void longCaptionKeepsTheWidth()
    {
        show(notePadOf(3, 0));
        // A second window, measured with short captions, gives the width to compare with. It is
        // made apart from the installed one, so the long caption meets a window that has not been
        // laid out before.
        frmOpzioni narrow(*w, session(), services(), pickers, QStringLiteral("demo\r\n"));
        narrow.Opening(0);
        narrow.show();
        const int width = narrow.width();
        narrow.hide();

        NotePad n = notePadOf(3, 0);
        const QString caption(64, QLatin1Char('W'));
        n.Sheets[1].Caption = caption;
        // Makes the long caption the current entry of both boxes, where it could widen the window.
        n.Tab = 2;
        n.StartingTab = 2;
        show(n);
        o->Opening(0);
        o->show();
        QCOMPARE(o->width(), width);
        for (QComboBox *box : {o->cboStart, o->cboACBTab}) {
            const QString entry = QStringLiteral("02)  ") + caption;
            QCOMPARE(box->currentText(), entry);
            // The cut is in the drawing alone: currentText() above still gives the whole caption,
            // while the text shown ends in an ellipsis.
            const QString shown = static_cast<ElidedComboBox *>(box)->shownText();
            QVERIFY2(shown.startsWith(QStringLiteral("02)  W")) && shown.endsWith(QChar(0x2026)),
                     qPrintable(shown));
            box->showPopup();
            QVERIFY(box->view()->isVisible());
            // The open list is at least as wide as its widest entry needs, so nothing is cut
            // there.
            QVERIFY(box->view()->viewport()->width() >= box->view()->sizeHintForColumn(0));
            box->hidePopup();
        }
        o->hide();
    }

    void maxLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        // The value is held between 0 and 65534. A beep marks a number that had to be brought into
        // that range; dropped decimals or letters stay silent.
        QTest::newRow("seventy thousand") << "70000"
                                          << "65534" << 1;
        QTest::newRow("99,999") << "99999"
                                << "65534" << 1;
        QTest::newRow("negative") << "-5"
                                  << "0" << 1;
        QTest::newRow("decimals") << "12.7"
                                  << "12" << 0;
        // No leading number counts as 0, which is within the range, so there is no beep.
        QTest::newRow("letters") << "abc"
                                 << "0" << 0;
        QTest::newRow("digits then letters") << "12ab"
                                             << "12" << 0;
        QTest::newRow("none") << "0"
                              << "0" << 0;
        // The leading number with its exponent.
        QTest::newRow("a thousand as 1e3") << "1e3"
                                           << "1000" << 0;
        QTest::newRow("signed exponent") << "1E+4x"
                                         << "10000" << 0;
        // 0.5 times 10 is 5.
        QTest::newRow("decimals and exponent") << ".5e1"
                                               << "5" << 0;
        // 2.5 loses its decimals and becomes 2; it is not rounded to 3.
        QTest::newRow("negative exponent") << "25e-1"
                                           << "2" << 0;
        QTest::newRow("exponent beyond the limit") << "7e4"
                                                   << "65534" << 1;
        // Too large for a double, yet it must end at the upper limit like other large numbers, not
        // at 0.
        QTest::newRow("exponent beyond a double") << "1e999"
                                                  << "65534" << 1;
        // An e without digits is no exponent, so the number ends before it.
        QTest::newRow("no digits after e") << "12e"
                                           << "12" << 0;
    }
    void maxLength()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        NotePad n = notePadOf(2, 0);
        // Turns the history on, since page 3's boxes are disabled without it.
        n.Tab = 2;
        show(n);
        o->Opening(0);
        o->txtMax->setText(QStringLiteral("123456")); // the box holds five characters at most
        QCOMPARE(o->txtMax->text(), QStringLiteral("12345"));
        o->txtMax->setText(typed);
        o->cmdOK_Click();
        QCOMPARE(fakes->sound.beeps, beeps);
        QCOMPARE(QString::number(np().MaxLength), kept);
        // The file is read back too, so the corrected number and not the typed text must have been
        // saved.
        QCOMPARE(QString::number(reload().MaxLength), kept);
    }

    void separator()
    {
        NotePad n = notePadOf(2, 0);
        n.Tab = 2;
        n.Separator = QStringLiteral("a\rb\nc"); // lone line breaks, as a file may hold them
        show(n);
        o->Opening(0);
        // OK without an edit must leave the lone breaks alone. Taking the separator back from the
        // text box regardless would turn them into CRLF.
        o->cmdOK_Click();
        QCOMPARE(np().Separator, QStringLiteral("a\rb\nc"));
        o->Opening(0);
        const QString longest = QString(1999, QLatin1Char('-')) + QStringLiteral("\r\n");
        // Typing into the second box must show up in the first, as both edit the same separator.
        // The line feed becomes CRLF, so 1999 dashes make 2001 characters.
        o->txtDivide[1]->setText(QString());
        o->txtDivide[1]->insertPlainText(QString(1999, QLatin1Char('-')) + QStringLiteral("\n"));
        QCOMPARE(o->txtDivide[0]->text(), longest);
        o->txtDivide[0]->moveCursor(QTextCursor::End);
        o->txtDivide[0]->insertPlainText(QStringLiteral("xyz"));
        // 2001 is the most the separator may have, so the three letters are refused and both boxes
        // stay as they were.
        QCOMPARE(o->txtDivide[0]->text().size(), 2001);
        QCOMPARE(o->txtDivide[1]->text().size(), 2001);
        o->cmdOK_Click();
        QCOMPARE(np().Separator.size(), 2001);
        QCOMPARE(reload().Separator, np().Separator);
    }

    void restoreDefaults()
    {
        // Twenty sheets are more than the seven a new NotePad gets, so the test would notice if
        // the defaults also reset the number of tabs.
        NotePad n = notePadOf(20, 4);
        for (int i = 0; i < 20; ++i)
            n.Sheets[size_t(i)].FontName = QStringLiteral("Arial");
        n.AlwaysOnTop = true;
        n.NumberOfBackups = 12;
        n.LastBackup = 9;
        n.OptionsPos = {3000, 3000};
        show(n);
        QVERIFY(onTop(w.get()));
        o->Opening(0);
        // Answering No must leave all as it is, which the font check after it confirms.
        fakes->dialogs.answers.enqueue(MsgAnswer::No);
        o->cmdDefault_Click();
        QCOMPARE(np().Sheets[0].FontName, QStringLiteral("Arial"));
        QCOMPARE(fakes->dialogs.messages.last().text,
                 QStringLiteral("Do You Want to Restore the Default Settings of Qel?"));
        QCOMPARE(fakes->dialogs.messages.last().icon, MsgIcon::Stop);
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        o->cmdDefault_Click();
        // The tabs, the current one and the texts survive. Fonts, backups and Always on Top go
        // back to their defaults.
        QCOMPARE(np().NumberOfSheets, 20);
        QCOMPARE(np().CurrentSheet, 4);
        QCOMPARE(np().Sheets[7].Text, QStringLiteral("text 8"));
        QCOMPARE(np().Sheets[19].FontName, QStringLiteral("Courier New"));
        QCOMPARE(np().NumberOfBackups, 6);
        QVERIFY(!np().AlwaysOnTop && !w->action(Cmd::mnuTopItem)->isChecked());
        QVERIFY(!onTop(w.get()));
        QCOMPARE(w->currentBox()->text(), QStringLiteral("text 5"));
        QCOMPARE(w->currentBox()->font().pointSizeF(), 9.0);
        // The defaults take effect and are saved straight away, without OK.
        QCOMPARE(reload().Sheets[19].FontName, QStringLiteral("Courier New"));
        QVERIFY(!np().UnsavedChanges);
        QCOMPARE(w->curtainHeight(), 10);
    }

    void alwaysOnTopThroughTheWindow()
    {
        show(notePadOf(1, 0));
        o->Opening(0);
        o->chkOnTop->setChecked(true);
        o->cmdOK_Click();
        QVERIFY(np().AlwaysOnTop && w->action(Cmd::mnuTopItem)->isChecked());
        QVERIFY(onTop(w.get()));
        // The Options window has to be on top too, or it could open behind the main window.
        QVERIFY(onTop(o));
        QVERIFY(reload().AlwaysOnTop);
        // Another NotePad brings its own setting.
        show(notePadOf(1, 0));
        QVERIFY(!onTop(w.get()));
    }

    // A text captured while the window is open stays in the history sheet after OK.
    void captureWhileOpen()
    {
        NotePad n = notePadOf(3, 0);
        n.Tab = 3;
        // Captured text is added at the end of the sheet, which is what endsWith() below looks
        // for.
        n.Bottom = true;
        show(n);
        QTimer::singleShot(0, o, [this] {
            o->Shifta(+1); // the first sheet goes second
            // The capture goes into the session's NotePad while the window holds an older copy. OK
            // must bring the two together: the new order of tabs from the copy, the new text from
            // the session.
            fakes->clipboard.content = QStringLiteral("copied meanwhile");
            captureClipboardInto(*w, session(), rt->capture);
            o->cmdOK_Click();
        });
        o->run(0);
        QVERIFY(np().Sheets[2].Text.endsWith(QStringLiteral("copied meanwhile")));
        // Tab1 was current at index 0 and went to index 1, taking the current sheet along.
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("text 1"));
        QCOMPARE(np().CurrentSheet, 1);
    }

    // A new NotePad starts from defaults also for the find texts and Always on Top.
    void aNewNotePadStartsFromDefaults()
    {
        NotePad n = notePadOf(2, 0);
        n.AlwaysOnTop = true;
        show(n);
        auto *find = w->findChild<frmTrova *>();
        QVERIFY(find);
        // Texts typed for the old NotePad, to show that the new one clears them.
        find->txtTrova->setText(QStringLiteral("needle"));
        find->txtSostituisci->setText(QStringLiteral("pin"));
        fakes->dialogs.inputs.enqueue(QStringLiteral("Fresh"));
        w->action(Cmd::mnuNewItem)->trigger();
        // The name typed gets its ".ini" ending from the program.
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Fresh.ini"));
        QCOMPARE(np().NumberOfSheets, 7);
        QVERIFY(find->txtTrova->text().isEmpty());
        QVERIFY(find->txtSostituisci->text().isEmpty());
        QVERIFY(!w->action(Cmd::mnuTopItem)->isChecked());
        QVERIFY(!onTop(w.get()));
    }

    // As a user would: history on into sheet 3 with a separator, two texts copied, saved and
    // read back.
    void clipboardHistoryEndToEnd()
    {
        show(notePadOf(4, 0));
        o->Opening(0);
        o->showPage(2);
        // Entry 3 is the third tab, stored as Sheets[2].
        o->cboACBTab->setCurrentIndex(3);
        o->txtDivide[0]->setText(QString());
        o->txtDivide[0]->insertPlainText(QStringLiteral("\n==\n"));
        o->chkBottom->setChecked(true);
        o->chkSuona->setChecked(false);
        // Both texts are captured below although the length is 0, so zero does not shut them out.
        o->txtMax->setText(QStringLiteral("0"));
        o->cmdOK_Click();
        QCOMPARE(np().Tab, 3);
        // Takes out the "text 3" the sheet started with. The first capture then meets an empty
        // sheet, and the separator appears just once, between the two texts.
        np().Sheets[2].Text.clear();
        fakes->clipboard.content = QStringLiteral("first");
        captureClipboardInto(*w, session(), rt->capture);
        fakes->clipboard.content = QStringLiteral("second");
        captureClipboardInto(*w, session(), rt->capture);
        QCOMPARE(np().Sheets[2].Text, QStringLiteral("first\r\n==\r\nsecond"));
        QCOMPARE(fakes->sound.beeps, 0);
        w->storeCurrentSheet();
        QVERIFY(w->saveNotePad());
        // Read back by the program itself.
        np() = NotePad();
        QString path = session().currentNotePadPath();
        QCOMPARE(LoadNotePad(store(), path, *w), LoadOutcome::Loaded);
        const NotePad &r = np();
        QCOMPARE(r.Sheets[2].Text, QStringLiteral("first\r\n==\r\nsecond"));
        QCOMPARE(r.Tab, 3);
        QCOMPARE(r.Separator, QStringLiteral("\r\n==\r\n"));
        QVERIFY(r.Bottom && !r.Sound);
        QCOMPARE(r.MaxLength, 0);
    }
};

QTEST_MAIN(TestFrmOpzioni)
#include "tst_frmopzioni.moc"
