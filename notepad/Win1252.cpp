/*
 * Converts UTF-16 text to and from single bytes, changes its case and finds what has no byte, all
 * through one set of tables built on first use. Encoding, decoding and the round-trip check first
 * test whole groups of characters with word arithmetic and look up single ones only where a group
 * needs it. Case mapping and the checks for storable characters go one character at a time. A byte
 * of '?' means either a question mark or no match, so code that must tell them apart looks at the
 * character too.
 */
#include "notepad/Win1252.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace qel::cp1252 {

namespace {

// Indexed by the byte minus 0x80: byte 0x85 takes entry 5, U+2026.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The case tables are indexed by byte but hold characters, so a lookup needs no second conversion.
struct Tables {
    std::array<char16_t, 256> toUni{};
    std::array<unsigned char, 65536> fromUni{};
    std::array<char16_t, 256> upper{}, lower{}; // by byte
    Tables()
    {
        fromUni.fill('?');
        for (int b = 0; b < 256; ++b) {
            const char16_t u = (b >= 0x80 && b < 0xA0) ? HighControls[b - 0x80] : char16_t(b);
            toUni[b] = u;
            fromUni[u] = static_cast<unsigned char>(b);
        }
        // The range test comes first because fromUni has only 65536 entries. A '?' counts as
        // present only when the character itself is '?'.
        auto inPage = [this](char32_t c) {
            return c <= 0xFFFF && (fromUni[c] != '?' || c == U'?');
        };
        // A second loop, because inPage needs fromUni complete: byte 0xFF has its upper case at
        // U+0178, which is byte 0x9F. Byte 0xB5 has its upper case at U+039C, outside the page,
        // and so keeps itself.
        for (int b = 0; b < 256; ++b) {
            const char16_t u = toUni[b];
            // The simple (one-character) mappings only: the full ones turn "ß" into "SS".
            const char32_t up = QChar::toUpper(char32_t(u));
            const char32_t low = QChar::toLower(char32_t(u));
            upper[b] = inPage(up) ? char16_t(up) : u;
            lower[b] = inPage(low) ? char16_t(low) : u;
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

char16_t toUnicode(unsigned char byte)
{
    return tables().toUni[byte];
}
// Every char16_t is a valid index here, surrogates included; those give '?'.
unsigned char fromUnicode(char16_t ch)
{
    return tables().fromUni[ch];
}

namespace {

// The code page is Latin-1 but for 0x80..0x9F, so units outside those and below 0x100 go
// straight through; whole blocks of them are converted without a table.
constexpr qsizetype Block = 32;

// The mask drops the low five bits, so exactly 0x80 to 0x9F become 0x80. Special means only that
// the table is needed: U+20AC is special and still has a byte.
bool special(char16_t c)
{
    return c >= 0x100 || (c & 0xFFE0) == 0x80;
}

// Whether any of four units (read as one word) is special: a high byte, or a low byte whose top
// three bits are 100 (a zero lane of x).
bool anySpecialUnit(quint64 w)
{
    // Unit 0x0085 becomes 0 in x, and subtracting 1 then sets its lane's top bit. Unit 0x00E9
    // becomes 0x60, then 0x5F, and leaves it clear.
    const quint64 x = (w & 0x00E000E000E000E0ULL) ^ 0x0080008000800080ULL;
    return (w & 0xFF00FF00FF00FF00ULL) ||
           ((x - 0x0001000100010001ULL) & ~x & 0x8000800080008000ULL);
}

// The same for a block of units, without a branch per word.
bool anySpecialUnit(const char16_t *block)
{
    quint64 high = 0, zeroLanes = 0;
    for (qsizetype k = 0; k < Block; k += 4) {
        quint64 w;
        std::memcpy(&w, block + k, sizeof w);
        w = qFromLittleEndian(w);
        const quint64 x = (w & 0x00E000E000E000E0ULL) ^ 0x0080008000800080ULL;
        high |= w;
        zeroLanes |= (x - 0x0001000100010001ULL) & ~x;
    }
    return (high & 0xFF00FF00FF00FF00ULL) || (zeroLanes & 0x8000800080008000ULL);
}

// Whether any byte of a block lies in 0x80..0x9F.
bool anySpecialByte(const unsigned char *block)
{
    quint64 zeroLanes = 0;
    for (qsizetype k = 0; k < Block; k += 8) {
        quint64 w;
        std::memcpy(&w, block + k, sizeof w);
        // The later "& ~x" matters for plain letters: 0x41 becomes 0xC0 here, whose top bit is set
        // without the lane being zero. Byte 0x93 becomes 0 and is reported.
        const quint64 x = (w & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL;
        zeroLanes |= (x - 0x0101010101010101ULL) & ~x;
    }
    return zeroLanes & 0x8080808080808080ULL;
}

// One character through a case table: characters outside the code page stay.
inline char16_t caseOf(const Tables &t, const std::array<char16_t, 256> &table, char16_t ch)
{
    // A character outside the page gets the byte of '?', which maps back to '?' and not to ch, so
    // ch is returned unchanged.
    const unsigned char b = t.fromUni[ch];
    return t.toUni[b] == ch ? table[b] : ch;
}

QString mapped(QStringView text, const std::array<char16_t, 256> Tables::*table)
{
    const Tables &t = tables();
    const auto &cases = t.*table;
    // Left uninitialized because the loop writes every position; the result has exactly the
    // input's length.
    QString out(text.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const char16_t *s = text.utf16();
    // Most text is in the first half of the code page, where the character is its own byte.
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = s[i] < 0x80 ? cases[s[i]] : caseOf(t, cases, s[i]);
    return out;
}

} // namespace

char16_t upperChar(char16_t ch)
{
    return caseOf(tables(), tables().upper, ch);
}

char16_t lowerChar(char16_t ch)
{
    return caseOf(tables(), tables().lower, ch);
}

QString toUpper(QStringView text)
{
    return mapped(text, &Tables::upper);
}

QString toLower(QStringView text)
{
    return mapped(text, &Tables::lower);
}

void appendEncoded(QByteArray &out, QStringView text)
{
    const auto &t = tables().fromUni;
    const qsizetype start = out.size();
    // One byte per unit is the most that can be needed; surrogate pairs need less, and the final
    // resize cuts the rest.
    out.resize(start + text.size());
    char *dst = out.data() + start;
    const char16_t *src = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype stop = std::min(n, i + Block);
        if (stop - i == Block) {
            if (!anySpecialUnit(src + i)) {
                // Through a local block: stores to dst could alias src, which keeps the
                // compiler from converting many units at once.
                char narrow[Block];
                for (qsizetype k = 0; k < Block; ++k)
                    narrow[k] = static_cast<char>(src[i + k]);
                std::memcpy(dst, narrow, Block);
                i += Block;
                dst += Block;
                continue;
            }
        }
        // A pair may straddle the block's end. Then i passes stop by one, and the next block
        // starts after the low half.
        while (i < stop) {
            const char16_t c = src[i++];
            // The low half is skipped while c remains the high one, whose table entry is '?': "a",
            // a pair and "b" become "a?b".
            if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(src[i]))
                ++i;
            *dst++ = static_cast<char>(t[c]);
        }
    }
    out.resize(dst - out.constData());
}

bool survives(QStringView text)
{
    const auto &t = tables();
    const char16_t *src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; i += 4) {
        if (i + 4 <= n) {
            quint64 w;
            std::memcpy(&w, src + i, sizeof w);
            if (!anySpecialUnit(qFromLittleEndian(w)))
                continue;
        }
        // Also handles the last one to three units, too few for a word. Units that are not special
        // map to themselves and need no lookup.
        for (qsizetype k = i; k < std::min(n, i + 4); ++k)
            if (special(src[k]) && t.toUni[t.fromUni[src[k]]] != src[k])
                return false;
    }
    return true;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

QString decode(const char *data, qsizetype size)
{
    // A negative size must not reach fromLatin1, which would take it as a request to read up to a
    // null byte.
    if (size <= 0)
        return QString(0, Qt::Uninitialized);
    const auto &t = tables().toUni;
    // Latin-1 is already right for every byte outside 0x80 to 0x9F, so only blocks containing such
    // a byte are rewritten below.
    QString out = QString::fromLatin1(data, size);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; i += Block) {
        const qsizetype m = std::min(Block, size - i);
        bool any = false;
        if (m == Block) {
            any = anySpecialByte(bytes + i);
        } else {
            for (qsizetype k = 0; k < m; ++k)
                any |= (bytes[i + k] & 0xE0) == 0x80;
        }
        if (any)
            for (qsizetype k = 0; k < m; ++k)
                dst[i + k] = t[bytes[i + k]];
    }
    return out;
}

bool canStore(char32_t ch)
{
    // Without the range test the cast below would cut U+10041 to 0x0041 and accept it as "A".
    if (ch > 0xFFFF || QChar::isSurrogate(ch))
        return false;
    const char16_t u = char16_t(ch);
    return u == u'?' || fromUnicode(u) != '?';
}

QString unstorable(QStringView text)
{
    QString out;
    QSet<char32_t> seen;
    const char16_t *src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        // A real '?' leaves by the first test, so after it a '?' from the table can only mean that
        // there is no byte.
        if (c < 0x80 || fromUnicode(c) != '?')
            continue;
        QStringView one(src + i, 1);
        // Taking the pair moves i onto its low half, so that half is not reported again by itself.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            one = QStringView(src + i++, 2);
        char32_t code = c;
        if (one.size() == 2)
            code = QChar::surrogateToUcs4(one[0], one[1]);
        // A lone surrogate is remembered under its own value, which cannot equal a pair's code,
        // 0x10000 or above.
        if (!seen.contains(code)) {
            seen.insert(code);
            out += one;
        }
    }
    return out;
}

QString storablePart(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Both halves are dropped with nothing in their place, unlike in encoding: "a", a pair and
        // "b" become "ab". A lone half is dropped by canStore.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // beyond the code page
        else if (c.unicode() < 0x80 || canStore(c.unicode()))
            kept += c;
    }
    return kept;
}

} // namespace qel::cp1252
