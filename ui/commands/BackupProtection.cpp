/*
 * Deals with the backups that still open without the new password once a NotePad's password has
 * changed. It finds the backups of the current NotePad, puts one question for all of them, and
 * then rewrites, deletes or leaves them. Files that could not be rewritten come back in a second
 * question, and both routes to deletion share one helper that confirms first and reports what it
 * could not remove. The session must already hold the new password when this runs, because only
 * the old one is passed in.
 */
#include "ui/commands/BackupProtection.h"

#include "notepad/BackupRekey.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "ui/main/MainView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Quote = QStringLiteral("\"");
constexpr int ListedMax = 10;

// The first ListedMax names get a line each and the rest are only counted, which keeps the message
// box short: 12 names give ten lines and then "... and 2 More." Each line ends in CrLf, so callers
// can append further text directly.
QString listed(const QStringList &names)
{
    QString out;
    for (int i = 0; i < names.size() && i < ListedMax; ++i)
        out += QStringLiteral("    ") + names[i] + CrLf;
    if (names.size() > ListedMax)
        out += QCoreApplication::translate("BackupProtection", "    ... and %1 More.")
                   .arg(names.size() - ListedMax) +
               CrLf;
    return out;
}

// Deleted at the user's word, asked twice as every deletion is; the ones that cannot be are said.
void deleteAfterAsking(const QDir &dir, const QStringList &names, Services &services)
{
    // The dialogs pointer is used unchecked because offerToProtectBackups has already returned
    // when it is null. Any answer but Yes leaves the files alone.
    if (services.dialogs->message(
            QCoreApplication::translate("BackupProtection",
                                        "Do You REALLY Want to Delete These Backups?") +
                CrLf + CrLf + listed(names),
            WarningTitle, MsgIcon::Stop, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return;
    // A failure does not stop the loop: the remaining files are still tried, and the names that
    // failed are reported together.
    QStringList kept;
    for (const QString &name : names)
        if (!QFile::remove(dir.filePath(name)))
            kept.append(name);
    if (!kept.isEmpty())
        services.dialogs->message(
            QCoreApplication::translate("BackupProtection", "These Backups Can NOT Be Deleted:") +
                CrLf + CrLf + listed(kept),
            WarningTitle, MsgIcon::Exclamation);
}

} // namespace

void offerToProtectBackups(Session &session, Services &services, const QString &oldPassword,
                           MainView *main)
{
    const QString fresh = session.notepad.NotePadPassword;
    // With no password now, or the same one as before, the backups are no less protected than the
    // NotePad. Without dialogs the user cannot choose, so nothing is touched.
    if (fresh.isEmpty() || fresh == oldPassword || !services.dialogs)
        return;
    const QDir dir(session.ProgramDirectory);
    const QStringList backups = dir.entryList({backupFilesPattern(session.CurrentNotePadFile)},
                                              QDir::Files | QDir::CaseSensitive, QDir::Name);
    if (backups.isEmpty())
        return;
    const QString name = QFileInfo(session.CurrentNotePadFile).completeBaseName();
    const MsgAnswer answer = services.dialogs->message(
        (oldPassword.isEmpty()
             ? QCoreApplication::translate("BackupProtection",
                                           "The Earlier Backups of the NotePad %1 Still Hold It "
                                           "without a PassWord, in Clear:")
             : QCoreApplication::translate(
                   "BackupProtection",
                   "The Earlier Backups of the NotePad %1 Still Hold It under the Old PassWord:"))
                .arg(Quote + name + Quote) +
            CrLf + CrLf + listed(backups) + CrLf +
            QCoreApplication::translate("BackupProtection",
                                        "<Yes>: Replace Them with Copies under the New PassWord.") +
            CrLf + QCoreApplication::translate("BackupProtection", "<No>: Delete Them.") + CrLf +
            QCoreApplication::translate("BackupProtection", "<Cancel>: Leave Them As They Are."),
        WarningTitle, MsgIcon::Question, MsgButtons::YesNoCancel, 0);
    if (answer == MsgAnswer::No) {
        deleteAfterAsking(dir, backups, services);
        // Called even if the user declined or some files stayed, since deleteAfterAsking returns
        // nothing that tells what it removed.
        if (main)
            main->refreshRestoreItem();
        return;
    }
    if (answer != MsgAnswer::Yes)
        return;

    QStringList left;
    QString reasons;
    FileLayer files;
    // Override cursors stack, so this one needs its restore after the loop. A return added inside
    // the loop would leave the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &backup : backups) {
        QString error;
        const Rekeyed r = rekeyBackup(dir.filePath(backup), oldPassword, fresh,
                                      session.ProgramDirectory, files, &error);
        if (r == Rekeyed::Replaced)
            continue;
        // Any result but Replaced puts the file on the list, while only Failed adds a reason. A
        // reason already in the text is not repeated: three backups failing with the same error
        // give three names and one reason.
        left.append(backup);
        if (r == Rekeyed::Failed && !error.isEmpty() && !reasons.contains(error))
            reasons += error + QLatin1Char('.') + CrLf;
    }
    QApplication::restoreOverrideCursor();
    if (left.isEmpty())
        return;
    // Under yet another password, not a NotePad, more than a save keeps, or not writable: as it
    // was, unless the user deletes it.
    if (services.dialogs->message(
            QCoreApplication::translate(
                "BackupProtection",
                "These Backups Can NOT Be Written under the New PassWord (They Are "
                "under an Earlier PassWord, Damaged, or Can NOT Be Written) and Are "
                "Left As They Are:") +
                CrLf + CrLf + listed(left) + (reasons.isEmpty() ? QString() : CrLf + reasons) +
                CrLf +
                QCoreApplication::translate("BackupProtection", "Do You Want to Delete Them?"),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes) {
        deleteAfterAsking(dir, left, services);
        if (main)
            main->refreshRestoreItem();
    }
}

} // namespace qel
