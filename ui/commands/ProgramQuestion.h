// The question a load asks about the programs that the NotePad's alarms start and the user has
// not allowed for it (notepad/ProgramAllowances.h): once per load, when the user is there to
// answer. A load without the user (a reload while the window is in the tray) asks when the
// window is next shown.
//
// Wiring (app/Main.cpp): installed once over the main window; the window's notePadLoaded hook
// tells it of every load.
#pragma once

namespace qel {

class MainView;
struct Services;
struct Session;

void installProgramQuestion(MainView &main, Session &session, Services &services);

} // namespace qel
