// The clipboard history in the main window: the tick's capture reaching the editor box, the
// sheet on screen left alone, the self-copy test with the real focus, the huge-text question.
#include "scheduler/ClipboardCapture.h"
#include "scheduler/PeriodicTick.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/commands/ClipboardHistory.h"

#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "scheduler/FileFormChoice.h"

using namespace qel;

class TestClipboardHistory : public QObject, MainWindowFixture {
    Q_OBJECT

    PeriodicTick *tick = nullptr;

    // Asked for on each use, so that it follows a change of tab; a pointer kept across clickTab
    // could be the wrong box.
    EditorBox *box() { return w->currentBox(); }
    NotePad &np() { return session().notepad; }
    void clickTab(int index) { w->tabQel->bar()->setCurrentIndex(index); }

private slots:
    // Fills the model before the window exists, because showMainWindow takes what it displays from
    // there. The services come first of all: the session lives in the Runtime they create and
    // needs the home path.
    void init()
    {
        startServices();
        Session &s = newSession();
        s.LoadingProgress = -1;
        NotePad &n = s.notepad;
        n.NumberOfSheets = 3;
        const QString texts[3] = {QStringLiteral("first sheet"),
                                  QStringLiteral("one\r\nline two\r\nthree"), QString()};
        for (int i = 0; i < 3; ++i) {
            n.Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            n.Sheets[i].Text = texts[i];
        }
        // The history's number counts from 1, so 2 means Sheets[1], and 0 switches the history
        // off. With Bottom set a new entry goes to the end of the sheet.
        n.Tab = 2;
        n.Bottom = true;
        n.Sound = true;
        makeMainWindow();
        tick = &rt->tick;
        // Gives the tick its way to the window. The lambda reads w when it runs, so it uses the
        // window that exists at that time.
        tick->hooks.captureClipboard = [this] {
            return captureClipboardInto(*w, session(), rt->capture);
        };
        showMainWindow();
    }
    void cleanup()
    {
        // The tick is part of the Runtime that endSession destroys, so the pointer is dropped
        // first.
        tick = nullptr;
        endSession();
    }

    void tickAddsToTheHistoryOnScreen()
    {
        clickTab(1);
        box()->setSelection(0, 0);
        QTest::keyClick(box(), Qt::Key_Z); // typed just before: part of the history now
        QVERIFY(w->action(Cmd::mnuUndoItem)->isEnabled());
        session().notepad.UnsavedChanges = false;

        fakes->clipboard.content = QStringLiteral("abc");
        tick->run();
        const QString expected = QStringLiteral("zone\r\nline two\r\nthree\r\nabc");
        QCOMPARE(box()->text(), expected);
        QCOMPARE(np().Sheets[1].Text, expected);
        QCOMPARE(box()->selStart(), expected.size() - 3);
        QCOMPARE(box()->selectedText(), QStringLiteral("abc"));
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
        QVERIFY(!w->action(Cmd::mnuUndoItem)->isEnabled()); // the box's undo went with the old text
        QVERIFY(w->action(Cmd::mnuCopyItem)->isEnabled());  // the menus follow the new selection
        QCOMPARE(fakes->sound.beeps, 1);
    }

    void anotherSheetOnScreenKeepsItsBox()
    {
        box()->setSelection(0, 0);
        QTest::keyClick(box(), Qt::Key_X);
        box()->setSelection(2, 3);
        fakes->clipboard.content = QStringLiteral("abc");
        QCOMPARE(captureClipboardInto(*w, session(), rt->capture), CaptureResult::Done);
        QCOMPARE(box()->text(), QStringLiteral("xfirst sheet"));
        QCOMPARE(box()->selStart(), 2);
        QCOMPARE(box()->selLength(), 3);
        QCOMPARE(np().Sheets[0].Text, QStringLiteral("xfirst sheet"));
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("one\r\nline two\r\nthree\r\nabc"));
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());

        clickTab(1); // the entry is selected when the history comes on screen
        QCOMPARE(box()->selectedText(), QStringLiteral("abc"));
    }

    void historyOffScreenMakesFindAvailable()
    {
        // A NotePad without any text: Find and Print have nothing to work on.
        w->provideCommand(Cmd::mnuFindItem, [] {});
        w->provideCommand(Cmd::mnuPrintItem, [] {});
        for (int i = 0; i < 3; ++i)
            np().Sheets[i].Text.clear();
        box()->setText(QString());
        QVERIFY(!w->toolButtons[cmdFind]->isEnabled());
        fakes->clipboard.content = QStringLiteral("abc");
        captureClipboardInto(*w, session(), rt->capture);
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("abc"));
        QCOMPARE(box()->text(), QString()); // sheet 1 stays on screen
        QVERIFY(w->toolButtons[cmdFind]->isEnabled());
        QVERIFY(w->action(Cmd::mnuFindItem)->isEnabled());
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
    }

    void copyOutOfTheHistoryAddsNothing()
    {
        clickTab(1);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        box()->setFocus();
        box()->setSelection(5, 8);
        w->action(Cmd::mnuCopyItem)->trigger();
        QCOMPARE(fakes->clipboard.content, QStringLiteral("line two"));
        captureClipboardInto(*w, session(), rt->capture);
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("one\r\nline two\r\nthree"));
        QCOMPARE(box()->selectedText(), QStringLiteral("line two"));
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());
        QCOMPARE(fakes->sound.beeps, 0);
    }

    void boxOfANotePadBeforeTheLoadStaysOutOfIt()
    {
        clickTab(1);
        // Another NotePad was loaded; the box shows the old one until the next activation.
        w->windowFlags().SheetDisplayPending = true;
        np().Sheets[1].Text = QStringLiteral("new NotePad");
        fakes->clipboard.content = QStringLiteral("abc");
        // While the display is pending the box's text belongs to the old NotePad. Storing it
        // first, as a capture otherwise does, would overwrite the loaded sheet, so the entry goes
        // to the model only.
        captureClipboardInto(*w, session(), rt->capture);
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("new NotePad\r\nabc"));
        QCOMPARE(box()->text(), QStringLiteral("one\r\nline two\r\nthree"));
        // Activation brings the new sheet into the box, with the entry added meanwhile already in
        // it and selected.
        w->Activate();
        QCOMPARE(box()->text(), QStringLiteral("new NotePad\r\nabc"));
        QCOMPARE(box()->selectedText(), QStringLiteral("abc"));
    }

    // Captured while Qel was hidden, characters beyond the code page stay out of the history of
    // a NotePad readable by earlier versions without a question; the next showing of the window
    // says so once and offers the switch to Unicode. Kept readable, nothing is said again.
    void leftOutCharactersAreSaidWhenTheWindowIsShown_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::newRow("keep readable") << false;
        QTest::newRow("switch to unicode") << true;
    }
    void leftOutCharactersAreSaidWhenTheWindowIsShown()
    {
        QFETCH(bool, unicode);
        w->hide();
        fakes->clipboard.content = QString::fromUtf8("Café € Привет");
        tick->run();
        fakes->clipboard.content = QString::fromUtf8("日本 😀 Ω");
        tick->run();
        QCOMPARE(np().Sheets[1].Text,
                 QString::fromUtf8("one\r\nline two\r\nthree\r\nCafé € \r\n  "));
        QVERIFY(fakes->dialogs.messages.isEmpty());
        fakes->dialogs.answers.enqueue(unicode ? MsgAnswer::Yes : MsgAnswer::No);
        w->show();
        w->Activate();
        QTRY_COMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QCOMPARE(m.title, unicodeQuestionTitle());
        QCOMPARE(m.text, clipboardUnicodeQuestion(QString::fromUtf8("Привет日本😀Ω")));
        QCOMPARE(np().Form, unicode ? FileForm::Unicode : FileForm::Windows1252);
        QCOMPARE(bool(np().UnsavedChanges), true);

        // From now on: kept whole in Unicode, left out without a word otherwise.
        fakes->clipboard.content = QString::fromUtf8("Ω!");
        tick->run();
        QVERIFY(
            np().Sheets[1].Text.endsWith(unicode ? QString::fromUtf8("Ω!") : QStringLiteral("!")));
        w->Activate();
        QCoreApplication::processEvents();
        QCOMPARE(fakes->dialogs.messages.size(), 1);
    }

    void hugeTextBringsTheWindowBackAndCanSwitchOff()
    {
        int restores = 0;
        w->hooks().systemTray = [this, &restores] {
            ++restores;
            w->windowFlags().MainWindowShown = true;
            w->show();
        };
        w->hide();
        w->windowFlags().MainWindowShown = false;
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        fakes->clipboard.content = QString(HugeClipboardText, QLatin1Char('x'));
        tick->run();
        QCOMPARE(restores, 1);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(np().Tab, 0);
        QVERIFY(!w->isBusy());
        QCOMPARE(np().Sheets[1].Text, QStringLiteral("one\r\nline two\r\nthree"));
        QVERIFY(!w->action(Cmd::mnuSaveItem)->isChecked());

        tick->run(); // the history is off: no second question
        QCOMPARE(fakes->dialogs.messages.size(), 1);
    }
};

// These tests show real widgets and use the focus, so they need the full GUI application that this
// macro sets up.
QTEST_MAIN(TestClipboardHistory)
#include "tst_clipboardhistory.moc"
