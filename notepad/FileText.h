// The characters of a NotePad file in either of its forms: how a field's text becomes bytes and
// back, and what the form can hold. The reader, the writer and the cipher choose by the form.
#pragma once

#include "notepad/NotePad.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace qel::filetext {

// The most bytes a field may take: a code-page byte for each of its 65534 characters, or up to
// three UTF-8 bytes for each (a surrogate pair, two characters, takes four).
inline constexpr qsizetype MaxUnicodeFieldBytes = 3 * qsizetype(MaxSheetText);
inline qsizetype maxFieldBytes(FileForm form)
{
    return form == FileForm::Unicode ? MaxUnicodeFieldBytes : MaxSheetText;
}

// The bytes of a text. In the code-page form a character without a byte becomes '?'; in the
// Unicode form only a surrogate half without its other half does.
QByteArray encode(QStringView text, FileForm form);
void appendEncoded(QByteArray &out, QStringView text, FileForm form);
// The text of some bytes; nothing when the bytes are not well-formed UTF-8 in the Unicode form
// (every byte string is text of the code page).
std::optional<QString> decode(QByteArrayView bytes, FileForm form);

// Well-formed UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF, nothing cut off.
bool validUtf8(QByteArrayView bytes);

// Whether a text comes back from a trip through the file as it was, and what it comes back as.
bool survives(QStringView text, FileForm form);
QString representable(QStringView text, FileForm form);

// The cut every stored field gets: at most 65534 characters, one trailing CR dropped. In the
// Unicode form a cut that would split a surrogate pair leaves the whole pair out.
void cutField(QString &text, FileForm form);
// The longest start of text whose bytes number at most maxBytes, with no character split.
void truncateToBytes(QString &text, qsizetype maxBytes, FileForm form);

} // namespace qel::filetext
