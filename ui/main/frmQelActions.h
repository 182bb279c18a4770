// The main window's menus, its main toolbar and the tab strip's pop-up, built from one table of
// actions: each row gives an item's place, caption, shortcut, check mark and starting state; the
// toolbar's rows give the command each button runs, with its caption, tool tip and picture.
// Part of the main window's own implementation (it reaches frmQel's members); commands and
// secondary windows see the main window only through MainView.
#pragma once

#include "ui/main/MainView.h"

#include <array>

namespace qel {

class frmQel;

// The number of items a numbered command has (MainView.h); 1 for the others.
constexpr int itemCount(Cmd cmd)
{
    switch (cmd) {
    case Cmd::mnuLoadItem: return 8;
    case Cmd::mnuHelpItem:
    case Cmd::mnuNotePadPropertiesItem: return 4;
    case Cmd::mnuCloseItem:
    case Cmd::mnuProgramSettingsItem:
    case Cmd::mnuClipBoardHistoryItem: return 2;
    default: return 1;
    }
}
// Where the items of a command start in the window's one list of actions: the commands in their
// order, each with as many places as it has items.
constexpr int firstAction(Cmd cmd)
{
    int k = 0;
    for (int c = 0; c < int(cmd); ++c)
        k += itemCount(Cmd(c));
    return k;
}
inline constexpr Cmd LastCmd = Cmd::mnuClipBoardHistoryItem;
inline constexpr int ActionCount = firstAction(LastCmd) + itemCount(LastCmd);

// A button of the main toolbar: the menu item whose command it runs, and how it looks.
struct ToolBarRow {
    Cmd cmd;
    const char *caption;
    const char *toolTip;
    int picture; // ":/icons/<picture>.png"
    bool stays;  // a check box drawn as a button: down while its window is up
};
// In the buttons' left-to-right order (ToolButton).
const std::array<ToolBarRow, ToolButtonCount> &toolBarRows();

// Creates every menu and item of the table on w, each item disabled unless the table starts it
// enabled (the commands enable theirs when they are provided), and fills w's list of actions.
void buildMainActions(frmQel &w);
// The window's own commands, the menus' show and hide handling, and the one dispatcher through
// which every item runs the command provided for it.
void connectMainActions(frmQel &w);
// Toggles the toolbar setting of item, one of the toolbar's right-press menu.
void toggleToolBarSetting(frmQel &w, QAction *item);
// The main toolbar's buttons from toolBarRows() and the eight NotePad buttons, on w.
void buildToolBars(frmQel &w);

} // namespace qel
