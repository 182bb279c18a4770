/*
 * Sums the numbers that stand in the same display columns of every line of a text and formats the
 * total, mean and spread for display. sumColumns turns the selection into a first column and a
 * width, then sends each line through cellOf, numberText and valueOf; a line that fails at one of
 * these steps is passed over. The figures then go through formatWithDigits, which pads them to the
 * digits of the total, and Formatta, which blanks that padding so that they line up. The two
 * buffers declared before the loop are reused for every line.
 */
#include "texttools/Summation.h"

#include "platform/Locale.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qel {

namespace {

bool isNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

// Display columns start at 1; a tab at column x fills up to the next multiple of 8.
int nextColumn(int column, QChar c)
{
    // Columns 1 to 8 all lead to 9, and column 9 leads to 17.
    return c == u'\t' ? 8 * ((column + 7) / 8) + 1 : column + 1;
}

// The number a cell holds, written into out as Numero gives it (ASCII only); false when it
// holds none. out keeps its capacity from line to line.
bool numberText(QStringView cell, std::string &out)
{
    // After a false result out may hold part of a number, so callers must look at the result
    // first.
    out.clear();
    qsizetype first = 0, last = cell.size() - 1;
    // Both ends are cut back to the nearest number character: "EUR 1,234.50 net" leaves
    // "1,234.50", which the loop below turns into "1234.50".
    while (first <= last && !isNumberChar(cell[first]))
        ++first;
    while (last >= first && !isNumberChar(cell[last]))
        --last;
    bool point = false, digit = false;
    for (qsizetype i = first; i <= last; ++i) {
        const char16_t c = cell[i].unicode();
        if (c >= u'0' && c <= u'9') {
            out += char(c);
            digit = true;
        } else if (c == u'.' && !point) {
            out += '.';
            // A second point falls through to the rejection below, so "1.2.3" is no number.
            point = true;
        } else if ((c == u'+' || c == u'-') && out.empty()) {
            // A sign counts only before everything else; "5-" and "3-4" are rejected.
            out += char(c);
        } else if (c == u' ' || c == u'\'' || c == u',' || c == u'`') {
            continue;
        } else {
            // Other text between the first and last number character spoils the cell: "12 abc 34"
            // gives neither number.
            return false;
        }
    }
    // Without a digit ("+.", "-.") there is no number, whatever the signs and points.
    return digit;
}

std::optional<double> valueOf(const std::string &number)
{
    const char *begin = number.data();
    const char *end = begin + number.size();
    // std::from_chars takes a leading minus but no plus.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, and a number too large for a double is dropped rather than
    // summed as infinity.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The characters of a line that stand in the width columns from column first, its tabs
// expanded to blanks; nothing when the line ends before first. cell holds them when the line
// has a tab before their end, and keeps its capacity from line to line.
std::optional<QStringView> cellOf(QStringView line, int first, int width, std::u16string &cell)
{
    // Offsets from 0 in the expanded line, hi being the first one past the cell: columns 9 to 11
    // give lo 8 and hi 11.
    const qsizetype lo = first - 1, hi = lo + width;
    const QStringView head = line.first(std::min<qsizetype>(line.size(), hi));
    // Without a tab before hi, units and columns coincide and the result is a view into the line
    // itself.
    if (!head.contains(u'\t')) {
        if (line.size() < first)
            return std::nullopt;
        return head.sliced(lo);
    }
    cell.clear();
    qsizetype o = 0; // the length of the expanded line so far
    for (qsizetype i = 0; i < line.size() && o < hi; ++i) {
        const QChar c = line[i];
        if (c == u'\t') {
            // Offset o is column o + 1. In "a", tab, "5" the tab stands at column 2 and moves o
            // from 1 to 8, so the 5 lands in column 9.
            const qsizetype end = std::min<qsizetype>(nextColumn(int(o) + 1, c) - 1, hi);
            // Only the part of the tab inside the cell becomes blanks; it may begin before lo.
            if (end > lo)
                cell.append(size_t(end - std::max(o, lo)), u' ');
            o = end;
        } else {
            if (o >= lo)
                cell += c.unicode();
            ++o;
        }
    }
    if (o < first)
        return std::nullopt;
    // This view points into cell, so it holds only until the next call with the same buffer.
    return QStringView(cell.data(), qsizetype(cell.size()));
}

} // namespace

std::optional<QString> Numero(QStringView cell)
{
    std::string number;
    if (!numberText(cell, number))
        return std::nullopt;
    return QString::fromLatin1(number.data(), qsizetype(number.size()));
}

QString formatWithDigits(double value, int digits)
{
    QString s = QString::number(std::fabs(value), 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1); // leaves a bare point when there are no decimals
    const qsizetype point = s.indexOf(u'.');
    // A point is certain here: the number was written with three decimals, and the zeros were
    // stripped only as far as it.
    QString integer = s.first(point);
    const QString decimals = s.sliced(point + 1);
    if (integer == u"0")
        integer.clear();
    // With 5 digits 12.5 becomes "00012", then "00,012.5" where the locale groups with a comma and
    // writes a point. Formatta turns the padding into blanks, which keeps figures of unequal size
    // aligned.
    if (integer.size() < std::max(digits, 1))
        integer = QString(std::max(digits, 1) - integer.size(), u'0') + integer;
    if (digits >= 4) {
        const QString group = Locale::groupSeparator();
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, group);
    }
    // A value that rounds to zero is written without a sign.
    const bool negative = value < 0 && std::any_of(s.cbegin(), s.cend(),
                                                   [](QChar c) { return c >= u'1' && c <= u'9'; });
    // The decimal separator is written even without decimals; Formatta takes it off.
    return (negative ? QStringLiteral("-") : QString()) + integer + Locale::decimalSeparator() +
           decimals;
}

QString Formatta(QString f, int sign)
{
    // Removes the separator that formatWithDigits leaves at the end of a whole number.
    if (!f.isEmpty() && !f.back().isDigit())
        f.chop(1);
    const bool negative = f.startsWith(u'-');
    const QString point = Locale::decimalSeparator();
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        // The last character is never blanked, so a figure of zeros only still shows one 0.
        if ((c >= u'1' && c <= u'9') || i == f.size() - 1)
            break;
        // Keeps the zero before the decimal separator: "0,000.5" ends as "0.5" after four blanks,
        // not as ".5".
        if (c == u'0' && QStringView(f).sliced(i + 1).startsWith(point))
            break;
        // This also blanks a leading minus, which is why negative was read before the loop.
        f[i] = u' ';
    }
    if (sign == -1) {
        if (negative) {
            qsizetype at = 0;
            while (at < f.size() && f[at] == u' ')
                ++at;
            // Puts the minus next to the first digit: "-0,012.5" becomes three blanks and "-12.5".
            if (at > 0)
                f[at - 1] = u'-';
        } else {
            // Under a negative total a figure without a sign gets a blank in place of the minus,
            // so the digits stay in line.
            f.prepend(u' ');
        }
    }
    return f;
}

std::optional<SummationResult> sumColumns(Services &services, QStringView text, int selStart,
                                          int selLength)
{
    const Selection sel = clampSelection(text, selStart, selLength);
    const qsizetype lastBreak = text.first(sel.start).lastIndexOf(CrLf);
    const int start = lastBreak < 0 ? 0 : int(lastBreak) + 2;
    const QStringView part = text.sliced(start, sel.start + sel.length - start);
    const qsizetype br = part.indexOf(CrLf);
    // The part runs from the start of the line to the end of the selection; a CR LF is accepted
    // only as its last two units, so a whole line may be selected with its break.
    if (br >= 0 && br != part.size() - 2) {
        services.dialogs->message(
            QCoreApplication::translate("Summation", "You Can NOT Select More Than One Line."),
            WarningTitle, MsgIcon::Exclamation);
        return std::nullopt;
    }
    int column = 1;
    // Walks from the start of the line because each tab's width depends on the column it stands
    // in.
    for (QChar c : text.sliced(start, sel.start - start))
        column = nextColumn(column, c);
    const int first = column;
    const QStringView selected = text.sliced(sel.start, sel.length);
    for (QChar c : selected)
        column = nextColumn(column, c);
    int width = column - first;
    // The CR and the LF were counted as one column each.
    if (endsWithCrLf(selected))
        width -= 2;

    SummationResult r;
    double sum = 0, squares = 0;
    std::u16string cell;
    std::string number;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype next = pos;
        while ((next = text.indexOf(u'\r', next)) >= 0 && next + 1 < text.size() &&
               text[next + 1] != u'\n')
            ++next; // a lone CR does not end the line
        // Covers a CR as the very last unit: the last line then runs to the end of the text.
        if (next + 1 >= text.size())
            next = -1;
        const QStringView line = text.sliced(pos, (next < 0 ? text.size() : next) - pos);
        pos = next < 0 ? text.size() : next + 2;
        const std::optional<QStringView> columns = cellOf(line, first, width, cell);
        if (!columns || !numberText(*columns, number))
            continue;
        const std::optional<double> value = valueOf(number);
        if (!value)
            continue;
        ++r.count;
        sum += *value;
        squares += *value * *value;
    }
    if (r.count == 0) {
        services.dialogs->message(
            QCoreApplication::translate("Summation",
                                        "In the Selected Columns There Are NO Valid Numbers!"),
            SummationTitle, MsgIcon::Information);
        return std::nullopt;
    }
    // The count is at least 1 from here on, so the divisions are defined.
    r.total = sum;
    r.mean = sum / r.count;
    // Mean of the squares less the square of the mean: 2 and 4 give 20 / 2 - 9 = 1. Rounding can
    // bring this slightly below zero, and overflow can make it NaN; both end as a spread of 0.
    const double variance = squares / r.count - r.mean * r.mean;
    r.spread = variance > 0 ? std::sqrt(variance) : 0;

    const double magnitude = std::fabs(sum);
    // The small addend keeps the logarithm finite for a total of 0, where digits becomes -3 and
    // formatWithDigits still writes one digit. 1234 gives 4. The largest double has 309 integer
    // digits.
    const int digits =
        std::isfinite(magnitude) ? 1 + int(std::floor(std::log10(0.0001 + magnitude))) : 309;
    // The total's sign goes to all three figures, so that they reserve the same place for a minus.
    const int sign = sum > 0 ? 1 : (sum < 0 ? -1 : 0);
    // A total beyond the range of doubles is shown as the locale writes an infinity.
    auto figure = [&](double v) {
        return std::isfinite(v) ? Formatta(formatWithDigits(v, digits), sign)
                                : Locale::current().toString(v);
    };
    r.totalText = figure(r.total);
    r.meanText = figure(r.mean);
    r.varianceText = figure(r.spread) + QStringLiteral("²");
    r.found = Locale::current().toString(r.count);
    r.sentence = r.count > 1
                     ? (sel.length > 1 ? QCoreApplication::translate(
                                             "Summation", "Numbers Found in the Selected Columns.")
                                       : QCoreApplication::translate(
                                             "Summation", "Numbers Found in the Selected Column."))
                     : (sel.length > 1 ? QCoreApplication::translate(
                                             "Summation", "Number Found in the Selected Columns.")
                                       : QCoreApplication::translate(
                                             "Summation", "Number Found in the Selected Column."));
    return r;
}

} // namespace qel
