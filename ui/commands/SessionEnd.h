// The ends that ask no questions: the desktop session ends (the session manager's request to
// commit data), the program is asked to terminate (SIGTERM, SIGINT, SIGHUP), or the event loop
// is left by any path other than the quit sequence. Each saves, removes the tray icon and ends.
//
// Wiring: start-up calls installSessionEndHandlers(controller, mainWindow) once the
// TrayController exists; the handlers live as long as context.
#pragma once

class QObject;

namespace qel {

class TrayController;

void installSessionEndHandlers(TrayController &tray, QObject *context);

} // namespace qel
