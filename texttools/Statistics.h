// Statistics of the NotePad: its file and the lines, words, characters and strokes of its sheets.
#pragma once

#include "notepad/NotePad.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace qel {

struct TextCounts {
    qint32 Lines = 0;
    qint32 Words = 0;
    qint32 Characters = 0;
    qint32 Strokes = 0;
    friend bool operator==(const TextCounts &, const TextCounts &) = default;
};

// Lines: CR characters, plus one for a last line without CR LF. Words: runs of characters above
// 32 that only a space or a CR ends. Characters: those above 32. Strokes: characters and spaces.
// In the Unicode form a character is a code point: a surrogate pair counts once, and a combining
// mark, a joiner or a variation selector counts as the character it is. Lines and words follow
// the same rules in both forms, so a NotePad keeps those counts when its form changes.
TextCounts countText(QStringView text, FileForm form = FileForm::Windows1252);

// The facts about the NotePad file that the statistics show; whoever builds them reads the file.
struct FileFacts {
    QString fileName;
    QString path; // the program's directory, without a closing separator
    std::optional<qint64> size;
    std::optional<QDateTime> modified;
    // The attributes a file has here: read-only when its owner may not write it, hidden when its
    // name begins with a dot.
    bool readOnly = false, hidden = false;
};

// Reads the facts of the file at directory/fileName; a missing file has neither size nor time.
FileFacts readFileFacts(const QString &directory, const QString &fileName);

struct Statistics {
    QString fileName, path, length, modified; // lblFileName, lblPath, lblLength, lblModified
    std::array<bool, 2> attributes{};         // Read-only, Hidden
    std::array<TextCounts, MaxSheets> sheets{};
    TextCounts total;
    QString table;  // txtStat: five rows joined by CR LF
    QString report; // the text that Copy puts on the clipboard
};

Statistics buildStatistics(const NotePad &np, const FileFacts &file);

// The range of the table that the header highlight selects for the current sheet, by the toggle
// (0: the sheet's header cell, 1: the whole header row); nothing when the table is too short.
struct TableRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const TableRange &, const TableRange &) = default;
};
std::optional<TableRange> headerHighlight(const QString &table, int currentSheet, int toggle);

} // namespace qel
