// The main window's menus as its editor boxes meet them: every menu key wins over the box's own
// bindings, and the box's context menu holds the Edit menu's editing commands.
#pragma once

#include <QList>

class QAction;

namespace qel {

class EditorBox;
class MainView;

// Every command of the window's menus that has a key.
QList<QAction *> menuKeyCommands(const MainView &main);
// Undo, Cut, Copy, Paste, Delete and Select All, with nullptr between the groups.
QList<QAction *> editContextCommands(const MainView &main);

// The menus' keys and the window's other keys (more) win over the box's own bindings.
void installEditorCommands(MainView &main, EditorBox &box, const QList<QAction *> &more = {});

} // namespace qel
