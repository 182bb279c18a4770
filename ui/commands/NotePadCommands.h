// The NotePad commands of the main window: opening a listed NotePad (its menu item or its button),
// creating a new NotePad, saving the current one under a new name, and through the browser
// frmFiles opening one not listed, restoring a backup and deleting a NotePad.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qel {

class MainView;
struct Services;
struct Session;

// Provides mnuLoadItem(0..7) (and so the NotePad buttons optINI), mnuLoad9Item, mnuNewItem,
// mnuSaveAsItem, mnuRestoreItem and mnuKillItem.
// writeBootFile records the current NotePad for the next start (the program passes
// WriteBootFile). Call once, before Load. Returns the opening of a NotePad of the directory by
// its file name, as a listed one is opened, or its creation when it is not there (for a second
// start that hands its "/OPEN:" over).
std::function<void(const QString &)>
installNotePadCommands(MainView &main, Session &session, Services &services,
                       std::function<void()> writeBootFile = {});

// A NotePad name as typed, made into a file name of the program directory: nothing when the
// answer is empty; cut to 64 characters with a beep; ".ini" appended unless present. A name
// that isNotePadName refuses gets a warning (nothing returned).
std::optional<QString> notePadFileFromAnswer(const Session &session, const Services &services,
                                             const QString &answer);

// Esiste, "it exists":
// True when fileName (in the program directory) may not be used: it exists, is not empty and
// the user did not agree to overwrite it.
bool Esiste(const Session &session, const Services &services, const QString &fileName);

} // namespace qel
