// The clipboard history in the main window: the periodic tick's capture, with the history sheet
// shown in the editor box when it is the current sheet.
#pragma once

#include "scheduler/PeriodicTick.h"

#include "platform/LateText.h"

namespace qel {

class ClipboardCapture;
class MainView;
struct NotePad;
struct Services;
struct Session;

// Where the desktop shows the clipboard only to the focused window, the history records only what
// is copied while Qel's window is active: said once a run, when the history is on.
inline constexpr LateText FocusOnlyClipboardText{
    "ClipboardHistory",
    QT_TRANSLATE_NOOP("ClipboardHistory",
                      "On This Desktop Qel Can Read the Clipboard Only While Its Window Has the "
                      "Focus.\r\n\r\nThe Clipboard History Records the Texts You Copy While Qel's "
                      "Window Is Active.")};
// Shows that message when it is due and returns whether it has been said.
bool noteFocusOnlyClipboard(const NotePad &np, Services &services, bool alreadySaid);

// What the clipboard history left out of a NotePad readable by earlier versions since the window
// was last shown: said once, with the offer to switch the NotePad to Unicode. The main window's
// activation calls it (installClipboardLeftOutNotice).
void noteClipboardLeftOut(Session &session, Services &services);
// Has the main window's every activation say it, once the window is not busy.
void installClipboardLeftOutNotice(MainView &main, Session &session, Services &services);

// One capture for the tick, reading and updating the main window's editor box. Start-up sets the
// tick's captureClipboard hook to it.
CaptureResult captureClipboardInto(MainView &main, Session &session, ClipboardCapture &capture);

} // namespace qel
