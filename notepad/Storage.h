// Loading and saving the NotePad: the load and save routines with their messages, and the default
// settings. The file format itself is in notepad/NotePadFile.h.
#pragma once

#include "notepad/NotePad.h"
#include "notepad/Session.h"

#include <QString>

namespace qel {

class FileLayer;
struct Services;

// What loading and saving reach besides the view: the session with its NotePad, the desktop's
// services and the file layer. The owner of the run-time state hands them out.
struct StorageContext {
    Session &session;
    Services &services;
    FileLayer &files;
};

// What loading and saving tell the windows: how far they are, what they did, what is to be shown.
// The main window implements it; tests use a small fake. Every member has a harmless default so a
// fake overrides only what it checks.
class StorageView {
public:
    virtual ~StorageView() = default;

    // Progress of a load or save: what runs, the range and the value reached, and that it began.
    virtual void setProgressCaption(const QString &) {}
    virtual void setProgressMaximum(qint64) {}
    virtual void setProgressValue(qint64) {}
    virtual void showProgress() {}
    // Let pending window events run once.
    virtual void processEvents() {}
    // Work begins (a load or save), and a save's work has ended, well or not.
    virtual void workStarted() {}
    virtual void workEnded() {}
    // A load begins: a running search ends, and the sheet to show is the loaded one's.
    virtual void loadStarting() {}
    // A NotePad is in memory after a load (the file's, or a fresh one of defaults).
    virtual void loadFinished() {}
    // Empty the find window's search and replacement texts (for a NotePad of defaults).
    virtual void clearFindTexts() {}
    // Show the current sheet's Text and Selection.
    virtual void showCurrentSheet() {}
    // The caption that names the open NotePad.
    virtual void setNotePadCaption(const QString &) {}
    // Bring the live text of the current sheet and its selection into the model (before a save).
    virtual void syncEditorToModel() {}
    // Show the NotePad now in the session everywhere: check marks, tabs and their font, NotePad
    // buttons, window positions. Called after a successful load and a fresh start.
    virtual void refreshFromModel() {}
    // A backup was made (there is one to restore now).
    virtual void backupMade() {}
    // The save completed.
    virtual void saved() {}
    // The fatal path: end the program at once, saving nothing. LoadNotePad returns Ended after
    // calling it.
    virtual void endProgram() {}
};

// How a load ended.
enum class LoadOutcome {
    // The file's NotePad is in memory; or, for the current NotePad when it could not be opened or
    // the user agreed to replace it as corrupted, a fresh one of defaults, saved at once.
    Loaded,
    // Another file (a backup, another NotePad) was unreadable or corrupted, or the password given
    // for it was wrong: session.notepad is exactly as before and need not be read again.
    Corrupted,
    // Another file asked for its password and the prompt was cancelled: nothing changed either.
    Cancelled,
    // The current NotePad failed and the loader said why; view.endProgram() has run.
    Ended,
};

// Reads a NotePad file into session.notepad. session.PasswordSeed stays that of the NotePad in
// memory.
LoadOutcome LoadNotePad(const StorageContext &store, const QString &path, StorageView &view);

// Writes session.notepad to ProgramDirectory/CurrentNotePadFile with the backup rotation. The
// outcome is in session.LastSaveOK and session.notepad.UnsavedChanges; also returned.
bool SaveNotePad(const StorageContext &store, StorageView &view);

// Default settings (the clock dates a fresh NotePad's LastCheck); with full also an empty NotePad
// of seven sheets. The secondary windows lose their places and open over the middle of the main
// window; the main window's left edge is left to the windows, which know the screen.
void ApplyDefaultSettings(Session &session, const Services &services, bool full);

// The name filter of a NotePad file's backups ("Work.ini.Backup-??.log"): a '[' of the name is
// itself, not the start of a set of characters that would take in another NotePad's backups.
QString backupFilesPattern(const QString &notePadFile);

// Display name of a NotePad file: path without a leading ProgramDirectory and without ".ini".
QString NotePadDisplayName(const Session &session, const QString &path);
// The main window's caption for a NotePad file path.
QString MainWindowCaption(const Session &session, const QString &path);
// The password window's caption when loading path.
QString PasswordRequiredCaption(const Session &session, const QString &path);

} // namespace qel
