// One alarm as its fixed-column line, and the two lists that hold them.
//
// The line is at once the stored, the in-memory and the displayed form, so every reader and
// writer here works on columns (1-based, inclusive, as the column table counts them). Numbers are
// read leniently: a field that holds no number reads as 0.
#pragma once

#include "notepad/AlarmLines.h"
#include "scheduler/MinuteStamp.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace qel {

inline constexpr int AlarmFixedLength = 81;
inline constexpr int AlarmTextMax = 999;

// Leading blanks skipped, then an optional sign and digits; 0 when there are none.
qint64 leadingNumber(QStringView text);
// The first n characters of text; one fewer where the cut would keep half of a surrogate pair.
QString leftWhole(const QString &text, qsizetype n);

// "1st", "2nd", "3rd", "4th", "11th", "21st", ...
QString OrdinalText(qint64 n);

// "01-Jan." ... "12-Dec." for 1..12.
QString monthText(int month);
// A day of the month as the Day column writes it: " 1st" ... " 9th", "10th" ... "31st".
QString dayText(int day);
// "Sun." = 1 ... "Sat." = 7; 0 for anything else.
int weekdayNumber(QStringView trimmedDay);

class AlarmEntry {
public:
    AlarmEntry() = default;
    explicit AlarmEntry(QString text) : text_(std::move(text)) {}

    // The entry Paste adds when nothing is selected.
    static AlarmEntry empty();
    // The entry Add makes: ON, dated `moment`, showing an empty message.
    static AlarmEntry added(const QDateTime &moment);
    // Columns 1-45 of Add's entry for `moment` (status, date, time, trailing blank).
    static QString datePart(const QDateTime &moment);

    const QString &text() const { return text_; }
    QString &text() { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

    // Columns first..last; blanks stand in for columns past the end.
    QString cols(int first, int last) const;
    QStringView view(int first, int last) const; // may be shorter past the end
    // Overwrites columns from `first` on with `value`, lengthening a short line with blanks.
    void setCols(int first, QStringView value);

    bool isOff() const { return view(1, 3) == u"OFF"; }
    bool isDelayed() const { return view(1, 7) == u"Delayed"; }
    bool offAfterRing() const { return view(4, 7) == u"/OFF"; }
    // ON writes " ON"; OFF writes "OFF" and blanks the off-after flag.
    void setOn(bool on);
    void setOffAfterRing(bool off);

    bool yearIsAll() const { return view(9, 11) == u"ALL"; }
    int year() const { return int(leadingNumber(view(9, 12))); }
    void setYear(int year) { setCols(9, QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))); }
    void setYearAll() { setCols(9, u"ALL "); }

    int month() const { return int(leadingNumber(view(15, 16))); }                // 0 = ALL
    void setMonth(int month) { setCols(15, monthText(month).leftJustified(10)); } // 0: ALL

    QString day() const { return dayView().toString(); } // "ALL", "Mon.", "WDays", "5th", ...
    QStringView dayView() const { return view(25, 29).trimmed(); }
    int dayNumber() const { return int(leadingNumber(view(25, 26))); }
    void setDayNumber(int day) { setCols(25, dayText(day).leftJustified(5)); }
    // "ALL", a weekday, "WDays" or "WEnd".
    void setDay(QStringView text) { setCols(25, text.toString().leftJustified(5, u' ', true)); }
    bool dayIsAll() const { return dayView() == u"ALL"; }
    int weekday() const { return weekdayNumber(dayView()); }
    // A weekday, "WDays" or "WEnd": a day that is not one date of the month.
    bool dayIsKind() const;

    // Columns 30-31: "  " none, " n" n-th, "-n" n-th last.
    QString ordinal() const { return cols(30, 31); }
    // n = 0 clears it; 1..5 the n-th, counted from the month's end when `fromEnd`.
    void setOrdinal(int n, bool fromEnd = false);

    bool hourIsAll() const;
    int hour24() const;
    void setHour24(int hour); // writes " hh" and AM/PM, 0 as 12 AM
    void setHourAll();
    bool minuteIsAll() const { return view(39, 41).trimmed() == u"ALL"; }
    int minute() const { return int(leadingNumber(view(39, 40))); }
    void setMinuteAll() { setCols(38, u":ALL"); }
    void setMinute(int minute)
    {
        setCols(39, QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    }

    bool showsNothing() const { return view(47, 47) == u"N"; }
    bool showsMessage() const { return view(47, 47) == u"["; }
    int sheetNumber() const; // 1-based, 0 when the entry shows no sheet
    QString showField() const { return cols(47, 58); }
    void setShowNothing() { setCols(47, u"Nothing     "); }
    // "[" and the message's first 11 characters, with "]" when it fits.
    void setShowMessage();
    // "03) Shopping": the sheet's number and the first 8 characters of its caption.
    void setShowSheet(int sheet, const QString &caption);

    QString file() const;
    QString message() const;
    // Rebuild the tail around a new file or message (at most AlarmTextMax characters kept).
    void setFile(const QString &file);
    void setMessage(const QString &message);

    qint64 counter() const;
    // "###,##0" right-aligned in columns 60-66, with the locale's group separator.
    void setCounter(qint64 count);
    // A delayed copy: "Delayed" over status and flag, no counter.
    void setDelayed();

    int repeatCount() const { return int(leadingNumber(view(77, 80))); }
    QChar repeatUnit() const { return text_.size() >= 81 ? text_.at(80) : QLatin1Char('N'); }
    bool repeats() const { return repeatUnit() != u'N' && repeatCount() != 0; }
    // Columns 77-81, and the display marker in column 68.
    void setRepeat(int count, QChar unit);
    void refreshRepeatMarker() { setCols(68, repeatUnit() != u'N' ? u"R" : u" "); }

    // The moment the entry names, as YYYYMMDDhhmm, "ALL" and non-numbers counting 0.
    qint64 momentNumber() const;

    friend bool operator==(const AlarmEntry &, const AlarmEntry &) = default;

private:
    int fileLength() const;
    QString text_;
};

inline constexpr int ScheduledList = 0;
inline constexpr int DelayedList = 1;

// One of the two lists of a NotePad. Cells 1..count of the file's layout are the list's lines;
// cell 0 (the count) is the list's size.
class AlarmList {
public:
    static constexpr int Cells = 2002;

    explicit AlarmList(AlarmLines &entries) : entries_(entries) {}

    int count() const { return int(entries_.size()); }
    bool isFull() const { return count() >= 2001; }
    // 1-based; an empty text outside 1..count.
    QString entry(int i) const;
    void setEntry(int i, const QString &text);
    // False, and nothing added, when the list already holds 2,001 entries.
    bool append(const QString &text);
    // Entries after i move down by one.
    void remove(int i);
    // The last index whose entry equals `text`, 0 when none.
    int lastIndexOf(const QString &text) const;

    // The 2,002-cell layout: cell 0 the count as text, then the entries, then empty cells.
    QStringList cells() const;
    // Takes the count from cell 0 (clamped to 0..2001) and that many entries after it.
    static QStringList fromCells(const QStringList &cells);

private:
    AlarmLines &entries_;
};

// "NNNN-NNNN": the two counts as the file writes them.
QString numberOfAlarms(const std::array<AlarmLines, 2> &lists);
// Nothing unless the text is two four-digit counts of 0..2001 joined by "-".
std::optional<std::pair<int, int>> parseNumberOfAlarms(QStringView value);

// Rewrites the sheet number of every entry of both lists that shows a sheet, after sheets were
// added, removed or moved; `renumber` gives a sheet's new number, or 0 for a sheet that is gone,
// whose entries then show their message. Entries that show nothing or their message stay.
void renumberAlarmSheets(std::array<AlarmLines, 2> &lists, const std::function<int(int)> &renumber);

} // namespace qel
