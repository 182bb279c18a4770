// The one rule for names of NotePad files, shared by the command line, the BootFile and the
// NotePad commands.
#pragma once

#include <QString>

namespace qel {

// The longest file name the file systems take, in bytes.
inline constexpr int MaxFileNameBytes = 255;

// Whether name (with or without ".ini") stays a file directly inside the NotePads' directory: not
// empty, no separator of either kind, no parent step, no leading dot (a hidden file), no control
// character and none of : * ? " < > | (which no desktop takes in a file name), and not longer than
// the file system allows once ".ini" is added.
bool isNotePadName(const QString &name);

} // namespace qel
