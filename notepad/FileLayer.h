// The few file operations of a load and a save, behind one seam so tests can make them fail.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QFile;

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
    // The system calls that loads and saves make through the layer.
    enum class Call { Open, Write, Fsync, Link, Rename, Unlink, DirectorySync };

    virtual ~FileLayer() = default;
    virtual bool exists(const QString &path);
    // Opens a file of at most maxSize bytes for reading piece by piece (unbuffered: the reader
    // keeps its own window). Missing only when there is no such file (nor a link of that name);
    // every other failure, with the system's reason, is Failed.
    virtual ReadOutcome open(const QString &path, qint64 maxSize, std::unique_ptr<QFile> &file,
                             QString &error);
    // Writes bytes to a new temporary file in dir and flushes it to the disk; tempPath names it.
    // The file is readable by its owner only.
    virtual bool writeTemporary(const QString &dir, const QString &baseName,
                                const QByteArray &bytes, QString &tempPath, QString &error);
    // The same with a copy of the file `from` (of at most maxSize bytes), read piece by piece.
    virtual bool copyTemporary(const QString &dir, const QString &baseName, const QString &from,
                               qint64 maxSize, QString &tempPath, QString &error);
    // Makes `to` a second name of `from` (a hard link, or a copy where links are not possible),
    // readable by its owner only. missing is set when `from` does not exist.
    virtual bool keepAs(const QString &from, const QString &to, QString &error, bool &missing);
    // Puts `from` in the place of `to` in one step, replacing it.
    virtual bool replace(const QString &from, const QString &to, QString &error);
    virtual void remove(const QString &path);

protected:
    // Asked before each system call on path: an error number makes that call fail as the system
    // would have failed it; 0 lets it run. Tests fail the calls of a save one at a time here.
    virtual int injectedError(Call, const QString &) { return 0; }

private:
    using Put = std::function<bool(QByteArrayView)>;
    bool writeTemporaryWith(const QString &dir, const QString &baseName, QString &tempPath,
                            QString &error, const std::function<bool(const Put &put)> &produce);
};

// A whole file of at most maxSize bytes that is not a NotePad (the BootFile, a companion file, a
// file shown in a window), opened as FileLayer::open does: never waiting on a named pipe, and
// only a regular file. False with the system's reason.
bool readWholeFile(const QString &path, qint64 maxSize, QByteArray &content, QString &error);

// A fingerprint of a file's bytes, telling within one run whether they changed. Fed piece by
// piece as a file is read, in any pieces: the result depends on the bytes only.
class ContentHasher {
public:
    void add(QByteArrayView bytes);
    QByteArray result() const;

private:
    static constexpr qsizetype Block = 16 * 1024;
    size_t state_ = 0x51E1;
    qint64 total_ = 0;
    qsizetype pending_ = 0;
    std::array<char, Block> block_;
};

QByteArray contentHash(QByteArrayView bytes);
// The fingerprint of a file as it is now, read piece by piece through files.
FileLayer::ReadOutcome hashFile(FileLayer &files, const QString &path, qint64 maxSize,
                                QByteArray &hash, QString &error);
// Size and modification time of path (following links), with hash, that of its content.
FileStamp stampOf(const QString &path, const QByteArray &hash);
// The same for the file as it is on the disk now, read through files; nothing known when it
// cannot be read.
FileStamp stampOnDisk(FileLayer &files, const QString &path, qint64 maxSize);

} // namespace qel
