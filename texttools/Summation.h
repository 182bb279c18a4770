// Summing the numbers that stand in the selected columns of every line.
#pragma once

#include "texttools/TextCommon.h"

#include "platform/LateText.h"
#include <optional>

namespace qel {

struct Services;

inline constexpr LateText SummationTitle{"Summation",
                                         QT_TRANSLATE_NOOP("Summation", "Qel - Summation Results")};

// Numero, "number":
// The number a cell holds, as text with "." as the decimal point; nothing when it holds none.
// Spaces, apostrophes, commas and backquotes group thousands; text around the number is ignored.
std::optional<QString> Numero(QStringView cell);

// Formatta, "format":
// A figure written with the common pattern, laid out for display: leading zeros and separators
// become blanks, and a negative total keeps the minus signs in one column.
QString Formatta(QString figure, int sign);

// The figure written with the pattern built from the number of integer digits of the total:
// that many digits at least (grouped from four digits on), up to three decimals.
QString formatWithDigits(double value, int digits);

struct SummationResult {
    int count = 0;
    double total = 0, mean = 0, spread = 0;
    QString found;        // lblFound: the count
    QString sentence;     // lblTrovati
    QString totalText;    // lblTotal
    QString meanText;     // lblMean
    QString varianceText; // lblVariance: the spread followed by "²"
};

// Reads the columns that the selection covers on its line (tabs stop every 8 columns) from every
// line of the text. Shows the warning for a selection over more than one line, or the notice when
// no number was found, and then returns nothing. The window beeps and shows a result.
std::optional<SummationResult> sumColumns(Services &services, QStringView text, int selStart,
                                          int selLength);

} // namespace qel
