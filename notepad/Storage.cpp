// Loading and saving the open NotePad, with progress, questions and the backup rotation.
#include "notepad/Storage.h"

#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"

#include "platform/Services.h"

#include <QDir>
#include <QFile>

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
    const QString caption = withoutProgramDirectory(session, path.left(path.size() - 4)) +
                            QLatin1String(" - Qel v") + ProgramVersion +
                            QLatin1String(" by Brenhold");
    return shortened(caption, 62, 59);
}

QString PasswordRequiredCaption(const Session &session, const QString &path)
{
    const QString caption = QLatin1String("Qel - PassWord Required for the NotePad ") + Quote +
                            NotePadDisplayName(session, path);
    return shortened(caption, 63, 60) + Quote;
}

LoadOutcome LoadNotePad(const StorageContext &store, const QString &path, StorageView &view)
{
    Session &session = store.session;
    Services &services = store.services;
    view.setProgressCaption(QLatin1String("Loading NotePad ") +
                            quoted(NotePadDisplayName(session, path)) + QLatin1String("..."));
    LoadProgress bar{session, view};
    view.setProgressValue(0);
    view.setProgressMaximum(1);
    view.showProgress();
    view.processEvents();
    view.workStarted();
    while (session.TickRunning)
        view.processEvents();

    bool readingStarted = false;
    session.JustLoaded = true;
    view.loadStarting();

    ReadResult result;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        session.LoadingProgress = 1;
        bar.maximum = file.size() + 1;
        view.setProgressMaximum(bar.maximum);
        bar.set(1);
        readingStarted = true;
        // No NotePad comes near this size (the largest, encrypted, is under 40 MB); a bigger
        // file is refused rather than held in memory whole.
        const bool readOk = file.size() <= MaxNotePadFileSize;
        const QString caption = PasswordRequiredCaption(session, path);
        auto askPassword = [&]() -> std::optional<QString> {
            if (!services.passwordPrompt)
                return std::nullopt;
            return services.passwordPrompt->askPassword(caption);
        };
        if (readOk)
            result =
                readNotePad(file, askPassword, [&bar](qint64 v, bool fine) { bar.step(v, fine); });
        file.close();
    }
    bar.set(bar.maximum);
    session.LoadingProgress = -1;

    if (result.ok) {
        NotePad &np = result.notepad;
        np.UnsavedChanges = session.notepad.UnsavedChanges;
        session.LastTrayMinute = np.LastCheck;
        if (np.Tab > 0 && np.Clear && !path.endsWith(QLatin1String("log"), Qt::CaseInsensitive))
            np.Sheets[size_t(np.Tab - 1)].Text.clear();
        session.notepad = std::move(np);
        session.PasswordSeed =
            session.notepad.NotePadPassword.isEmpty() ? session.PasswordSeed : result.seed;
        if (path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            view.setNotePadCaption(MainWindowCaption(session, path));
        view.loadFinished();
        view.refreshFromModel();
        return LoadOutcome::Loaded;
    }

    if (!isCurrentNotePad(session, path))
        return result.passwordCancelled ? LoadOutcome::Cancelled : LoadOutcome::Corrupted;
    if (readingStarted) {
        Dialogs &dialogs = *services.dialogs;
        if (result.encrypted) {
            dialogs.message(QLatin1String("The PassWord Is INCORRECT Or The Current NotePad (") +
                                quoted(path) + QLatin1String(") Is CORRUPTED."),
                            FatalTitle, MsgIcon::Stop);
            view.endProgram();
            return LoadOutcome::Ended;
        }
        if (dialogs.message(QLatin1String("The Current NotePad (") + quoted(path) +
                                QLatin1String(") Is CORRUPTED. Do You Want to DELETE It?"),
                            WarningTitle, MsgIcon::Question, MsgButtons::YesNo,
                            1) != MsgAnswer::Yes ||
            dialogs.message(QStringLiteral("Do You REALLY Want to Delete the Current NotePad?"),
                            WarningTitle, MsgIcon::Stop, MsgButtons::YesNo, 1) != MsgAnswer::Yes) {
            view.endProgram();
            return LoadOutcome::Ended;
        }
        // The file was opened, so the password of the NotePad before it no longer applies.
        session.notepad.NotePadPassword.clear();
    }

    // Fresh start: a NotePad of defaults, saved at once.
    ApplyDefaultSettings(session, services, true);
    view.refreshFromModel();
    view.showCurrentSheet();
    view.setNotePadCaption(MainWindowCaption(session, path));
    view.loadFinished();
    SaveNotePad(store, view);
    return LoadOutcome::Loaded;
}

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
    view.workStarted();
    view.setProgressCaption(QStringLiteral("Saving Current NotePad..."));
    view.setProgressMaximum(np.NumberOfSheets + 1);
    view.setProgressValue(0);
    view.showProgress();
    session.LastSaveOK = true;
    view.syncEditorToModel();
    prepareForSave(np);

    FileLayer &files = store.files;
    const QString target = session.currentNotePadPath();
    Dialogs &dialogs = *services.dialogs;
    auto saveFailed = [&](const QString &error) {
        view.workEnded();
        dialogs.message(QLatin1String("The Current NotePad (") + quoted(target) +
                            QLatin1String(") Can NOT Be Saved:\r\n\r\n") + reason(error) +
                            QLatin1Char('.'),
                        WarningTitle, MsgIcon::Exclamation);
        session.LastSaveOK = false;
        return false;
    };

    // The new content goes to a temporary file first; the old file and the backups are touched
    // only once it is safely on the disk, so a crash or a full disk never costs the NotePad.
    const qint16 previousBackup = np.LastBackup;
    const bool rotate = np.NumberOfBackups > 0 && files.exists(target);
    if (rotate)
        np.LastBackup = qint16((np.LastBackup + 1) % np.NumberOfBackups);
    const QByteArray bytes = writeNotePad(np, session.PasswordSeed, session.ProgramDirectory,
                                          [&view](int step) { view.setProgressValue(step); });
    QString temp, error;
    if (!files.writeTemporary(session.ProgramDirectory, session.CurrentNotePadFile, bytes, temp,
                              error)) {
        np.LastBackup = previousBackup;
        return saveFailed(error);
    }

    if (rotate) {
        const QString backup = target + QLatin1String(".Backup-") +
                               QString::number(np.LastBackup).rightJustified(2, QLatin1Char('0')) +
                               QLatin1String(".log");
        const QString link = session.ProgramDirectory + QLatin1String("/~") +
                             QFileInfo(backup).fileName() + QLatin1String(".tmp");
        bool missing = false;
        bool kept = files.keepAs(target, link, error, missing);
        if (kept && !files.replace(link, backup, error)) {
            files.remove(link);
            kept = false;
        }
        if (kept) {
            view.backupMade();
        } else if (missing) {
            // Gone since the check: nothing to keep, the save goes on.
            np.LastBackup = previousBackup;
        } else {
            np.LastBackup = previousBackup;
            files.remove(temp);
            session.LastSaveOK = false;
            dialogs.message(QLatin1String("The Backup File of the Current NotePad (") +
                                quoted(backup) + QLatin1String(") Can NOT Be Saved:\r\n\r\n") +
                                reason(error) + QLatin1Char('.'),
                            WarningTitle, MsgIcon::Exclamation);
            // Overwriting the file now would lose the only copy of its previous content.
            return saveFailed(error);
        }
    }

    if (!files.replace(temp, target, error)) {
        files.remove(temp);
        np.LastBackup = previousBackup;
        return saveFailed(error);
    }
    // Left over by a save that was cut short (a crash, a kill).
    const QDir home(session.ProgramDirectory);
    for (const QString &stale : home.entryList(
             {QLatin1Char('~') + session.CurrentNotePadFile + QLatin1String(".??????.tmp"),
              QLatin1Char('~') + session.CurrentNotePadFile + QLatin1String(".Backup-??.log.tmp")},
             QDir::Files | QDir::Hidden))
        files.remove(home.filePath(stale));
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
    np.FindMatchCase = false;
    np.FindBackward = false;
    np.FindAllSheets = true;
    np.FindWholeWord = false;
    np.Print_Flag = true;
    session.LastTrayMinute = np.LastCheck;
    session.TrayRebuildCounter = 0;
}

} // namespace qel
