// The backups of a NotePad after its password was set or changed: each was written before, so it
// holds the NotePad without the new password (in clear, or under the old one). Here one backup is
// written anew under the new password, in its place and keeping its time, or left exactly as it
// is when that would lose anything.
#pragma once

#include "notepad/FileLayer.h"

#include <QString>

namespace qel {

enum class Rekeyed {
    Replaced,   // written anew under the new password
    Unreadable, // not a NotePad, or under a password other than the old one: left as it is
    WouldLose,  // the writer would not keep all of it (a sheet too long): left as it is
    Failed,     // it could not be written: left as it is; error says why
};

Rekeyed rekeyBackup(const QString &path, const QString &oldPassword, const QString &newPassword,
                    const QString &programDirectory, FileLayer &files, QString *error = nullptr);

} // namespace qel
