// The clipboard history in the main window: the periodic tick's capture, with the history sheet
// shown in the editor box when it is the current sheet.
#pragma once

#include "scheduler/PeriodicTick.h"

namespace qel {

class frmQel;

// One capture for the tick, reading and updating the main window's editor box.
CaptureResult captureClipboardInto(frmQel &main);

// Makes the tick capture the clipboard into main. Run once, before main's Load handler.
void installClipboardHistory(frmQel &main, PeriodicTick &tick);

} // namespace qel
