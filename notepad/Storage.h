// Loading and saving the NotePad: the file reader and writer, the load and save routines with
// their messages, and the default settings.
#pragma once

#include "NotePad.h"
#include "Session.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

namespace qel {

// What loading and saving need from the windows. The main window implements it; tests use a
// small fake. Every member has a harmless default so a fake overrides only what it checks.
class StorageView {
public:
    virtual ~StorageView() = default;

    // The curtain: lblLoading's caption and prbLoading's maximum, value and visibility.
    virtual void setLoadingCaption(const QString &) {}
    virtual void setProgressMaximum(qint64) {}
    virtual void setProgressValue(qint64) {}
    virtual void showProgress() {}
    // Let pending window events run once.
    virtual void processEvents() {}
    // Hourglass pointer on the main window (only when it shows the default pointer; the start-up
    // pointer stays), and back to the default pointer after a save.
    virtual void setHourglass() {}
    virtual void setDefaultPointer() {}
    // Close the find window when it is open (untick cmdFind and mnuFindItem, hide frmTrova).
    virtual void closeFindWindow() {}
    // Put the current sheet's Text and Selection into its editor box.
    virtual void showCurrentSheet() {}
    virtual void setMainCaption(const QString &) {}
    // Copy the live editor text and its selection into the current Sheet (before a save).
    virtual void syncEditorToModel() {}
    // Show the NotePad now in the session on every window: check marks, tab strip and its font,
    // NotePad buttons, window positions. Called after a successful load and a fresh start.
    virtual void refreshFromModel() {}
    // A backup was made: enable mnuRestoreItem.
    virtual void backupMade() {}
    // The save completed: run the main window's resize handling.
    virtual void saved() {}
    // The fatal path: remove the tray icon (when SavingEnabled), give the window procedure back
    // and end the program at once, saving nothing. LoadNotePad returns false after calling it.
    virtual void endProgram() {}
};

// Reads a NotePad file. Returns true when a NotePad is in memory afterwards: the file's, or a
// fresh one of defaults when the current NotePad could not be opened or the user agreed to
// replace a corrupted one. Returns false, with path set to "NO!", when another file (a backup,
// another NotePad) fails; session.notepad is then exactly as before and the caller need not
// reload it. Returns false after view.endProgram() on the fatal paths of the current NotePad.
// session.PasswordCancelled tells whether the password prompt was cancelled (for the caller's
// message); session.PasswordSeed stays that of the NotePad in memory.
bool LoadNotePad(Session &session, QString &path, StorageView &view);

// Writes session.notepad to ProgramDirectory/CurrentNotePadFile with the backup rotation. The
// outcome is in session.LastSaveOK and session.notepad.UnsavedChanges; also returned.
bool SaveNotePad(Session &session, StorageView &view);

// Default settings; with full also an empty NotePad of seven sheets. Windows positions other than
// the main window's size and top are left to the windows (refreshFromModel / PlaceForm).
void ApplyDefaultSettings(Session &session, bool full);

// The pure reader and writer, without files or windows.
struct ReadResult {
    bool ok = false;
    bool encrypted = false;         // the title line said so
    bool passwordCancelled = false; // encrypted, and the prompt gave nothing
    float seed = 1.0f;              // PasswordSeed of the password given
    int errorLine = 0;              // 1-based line where the file was found corrupted
    NotePad notepad;                // CurrentSheet set from StartingTab
};

// Called as reading proceeds: fine false with the new LoadingProgress (the file position rounded
// down to 128 bytes, plus 5 before a text is decrypted), fine true with a bar value only, during
// the decryption of long texts. May be empty.
using ReadProgress = std::function<void(qint64 value, bool fine)>;
// Asked once for an encrypted file; nothing means cancelled.
using PasswordSource = std::function<std::optional<QString>()>;

ReadResult readNotePad(const QByteArray &fileBytes, const PasswordSource &password,
                       const ReadProgress &progress = {});
// The same from an open file, read piece by piece as the reader goes, so that the whole file is
// never held beside the texts decoded from it. The file is closed while the password is asked.
ReadResult readNotePad(QFileDevice &file, const PasswordSource &password,
                       const ReadProgress &progress = {});

// Brings the fields into the shape the file keeps, as a save does in memory (texts cut to 65534
// characters and one trailing CR dropped).
void prepareForSave(NotePad &np);

// The file's bytes. programDirectory is the one shown in a plain title line; seed is the
// PasswordSeed of np.NotePadPassword (unused when it is empty). progress gets 1 after the alarm
// lists and i + 2 after sheet i.
QByteArray writeNotePad(const NotePad &np, float seed, const QString &programDirectory,
                        const std::function<void(int)> &progress = {});

// Display name of a NotePad file: path without a leading ProgramDirectory and without ".ini".
QString NotePadDisplayName(const Session &session, const QString &path);
// The main window's caption for a NotePad file path.
QString MainWindowCaption(const Session &session, const QString &path);
// The password window's caption when loading path.
QString PasswordRequiredCaption(const Session &session, const QString &path);

} // namespace qel
