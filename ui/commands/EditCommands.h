// The editing commands of the main window: Undo, Cut, Copy, Paste, Delete, Select All and Switch
// Case on the current sheet's box, and the insertion of the date (both orders) and the time.
#pragma once

#include <QString>

namespace qel {

class MainView;
struct Services;
struct Session;

// Provides mnuUndoItem, mnuCutItem, mnuCopyItem, mnuPasteItem, mnuDeleteItem, mnuSelectItem,
// mnuCaseItem, mnuDateItem, mnuDateRevItem and mnuTimeItem. Call once, before Load. Switch Case
// maps by the form of the session's NotePad.
void installEditCommands(MainView &main, const Session &session, Services &services);

// The date separator of the user's short date format, "/" when it has none.
QString dateSeparator();

} // namespace qel
