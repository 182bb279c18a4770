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
// enabled (the commands enable theirs when they are provided), and fills w's named items.
void buildMainActions(frmQel &w);
// The window's own commands, the menus' show and hide handling, and the one dispatcher through
// which every item runs the command provided for it.
void connectMainActions(frmQel &w);
// Toggles the toolbar setting of item, one of the toolbar's right-press menu.
void toggleToolBarSetting(frmQel &w, QAction *item);
// The main toolbar's buttons from toolBarRows() and the eight NotePad buttons, on w.
void buildToolBars(frmQel &w);
// The item of a command; nothing for an index a numbered command does not have.
QAction *mainAction(const frmQel &w, Cmd cmd, int index);

} // namespace qel
