// The main window as the tray, the quit sequence and the password window see it: start-up builds
// one over the main window (MainHost in app/Main.cpp), and their tests build fakes.
#pragma once

#include <QString>

namespace qel {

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
    // The curtain's caption, its bar at 0, the curtain rolled down; returns once it is down.
    virtual void rollCurtainDown(const QString &text) = 0;
    virtual void rollCurtainUp() = 0; // back to its rest height
    virtual void setExitChecked(bool checked) = 0;
    virtual void closeWindow() = 0; // QWidget::close(); comes back through closeRequested()
    virtual void closeHelpViewer() = 0;
    // Ends the process at once, also from inside a modal window's loop or before the main loop
    // runs (a termination request during start-up): QCoreApplication::quit() is not enough there.
    virtual void endProgram() = 0;
};

} // namespace qel
