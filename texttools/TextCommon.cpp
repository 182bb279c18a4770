/*
 * Helpers on text and numbers that share no state: each works from its arguments alone, so they
 * can be called in any order. Unusable input gives a fallback value instead of an error, such as 0
 * for text without digits or for NaN.
 */
#include "texttools/TextCommon.h"

#include "notepad/Win1252.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace qel {

Selection clampSelection(QStringView text, int start, int length)
{
    const int size = int(text.size());
    start = qBound(0, start, size);
    // Bounding the length by what is left after start keeps the sum from overflowing: size 10,
    // start 8, length 5 ends at 10.
    int end = start + qBound(0, length, size - start);
    auto insideBreak = [&](int pos) {
        return pos > 0 && pos < size && text[pos - 1] == u'\r' && text[pos] == u'\n';
    };
    // In "a\r\nb" an empty selection at 2 lies inside the break, so start becomes 1 and end 3: it
    // comes back with length 2, no longer empty.
    if (insideBreak(start))
        --start;
    if (insideBreak(end))
        ++end;
    return {start, end - start};
}

QStringView trimSpaces(QStringView s)
{
    // The result is a view into the caller's text, which must outlive it.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

double leadingDecimal(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    QString number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        number += s[i++];
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (number.endsWith(u'.'))
        number.chop(1);
    // The zero goes in at the point's index, so a sign stays in front: "-.5" becomes "-0.5".
    if (number.startsWith(u'.') || number.startsWith(QLatin1String("-.")) ||
        number.startsWith(QLatin1String("+.")))
        number.insert(number.indexOf(u'.'), u'0');
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    return ok ? v : 0;
}

int roundHalfEvenInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode ties to even
    // The limits are tested before the cast, because converting a double outside the int range is
    // undefined.
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

QString upperUnits(QStringView s)
{
    return cp1252::toUpper(s);
}

} // namespace qel
