// Main: the start-up sequence in its order.
#include "Startup.h"

#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "scheduler/PeriodicTick.h"
#include "ui/AlwaysOnTop.h"
#include "ui/ClipboardHistory.h"
#include "ui/NotePadCommands.h"
#include "ui/Ringing.h"
#include "ui/SessionEnd.h"
#include "ui/TabCommands.h"
#include "ui/TextToolCommands.h"
#include "ui/TrayController.h"
#include "ui/frmInfo.h"
#include "ui/frmPassWord.h"
#include "ui/frmQel.h"
#include "ui/frmStat.h"
#include "ui/frmTrova.h"
#include "ui/windows/frmPrint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace qel {

namespace {

const QString Quote = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

void warn(const QString &text)
{
    services().dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

// What the tray and the quit sequence see of the main window.
class MainHost final : public MainWindowHost {
public:
    explicit MainHost(frmQel &w) : w_(w) {}
    bool hideEnabled() const override { return !w_.isBusy(); }
    void setHideEnabled(bool enabled) override { w_.setBusy(!enabled); }
    QString windowCaption() const override { return w_.windowTitle(); }
    void hideWindow() override { w_.hide(); }
    void minimizeWindow() override { w_.showMinimized(); }
    void showWindow() override
    {
        w_.showNormal();
        w_.raise();
        w_.activateWindow();
    }
    void focusEditor() override { w_.currentBox()->setFocus(); }
    bool findChecked() const override { return false; }
    void setFindWindowVisible(bool) override {}
    void storeEditorText() override { w_.storeCurrentSheet(); }
    bool saveNotePad() override { return SaveNotePad(session(), w_); }
    void rollCurtainDown(const QString &text) override
    {
        w_.setCurtainCaption(text);
        w_.setProgressValue(0);
        w_.rollCurtainDown();
    }
    void rollCurtainUp() override { w_.rollCurtainUp(); }
    void setExitChecked(bool checked) override { w_.toolButtons[cmdExit]->setChecked(checked); }
    void closeWindow() override { w_.close(); }
    void closeHelpViewer() override {}
    // Ends at once, also from a modal window shown before the event loop started.
    void endProgram() override { std::exit(0); }

private:
    frmQel &w_;
};

// A name that stays a file of the program directory.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0));
}

// The tray and its host live as long as the main window.
struct WindowParts : QObject {
    explicit WindowParts(frmQel *w)
        : QObject(w), host(*w), tray(makeDesktopTray()),
          controller(std::make_unique<TrayController>(host, *tray, session())), tmrAlarm(tick)
    {
        tick.hooks.pointerIsDefault = [w] { return w->pointer() == frmQel::Pointer::Default; };
        tick.hooks.mainWindowBusy = [w] { return w->isBusy(); };
        tick.hooks.rebuildTrayIcon = [this] { controller->rebuildIcon(); };
        // What the tick changed shows at once in the check mark of "&Save Changes NOW".
        tick.hooks.ring = [w](QString &, int) { w->setUnsavedChanges(true); };
    }
    MainHost host;
    std::unique_ptr<Tray> tray;
    std::unique_ptr<TrayController> controller;
    PeriodicTick tick;
    TickTimer tmrAlarm;
};

QString readMeBoxText;
bool readMeBoxWarning = false;

} // namespace

QString startupReadMeText(bool *isWarning)
{
    if (isWarning)
        *isWarning = readMeBoxWarning;
    return readMeBoxText;
}

frmQel *StartQel(const QString &commandLine)
{
    Session &s = session();
    s.CommandLine = commandLine;
    if (!services().dialogs)
        installQtServices();

    // 1. Where everything lives.
    s.ProgramDirectory = findProgramDirectory();
    QDir().mkpath(s.ProgramDirectory);

    // 2. The BootFile, or the first run.
    QString boot;
    if (readBootFile(&boot) && isPlainName(boot)) {
        s.CurrentNotePadFile = boot;
    } else {
        services().dialogs->message(
            QStringLiteral("This Seems to Be the First Time You Run Qel v") + ProgramVersion +
                QStringLiteral(".\r\n\r\nPress <OK> to Open the Default NotePad."),
            QStringLiteral("Qel Welcome!"), MsgIcon::Information, MsgButtons::Ok, 0);
        s.CurrentNotePadFile = QStringLiteral("Qel.ini");
        WriteBootFile();
    }

    // 3. "/OPEN:", confined to the program directory.
    const OpenSwitch open = parseOpenSwitch(commandLine, s.ProgramDirectory);
    if (open.present && !open.refused) {
        s.CurrentNotePadFile = open.file;
        WriteBootFile();
    }

    // 4.
    if (!s.CurrentNotePadFile.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) {
        s.CurrentNotePadFile += QStringLiteral(".ini");
        WriteBootFile();
    }
    if (open.present && open.refused) {
        warn(QStringLiteral("Qel Can NOT Open the NotePad ") + Quote + open.name + Quote +
             QStringLiteral(":") + CrLf + CrLf +
             QStringLiteral("NotePads Are Opened Only from the Directory ") + Quote +
             QDir::toNativeSeparators(s.ProgramDirectory) + Quote +
             QStringLiteral(", by Name, without a Path.") + CrLf + CrLf +
             QStringLiteral("Qel Opens ") + Quote + s.CurrentNotePadFile + Quote +
             QStringLiteral(" Instead."));
    }

    // 5. Starting values of the run-time state.
    s.SavingEnabled = false;
    s.TickRunning = false;
    s.JustLoaded = false;
    s.LoadingProgress = 0;
    s.QuitRequested = false;
    s.SuppressActivation = false;
    s.SkipNextActivation = false;
    s.OptionsStartCode = 0;

    // 6. Screen metrics.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    s.TwipsPerPixelX = std::max(1, int(std::nearbyint(1440.0 / dpiX)));
    s.TwipsPerPixelY = std::max(1, int(std::nearbyint(1440.0 / dpiY)));
    const QSize desk = screen ? screen->virtualSize() : QSize(1920, 1080);
    s.MaxTrackSize = desk + QSize(8, 8);
    s.MinTrackSize = QSize(508, 258);

    // 7. The windows, hidden; 8: the password window keeps itself topmost.
    auto *passWord = new frmPassWord(s);
    services().passwordPrompt = passWord;
    auto *main = new frmQel;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->saveNotePadHook = [main] { SaveNotePad(session(), *main); };
    auto *parts = new WindowParts(main);
    MainHost &host = parts->host;
    TrayController &controller = *parts->controller;
    passWord->setParent(main, passWord->windowFlags());
    main->systemTray = [&controller] { controller.SystemTray(); };
    main->quitCommand = [&controller] { controller.quitCommand(); };
    main->closeHandler = [&controller](QCloseEvent *e) {
        e->setAccepted(controller.closeRequested());
    };
    main->refreshTrayTip = [&controller] { controller.refreshTip(); };
    main->windowRestored = [&controller] { controller.windowRestored(); };
    main->endProgramHook = [&controller] {
        if (session().SavingEnabled)
            controller.Chiudi();
    };
    main->toolButtons[cmdHide]->setToolTip(controller.hideToolTip());
    main->provideCommand(main->mnuTopItem, [main] {
        main->mnuTopItem->setChecked(alwaysOnTopCommand(session()));
        main->setUnsavedChanges(session().notepad.UnsavedChanges);
    });
    main->mnuTopItem->setEnabled(true);
    main->provideCommand(main->mnuPassWordItem, [main, passWord, &host] {
        passWord->SetPassWord(host, main, main->currentBox());
    });
    main->mnuPassWordItem->setEnabled(true);
    installStatisticsWindow(*main);
    installAboutWindow(
        *main, [] { return startupReadMeText(); },
        [] {
            bool warning = false;
            startupReadMeText(&warning);
            return warning;
        });
    installNotePadCommands(*main, WriteBootFile);
    installTabCommands(*main);
    installClipboardHistory(*main, parts->tick);
    installRinging(*main, parts->tick);
    installTextToolCommands(*main);
    installFindWindow(*main);
    installPrintWindow(*main, s, services(), std::make_unique<QtPrinter>());
    main->Load();
    parts->tmrAlarm.start(); // runs until the program ends
    if (!isHelpOnlyStart(commandLine))
        controller.addIcon();
    installSessionEndHandlers(controller, main);

    // 9, 10.
    s.notepad.LastBackup = 0;
    if (services().clipboard)
        s.LastClipboardText = services().clipboard->text();

    // 14. The read-me.
    QString readMe;
    const QString readMeWarning = checkReadMe(&readMe);
    if (!readMeWarning.isEmpty()) {
        warn(readMeWarning);
        readMeBoxText = readMeWarningBoxText(readMeWarning);
        readMeBoxWarning = true;
    } else {
        readMeBoxText = readMe;
        readMeBoxWarning = false;
    }

    // 15. Help-only start: the About window over the screen's centre, then the end.
    if (isHelpOnlyStart(commandLine)) {
        frmInfo about(nullptr, readMeBoxText, readMeBoxWarning);
        about.adjustSize();
        PlaceForm(&about);
        about.exec();
        // Nothing was loaded, so nothing may be saved on the way out.
        main->closeHandler = [](QCloseEvent *e) { e->accept(); };
        delete main;
        return nullptr;
    }

    // 16.
    for (const QString &w : {checkHelpFile(), checkDescriptionFile()})
        if (!w.isEmpty())
            warn(w);

    // 17. A fresh NotePad of defaults keeps the main window's left; by default it stands at the
    // screen's right edge.
    if (screen)
        s.notepad.QelPos.Left = double(screen->geometry().right() + 1 - 552 + 1) * s.TwipsPerPixelX;
    QString path = s.currentNotePadPath();
    if (!LoadNotePad(s, path, *main))
        return nullptr;
    applyAlwaysOnTop(s.notepad.AlwaysOnTop);
    main->Resize();
    main->show();
    main->raise();
    main->activateWindow();
    return main;
}

int Main(const QString &commandLine)
{
    if (!StartQel(commandLine))
        return 0;
    return qApp->exec();
}

} // namespace qel
