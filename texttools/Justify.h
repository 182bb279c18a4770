// Re-breaking selected text into lines of a given width, padded with spaces to end at the width.
#pragma once

#include "texttools/TextCommon.h"

#include <optional>

namespace qel {

struct Services;

inline constexpr int MinJustifyWidth = 3;
inline constexpr int MaxJustifyWidth = 1024;
inline constexpr int DefaultJustifyWidth = 60;
inline constexpr int MaxJustifyLines = 32768;

// Reads the user's answer to the width prompt: nothing for an empty answer (the command stops
// silently) or for a number outside 3 to 1024 (after a beep); otherwise the rounded width.
std::optional<int> justifyWidthFromAnswer(Services &services, const QString &answer);

// Pads a trimmed line that is shorter than width and holds a space, widening the gaps nearest the
// end first and growing each gap in proportion to its size in later rounds.
QString Allinea(QStringView line, int width);

// Justifies the selection to width (3 to 1024; any other width only beeps). Returns the new text
// with the justified block selected, or nothing when the text stays as it was (more than 32,768
// lines, or a result that would grow past MaxSheetText: the warning has been shown).
std::optional<TextChange> Justify(Services &services, QStringView text, int selStart, int selLength,
                                  int width);

} // namespace qel
