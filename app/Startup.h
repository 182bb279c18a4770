// Start-up of the program and the module-wide routines around it: where files live, the BootFile,
// the command line, the companion files and placing windows.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qel {

struct Services;
struct Session;

// The directory of NotePads: QEL_HOME when set, else the executable's, else (installed, or not
// writable) the user's data folder.
QString findProgramDirectory();
// Makes the program directory, and any missing folder above it, owner-only.
void createProgramDirectory(const QString &directory);
// A file of the program directory, as shown in messages (native separators, full path).
QString programFilePath(const Session &session, const QString &fileName);

// Reads the first line of the BootFile; false when it is missing, unreadable or empty.
bool readBootFile(const Session &session, QString *name);
// Writes CurrentNotePadFile into the BootFile; warns when that fails.
void WriteBootFile(const Session &session, const Services &services);

// Every switch is searched anywhere in the upper-cased command line.
bool hasSwitch(const QString &commandLine, const QString &upperSwitch);
bool isHelpOnlyStart(const QString &commandLine);

// The outcome of "/OPEN:" for a given directory.
struct OpenSwitch {
    bool present = false;
    bool refused = false; // isNotePadName refuses the name, or it is a path
    QString name;         // as typed after trimming and without ".ini"
    QString file;         // the file to open, as the directory lists it when it is there
};
OpenSwitch parseOpenSwitch(const QString &commandLine, const QString &directory);

// The command line, parsed once at start-up into what the rest of the program is told.
struct StartOptions {
    bool helpOnly = false; // "/?" or "/H": the informations about the program, then the end
    bool hidden = false;   // "/M": the first activation hides the window into the tray
    OpenSwitch open;       // "/OPEN:"
};
StartOptions parseCommandLine(const QString &commandLine, const QString &directory);

// Companion files: the warning to show, empty when the file is as distributed.
long long companionSum(const QByteArray &content, long long start, long long modulus);
QString checkReadMe(const Session &session, QString *readMeText);
QString checkHelpFile(const Session &session);
QString checkDescriptionFile(const Session &session);
// What the About window's read-me box shows after a failed check.
QString readMeWarningBoxText(const QString &warning);

// The read-me text that start-up read, or its warning, for the About window's box.
QString startupReadMeText(bool *isWarning = nullptr);

// The seven lines that the Options window previews sheets with.
QString demoText();

// One axis of PlaceForm, in twips; wide arithmetic so large and several screens work.
qint64 placeAxis(qint64 referenceStart, qint64 referenceSize, qint64 formSize, qint64 screenStart,
                 qint64 screenSize, qint64 twipsPerPixel);
// Centres form over owner, or over the screen without owner; keeps it on the screen.
void PlaceForm(const Session &session, QWidget *form, QWidget *owner = nullptr);

class MainView;
struct Runtime;
// Start-up up to showing the main window, with rt as the owner of the run-time state (it must
// outlive the window); nothing when the program ends instead (help-only start, a NotePad that may
// not be replaced).
MainView *startQel(Runtime &rt, const QString &commandLine);
// The whole start-up and the event loop; returns the exit code. commandLine is every argument after
// the program name, joined by blanks.
int Main(const QString &commandLine);

} // namespace qel
