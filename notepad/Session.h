// The program's run-time state around the one open NotePad: where files live, what the loader,
// the saver and the periodic tick are doing, and the flags the windows consult.
#pragma once

#include "notepad/NotePad.h"

#include <QSize>
#include <QString>

namespace qel {

struct Session {
    NotePad notepad;

    QString ProgramDirectory;   // absolute, without a trailing separator
    QString CurrentNotePadFile; // file name only, e.g. "Work.ini"

    bool SavingEnabled = true;
    bool LastSaveOK = true;
    qint64 LoadingProgress = -1; // -1 when no load runs
    bool JustLoaded = false;
    bool SheetDisplayPending = false;
    bool TickRunning = false;
    bool SkipNextActivation = false;
    bool SuppressActivation = false;
    bool MainWindowShown = false;
    bool QuitRequested = false;
    int OptionsStartCode = 0;

    // Start-up: the command line as one text (switches are searched in it), the screen's twips
    // per pixel, and the main window's size limits in pixels.
    QString CommandLine;
    int TwipsPerPixelX = 15;
    int TwipsPerPixelY = 15;
    QSize MinTrackSize;
    QSize MaxTrackSize;

    float PasswordSeed = 1.0f;      // seed of the cipher derived from NotePadPassword
    bool PasswordCancelled = false; // the last load's password prompt was cancelled

    qint64 LastTrayMinute = 0; // same scale as NotePad::LastCheck
    int TrayRebuildCounter = 0;
    QString LastClipboardText;

    // Full path of the current NotePad file.
    QString currentNotePadPath() const
    {
        return ProgramDirectory + QLatin1Char('/') + CurrentNotePadFile;
    }
};

// The one session of the running program. Tests may replace its contents freely.
inline Session &session()
{
    static Session s;
    return s;
}

} // namespace qel
