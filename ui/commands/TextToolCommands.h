// The text-tool commands of the main window: sorting the selected lines (both orders), justifying
// the selected text to a width the user types, and summing the numbers in the selected columns.
#pragma once

namespace qel {

class MainView;
struct Services;
struct Session;

// Provides mnuSortItem, mnuTrosItem (and so cmdSort, cmdTros), mnuJustifyItem and mnuSommaItem;
// creates the summation results window as a child of the main window. Call once, before Load.
void installTextToolCommands(MainView &main, Session &session, Services &services);

} // namespace qel
