// Where an installed Qel finds its files: the shared data folder that the package fills, and the
// user's own data folder for NotePads when the program may not write beside its executable.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#ifndef QEL_DATA_FROM_BIN
#define QEL_DATA_FROM_BIN "../share/qel"
#endif

namespace qel {

// The installed companion files' folder, found from the executable so that any prefix works;
// empty when the program does not run from an installation (the build tree).
inline QString installedDataDirectory()
{
    const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/" QEL_DATA_FROM_BIN));
    return dir.exists() ? dir.canonicalPath() : QString();
}

// $XDG_DATA_HOME/Qel, normally ~/.local/share/Qel.
inline QString userDataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Qel");
}

// A companion file of the distribution: the program directory's own copy when it has one, else
// the installed one; the program directory's path when neither exists, for the messages.
inline QString companionFilePath(const QString &programDirectory, const QString &name)
{
    const QString own = programDirectory + QLatin1Char('/') + name;
    if (QFileInfo::exists(own))
        return own;
    const QString installed = installedDataDirectory();
    if (!installed.isEmpty() && QFileInfo::exists(installed + QLatin1Char('/') + name))
        return installed + QLatin1Char('/') + name;
    return own;
}

} // namespace qel
