// Windows-1252, the character set of NotePad files and of the cipher's character codes.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace qel::cp1252 {

// Unicode of each byte. The five bytes the code page leaves undefined map to the C1 controls of
// the same number, so every byte survives a round trip.
char16_t toUnicode(unsigned char byte);
// Byte of a character, '?' when the code page has none.
unsigned char fromUnicode(char16_t ch);

// A surrogate pair counts as one character and becomes one '?'.
QByteArray encode(QStringView text);
void appendEncoded(QByteArray &out, QStringView text);
QString decode(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

// Whether a text comes back from a trip through the file as it was: every character has a byte
// (a surrogate, even of a pair, has none).
bool survives(QStringView text);
// Case mapping within the code page, one character to one character: a character whose upper
// (lower) case is not a single character of the code page stays as it is ("ß", "µ"), and so
// does every character outside the code page. Lengths and offsets never change.
char16_t upperChar(char16_t ch);
char16_t lowerChar(char16_t ch);
QString toUpper(QStringView text);
QString toLower(QStringView text);

// What a text becomes after a trip through the file.
inline QString representable(QStringView text)
{
    return decode(encode(text));
}

// Whether a NotePad file can hold the character: a code of the code page, or one of the five
// undefined bytes, which read back as the same C1 control. A surrogate half alone is never held;
// a pair stands for a character beyond the code page.
bool canStore(char32_t ch);
// The distinct characters of text that the file cannot hold, in their first order (a surrogate
// pair as one character).
QString unstorable(QStringView text);
// The text without the characters that the file cannot hold.
QString storablePart(QStringView text);

} // namespace qel::cp1252
