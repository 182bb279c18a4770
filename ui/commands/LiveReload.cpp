#include "ui/commands/LiveReload.h"

#include "notepad/ConflictCopies.h"
#include "notepad/FileLayer.h"
#include "notepad/Merge.h"
#include "notepad/NotePadFile.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace qel {

// What the watcher did, for following two computers' merges ("qel.sync.info=true").
Q_LOGGING_CATEGORY(lcSync, "qel.sync", QtWarningMsg)

namespace {

constexpr qint64 MaxFileSize = 64LL * 1024 * 1024;
constexpr int ListedParts = 12;

const QString Quote = QStringLiteral("\"");

} // namespace

LiveReload::LiveReload(MainView &main, Session &session, Services &services, FileLayer &files)
    : QObject(main.widget()), main_(main), session_(session), services_(services), files_(files),
      watcher_(new QFileSystemWatcher(this)), quiet_(new QTimer(this)), retry_(new QTimer(this)),
      noticeTimer_(new QTimer(this))
{
    quiet_->setSingleShot(true);
    quiet_->setInterval(QuietMs);
    retry_->setSingleShot(true);
    retry_->setInterval(250);
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(60 * 1000);
    connect(quiet_, &QTimer::timeout, this, &LiveReload::check);
    connect(retry_, &QTimer::timeout, this, &LiveReload::check);
    connect(noticeTimer_, &QTimer::timeout, this, [this] {
        // The title names the NotePad again, unless something else has changed it since.
        if (!notice_.isEmpty() && main_.widget()->windowTitle().endsWith(notice_))
            main_.setCaption(MainWindowCaption(session_, session_.currentNotePadPath()));
        notice_.clear();
    });
    // A replace by rename is seen on the file (which then is no longer watched) and on the
    // folder, where the conflict copies appear too.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { quiet_->start(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { quiet_->start(); });
    // A save merges a change on the disk first, instead of asking whether to overwrite it.
    session.BeforeSave = [this] {
        if (running_ || QApplication::activeModalWidget())
            return;
        const QScopedValueRollback<bool> running(running_, true);
        const QScopedValueRollback<bool> saving(saving_, true);
        watch();
        checkFile();
    };
    std::function<void()> before = main.hooks().notePadLoaded;
    main.hooks().notePadLoaded = [this, before] {
        if (before)
            before();
        // Another NotePad, or the same read again: its conflict copies are looked at too.
        watch();
        quiet_->start();
    };
}

LiveReload::~LiveReload()
{
    // The session outlives the window: its saves no longer come here.
    session_.BeforeSave = nullptr;
}

bool LiveReload::heldBack() const
{
    const Session &s = session_;
    return main_.isBusy() || QApplication::activeModalWidget() || s.LoadsUnderWay > 0 ||
           s.LoadingProgress != -1 || s.TickRunning || !s.NotePadInMemory;
}

void LiveReload::watch()
{
    const QString path = session_.currentNotePadPath();
    if (path != watched_) {
        if (!watcher_->files().isEmpty())
            watcher_->removePaths(watcher_->files());
        if (!watcher_->directories().isEmpty())
            watcher_->removePaths(watcher_->directories());
        watched_ = path;
        unreadable_.clear();
    }
    if (!watcher_->directories().contains(session_.ProgramDirectory))
        watcher_->addPath(session_.ProgramDirectory);
    // After a replace by rename the watcher has dropped the file: it is watched again.
    if (!watcher_->files().contains(path) && QFileInfo::exists(path))
        watcher_->addPath(path);
}

void LiveReload::check()
{
    if (!session_.SavingEnabled || session_.CurrentNotePadFile.isEmpty())
        return;
    // A change that comes while a merge asks is looked at once the question is answered.
    if (running_ || heldBack()) {
        retry_->start();
        return;
    }
    const QScopedValueRollback<bool> running(running_, true);
    watch();
    checkFile();
    checkConflictCopies();
    emit checked();
}

ReadResult LiveReload::readWithPassword(const QByteArray &bytes) const
{
    // An encrypted NotePad is read with the password already given, never asked again.
    const QString password = session_.notepad.NotePadPassword;
    return readNotePad(bytes, [&password]() -> std::optional<QString> {
        if (password.isEmpty())
            return std::nullopt;
        return password;
    });
}

void LiveReload::checkFile()
{
    const QString path = session_.currentNotePadPath();
    const FileStamp &known = session_.KnownFile;
    if (!known.known() || known.path.compare(path, Qt::CaseInsensitive) != 0 ||
        session_.Versions.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    // Gone, or not readable now: the save deals with it, as before.
    if (!readWholeFile(path, MaxFileSize, bytes, error))
        return;
    const QByteArray hash = contentHash(bytes);
    if (hash == known.hash || unreadable_.value(path) == hash)
        return;
    const ReadResult read = readWithPassword(bytes);
    if (!read.ok) {
        // Half written, corrupted, or under another password: the NotePad in memory stays, and
        // the file is read again when it changes.
        unreadable_.insert(path, hash);
        show(tr(" - Changed on the Disk: Not Readable Yet"));
        return;
    }
    unreadable_.remove(path);
    NotePad theirs = read.notepad;
    // Made beside this Qel's last write, it may still hold the text that write replaced.
    if (session_.Versions.newestWritten())
        if (const NotePad *before = session_.Versions.readBeforeNewest())
            keepUnseenWrites(*before, session_.Versions.newest(), theirs);
    takeIn(session_.Versions.newest(), theirs, bytes, QString());
}

void LiveReload::checkConflictCopies()
{
    const QString dir = session_.ProgramDirectory;
    for (const QString &name : conflictCopiesIn(dir, session_.CurrentNotePadFile)) {
        const QString path = dir + QLatin1Char('/') + name;
        QByteArray bytes;
        QString error;
        if (!readWholeFile(path, MaxFileSize, bytes, error))
            continue;
        const QByteArray hash = contentHash(bytes);
        if (unreadable_.value(path) == hash || session_.Versions.isEmpty())
            continue;
        const ReadResult read = readWithPassword(bytes);
        if (!read.ok) {
            unreadable_.insert(path, hash);
            continue;
        }
        takeIn(session_.Versions.baseFor(hash, read.notepad), read.notepad, bytes, path);
    }
}

bool LiveReload::ask(const QStringList &parts, MergeChoice &choice)
{
    if (!services_.dialogs || session_.Unattended) {
        choice = MergeChoice::KeepBoth; // nothing is lost
        return true;
    }
    QStringList listed = parts.mid(0, ListedParts);
    if (parts.size() > ListedParts)
        listed.append(tr("... and %n More", nullptr, int(parts.size() - ListedParts)));
    const QString text =
        tr("The Current NotePad (%1) Was Changed on the Disk by Another Program, and Qel Has "
           "Changed the Same Parts Differently:")
            .arg(Quote + QDir::toNativeSeparators(session_.currentNotePadPath()) + Quote) +
        QLatin1String("\r\n\r\n    ") + listed.join(QLatin1String("\r\n    ")) +
        QLatin1String("\r\n\r\n") +
        tr("<Yes> Keeps Mine (the Parts as They Are in Qel).\r\n<No> Takes Theirs (the Parts as "
           "They Are on the Disk).\r\n<Cancel> Keeps Both (the Other Version of a Sheet Goes "
           "into a Sheet of Its Own).\r\n\r\nEverything Else Is Merged, and the File on the Disk "
           "Is Kept as a Merged Copy.");
    // No alarm rings and no activation runs under the question.
    const BusyScope busy(main_);
    const QScopedValueRollback<bool> suppressed(main_.windowFlags().SuppressActivation, true);
    switch (services_.dialogs->message(text, WarningTitle, MsgIcon::Question,
                                       MsgButtons::YesNoCancel, 2)) {
    case MsgAnswer::Yes: choice = MergeChoice::KeepMine; break;
    case MsgAnswer::No: choice = MergeChoice::TakeTheirs; break;
    default: choice = MergeChoice::KeepBoth; break;
    }
    return true;
}

bool LiveReload::keepMergedCopy(const QByteArray &bytes, QString &error)
{
    const QString target = mergedCopyName(session_.currentNotePadPath());
    QString temp;
    if (!files_.writeTemporary(session_.ProgramDirectory, session_.CurrentNotePadFile, bytes, temp,
                               error))
        return false;
    if (!files_.replace(temp, target, error)) {
        files_.remove(temp);
        return false;
    }
    return true;
}

void LiveReload::takeIn(const NotePad &baseRef, const NotePad &theirs, const QByteArray &bytes,
                        const QString &copyPath)
{
    Session &s = session_;
    const QString path = s.currentNotePadPath();
    const bool fromFile = copyPath.isEmpty();
    const QByteArray hash = contentHash(bytes);
    // The window's own state (the sheet's text and caret, the window's place) into the model.
    if (auto *view = dynamic_cast<StorageView *>(&main_))
        view->syncEditorToModel();
    else
        main_.storeCurrentSheet();
    const NotePad base = baseRef; // the versions change below
    const NotePad mine = s.notepad;
    const bool unsaved = mine.UnsavedChanges;
    if (fromFile) {
        s.KnownFile = FileStamp{path, qint64(bytes.size()), QFileInfo(path).lastModified(), hash};
        s.Versions.add(hash, theirs, false);
    }

    MergeChoice choice = fromFile && !unsaved ? MergeChoice::TakeTheirs : MergeChoice::KeepMine;
    MergeOutcome merged = mergeNotePads(base, mine, theirs, choice);
    if (!merged.conflicts.isEmpty() && (unsaved || !fromFile)) {
        ask(merged.conflicts, choice);
        merged = mergeNotePads(base, mine, theirs, choice);
    }
    const bool changed = !samePartsMerged(merged.notepad, mine);
    qCInfo(lcSync).noquote() << (fromFile ? "file" : QFileInfo(copyPath).fileName()) << "unsaved"
                             << unsaved << "conflicts" << merged.conflicts << "choice"
                             << int(choice) << "base-theirs" << partsDiffering(base, theirs)
                             << "base-mine" << partsDiffering(base, mine) << "changed" << changed;
    // What the file on the disk holds now, to see whether the merge has anything to write.
    const NotePad &onDisk = s.Versions.newest();
    const bool write = !samePartsMerged(merged.notepad, onDisk);

    QString error;
    bool kept = true;
    if (write) {
        // Nothing either side wrote is lost: the file that the merge replaces is kept first (a
        // conflict copy is itself moved beside it below), and a version that found no room in the
        // merged NotePad goes with the whole NotePad of Qel beside it.
        QByteArray disk = bytes;
        if (!fromFile && !readWholeFile(path, MaxFileSize, disk, error))
            disk.clear();
        if (!disk.isEmpty())
            kept = keepMergedCopy(disk, error);
        if (kept && !merged.overflow.isEmpty()) {
            NotePad aside = mine;
            prepareForSave(aside);
            kept = keepMergedCopy(writeNotePad(aside, s.PasswordSeed, s.ProgramDirectory), error);
        }
    }
    if (!fromFile) {
        const QString target = mergedCopyName(path);
        if (QFile::rename(copyPath, target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (QFileInfo::exists(copyPath))
            unreadable_.insert(copyPath, hash); // not moved: not merged again until it changes
    }
    if (!kept) {
        if (services_.dialogs)
            services_.dialogs->message(
                tr("The Change on the Disk of the Current NotePad (%1) Can NOT Be Merged: a Copy "
                   "of "
                   "the File Can NOT Be Kept:\r\n\r\n%2\r\n\r\nThe NotePad of Qel Stays As It Is.")
                    .arg(Quote + QDir::toNativeSeparators(path) + Quote, error),
                WarningTitle, MsgIcon::Exclamation);
        return;
    }

    if (changed) {
        EditorBox *box = main_.currentBox();
        const int v = box->verticalScrollBar()->value();
        const int h = box->horizontalScrollBar()->value();
        const int sheet = mine.CurrentSheet;
        s.notepad = merged.notepad;
        s.notepad.CurrentSheet = std::clamp(sheet, 0, s.notepad.NumberOfSheets - 1);
        s.notepad.UnsavedChanges = unsaved;
        s.LastTrayMinute = s.notepad.LastCheck;
        main_.refreshFromModel();
        main_.showTabs();
        if (!main_.windowFlags().SheetDisplayPending) {
            main_.showCurrentSheetText();
            if (s.notepad.CurrentSheet == sheet) {
                main_.currentBox()->verticalScrollBar()->setValue(v);
                main_.currentBox()->horizontalScrollBar()->setValue(h);
            }
        }
        main_.Arrange();
        main_.Movesi();
        emit s.events.textsChanged();
        // New programs in the alarms are asked about as after a load.
        if (main_.hooks().notePadLoaded)
            main_.hooks().notePadLoaded();
    }
    if (write) {
        s.notepad.UnsavedChanges = true;
        // Under a save, that save writes it.
        if (!saving_)
            main_.saveNotePad();
    } else if (fromFile || changed) {
        // The NotePad in memory is what the file holds.
        s.notepad.UnsavedChanges = unsaved && !samePartsMerged(s.notepad, onDisk);
    }
    if (changed || write) {
        const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        show(write ? tr(" - Merged at %1").arg(now) : tr(" - Reloaded at %1").arg(now));
    }
}

void LiveReload::show(const QString &notice)
{
    notice_ = notice;
    main_.setCaption(MainWindowCaption(session_, session_.currentNotePadPath()) + notice);
    noticeTimer_->start();
}

LiveReload *installLiveReload(MainView &main, Session &session, Services &services,
                              FileLayer &files)
{
    return new LiveReload(main, session, services, files);
}

} // namespace qel
