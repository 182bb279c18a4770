// Main: the start-up sequence in its order, and the one place where the pieces are wired together.
#include "app/Runtime.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"

#include "notepad/NotePadName.h"
#include "platform/qt/QtPickers.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "ui/commands/BackupProtection.h"
#include "ui/commands/ClipboardHistory.h"
#include "ui/commands/EditCommands.h"
#include "ui/commands/NotePadCommands.h"
#include "ui/commands/ProgramQuestion.h"
#include "ui/commands/Ringing.h"
#include "ui/commands/SessionEnd.h"
#include "ui/commands/TabCommands.h"
#include "ui/commands/TextToolCommands.h"
#include "ui/commands/TrayController.h"
#include "ui/main/AlwaysOnTop.h"
#include "ui/main/CaretRest.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/frmAlarm.h"
#include "ui/windows/frmInfo.h"
#include "ui/windows/frmOpzioni.h"
#include "ui/windows/frmPassWord.h"
#include "ui/windows/frmPrint.h"
#include "ui/windows/frmStat.h"
#include "ui/windows/frmTrova.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace qel {

namespace {

const QString Quote = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

// What the tray and the quit sequence see of the main window.
class MainHost final : public MainWindowHost {
public:
    explicit MainHost(MainView &w) : w_(w) {}
    bool hideEnabled() const override { return !w_.isBusy(); }
    void setHideEnabled(bool enabled) override { w_.setBusy(!enabled); }
    QString windowCaption() const override { return w_.widget()->windowTitle(); }
    void hideWindow() override { w_.widget()->hide(); }
    void minimizeWindow() override { w_.widget()->showMinimized(); }
    void showWindow() override
    {
        QWidget *w = w_.widget();
        w->showNormal();
        w->raise();
        w->activateWindow();
    }
    void focusEditor() override { w_.currentBox()->setFocus(); }
    bool findChecked() const override { return false; }
    void setFindWindowVisible(bool) override {}
    void storeEditorText() override { w_.storeCurrentSheet(); }
    bool saveNotePad() override { return w_.saveNotePad(); }
    void rollCurtainDown(const QString &text) override
    {
        w_.setCurtainCaption(text);
        w_.setProgressValue(0);
        w_.rollCurtainDown();
    }
    void rollCurtainUp() override { w_.rollCurtainUp(); }
    void setExitChecked(bool checked) override { w_.toolButton(cmdExit)->setChecked(checked); }
    void closeWindow() override { w_.widget()->close(); }
    void closeHelpViewer() override {}
    // Ends at once, also from a modal window shown before the event loop started.
    void endProgram() override { std::exit(0); }

private:
    MainView &w_;
};

// A later start on the same directory: the window comes forward (out of the tray too) and the
// NotePad named by "/OPEN:" is opened.
void secondStart(MainView &main, TrayController &controller, const Session &s,
                 SingleInstance &instance, const std::function<void(const QString &)> &openNotePad,
                 const QString &line)
{
    if (!main.windowFlags().MainWindowShown && !main.isBusy())
        controller.SystemTray();
    QWidget *w = main.widget();
    w->showNormal();
    w->raise();
    w->activateWindow();
    const OpenSwitch open = parseCommandLine(line, s.ProgramDirectory).open;
    if (!open.present)
        return;
    if (!open.refused) {
        openNotePad(open.file); // made when it is not there, as at a first start
        return;
    }
    instance.warn(QStringLiteral("Qel Can NOT Open the NotePad ") + Quote +
                  SingleInstance::elided(open.name) + Quote + QStringLiteral(":") + CrLf + CrLf +
                  QStringLiteral("NotePads Are Opened Only from the Directory ") + Quote +
                  SingleInstance::elided(QDir::toNativeSeparators(s.ProgramDirectory), 80) + Quote +
                  QStringLiteral(", by Name, without a Path."));
}

// What lives as long as the main window besides it: the tray and its host, the ringing and the
// tick's timer.
struct WindowParts : QObject {
    WindowParts(MainView &w, Runtime &rt)
        : QObject(w.widget()), host(w), tray(makeDesktopTray()),
          controller(host, *tray, rt.session, rt.services, w.windowFlags()),
          ringing(new Ringing(w, rt.session, rt.services)), tmrAlarm(rt.tick)
    {
    }
    MainHost host;
    std::unique_ptr<Tray> tray;
    TrayController controller;
    Ringing *ringing; // a child of the main window
    TickTimer tmrAlarm;
};

// The periodic tick's hooks, all of them, set here once.
void wireTick(Runtime &rt, MainView &w, WindowParts &parts)
{
    PeriodicTick::Hooks &h = rt.tick.hooks;
    h.pointerIsDefault = [&w] { return w.pointer() == MainView::Pointer::Default; };
    h.mainWindowBusy = [&w] { return w.isBusy(); };
    h.captureClipboard = [&w, &rt, said = false]() mutable {
        said = noteFocusOnlyClipboard(rt.session.notepad, rt.services, said);
        return captureClipboardInto(w, rt.session, rt.capture);
    };
    h.rebuildTrayIcon = [&parts] { parts.controller.rebuildIcon(); };
    // Suona marks the NotePad as changed itself, with the check mark of "&Save Changes NOW".
    h.ring = [&parts](QString &entry, int list) { parts.ringing->Suona(entry, list); };
}

QString readMeBoxText;
bool readMeBoxWarning = false;

} // namespace

QString startupReadMeText(bool *isWarning)
{
    if (isWarning)
        *isWarning = readMeBoxWarning;
    return readMeBoxText;
}

MainView *StartQel(Runtime &rt, const QString &commandLine)
{
    Session &s = rt.session;
    Services &services = rt.services;
    if (!services.dialogs)
        installQtServices(services);
    auto warn = [&services](const QString &text) {
        services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
    };
    auto writeBootFile = [&s, &services] { WriteBootFile(s, services); };

    // 1. Where everything lives, and the command line, parsed once.
    s.ProgramDirectory = findProgramDirectory();
    createProgramDirectory(s.ProgramDirectory);
    const StartOptions options = parseCommandLine(commandLine, s.ProgramDirectory);
    // One program per directory: a second start hands its command line over and ends.
    std::unique_ptr<SingleInstance> instance;
    if (!options.helpOnly) {
        instance = SingleInstance::claim(s.ProgramDirectory, commandLine, services);
        if (!instance)
            return nullptr;
    }

    // 2. The BootFile, or the first run.
    QString boot;
    if (readBootFile(s, &boot) && isNotePadName(boot)) {
        s.CurrentNotePadFile = boot;
    } else {
        services.dialogs->message(
            QStringLiteral("This Seems to Be the First Time You Run Qel v") + ProgramVersion +
                QStringLiteral(".\r\n\r\nPress <OK> to Open the Default NotePad."),
            QStringLiteral("Qel Welcome!"), MsgIcon::Information, MsgButtons::Ok, 0);
        s.CurrentNotePadFile = QStringLiteral("Qel.ini");
        writeBootFile();
    }

    // 3. "/OPEN:", confined to the program directory.
    const OpenSwitch &open = options.open;
    if (open.present && !open.refused) {
        s.CurrentNotePadFile = open.file;
        writeBootFile();
    }

    // 4.
    if (!s.CurrentNotePadFile.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) {
        s.CurrentNotePadFile += QStringLiteral(".ini");
        writeBootFile();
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

    // 6. Screen metrics.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    s.TwipsPerPixelX = std::max(1, int(std::nearbyint(1440.0 / dpiX)));
    s.TwipsPerPixelY = std::max(1, int(std::nearbyint(1440.0 / dpiY)));
    const QSize desk = screen ? screen->virtualSize() : QSize(1920, 1080);

    // 7. The windows, hidden; 8: the password window keeps itself topmost.
    auto *passWord = new frmPassWord(s, services);
    services.passwordPrompt = passWord;
    MainView &main = *createMainWindow(rt.store(), rt.search);
    QWidget *window = main.widget();
    window->setAttribute(Qt::WA_DeleteOnClose);
    WindowFlags &flags = main.windowFlags();
    flags.SuppressActivation = false;
    flags.SkipNextActivation = false;
    flags.MaxTrackSize = desk + QSize(8, 8);
    flags.MinTrackSize = QSize(508, 258);
    auto *parts = new WindowParts(main, rt);
    MainHost &host = parts->host;
    TrayController &controller = parts->controller;
    passWord->setParent(window, passWord->windowFlags());

    MainWindowHooks &hooks = main.hooks();
    hooks.systemTray = [&controller] { controller.SystemTray(); };
    hooks.quitCommand = [&controller] { controller.quitCommand(); };
    hooks.closeHandler = [&controller](QCloseEvent *e) {
        e->setAccepted(controller.closeRequested());
    };
    hooks.refreshTrayTip = [&controller] { controller.refreshTip(); };
    hooks.windowRestored = [&controller] { controller.windowRestored(); };
    hooks.endProgramHook = [&controller, &s] {
        if (s.SavingEnabled)
            controller.Chiudi();
    };
    main.toolButton(cmdHide)->setToolTip(controller.hideToolTip());
    main.provideCommand(Cmd::mnuTopItem, [&main, &s] {
        main.action(Cmd::mnuTopItem)->setChecked(alwaysOnTopCommand(s, main.windowFlags()));
    });
    main.action(Cmd::mnuTopItem)->setEnabled(true);
    // The earlier backups do not hold the new password: the user chooses what becomes of them.
    passWord->passWordChanged = [&s, &services](const QString &oldPassword) {
        offerToProtectBackups(s, services, oldPassword);
    };
    main.provideCommand(Cmd::mnuPassWordItem, [&main, passWord, &host] {
        passWord->SetPassWord(host, main.widget(), main.currentBox());
    });
    main.action(Cmd::mnuPassWordItem)->setEnabled(true);
    installStatisticsWindow(main, s, services);
    installAboutWindow(
        main, s, services, [] { return startupReadMeText(); },
        [] {
            bool warning = false;
            startupReadMeText(&warning);
            return warning;
        });
    const auto openNotePad = installNotePadCommands(main, s, services, writeBootFile);
    if (instance) {
        instance->setParent(window);
        SingleInstance *one = instance.release();
        one->busy = [&main] { return main.isBusy(); };
        one->onWarning = [&services](const QString &text) {
            services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
        };
        one->onRequest = [&main, &controller, &s, one, openNotePad](const QString &line) {
            secondStart(main, controller, s, *one, openNotePad, line);
        };
    }
    installEditCommands(main, services);
    installTabCommands(main, s, services, rt.search);
    installTextToolCommands(main, s, services);
    installFindWindow(main, s, services, rt.search);
    installAlarmWindow(main, s, services);
    installProgramQuestion(main, s, services);
    static QtPickers pickers;
    installOptionsWindow(main, s, services, pickers, demoText());
    installPrintWindow(main, s, services, std::make_unique<QtPrinter>());
    wireTick(rt, main, *parts);
    setDialogOwner(window);
    main.Load(options.helpOnly, options.hidden);
    parts->tmrAlarm.start(); // runs until the program ends
    new CaretRest(window);
    if (!options.helpOnly)
        controller.addIcon();
    installSessionEndHandlers(controller, window);

    // 9, 10.
    s.notepad.LastBackup = 0;
    if (services.clipboard)
        s.LastClipboardText = services.clipboard->text();

    // 14. The read-me.
    QString readMe;
    const QString readMeWarning = checkReadMe(s, &readMe);
    if (!readMeWarning.isEmpty()) {
        warn(readMeWarning);
        readMeBoxText = readMeWarningBoxText(readMeWarning);
        readMeBoxWarning = true;
    } else {
        readMeBoxText = readMe;
        readMeBoxWarning = false;
    }

    // 15. Help-only start: the About window over the screen's centre, then the end.
    if (options.helpOnly) {
        frmInfo about(nullptr, s, services, readMeBoxText, readMeBoxWarning);
        about.adjustSize();
        PlaceForm(s, &about);
        about.exec();
        // Nothing was loaded, so nothing may be saved on the way out.
        hooks.closeHandler = [](QCloseEvent *e) { e->accept(); };
        delete window;
        return nullptr;
    }

    // 16.
    for (const QString &w : {checkHelpFile(s), checkDescriptionFile(s)})
        if (!w.isEmpty())
            warn(w);

    // 17. A fresh NotePad of defaults keeps the main window's left; by default it stands at the
    // screen's right edge.
    if (screen)
        s.notepad.QelPos.Left = double(screen->geometry().right() + 1 - 552 + 1) * s.TwipsPerPixelX;
    if (main.loadNotePad(s.currentNotePadPath()) != LoadOutcome::Loaded)
        return nullptr;
    applyAlwaysOnTop(s.notepad.AlwaysOnTop);
    main.Resize();
    window->show();
    window->raise();
    window->activateWindow();
    return &main;
}

int Main(const QString &commandLine)
{
    Runtime rt;
    MainView *main = StartQel(rt, commandLine);
    if (!main)
        return 0;
    const QPointer<QWidget> window = main->widget();
    const int code = qApp->exec();
    delete window; // before the state it refers to
    return code;
}

} // namespace qel
