/*
 * Tells sync tools' conflict copies from ordinary NotePad files by name alone, and finds a free
 * name for the copy kept by a merge. Both directory listings rest on the same pattern test, so a
 * file counted as a conflict copy is not also listed as a NotePad. No file is opened or created
 * here.
 */
#include "notepad/ConflictCopies.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace qel {

QString conflictCopyOf(const QString &fileName)
{
    static const QRegularExpression patterns[] = {
        // Syncthing: the device's short id after the date and time.
        QRegularExpression(
            QStringLiteral("\\A(.+)\\.sync-conflict-\\d{8}-\\d{6}-[A-Za-z0-9]{7}(\\.ini)\\z"),
            QRegularExpression::CaseInsensitiveOption),
        // Nextcloud, and Dropbox with the computer's name; either may number a second one.
        QRegularExpression(
            QStringLiteral("\\A(.+?) \\((?:[^()]* )?conflicted copy(?: [^()]*)?(?: \\(\\d+\\))?\\)"
                           "(\\.ini)\\z"),
            QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression &p : patterns)
        if (const QRegularExpressionMatch m = p.match(fileName); m.hasMatch())
            return m.captured(1) + m.captured(2);
    // Both patterns capture at least one character before the extension, so an empty text can only
    // mean that neither matched.
    return {};
}

bool isConflictCopy(const QString &fileName)
{
    return !conflictCopyOf(fileName).isEmpty();
}

QStringList conflictCopiesIn(const QString &dir, const QString &notePadFile)
{
    QStringList copies;
    // An ordinary file yields an empty text here, so notePadFile must not be empty or ordinary
    // files would match it.
    for (const QString &name :
         QDir(dir).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (conflictCopyOf(name).compare(notePadFile, Qt::CaseInsensitive) == 0)
            copies.append(name);
    return copies;
}

QStringList notePadFilesIn(const QString &dir)
{
    QStringList names =
        QDir(dir).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf(isConflictCopy);
    return names;
}

QString mergedCopyName(const QString &notePadPath)
{
    QString host = QSysInfo::machineHostName();
    // Makes the host name fit for a file name: "Front Desk" becomes "Front_Desk".
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    const QString stem = notePadPath + QLatin1String(".Merged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                         QLatin1Char('-') + host;
    QString name = stem + QLatin1String(".txt");
    // exists() follows links and is false for a dangling one, hence the second test. The name is
    // only looked up, not reserved.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QLatin1String(".txt");
    return name;
}

} // namespace qel
