// Small helpers shared by the text tools: selections, trimming, numbers typed by the user.
#pragma once

#include "notepad/NotePad.h"

#include <QString>
#include <QStringView>

namespace qel {

inline const QString CrLf = QStringLiteral("\r\n");

// The result of a command that rewrites the editor text: the new text and what to select.
struct TextChange {
    QString text;
    int selStart = 0;
    int selLength = 0;
    friend bool operator==(const TextChange &, const TextChange &) = default;
};

// A selection brought inside the text. A boundary that falls between the CR and the LF of a line
// break moves outwards to take in the whole break, so that no tool ever splits one.
struct Selection {
    int start = 0;
    int length = 0;
};
Selection clampSelection(QStringView text, int start, int length);

// Removes spaces (character 32 only) at both ends; tabs and line breaks stay.
QStringView trimSpaces(QStringView s);

inline bool endsWithCrLf(QStringView s)
{
    return s.size() >= 2 && s[s.size() - 2] == u'\r' && s[s.size() - 1] == u'\n';
}

// The leading number of a text the user typed: spaces before it, a sign, digits and decimals;
// whatever follows is ignored and no number at all reads as 0.
double leadingDecimal(QStringView s);

// Nearest whole number, a half going to the even neighbour; clamped to the int range.
int roundHalfEvenInt(double v);

// The simple case mappings of Unicode, one character to one character (Qt's own leave a
// character alone when its full mapping has more than one, even where a simple one exists).
char32_t simpleUpper(char32_t c);
char32_t simpleLower(char32_t c);
char32_t simpleTitle(char32_t c);

// Case mapping that keeps every length and offset, by the form of the NotePad. The code-page form
// maps within the code page (cp1252::toUpper). The Unicode form maps each character through the
// simple mapping; a surrogate pair is one character, and a character whose mapping would take a
// different number of units (or a surrogate half alone) stays as it is.
QString upperUnits(QStringView s, FileForm form = FileForm::Windows1252);
QString lowerUnits(QStringView s, FileForm form = FileForm::Windows1252);
// The Unicode form's upper case of size units into to, which has room for as many.
void unicodeUpperInto(const char16_t *from, qsizetype size, char16_t *to);

// The character that starts at units[at], and how many units it takes (a surrogate half alone is
// a character of one unit).
inline char32_t codePointAt(QStringView units, qsizetype at, int *length = nullptr)
{
    const char16_t c = units[at].unicode();
    if (QChar::isHighSurrogate(c) && at + 1 < units.size() && units[at + 1].isLowSurrogate()) {
        if (length)
            *length = 2;
        return QChar::surrogateToUcs4(c, units[at + 1].unicode());
    }
    if (length)
        *length = 1;
    return c;
}

// Whether a boundary at position falls between the two halves of a surrogate pair.
inline bool splitsPair(QStringView units, qsizetype position)
{
    return position > 0 && position < units.size() && units[position - 1].isHighSurrogate() &&
           units[position].isLowSurrogate();
}

} // namespace qel
