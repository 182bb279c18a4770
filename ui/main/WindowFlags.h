// The main window's own run-time flags, which the commands and the secondary windows consult
// through the main window's view.
#pragma once

#include <QSize>

namespace qel {

struct WindowFlags {
    // A NotePad was loaded: the next activation puts its current sheet into the editor box.
    bool SheetDisplayPending = false;
    // The next activation does nothing (a secondary window gave the focus back).
    bool SkipNextActivation = false;
    // Activations do nothing meanwhile (a tab press, a ringing alarm).
    bool SuppressActivation = false;
    // The window is on the screen rather than hidden in the tray.
    bool MainWindowShown = false;
    // The window's size limits in pixels, outer frame included.
    QSize MinTrackSize;
    QSize MaxTrackSize;
};

} // namespace qel
