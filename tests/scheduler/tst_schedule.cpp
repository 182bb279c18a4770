/*
 * Checks the calendar rules of alarm entries: when an entry is due, whether it is past, where a
 * repeat moves it and which entry of a list fails validation. The tests build an entry as one line
 * of fixed columns, hand it to the scheduler functions with a present moment written in the test,
 * and compare the outcome, so the date of the test run plays no part. Slots ending in _data supply
 * the rows for the slot they are named after. Where a function reports to the user, fake services
 * collect the messages for the test to count.
 */
#include "tests/scheduler/EntryBuilder.h"

#include "platform/fake/Fakes.h"
#include "scheduler/Schedule.h"

#include <QtTest>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;

namespace {
// Taking the whole days off the count leaves the minute of the day: 605 becomes 10:05. Rounding
// the division down keeps that remainder within 0 to 1439 for a negative count as well: -1 gives
// 1439, which is 23:59, where plain integer division would leave -1 and an invalid time.
QDateTime fromSerial(MinuteSerial s)
{
    const QDate d = dueDate(s);
    const int m = int(s - floorDiv(s, 1440) * 1440);
    return QDateTime(d, QTime(m / 60, m % 60));
}
} // namespace

class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    // Rows without a time expect 10:00, the builder's default. ALL takes its part from now. The
    // name of a weekday stands for a day of the present week, which begins on Sunday, so the due
    // moment may already be over.
    void dueMoment_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("due");
        // Wednesday 3 June 2026, 10:05.
        const QDateTime wed3 = at(2026, 6, 3, 10, 5);
        // Sunday 7 June 2026, 09:00; Saturday 6 June.
        const QDateTime sun7 = at(2026, 6, 7, 9, 0);
        const QDateTime sat6 = at(2026, 6, 6, 9, 0);
        QTest::newRow("ALL everywhere is now")
            << entryLine("ALL", "ALL", "ALL", "  ", "ALL") << wed3 << wed3;
        QTest::newRow("Mon. on Wednesday 3rd")
            << entryLine("ALL", "ALL", "Mon.") << wed3 << at(2026, 6, 1, 10, 0);
        // Wednesday is three days after the Sunday that opens its week, and 3 - 3 = 0 is the day
        // before 1 June, so the result crosses into May.
        QTest::newRow("Sun. on Wednesday 3rd: last day of May")
            << entryLine("ALL", "ALL", "Sun.") << wed3 << at(2026, 5, 31, 10, 0);
        QTest::newRow("Wed. on a Wednesday is today")
            << entryLine("ALL", "ALL", "Wed.") << wed3 << at(2026, 6, 3, 10, 0);
        // At the weekend WDays goes back to the last Friday: two days from Sunday the 7th, one day
        // from Saturday the 6th.
        QTest::newRow("WDays on Sunday: Friday")
            << entryLine("ALL", "ALL", "WDays") << sun7 << at(2026, 6, 5, 10, 0);
        QTest::newRow("WDays on Saturday: Friday")
            << entryLine("ALL", "ALL", "WDays") << sat6 << at(2026, 6, 5, 10, 0);
        QTest::newRow("WDays on Wednesday: today")
            << entryLine("ALL", "ALL", "WDays") << wed3 << at(2026, 6, 3, 10, 0);
        QTest::newRow("WEnd on Sunday: today")
            << entryLine("ALL", "ALL", "WEnd") << sun7 << at(2026, 6, 7, 10, 0);
        QTest::newRow("WEnd on Wednesday: Sunday")
            << entryLine("ALL", "ALL", "WEnd") << wed3 << at(2026, 5, 31, 10, 0);
        // On the 12-hour clock 12 AM is hour 0 and 12 PM is hour 12, so neither simply keeps its
        // number for AM and adds 12 for PM.
        QTest::newRow("12 AM") << entryLine("2026", "6", "3", "  ", "12:30 AM") << wed3
                               << at(2026, 6, 3, 0, 30);
        QTest::newRow("12 PM") << entryLine("2026", "6", "3", "  ", "12:30 PM") << wed3
                               << at(2026, 6, 3, 12, 30);
        QTest::newRow("hour ALL") << entryLine("ALL", "ALL", "ALL", "  ", "ALL:30") << wed3
                                  << at(2026, 6, 3, 10, 30);
        QTest::newRow("minute ALL")
            << entryLine("ALL", "ALL", "ALL", "  ", "11:ALL PM") << wed3 << at(2026, 6, 3, 23, 5);
        // The day is counted on from the start of the month without a limit, so day 31 of June,
        // which has 30 days, is 1 July.
        QTest::newRow("31st of a 30-day month: the 1st after it")
            << entryLine("ALL", "ALL", "31") << wed3 << at(2026, 7, 1, 10, 0);
        QTest::newRow("29 February of a common year: 1 March")
            << entryLine("2026", "2", "29") << wed3 << at(2026, 3, 1, 10, 0);
        QTest::newRow("29 February of a leap year")
            << entryLine("2028", "2", "29") << wed3 << at(2028, 2, 29, 10, 0);
        QTest::newRow("other year, same date")
            << entryLine("2027", "12", "31") << wed3 << at(2027, 12, 31, 10, 0);
        // The month offset follows the entry's year, not the leap state of the present one.
        QTest::newRow("common year seen from a leap year")
            << entryLine("2027", "12", "31") << at(2028, 1, 1, 0, 5) << at(2027, 12, 31, 10, 0);
        // 31 + 29 = 60 days of 2028 come before 1 March; the 59 of a common year would give 29
        // February.
        QTest::newRow("leap year seen from a common year")
            << entryLine("2028", "3", "1") << at(2027, 12, 31, 0, 5) << at(2028, 3, 1, 10, 0);
        QTest::newRow("month ALL, fixed year")
            << entryLine("2025", "ALL", "15") << wed3 << at(2025, 6, 15, 10, 0);
        QTest::newRow("year 9999")
            << entryLine("9999", "12", "31", "  ", "11:59 PM") << wed3 << at(9999, 12, 31, 23, 59);
        // A day that is neither a number nor a known word counts as 0, and day 0 of June is 31
        // May.
        QTest::newRow("day without a number: the day before the month")
            << entryLine("2026", "6", "xyz") << wed3 << at(2026, 5, 31, 10, 0);
    }
    void dueMoment()
    {
        QFETCH(QString, line);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, due);
        const auto s = dueMinute(AlarmEntry(line), Present::of(now));
        QVERIFY(s);
        QCOMPARE(fromSerial(*s), due);
    }

    void dueOfAMonthThatIsNone()
    {
        AlarmEntry e(entryLine("2026", "6", "3"));
        // The month starts at column 15. Unlike a day that is too large, month 13 does not carry
        // over into the next year: there is no due moment at all.
        e.setCols(15, u"13");
        QCOMPARE(dueMinute(e, Present::of(at(2026, 6, 3, 10, 0))), std::nullopt);
    }

    void ordinal_data()
    {
        QTest::addColumn<QString>("ordinal");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("passes");
        QTest::newRow("none") << "  " << QDate(2026, 6, 17) << true;
        QTest::newRow("I on the 7th") << " 1" << QDate(2026, 6, 7) << true;
        QTest::newRow("I on the 8th") << " 1" << QDate(2026, 6, 8) << false;
        QTest::newRow("IV on the 22nd") << " 4" << QDate(2026, 6, 22) << true;
        QTest::newRow("V on the 29th") << " 5" << QDate(2026, 5, 29) << true;
        QTest::newRow("V on the 31st") << " 5" << QDate(2026, 5, 31) << true;
        QTest::newRow("V on the 28th") << " 5" << QDate(2026, 5, 28) << false;
        QTest::newRow("Last on the 24th of June") << "-1" << QDate(2026, 6, 24) << true;
        QTest::newRow("Last on the 30th of June") << "-1" << QDate(2026, 6, 30) << true;
        QTest::newRow("Last on the 23rd of June") << "-1" << QDate(2026, 6, 23) << false;
        QTest::newRow("Last in February of a leap year") << "-1" << QDate(2028, 2, 23) << true;
        QTest::newRow("Last in February of a common year") << "-1" << QDate(2026, 2, 21) << false;
        QTest::newRow("II Last on the 17th of June") << "-2" << QDate(2026, 6, 17) << true;
        QTest::newRow("II Last on the 24th of June") << "-2" << QDate(2026, 6, 24) << false;
    }
    void ordinal()
    {
        QFETCH(QString, ordinal);
        QFETCH(QDate, date);
        QFETCH(bool, passes);
        QCOMPARE(OrdineGiusto(ordinal, date), passes);
    }

    // An entry that leaves its day open is judged by the end of the period it names, and with year
    // ALL that end never comes.
    void passato_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("past");
        const QString year2026 = entryLine("2026", "ALL", "ALL", "  ", "ALL");
        QTest::newRow("year ALL never")
            << entryLine("ALL", "1", "1", "  ", "12:00 AM") << at(9999, 12, 31, 23, 59) << false;
        QTest::newRow("2026 ALL before its last minute")
            << year2026 << at(2026, 12, 31, 23, 58) << false;
        QTest::newRow("2026 ALL on 1 January 2027") << year2026 << at(2027, 1, 1, 0, 0) << true;
        // The present minute counts as past: an entry for 10:05 is over at 10:05, one for 10:06 is
        // not.
        QTest::newRow("the minute itself is past")
            << entryLine("2026", "6", "3", "  ", "10:05 AM") << at(2026, 6, 3, 10, 5) << true;
        QTest::newRow("one minute ahead")
            << entryLine("2026", "6", "3", "  ", "10:06 AM") << at(2026, 6, 3, 10, 5) << false;
        // The ordinal plays no part here. The first Monday, 1 June, is long gone on the 30th, yet
        // the entry is not past before 10:00 on the last day of the month.
        QTest::newRow("weekday: to the month's end")
            << entryLine("2026", "6", "Mon.", " 1") << at(2026, 6, 30, 9, 0) << false;
        // The length of February decides: at 10:01 on the 28th the month's last 10:00 is over in
        // 2026, while in 2028 the 29th is still to come.
        QTest::newRow("February of a common year")
            << entryLine("2026", "2", "Fri.") << at(2026, 2, 28, 10, 1) << true;
        QTest::newRow("February of a leap year")
            << entryLine("2028", "2", "Fri.") << at(2028, 2, 28, 10, 1) << false;
    }
    void passato()
    {
        QFETCH(QString, line);
        QFETCH(QDateTime, now);
        QFETCH(bool, past);
        QCOMPARE(Passato(AlarmEntry(line), Present::of(now)), past);
    }

    // The repeat is four digits of count and one of unit: 1 minutes, 2 hours, 3 days, 4 weeks, 5
    // months, 6 years. So 00151 means every 15 minutes and 00035 every 3 months.
    void prossimo_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected"); // the date and time afterwards; empty: fails
        QTest::newRow("11 PM every 2 hours crosses the year")
            << entryLine("2026", "12", "31", "  ", "11:00 PM", "00022") << at(2026, 12, 31, 23, 0)
            << entryLine("2027", "1", "1", "  ", "01:00 AM");
        QTest::newRow("minutes carry into the hour")
            << entryLine("2026", "6", "3", "  ", "10:50 AM", "00151") << at(2026, 6, 3, 10, 50)
            << entryLine("2026", "6", "3", "  ", "11:05 AM");
        // One day on is 11 March 00:30, already over at 05:00, so a second day is added. Read as
        // half past noon, the 11th would wrongly seem to lie ahead.
        QTest::newRow("12:30 AM plus a day is tested as 00:30")
            << entryLine("2026", "3", "10", "  ", "12:30 AM", "00013") << at(2026, 3, 11, 5, 0)
            << entryLine("2026", "3", "12", "  ", "12:30 AM");
        // 25 + 7 = 32, less the 29 days of this February, gives 3 March.
        QTest::newRow("a week over February of a leap year")
            << entryLine("2028", "2", "25", "  ", "09:00 AM", "00014") << at(2028, 2, 25, 9, 0)
            << entryLine("2028", "3", "3", "  ", "09:00 AM");
        // Adding months leaves the day column alone and does not cut it to the length of the new
        // month. The line then says 31 February, and dueMinute counts such a day on into the next
        // month.
        QTest::newRow("31 January plus a month stays the 31st")
            << entryLine("2026", "1", "31", "  ", "09:00 AM", "00015") << at(2026, 1, 31, 9, 0)
            << entryLine("2026", "2", "31", "  ", "09:00 AM");
        QTest::newRow("months carry into the year")
            << entryLine("2026", "11", "5", "  ", "09:00 AM", "00035") << at(2026, 11, 5, 9, 0)
            << entryLine("2027", "2", "5", "  ", "09:00 AM");
        QTest::newRow("years") << entryLine("2028", "2", "29", "  ", "09:00 AM", "00046")
                               << at(2028, 2, 29, 9, 0)
                               << entryLine("2032", "2", "29", "  ", "09:00 AM");
        // Only the month column moves; the weekday and its ordinal stay as they are. A step in
        // days has no day number to add to and fails further down.
        QTest::newRow("weekday with ordinal by months")
            << entryLine("2026", "6", "Mon.", " 1", "09:00 AM", "00015") << at(2026, 6, 1, 9, 0)
            << entryLine("2026", "7", "Mon.", " 1", "09:00 AM");
        // Late by more than one interval: as many whole intervals as reach the future.
        QTest::newRow("daily alarm, ten days late")
            << entryLine("2026", "6", "1", "  ", "08:00 AM", "00013") << at(2026, 6, 11, 9, 0)
            << entryLine("2026", "6", "12", "  ", "08:00 AM");
        // Ten steps reach 11 June 08:00, which is still ahead at 07:00. In the row above it is
        // already 09:00, so an eleventh step is needed.
        QTest::newRow("daily alarm, late the same morning")
            << entryLine("2026", "6", "1", "  ", "08:00 AM", "00013") << at(2026, 6, 11, 7, 0)
            << entryLine("2026", "6", "11", "  ", "08:00 AM");
        // The entry is 52.5 hours late. 17 steps of 3 hours make 51, too few; 18 make 54, which
        // leads to 14:00 on 3 June.
        QTest::newRow("every 3 hours, two days late")
            << entryLine("2026", "6", "1", "  ", "08:00 AM", "00032") << at(2026, 6, 3, 12, 30)
            << entryLine("2026", "6", "3", "  ", "02:00 PM");
        // 365 days are 525600 minutes, exactly 11680 steps of 45, which lands on the present
        // minute. The new moment has to lie after it, so one more step is taken.
        QTest::newRow("every 45 minutes, a year late")
            << entryLine("2025", "6", "1", "  ", "08:00 AM", "00451") << at(2026, 6, 1, 8, 0)
            << entryLine("2026", "6", "1", "  ", "08:45 AM");
        QTest::newRow("monthly, fourteen months late")
            << entryLine("2025", "4", "10", "  ", "08:00 AM", "00015") << at(2026, 6, 10, 9, 0)
            << entryLine("2026", "7", "10", "  ", "08:00 AM");
        // Fourteen months lead to 10 June 2026, 08:00, still ahead on the 9th; in the row above
        // that moment is an hour gone and a fifteenth month is added.
        QTest::newRow("monthly, late but before the day")
            << entryLine("2025", "4", "10", "  ", "08:00 AM", "00015") << at(2026, 6, 9, 9, 0)
            << entryLine("2026", "6", "10", "  ", "08:00 AM");
        QTest::newRow("every 2 years, five years late")
            << entryLine("2020", "6", "3", "  ", "08:00 AM", "00026") << at(2026, 6, 3, 9, 0)
            << entryLine("2028", "6", "3", "  ", "08:00 AM");
        // Entries that can never repeat.
        QTest::newRow("minutes on minute ALL")
            << entryLine("2026", "6", "3", "  ", "10:ALL AM", "00051") << at(2026, 6, 3, 10, 0)
            << "";
        // A part that reads ALL has no number of its own to add the interval to, so the step is
        // refused instead of starting from the present hour.
        QTest::newRow("hours on hour ALL")
            << entryLine("2026", "6", "3", "  ", "ALL:15", "00012") << at(2026, 6, 3, 10, 0) << "";
        QTest::newRow("days on a weekday")
            << entryLine("2026", "6", "Mon.", " 1", "09:00 AM", "00013") << at(2026, 6, 1, 9, 0)
            << "";
        QTest::newRow("months on month ALL")
            << entryLine("2026", "ALL", "3", "  ", "09:00 AM", "00015") << at(2026, 6, 3, 9, 0)
            << "";
        QTest::newRow("years on year ALL")
            << entryLine("ALL", "6", "3", "  ", "09:00 AM", "00016") << at(2026, 6, 3, 9, 0) << "";
        // dueMinute would carry this date on to 1 March, but Prossimo does not accept it as a
        // starting point.
        QTest::newRow("29 February of a common year")
            << entryLine("2026", "2", "29", "  ", "09:00 AM", "00013") << at(2026, 2, 28, 9, 0)
            << "";
        QTest::newRow("past year 9999 by days")
            << entryLine("9999", "12", "31", "  ", "11:00 PM", "00022") << at(9999, 12, 31, 23, 0)
            << "";
        QTest::newRow("past year 9999 by years")
            << entryLine("9999", "6", "3", "  ", "09:00 AM", "00016") << at(9999, 6, 3, 9, 0) << "";
        QTest::newRow("a year before 1997")
            << entryLine("1990", "6", "3", "  ", "09:00 AM", "00013") << at(2026, 6, 3, 9, 0) << "";
        QTest::newRow("a unit that is none")
            << entryLine("2026", "6", "3", "  ", "09:00 AM", "00017") << at(2026, 6, 3, 9, 0) << "";
    }
    void prossimo()
    {
        QFETCH(QString, line);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        fake::FakeServices fakes;
        AlarmEntry e(line);
        const bool moved = Prossimo(fakes, e, Present::of(now));
        // A failure has to leave the whole line as it was and show exactly one warning, so a
        // caller can keep the entry after a false result.
        if (expected.isEmpty()) {
            QVERIFY(!moved);
            QCOMPARE(e.text(), line);
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            QCOMPARE(fakes.dialogs.messages[0].text, ProssimoFailure);
            QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
            QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
        } else {
            QVERIFY(moved);
            // Just columns 9 to 44, the date and time, are compared with the expected line,
            // because that line is built without the repeat. Columns 45 to 81, the repeat among
            // them, have to be those of the original.
            QCOMPARE(e.cols(9, 44), AlarmEntry(expected).cols(9, 44));
            QCOMPARE(e.cols(45, 81), AlarmEntry(line).cols(45, 81));
            QCOMPARE(e.message(), QStringLiteral("Hi"));
            QVERIFY(fakes.dialogs.messages.isEmpty());
        }
    }

    void prossimoLeavesNonRepeatingEntriesAlone()
    {
        fake::FakeServices fakes;
        // The calls below pass no present, so the moment is set on the fake clock.
        fakes.clock.moment = at(2026, 6, 3, 9, 0);
        // The first repeat has a count but no unit, the second a unit but a count of 0. Prossimo
        // returns true for both although nothing moves: true means that nothing failed, not that
        // there is a new date.
        for (const QString &repeat : {QStringLiteral("0005N"), QStringLiteral("00003")}) {
            AlarmEntry e(entryLine("2026", "6", "3", "  ", "09:00 AM", repeat));
            const QString before = e.text();
            QVERIFY(Prossimo(fakes, e));
            QCOMPARE(e.text(), before);
        }
        QVERIFY(fakes.dialogs.messages.isEmpty());
    }

    // Lines that no window writes (short, digits everywhere, lengths that lie) are read without
    // reaching past their end, and a failed step leaves them as they were.
    void damagedLinesAreHarmless_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QString();
        QTest::newRow("status only") << "OFF";
        QTest::newRow("half an entry") << entryLine("2026", "6", "3").left(40);
        QTest::newRow("digits everywhere") << QString(81, u'9');
        QTest::newRow("digits everywhere, repeating by minutes") << QString(80, u'9') + u'1';
        QTest::newRow("all blanks but a unit") << QString(77, u' ') + "99995";
        QString lying = entryLine("2026", "6", "3", "  ", "10:00 AM", "00013");
        // replace() counts from 0, so this fills columns 71 to 76, right before the repeat, with
        // lengths far beyond the end of the line.
        lying.replace(70, 6, QStringLiteral("999999"));
        QTest::newRow("lengths past the end") << lying;
        QTest::newRow("long garbage") << QString(3000, u'x');
    }
    void damagedLinesAreHarmless()
    {
        QFETCH(QString, line);
        fake::FakeServices fakes;
        const Present p = Present::of(at(2026, 6, 3, 10, 0));
        AlarmEntry e(line);
        // File and message follow the 81 fixed columns, so together they cannot be longer than
        // what is left after them; for a shorter line the limit is 0, not a negative number.
        QVERIFY(e.file().size() + e.message().size() <= qMax<qsizetype>(line.size() - 81, 0));
        // The answers of these calls do not matter, they only have to return. OrdineGiusto needs a
        // date and so runs only when there is a due moment.
        if (const auto due = dueMinute(e, p))
            OrdineGiusto(e.ordinal(), dueDate(*due));
        Passato(e, p);
        validateEntries({line}, p);
        if (!Prossimo(fakes, e, p))
            QCOMPARE(e.text(), line);
        // Prossimo is the only call here that is given the fakes, so a message can come from
        // nowhere else.
        QVERIFY(fakes.dialogs.messages.size() <= 1);
    }

    // The rows are judged at 12:00 on 15 June 2026, so 1 July is ahead and 1 June is past. The
    // index is the position of the failing line in the list; -1 with an empty message means that
    // all lines pass.
    void validation_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        const QString good = entryLine("2026", "7", "1");
        const QString old = entryLine("2026", "6", "1");
        QString nothing = entryLine("2026", "7", "1");
        // Twelve characters replace twelve, so the columns behind them keep their places.
        nothing.replace(46, 12, QStringLiteral("Nothing     "));
        QString oldAndNothing = old;
        oldAndNothing.replace(46, 12, QStringLiteral("Nothing     "));
        QTest::newRow("all fine") << QStringList{good, entryLine("ALL", "ALL", "ALL", "  ", "ALL")}
                                  << -1 << "";
        QTest::newRow("past") << QStringList{good, old} << 1 << NotInFutureMessage.text();
        QTest::newRow("OFF entries are not checked")
            << QStringList{entryLine("2020", "1", "1", "  ", "09:00 AM", "0000N", "OFF    "), good}
            << -1 << "";
        QTest::newRow("nothing to do") << QStringList{nothing} << 0 << NothingToDoMessage.text();
        QTest::newRow("past is reported before nothing to do")
            << QStringList{oldAndNothing} << 0 << NotInFutureMessage.text();
        QTest::newRow("29 February 2027")
            << QStringList{entryLine("2027", "2", "29")} << 0 << NoSuchDateMessage.text();
        QTest::newRow("29 February 2028 exists")
            << QStringList{entryLine("2028", "2", "29")} << -1 << "";
        // With year ALL it is enough that some year has the date, which 30 February in the next
        // row never does.
        QTest::newRow("29 February of every year exists")
            << QStringList{entryLine("ALL", "2", "29")} << -1 << "";
        QTest::newRow("30 February")
            << QStringList{entryLine("ALL", "2", "30")} << 0 << NoSuchDateMessage.text();
        QTest::newRow("31 September")
            << QStringList{entryLine("2026", "9", "31")} << 0 << NoSuchDateMessage.text();
        // An interval needs a definite start to count from, so a repeating entry is refused when
        // its year, month or minute is ALL, or when WDays stands without an ordinal.
        QTest::newRow("repeat needs a year")
            << QStringList{entryLine("ALL", "7", "1", "  ", "10:00 AM", "00013")} << 0
            << InexactRepeatMessage.text();
        QTest::newRow("repeat needs a minute")
            << QStringList{entryLine("2026", "7", "1", "  ", "10:ALL AM", "00013")} << 0
            << InexactRepeatMessage.text();
        QTest::newRow("repeat needs an ordinal weekday")
            << QStringList{entryLine("2026", "7", "WDays", "  ", "10:00 AM", "00015")} << 0
            << InexactRepeatMessage.text();
        QTest::newRow("ordinal weekday may repeat")
            << QStringList{entryLine("2026", "7", "WDays", "-1", "10:00 AM", "00015")} << -1 << "";
        // Validation goes by the unit alone, so a count of 0 is still held to the rules for
        // repeats, whereas Prossimo leaves an entry with count 0 untouched.
        QTest::newRow("count 0 with a unit still counts as repeating")
            << QStringList{entryLine("2026", "ALL", "1", "  ", "10:00 AM", "00005")} << 0
            << InexactRepeatMessage.text();
    }
    void validation()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, index);
        QFETCH(QString, message);
        const ValidationResult r = validateEntries(lines, Present::of(at(2026, 6, 15, 12, 0)));
        QCOMPARE(r.index, index);
        QCOMPARE(r.message, message);
    }

    void checkEntriesShowsTheFailure()
    {
        fake::FakeServices fakes;
        fakes.clock.moment = at(2026, 6, 15, 12, 0);
        // checkEntries gets no present, so the fake clock supplies it. The first line is fine and
        // the second has a day 31 in a month of 30, hence index 1.
        const ValidationResult r =
            checkEntries(fakes, {entryLine("2026", "7", "1"), entryLine("2026", "9", "31")});
        QCOMPARE(r.index, 1);
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.lastText(), NoSuchDateMessage);
        QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
        QVERIFY(checkEntries(fakes, {entryLine("2026", "7", "1")}).ok());
        // The count is still 1, so the valid list above has added no message.
        QCOMPARE(fakes.dialogs.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
