/*
 * Keeps, in a JSON file of the user's, which programs each NotePad may start, and answers
 * questions about it. Nothing is cached: a question or a change begins with read(), which gives an
 * empty table and sets problem_ when the list can't be used, so a failed read allows nothing.
 * Changes edit that table in memory and hand the whole of it to write(), which replaces the file
 * through a temporary one. Lookups and changes both go through notePadKey(), so different paths to
 * one file share an entry.
 */
#include "notepad/ProgramAllowances.h"

#include "notepad/FileLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qel {

namespace {

constexpr qint64 MaxListSize = 16 * 1024 * 1024;
const QString Quote = QStringLiteral("\"");

#ifdef Q_OS_UNIX
// The user's own, and nobody else may write into it; empty when so, else why not.
QString distrust(const QString &path, bool directory)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link fails the type check below even when it
    // names a good file or directory.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (directory ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return directory
                   ? QCoreApplication::translate("ProgramAllowances", "It Is Not a Directory")
                   : QCoreApplication::translate("ProgramAllowances", "It Is Not a Plain File");
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("ProgramAllowances", "It Belongs to Another User");
    // Reading by others is no obstacle: mode 0644 passes, 0664 is refused.
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("ProgramAllowances", "Other Users May Write into It");
    return {};
}
#endif

// Each missing level made owner-only.
bool makeOwnerOnly(const QString &dir)
{
    const QFileInfo info(dir);
    if (info.isDir())
        return true;
    if (info.exists() || dir.isEmpty() || QDir(dir).isRoot())
        return false;
    // mkdir makes one level only, so the parents come first: with ~/.config missing, it is made
    // before ~/.config/Qel. The recursion ends at the first directory that exists.
    if (!makeOwnerOnly(info.absolutePath()))
        return false;
    return QDir().mkdir(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// read() drops a NotePad with no programs, so an empty entry and an absent one mean the same.
struct ProgramAllowances::Table {
    QMap<QString, QStringList> programs; // by NotePad key
};

ProgramAllowances::ProgramAllowances(QString file) : file_(std::move(file)) {}

QString ProgramAllowances::file() const
{
    return file_.isEmpty() ? defaultFile() : file_;
}

QString ProgramAllowances::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Qel/AllowedPrograms.json");
}

QString ProgramAllowances::notePadKey(const QString &notePadPath)
{
    const QFileInfo info(notePadPath);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Resolving the directory alone keeps the key steady for a plain file: if /n links to
    // /home/u/notes, /n/New.ini gives /home/u/notes/New.ini both before the file is made and after
    // it is deleted.
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? info.absolutePath() : dir) + QLatin1Char('/') + info.fileName();
}

ProgramAllowances::Table ProgramAllowances::read() const
{
    problem_.clear();
    Table table;
    const QString path = file();
    // exists() follows links and is false for a dangling one; the second test keeps that from
    // passing as a list not yet made.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return table;
#ifdef Q_OS_UNIX
    QString why = distrust(QFileInfo(path).absolutePath(), true);
    if (why.isEmpty())
        why = distrust(path, false);
    if (!why.isEmpty()) {
        problem_ = why;
        return table;
    }
#endif
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        problem_ = f.errorString();
        return table;
    }
    // Checked before readAll(), so an oversized file is not taken into memory; exactly 16,777,216
    // bytes still pass.
    if (f.size() > MaxListSize) {
        problem_ = QCoreApplication::translate("ProgramAllowances", "It Is Too Large");
        return table;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        problem_ = QCoreApplication::translate("ProgramAllowances",
                                               "It Is Not a List of Allowed Programs");
        return table;
    }
    const QJsonObject notePads = doc.object().value(QStringLiteral("notePads")).toObject();
    for (auto it = notePads.begin(); it != notePads.end(); ++it) {
        QStringList programs;
        // A value that is not an array counts as an empty one, and entries that are not strings
        // are skipped, without setting problem_.
        for (const QJsonValue &v : it.value().toArray())
            if (v.isString())
                programs.append(v.toString());
        if (!programs.isEmpty())
            table.programs.insert(it.key(), programs);
    }
    return table;
}

bool ProgramAllowances::write(const Table &table, QString *error)
{
    QJsonObject notePads;
    for (auto it = table.programs.begin(); it != table.programs.end(); ++it)
        notePads.insert(it.key(), QJsonArray::fromStringList(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("notePads"), notePads);
    const QByteArray bytes = QJsonDocument(root).toJson();
    const QString path = file();

    const QString dir = QFileInfo(path).absolutePath();
    QString reason;
    // A directory that was there already may be writable by its group, which read() would refuse,
    // so its mode is narrowed too.
    if (!makeOwnerOnly(dir))
        reason = QCoreApplication::translate("ProgramAllowances", "Its Folder Can NOT Be Made");
#ifdef Q_OS_UNIX
    else if (QFileInfo(dir).ownerId() == ::geteuid())
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    FileLayer files;
    QString temp;
    // An empty reason means that the directory is ready; from here the file calls fill it in.
    if (reason.isEmpty() &&
        files.writeTemporary(dir, QFileInfo(path).fileName(), bytes, temp, reason)) {
        if (files.replace(temp, path, reason))
            return true;
        files.remove(temp);
    }
    // One arg() call puts in both texts, so a "%2" within the path is left alone.
    if (error)
        *error =
            QCoreApplication::translate("ProgramAllowances", "The File %1 Can NOT Be Saved: %2.")
                .arg(Quote + QDir::toNativeSeparators(path) + Quote, reason);
    return false;
}

bool ProgramAllowances::isAllowed(const QString &notePadPath, const QString &program) const
{
    return read().programs.value(notePadKey(notePadPath)).contains(program);
}

QStringList ProgramAllowances::notAllowed(const QString &notePadPath,
                                          const QStringList &programs) const
{
    const QStringList allowed = read().programs.value(notePadKey(notePadPath));
    QStringList out;
    // Allowed {a} and asked {b, a, b} give {b}.
    for (const QString &p : programs)
        if (!allowed.contains(p) && !out.contains(p))
            out.append(p);
    return out;
}

bool ProgramAllowances::allow(const QString &notePadPath, const QStringList &programs,
                              QString *error)
{
    Table table = read();
    // operator[] adds an empty entry for a new NotePad, and the reference edits the table in
    // place.
    QStringList &list = table.programs[notePadKey(notePadPath)];
    const qsizetype before = list.size();
    for (const QString &p : programs)
        if (!p.isEmpty() && !list.contains(p))
            list.append(p);
    // Nothing new means no write, unless the list could not be read.
    if (list.size() == before && problem_.isEmpty())
        return true;
    return write(table, error);
}

bool ProgramAllowances::carry(const QString &fromPath, const QString &toPath, QString *error)
{
    const QStringList programs = read().programs.value(notePadKey(fromPath));
    // allow() adds to what the target path already has, without duplicates.
    return programs.isEmpty() || allow(toPath, programs, error);
}

bool ProgramAllowances::forget(const QString &notePadPath, QString *error)
{
    Table table = read();
    // remove() returns how many entries went; with none, the file is not touched.
    if (table.programs.remove(notePadKey(notePadPath)) == 0)
        return true;
    return write(table, error);
}

} // namespace qel
