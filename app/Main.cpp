// Main: the start-up sequence in its order, and the one place where the pieces are wired together.
#ifdef QEL_REMOTE
#include "app/RemoteControl.h"
#endif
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
#include "ui/commands/LiveReload.h"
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
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <vector>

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
    void endProgram() override
    {
        if (beforeEnd)
            beforeEnd();
        std::exit(0);
    }
    std::function<void()> beforeEnd;

private:
    MainView &w_;
};

// A refused "/OPEN:": NotePads open only from the program directory.
QString refusedNotePadText(const OpenSwitch &open, const Session &s)
{
    // A name of any length, as a later start's request may bring, keeps the box on the screen.
    return QCoreApplication::translate("Main", "Qel Can NOT Open the NotePad %1:\r\n\r\nNotePads "
                                               "Are Opened Only from the Directory %2, by Name, "
                                               "without a Path.")
        .arg(Quote + SingleInstance::elided(open.name) + Quote,
             Quote + SingleInstance::elided(QDir::toNativeSeparators(s.ProgramDirectory), 80) +
                 Quote);
}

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
    instance.warn(refusedNotePadText(open, s));
}

// What lives as long as the main window besides it: the tray and its host, the ringing and the
// tick's timer.
struct WindowParts : QObject {
    // The main window is the parent, so deleting the window deletes these parts too. The MainView
    // and the Runtime are held by reference.
    WindowParts(MainView &w, Runtime &rt)
        : QObject(w.widget()), host(w), tray(makeDesktopTray()),
          controller(host, *tray, rt.session, rt.services, w.windowFlags()),
          ringing(new Ringing(w, rt.session, rt.services)), tmrAlarm(rt.tick)
    {
    }
    // Members are made in this order and destroyed in the reverse one: controller refers to host
    // and to *tray, so both have to stand before it, and tmrAlarm is the first to go.
    MainHost host;
    std::unique_ptr<Tray> tray;
    TrayController controller;
    Ringing *ringing; // a child of the main window
    TickTimer tmrAlarm;
};

// The periodic tick's hooks, all of them, set here once.
void wireTick(Runtime &rt, MainView &w, WindowParts &parts)
{
    // The hooks refer to the window, its parts and the Runtime. The tick belongs to the Runtime
    // and outlives the window, but its timer sits in WindowParts and goes with the window.
    PeriodicTick::Hooks &h = rt.tick.hooks;
    h.pointerIsDefault = [&w] { return w.pointer() == MainView::Pointer::Default; };
    h.mainWindowBusy = [&w] { return w.isBusy(); };
    // "said" lives in the closure and carries over from one tick to the next: it starts false, is
    // handed to noteFocusOnlyClipboard and takes back the answer. That is why the lambda is
    // mutable.
    h.captureClipboard = [&w, &rt, said = false]() mutable {
        said = noteFocusOnlyClipboard(rt.session.notepad, rt.services, said);
        return captureClipboardInto(w, rt.session, rt.capture);
    };
    h.rebuildTrayIcon = [&parts] { parts.controller.rebuildIcon(); };
    // Suona marks the NotePad as changed itself, with the check mark of "&Save Changes NOW".
    h.ring = [&parts](QString &entry, int list) { parts.ringing->Suona(entry, list); };
}

// The password window, built when it is first needed (an encrypted NotePad's load, "Set
// PassWord..."): the start of a plain NotePad does not pay for its boxes.
class PassWordOnDemand final : public PasswordPrompt {
public:
    PassWordOnDemand(Session &s, Services &services) : s_(s), services_(services) {}
    void setOwner(MainView &main)
    {
        main_ = &main;
        owner_ = main.widget();
    }
    frmPassWord &window()
    {
        if (!w_) {
            w_ = new frmPassWord(s_, services_);
            if (owner_)
                w_->setParent(owner_, w_->windowFlags());
            // The earlier backups do not hold a new password: the user chooses what becomes of
            // them.
            w_->passWordChanged = [this](const QString &oldPassword) {
                offerToProtectBackups(s_, services_, oldPassword, main_);
            };
        }
        return *w_;
    }
    std::optional<QString> askPassword(const QString &caption) override
    {
        return window().askPassword(caption);
    }

private:
    Session &s_;
    Services &services_;
    MainView *main_ = nullptr; // lives to the end of the program
    QPointer<QWidget> owner_;
    QPointer<frmPassWord> w_;
};

// A window that the start does not build: install builds it and provides its commands at the
// first use of one of them, which then runs as provided. Until then each command is enabled as
// install leaves it. The first use waits for the dispatch that runs it to return, since install
// replaces the very command that is running.
void installOnFirstUse(MainView &main, const std::vector<std::pair<Cmd, int>> &commands,
                       std::function<void()> install)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(install));
    for (const auto &[cmd, index] : commands) {
        main.provideCommand(
            cmd,
            [&main, pending, cmd = cmd, index = index] {
                if (!*pending)
                    return;
                QTimer::singleShot(0, main.widget(), [&main, pending, cmd, index] {
                    if (!*pending)
                        return; // a second use before the first ran
                    const std::function<void()> build = std::move(*pending);
                    *pending = nullptr;
                    build();
                    if (QAction *a = main.action(cmd, index))
                        a->trigger();
                });
            },
            index);
        if (QAction *a = main.action(cmd, index))
            a->setEnabled(true);
    }
}

// Filled at step 14 of StartQel and read through startupReadMeText by the About window; until then
// the text is empty and the flag false.
QString readMeBoxText;
bool readMeBoxWarning = false;

void warn(const Services &services, const QString &text)
{
    services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

// Where everything lives, and the command line, parsed once.
StartOptions findProgramAndOptions(Session &s, const QString &commandLine)
{
    s.ProgramDirectory = findProgramDirectory();
    createProgramDirectory(s.ProgramDirectory);
    return parseCommandLine(commandLine, s.ProgramDirectory);
}

// The BootFile's NotePad, or at the first run the default one, recorded at once.
void notePadFromBootFile(Session &s, Services &services)
{
    QString boot;
    if (readBootFile(s, &boot) && isNotePadName(boot)) {
        s.CurrentNotePadFile = boot;
        return;
    }
    services.dialogs->message(
        QCoreApplication::translate("Main", "This Seems to Be the First Time You Run Qel v%1.\r\n"
                                            "\r\nPress <OK> to Open the Default NotePad.")
            .arg(ProgramVersion),
        QCoreApplication::translate("Main", "Qel Welcome!"), MsgIcon::Information, MsgButtons::Ok,
        0);
    s.CurrentNotePadFile = QStringLiteral("Qel.ini");
    WriteBootFile(s, services);
}

// From here on the NotePad's file name ends in ".ini" (in any case).
void ensureIniEnding(Session &s, Services &services)
{
    if (s.CurrentNotePadFile.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return;
    s.CurrentNotePadFile += QStringLiteral(".ini");
    WriteBootFile(s, services);
}

// The NotePad to open: the BootFile's, then "/OPEN:"'s, confined to the program directory. A
// refused "/OPEN:" is told once the name of the NotePad opened instead is known.
void chooseNotePad(Session &s, Services &services, const OpenSwitch &open)
{
    notePadFromBootFile(s, services);
    if (open.present && !open.refused) {
        s.CurrentNotePadFile = open.file;
        WriteBootFile(s, services);
    }
    ensureIniEnding(s, services);
    if (open.present && open.refused) {
        warn(services, refusedNotePadText(open, s) + CrLf + CrLf +
                           QCoreApplication::translate("Main", "Qel Opens %1 Instead.")
                               .arg(Quote + s.CurrentNotePadFile + Quote));
    }
}

// Starting values of the run-time state.
void resetRunState(Session &s)
{
    s.SavingEnabled = false;
    s.TickRunning = false;
    s.JustLoaded = false;
    s.LoadingProgress = 0;
    s.QuitRequested = false;
}

// Screen metrics: the twips per pixel; the size of the whole desktop is returned.
QSize readScreenMetrics(Session &s, const QScreen *screen)
{
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    s.TwipsPerPixelX = std::max(1, int(std::nearbyint(1440.0 / dpiX)));
    s.TwipsPerPixelY = std::max(1, int(std::nearbyint(1440.0 / dpiY)));
    return screen ? screen->virtualSize() : QSize(1920, 1080);
}

// The main window, hidden, with the sizes it may be dragged to.
MainView &createHiddenMainWindow(Runtime &rt, QSize desk)
{
    MainView &main = *createMainWindow(rt.store(), rt.search);
    main.widget()->setAttribute(Qt::WA_DeleteOnClose);
    WindowFlags &flags = main.windowFlags();
    flags.SuppressActivation = false;
    flags.SkipNextActivation = false;
    flags.MaxTrackSize = desk + QSize(8, 8);
    flags.MinTrackSize = QSize(508, 258);
    return main;
}

// What the main window asks of the tray and the quit sequence.
void wireMainWindowHooks(MainView &main, TrayController &controller, Session &s)
{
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
}

// Always on top, the password, the statistics and the About window.
void installWindowCommands(MainView &main, Session &s, Services &services,
                           PassWordOnDemand *passWord, MainHost &host)
{
    main.provideCommand(Cmd::mnuTopItem, [&main, &s] {
        main.action(Cmd::mnuTopItem)->setChecked(alwaysOnTopCommand(s, main.windowFlags()));
    });
    main.action(Cmd::mnuTopItem)->setEnabled(true);
    main.provideCommand(Cmd::mnuPassWordItem, [&main, passWord, &host] {
        passWord->window().setPassWord(host, main.widget(), main.currentBox());
    });
    main.action(Cmd::mnuPassWordItem)->setEnabled(true);
    // The windows that only their own commands open are built at their first use.
    installOnFirstUse(main, {{Cmd::mnuStatItem, 0}},
                      [&main, &s, &services] { installStatisticsWindow(main, s, services); });
    installOnFirstUse(main,
                      {{Cmd::mnuAboutItem, 0},
                       {Cmd::mnuHelpItem, 0},
                       {Cmd::mnuHelpItem, 1},
                       {Cmd::mnuHelpItem, 2},
                       {Cmd::mnuHelpItem, 3}},
                      [&main, &s, &services] {
                          installAboutWindow(
                              main, s, services, [] { return startupReadMeText(); },
                              [] {
                                  bool warning = false;
                                  startupReadMeText(&warning);
                                  return warning;
                              });
                      });
    main.toolButton(cmdHelp)->setEnabled(true);
}

// The editing commands, the commands on the sheets and their text, and the windows of the tools.
void installToolCommands(Runtime &rt, MainView &main)
{
    Session &s = rt.session;
    Services &services = rt.services;
    installEditCommands(main, s, services);
    installClipboardLeftOutNotice(main, s, services);
    installTabCommands(main, s, services, rt.search);
    installTextToolCommands(main, s, services);
    installFindWindow(main, s, services, rt.search);
    installOnFirstUse(main, {{Cmd::mnuAlarmItem, 0}},
                      [&main, &s, &services] { installAlarmWindow(main, s, services); });
    main.toolButton(cmdAlarm)->setEnabled(true);
    installProgramQuestion(main, s, services);
    installLiveReload(main, s, services, rt.files);
    static QtPickers pickers;
    installOnFirstUse(
        main,
        {{Cmd::mnuOptionsItem, 0},
         {Cmd::mnuProgramSettingsItem, 0},
         {Cmd::mnuProgramSettingsItem, 1},
         {Cmd::mnuNotePadPropertiesItem, 0},
         {Cmd::mnuNotePadPropertiesItem, 1},
         {Cmd::mnuNotePadPropertiesItem, 2},
         {Cmd::mnuNotePadPropertiesItem, 3},
         {Cmd::mnuClipBoardHistoryItem, 0},
         {Cmd::mnuClipBoardHistoryItem, 1}},
        [&main, &s, &services] { installOptionsWindow(main, s, services, pickers, demoText()); });
    main.toolButton(cmdOptions)->setEnabled(true);
    installPrintWindow(main, s, services, std::make_unique<QtPrinter>());
}

// The newest backup counts from 0 again, and what the clipboard holds now is never captured.
void startBackupsAndClipboard(Session &s, const Services &services)
{
    s.notepad.LastBackup = 0;
    if (services.clipboard)
        s.LastClipboardText = services.clipboard->text();
}

// The read-me for the About window, or the warning that stands in for it.
void prepareReadMeBox(Session &s, const Services &services)
{
    QString readMe;
    const QString readMeWarning = checkReadMe(s, &readMe);
    if (!readMeWarning.isEmpty()) {
        warn(services, readMeWarning);
        readMeBoxText = readMeWarningBoxText(readMeWarning);
        readMeBoxWarning = true;
    } else {
        readMeBoxText = readMe;
        readMeBoxWarning = false;
    }
}

// Help-only start: the About window over the screen's centre, then the end.
void showHelpOnly(MainView &main, Session &s, Services &services)
{
    frmInfo about(nullptr, s, services, readMeBoxText, readMeBoxWarning);
    about.adjustSize();
    PlaceForm(s, &about);
    about.exec();
    // Nothing was loaded, so nothing may be saved on the way out.
    main.hooks().closeHandler = [](QCloseEvent *e) { e->accept(); };
    delete main.widget();
}

// The help file and the description file, each warned of when it is missing or differs.
void checkCompanionFiles(const Session &s, const Services &services)
{
    for (const QString &w : {checkHelpFile(s), checkDescriptionFile(s)})
        if (!w.isEmpty())
            warn(services, w);
}

// The NotePad loaded, and the main window shown over it; false when the load ended the start.
bool loadAndShow(MainView &main, Session &s, const QScreen *screen)
{
    // A fresh NotePad of defaults keeps the main window's left; by default it stands at the
    // screen's right edge.
    if (screen)
        s.notepad.QelPos.Left = double(screen->geometry().right() + 1 - 552 + 1) * s.TwipsPerPixelX;
    if (main.loadNotePad(s.currentNotePadPath()) != LoadOutcome::Loaded)
        return false;
    applyAlwaysOnTop(s.notepad.AlwaysOnTop);
    main.Resize();
    // The sheet's box is the window's focus from the start: keys that reach the window before
    // its activation has run (a Wayland compositor may send them first) go into the sheet.
    main.currentBox()->setFocus();
    QWidget *window = main.widget();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

QString startupReadMeText(bool *isWarning)
{
    // Null when the caller wants only the text.
    if (isWarning)
        *isWarning = readMeBoxWarning;
    return readMeBoxText;
}

MainView *startQel(Runtime &rt, const QString &commandLine)
{
    Session &s = rt.session;
    Services &services = rt.services;
    if (!services.dialogs)
        installQtServices(services);

    const StartOptions options = findProgramAndOptions(s, commandLine);
    // One program per directory: a second start hands its command line over and ends.
    std::unique_ptr<SingleInstance> instance;
    if (!options.helpOnly) {
        instance = SingleInstance::claim(s.ProgramDirectory, commandLine, services);
        if (!instance)
            return nullptr;
    }
    chooseNotePad(s, services, options.open);
    resetRunState(s);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize desk = readScreenMetrics(s, screen);

    // The windows, hidden; the password window keeps itself topmost.
    auto *passWord = new PassWordOnDemand(s, services);
    services.passwordPrompt = passWord;
    MainView &main = createHiddenMainWindow(rt, desk);
    QWidget *window = main.widget();
    auto *parts = new WindowParts(main, rt);
    TrayController &controller = parts->controller;
    passWord->setOwner(main);
    // Lives as long as the services that point to it: to the end of the program.
    static std::unique_ptr<PassWordOnDemand> keepPassWord;
    keepPassWord.reset(passWord);

    wireMainWindowHooks(main, controller, s);
    installWindowCommands(main, s, services, passWord, parts->host);
    const auto openNotePad =
        installNotePadCommands(main, s, services, [&s, &services] { WriteBootFile(s, services); });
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
#ifdef QEL_REMOTE
    // The session bus interface; its name is claimed once the event loop runs, off the way to
    // the first window.
    auto *remote = new RemoteControl(main, s, services, controller, openNotePad, window);
    parts->host.beforeEnd = [remote] { remote->programEnding(); };
    QTimer::singleShot(0, remote, [remote] { remote->registerOnSessionBus(); });
#endif
    installToolCommands(rt, main);
    wireTick(rt, main, *parts);
    setDialogOwner(window);
    main.Load(options.helpOnly, options.hidden);
    parts->tmrAlarm.start(); // runs until the program ends
    new CaretRest(window);
    if (!options.helpOnly)
        controller.addIcon();
    installSessionEndHandlers(controller, window);

    startBackupsAndClipboard(s, services);
    prepareReadMeBox(s, services);
    if (options.helpOnly) {
        showHelpOnly(main, s, services);
        return nullptr;
    }
    checkCompanionFiles(s, services);
    if (!loadAndShow(main, s, screen))
        return nullptr;
    return &main;
}

int Main(const QString &commandLine)
{
    Runtime rt;
    MainView *main = startQel(rt, commandLine);
    if (!main)
        return 0;
    const QPointer<QWidget> window = main->widget();
    const int code = qApp->exec();
    delete window; // before the state it refers to
    return code;
}

} // namespace qel
