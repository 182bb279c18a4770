// The one rule for names of NotePad files, shared by the command line, the BootFile and the
// NotePad commands.
#pragma once

#include <QString>

namespace qel {

// The longest file name the file systems take, in bytes.
inline constexpr int MaxFileNameBytes = 255;
// The longest ending Qel puts after a NotePad file's name for the files it keeps beside it (the
// copy of a file another program changed, kept when no backups are, ".Changed-yyyyMMdd-HHmmss.txt";
// the whole copy of a file with sheets too long to save takes ".Whole-yyyyMMdd-HHmmss.txt", a
// backup ".Backup-NN.log", a save's temporary file "~" and ".XXXXXX.tmp").
inline constexpr int LongestEndingBytes = 28;

// Whether name (with or without ".ini") stays a file directly inside the NotePads' directory: not
// empty, no separator of either kind, no parent step, no leading dot (a hidden file), no control
// character and none of : * ? " < > | (which no desktop takes in a file name), and short enough
// that the file system takes it with ".ini" and every ending Qel adds (else its saves would fail).
bool isNotePadName(const QString &name);

} // namespace qel
