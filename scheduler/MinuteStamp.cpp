/*
 * Converts between calendar dates, the running minute count used for comparisons, and the
 * fixed-point stamp kept in the NotePad file. Writing goes from a date through YearDayBase to
 * ticks. Reading goes back through candidates, which collects the minutes a stamp may name, and
 * choose, which settles on one by the present minute.
 */
#include "scheduler/MinuteStamp.h"

#include <algorithm>
#include <vector>

namespace qel {

// Takes whole 400-year, 100-year, 4-year and single-year spans off a zero-based day count, then
// finds the month. Floor division in the first step keeps the remainder non-negative for dates
// before 1601.
CivilDate AGiuliano(qint64 serial)
{
    qint64 a = serial - 1;
    qint64 q = floorDiv(a, 146097);
    qint64 year = 1601 + 400 * q;
    a -= 146097 * q;
    // The last day of a 400-year cycle has a = 146096, and 146096 / 36524 is 4; the cap keeps that
    // day in the fourth century.
    q = std::min<qint64>(a / 36524, 3);
    year += 100 * q;
    a -= 36524 * q;
    q = a / 1461;
    year += 4 * q;
    a -= 1461 * q;
    // Likewise day 1460 of a four-year span, 31 December of a leap year, would give 4 and land in
    // the next year.
    q = std::min<qint64>(a / 365, 3);
    year += q;
    const int dayOfYear = int(a - 365 * q + 1);
    int month = 12;
    while (month > 1 && daysBeforeMonth(year, month) >= dayOfYear)
        --month;
    return {dayOfYear - daysBeforeMonth(year, month), month, year};
}

MinuteSerial minuteSerial(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return minuteSerial(d.year(), d.month(), d.day(), t.hour(), t.minute());
}

MinuteStamp YearDayBase(int year)
{
    const qint64 y = year;
    // 1997 gives 0, so 1 January 1997 00:00 is 10000 ticks. 2000 gives day 1096 although only 1095
    // days precede it, so day 1096 belongs to no date.
    qint64 ticks = (365 * y - 728905 + floorDiv(y - 1996, 4)) * 10000;
    // -(Y-2000)/100 + (Y-2000)/400 is exactly 0.0075 a year.
    if (y > 2000)
        ticks -= 75 * (y - 2000);
    return MinuteStamp::fromTicks(ticks);
}

MinuteStamp MinuteStamp::of(int year, int dayOfYear, int hour, int minute)
{
    if (year < 1997 || year > 9999)
        return {};
    return fromTicks(YearDayBase(year).ticks() + qint64(dayOfYear) * 10000 + 60 * hour + minute);
}

MinuteStamp MinuteStamp::of(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return of(d.year(), d.dayOfYear(), t.hour(), t.minute());
}

MinuteStamp MinuteStamp::of(MinuteSerial serial)
{
    const qint64 days = floorDiv(serial, 1440);
    const int minuteOfDay = int(serial - days * 1440);
    const CivilDate c = AGiuliano(days + 1);
    if (c.year < 1997 || c.year > 9999)
        return {};
    return of(int(c.year), daysBeforeMonth(c.year, c.month) + c.day, minuteOfDay / 60,
              minuteOfDay % 60);
}

QString MinuteStamp::stored() const
{
    return QStringLiteral("%1").arg(std::max<qint64>(ticks_, 0), 11, 10, QLatin1Char('0'));
}

std::optional<MinuteStamp> MinuteStamp::fromStored(QStringView digits)
{
    bool ok = false;
    const qint64 v = digits.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return fromTicks(v);
}

QString MinuteStamp::toString() const
{
    const qint64 whole = floorDiv(ticks_, 10000);
    return QStringLiteral("%1.%2").arg(whole).arg(ticks_ - whole * 10000, 4, 10, QLatin1Char('0'));
}

namespace {

struct Candidate {
    MinuteSerial serial;
    bool exact;
};

// Every minute whose stamp is `ticks`, and, where no minute has it, the nearest reading inside
// the same day (exact = false).
std::vector<Candidate> candidates(qint64 ticks)
{
    std::vector<Candidate> found;
    // Dividing by the mean Gregorian year only lands near the right year, so the loop tries two
    // years on either side. An overlapping stamp yields a candidate from each of its two years.
    const int estimate = int(ticks / 10000 * 400 / 146097) + 1997;
    for (int y = std::max(1997, estimate - 2); y <= std::min(9999, estimate + 2); ++y) {
        const qint64 r = ticks - YearDayBase(y).ticks();
        const qint64 day = floorDiv(r, 10000);
        const qint64 fraction = r - day * 10000;
        if (day < 1 || day > daysInYear(y) + 1)
            continue;
        if (day > daysInYear(y)) {
            // The day the stored scale skips before a leap year: the old year's last minute.
            found.push_back({minuteSerial(y, 12, 31, 23, 59), false});
            continue;
        }
        const MinuteSerial start = (daySerial(y, 1, day) - 1) * 1440;
        found.push_back({start + std::min<qint64>(fraction, 1439), fraction <= 1439});
    }
    return found;
}

// Takes the latest candidate not after now, or the earliest one when all lie in the future. The
// list must not be empty, since front() is read at once.
MinuteSerial choose(const std::vector<Candidate> &found, MinuteSerial now)
{
    std::optional<MinuteSerial> latestPast;
    MinuteSerial earliest = found.front().serial;
    for (const Candidate &c : found) {
        earliest = std::min(earliest, c.serial);
        if (c.serial <= now && (!latestPast || c.serial > *latestPast))
            latestPast = c.serial;
    }
    return latestPast.value_or(earliest);
}

bool isExact(const Candidate &c)
{
    return c.exact;
}

} // namespace

MinuteSerial lastCheckToSerial(qint64 storedTicks, MinuteSerial now)
{
    // Stamp 0 stands for any moment before 1997.
    const MinuteSerial before1997 = minuteSerial(1997, 1, 1, 0, 0) - 1;
    if (storedTicks <= 0)
        return before1997;

    std::vector<Candidate> found = candidates(storedTicks);
    if (std::any_of(found.begin(), found.end(), isExact)) {
        std::erase_if(found, [](const Candidate &c) { return !c.exact; });
        return choose(found, now);
    }
    // Default settings write the present stamp minus 0.0001, "one minute earlier", which names
    // no minute when taken at midnight.
    std::vector<Candidate> next = candidates(storedTicks + 1);
    std::erase_if(next, [](const Candidate &c) { return !c.exact; });
    // 2 January 1997 00:00 is 20000, so one tick less is stored as 19999; reading 20000 and going
    // back a minute gives 1 January 23:59. The limit is now + 1 because these candidates lie one
    // minute after the result.
    if (!next.empty())
        return choose(next, now + 1) - 1;
    if (!found.empty())
        return choose(found, now);
    return storedTicks < YearDayBase(1997).ticks() + 10000 ? before1997
                                                           : minuteSerial(9999, 12, 31, 23, 59);
}

Present Present::of(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    Present p;
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.dayOfYear = d.dayOfYear();
    // Qt counts Monday as 1 up to Sunday as 7; the remainder makes Sunday 1 and Saturday 7.
    p.weekday = d.dayOfWeek() % 7 + 1;
    p.hour = t.hour();
    p.minute = t.minute();
    p.serial = minuteSerial(p.year, p.month, p.day, p.hour, p.minute);
    return p;
}

qint64 Present::number() const
{
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100) + minute;
}

} // namespace qel
