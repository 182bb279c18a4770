/*
 * Turns the column fields of an alarm entry into calendar arithmetic against a present moment that
 * the caller passes in. Two scales are used: minute serials, where distances between moments
 * matter, and decimal moment numbers, where only their order does. Repeating works on a copy of
 * the entry: one interval is tried first, then an estimated multiple of it, and the caller's entry
 * is overwritten only once a future moment is found. List validation stops at the first entry that
 * fails. Nothing is kept between calls.
 */
#include "scheduler/Schedule.h"

#include "platform/Services.h"

#include <algorithm>

namespace qel {

std::optional<MinuteSerial> dueMinute(const AlarmEntry &entry, const Present &p)
{
    const qint64 year = entry.yearIsAll() ? p.year : entry.year();
    const int month = entry.month() == 0 ? p.month : entry.month();
    if (month < 1 || month > 12)
        return std::nullopt;

    // The day may be ALL, a weekday, one of two day groups or a number, and the order of the tests
    // below leaves the number as the last resort.
    const QStringView day = entry.dayView();
    qint64 k;
    // Weekdays count from Sunday = 1. On Wednesday the 10th (4), Monday (2) gives 8, while Friday
    // (6) gives 12, which is still ahead, so 5. Early in a month the result can be zero or
    // negative.
    auto latestWeekday = [&p](int w) {
        const int d = p.day - p.weekday + w;
        return d > p.day ? d - 7 : d;
    };
    if (day == u"ALL") {
        k = p.day;
    } else if (const int w = weekdayNumber(day)) {
        k = latestWeekday(w);
    } else if (day == u"WDays") {
        // On a Saturday or Sunday the latest working day is the Friday before, weekday 6.
        k = p.weekday >= 2 && p.weekday <= 6 ? p.day : latestWeekday(6);
    } else if (day == u"WEnd") {
        // From Monday to Friday the latest weekend day is the Sunday that began this week:
        // Wednesday the 10th gives 10 - 4 + 1 = 7.
        k = p.weekday == 1 || p.weekday == 7 ? p.day : p.day - p.weekday + 1;
    } else {
        k = entry.dayNumber();
    }
    const int hour = entry.hourIsAll() ? p.hour : entry.hour24();
    const int minute = entry.minuteIsAll() ? p.minute : entry.minute();
    // The month's offset follows the entry's own year, so that a dated entry keeps its date when
    // the sweep that looks at it runs in a year of the other leap state.
    return minuteSerial(year, month, k, hour, minute);
}

QDate dueDate(MinuteSerial due)
{
    // A day has 1440 minutes and day serials run one ahead of the whole days counted in a minute
    // serial, hence the + 1.
    const CivilDate c = AGiuliano(floorDiv(due, 1440) + 1);
    return QDate(int(c.year), c.month, c.day);
}

bool OrdineGiusto(QStringView ordinal, QDate date)
{
    if (ordinal.size() < 2 || ordinal == u"  ")
        return true;
    const int length = date.daysInMonth();
    // A second character that is no digit gives 0, and then neither range below contains a day of
    // the month, so the test fails.
    const int n = ordinal.at(1).isDigit() ? ordinal.at(1).digitValue() : 0;
    const int w = 7 * n;
    // In a 31-day month "-1" accepts days 25 to 31, and " 2" accepts 8 to 14 in any month.
    const int d = date.day();
    if (ordinal.at(0) != u' ')
        return length - w + 1 <= d && d <= length - w + 7;
    return w - 6 <= d && d <= w;
}

bool Passato(const AlarmEntry &entry, const Present &p)
{
    // Open fields take their highest value, so the number built below is the latest moment the
    // entry could stand for. Year 10000 lies beyond every four-digit year.
    const qint64 year = entry.yearIsAll() ? 10000 : entry.year();
    const int month = entry.month() == 0 ? 12 : entry.month();
    qint64 day = entry.dayNumber();
    if (day <= 0) {
        if (month == 2)
            day = entry.yearIsAll() || isLeapYear(year) ? 29 : 28;
        else
            day = month >= 1 && month <= 12 ? daysInMonth(2001, month) : 31;
    }
    const int hour = entry.hourIsAll() ? 23 : entry.hour24();
    const int minute = entry.minuteIsAll() ? 59 : entry.minute();
    // Packs the fields as decimal digits: 5 March 2024, 14:30 becomes 202403051430. An entry for
    // the present minute already counts as past.
    const qint64 latest = (((year * 100 + month) * 100 + day) * 100 + hour) * 100 + minute;
    return p.number() >= latest;
}

namespace {

// One step of `count` units, the repeat unit taken from column 81. Nothing when a field that the
// step needs is "ALL" or 0, the date does not exist or the year passes 9999. Does not test
// whether the result lies in the future.
std::optional<AlarmEntry> step(const AlarmEntry &from, QChar unit, qint64 count)
{
    // All changes go to this copy, so returning nothing halfway leaves the caller's entry whole.
    AlarmEntry e = from;
    qint64 hours = 0;
    switch (unit.unicode()) {
    case u'1': {
        const int m = e.minute();
        // A minute of 0 is accepted only when the column really reads "00"; any other text that
        // yields 0 is no exact minute to count from.
        if (m == 0 && e.view(39, 40) != u"00")
            return std::nullopt;
        // 90 minutes added to minute 45 give 135: the minute becomes 15 and 2 hours are carried to
        // the block below.
        const qint64 t = count + m;
        hours = t / 60;
        e.setMinute(int(t % 60));
        break;
    }
    case u'2': hours = count; break;
    case u'3': hours = 24 * count; break;
    case u'4': hours = 168 * count; break;
    case u'5': {
        const int m = e.month();
        if (m == 0)
            return std::nullopt;
        qint64 t = count + m;
        qint64 years = 0;
        if (t >= 13) {
            // Subtracting 1 first keeps December in its own year: 24 gives one year and month 12,
            // while 16 gives one year and month 4.
            years = (t - 1) / 12;
            t = (t - 1) % 12 + 1;
        }
        e.setCols(15, monthText(int(t)).leftJustified(9));
        if (years > 0) {
            const qint64 y = e.year();
            if (y == 0 || y + years > 9999)
                return std::nullopt;
            e.setYear(int(y + years));
        }
        break;
    }
    case u'6': {
        const qint64 y = e.year();
        if (y == 0 || count + y > 9999)
            return std::nullopt;
        e.setYear(int(count + y));
        break;
    }
    default: break; // no unit that moves anything: the future test decides
    }

    if (hours > 0) {
        qint64 days;
        // Whole days leave the hour as it is, so the hour field has to hold a number only when the
        // step is not a multiple of 24.
        if (hours % 24 != 0) {
            const qint64 h = leadingNumber(e.view(36, 37));
            if (h == 0)
                return std::nullopt;
            qint64 t = hours + e.hour24();
            days = t / 24;
            t %= 24;
            e.setHour24(int(t));
        } else {
            days = hours / 24;
        }
        if (days > 0) {
            const int d = e.dayNumber();
            const int m = e.month();
            const qint64 y = e.year();
            if (d == 0 || m == 0 || y < 1997 || !dateExists(y, m, d))
                return std::nullopt;
            // Going through the day serial carries the date over month ends, year ends and leap
            // days.
            const CivilDate c = AGiuliano(daySerial(y, m, d) + days);
            if (c.year > 9999)
                return std::nullopt;
            e.setCols(25, dayText(c.day).leftJustified(5));
            e.setCols(15, monthText(c.month).leftJustified(9));
            e.setYear(int(c.year));
        }
    }
    return e;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    // Rounds up by flooring the negated value: 7 over 3 is -floorDiv(-7, 3) = 3.
    return -floorDiv(-a, b);
}

// How many whole intervals bring `e` past the present minute, as far as the date arithmetic can
// tell before the step itself is tried.
qint64 stepsNeeded(const AlarmEntry &e, QChar unit, qint64 r, const Present &p)
{
    switch (unit.unicode()) {
    case u'1':
    case u'2':
    case u'3':
    case u'4': {
        static constexpr qint64 unitMinutes[] = {1, 60, 1440, 10080};
        const int m = e.month();
        if (m < 1 || m > 12)
            return 1;
        const MinuteSerial at = minuteSerial(e.year(), m, e.dayNumber(), e.hour24(), e.minute());
        // The + 1 puts the result strictly after the present: from 10:00 every 15 minutes, at
        // 10:30 it gives 30 / 15 + 1 = 3, that is 10:45.
        return floorDiv(p.serial - at, r * unitMinutes[unit.unicode() - u'1']) + 1;
    }
    case u'5':
        // Compares months alone, so the step may land in the present month on a day already gone;
        // the caller's further tries cover that.
        return ceilDiv((qint64(p.year) * 12 + p.month) - (qint64(e.year()) * 12 + e.month()), r);
    case u'6': return ceilDiv(p.year - qint64(e.year()), r);
    default: return 1;
    }
}

bool fail(Services &services)
{
    services.dialogs->message(ProssimoFailure, WarningTitle, MsgIcon::Exclamation);
    return false;
}

} // namespace

bool Prossimo(Services &services, AlarmEntry &entry, const Present &p)
{
    const qint64 r = entry.repeatCount();
    const QChar unit = entry.repeatUnit();
    if (r <= 0 || unit == u'N')
        return true;

    const std::optional<AlarmEntry> next = step(entry, unit, r);
    if (!next)
        return fail(services);
    if (next->momentNumber() > p.number()) {
        entry = *next;
        return true;
    }
    // Rung late (the computer was off): skip the intervals that have passed meanwhile rather
    // than leave an entry behind that can never ring again.
    const qint64 k = std::max<qint64>(stepsNeeded(entry, unit, r, p), 2);
    for (qint64 i = k; i < k + 3; ++i) {
        // Each try is a single step of i * r units from the original entry, not a chain of steps.
        const std::optional<AlarmEntry> later = step(entry, unit, i * r);
        if (!later)
            return fail(services);
        if (later->momentNumber() > p.number()) {
            entry = *later;
            return true;
        }
    }
    return fail(services);
}

bool Prossimo(Services &services, AlarmEntry &entry)
{
    // The clock is read once, so every comparison in the call uses the same minute.
    return Prossimo(services, entry, Present::of(services.clock->now()));
}

ValidationResult validateEntries(const QStringList &lines, const Present &p)
{
    for (int i = 0; i < lines.size(); ++i) {
        const AlarmEntry e(lines.at(i));
        if (e.isOff())
            continue;
        auto failed = [i](const QString &message) { return ValidationResult{i, message}; };
        if (Passato(e, p))
            return failed(NotInFutureMessage);
        // The comparison covers all 13 columns, so the leading blank and the padding are part of
        // the match.
        if (e.view(46, 58) == u" Nothing     ")
            return failed(NothingToDoMessage);
        // A year of 0 marks ALL and skips the leap test, so 29 February passes for an entry
        // without a fixed year.
        const int y = e.yearIsAll() ? 0 : e.year();
        const int month = e.month();
        const int day = e.dayNumber();
        if (y > 0 && !isLeapYear(y) && e.view(15, 16) == u"02" && day == 29)
            return failed(NoSuchDateMessage);
        if (month == 2 && (day == 30 || day == 31))
            return failed(NoSuchDateMessage);
        if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
            return failed(NoSuchDateMessage);
        const bool repeats = e.repeatUnit().isDigit() && e.repeatUnit().digitValue() > 0;
        // A kind of day counts as inexact only while its ordinal columns are blank.
        const bool inexact = e.yearIsAll() || e.hourIsAll() || e.minuteIsAll() || month == 0 ||
                             e.dayIsAll() || (e.dayIsKind() && e.ordinal() == u"  ");
        if (repeats && inexact)
            return failed(InexactRepeatMessage);
    }
    return {};
}

ValidationResult checkEntries(Services &services, const QStringList &lines)
{
    const ValidationResult r = validateEntries(lines, Present::of(services.clock->now()));
    if (!r.ok())
        services.dialogs->message(r.message, WarningTitle, MsgIcon::Exclamation);
    return r;
}

} // namespace qel
