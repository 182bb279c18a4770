// The sheet rules of the tab commands: add an empty sheet, remove the current one, shift it one
// place left or right, and the caption a rename gives. They live in the scheduler's library, as
// the Options window's tab list does (OptionsTabList.h), because moving sheets renumbers the sheet
// that every alarm entry shows; the renumbering of every stored sheet reference is checked
// without a window.
#pragma once

#include "notepad/NotePad.h"

#include <QString>

#include <optional>

namespace qel {

struct NotePad;

// Sheet numbers in the NotePad (clipboard Tab, StartingTab, the show field of every alarm entry
// of both lists) count from 1, 0 meaning none. Every function below expects the current sheet's
// Text to hold the editor's text already.

// Inserts an empty sheet at CurrentSheet; the sheets from there on move one place right, and the
// new one, captioned "-", takes the look of the sheet that was current. False when already full.
bool addSheet(NotePad &n);

// The question Remove asks first; empty when nothing would be lost or changed.
QString removeWarning(const NotePad &n);
// Removes the current sheet; alarms that showed it show their message from now on. CurrentSheet
// stays at the same place unless the last sheet went. False when it is the only sheet.
bool removeSheet(NotePad &n);

// Sposta, "move":
// Exchanges the current sheet with its neighbour (direction -1 left, +1 right); the moved sheet
// stays current and every reference follows its sheet. False at either end.
bool Sposta(NotePad &n, int direction);

// The caption a Rename answer gives, nothing when it leaves the caption unchanged. `tooLong`
// reports an answer that had to be cut to 64 characters, `leftOut` the characters a NotePad file
// in `form` cannot hold, which the caption goes without.
std::optional<QString> renameCaption(const QString &answer, bool *tooLong = nullptr,
                                     QString *leftOut = nullptr,
                                     FileForm form = FileForm::Windows1252);

} // namespace qel
