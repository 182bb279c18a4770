/*
 * Holds the text helpers that the tools share: bringing a selection into range, trimming, reading
 * and rounding numbers, and case mapping. The case functions choose by the NotePad's form between
 * the code page's mapping and a Unicode one. The Unicode path looks single units up in a table
 * built on first use and maps surrogate pairs one by one. It keeps the number of units, so an
 * offset into a text also fits its mapped form.
 */
#include "texttools/TextCommon.h"

#include "notepad/Win1252.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace qel {

Selection clampSelection(QStringView text, int start, int length)
{
    const int size = int(text.size());
    start = qBound(0, start, size);
    // The length is bounded by what is left after start, so the sum can't overflow.
    int end = start + qBound(0, length, size - start);
    auto insideBreak = [&](int pos) {
        return pos > 0 && pos < size && text[pos - 1] == u'\r' && text[pos] == u'\n';
    };
    // An end between CR and LF moves outward so the break stays whole: in "ab\r\ncd" an empty
    // selection at 3 becomes start 2, length 2.
    if (insideBreak(start))
        --start;
    if (insideBreak(end))
        ++end;
    return {start, end - start};
}

// Takes off U+0020 only, so tabs stay. The result is a view into the same text, empty when there
// are only spaces.
QStringView trimSpaces(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

// Collects the longest decimal at the start and ignores what follows: " -.5x" gives -0.5 and "1e5"
// gives 1, as exponents are not read.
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
    // Covers an empty text and a lone sign or point.
    if (!digits)
        return 0;
    // Brings "12." to "12" and "-.5" to "-0.5" before the conversion.
    if (number.endsWith(u'.'))
        number.chop(1);
    if (number.startsWith(u'.') || number.startsWith(QLatin1String("-.")) ||
        number.startsWith(QLatin1String("+.")))
        number.insert(number.indexOf(u'.'), u'0');
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    return ok ? v : 0;
}

// 2.5 gives 2 and 3.5 gives 4. NaN gives 0, and values beyond int stop at its limits; that has to
// be settled before the cast, which is undefined out of range.
int roundHalfEvenInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode ties to even
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

char32_t simpleUpper(char32_t c)
{
    // Greek small letters with ypogegrammeni: the full mapping adds a capital iota, the simple
    // one is the letter with prosgegrammeni.
    if ((c >= 0x1F80 && c <= 0x1F87) || (c >= 0x1F90 && c <= 0x1F97) ||
        (c >= 0x1FA0 && c <= 0x1FA7))
        return c + 8;
    // For example U+1FB3 to U+1FBC; in the ranges above the capital lies 8 further on.
    if (c == 0x1FB3 || c == 0x1FC3 || c == 0x1FF3)
        return c + 9;
    return QChar::toUpper(c);
}

char32_t simpleLower(char32_t c)
{
    // The capital I with dot above: the full mapping keeps the dot as a combining mark.
    return c == 0x130 ? U'i' : QChar::toLower(c);
}

char32_t simpleTitle(char32_t c)
{
    return QChar::toTitleCase(c);
}

namespace {

// One table of the basic plane per mapping, each unit mapped as one character, or left as it is
// when its mapping lies beyond the plane (none does today) or it is a surrogate half.
using PlaneTable = std::array<char16_t, 65536>;

// Calls map once for each unit that is no surrogate half. The table takes 128 KB, hence the heap.
std::unique_ptr<PlaneTable> planeTable(char32_t (*map)(char32_t))
{
    auto t = std::make_unique<PlaneTable>();
    for (char32_t c = 0; c < 65536; ++c) {
        const char32_t m = QChar::isSurrogate(c) ? c : map(c);
        (*t)[c] = m < 65536 && !QChar::isSurrogate(m) ? char16_t(m) : char16_t(c);
    }
    return t;
}

void unicodeMapInto(const PlaneTable &plane, char32_t (*map)(char32_t), const char16_t *from,
                    qsizetype size, char16_t *to)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = from[i];
        // A half without its partner, also at the very end, goes through the table, which maps it
        // to itself.
        if (!QChar::isHighSurrogate(c) || i + 1 == size || !QChar::isLowSurrogate(from[i + 1])) {
            to[i] = plane[c];
            continue;
        }
        const char32_t m = map(QChar::surrogateToUcs4(c, from[i + 1]));
        // A pair is replaced only by another pair; a result inside the basic plane would shorten
        // the text, so the original pair stays.
        if (QChar::requiresSurrogates(m)) {
            to[i] = QChar::highSurrogate(m);
            to[i + 1] = QChar::lowSurrogate(m);
        } else {
            to[i] = c;
            to[i + 1] = from[i + 1];
        }
        // Steps over the low half, which is already written.
        ++i;
    }
}

const PlaneTable &upperPlane()
{
    static const std::unique_ptr<PlaneTable> t = planeTable(simpleUpper);
    return *t;
}

const PlaneTable &lowerPlane()
{
    static const std::unique_ptr<PlaneTable> t = planeTable(simpleLower);
    return *t;
}

QString unicodeMapped(QStringView s, const PlaneTable &plane, char32_t (*map)(char32_t))
{
    // May start uninitialized because unicodeMapInto writes every unit.
    QString out(s.size(), Qt::Uninitialized);
    unicodeMapInto(plane, map, s.utf16(), s.size(), reinterpret_cast<char16_t *>(out.data()));
    return out;
}

} // namespace

// The buffer at to must have room for size units. SortLines counts on the equal length when it
// uses its line offsets on the mapped keys.
void unicodeUpperInto(const char16_t *from, qsizetype size, char16_t *to)
{
    unicodeMapInto(upperPlane(), simpleUpper, from, size, to);
}

QString upperUnits(QStringView s, FileForm form)
{
    if (form == FileForm::Windows1252)
        return cp1252::toUpper(s);
    return unicodeMapped(s, upperPlane(), simpleUpper);
}

QString lowerUnits(QStringView s, FileForm form)
{
    if (form == FileForm::Windows1252)
        return cp1252::toLower(s);
    return unicodeMapped(s, lowerPlane(), simpleLower);
}

} // namespace qel
