// The tray icon, hiding and showing the main window, the busy state and the quit sequence.
//
// Wiring (app/Main.cpp), through the main window's hooks (MainWindowHooks):
//   - start-up builds the MainWindowHost over the main window and one TrayController with
//     makeDesktopTray(), and calls addIcon() after the Load handler unless the start is help-only.
//   - refreshTrayTip (each activation): refreshTip(); windowRestored (changeEvent, the user
//     restored the window from the task bar): windowRestored().
//   - systemTray (mnuHideItem, cmdHide): SystemTray(); cmdHide's tool tip is hideToolTip().
//   - quitCommand (mnuExitItem, cmdExit): quitCommand().
//   - closeHandler (closeEvent): event->setAccepted(closeRequested()).
//   - The periodic tick's rebuildTrayIcon hook: rebuildIcon().
//   - endProgramHook (the fatal end of the loader): Chiudi() while saving is enabled.
//   - installSessionEndHandlers(controller, window) once (SessionEnd.h).
#pragma once

#include "platform/Tray.h"
#include "ui/main/MainWindowHost.h"

#include <QString>

#include <memory>

namespace qel {

struct Services;
struct Session;
struct WindowFlags;

// The tip text of the icon for a window caption.
QString trayTip(const QString &caption);

// The desktop's notification area with the program's two pictures.
std::unique_ptr<Tray> makeDesktopTray();

class TrayController {
public:
    TrayController(MainWindowHost &host, Tray &tray, Session &session, Services &services,
                   WindowFlags &flags);
    ~TrayController();
    TrayController(const TrayController &) = delete;
    TrayController &operator=(const TrayController &) = delete;

    void addIcon();
    void refreshTip();
    void rebuildIcon();
    void Chiudi(); // "close": the tray icon goes

    // Whether hiding puts the window into the tray; else it is minimised, so it is never lost.
    bool hidesIntoTray() const;
    QString hideToolTip() const;

    void SystemTray();
    // The user brought a minimised window back himself (no tray to click).
    void windowRestored();
    // A mouse message on the icon.
    void trayEvent(int code);

    void quitCommand();
    // The window's close button, Alt+F4 and the Quit command: true lets the window close (the
    // program then ends), false keeps it.
    bool closeRequested();
    // The desktop session ends or the program is asked to terminate: save, no questions, end.
    // loopRunning false: the event loop has already ended, so nothing is animated and the
    // program ends by itself.
    void endSession(bool loopRunning = true);
    bool ended() const { return ended_; }

private:
    void finish(bool leave);

    MainWindowHost &host_;
    Tray &tray_;
    Session &session_;
    Services &services_;
    WindowFlags &flags_;
    bool handlingTrayEvent_ = false;
    bool ended_ = false;
};

inline const QString QuitCaption = QStringLiteral("Qel by Brenhold");

} // namespace qel
