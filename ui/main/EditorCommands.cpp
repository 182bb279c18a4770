/*
 * Collects the actions that a MainView hands out and passes them to an editor box as key commands
 * and context menu entries. The two list functions only read the window; installEditorCommands
 * joins their results in the one call that changes the box.
 */
#include "ui/main/EditorCommands.h"

#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include <QAction>

namespace qel {

QList<QAction *> menuKeyCommands(const MainView &main)
{
    QList<QAction *> out;
    // The bound is the last enumerator of Cmd, so a command declared after it would not be scanned
    // and its key would stay with the box.
    for (int c = 0; c <= int(Cmd::mnuClipBoardHistoryItem); ++c) {
        // The numbered items end at the first index without an action; the others give the
        // same action for every index.
        QAction *first = main.action(Cmd(c), 0);
        for (int index = 0; index < 64; ++index) {
            QAction *a = main.action(Cmd(c), index);
            if (!a || (index > 0 && a == first))
                break;
            if (!a->shortcuts().isEmpty() && !out.contains(a))
                out.append(a);
        }
    }
    return out;
}

QList<QAction *> editContextCommands(const MainView &main)
{
    QList<QAction *> out;
    for (Cmd c : {Cmd::mnuUndoItem, Cmd::mnuCutItem, Cmd::mnuCopyItem, Cmd::mnuPasteItem,
                  Cmd::mnuDeleteItem, Cmd::mnuSelectItem}) {
        if (c == Cmd::mnuCutItem || c == Cmd::mnuSelectItem)
            out.append(nullptr);
        if (QAction *a = main.action(c))
            out.append(a);
    }
    return out;
}

void installEditorCommands(MainView &main, EditorBox &box, const QList<QAction *> &more)
{
    box.setMenuCommands(menuKeyCommands(main) + more, editContextCommands(main));
}

} // namespace qel
