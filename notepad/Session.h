// The run-time state around the one open NotePad that the file and the scheduler need: where files
// live, what the loader, the saver and the periodic tick are doing. The windows' own flags are in
// ui/main/WindowFlags.h; the owner of the run-time state (app/Runtime.h) holds the one Session.
#pragma once

#include "notepad/FileLayer.h"
#include "notepad/Merge.h"
#include "notepad/NotePad.h"
#include "notepad/ProgramAllowances.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace qel {

// What the windows follow in the model: they connect to these signals instead of being told by
// every command that changes the NotePad.
class NotePadEvents final : public QObject, public FlagWatcher {
    Q_OBJECT
public:
    void flagChanged(bool on) override { emit unsavedChanged(on); }

signals:
    // NotePad::UnsavedChanges flipped.
    void unsavedChanged(bool on);
    // Sheet texts changed outside the editor box (a capture, a removed sheet, the Options
    // window): the commands that need some text follow.
    void textsChanged();
};

struct SessionState {
    NotePad notepad;

    QString ProgramDirectory;   // absolute, without a trailing separator
    QString CurrentNotePadFile; // file name only, e.g. "Work.ini"

    bool SavingEnabled = true;
    bool LastSaveOK = true;
    qint64 LoadingProgress = -1; // -1 when no load runs
    // A NotePad was loaded or made, so the one in memory is whole: until then (at start-up)
    // there is nothing that the end of the desktop session may write.
    bool NotePadInMemory = false;
    // Loads under way, with their questions and password prompts (LoadUnderWay).
    int LoadsUnderWay = 0;
    // A sheet too long to save came with the NotePad, and a copy of the whole of it is kept
    // (".Whole-<date>-<time>.txt"): only then may a save cut it.
    bool WholeCopyKept = false;
    bool JustLoaded = false;
    bool TickRunning = false;
    bool QuitRequested = false;

    // The screen's twips per pixel, set by start-up: the NotePad keeps window places in twips.
    int TwipsPerPixelX = 15;
    int TwipsPerPixelY = 15;

    float PasswordSeed = 1.0f; // seed of the cipher derived from NotePadPassword

    // The NotePad file as last read or written, to notice another program's change before a save.
    FileStamp KnownFile;
    // The NotePad as its file held it when Qel last read or wrote it (and a few before): what a
    // change on the disk is merged against.
    KnownVersions Versions;
    // Run by a save with the user there, before it looks at the file on the disk: a change
    // made there since is merged into the NotePad in memory first (ui/commands/LiveReload).
    std::function<void()> BeforeSave;
    // The program ends without the user (the desktop session ends): a save asks nothing, and a
    // file changed on the disk is overwritten, going into the backups.
    bool Unattended = false;

    qint64 LastTrayMinute = 0; // same scale as NotePad::LastCheck
    int TrayRebuildCounter = 0;
    QString LastClipboardText;

    // The NotePads (file names) whose user chose in this run to keep them readable by earlier
    // versions: the question about characters beyond the code page is not asked for them again.
    QStringList KeptReadable;
    bool FormQuestionOpen = false;
    // What the clipboard history left out of the NotePad ClipboardLeftOutFile, said when the
    // window is next shown.
    QString ClipboardLeftOut;
    QString ClipboardLeftOutFile;

    // The programs the user allowed the NotePads' alarms to start.
    ProgramAllowances allowances;

    // Whether a save that nobody asked for (the end of the desktop session, SIGTERM) may write
    // the NotePad in memory: only a whole one, and never while a load, one of its questions or
    // its password prompt runs, where the NotePad is half read, a fresh one of defaults, or the
    // file's replacement is still being asked about.
    bool mayWriteUnattended() const
    {
        return NotePadInMemory && LoadsUnderWay == 0 && LoadingProgress == -1;
    }

    // Full path of the current NotePad file.
    QString currentNotePadPath() const
    {
        return ProgramDirectory + QLatin1Char('/') + CurrentNotePadFile;
    }
};

// The state with the signals that the windows follow. Assigning another Session's state (a test's
// fresh start) keeps the signals and their connections.
struct Session : SessionState {
    Session() { notepad.UnsavedChanges.watchBy(&events); }
    Session(const Session &) = delete;
    Session &operator=(const Session &other)
    {
        SessionState::operator=(other);
        return *this;
    }

    NotePadEvents events;
};

// Marks a load (or a password prompt of one) under way for as long as it lives.
class LoadUnderWay {
public:
    explicit LoadUnderWay(SessionState &session) : session_(session) { ++session_.LoadsUnderWay; }
    ~LoadUnderWay() { --session_.LoadsUnderWay; }
    LoadUnderWay(const LoadUnderWay &) = delete;
    LoadUnderWay &operator=(const LoadUnderWay &) = delete;

private:
    SessionState &session_;
};

} // namespace qel
