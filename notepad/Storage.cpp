// Loading and saving the open NotePad, with progress, questions and the backup rotation.
#include "notepad/Storage.h"

#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <optional>

namespace qel {

namespace {

const QChar Quote = QLatin1Char('"');
constexpr qint64 MaxNotePadFileSize = 64LL * 1024 * 1024;

QString quoted(const QString &s)
{
    return Quote + s + Quote;
}

// The platform's error texts sometimes end in a full stop; the messages add their own.
QString reason(QString error)
{
    while (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return error;
}

QString withoutProgramDirectory(const Session &session, const QString &path)
{
    const QString dir = session.ProgramDirectory + QLatin1Char('/');
    if (path.startsWith(dir, Qt::CaseInsensitive))
        return path.mid(dir.size());
    if (path.startsWith(session.ProgramDirectory, Qt::CaseInsensitive))
        return path.mid(session.ProgramDirectory.size());
    return path;
}

QString shortened(const QString &s, int longest, int keep)
{
    return s.size() > longest ? s.left(keep) + QLatin1String("...") : s;
}

bool isCurrentNotePad(const Session &session, const QString &path)
{
    return path.compare(session.currentNotePadPath(), Qt::CaseInsensitive) == 0;
}

// The present MinuteStamp in ten-thousandths (whole days, then the minute of the day).
qint64 presentMinuteStamp(const Services &services)
{
    const QDateTime now = services.clock ? services.clock->now() : QDateTime::currentDateTime();
    const int y = now.date().year();
    if (y < 1997 || y > 9999)
        return 0;
    qint64 stamp = (365LL * y - 728905 + (y - 1996) / 4) * 10000;
    if (y > 2000)
        stamp -= 75LL * (y - 2000);
    stamp += qint64(now.date().dayOfYear()) * 10000;
    stamp += 60 * now.time().hour() + now.time().minute();
    return stamp;
}

// The curtain's progress bar as the loader drives it.
struct LoadProgress {
    Session &session;
    StorageView &view;
    qint64 maximum = 1;
    qint64 value = 0;

    void set(qint64 v)
    {
        value = v;
        view.setProgressValue(v);
    }
    void step(qint64 v, bool fine)
    {
        if (!fine)
            session.LoadingProgress = v;
        if (v < maximum && v != value)
            set(v);
    }
};

} // namespace

QString NotePadDisplayName(const Session &session, const QString &path)
{
    QString name = withoutProgramDirectory(session, path);
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString MainWindowCaption(const Session &session, const QString &path)
{
    const QString caption =
        QCoreApplication::translate("Storage", "%1 - Qel v%2 by Brenhold")
            .arg(withoutProgramDirectory(session, path.left(path.size() - 4)), ProgramVersion);
    return shortened(caption, 62, 59);
}

QString PasswordRequiredCaption(const Session &session, const QString &path)
{
    // The password window knows its required mode by this start (frmPassWord.h).
    const QString caption =
        QCoreApplication::translate("Storage", "Qel - PassWord Required for the NotePad ") + Quote +
        NotePadDisplayName(session, path);
    return shortened(caption, 63, 60) + Quote;
}

namespace {

// Sheets whose text the file holds whole but a save would cut (another program wrote them).
QList<int> longSheets(const NotePad &np)
{
    QList<int> sheets;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        if (np.Sheets[size_t(i)].Text.size() > MaxSheetText)
            sheets.append(i + 1);
    return sheets;
}

// A copy of the file source beside path, under a name no backup rotation touches
// ("Work.ini.Whole-<date>-<time>.txt" for a file with sheets too long to save). A copy of the same
// bytes that is there already serves again.
QString keepCopy(FileLayer &files, const QString &path, const QString &source, QLatin1String kind,
                 QString &error)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1Char('.') + kind + QLatin1Char('-');
    const QDir dir = info.absoluteDir();
    const qint64 size = QFileInfo(source).size();
    QByteArray hash; // hashed only when a copy of the same size is there
    for (const QString &name : dir.entryList({prefix + QLatin1String("*.txt")}, QDir::Files)) {
        QByteArray old;
        QString ignored;
        if (QFileInfo(dir.filePath(name)).size() != size)
            continue;
        if (hash.isEmpty() && hashFile(files, source, MaxNotePadFileSize, hash, ignored) !=
                                  FileLayer::ReadOutcome::Read)
            break;
        if (hashFile(files, dir.filePath(name), size, old, ignored) ==
                FileLayer::ReadOutcome::Read &&
            old == hash)
            return dir.filePath(name);
    }
    const QString copy = dir.filePath(
        prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QLatin1String(".txt"));
    QString temp;
    if (!files.copyTemporary(dir.path(), info.fileName(), source, MaxNotePadFileSize, temp, error))
        return {};
    if (!files.replace(temp, copy, error)) {
        files.remove(temp);
        return {};
    }
    return copy;
}

QString sheetNumbers(const QList<int> &sheets)
{
    QStringList numbers;
    for (int n : sheets)
        numbers.append(QString::number(n));
    return numbers.join(QLatin1String(", "));
}

// Whether the whole file is kept.
bool warnOfLongSheets(const StorageContext &store, const QString &path, const QString &source,
                      const QList<int> &sheets)
{
    QString text = (sheets.size() == 1
                        ? QCoreApplication::translate(
                              "Storage", "The Text of the Sheet %1 of the NotePad %2 Is Longer "
                                         "Than 65,534 Characters: the Next Save Keeps Only the "
                                         "First 65,534 Characters of Each.\r\n\r\n")
                        : QCoreApplication::translate(
                              "Storage", "The Texts of the Sheets %1 of the NotePad %2 Are Longer "
                                         "Than 65,534 Characters: the Next Save Keeps Only the "
                                         "First 65,534 Characters of Each.\r\n\r\n"))
                       .arg(sheetNumbers(sheets), quoted(QDir::toNativeSeparators(path)));
    QString error;
    const QString copy = keepCopy(store.files, path, source, QLatin1String("Whole"), error);
    if (!copy.isEmpty())
        text += QCoreApplication::translate("Storage", "The Whole File Is Kept in %1.")
                    .arg(quoted(QDir::toNativeSeparators(copy)));
    else
        text += QCoreApplication::translate(
                    "Storage", "A Copy of the Whole File Can NOT Be Saved:\r\n\r\n%1.\r\n\r\n"
                               "Until One Is Kept, the NotePad Is Not Saved: Free Some Space on "
                               "the Disk, or Shorten the Sheet to 65,534 Characters.")
                    .arg(reason(error));
    store.services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation);
    return !copy.isEmpty();
}

// A NotePad read whole from the file source (path, or the file the link path names) becomes the
// one in memory and on the windows.
void takeLoaded(const StorageContext &store, const QString &path, const QString &source,
                ReadResult &result, StorageView &view)
{
    Session &session = store.session;
    NotePad &np = result.notepad;
    np.UnsavedChanges = session.notepad.UnsavedChanges;
    session.LastTrayMinute = np.LastCheck;
    // A backup is never the file a save writes: the versions are those of the NotePad's file.
    if (!path.endsWith(QLatin1String(".log"), Qt::CaseInsensitive)) {
        session.Versions.clear();
        session.Versions.add(result.fileHash, np, false);
    }
    if (np.Tab > 0 && np.Clear && !path.endsWith(QLatin1String("log"), Qt::CaseInsensitive))
        np.Sheets[size_t(np.Tab - 1)].Text.clear();
    session.notepad = std::move(np);
    session.PasswordSeed =
        session.notepad.NotePadPassword.isEmpty() ? session.PasswordSeed : result.seed;
    // A backup is never the file a save writes.
    if (!path.endsWith(QLatin1String(".log"), Qt::CaseInsensitive))
        session.KnownFile = stampOf(path, result.fileHash);
    if (path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        view.setNotePadCaption(MainWindowCaption(session, path));
    view.loadFinished();
    view.refreshFromModel();
    const QList<int> sheets = longSheets(session.notepad);
    session.WholeCopyKept = false;
    if (!sheets.isEmpty() && store.services.dialogs)
        session.WholeCopyKept = warnOfLongSheets(store, path, source, sheets);
}

} // namespace

LoadOutcome LoadNotePad(const StorageContext &store, const QString &path, StorageView &view)
{
    Session &session = store.session;
    Services &services = store.services;
    view.setProgressCaption(QCoreApplication::translate("Storage", "Loading NotePad %1...")
                                .arg(quoted(NotePadDisplayName(session, path))));
    LoadProgress bar{session, view};
    view.setProgressValue(0);
    view.setProgressMaximum(1);
    view.showProgress();
    view.processEvents();
    view.workStarted();
    while (session.TickRunning)
        view.processEvents();

    session.JustLoaded = true;
    view.loadStarting();

    ReadResult result;
    QString readError;
    std::unique_ptr<QFile> file;
    FileLayer::ReadOutcome outcome = store.files.open(path, MaxNotePadFileSize, file, readError);
    if (outcome == FileLayer::ReadOutcome::Read) {
        session.LoadingProgress = 1;
        bar.maximum = file->size() + 1;
        view.setProgressMaximum(bar.maximum);
        bar.set(1);
        const QString caption = PasswordRequiredCaption(session, path);
        auto askPassword = [&]() -> std::optional<QString> {
            if (!services.passwordPrompt)
                return std::nullopt;
            return services.passwordPrompt->askPassword(caption);
        };
        // Piece by piece: the file's bytes are never held whole beside the decoded sheets.
        result =
            readNotePad(*file, askPassword, [&bar](qint64 v, bool fine) { bar.step(v, fine); });
        file.reset();
        if (!result.readError.isEmpty()) {
            outcome = FileLayer::ReadOutcome::Failed;
            readError = result.readError;
        }
    }
    bar.set(bar.maximum);
    session.LoadingProgress = -1;

    if (result.ok) {
        takeLoaded(store, path, path, result, view);
        return LoadOutcome::Loaded;
    }

    if (!isCurrentNotePad(session, path))
        return result.passwordCancelled ? LoadOutcome::Cancelled : LoadOutcome::Corrupted;
    Dialogs &dialogs = *services.dialogs;
    if (outcome == FileLayer::ReadOutcome::Failed) {
        // The file is there but cannot be read now (no permission, an I/O error): a fresh start
        // would bury it in the backups, so it is left alone and the program ends.
        dialogs.message(QCoreApplication::translate(
                            "Storage", "Qel Can NOT Read the Current NotePad (%1):\r\n\r\n"
                                       "%2.\r\n\r\nThe File Is Left As It Is and Qel Ends.")
                            .arg(quoted(QDir::toNativeSeparators(path)), reason(readError)),
                        FatalTitle, MsgIcon::Stop);
        view.endProgram();
        return LoadOutcome::Ended;
    }
    if (outcome == FileLayer::ReadOutcome::Read) {
        if (result.encrypted) {
            dialogs.message(
                QCoreApplication::translate(
                    "Storage",
                    "The PassWord Is INCORRECT Or The Current NotePad (%1) Is CORRUPTED.")
                    .arg(quoted(path)),
                FatalTitle, MsgIcon::Stop);
            view.endProgram();
            return LoadOutcome::Ended;
        }
        if (dialogs.message(
                QCoreApplication::translate(
                    "Storage", "The Current NotePad (%1) Is CORRUPTED. Do You Want to DELETE It?")
                    .arg(quoted(path)),
                WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes ||
            dialogs.message(QCoreApplication::translate(
                                "Storage", "Do You REALLY Want to Delete the Current NotePad?"),
                            WarningTitle, MsgIcon::Stop, MsgButtons::YesNo, 1) != MsgAnswer::Yes) {
            view.endProgram();
            return LoadOutcome::Ended;
        }
        // The file was opened, so the password of the NotePad before it no longer applies.
        session.notepad.NotePadPassword.clear();
        // The user agreed to replace it: the save puts it into the backups without asking.
        session.KnownFile = stampOf(path, result.fileHash);
    }

    // Fresh start: a NotePad of defaults, saved at once.
    ApplyDefaultSettings(session, services, true);
    view.clearFindTexts();
    view.refreshFromModel();
    view.showCurrentSheet();
    view.setNotePadCaption(MainWindowCaption(session, path));
    view.loadFinished();
    SaveNotePad(store, view);
    return LoadOutcome::Loaded;
}

namespace {

enum class DiskCheck { Unchanged, Cancelled, Reloaded, Failed };

// The NotePad written beside its file, under a name no backup rotation touches
// ("Work.ini.Unsaved-<date>-<time>.txt"), when nobody can be asked whether to replace the file.
QString writeAside(FileLayer &files, const QString &target, const QByteArray &bytes,
                   QLatin1String kind, QString &error)
{
    const QFileInfo info(target);
    const QString copy = info.absoluteDir().filePath(
        info.fileName() + QLatin1Char('.') + kind + QLatin1Char('-') +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QLatin1String(".txt"));
    QString temp;
    if (!files.writeTemporary(info.absolutePath(), info.fileName(), bytes, temp, error))
        return {};
    if (!files.replace(temp, copy, error)) {
        files.remove(temp);
        return {};
    }
    return copy;
}

// Before a save: has another program (a sync tool, an editor, a second machine) changed the file
// since Qel read or wrote it? Then the user chooses: overwrite it (it becomes the newest backup,
// as any old file), take the file from the disk instead of the NotePad in memory, or not save.
DiskCheck checkDiskFile(const StorageContext &store, const QString &target, const QString &real,
                        StorageView &view, QString &error)
{
    Session &session = store.session;
    Services &services = store.services;
    FileLayer &files = store.files;
    const FileStamp &known = session.KnownFile;
    if (!known.known() || known.path.compare(target, Qt::CaseInsensitive) != 0)
        return DiskCheck::Unchanged;
    const QFileInfo info(real);
    if (!info.exists() && !info.isSymLink()) {
        // Deleted or moved away by another program: nothing there to lose, but writing it anew
        // may undo what the user did elsewhere. Nobody to ask: it is written anew.
        if (session.Unattended || !services.dialogs)
            return DiskCheck::Unchanged;
        const MsgAnswer again = services.dialogs->message(
            QCoreApplication::translate(
                "Storage", "The Current NotePad (%1) Was Deleted or Moved Away by Another Program "
                           "after Qel Read or Saved It.\r\n\r\n<Yes> Writes It Again with the "
                           "NotePad of Qel.\r\n<No> Does Not Save Now.\r\n\r\nDo You Want to "
                           "Write It Again?")
                .arg(quoted(QDir::toNativeSeparators(target))),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 0);
        return again == MsgAnswer::Yes ? DiskCheck::Unchanged : DiskCheck::Cancelled;
    }
    QByteArray hash;
    // The bytes decide, not the time: a sync tool or a copy that puts back the same bytes has
    // changed nothing.
    if (info.size() == known.size) {
        // A file that cannot be read now was not changed by anybody: the save says why it stops.
        const FileLayer::ReadOutcome read = hashFile(files, real, MaxNotePadFileSize, hash, error);
        if (read == FileLayer::ReadOutcome::Failed)
            return DiskCheck::Failed;
        if (read == FileLayer::ReadOutcome::Read && hash == known.hash)
            return DiskCheck::Unchanged;
    }

    // Without backups the file from the disk is kept beside the NotePad instead.
    const bool backups = session.notepad.NumberOfBackups > 0;
    if (session.Unattended || !services.dialogs) {
        // Nobody to ask (the desktop session ends): overwritten as on <Yes>, never without a copy;
        // without one the NotePad is written beside it instead.
        if (backups || !keepCopy(files, target, real, QLatin1String("Changed"), error).isEmpty())
            return DiskCheck::Unchanged;
        NotePad np = session.notepad;
        prepareForSave(np);
        writeAside(files, target, writeNotePad(np, session.PasswordSeed, session.ProgramDirectory),
                   QLatin1String("Unsaved"), error);
        return DiskCheck::Cancelled;
    }
    Dialogs &dialogs = *services.dialogs;
    const MsgAnswer answer = dialogs.message(
        (backups
             ? QCoreApplication::translate(
                   "Storage", "The Current NotePad (%1) Was Changed on the Disk by Another Program "
                              "after Qel Read or Saved It.\r\n\r\n<Yes> Overwrites It with the "
                              "NotePad of Qel (the File on the Disk Goes into the Backups).\r\n"
                              "<No> Loads the File from the Disk instead, Dropping the Changes "
                              "Made in Qel.\r\n<Cancel> Does Not Save Now.\r\n\r\nDo You Want to "
                              "Overwrite the File on the Disk?")
             : QCoreApplication::translate(
                   "Storage", "The Current NotePad (%1) Was Changed on the Disk by Another Program "
                              "after Qel Read or Saved It.\r\n\r\n<Yes> Overwrites It with the "
                              "NotePad of Qel (the File on the Disk Is Kept beside It).\r\n"
                              "<No> Loads the File from the Disk instead, Dropping the Changes "
                              "Made in Qel.\r\n<Cancel> Does Not Save Now.\r\n\r\nDo You Want to "
                              "Overwrite the File on the Disk?"))
            .arg(quoted(QDir::toNativeSeparators(target))),
        WarningTitle, MsgIcon::Question, MsgButtons::YesNoCancel, 2);
    if (answer == MsgAnswer::Yes) {
        if (backups)
            return DiskCheck::Unchanged;
        if (!keepCopy(files, target, real, QLatin1String("Changed"), error).isEmpty())
            return DiskCheck::Unchanged;
        dialogs.message(QCoreApplication::translate(
                            "Storage", "The File on the Disk (%1) Can NOT Be Kept:\r\n\r\n"
                                       "%2.\r\n\r\nThe NotePad of Qel Is Not Saved.")
                            .arg(quoted(QDir::toNativeSeparators(target)), reason(error)),
                        WarningTitle, MsgIcon::Exclamation);
        return DiskCheck::Cancelled;
    }
    if (answer != MsgAnswer::No)
        return DiskCheck::Cancelled;

    const QString caption = PasswordRequiredCaption(session, target);
    std::unique_ptr<QFile> file;
    ReadResult result;
    bool readable =
        files.open(real, MaxNotePadFileSize, file, error) == FileLayer::ReadOutcome::Read;
    if (readable) {
        result = readNotePad(*file, [&]() -> std::optional<QString> {
            if (!services.passwordPrompt)
                return std::nullopt;
            return services.passwordPrompt->askPassword(caption);
        });
        file.reset();
        readable = result.readError.isEmpty();
        error = result.readError;
    }
    if (!readable) {
        dialogs.message(QCoreApplication::translate(
                            "Storage", "Qel Can NOT Read the Current NotePad (%1):\r\n\r\n"
                                       "%2.\r\n\r\nThe NotePad of Qel Is Not Saved.")
                            .arg(quoted(QDir::toNativeSeparators(target)), reason(error)),
                        WarningTitle, MsgIcon::Exclamation);
        return DiskCheck::Cancelled;
    }
    if (!result.ok) {
        dialogs.message(QCoreApplication::translate(
                            "Storage", "The Current NotePad on the Disk (%1) Can NOT Be Loaded: It "
                                       "Is CORRUPTED Or Its PassWord Was Not Given.\r\n\r\nThe "
                                       "NotePad of Qel Is Not Saved.")
                            .arg(quoted(QDir::toNativeSeparators(target))),
                        WarningTitle, MsgIcon::Exclamation);
        return DiskCheck::Cancelled;
    }
    session.JustLoaded = true;
    view.loadStarting();
    takeLoaded(store, target, real, result, view);
    session.KnownFile = stampOf(real, result.fileHash);
    session.KnownFile.path = target;
    session.notepad.UnsavedChanges = false;
    view.showCurrentSheet();
    view.saved();
    return DiskCheck::Reloaded;
}

// The progress of a save: one step for the alarm lists, then one for each sheet.
void showSaveProgress(StorageView &view, const NotePad &np)
{
    view.workStarted();
    view.setProgressCaption(QCoreApplication::translate("Storage", "Saving Current NotePad..."));
    view.setProgressMaximum(np.NumberOfSheets + 1);
    view.setProgressValue(0);
    view.showProgress();
}

// The file a save of target writes into, in real; nothing when it may be written, else why not.
// A NotePad that is a link is saved into the file it names, so the link stays a link; only a
// file of the NotePads' own directory, as for names given at start.
std::optional<QString> fileToSave(const Session &session, const QString &target, QString &real)
{
    real = target;
    if (const QFileInfo link(target); link.isSymLink()) {
        const QFileInfo named(link.symLinkTarget());
        real = named.exists() ? named.canonicalFilePath() : named.absoluteFilePath();
        const QString home = QDir(session.ProgramDirectory).canonicalPath();
        if (QFileInfo(real).absolutePath() != home ||
            QFileInfo(real).absoluteDir().canonicalPath() != home)
            return QCoreApplication::translate("Storage",
                                               "It Is a Link to a File outside the Directory %1")
                .arg(quoted(QDir::toNativeSeparators(session.ProgramDirectory)));
    }
    // Another program put a directory or a pipe in the file's place: there is nothing to keep
    // in the backups, and nothing is replaced.
    if (const QFileInfo info(real); info.exists() && !info.isFile())
        return info.isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR))
                            : QCoreApplication::translate("Storage", "It Is Not a Regular File");
    return std::nullopt;
}

// Backup number n of the NotePad file target (backupFilesPattern finds them all).
QString backupFileName(const QString &target, int n)
{
    return target + QLatin1String(".Backup-") +
           QString::number(n).rightJustified(2, QLatin1Char('0')) + QLatin1String(".log");
}

enum class BackupStep { Made, Gone, Failed };

// The file on the disk becomes backup. It is linked under a temporary name first, which then
// takes the old backup's place, so that a failure leaves the old backup as it was.
BackupStep makeBackup(FileLayer &files, const Session &session, const QString &real,
                      const QString &backup, QString &error)
{
    const QString link = session.ProgramDirectory + QLatin1String("/~") +
                         QFileInfo(backup).fileName() + QLatin1String(".tmp");
    bool missing = false;
    bool kept = files.keepAs(real, link, error, missing);
    if (kept && !files.replace(link, backup, error)) {
        files.remove(link);
        kept = false;
    }
    if (kept)
        return BackupStep::Made;
    return missing ? BackupStep::Gone : BackupStep::Failed;
}

// Left over by a save that was cut short (a crash, a kill): this NotePad's own only, matched by
// name exactly ("[A]lpha.ini" and "*.ini" are names too, not patterns).
void removeStaleTemporaries(FileLayer &files, const Session &session, const QString &realName)
{
    const QDir home(session.ProgramDirectory);
    const QRegularExpression own(QLatin1String("\\A~(?:") + QRegularExpression::escape(realName) +
                                 QLatin1String("\\.[^/]{6}\\.tmp|") +
                                 QRegularExpression::escape(session.CurrentNotePadFile) +
                                 QLatin1String("\\.Backup-[^/]{2}\\.log\\.tmp)\\z"));
    for (const QString &stale :
         home.entryList({QStringLiteral("~*.tmp")}, QDir::Files | QDir::Hidden))
        if (own.match(stale).hasMatch())
            files.remove(home.filePath(stale));
}

} // namespace

QString backupFilesPattern(const QString &notePadFile)
{
    return QString(notePadFile).replace(QLatin1Char('['), QLatin1String("[[]")) +
           QStringLiteral(".Backup-??.log");
}

namespace {

// One save of the current NotePad: the file it goes to, and how a step that stops it ends.
struct SaveRun {
    const StorageContext &store;
    StorageView &view;
    Dialogs &dialogs;
    const QString target;
    QString real;
    QString error;

    // The save stops without a word more: the user said no, or nobody could be asked.
    bool stop()
    {
        view.workEnded();
        store.session.LastSaveOK = false;
        return false;
    }

    // The save stops, and says why.
    bool fail(const QString &why)
    {
        view.workEnded();
        dialogs.message(QCoreApplication::translate(
                            "Storage", "The Current NotePad (%1) Can NOT Be Saved:\r\n\r\n%2.")
                            .arg(quoted(target), reason(why)),
                        WarningTitle, MsgIcon::Exclamation);
        store.session.LastSaveOK = false;
        return false;
    }
};

// A file its owner made read-only is replaced only when the user says so, and stays
// read-only; nobody to ask: the NotePad goes beside it. False when the save stops.
bool mayReplaceReadOnly(SaveRun &run, bool unattended)
{
    Session &session = run.store.session;
    if (unattended) {
        NotePad aside = session.notepad;
        prepareForSave(aside);
        writeAside(run.store.files, run.target,
                   writeNotePad(aside, session.PasswordSeed, session.ProgramDirectory),
                   QLatin1String("Unsaved"), run.error);
        return false;
    }
    return run.dialogs.message(
               QCoreApplication::translate(
                   "Storage", "The NotePad Is Read-Only (%1).\r\n\r\n<Yes> Replaces It with the "
                              "NotePad of Qel; It Stays Read-Only.\r\n<No> Does Not Save "
                              "Now.\r\n\r\nDo You Want to Replace It?")
                   .arg(quoted(QDir::toNativeSeparators(run.target))),
               WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes;
}

// A sheet too long to save is cut only once the whole of it is kept somewhere. False when the
// save stops (it has said why).
bool keepWholeText(SaveRun &run, bool unattended)
{
    Session &session = run.store.session;
    FileLayer &files = run.store.files;
    const QList<int> sheets = longSheets(session.notepad);
    if (sheets.isEmpty() || session.WholeCopyKept)
        return true;
    // The copy is of the file the sheets came from, while it still holds them.
    QString copy;
    QByteArray hash;
    const FileStamp &known = session.KnownFile;
    if (known.known() && known.path.compare(run.target, Qt::CaseInsensitive) == 0 &&
        hashFile(files, run.real, MaxNotePadFileSize, hash, run.error) ==
            FileLayer::ReadOutcome::Read &&
        hash == known.hash)
        copy = keepCopy(files, run.target, run.real, QLatin1String("Whole"), run.error);
    else if (run.error.isEmpty())
        run.error = QCoreApplication::translate(
            "Storage", "The File on the Disk No Longer Holds the Whole Text");
    if (copy.isEmpty()) {
        run.stop();
        run.dialogs.message(
            (sheets.size() == 1
                 ? QCoreApplication::translate(
                       "Storage", "The Current NotePad (%1) Is Not Saved: the Text of the Sheet %2 "
                                  "Is Longer Than 65,534 Characters, and a Copy of the Whole File "
                                  "Can NOT Be Saved:\r\n\r\n%3.\r\n\r\nThe Text Stays in Qel. "
                                  "Free Some Space on the Disk, or Shorten the Sheet to 65,534 "
                                  "Characters, and Save Again.")
                 : QCoreApplication::translate(
                       "Storage",
                       "The Current NotePad (%1) Is Not Saved: the Texts of the Sheets "
                       "%2 Are Longer Than 65,534 Characters, and a Copy of the Whole "
                       "File Can NOT Be Saved:\r\n\r\n%3.\r\n\r\nThe Text Stays in "
                       "Qel. Free Some Space on the Disk, or Shorten the Sheet to 65,534 "
                       "Characters, and Save Again."))
                .arg(quoted(run.target), sheetNumbers(sheets), reason(run.error)),
            WarningTitle, MsgIcon::Exclamation);
        return false;
    }
    session.WholeCopyKept = true;
    if (!unattended)
        run.dialogs.message(QCoreApplication::translate(
                                "Storage", "The Whole File Is Kept in %1: the Save Keeps Only the "
                                           "First 65,534 Characters of Each Sheet.")
                                .arg(quoted(QDir::toNativeSeparators(copy))),
                            WarningTitle, MsgIcon::Information);
    return true;
}

// The file on the disk becomes the newest backup before the written temp takes its place.
// False when the save stops (temp removed, and it has said why).
bool rotateBackup(SaveRun &run, qint16 previousBackup, const QString &temp)
{
    Session &session = run.store.session;
    NotePad &np = session.notepad;
    const QString backup = backupFileName(run.target, np.LastBackup);
    switch (makeBackup(run.store.files, session, run.real, backup, run.error)) {
    case BackupStep::Made: run.view.backupMade(); break;
    case BackupStep::Gone: // since the check: nothing to keep, the save goes on
        np.LastBackup = previousBackup;
        break;
    case BackupStep::Failed:
        np.LastBackup = previousBackup;
        run.store.files.remove(temp);
        session.LastSaveOK = false;
        run.dialogs.message(QCoreApplication::translate(
                                "Storage", "The Backup File of the Current NotePad (%1) Can NOT "
                                           "Be Saved:\r\n\r\n%2.")
                                .arg(quoted(backup), reason(run.error)),
                            WarningTitle, MsgIcon::Exclamation);
        // Overwriting the file now would lose the only copy of its previous content.
        return run.fail(run.error);
    }
    return true;
}

} // namespace

bool SaveNotePad(const StorageContext &store, StorageView &view)
{
    Session &session = store.session;
    Services &services = store.services;
    if (!session.SavingEnabled) {
        session.LastSaveOK = false;
        if (services.sound)
            services.sound->beep();
        return false;
    }
    NotePad &np = session.notepad;
    showSaveProgress(view, np);
    session.LastSaveOK = true;
    view.syncEditorToModel();
    if (session.BeforeSave && !session.Unattended && services.dialogs)
        session.BeforeSave();

    FileLayer &files = store.files;
    SaveRun run{store, view, *services.dialogs, session.currentNotePadPath(), {}, {}};
    if (const std::optional<QString> refused = fileToSave(session, run.target, run.real))
        return run.fail(*refused);
    const QString &real = run.real;
    const QString realDir = QFileInfo(real).absolutePath();
    const QString realName = QFileInfo(real).fileName();

    switch (checkDiskFile(store, run.target, real, view, run.error)) {
    case DiskCheck::Unchanged: break;
    case DiskCheck::Cancelled: return run.stop();
    case DiskCheck::Reloaded: view.workEnded(); return true;
    case DiskCheck::Failed: return run.fail(run.error);
    }
    const bool unattended = session.Unattended || !services.dialogs;

    const QFileInfo current(real);
    const bool readOnly =
        current.exists() && !current.permissions().testFlag(QFileDevice::WriteOwner);
    if (readOnly && !mayReplaceReadOnly(run, unattended))
        return run.stop();
    if (!keepWholeText(run, unattended))
        return false;
    prepareForSave(np);

    // The new content goes to a temporary file first; the old file and the backups are touched
    // only once it is safely on the disk, so a crash or a full disk never costs the NotePad.
    const qint16 previousBackup = np.LastBackup;
    const bool rotate = np.NumberOfBackups > 0 && files.exists(real);
    if (rotate)
        np.LastBackup = qint16((np.LastBackup + 1) % np.NumberOfBackups);
    const QByteArray bytes = writeNotePad(np, session.PasswordSeed, session.ProgramDirectory,
                                          [&view](int step) { view.setProgressValue(step); });
    QString temp;
    if (!files.writeTemporary(realDir, realName, bytes, temp, run.error)) {
        np.LastBackup = previousBackup;
        return run.fail(run.error);
    }
    // Read-only for its owner alone, as the file it replaces was made by its owner.
    if (readOnly)
        QFile::setPermissions(temp, QFileDevice::ReadOwner);
    if (rotate && !rotateBackup(run, previousBackup, temp))
        return false;

    if (!files.replace(temp, real, run.error)) {
        // In its place already, only not yet sure to outlast a power cut: the next save must
        // not take it for another program's change.
        if (!QFileInfo::exists(temp)) {
            session.KnownFile = stampOf(real, contentHash(bytes));
            session.KnownFile.path = run.target;
        }
        files.remove(temp);
        np.LastBackup = previousBackup;
        return run.fail(run.error);
    }
    const QByteArray written = contentHash(bytes);
    session.KnownFile = stampOf(real, written);
    session.KnownFile.path = run.target;
    session.Versions.add(written, np, true);
    removeStaleTemporaries(files, session, realName);
    np.UnsavedChanges = false;
    view.saved();
    view.workEnded();
    return session.LastSaveOK;
}

void ApplyDefaultSettings(Session &session, const Services &services, bool full)
{
    NotePad &np = session.notepad;
    if (full) {
        np.NumberOfSheets = 7;
        np.CurrentSheet = 0;
        np.LastCheck = presentMinuteStamp(services) - 1;
        np.AlarmLists[0].clear();
        np.AlarmLists[1].clear();
        for (Sheet &s : np.Sheets) {
            s.Caption.clear();
            s.Text.clear();
        }
        for (int i = 0; i < 7; ++i)
            np.Sheets[size_t(i)].Caption = QStringLiteral("-");
        // A new NotePad is in the form that every version reads.
        np.Form = FileForm::Windows1252;
    }
    np.FileVersion =
        qint16(ProgramVersion.at(0).digitValue() * 100 + ProgramVersion.mid(2, 2).toInt());
    np.AlwaysOnTop = false;
    np.CloseHides = true;
    np.ConfirmQuit = true;
    np.NumberOfBackups = 6;
    np.LastBackup = std::min<qint16>(np.LastBackup, 5);
    np.RebuildTrayIcon = 0;
    np.StartingTab = 0;
    np.ShowNotePads = false;
    np.NotePadsAtBottom = true;
    np.ToolBarAtBottom = true;
    np.ToolBarPictures = true;
    np.ToolBarTexts = true;
    np.TabsFontEffects = {true, false, false, false};
    np.TabsFontName = QStringLiteral("Times New Roman");
    np.TabsFontSize = 12;
    np.AlarmAppearance = {QStringLiteral("Courier New"), 9, SystemWindowBackground,
                          SystemWindowText, FontEffects{}};
    np.Bottom = false;
    np.Sound = true;
    np.Clear = false;
    np.Tab = 0;
    np.MaxLength = 10000;
    np.Separator = QStringLiteral("\r\n-+----+---------+----+-\r\n");
    for (Sheet &s : np.Sheets) {
        s.BackColor = SystemWindowBackground;
        s.FontColor = SystemWindowText;
        s.Effects = FontEffects{};
        s.FontName = QStringLiteral("Courier New");
        s.FontSize = 9;
        s.ScrollBarX = 0;
        s.SortCases = false;
        s.SelStart = 0;
        s.SelLength = 0;
    }
    // The main window's size; its place and the other windows' are set by the windows.
    np.QelPos.Width = 552.0 * session.TwipsPerPixelX;
    np.QelPos.Height = 401.0 * session.TwipsPerPixelY;
    np.QelPos.Top = 28.0 * session.TwipsPerPixelY;
    // Not placed yet: each secondary window opens over the middle of the main window.
    for (WindowPos *p : {&np.AlarmPos, &np.AboutPos, &np.OptionsPos, &np.PrintPos, &np.DeletePos,
                         &np.OpenPos, &np.RestorePos, &np.StatisticsPos, &np.FindPos})
        *p = WindowPos{};
    np.FindMatchCase = false;
    np.FindBackward = false;
    np.FindAllSheets = true;
    np.FindWholeWord = false;
    np.Print_Flag = true;
    session.LastTrayMinute = np.LastCheck;
    session.TrayRebuildCounter = 0;
}

} // namespace qel
