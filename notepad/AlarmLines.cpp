/*
 * Stores lines as one UTF-8 block plus a list of end offsets, so a line starts where its
 * predecessor ends and the first starts at 0. Every change to the block must therefore be matched
 * in the offsets: single-line edits splice the bytes and then move the later ends, while bulk
 * edits collect the changed tail and append it again. Text is encoded on the way in and decoded on
 * the way out, and searches compare encoded bytes without decoding any stored line.
 */
#include "notepad/AlarmLines.h"

#include <QStringDecoder>

#include <cstring>

namespace qel {

namespace {

bool isAscii(QByteArrayView bytes)
{
    // OR-ing gathers the high bits of all units, so one unit of 0x80 or more shows in the result:
    // 0x61 | 0xC3 = 0xE3. Empty input leaves 0 and counts as ASCII.
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool isAscii(QStringView text)
{
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

// The UTF-8 of `line` into `out`, whose buffer is reused when it can be. Almost every line is
// ASCII, which is copied byte by byte.
void encode(QStringView line, QByteArray &out)
{
    if (!isAscii(line)) {
        out = line.toUtf8();
        return;
    }
    out.resize(line.size());
    char *to = out.data();
    for (const QChar c : line)
        *to++ = char(c.unicode());
}

QByteArray encoded(QStringView line)
{
    QByteArray out;
    encode(line, out);
    return out;
}

} // namespace

AlarmLines::AlarmLines(const QStringList &lines)
{
    // UTF-16 units equal bytes only for ASCII; other text needs more, and the block then grows
    // while appending.
    qsizetype chars = 0;
    for (const QString &l : lines)
        chars += l.size();
    reserve(lines.size(), chars);
    for (const QString &l : lines)
        append(l);
}

AlarmLines::AlarmLines(std::initializer_list<QString> lines)
{
    for (const QString &l : lines)
        append(l);
}

// The view points into bytes_, so it must not be used after a change to the list.
QByteArrayView AlarmLines::utf8At(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const qsizetype from = startOf(i);
    return QByteArrayView(bytes_.constData() + from, qsizetype(ends_.at(i)) - from);
}

void AlarmLines::read(qsizetype i, QString &line) const
{
    decodeInto(utf8At(i), line);
}

void AlarmLines::decodeInto(QByteArrayView utf8, QString &line)
{
    if (isAscii(utf8)) {
        line = QLatin1StringView(utf8); // reuses the buffer of a string that is not shared
        return;
    }
    // A line that begins with U+FEFF keeps it: fromUtf8() would take it for a byte order mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    line = decoder.decode(utf8);
}

qsizetype AlarmLines::indexOf(QStringView line) const
{
    const QByteArray wanted = encoded(line);
    for (qsizetype i = 0; i < size(); ++i)
        if (utf8At(i) == wanted)
            return i;
    return -1;
}

qsizetype AlarmLines::lastIndexOf(QStringView line) const
{
    const QByteArray wanted = encoded(line);
    for (qsizetype i = size() - 1; i >= 0; --i)
        if (utf8At(i) == wanted)
            return i;
    return -1;
}

void AlarmLines::shiftEnds(qsizetype from, qsizetype by)
{
    if (by == 0)
        return;
    // The sum is signed because `by` is negative when a line shrinks or goes. Ends are stored in
    // 32 bits, which bounds the size of the block.
    for (qsizetype k = from; k < ends_.size(); ++k)
        ends_[k] = quint32(qsizetype(ends_.at(k)) + by);
}

void AlarmLines::appendUtf8(QByteArrayView utf8)
{
    bytes_.append(utf8);
    ends_.append(quint32(bytes_.size()));
}

void AlarmLines::insert(qsizetype i, QStringView line)
{
    Q_ASSERT(i >= 0 && i <= size());
    const QByteArray utf8 = encoded(line);
    const qsizetype at = startOf(i);
    if (i == size())
        bytes_.append(utf8);
    else
        bytes_.insert(at, utf8);
    // With ends {2, 5}, inserting "xy" at 1 gives {2, 4, 5}; the shift from i + 1 then makes it
    // {2, 4, 7}. The new end is already final and must not be shifted.
    ends_.insert(i, quint32(at + utf8.size()));
    shiftEnds(i + 1, utf8.size());
}

void AlarmLines::replace(qsizetype i, QStringView line)
{
    Q_ASSERT(i >= 0 && i < size());
    const QByteArray utf8 = encoded(line);
    const qsizetype from = startOf(i);
    const qsizetype was = qsizetype(ends_.at(i)) - from;
    bytes_.replace(from, was, utf8);
    shiftEnds(i, utf8.size() - was);
}

void AlarmLines::removeAt(qsizetype i)
{
    Q_ASSERT(i >= 0 && i < size());
    const qsizetype from = startOf(i);
    const qsizetype was = qsizetype(ends_.at(i)) - from;
    bytes_.remove(from, was);
    ends_.removeAt(i);
    // After the removal, index i holds the line that followed, so the shift starts there.
    shiftEnds(i, -was);
}

void AlarmLines::truncate(qsizetype n)
{
    if (n < 0 || n >= size())
        return;
    bytes_.truncate(startOf(n));
    ends_.resize(n);
}

void AlarmLines::clear()
{
    bytes_.clear();
    ends_.clear();
}

void AlarmLines::reserve(qsizetype lines, qsizetype bytes)
{
    ends_.reserve(lines);
    bytes_.reserve(bytes);
}

void AlarmLines::squeeze()
{
    bytes_.squeeze();
    ends_.squeeze();
}

// `edit` must not change this list, because `was` still views its block after the call. A line
// altered while `edit` returns false keeps its old bytes.
void AlarmLines::editEach(const std::function<bool(QString &)> &edit)
{
    AlarmLines rest; // the lines from the first one whose length changed on
    qsizetype from = -1;
    QString line;
    QByteArray utf8;
    for (qsizetype i = 0; i < size(); ++i) {
        const QByteArrayView was = utf8At(i);
        decodeInto(was, line);
        const bool edited = edit(line);
        if (!edited) {
            if (from >= 0)
                rest.appendUtf8(was);
            continue;
        }
        encode(line, utf8);
        if (from >= 0) {
            rest.appendUtf8(utf8);
            continue;
        }
        if (was == utf8)
            continue;
        if (utf8.size() == was.size()) {
            std::memcpy(bytes_.data() + startOf(i), utf8.constData(), size_t(utf8.size()));
            continue;
        }
        // From here the block stays untouched until the loop ends, so later lines can still be
        // read from it. If "cd" in "ab", "cd", "ef" becomes "cde", `rest` collects "cde" and "ef",
        // the list is cut to "ab", and the ends finish as {2, 5, 7}.
        from = i;
        rest.appendUtf8(utf8);
    }
    if (from < 0)
        return;
    truncate(from);
    bytes_.reserve(bytes_.size() + rest.bytes_.size());
    for (qsizetype k = 0; k < rest.size(); ++k)
        appendUtf8(rest.utf8At(k));
}

QStringList AlarmLines::toList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

} // namespace qel
