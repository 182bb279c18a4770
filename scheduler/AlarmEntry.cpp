/*
 * Reads and writes an alarm line in place by column number, keeping the line itself as the only
 * state. Most getters slice columns through view() and hand them to leadingNumber(), while setters
 * go through setCols(), which keeps the other columns where they are. Columns 1-81 are fixed;
 * behind them follow the file text and then the message, split by the length in columns 71-73. The
 * list functions further down translate between 1-based entry numbers and the 0-based container,
 * and convert lists and counts to and from their stored layout.
 */
#include "scheduler/AlarmEntry.h"

#include "platform/Locale.h"

#include <algorithm>

namespace qel {

qint64 leadingNumber(QStringView text)
{
    // Only blanks are skipped, so any other character before the digits gives 0. Digits end at the
    // first non-digit, which lets " 5th" read as 5 and "03) Shop" as 3.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    // Our fields are at most a handful of digits; the cap only guards against overflow.
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && value < 100000000000LL;
         ++i)
        value = value * 10 + (text.at(i).unicode() - u'0');
    return negative ? -value : value;
}

QString leftWhole(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    if (n >= text.size())
        return text;
    // Both range checks above must come first, because text[n] and text[n - 1] are read here.
    // Cutting between the two halves of a pair would leave a lone surrogate, so the cut moves back
    // by one.
    return text.left(text[n].isLowSurrogate() && text[n - 1].isHighSurrogate() ? n - 1 : n);
}

QString OrdinalText(qint64 n)
{
    const qint64 a = n < 0 ? -n : n;
    const char *suffix = "th";
    // 11, 12 and 13 keep "th" whatever their last digit, also in higher hundreds: 111 gives
    // "111th", while 121 gives "121st".
    if (a % 100 < 11 || a % 100 > 13) {
        switch (a % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

QString monthText(int month)
{
    static const char *const names[12] = {"01-Jan.",  "02-Feb.", "03-March", "04-April",
                                          "05-May",   "06-June", "07-July",  "08-August",
                                          "09-Sept.", "10-Oct.", "11-Nov.",  "12-Dec."};
    // Out-of-range values, 0 included, become "ALL". The names start with two digits so that
    // month() can read the number back from columns 15-16.
    if (month < 1 || month > 12)
        return QStringLiteral("ALL");
    return QLatin1String(names[month - 1]);
}

QString dayText(int day)
{
    return day < 10 ? QLatin1Char(' ') + OrdinalText(day) : OrdinalText(day);
}

int weekdayNumber(QStringView trimmedDay)
{
    static const char16_t *const names[7] = {u"Sun.",  u"Mon.", u"Tues.", u"Wed.",
                                             u"Thur.", u"Fri.", u"Sat."};
    // The match is exact, including the full stop and the case, so blanks must already be trimmed.
    for (int w = 0; w < 7; ++w)
        if (trimmedDay == QStringView(names[w]))
            return w + 1;
    return 0;
}

AlarmEntry AlarmEntry::empty()
{
    return AlarmEntry(QStringLiteral(
        "OFF     ALL   ALL       ALL       ALL:ALL     Nothing            0    0000000000N"));
}

QString AlarmEntry::datePart(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    // Hours 0 and 12 both show as 12, told apart by AM and PM: 0 gives "12 AM", 13 gives "01 PM".
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    // The widths add up to 45 columns: 8 for the status, 4 + 2 for the year, 10 for the month, 11
    // for the day and 10 for the time. Changing one piece shifts all that follow, and the readers
    // would then look in the wrong columns.
    return QStringLiteral(" ON     ") +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + QStringLiteral("  ") +
           monthText(d.month()).leftJustified(10) + dayText(d.day()).leftJustified(11) +
           QStringLiteral("%1").arg(h12, 2, 10, QLatin1Char('0')) + QLatin1Char(':') +
           QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) + QStringLiteral("  ") +
           (t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")) + QLatin1Char(' ');
}

AlarmEntry AlarmEntry::added(const QDateTime &moment)
{
    return AlarmEntry(datePart(moment) + QStringLiteral(" []                 0    0000000000N"));
}

QString AlarmEntry::cols(int first, int last) const
{
    return view(first, last).toString().leftJustified(last - first + 1);
}

QStringView AlarmEntry::view(int first, int last) const
{
    const qsizetype from = first - 1;
    if (from >= text_.size())
        return {};
    // The length is cut to what the line holds, so a short line gives a short view. The view
    // points into text_ and must not be used after the line is changed.
    return QStringView(text_).mid(from, std::min<qsizetype>(last - first + 1, text_.size() - from));
}

void AlarmEntry::setCols(int first, QStringView value)
{
    const qsizetype end = first - 1 + value.size();
    if (text_.size() < end)
        text_ = text_.leftJustified(end);
    text_.replace(first - 1, value.size(), value.toString());
}

void AlarmEntry::setOn(bool on)
{
    if (on)
        setCols(1, u" ON");
    else
        setCols(1, u"OFF    ");
}

void AlarmEntry::setOffAfterRing(bool off)
{
    setCols(4, off ? u"/OFF" : u"    ");
}

bool AlarmEntry::dayIsKind() const
{
    const QStringView d = dayView();
    return weekdayNumber(d) != 0 || d == u"WDays" || d == u"WEnd";
}

bool AlarmEntry::hourIsAll() const
{
    // Columns 35-37 and 42-44 joined, without building a string: this runs for every entry of
    // every sweep.
    QChar joined[6];
    for (int i = 0; i < 3; ++i) {
        joined[i] = 35 + i <= text_.size() ? text_.at(34 + i) : QLatin1Char(' ');
        joined[3 + i] = 42 + i <= text_.size() ? text_.at(41 + i) : QLatin1Char(' ');
    }
    // AM or PM left behind in columns 43-44 would make this "ALL AM" and fail the comparison,
    // which is why setHourAll() blanks them.
    return QStringView(joined, 6).trimmed() == u"ALL";
}

int AlarmEntry::hour24() const
{
    // The remainder turns 12 into 0 before the afternoon is added: "12 AM" is 0, "12 PM" is 12 and
    // "03 PM" is 15.
    return int(leadingNumber(view(36, 37)) % 12) + (view(43, 44) == u"PM" ? 12 : 0);
}

void AlarmEntry::setHour24(int hour)
{
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    setCols(35, QLatin1Char(' ') + QStringLiteral("%1").arg(h12, 2, 10, QLatin1Char('0')));
    setCols(43, hour < 12 ? u"AM" : u"PM");
}

void AlarmEntry::setOrdinal(int n, bool fromEnd)
{
    if (n <= 0)
        setCols(30, u"    ");
    else
        setCols(30, (fromEnd ? QLatin1Char('-') : QLatin1Char(' ')) + OrdinalText(n));
}

void AlarmEntry::setHourAll()
{
    setCols(35, u"ALL:");
    setCols(43, u"  ");
}

void AlarmEntry::setShowMessage()
{
    // Twelve columns hold the bracket and 11 characters, so the closing bracket is cut off from 11
    // characters on; a message of 10 still keeps it.
    setCols(
        47,
        (QLatin1Char('[') + leftWhole(message(), 11) + QLatin1Char(']')).leftJustified(12, u' ', true));
}

void AlarmEntry::setShowSheet(int sheet, const QString &caption)
{
    setCols(47, (QStringLiteral("%1) ").arg(sheet, 2, 10, QLatin1Char('0')) + leftWhole(caption, 8))
                    .leftJustified(12, u' ', true));
}

void AlarmEntry::setDelayed()
{
    setCols(1, u"Delayed");
    setCols(60, u"       ");
}

int AlarmEntry::sheetNumber() const
{
    if (showsNothing() || showsMessage())
        return 0;
    return int(std::max<qint64>(leadingNumber(view(47, 48)), 0));
}

int AlarmEntry::fileLength() const
{
    const qint64 n = leadingNumber(view(71, 73));
    // The stated length is limited to the text really present after column 81: a stated 10 with 4
    // characters there gives 4, and a line without a tail gives 0.
    return int(std::clamp<qint64>(n, 0, std::max<qsizetype>(text_.size() - AlarmFixedLength, 0)));
}

QString AlarmEntry::file() const
{
    return text_.mid(AlarmFixedLength, fileLength());
}

QString AlarmEntry::message() const
{
    // Everything behind the file belongs to the message; the length in columns 74-76 is not
    // consulted.
    return text_.mid(AlarmFixedLength + fileLength());
}

void AlarmEntry::setFile(const QString &file)
{
    const QString f = leftWhole(file, AlarmTextMax);
    // The old message must be taken before text_ is rebuilt, because finding it depends on the old
    // file length.
    const QString oldMessage = message();
    text_ = cols(1, 70) + QStringLiteral("%1").arg(f.size(), 3, 10, QLatin1Char('0')) +
            cols(74, 81) + f + oldMessage;
    setCols(46, f.isEmpty() ? u" " : u"*");
}

void AlarmEntry::setMessage(const QString &message)
{
    const QString m = leftWhole(message, AlarmTextMax);
    const QString oldFile = file();
    text_ = cols(1, 73) + QStringLiteral("%1").arg(m.size(), 3, 10, QLatin1Char('0')) +
            cols(77, 81) + oldFile + m;
    // This comes after the rebuild because setShowMessage() reads the message back from the line.
    if (showsMessage())
        setShowMessage();
}

qint64 AlarmEntry::counter() const
{
    // Column 63 holds the group separator and is skipped, so any separator character works: "
    // 1,234" joins to "  1234" and reads as 1234.
    return leadingNumber(QString(cols(60, 62) + cols(64, 66)).trimmed());
}

void AlarmEntry::setCounter(qint64 count)
{
    // Seven columns hold "999,999" at most.
    count = std::clamp<qint64>(count, 0, 999999);
    QString digits = QString::number(count % 1000);
    if (count >= 1000) {
        const QString group = Locale::groupSeparator();
        // The lower group is padded to three digits, so 12045 becomes "12,045" and not "12,45".
        // Only one separator character is used, with a blank if the locale has none, to keep it in
        // column 63.
        digits = QString::number(count / 1000) +
                 (group.isEmpty() ? QStringLiteral(" ") : group.left(1)) +
                 QStringLiteral("%1").arg(count % 1000, 3, 10, QLatin1Char('0'));
    }
    setCols(60, digits.rightJustified(7));
}

void AlarmEntry::setRepeat(int count, QChar unit)
{
    setCols(77, QStringLiteral("%1").arg(std::clamp(count, 0, 9999), 4, 10, QLatin1Char('0')));
    setCols(81, QStringView(&unit, 1));
    // The marker is derived from the unit in column 81, so it is refreshed after that column is
    // written.
    refreshRepeatMarker();
}

qint64 AlarmEntry::momentNumber() const
{
    const qint64 y = yearIsAll() ? 0 : year();
    // The year is 64-bit, which carries the whole product past the range of an int: 5 March 2024,
    // 14:07 gives 202403051407. Numbers built this way compare in time order.
    return (((y * 100 + month()) * 100 + dayNumber()) * 100 + hour24()) * 100 + minute();
}

QString AlarmList::entry(int i) const
{
    return i >= 1 && i <= count() ? entries_.at(i - 1) : QString();
}

void AlarmList::setEntry(int i, const QString &text)
{
    if (i >= 1 && i <= count())
        entries_.replace(i - 1, text);
}

bool AlarmList::append(const QString &text)
{
    if (isFull())
        return false;
    entries_.append(text);
    return true;
}

void AlarmList::remove(int i)
{
    if (i >= 1 && i <= count())
        entries_.removeAt(i - 1);
}

int AlarmList::lastIndexOf(const QString &text) const
{
    // A miss gives -1 from the container, which becomes 0, a number no entry has.
    return int(entries_.lastIndexOf(text)) + 1;
}

QStringList AlarmList::cells() const
{
    QStringList c;
    c.reserve(Cells);
    c.append(QString::number(count()));
    c.append(entries_.toList());
    while (c.size() < Cells)
        c.append(QString());
    return c;
}

QStringList AlarmList::fromCells(const QStringList &cells)
{
    if (cells.isEmpty())
        return {};
    // The count is also limited by the cells that follow it: a count of 5 with only 3 cells after
    // it takes 3.
    const int n = int(std::clamp<qint64>(leadingNumber(cells.first()), 0,
                                         std::min<qsizetype>(2001, cells.size() - 1)));
    return cells.mid(1, n);
}

QString numberOfAlarms(const std::array<AlarmLines, 2> &lists)
{
    return QStringLiteral("%1-%2")
        .arg(lists[0].size(), 4, 10, QLatin1Char('0'))
        .arg(lists[1].size(), 4, 10, QLatin1Char('0'));
}

std::optional<std::pair<int, int>> parseNumberOfAlarms(QStringView value)
{
    if (value.size() != 9 || value.at(4) != u'-')
        return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int a = value.left(4).toInt(&ok1);
    const int b = value.mid(5).toInt(&ok2);
    auto digits = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
    };
    // toInt() also accepts signs and surrounding blanks, so "+012" would pass without the separate
    // digit check.
    if (!ok1 || !ok2 || !digits(value.left(4)) || !digits(value.mid(5)) || a > 2001 || b > 2001)
        return std::nullopt;
    return std::make_pair(a, b);
}

void renumberAlarmSheets(std::array<AlarmLines, 2> &lists, const std::function<int(int)> &renumber)
{
    for (AlarmLines &list : lists) {
        list.editEach([&](QString &line) {
            AlarmEntry e(line);
            // Each entry is mapped once from its old number, so swapping sheets 2 and 3 does not
            // send an entry back to where it began.
            const int k = e.sheetNumber();
            if (k == 0)
                return false;
            const int to = renumber(k);
            if (to == k)
                return false;
            if (to == 0)
                e.setShowMessage();
            else
                e.setCols(47, QStringLiteral("%1").arg(to, 2, 10, QLatin1Char('0')));
            line = e.text();
            return true;
        });
    }
}

} // namespace qel
