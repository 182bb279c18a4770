// The few file operations of a load and a save, behind one seam so tests can make them fail.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace qel {

// What a NotePad file looked like when Qel last read or wrote it, to notice another program's
// change before a save overwrites it.
struct FileStamp {
    QString path; // the file as loaded or saved (before a link is followed)
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;
    bool known() const { return size >= 0; }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

class FileLayer {
public:
    enum class ReadOutcome { Read, Missing, Failed };

    virtual ~FileLayer() = default;
    virtual bool exists(const QString &path);
    // Reads a whole file of at most maxSize bytes. Missing only when there is no such file (nor
    // a link of that name); every other failure, with the system's reason, is Failed.
    virtual ReadOutcome read(const QString &path, qint64 maxSize, QByteArray &bytes,
                             QString &error);
    // Writes bytes to a new temporary file in dir and flushes it to the disk; tempPath names it.
    // The file is readable by its owner only.
    virtual bool writeTemporary(const QString &dir, const QString &baseName,
                                const QByteArray &bytes, QString &tempPath, QString &error);
    // Makes `to` a second name of `from` (a hard link, or a copy where links are not possible),
    // readable by its owner only. missing is set when `from` does not exist.
    virtual bool keepAs(const QString &from, const QString &to, QString &error, bool &missing);
    // Puts `from` in the place of `to` in one step, replacing it.
    virtual bool replace(const QString &from, const QString &to, QString &error);
    virtual void remove(const QString &path);
};

// A fingerprint of a file's bytes, telling within one run whether they changed.
QByteArray contentHash(QByteArrayView bytes);
// Size and modification time of path (following links), with the hash of bytes, its content.
FileStamp stampOf(const QString &path, const QByteArray &bytes);
// The same for the file as it is on the disk now, read through files; nothing known when it
// cannot be read.
FileStamp stampOnDisk(FileLayer &files, const QString &path, qint64 maxSize);

} // namespace qel
