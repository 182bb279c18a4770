// Sorting the lines that a selection touches.
#pragma once

#include "texttools/TextCommon.h"

#include <optional>

namespace qel {

struct Services;

inline constexpr int MaxSortLines = 32768;

// Widens the selection to whole lines and puts them in alphabetical (ascending) or reverse order,
// comparing UTF-16 code units, after upper-casing both lines unless sortCases is set (by the case
// mapping of the NotePad's form: upperUnits). Equal lines
// end up exactly where a selection sort that always takes the first greatest line would put them.
// Returns the new text with the sorted block selected, or nothing when the text stays as it was:
// fewer than two lines, or more than MaxSortLines (then the warning has been shown).
std::optional<TextChange> SortLines(Services &services, QStringView text, int selStart,
                                    int selLength, bool ascending, bool sortCases,
                                    FileForm form = FileForm::Windows1252);

} // namespace qel
