// The copies that sync tools leave beside a file that two computers changed at the same time, and
// the copies Qel keeps of what it merged.
#pragma once

#include <QString>
#include <QStringList>

namespace qel {

// The NotePad file name ("Work.ini") that fileName is a sync tool's conflict copy of, or an empty
// text: "Work.sync-conflict-20270104-101500-ABCDEF1.ini", "Work (conflicted copy 2027-01-04
// 101500).ini", "Work (Laptop's conflicted copy 2027-01-04).ini".
QString conflictCopyOf(const QString &fileName);
bool isConflictCopy(const QString &fileName);

// The conflict copies of the NotePad notePadFile in dir, oldest name first.
QStringList conflictCopiesIn(const QString &dir, const QString &notePadFile);

// The NotePad files of dir that are not conflict copies, by name as the windows list them.
QStringList notePadFilesIn(const QString &dir);

// Where the copy of a file that a merge replaces goes: "<name>.ini.Merged-<date>-<time>-<host>.txt"
// beside the NotePad, a name no backup rotation touches; a number follows when that is taken.
QString mergedCopyName(const QString &notePadPath);

} // namespace qel
