// Dates and minutes as the scheduler compares them.
//
// Two scales live here. MinuteStamp is the file's historical fixed-point value (days plus the
// minute of the day / 10000), kept because every NotePad stores LastCheck in it. It is not
// monotonic: the last day of a leap year overlaps the first day of the next one. So all
// comparisons run on MinuteSerial, a plain count of minutes, and stamps are converted only at
// the file boundary.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace qel {

// Floor division, also for negative numerators.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr bool isLeapYear(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInYear(qint64 y)
{
    return isLeapYear(y) ? 366 : 365;
}

// month 1..12
constexpr int daysInMonth(qint64 y, int month)
{
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(y) ? 29 : lengths[month - 1];
}

// Days of the year before the first of `month` (1..12).
constexpr int daysBeforeMonth(qint64 y, int month)
{
    constexpr int starts[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return starts[month - 1] + (month > 2 && isLeapYear(y) ? 1 : 0);
}

constexpr bool dateExists(qint64 y, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(y, month);
}

// Proleptic Gregorian day count, 1 January 1601 = day 1. `day` may lie outside the month: the
// serial then counts on from the month's first day (31 February is 3 March in a common year).
constexpr qint64 daySerial(qint64 y, int month, qint64 day)
{
    const qint64 n = y - 1601;
    return 365 * n + floorDiv(n, 4) - floorDiv(n, 100) + floorDiv(n, 400) +
           daysBeforeMonth(y, month) + day;
}

struct CivilDate {
    int day = 0;
    int month = 0;
    qint64 year = 0;
    friend bool operator==(const CivilDate &, const CivilDate &) = default;
};

// AGiuliano, "to the Julian": day serial back to a calendar date.
CivilDate AGiuliano(qint64 serial);

// Minutes since 1 January 1601 00:00. Never runs backwards; this is the comparison scale.
using MinuteSerial = qint64;

constexpr MinuteSerial minuteSerial(qint64 y, int month, qint64 day, qint64 hour, qint64 minute)
{
    return (daySerial(y, month, day) - 1) * 1440 + hour * 60 + minute;
}

MinuteSerial minuteSerial(const QDateTime &moment);

// The stored fixed-point stamp: a signed count of ten-thousandths.
class MinuteStamp {
public:
    constexpr MinuteStamp() = default;
    static constexpr MinuteStamp fromTicks(qint64 ticks) { return MinuteStamp(ticks); }
    // Year, day of the year (1 = 1 January), hour 0..23, minute; 0 outside 1997..9999.
    static MinuteStamp of(int year, int dayOfYear, int hour, int minute);
    static MinuteStamp of(const QDateTime &moment);
    // The stamp of the minute that `serial` names.
    static MinuteStamp of(MinuteSerial serial);

    constexpr qint64 ticks() const { return ticks_; }
    // Exactly 11 decimal digits, as after "LastCheck=" (negative values write as 0).
    QString stored() const;
    // Accepts the digits of the stored form; nothing for text that is not a number.
    static std::optional<MinuteStamp> fromStored(QStringView digits);
    // "1244.0720": for people and test messages.
    QString toString() const;

    friend constexpr auto operator<=>(MinuteStamp, MinuteStamp) = default;

private:
    constexpr explicit MinuteStamp(qint64 t) : ticks_(t) {}
    qint64 ticks_ = 0;
};

// The stamp of a year's day 0, fractions included for the years after 2000.
MinuteStamp YearDayBase(int year);

// Reads a stored LastCheck back onto the comparison scale. Some stamps name two minutes (the
// last day of a leap year and the first of the next); then the later one not after `now` is
// taken, as a sweep normally writes a minute that has passed. Values that name no exact minute
// (a stamp minus 0.0001 taken at midnight) read as the last minute of their day.
MinuteSerial lastCheckToSerial(qint64 storedTicks, MinuteSerial now);

// The present moment, taken apart the way the schedule rules read it.
struct Present {
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfYear = 0;
    int weekday = 0; // Sunday = 1 ... Saturday = 7
    int hour = 0;
    int minute = 0;
    MinuteSerial serial = 0;

    static Present of(const QDateTime &moment);
    // YYYYMMDDhhmm
    qint64 number() const;
};

} // namespace qel
