#include "notepad/FileLayer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

} // namespace

bool FileLayer::exists(const QString &path)
{
    return QFileInfo::exists(path);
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
    bool ok = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
    if (ok && ::fsync(file.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
#elif defined(Q_OS_WIN)
    if (ok && ::_commit(file.handle()) != 0)
        ok = false;
#endif
    if (!ok && error.isEmpty())
        error = file.errorString();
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
    if (!ec)
        return true;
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

void FileLayer::remove(const QString &path)
{
    std::error_code ec;
    std::filesystem::remove(fsPath(path), ec);
}

} // namespace qel
