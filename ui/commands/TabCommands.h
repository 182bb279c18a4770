// The tab commands of the main window: add an empty sheet, remove the current one, rename its tab
// and shift it one place left or right. The rules they follow on the NotePad are in
// scheduler/SheetRules.h.
#pragma once

#include <QString>

namespace qel {

class MainView;
struct SearchState;
struct Services;
struct Session;

// The input box title of Rename for a 0-based sheet: "Qel - Rename the 2nd Tab".
QString renameTitle(int sheet);

// Provides mnuAddItem, mnuRemoveItem, mnuRenameTabItem, mnuSXItem, mnuDXItem, mnuPSXItem and
// mnuPDXItem (and so cmdSX, cmdDX). Call once, before Load.
// search: a running Find Next cycle restarts after a command moved the sheets.
void installTabCommands(MainView &main, Session &session, Services &services, SearchState &search);

} // namespace qel
