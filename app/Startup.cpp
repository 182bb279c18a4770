/*
 * Settles what a start of the program depends on: the directory of the NotePads, the NotePad named
 * in the BootFile, the wishes on the command line, the state of the companion files and the place
 * of a form on its screen. The functions keep no state between calls. Those that take a session
 * build their file paths from its ProgramDirectory, which must therefore be set before they run.
 * The three companion checks return an empty text for a good file and a finished message for a bad
 * one, and leave showing it to the caller; only WriteBootFile brings up a box itself.
 */
#include "app/Startup.h"

#include "CompanionFiles.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadName.h"
#include "notepad/Session.h"
#include "platform/DataFolders.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace qel {

namespace {

const QString Quote = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

QString restoreText()
{
    return CrLf + CrLf +
           QCoreApplication::translate("Startup", "Restore It from a Distribution of Qel v%1.")
               .arg(ProgramVersion);
}

void warn(const Services &services, const QString &text)
{
    if (services.dialogs)
        services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

// Forward slashes, for the file calls; programFilePath turns the same path into the desktop's form
// for messages.
QString boolPath(const Session &session, const QString &name)
{
    return session.ProgramDirectory + QLatin1Char('/') + name;
}

QString companionPath(const Session &session, const QString &name)
{
    return QDir::toNativeSeparators(companionFilePath(session.ProgramDirectory, name));
}

// The companion files are a few kilobytes; anything far larger is not one of them.
constexpr qint64 MaxCompanionSize = 16 * 1024 * 1024;

// Reads a companion file whole; false with the system's description when it cannot. A named pipe
// or a device in its place is refused, never waited on.
bool readCompanion(const Session &session, const QString &name, QByteArray *content, QString *error)
{
    return readWholeFile(companionFilePath(session.ProgramDirectory, name), MaxCompanionSize,
                         *content, *error);
}

} // namespace

// QEL_HOME wins, and is taken without asking whether it exists or can be written. Without it the
// program's own folder serves, but only while no installed data folder is reported and the folder
// is writable; otherwise the user's data folder takes its place. A relative path is made absolute
// here, so that a later change of the working directory does not move the NotePads.
QString findProgramDirectory()
{
    QString dir = qEnvironmentVariable("QEL_HOME");
    if (dir.isEmpty()) {
        dir = QCoreApplication::applicationDirPath();
        // An installed program keeps NotePads in the user's data folder: also for root, who
        // could write into the installation but should not.
        if (!installedDataDirectory().isEmpty() || !QFileInfo(dir).isWritable())
            dir = userDataDirectory();
    }
    dir = QDir(dir).absolutePath();
    // The root "/" keeps its only slash; any other path must end without one, since file names are
    // joined to it with a slash.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void createProgramDirectory(const QString &directory)
{
    // Each missing level is made owner-only, as the desktop's rules ask for the data folders.
    const QFileInfo info(directory);
    if (info.exists() || directory.isEmpty())
        return;
    // Parents first, because mkdir makes a single level. With only /a present, a call for /a/b/c
    // goes up to /a, which ends the recursion, then makes /a/b and /a/b/c on the way back.
    createProgramDirectory(info.absolutePath());
    QDir().mkdir(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString programFilePath(const Session &session, const QString &fileName)
{
    return QDir::toNativeSeparators(boolPath(session, fileName));
}

// Takes only the first line, without its line end, and decodes it in the local 8-bit encoding that
// WriteBootFile uses. *name is written only on success, so a caller's default survives a missing,
// unreadable or empty file.
bool readBootFile(const Session &session, QString *name)
{
    std::unique_ptr<QFile> f;
    QString error;
    // Opened as the NotePads are: a named pipe in its place must not hang the start.
    if (FileLayer().open(boolPath(session, QStringLiteral("Qel.boot")), MaxCompanionSize, f,
                         error) != FileLayer::ReadOutcome::Read)
        return false;
    // The limit bounds what is read when the file holds no line break at all.
    const QByteArray line = f->readLine(4096);
    if (f->error() != QFileDevice::NoError)
        return false;
    QString first = QString::fromLocal8Bit(line);
    while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char('\r')))
        first.chop(1);
    if (first.isEmpty())
        return false;
    *name = first;
    return true;
}

void WriteBootFile(const Session &session, const Services &services)
{
    // Written whole beside it and then put in its place, owner-only, so that a failing write
    // (a full disk) leaves the old BootFile and says why in the system's words.
    const QString boot = boolPath(session, QStringLiteral("Qel.boot"));
    const QByteArray line = session.CurrentNotePadFile.toLocal8Bit() + "\r\n";
    FileLayer files;
    QString temp, error;
    if (files.writeTemporary(session.ProgramDirectory, QStringLiteral("Qel.boot"), line, temp,
                             error)) {
        // Each way to fail leaves its reason in error for the warning below. A failed replace also
        // leaves the temporary file behind, which is removed here.
        if (files.replace(temp, boot, error))
            return;
        files.remove(temp);
    }
    warn(services,
         QCoreApplication::translate("Startup", "The File %1 Can NOT Be Saved:\r\n\r\n%2.")
             .arg(Quote + programFilePath(session, QStringLiteral("Qel.boot")) + Quote, error));
}

// Only the command line is raised to upper case: upperSwitch must come in capitals or it is never
// found.
bool hasSwitch(const QString &commandLine, const QString &upperSwitch)
{
    return commandLine.toUpper().contains(upperSwitch);
}

bool isHelpOnlyStart(const QString &commandLine)
{
    const QString upper = commandLine.trimmed().toUpper();
    return upper.contains(QLatin1String("/?")) || upper.contains(QLatin1String("/H"));
}

// The three answers are worked out independently: a request for help does not suppress the others,
// so the caller decides which goes first.
StartOptions parseCommandLine(const QString &commandLine, const QString &directory)
{
    StartOptions o;
    o.helpOnly = isHelpOnlyStart(commandLine);
    o.hidden = hasSwitch(commandLine.trimmed(), QStringLiteral("/M"));
    o.open = parseOpenSwitch(commandLine, directory);
    return o;
}

// Finds the name after "/OPEN:" and the file it stands for. Without the switch, present stays
// unset; a name that may not be opened comes back with refused set, and with the name still filled
// in. A file that does not exist yet is no reason to refuse.
OpenSwitch parseOpenSwitch(const QString &commandLine, const QString &directory)
{
    OpenSwitch r;
    const qsizetype p = commandLine.toUpper().indexOf(QLatin1String("/OPEN:"));
    if (p < 0)
        return r;
    r.present = true;
    QString name = commandLine.mid(p + 6).trimmed();
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // "/OPEN:Work /M" ends the name at the next switch; "/OPEN:dir/Work" is a path.
        const QString rest = name.mid(slash + 1).trimmed().toUpper();
        const bool nextIsSwitch = rest.isEmpty() || rest.startsWith(QLatin1Char('M')) ||
                                  rest.startsWith(QLatin1Char('?')) ||
                                  rest.startsWith(QLatin1Char('H')) ||
                                  rest.startsWith(QLatin1String("OPEN:"));
        // "Work /M" and "Work/M" both give Work. In "dir/Work" the slash is at 3, follows a letter
        // and is followed by no switch, so the request is refused instead of opening "dir". The
        // test for slash > 0 also keeps name[slash - 1] within the text.
        if (slash > 0 && !name[slash - 1].isSpace() && !nextIsSwitch)
            r.refused = true;
        name = name.left(slash).trimmed();
    }
    // "Work" and "Work.INI" mean the same NotePad; the ending is put back below in lower case.
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        name.chop(4);
    r.name = name;

    if (r.refused || !isNotePadName(name)) {
        r.refused = true;
        return r;
    }
    const QString wanted = name + QStringLiteral(".ini");
    const QDir dir(directory);
    const QStringList listed = dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    r.file = wanted;
    // Lets "/OPEN:work" reach an existing Work.ini where the file system tells case apart;
    // otherwise a second NotePad could arise beside it. Without a match, file stays the name as
    // typed.
    for (const QString &entry : listed) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            r.file = entry;
            break;
        }
    }
    const QFileInfo info(dir.filePath(r.file));
    if (info.exists()) {
        // A link in the directory may point elsewhere: the file behind it must lie directly in
        // this directory. Both sides are canonical, so a NotePads' directory that is itself
        // reached through a link still passes.
        const QString real = QFileInfo(info.canonicalFilePath()).absolutePath();
        if (real != QDir(directory).canonicalPath())
            r.refused = true;
    }
    return r;
}

// Adds each byte less its position, counted from 1 and taken modulo modulus, to start. With start
// 0 and modulus 10 the bytes 65 and 66 give (65 - 1) + (66 - 2) = 128. The cast keeps bytes from
// 128 up positive where char is signed. modulus must not be 0.
long long companionSum(const QByteArray &content, long long start, long long modulus)
{
    long long sum = start;
    for (qsizetype i = 0; i < content.size(); ++i)
        sum += static_cast<unsigned char>(content[i]) - ((i + 1) % modulus);
    return sum;
}

QString checkReadMe(const Session &session, QString *readMeText)
{
    QByteArray content;
    QString error;
    QString reason;
    // The system's description gets its full stop here, because the message below ends with the
    // bare reason and the other reason brings its own.
    if (!readCompanion(session, QStringLiteral("ReadMe.txt"), &content, &error))
        reason = error + QLatin1Char('.');
    else if (content.size() != companion::ReadMeLength ||
             companionSum(content, companion::ReadMeStart, companion::Modulus) !=
                 companion::ReadMeSum)
        reason = QCoreApplication::translate("Startup", "The File is CORRUPTED.");
    if (reason.isEmpty()) {
        // Latin-1 turns each byte into one character, so the decoding cannot fail. The text is
        // handed out only once length and sum agree.
        if (readMeText)
            *readMeText = QString::fromLatin1(content);
        return {};
    }
    // Both texts go into one arg() call, which fills the places together: a "%2" inside the path
    // is not taken for a place of its own.
    return QCoreApplication::translate("Startup",
                                       "Qel Can NOT Open the ReadMe File (%1):\r\n\r\n%2")
               .arg(Quote + companionPath(session, QStringLiteral("ReadMe.txt")) + Quote, reason) +
           restoreText();
}

QString checkHelpFile(const Session &session)
{
    const QString file = Quote + companionPath(session, QStringLiteral("Qel.hlp")) + Quote;
    std::unique_ptr<QFile> f;
    QString error;
    switch (FileLayer().open(companionFilePath(session.ProgramDirectory, QStringLiteral("Qel.hlp")),
                             MaxCompanionSize, f, error)) {
    case FileLayer::ReadOutcome::Read: break;
    case FileLayer::ReadOutcome::Missing:
        error = QString::fromLocal8Bit(std::strerror(ENOENT));
        [[fallthrough]];
    case FileLayer::ReadOutcome::Failed:
        return QCoreApplication::translate("Startup",
                                           "Qel Can NOT Open the Help File (%1):\r\n\r\n%2.")
                   .arg(file, error) +
               restoreText();
    }
    // Only the length is compared; the content is not read.
    if (f->size() != companion::HelpLength)
        return QCoreApplication::translate("Startup", "The Help File (%1) Is CORRUPTED.")
                   .arg(file) +
               restoreText();
    return {};
}

QString checkDescriptionFile(const Session &session)
{
    QByteArray content;
    QString error;
    QString reason;
    if (!readCompanion(session, QStringLiteral("FILE_ID.DIZ"), &content, &error))
        reason = error + QLatin1Char('.');
    else if (content.size() != companion::DizLength ||
             companionSum(content, companion::DizStart, companion::Modulus) != companion::DizSum)
        reason = QCoreApplication::translate("Startup", "The File is CORRUPTED.");
    if (reason.isEmpty())
        return {};
    return QCoreApplication::translate("Startup", "Qel Can NOT Open the File %1:\r\n\r\n%2")
               .arg(Quote + companionPath(session, QStringLiteral("FILE_ID.DIZ")) + Quote, reason) +
           restoreText();
}

QString readMeWarningBoxText(const QString &warning)
{
    return CrLf + QString(24, QLatin1Char(' ')) +
           QCoreApplication::translate("Startup", "Qel Warning! ") + CrLf + CrLf + warning;
}

QString demoText()
{
    const QStringList lines = {
        QCoreApplication::translate("Startup",
                                    "[Demo to Show the Appearence of the Sheets of the Selected "
                                    "Tabs or, in Case of Ambiguity, of the Focused One.]"),
        QString(),
        QCoreApplication::translate("Startup", "Qel v%1 - Notes Manager/Scheduler (WIN 32).")
            .arg(ProgramVersion),
        QCoreApplication::translate("Startup",
                                    "Click on its System Tray icon to get NotePads of max 64 "
                                    "Sheets, a Scheduler/Alarm and Tabs, Clip-Board History, Text "
                                    "Encryption, Sorting, AutoSaving, Statistics... and much much "
                                    "more!"),
        QCoreApplication::translate(
            "Startup", "Qel is freeware: use it, copy it and give it to your friends."),
        QStringLiteral("       -+----+---------+----+-"),
        QCoreApplication::translate("Startup", "Feedback and suggestions are welcome at "
                                               "qel@example.org; news on https://example.org/qel."),
    };
    return lines.join(CrLf) + CrLf;
}

// Centres the form on the reference, then keeps it on the screen; all lengths are in twips. With
// 15 twips to a pixel, a screen of 0 to 15000, a reference at 12000 of size 3000 and a form of
// 6000, the centre gives 10500; the end, 16500, is past 15015, so the form moves back to 9015.
qint64 placeAxis(qint64 referenceStart, qint64 referenceSize, qint64 formSize, qint64 screenStart,
                 qint64 screenSize, qint64 twipsPerPixel)
{
    qint64 x = static_cast<qint64>(std::nearbyint(double(referenceSize - formSize) / 2.0)) +
               referenceStart;
    const qint64 screenEnd = screenStart + screenSize;
    if (formSize + x > screenEnd + twipsPerPixel)
        x = screenEnd + twipsPerPixel - formSize;
    // Comes last so that the start wins for a form larger than the screen: its left or top edge
    // stays in view and the far end runs over.
    return x < screenStart ? screenStart : x;
}

void PlaceForm(const Session &session, QWidget *form, QWidget *owner)
{
    // An owner that is only a part of a window is no reference to centre on: the form stays where
    // it is.
    if (!form || (owner && !owner->isWindow()))
        return;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qint64 tx = session.TwipsPerPixelX, ty = session.TwipsPerPixelY;
    const QRect area = screen->geometry();
    // Without an owner the reference is the primary screen itself, so the form is centred there.
    const QRect ref = owner ? owner->frameGeometry() : area;
    const QRect me = form->frameGeometry();
    const qint64 x =
        placeAxis(qint64(ref.left()) * tx, qint64(ref.width()) * tx, qint64(me.width()) * tx,
                  qint64(area.left()) * tx, qint64(area.width()) * tx, tx);
    const qint64 y =
        placeAxis(qint64(ref.top()) * ty, qint64(ref.height()) * ty, qint64(me.height()) * ty,
                  qint64(area.top()) * ty, qint64(area.height()) * ty, ty);
    // Back from twips to pixels: 9015 at 15 to a pixel is 601. Both factors must be other than 0.
    // move() places a window by its outer frame, which matches the frame sizes measured above.
    form->move(int(std::nearbyint(double(x) / double(tx))),
               int(std::nearbyint(double(y) / double(ty))));
}

} // namespace qel
