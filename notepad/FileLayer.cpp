#include "notepad/FileLayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace qel {

namespace {

std::filesystem::path fsPath(const QString &s)
{
    return std::filesystem::path(s.toStdU16String());
}

QString describe(const std::error_code &ec)
{
    return QString::fromLocal8Bit(ec.message());
}

QString describeErrno(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

void ownerOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

bool FileLayer::exists(const QString &path)
{
    return QFileInfo::exists(path);
}

FileLayer::ReadOutcome FileLayer::open(const QString &path, qint64 maxSize,
                                       std::unique_ptr<QFile> &file, QString &error)
{
    file.reset();
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(fsPath(path), ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return ReadOutcome::Missing;
    if (ec) {
        error = describe(ec);
        return ReadOutcome::Failed;
    }
    if (std::error_code target; status.type() == std::filesystem::file_type::symlink &&
                                !std::filesystem::exists(fsPath(path), target) && !target) {
        error = QCoreApplication::translate("FileLayer", "It Is a Link to a Missing File");
        return ReadOutcome::Failed;
    }
    if (std::filesystem::is_directory(fsPath(path), ec)) {
        error = describeErrno(EISDIR);
        return ReadOutcome::Failed;
    }
    // Opening a pipe or a device would wait for a writer, or read without end.
    if (!std::filesystem::is_regular_file(fsPath(path), ec)) {
        error = QCoreApplication::translate("FileLayer", "It Is Not a Regular File");
        return ReadOutcome::Failed;
    }
    auto opened = std::make_unique<QFile>(path);
    if (const int injected = injectedError(Call::Open, path)) {
        error = describeErrno(injected);
        return ReadOutcome::Failed;
    }
#ifdef Q_OS_UNIX
    // Without waiting: a pipe put in the file's place since the look above would block the open
    // until a writer comes, perhaps for ever. What was opened must still be a regular file.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT && !QFileInfo(path).isSymLink())
            return ReadOutcome::Missing;
        error = describeErrno(code);
        return ReadOutcome::Failed;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int code = errno;
        error = S_ISDIR(st.st_mode) ? describeErrno(EISDIR)
                : st.st_mode != 0
                    ? QCoreApplication::translate("FileLayer", "It Is Not a Regular File")
                    : describeErrno(code);
        ::close(fd);
        return ReadOutcome::Failed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!opened->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        error = opened->errorString();
        ::close(fd);
        return ReadOutcome::Failed;
    }
#else
    if (!opened->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = opened->errorString();
        return ReadOutcome::Failed;
    }
#endif
    // No NotePad comes near this size (the largest, encrypted, is under 40 MB); a bigger file is
    // not worth the wait.
    if (opened->size() > maxSize) {
        error = QCoreApplication::translate("FileLayer", "The File Is Larger Than %1 MB")
                    .arg(maxSize / (1024 * 1024));
        return ReadOutcome::Failed;
    }
    file = std::move(opened);
    return ReadOutcome::Read;
}

// Writes what produce puts to a new temporary file in dir and flushes it to the disk; the file is
// readable by its owner only and removed again when anything fails.
bool FileLayer::writeTemporaryWith(const QString &dir, const QString &baseName, QString &tempPath,
                                   QString &error,
                                   const std::function<bool(const Put &put)> &produce)
{
    QTemporaryFile file(dir + QLatin1String("/~") + baseName + QLatin1String(".XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (const int injected = injectedError(Call::Open, file.fileTemplate())) {
        error = describeErrno(injected);
        return false;
    }
    if (!file.open()) {
        error = file.errorString();
        return false;
    }
    tempPath = file.fileName();
    ownerOnly(tempPath);
#ifdef Q_OS_UNIX
    // Written by hand, so that every failure (a full disk, a quota) carries the system's reason.
    const int fd = file.handle();
    const Put put = [&](QByteArrayView bytes) {
        const char *data = bytes.data();
        qint64 left = bytes.size();
        while (left > 0) {
            if (const int injected = injectedError(Call::Write, tempPath)) {
                error = describeErrno(injected);
                return false;
            }
            const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(left, 1 << 20)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = describeErrno(n < 0 ? errno : ENOSPC);
                return false;
            }
            data += n;
            left -= n;
        }
        return true;
    };
    bool ok = produce(put);
    if (ok) {
        const int injected = injectedError(Call::Fsync, tempPath);
        if (injected || ::fsync(fd) != 0) {
            error = describeErrno(injected ? injected : errno);
            ok = false;
        }
    }
#else
    bool failedWrite = false;
    const Put put = [&](QByteArrayView bytes) {
        failedWrite = file.write(bytes.data(), bytes.size()) != bytes.size();
        return !failedWrite;
    };
    bool ok = produce(put);
    if (ok || failedWrite) {
        ok = ok && file.flush();
#ifdef Q_OS_WIN
        if (ok && ::_commit(file.handle()) != 0)
            ok = false;
#endif
        if (!ok)
            error = file.errorString();
    }
#endif
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        error = file.errorString();
        ok = false;
    }
    if (!ok)
        remove(tempPath);
    return ok;
}

namespace {

// Files are read piece by piece in this size, never whole.
constexpr qint64 Piece = 64 * 1024;

// Errors of a hard link that mean the file system has none, where a copy does as well. Any
// other (a full disk, an I/O error, a read-only file system) would fail a copy too, or worse
// half-way.
bool noLinksHere(const std::error_code &ec)
{
    return ec == std::errc::operation_not_permitted || ec == std::errc::cross_device_link ||
           ec == std::errc::operation_not_supported || ec == std::errc::not_supported ||
           ec == std::errc::too_many_links || ec == std::errc::function_not_supported;
}

} // namespace

bool FileLayer::writeTemporary(const QString &dir, const QString &baseName, const QByteArray &bytes,
                               QString &tempPath, QString &error)
{
    return writeTemporaryWith(dir, baseName, tempPath, error,
                              [&](const Put &put) { return put(bytes); });
}

bool FileLayer::copyTemporary(const QString &dir, const QString &baseName, const QString &from,
                              qint64 maxSize, QString &tempPath, QString &error)
{
    std::unique_ptr<QFile> source;
    switch (open(from, maxSize, source, error)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing: error = describeErrno(ENOENT); return false;
    case ReadOutcome::Failed: return false;
    }
    QByteArray piece(Piece, Qt::Uninitialized);
    return writeTemporaryWith(dir, baseName, tempPath, error, [&](const Put &put) {
        for (;;) {
            const qint64 n = source->read(piece.data(), Piece);
            if (n < 0) {
                error = source->errorString();
                return false;
            }
            if (n == 0)
                return true;
            if (!put(QByteArrayView(piece.constData(), n)))
                return false;
        }
    });
}

bool FileLayer::keepAs(const QString &from, const QString &to, QString &error, bool &missing)
{
    missing = false;
    std::error_code ec;
    remove(to);
    if (const int injected = injectedError(Call::Link, to))
        ec = std::error_code(injected, std::generic_category());
    else
        std::filesystem::create_hard_link(fsPath(from), fsPath(to), ec);
    if (!ec) {
        // Another program may have written the file with a wider mode.
        ownerOnly(to);
        return true;
    }
    if (ec == std::errc::no_such_file_or_directory && !QFileInfo::exists(from)) {
        missing = true;
        return false;
    }
    if (!noLinksHere(ec)) {
        error = describe(ec);
        return false;
    }
    // File systems without hard links: a copy does as well, only slower.
    std::filesystem::copy_file(fsPath(from), fsPath(to),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = describe(ec);
        std::filesystem::remove(fsPath(to), ec);
        return false;
    }
    ownerOnly(to);
    return true;
}

bool FileLayer::replace(const QString &from, const QString &to, QString &error)
{
    std::error_code ec;
    if (const int injected = injectedError(Call::Rename, to))
        ec = std::error_code(injected, std::generic_category());
    else
        std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec) {
        error = describe(ec);
        return false;
    }
#ifdef Q_OS_UNIX
    // The new name must survive a power cut too, not only the new bytes. A directory that cannot
    // be opened, or whose file system does not sync directories, is left as it is; an I/O error
    // leaves the new name in doubt, and the caller is told.
    const QString home = QFileInfo(to).absolutePath();
    const int dir = injectedError(Call::Open, home)
                        ? -1
                        : ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        const int injected = injectedError(Call::DirectorySync, home);
        const int code = injected ? injected : ::fsync(dir) == 0 ? 0 : errno;
        ::close(dir);
        if (code != 0 && code != EINVAL && code != EROFS && code != ENOTSUP) {
            error = describeErrno(code);
            return false;
        }
    }
#endif
    return true;
}

// Not a cryptographic hash: it is never stored nor compared with another program's, and a
// maximal NotePad is hashed at every load and before every save, where SHA-1 took four times as
// long as reading the whole file. Whole blocks chain through the seed, so the pieces a file comes
// in do not change the result.
void ContentHasher::add(QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    total_ += n;
    if (pending_ > 0) {
        const qsizetype take = std::min(n, Block - pending_);
        std::memcpy(block_.data() + pending_, p, size_t(take));
        pending_ += take;
        p += take;
        n -= take;
        if (pending_ < Block)
            return;
        state_ = qHashBits(block_.data(), size_t(Block), state_);
        pending_ = 0;
    }
    for (; n >= Block; p += Block, n -= Block)
        state_ = qHashBits(p, size_t(Block), state_);
    if (n > 0) {
        std::memcpy(block_.data(), p, size_t(n));
        pending_ = n;
    }
}

QByteArray ContentHasher::result() const
{
    size_t h = qHashBits(block_.data(), size_t(pending_), state_);
    h = qHashBits(&total_, sizeof total_, h);
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h);
}

QByteArray contentHash(QByteArrayView bytes)
{
    ContentHasher hasher;
    hasher.add(bytes);
    return hasher.result();
}

FileLayer::ReadOutcome hashFile(FileLayer &files, const QString &path, qint64 maxSize,
                                QByteArray &hash, QString &error)
{
    std::unique_ptr<QFile> file;
    const FileLayer::ReadOutcome outcome = files.open(path, maxSize, file, error);
    if (outcome != FileLayer::ReadOutcome::Read)
        return outcome;
    ContentHasher hasher;
    QByteArray piece(Piece, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file->read(piece.data(), Piece);
        if (n < 0) {
            error = file->errorString();
            return FileLayer::ReadOutcome::Failed;
        }
        if (n == 0)
            break;
        hasher.add(QByteArrayView(piece.constData(), n));
    }
    hash = hasher.result();
    return FileLayer::ReadOutcome::Read;
}

FileStamp stampOf(const QString &path, const QByteArray &hash)
{
    FileStamp s;
    const QFileInfo info(path);
    if (!info.exists())
        return s;
    s.path = path;
    s.size = info.size();
    s.modified = info.lastModified();
    s.hash = hash;
    return s;
}

FileStamp stampOnDisk(FileLayer &files, const QString &path, qint64 maxSize)
{
    QByteArray hash;
    QString error;
    if (hashFile(files, path, maxSize, hash, error) != FileLayer::ReadOutcome::Read)
        return {};
    return stampOf(path, hash);
}

bool readWholeFile(const QString &path, qint64 maxSize, QByteArray &content, QString &error)
{
    FileLayer files;
    std::unique_ptr<QFile> file;
    switch (files.open(path, maxSize, file, error)) {
    case FileLayer::ReadOutcome::Read: break;
    case FileLayer::ReadOutcome::Missing: error = describeErrno(ENOENT); return false;
    case FileLayer::ReadOutcome::Failed: return false;
    }
    content = file->readAll();
    if (file->error() != QFileDevice::NoError) {
        error = file->errorString();
        return false;
    }
    return true;
}

void FileLayer::remove(const QString &path)
{
    if (injectedError(Call::Unlink, path))
        return;
    std::error_code ec;
    std::filesystem::remove(fsPath(path), ec);
}

} // namespace qel
