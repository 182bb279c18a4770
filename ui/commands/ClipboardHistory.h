// The clipboard history in the main window: the periodic tick's capture, with the history sheet
// shown in the editor box when it is the current sheet.
#pragma once

#include "scheduler/PeriodicTick.h"

namespace qel {

class ClipboardCapture;
class MainView;
struct Session;

// One capture for the tick, reading and updating the main window's editor box. Start-up sets the
// tick's captureClipboard hook to it.
CaptureResult captureClipboardInto(MainView &main, Session &session, ClipboardCapture &capture);

} // namespace qel
