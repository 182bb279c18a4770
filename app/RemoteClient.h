// The command-line requests (--append, --add-alarm, --show, --quit): they reach the Qel that
// runs on the NotePads' folder over the session bus, starting one hidden first when none runs
// (except --quit).
#pragma once

#include "app/CommandLine.h"

namespace qel {

// Needs a QCoreApplication. Returns the exit code: 0 done, 1 refused or not reachable.
int runRemoteRequest(const CommandLine &request);

} // namespace qel
