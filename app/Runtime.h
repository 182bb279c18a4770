// The owner of the run-time state: made once by start-up (a test makes its own) and handed on by
// reference, piece by piece, to what needs it. Nothing reaches this state any other way.
#pragma once

#include "notepad/FileLayer.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "scheduler/ClipboardCapture.h"
#include "scheduler/PeriodicTick.h"
#include "texttools/FindReplace.h"

namespace qel {

struct Runtime {
    // The open NotePad and what the loader, the saver and the tick are doing with it.
    Session session;
    // The desktop's services (or a test's fakes).
    Services services;
    // The file operations of a save.
    FileLayer files;
    // The state of Find Next between its runs, shared by the find window and the commands that
    // restart its cycle.
    SearchState search;
    // Clipboard history: the capture that the tick runs.
    ClipboardCapture capture{session, services};
    // The 666 ms tick; its hooks are set once, by the wiring at start-up.
    PeriodicTick tick{session, services};

    StorageContext store() { return {session, services, files}; }
};

} // namespace qel
