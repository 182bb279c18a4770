// What the windows do on a desktop that places windows itself and shows the clipboard only to the
// focused window (a native Wayland session).
#include "MainWindowFixture.h"
#include "ui/commands/ClipboardHistory.h"
#include "ui/windows/WindowPlace.h"

#include <QDialog>
#include <QtTest>

using namespace qel;

class TestDesktopRules : public QObject, MainWindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        startServices();
        newSession();
        makeMainWindow();
        showMainWindow();
    }
    void cleanup() { endSession(); }

    // The compositor's idea of a place never overwrites the NotePad's; sizes still follow the
    // window, and on a desktop that places windows everything does.
    void placesKeptWhereTheCompositorPlaces()
    {
        NotePad &np = session().notepad;
        services().desktop.placesWindows = false;
        np.QelPos.Left = 1500;
        np.QelPos.Top = 3000;
        w->resize(700, 500);
        w->storeWindowPosition();
        QCOMPARE(np.QelPos.Left, 1500.0);
        QCOMPARE(np.QelPos.Top, 3000.0);
        QCOMPARE(np.QelPos.Width, double(w->frameGeometry().width()) * session().TwipsPerPixelX);

        WindowPos stats{4500, 6000};
        storeWindowPlace(session(), services().desktop, *w, stats);
        QCOMPARE(stats.Left, 4500.0);
        QCOMPARE(stats.Top, 6000.0);

        services().desktop.placesWindows = true;
        storeWindowPlace(session(), services().desktop, *w, stats);
        QCOMPARE(stats.Left, double(w->frameGeometry().x()) * session().TwipsPerPixelX);
    }

    // A window manager tells a window's frame only once it is on screen; a window placed in its
    // show handling before that (here: one with no frame of its own) keeps room for a frame like
    // its owner's, so that a tall one over a main window at the top keeps its title bar on the
    // desktop.
    void aWindowWithoutAKnownFrameKeepsRoomForItsTitle()
    {
        QDialog tall(w.get(), Qt::Dialog | Qt::FramelessWindowHint);
        tall.setFixedSize(300, 2000);
        tall.winId();
        w->move(0, 0);
        const int title = w->geometry().top() - w->frameGeometry().top();
        QVERIFY(title > 0);
        placeWindow(session(), tall, WindowPos{}, *w);
        QCOMPARE(tall.geometry().top(), title);
    }

    // "Always on Top" says where the desktop ignores it.
    void onTopToolTip()
    {
        QVERIFY(!w->action(Cmd::mnuTopItem)->toolTip().contains(QLatin1String("Ignores")));
        w.reset();
        services().desktop.keepsOnTop = false;
        makeMainWindow();
        for (Cmd c : {Cmd::mnuTopItem, Cmd::mnuOnTopItem})
            QVERIFY(w->action(c)->toolTip().contains(QLatin1String("Ignores \"Always on Top\"")));
    }

    // Said once a run, and only while the history is on.
    void focusOnlyClipboardSaidOnce()
    {
        NotePad &np = session().notepad;
        fakes->clipboard.hiddenReads = false;
        np.Tab = 0;
        bool said = noteFocusOnlyClipboard(np, services(), false);
        QVERIFY(!said);
        QCOMPARE(fakes->dialogs.messages.size(), 0);
        np.Tab = 2;
        said = noteFocusOnlyClipboard(np, services(), said);
        QVERIFY(said);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.lastText(), FocusOnlyClipboardText);
        QCOMPARE(fakes->dialogs.messages.last().icon, MsgIcon::Exclamation); // "Qel Warning!"
        said = noteFocusOnlyClipboard(np, services(), said);
        QCOMPARE(fakes->dialogs.messages.size(), 1);

        fakes->clipboard.hiddenReads = true; // X11, or a compositor with data-control
        QVERIFY(!noteFocusOnlyClipboard(np, services(), false));
        QCOMPARE(fakes->dialogs.messages.size(), 1);
    }
};

QTEST_MAIN(TestDesktopRules)
#include "tst_desktoprules.moc"
