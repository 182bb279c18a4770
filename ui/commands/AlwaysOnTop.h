// Always on Top for the program's windows, and the main window's size limits.
//
// Wiring:
//   - mnuTopItem (app/Main.cpp): its check mark is alwaysOnTopCommand(session, windowFlags()).
//   - after a NotePad was loaded or the defaults applied: applyAlwaysOnTop(notepad.AlwaysOnTop),
//     and for a window created later: setStaysOnTop(window, notepad.AlwaysOnTop).
//   - frmMessaggio's constructor: markAlwaysTopmost(this) (frmPassWord does it itself).
//   - the resize handler: applyTrackSizes(this, MinTrackSize, MaxTrackSize).
#pragma once

#include <QSize>

class QWidget;

namespace qel {

struct Session;
struct WindowFlags;

// Sets or clears the topmost state without moving, resizing, hiding or activating the window.
void setStaysOnTop(QWidget *window, bool on);
// A window that stays topmost whatever the Always on Top setting says.
void markAlwaysTopmost(QWidget *window);
bool isAlwaysTopmost(const QWidget *window);
// Every top-level window of the program except the always topmost ones.
void applyAlwaysOnTop(bool on);
// The Always on Top command: toggles the setting, applies it and returns the new state. It is a
// change of the NotePad unless a freshly loaded NotePad is still being put on the window.
bool alwaysOnTopCommand(Session &session, const WindowFlags &flags);

// Limits the outer size of window to the sizes the user may drag it between (pixels, frame
// included).
void applyTrackSizes(QWidget *window, QSize minTrackSize, QSize maxTrackSize);

} // namespace qel
