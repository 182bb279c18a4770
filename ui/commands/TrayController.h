// The tray icon, hiding and showing the main window, the busy state and the quit sequence.
//
// Wiring into frmQel:
//   - frmQel implements MainWindowHost and owns a TrayController built with makeDesktopTray().
//   - Load handler: tray.addIcon() unless the start is help-only.
//   - Activate handler: tray.refreshTip(); while restoring from a minimised state without a tray,
//     call tray.windowRestored() from changeEvent (the user may restore it from the task bar).
//   - mnuHideItem, cmdHide: tray.SystemTray(); their tool tip is tray.hideToolTip().
//   - mnuExitItem, cmdExit: tray.quitCommand().
//   - closeEvent: event->setAccepted(tray.closeRequested()).
//   - The periodic tick: tray.rebuildIcon() every RebuildTrayIcon minutes.
//   - The fatal end of the loader: tray.Chiudi().
//   - installSessionEndHandlers(tray) once, after the window exists (SessionEnd.h).
#pragma once

#include "platform/Tray.h"

#include <QString>

#include <memory>

namespace qel {

struct Session;

// What the tray and the quit sequence need of the main window.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // The busy state: the window is busy while mnuHideItem and cmdHide are disabled.
    virtual bool hideEnabled() const = 0;
    virtual void setHideEnabled(bool enabled) = 0;
    virtual QString windowCaption() const = 0;
    virtual void hideWindow() = 0;
    virtual void minimizeWindow() = 0;
    virtual void showWindow() = 0; // shown (restored when minimised) and activated
    virtual void focusEditor() = 0;
    // The find window: cmdFind's check mark, and showing or hiding the window without changing it.
    virtual bool findChecked() const = 0;
    virtual void setFindWindowVisible(bool visible) = 0;
    // The visible editor box's text into the current sheet's Text.
    virtual void storeEditorText() = 0;
    // SaveNotePad; returns LastSaveOK.
    virtual bool saveNotePad() = 0;
    // lblLoading's text, the bar at 0, the curtain rolled down; returns once it is down.
    virtual void rollCurtainDown(const QString &text) = 0;
    virtual void rollCurtainUp() = 0; // back to its rest height
    virtual void setExitChecked(bool checked) = 0;
    virtual void closeWindow() = 0; // QWidget::close(); comes back through closeRequested()
    virtual void closeHelpViewer() = 0;
    // Ends the process at once, also from inside a modal window's loop or before the main loop
    // runs (a termination request during start-up): QCoreApplication::quit() is not enough there.
    virtual void endProgram() = 0;
};

// The tip text of the icon for a window caption.
QString trayTip(const QString &caption);

// The desktop's notification area with the program's two pictures.
std::unique_ptr<Tray> makeDesktopTray();

class TrayController {
public:
    TrayController(MainWindowHost &host, Tray &tray, Session &session);
    ~TrayController();
    TrayController(const TrayController &) = delete;
    TrayController &operator=(const TrayController &) = delete;

    void addIcon();
    void refreshTip();
    void rebuildIcon();
    void Chiudi();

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
    bool handlingTrayEvent_ = false;
    bool ended_ = false;
};

inline const QString QuitCaption = QStringLiteral("Qel by Brenhold");

} // namespace qel
