/*
 * Tests hiding, showing, closing, quitting and session end through the tray controller, and the
 * always-on-top command and the size limits on real widgets. Rig wires one controller to fake
 * services, a fake tray and FakeHost; a test sends mouse messages or commands and then reads the
 * counters and flags that the host recorded. Tests and host work on one Session, which the
 * controller is given too, so the outcome of a save shows in what happens next. A quit makes a
 * round trip: the controller has the host close its window, and the host asks the controller's
 * closeRequested and keeps the answer.
 */
#include "notepad/Session.h"
#include "platform/fake/FakeTray.h"
#include "platform/fake/Fakes.h"
#include "ui/commands/SessionEnd.h"
#include "ui/commands/TrayController.h"
#include "ui/main/AlwaysOnTop.h"
#include "ui/main/WindowFlags.h"

#include <QWidget>
#include <QtTest>

#include <csignal>
#include <functional>

using namespace qel;

namespace {

// The main window as the tray and the quit sequence see it.
class FakeHost final : public MainWindowHost {
public:
    explicit FakeHost(Session &s) : session(s) {}

    // Borrowed from the Rig, so it must outlive the host.
    Session &session;
    // Null until the Rig's constructor sets it; closeWindow dereferences it without a check.
    TrayController *controller = nullptr;
    // Plays the enabled state of the Hide command; tests switch it off to imitate an open modal
    // window or a running command.
    bool hideOn = true;
    QString caption = QStringLiteral("Work - Qel v4.10 by Brenhold");
    bool visible = true;
    bool minimized = false;
    bool find = false;
    bool findVisible = false;
    bool exitChecked = false;
    bool saveSucceeds = true;
    // Written only by closeWindow, so a test that calls closeRequested directly must look at the
    // return value instead.
    bool closeAccepted = false;
    // Counters rather than flags, so that a step done twice is noticed as well as one left out.
    int focuses = 0, stores = 0, saves = 0, curtainDown = 0, curtainUp = 0, helpClosed = 0,
        ends = 0;
    std::function<void()> duringSave; // events that arrive while the save lets them run

    bool hideEnabled() const override { return hideOn; }
    void setHideEnabled(bool e) override { hideOn = e; }
    QString windowCaption() const override { return caption; }
    void hideWindow() override { visible = false; }
    void minimizeWindow() override { minimized = true; }
    void showWindow() override
    {
        visible = true;
        minimized = false;
    }
    void focusEditor() override { ++focuses; }
    bool findChecked() const override { return find; }
    void setFindWindowVisible(bool v) override { findVisible = v; }
    void storeEditorText() override { ++stores; }
    // Counts attempts, failed ones included. The callback runs before the result is stored, so
    // events arriving in it still find UnsavedChanges set. Only a successful save clears that
    // flag.
    bool saveNotePad() override
    {
        ++saves;
        if (duringSave)
            duringSave();
        session.LastSaveOK = saveSucceeds;
        if (saveSucceeds)
            session.notepad.UnsavedChanges = false;
        return saveSucceeds;
    }
    void rollCurtainDown(const QString &text) override
    {
        // A failed QCOMPARE returns from this method only: the test is marked as failed but runs
        // on, with curtainDown not incremented.
        QCOMPARE(text, QStringLiteral("Saving Current NotePad..."));
        ++curtainDown;
    }
    void rollCurtainUp() override { ++curtainUp; }
    void setExitChecked(bool c) override { exitChecked = c; }
    // The only way closeAccepted becomes true, so a test that finds it true after quitCommand
    // knows that the quit went through the window's close.
    void closeWindow() override { closeAccepted = controller->closeRequested(); }
    void closeHelpViewer() override { ++helpClosed; }
    void endProgram() override { ++ends; }
};

// Members are constructed in the order of declaration and destroyed in reverse. The controller
// takes references to the others and therefore has to stay last, and host has to follow session.
struct Rig {
    fake::FakeServices fakes;
    Session session;
    WindowFlags flags;
    fake::FakeTray tray;
    FakeHost host{session};
    TrayController controller{host, tray, session, fakes, flags};

    Rig()
    {
        // Together with NotePadInMemory this is the state with a whole NotePad loaded and no file
        // being read. Without it endSession would skip the save, as the
        // sessionEndDuringLoadSavesNothing rows show.
        session.LoadingProgress = -1;
        session.NotePadInMemory = true;
        host.controller = &controller;
        controller.addIcon();
    }
    // A complete end: endProgram and closeHelpViewer ran exactly once each and the icon is gone. A
    // second endProgram call makes this false too.
    bool ended() const { return host.ends == 1 && !tray.present && host.helpClosed == 1; }
};

const QString QuitQuestion = QStringLiteral("Quit \"Qel by Brenhold\"?");
const QString QuitAnywayQuestion =
    QStringLiteral("Do You Want to Quit \"Qel by Brenhold\" Anyway?");

} // namespace

// Qt Test runs each private slot as a test, and once per row where a slot of the same name ending
// in _data fills a table. Tests build their own objects, so nothing carries over between them or
// between rows.
class TestTray : public QObject {
    Q_OBJECT
private slots:
    void clickHidesAndSavesSecondClickShows()
    {
        Rig r;
        QVERIFY(r.tray.present);
        QCOMPARE(r.tray.picture, TrayPicture::Shown);
        QCOMPARE(r.tray.tip, QStringLiteral(" Work - Qel v4.10 by Brenhold "));
        QVERIFY(r.flags.MainWindowShown);

        // Gives the first hide something to save. The fake's save clears the flag, which is why
        // the later right click hides with the count still at 1.
        r.session.notepad.UnsavedChanges = true;
        r.tray.mouse(TrayLeftDown);
        QVERIFY(!r.host.visible);
        QVERIFY(!r.flags.MainWindowShown);
        QCOMPARE(r.tray.picture, TrayPicture::Hidden);
        QCOMPARE(r.host.stores, 1);
        QCOMPARE(r.host.saves, 1);

        // The release that ends the same click must not toggle, or one click would hide the window
        // and show it again at once.
        r.tray.mouse(TrayLeftUp);
        QVERIFY(!r.host.visible);

        r.tray.mouse(TrayLeftDown);
        QVERIFY(r.host.visible);
        QVERIFY(r.flags.MainWindowShown);
        QCOMPARE(r.tray.picture, TrayPicture::Shown);
        QCOMPARE(r.host.focuses, 1);
        QCOMPARE(r.host.saves, 1);

        // Nothing to save: hiding saves nothing.
        r.tray.mouse(TrayRightDown);
        QVERIFY(!r.host.visible);
        QCOMPARE(r.host.saves, 1);
    }

    void mouseMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("move") << int(TrayMouseMove) << false;
        QTest::newRow("left down") << int(TrayLeftDown) << true;
        QTest::newRow("left up") << int(TrayLeftUp) << false;
        QTest::newRow("left double") << int(TrayLeftDouble) << true;
        QTest::newRow("right down") << int(TrayRightDown) << true;
        QTest::newRow("right up") << int(TrayRightUp) << false;
        QTest::newRow("right double") << int(TrayRightDouble) << true;
        QTest::newRow("middle") << int(TrayMiddleDown) << false;
    }
    // A new Rig starts with a visible window, so a code that toggles leaves it hidden and any
    // other leaves it visible.
    void mouseMessages()
    {
        QFETCH(int, code);
        QFETCH(bool, toggles);
        Rig r;
        r.tray.mouse(code);
        QCOMPARE(r.host.visible, !toggles);
    }

    void clicksWhileBusyDoNothing()
    {
        Rig r;
        r.session.notepad.UnsavedChanges = true;
        // The Options window is open: Hide is disabled.
        r.host.hideOn = false;
        r.tray.mouse(TrayLeftDown);
        QVERIFY(r.host.visible);
        QCOMPARE(r.host.saves, 0);
        QCOMPARE(r.tray.picture, TrayPicture::Shown);

        // A click arriving while the save of a hiding lets events run is not handled twice.
        r.host.hideOn = true;
        // The nested click comes before the fake clears UnsavedChanges. If it were handled, it
        // could show the window again or save a second time; the checks below expect a hidden
        // window and one save.
        r.host.duringSave = [&r] { r.tray.mouse(TrayLeftDown); };
        r.tray.mouse(TrayLeftDown);
        QVERIFY(!r.host.visible);
        QVERIFY(!r.flags.MainWindowShown);
        QCOMPARE(r.host.saves, 1);
    }

    void findWindowFollowsTheMainWindow()
    {
        Rig r;
        // The fake does not link the checked state to the window's visibility, so both are set by
        // hand to get a find window that is open.
        r.host.find = true;
        r.host.findVisible = true;
        // SystemTray is a toggle: the first call hides the main window, the second shows it.
        r.controller.SystemTray();
        QVERIFY(!r.host.findVisible);
        r.controller.SystemTray();
        QVERIFY(r.host.findVisible);

        // Without the find window checked, showing does not open it.
        r.host.find = false;
        r.host.findVisible = false;
        r.controller.SystemTray();
        r.controller.SystemTray();
        QVERIFY(!r.host.findVisible);
    }

    void withoutNotificationAreaHidingMinimises()
    {
        Rig r;
        QCOMPARE(r.controller.hideToolTip(), QStringLiteral(" Hide Qel into the System Tray "));
        // The area disappears after the icon was added, so the tool tip and the hide must look at
        // its state when they are called.
        r.tray.hasArea = false;
        QVERIFY(r.controller.hideToolTip().contains(QStringLiteral("Minimize")));

        r.session.notepad.UnsavedChanges = true;
        r.host.find = true;
        r.controller.SystemTray();
        QVERIFY(r.host.minimized);
        // The fake's minimizeWindow leaves visible alone, so this proves that hideWindow was not
        // called. MainWindowShown goes false all the same, because minimising counts as hidden
        // here.
        QVERIFY(r.host.visible);
        QVERIFY(!r.flags.MainWindowShown);
        QCOMPARE(r.host.saves, 1);

        // Restored by the user from the task bar, not through the tray.
        r.controller.windowRestored();
        QVERIFY(r.flags.MainWindowShown);
        QVERIFY(r.host.findVisible);
        QCOMPARE(r.tray.picture, TrayPicture::Shown);
        // So the next Hide hides again instead of showing.
        r.controller.SystemTray();
        QVERIFY(!r.flags.MainWindowShown);
    }

    void tipFollowsCaptionAndRebuildKeepsPicture()
    {
        Rig r;
        r.host.caption = QString(80, QLatin1Char('x'));
        r.controller.refreshTip();
        // The caption of 80 characters is cut to 62; with the leading space the tip has 63, and
        // the trailing space of a short tip is gone.
        QCOMPARE(r.tray.tip, QLatin1Char(' ') + QString(62, QLatin1Char('x')));

        r.controller.SystemTray();
        r.controller.rebuildIcon();
        QVERIFY(r.tray.present);
        // One add from the Rig's constructor and one from the rebuild. The new icon must show the
        // Hidden picture, since the window is hidden at that moment.
        QCOMPARE(r.tray.adds, 2);
        QCOMPARE(r.tray.picture, TrayPicture::Hidden);
    }

    void closeButtonHidesWithHideFlagQuitStillQuits()
    {
        Rig r;
        r.session.notepad.CloseHides = true;
        r.session.notepad.UnsavedChanges = true;
        // False refuses the close: the window is hidden instead and the program keeps running.
        QVERIFY(!r.controller.closeRequested());
        QVERIFY(!r.host.visible);
        QVERIFY(r.host.hideOn);
        QCOMPARE(r.host.ends, 0);
        QVERIFY(r.tray.present);

        r.controller.SystemTray();
        r.controller.quitCommand();
        QVERIFY(r.host.closeAccepted);
        QVERIFY(r.ended());
        QVERIFY(r.fakes.dialogs.messages.isEmpty());
        QCOMPARE(r.host.curtainDown, 1);
        // One save for the hide and one for the quit, although the first had already cleared
        // UnsavedChanges: quitting saves even when nothing is marked as changed.
        QCOMPARE(r.host.saves, 2);
    }

    void closeButtonWithoutHideFlagQuits()
    {
        Rig r;
        QVERIFY(r.controller.closeRequested());
        QVERIFY(r.ended());
        QCOMPARE(r.host.saves, 1);
        QVERIFY(r.host.exitChecked);
    }

    void confirmCancelKeepsRunningUnsaved()
    {
        Rig r;
        r.session.notepad.ConfirmQuit = true;
        r.session.notepad.UnsavedChanges = true;
        r.fakes.dialogs.answers.enqueue(MsgAnswer::Cancel);
        r.controller.quitCommand();
        QVERIFY(!r.host.closeAccepted);
        // The question comes before the save, so Cancel leaves the NotePad unsaved and its changes
        // still marked.
        QCOMPARE(r.host.saves, 0);
        QCOMPARE(r.host.ends, 0);
        QVERIFY(r.tray.present);
        QVERIFY(!r.host.exitChecked);
        QVERIFY(r.host.hideOn);
        QVERIFY(!r.session.QuitRequested);
        QVERIFY(r.session.notepad.UnsavedChanges);

        QCOMPARE(r.fakes.dialogs.messages.size(), 1);
        // Refers into the message list, which another question may grow, so m is read only before
        // the second quitCommand.
        const fake::Message &m = r.fakes.dialogs.messages[0];
        QCOMPARE(m.text, QuitQuestion);
        QCOMPARE(m.title, WarningTitle);
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::OkCancel);
        QCOMPARE(m.defaultButton, 1);

        r.fakes.dialogs.answers.enqueue(MsgAnswer::Ok);
        // Quitting again after a Cancel must work from the start, which needs the refused quit to
        // have left nothing half done.
        r.controller.quitCommand();
        QVERIFY(r.ended());
        QCOMPARE(r.host.saves, 1);
    }

    void failedSaveAsksAndCancelKeepsTheNotePad()
    {
        Rig r;
        r.session.notepad.UnsavedChanges = true;
        r.session.notepad.Sheets[0].Text = QStringLiteral("kept");
        // A copy taken before the quit, to show that a failed save followed by Cancel leaves the
        // NotePad equal to what it was.
        const NotePad before = r.session.notepad;
        r.host.saveSucceeds = false;
        r.fakes.dialogs.answers.enqueue(MsgAnswer::Cancel);
        r.controller.quitCommand();
        QVERIFY(!r.host.closeAccepted);
        QCOMPARE(r.fakes.dialogs.lastText(), QuitAnywayQuestion);
        QCOMPARE(r.fakes.dialogs.messages.last().defaultButton, 1);
        QCOMPARE(r.host.ends, 0);
        // The curtain went down for the save, so it has to come up again when the user stays.
        QCOMPARE(r.host.curtainUp, 1);
        QVERIFY(r.tray.present);
        QVERIFY(r.session.notepad == before);
        QVERIFY(!r.host.exitChecked);
        QVERIFY(r.host.hideOn);

        r.fakes.dialogs.answers.enqueue(MsgAnswer::Ok);
        r.controller.quitCommand();
        // The save still fails here; the Ok answer alone lets the program end.
        QVERIFY(r.ended());
    }

    void quitWhileBusyDoesNothing()
    {
        Rig r;
        r.host.hideOn = false;
        r.controller.quitCommand();
        QVERIFY(!r.session.QuitRequested);
        QVERIFY(!r.host.exitChecked);
        // The close button meanwhile would save in the middle of the running command.
        QVERIFY(!r.controller.closeRequested());
        QCOMPARE(r.host.saves, 0);
        QCOMPARE(r.host.ends, 0);
    }

    void sessionEndSavesWithoutQuestions()
    {
        Rig r;
        // Each of these settings would stop or divert an ordinary quit: a question, a hide, a
        // question after the failed save, a refusal while busy. The end of the session must pass
        // them all.
        r.session.notepad.ConfirmQuit = true;
        r.session.notepad.CloseHides = true;
        r.host.saveSucceeds = false;
        r.host.hideOn = false; // even with a modal window up
        r.controller.endSession();
        QVERIFY(r.ended());
        // One attempt, though it failed: there is no retry and no question.
        QCOMPARE(r.host.saves, 1);
        QCOMPARE(r.host.stores, 1);
        QVERIFY(r.fakes.dialogs.messages.isEmpty());

        // A second request, or the event loop's end afterwards, does not save again.
        r.controller.endSession(false);
        QCOMPARE(r.host.saves, 1);

        // The event loop left by another path: saved, nothing animated, left to end by itself.
        Rig q;
        q.controller.endSession(false);
        QCOMPARE(q.host.saves, 1);
        QCOMPARE(q.host.curtainDown, 0);
        QCOMPARE(q.host.ends, 0);
        QVERIFY(!q.tray.present);
    }

    // Nothing whole to write: before the first load, while a file is read, and while a load
    // asks its questions or its password (the NotePad in memory is then a stand-in).
    void sessionEndDuringLoadSavesNothing_data()
    {
        QTest::addColumn<bool>("inMemory");
        QTest::addColumn<qint64>("progress");
        QTest::addColumn<int>("loads");
        QTest::newRow("before the first load") << false << qint64(0) << 0;
        QTest::newRow("reading") << true << qint64(128) << 1;
        // Memory and progress look just as in a ready Rig, so only the count of loads under way
        // can prevent the save.
        QTest::newRow("a question of the load") << true << qint64(-1) << 1;
        QTest::newRow("a nested load's password") << true << qint64(-1) << 2;
    }
    void sessionEndDuringLoadSavesNothing()
    {
        QFETCH(bool, inMemory);
        QFETCH(qint64, progress);
        QFETCH(int, loads);
        Rig r;
        r.session.NotePadInMemory = inMemory;
        r.session.LoadingProgress = progress;
        r.session.LoadsUnderWay = loads;
        r.controller.endSession();
        QCOMPARE(r.host.saves, 0);
        QCOMPARE(r.host.stores, 0);
        // Only storing and saving are skipped; the program still ends completely.
        QVERIFY(r.ended());
    }

    void terminationSignalEndsWithSave()
    {
        Rig r;
        // Declared after the Rig, so it is destroyed before the controller that the handlers were
        // given.
        QObject context;
        installSessionEndHandlers(r.controller, &context);
        ::raise(SIGTERM);
        // Runs the event loop while it waits, so the end need not have happened by the time raise
        // returns.
        QTRY_COMPARE(r.host.ends, 1);
        QCOMPARE(r.host.saves, 1);
        QVERIFY(!r.tray.present);
        QVERIFY(r.fakes.dialogs.messages.isEmpty());
    }

    void alwaysOnTopKeepsPlaceAndFocus()
    {
        Session s;
        WindowFlags flags;
        QWidget main, other, topmost;
        main.setGeometry(100, 120, 400, 300);
        other.setGeometry(600, 200, 200, 150);
        topmost.setGeometry(50, 50, 100, 100);
        // Exempts this window from switching off: it must still have the hint after the second
        // command, while main and other lose it.
        markAlwaysTopmost(&topmost);
        main.show();
        other.show();
        topmost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        main.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        // Read back after showing, because the window system may place windows elsewhere than
        // setGeometry asked.
        const QRect mainBefore = main.geometry(), otherBefore = other.geometry();

        // Returns the new state: true when switched on here, false when switched off below.
        QVERIFY(alwaysOnTopCommand(s, flags));
        QVERIFY(s.notepad.AlwaysOnTop);
        QVERIFY(s.notepad.UnsavedChanges);
        for (QWidget *w : {&main, &other, &topmost}) {
            // QWidget::setWindowFlags hides a window, so changing the hint can cost visibility,
            // place and focus; all three are checked.
            QVERIFY(w->isVisible());
            QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The native window keeps flags of its own, so the widget's flags alone would not
            // prove the change.
            QVERIFY(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        }
        QCOMPARE(main.geometry(), mainBefore);
        QCOMPARE(other.geometry(), otherBefore);
        QCOMPARE(QApplication::activeWindow(), &main);

        // Switched off by a load that is still being applied: not a change of the NotePad.
        s.notepad.UnsavedChanges = false;
        flags.SheetDisplayPending = true;
        QVERIFY(!alwaysOnTopCommand(s, flags));
        QVERIFY(!s.notepad.UnsavedChanges);
        QVERIFY(!main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!other.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(topmost.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(main.isVisible() && other.isVisible());
        QCOMPARE(other.geometry(), otherBefore);
    }

    void trackSizesLimitDragging()
    {
        QWidget w;
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // What the frame adds to the widget, measured once the window is exposed. The limits apply
        // to the outer size: with a frame of 10 by 30 the widget itself would stop at 498 by 228
        // and at 1278 by 1002.
        const QSize frame = w.frameGeometry().size() - w.size();
        applyTrackSizes(&w, QSize(508, 258), QSize(1288, 1032));
        w.resize(10, 10);
        QCOMPARE(w.frameGeometry().size(), QSize(508, 258));
        w.resize(5000, 5000);
        QCOMPARE(w.size() + frame, QSize(1288, 1032));
    }
};

// Creates the QApplication that the widget tests need. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTray)
#include "tst_tray.moc"
