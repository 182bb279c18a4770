// The few file operations of a save, behind one seam so tests can make them fail.
#pragma once

#include <QByteArray>
#include <QString>

namespace qel {

class FileLayer {
public:
    virtual ~FileLayer() = default;
    virtual bool exists(const QString &path);
    // Writes bytes to a new temporary file in dir and flushes it to the disk; tempPath names it.
    virtual bool writeTemporary(const QString &dir, const QString &baseName,
                                const QByteArray &bytes, QString &tempPath, QString &error);
    // Makes `to` a second name of `from` (a hard link, or a copy where links are not possible).
    // missing is set when `from` does not exist.
    virtual bool keepAs(const QString &from, const QString &to, QString &error, bool &missing);
    // Puts `from` in the place of `to` in one step, replacing it.
    virtual bool replace(const QString &from, const QString &to, QString &error);
    virtual void remove(const QString &path);
};

} // namespace qel
