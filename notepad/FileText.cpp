/*
 * Converts field text to bytes and back, and trims it to the limits of a field. The Unicode form
 * is handled here as UTF-8; any other form goes to the cp1252 functions, apart from the byte cut,
 * which is done here for both. Decoding runs in two passes: validation first, then a conversion
 * that relies on it and checks nothing again. The encoder writes only well-formed UTF-8, so its
 * output can always be decoded.
 */
#include "notepad/FileText.h"

#include "notepad/Cipher.h"
#include "notepad/Win1252.h"

namespace qel::filetext {

namespace {

// UTF-8 of the text, a lone surrogate half as '?' as the code page writes a character it lacks.
void appendUtf8(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = u'?';
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            // U+1F600 arrives as the pair D83D DE00 and leaves as the four bytes F0 9F 98 80.
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

} // namespace

QByteArray encode(QStringView text, FileForm form)
{
    QByteArray out;
    appendEncoded(out, text, form);
    return out;
}

void appendEncoded(QByteArray &out, QStringView text, FileForm form)
{
    if (form == FileForm::Unicode) {
        // A lower bound: each UTF-16 unit yields at least one byte, and text beyond ASCII makes
        // the array grow further.
        out.reserve(out.size() + text.size());
        appendUtf8(out, text);
    } else {
        cp1252::appendEncoded(out, text);
    }
}

bool validUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        qsizetype more;
        // Only the second byte ever has a narrower range. E0 9F BF would spell U+07FF, which fits
        // in two bytes; ED A0 80 would be the surrogate D800; F4 90 80 80 would be U+110000.
        unsigned char lo = 0x80, hi = 0xBF; // the range of the byte after the first
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                lo = 0xA0; // overlong
            else if (b == 0xED)
                hi = 0x9F; // a surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                lo = 0x90; // overlong
            else if (b == 0xF4)
                hi = 0x8F; // beyond U+10FFFF
        } else {
            // A stray continuation byte (80 to BF), C0 and C1, which could only begin overlong
            // forms, and F5 upwards.
            return false;
        }
        // The length test must come first, as it keeps the reads of the following bytes inside the
        // array. With E2 82 at the very end, two bytes are left and more is 2, so the sequence is
        // cut off.
        if (n - i <= more || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (qsizetype k = 2; k <= more; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

std::optional<QString> decode(QByteArrayView bytes, FileForm form)
{
    if (form != FileForm::Unicode)
        return cp1252::decode(bytes.data(), bytes.size());
    if (!validUtf8(bytes))
        return std::nullopt;
    // Well-formed, so nothing is replaced, and a leading U+FEFF is a character like any other.
    QString text(bytes.size(), Qt::Uninitialized);
    const qsizetype n = bytes.size();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    // The string starts with one unit per byte, which is always enough: sequences of one to three
    // bytes give one unit, and four bytes give two. The excess is cut off after the loop.
    char16_t *dst = reinterpret_cast<char16_t *>(text.data());
    // The continuation bytes are read without bounds checks, which holds only because validUtf8
    // has accepted the whole input.
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        char32_t c;
        if (b < 0x80) {
            c = b;
            i += 1;
        } else if (b < 0xE0) {
            // C3 A9 gives 3 << 6 | 29 hex, which is U+00E9.
            c = char32_t(b & 0x1F) << 6 | (p[i + 1] & 0x3F);
            i += 2;
        } else if (b < 0xF0) {
            c = char32_t(b & 0x0F) << 12 | char32_t(p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F);
            i += 3;
        } else {
            c = char32_t(b & 0x07) << 18 | char32_t(p[i + 1] & 0x3F) << 12 |
                char32_t(p[i + 2] & 0x3F) << 6 | (p[i + 3] & 0x3F);
            i += 4;
        }
        if (c >= 0x10000) {
            *dst++ = QChar::highSurrogate(c);
            *dst++ = QChar::lowSurrogate(c);
        } else {
            *dst++ = char16_t(c);
        }
    }
    text.truncate(dst - reinterpret_cast<const char16_t *>(text.constData()));
    return text;
}

bool survives(QStringView text, FileForm form)
{
    if (form != FileForm::Unicode)
        return cp1252::survives(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

QString representable(QStringView text, FileForm form)
{
    if (form != FileForm::Unicode)
        return cp1252::representable(text);
    // Dereferencing the result is sound because encode has already turned lone surrogate halves
    // into '?', so decode cannot refuse the bytes.
    return survives(text, form) ? text.toString() : *decode(encode(text, form), form);
}

void cutField(QString &text, FileForm form)
{
    // Looks at the last character that would stay and the first that would go. If they form a
    // pair, the text is cut one character shorter, and the general cut below then finds it within
    // the limit.
    if (form == FileForm::Unicode && text.size() > MaxSheetText &&
        text[MaxSheetText - 1].isHighSurrogate() && text[MaxSheetText].isLowSurrogate())
        text.truncate(MaxSheetText - 1);
    // Qualified because the function of the same name in this namespace hides the one-argument
    // version.
    qel::cutField(text);
}

void truncateToBytes(QString &text, qsizetype maxBytes, FileForm form)
{
    if (form != FileForm::Unicode) {
        if (text.size() > maxBytes)
            text.truncate(maxBytes);
        return;
    }
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        // Stops before the character that would pass the limit. With maxBytes 5, "a€€" takes 1 + 3
        // = 4 bytes, the second euro sign would make 7, and "a€" remains.
        if (bytes + width > maxBytes) {
            text.truncate(i);
            return;
        }
        bytes += width;
        if (pair)
            ++i;
    }
}

} // namespace qel::filetext
