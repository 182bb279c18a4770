#include "notepad/FileLayer.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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

FileLayer::ReadOutcome FileLayer::read(const QString &path, qint64 maxSize, QByteArray &bytes,
                                       QString &error)
{
    bytes.clear();
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(fsPath(path), ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return ReadOutcome::Missing;
    if (ec) {
        error = describe(ec);
        return ReadOutcome::Failed;
    }
    if (std::filesystem::is_directory(fsPath(path), ec)) {
        error = describeErrno(EISDIR);
        return ReadOutcome::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return ReadOutcome::Failed;
    }
    // No NotePad comes near this size (the largest, encrypted, is under 40 MB); a bigger file is
    // not held in memory whole.
    if (file.size() > maxSize) {
        error = QStringLiteral("The File Is Larger Than %1 MB").arg(maxSize / (1024 * 1024));
        return ReadOutcome::Failed;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        bytes.clear();
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

bool FileLayer::writeTemporary(const QString &dir, const QString &baseName, const QByteArray &bytes,
                               QString &tempPath, QString &error)
{
    QTemporaryFile file(dir + QLatin1String("/~") + baseName + QLatin1String(".XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) {
        error = file.errorString();
        return false;
    }
    tempPath = file.fileName();
    ownerOnly(tempPath);
    bool ok = true;
#ifdef Q_OS_UNIX
    // Written by hand, so that every failure (a full disk, a quota) carries the system's reason.
    const int fd = file.handle();
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(left, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = describeErrno(n < 0 ? errno : ENOSPC);
            ok = false;
            break;
        }
        data += n;
        left -= n;
    }
    if (ok && ::fsync(fd) != 0) {
        error = describeErrno(errno);
        ok = false;
    }
#else
    ok = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_WIN
    if (ok && ::_commit(file.handle()) != 0)
        ok = false;
#endif
    if (!ok)
        error = file.errorString();
#endif
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        error = file.errorString();
        ok = false;
    }
    if (!ok)
        QFile::remove(tempPath);
    return ok;
}

bool FileLayer::keepAs(const QString &from, const QString &to, QString &error, bool &missing)
{
    missing = false;
    std::error_code ec;
    std::filesystem::remove(fsPath(to), ec);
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
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec) {
        error = describe(ec);
        return false;
    }
#ifdef Q_OS_UNIX
    // The new name must survive a power cut too, not only the new bytes.
    const int dir =
        ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return true;
}

QByteArray contentHash(QByteArrayView bytes)
{
    // Not a cryptographic hash: it is never stored nor compared with another program's, and a
    // maximal NotePad is hashed at every load and before every save, where SHA-1 took four times
    // as long as reading the whole file.
    const size_t h = qHashBits(bytes.data(), size_t(bytes.size()), 0x51E1);
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h);
}

FileStamp stampOf(const QString &path, const QByteArray &bytes)
{
    FileStamp s;
    const QFileInfo info(path);
    if (!info.exists())
        return s;
    s.path = path;
    s.size = info.size();
    s.modified = info.lastModified();
    s.hash = contentHash(bytes);
    return s;
}

FileStamp stampOnDisk(FileLayer &files, const QString &path, qint64 maxSize)
{
    QByteArray bytes;
    QString error;
    if (files.read(path, maxSize, bytes, error) != FileLayer::ReadOutcome::Read)
        return {};
    return stampOf(path, bytes);
}

void FileLayer::remove(const QString &path)
{
    std::error_code ec;
    std::filesystem::remove(fsPath(path), ec);
}

} // namespace qel
