#include "notepad/BackupRekey.h"

#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace qel {

namespace {

constexpr qint64 MaxBackupSize = 256 * 1024 * 1024;

// What a save keeps of a NotePad: the sheets, their captions and the alarm lists.
bool sameContent(const NotePad &a, const NotePad &b)
{
    if (a.NumberOfSheets != b.NumberOfSheets || a.AlarmLists != b.AlarmLists)
        return false;
    for (int i = 0; i < a.NumberOfSheets; ++i) {
        const Sheet &x = a.Sheets[size_t(i)], &y = b.Sheets[size_t(i)];
        if (x.Text != y.Text || x.Caption != y.Caption)
            return false;
    }
    return true;
}

} // namespace

Rekeyed rekeyBackup(const QString &path, const QString &oldPassword, const QString &newPassword,
                    const QString &programDirectory, FileLayer &files, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxBackupSize)
        return Rekeyed::Unreadable;
    const QByteArray bytes = f.readAll();
    const QDateTime modified = QFileInfo(f).lastModified();
    f.close();
    const ReadResult read =
        readNotePad(bytes, [&oldPassword]() -> std::optional<QString> { return oldPassword; });
    if (!read.ok)
        return Rekeyed::Unreadable;

    NotePad np = read.notepad;
    np.NotePadPassword = newPassword;
    const float seed = PasswordSeed(newPassword, np.Form); // over its bytes in the backup's form
    const QByteArray fresh = writeNotePad(np, seed, programDirectory);
    // Read back before it goes in place: it must hold what the backup held, under the new
    // password only.
    const ReadResult check =
        readNotePad(fresh, [&newPassword]() -> std::optional<QString> { return newPassword; });
    if (!check.ok || !check.encrypted || !sameContent(check.notepad, read.notepad))
        return Rekeyed::WouldLose;

    const QFileInfo info(path);
    QString temp, reason;
    if (files.writeTemporary(info.absolutePath(), info.fileName(), fresh, temp, reason)) {
        if (files.replace(temp, path, reason)) {
            // The backup keeps its time: the browser shows when it was made.
            QFile done(path);
            if (done.open(QIODevice::ReadWrite))
                done.setFileTime(modified, QFileDevice::FileModificationTime);
            return Rekeyed::Replaced;
        }
        files.remove(temp);
    }
    if (error)
        *error = reason;
    return Rekeyed::Failed;
}

} // namespace qel
