// Always on Top for the program's windows, and the main window's size limits.
//
// Wiring:
//   - mnuTopItem (app/Main.cpp): its check mark is alwaysOnTopCommand(session, windowFlags()).
//   - start-up, once the first NotePad is loaded: applyAlwaysOnTop(notepad.AlwaysOnTop).
//   - frmMessaggio and frmPassWord mark themselves: markAlwaysTopmost(this); the repeat window
//     is put on top while the message window shows it: setStaysOnTop(delay, true).
//   - the main window's resize handling: applyTrackSizes(this, MinTrackSize, MaxTrackSize).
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
