// Small helpers shared by the text tools: selections, trimming, numbers typed by the user.
#pragma once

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

// Upper case for comparisons that ignore case: one character to one character of the NotePad's
// code page (cp1252::toUpper), so that offsets in the result match the source.
QString upperUnits(QStringView s);

} // namespace qel
