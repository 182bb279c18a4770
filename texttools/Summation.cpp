#include "texttools/Summation.h"

#include "platform/Locale.h"
#include "platform/Services.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qel {

namespace {

bool isNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

std::optional<double> valueOf(const QString &number)
{
    QByteArray bytes = number.toLatin1();
    const char *begin = bytes.constData();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, bytes.constData() + bytes.size(), value);
    if (ec != std::errc() || ptr != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Display columns start at 1; a tab at column x fills up to the next multiple of 8.
int nextColumn(int column, QChar c)
{
    return c == u'\t' ? 8 * ((column + 7) / 8) + 1 : column + 1;
}

QString expandTabs(QStringView line)
{
    QString out;
    out.reserve(line.size() + 8);
    for (QChar c : line) {
        if (c == u'\t')
            out += QString(nextColumn(int(out.size()) + 1, c) - int(out.size()) - 1, u' ');
        else
            out += c;
    }
    return out;
}

} // namespace

std::optional<QString> Numero(QStringView cell)
{
    qsizetype first = 0, last = cell.size() - 1;
    while (first <= last && !isNumberChar(cell[first]))
        ++first;
    while (last >= first && !isNumberChar(cell[last]))
        --last;
    QString result;
    bool point = false, digit = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = cell[i];
        if (c >= u'0' && c <= u'9') {
            result += c;
            digit = true;
        } else if (c == u'.' && !point) {
            result += c;
            point = true;
        } else if ((c == u'+' || c == u'-') && result.isEmpty()) {
            result = c;
        } else if (c == u' ' || c == u'\'' || c == u',' || c == u'`') {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // Without a digit ("+.", "-.") there is no number, whatever the signs and points.
    if (!digit)
        return std::nullopt;
    return result;
}

QString formatWithDigits(double value, int digits)
{
    QString s = QString::number(std::fabs(value), 'f', 3);
    while (s.endsWith(u'0'))
        s.chop(1); // leaves a bare point when there are no decimals
    const qsizetype point = s.indexOf(u'.');
    QString integer = s.first(point);
    const QString decimals = s.sliced(point + 1);
    if (integer == u"0")
        integer.clear();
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
    return (negative ? QStringLiteral("-") : QString()) + integer + Locale::decimalSeparator() +
           decimals;
}

QString Formatta(QString f, int sign)
{
    if (!f.isEmpty() && !f.back().isDigit())
        f.chop(1);
    const bool negative = f.startsWith(u'-');
    const QString point = Locale::decimalSeparator();
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if ((c >= u'1' && c <= u'9') || i == f.size() - 1)
            break;
        if (c == u'0' && QStringView(f).sliced(i + 1).startsWith(point))
            break;
        f[i] = u' ';
    }
    if (sign == -1) {
        if (negative) {
            qsizetype at = 0;
            while (at < f.size() && f[at] == u' ')
                ++at;
            if (at > 0)
                f[at - 1] = u'-';
        } else {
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
    if (br >= 0 && br != part.size() - 2) {
        services.dialogs->message(QStringLiteral("You Can NOT Select More Than One Line."),
                                  WarningTitle, MsgIcon::Exclamation);
        return std::nullopt;
    }
    int column = 1;
    for (QChar c : text.sliced(start, sel.start - start))
        column = nextColumn(column, c);
    const int first = column;
    const QStringView selected = text.sliced(sel.start, sel.length);
    for (QChar c : selected)
        column = nextColumn(column, c);
    int width = column - first;
    if (endsWithCrLf(selected))
        width -= 2;

    SummationResult r;
    double sum = 0, squares = 0;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype next = text.indexOf(CrLf, pos);
        const QStringView line = text.sliced(pos, (next < 0 ? text.size() : next) - pos);
        pos = next < 0 ? text.size() : next + 2;
        if (line.size() < first && !line.contains(u'\t'))
            continue; // the line ends before the columns: only blanks there
        const QString expanded = line.contains(u'\t') ? expandTabs(line) : line.toString();
        if (expanded.size() < first)
            continue;
        const std::optional<QString> number = Numero(QStringView(expanded).sliced(first - 1).first(
            std::min<qsizetype>(width, expanded.size() - first + 1)));
        if (!number)
            continue;
        const std::optional<double> value = valueOf(*number);
        if (!value)
            continue;
        ++r.count;
        sum += *value;
        squares += *value * *value;
    }
    if (r.count == 0) {
        services.dialogs->message(
            QStringLiteral("In the Selected Columns There Are NO Valid Numbers!"), SummationTitle,
            MsgIcon::Information);
        return std::nullopt;
    }
    r.total = sum;
    r.mean = sum / r.count;
    const double variance = squares / r.count - r.mean * r.mean;
    r.spread = variance > 0 ? std::sqrt(variance) : 0;

    const double magnitude = std::fabs(sum);
    const int digits =
        std::isfinite(magnitude) ? 1 + int(std::floor(std::log10(0.0001 + magnitude))) : 309;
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
    r.sentence = QStringLiteral("Number") + (r.count > 1 ? QStringLiteral("s") : QString()) +
                 QStringLiteral(" Found in the Selected Column") +
                 (sel.length > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(".");
    return r;
}

} // namespace qel
