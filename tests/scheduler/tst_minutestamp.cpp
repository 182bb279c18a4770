/*
 * Checks the minute stamp, a day.minute number kept in ticks of 0.0001, against known dates and
 * against the minute serial, a second scale that rises by one a minute. The day part is a base for
 * the year plus the day of the year. The base falls 0.0075 behind with each year after 2000, so
 * stamps step back after a leap year and two moments can share one. The tests go from moments to
 * stamps and stored text, then from stamps back to serials, where the present time settles which
 * moment is meant.
 */
#include "scheduler/MinuteStamp.h"

#include <QtTest>

using namespace qel;

namespace {
QDateTime at(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}
} // namespace

class TestMinuteStamp : public QObject {
    Q_OBJECT
private slots:
    void stamps_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("stored");
        // The year's base is 1096 and 27 May is day 148 of 2000, which gives 1244; noon is minute
        // 720. The stored form is the same number in ticks, padded to 11 digits.
        QTest::newRow("27 May 2000 noon") << at(2000, 5, 27, 12, 0) << "1244.0720"
                                          << "00012440720";
        QTest::newRow("first minute of 1997") << at(1997, 1, 1, 0, 0) << "1.0000"
                                              << "00000010000";
        // 1460.9925 is the base of 2001, and 1 January adds 1. That is below the stamp of the
        // minute before it, in the next row.
        QTest::newRow("New Year 2001") << at(2001, 1, 1, 0, 0) << "1461.9925"
                                       << "00014619925";
        QTest::newRow("last minute of 2000") << at(2000, 12, 31, 23, 59) << "1462.1439"
                                             << "00014621439";
        QTest::newRow("1996 gives 0") << at(1996, 12, 31, 23, 59) << "0.0000"
                                      << "00000000000";
        QTest::newRow("year 10000 gives 0") << at(10000, 1, 1, 0, 0) << "0.0000"
                                            << "00000000000";
        // By 9999 the base has a fraction of .0075, so minute 1439 shows as .1514: the decimals
        // need not be the minute of the day.
        QTest::newRow("last minute of 9999") << at(9999, 12, 31, 23, 59) << "2923035.1514"
                                             << "29230351514";
    }
    void stamps()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, stamp);
        QFETCH(QString, stored);
        const MinuteStamp s = MinuteStamp::of(moment);
        QCOMPARE(s.toString(), stamp);
        QCOMPARE(s.stored(), stored);
        QCOMPARE(MinuteStamp::fromStored(stored), s);
        if (moment.date().year() <= 9999)
            QCOMPARE(MinuteStamp::of(minuteSerial(moment)), s);
    }

    void yearDayBaseIsExact()
    {
        // 0.0075 a year after 2000, never rounded: 7,999 years of it is 59.9925 days.
        QCOMPARE(YearDayBase(2000).toString(), QStringLiteral("1096.0000"));
        QCOMPARE(YearDayBase(2001).toString(), QStringLiteral("1460.9925"));
        QCOMPARE(YearDayBase(9999).ticks() - YearDayBase(9998).ticks(), 3650000 - 75);
    }

    void storedTextThatIsNoNumber()
    {
        QCOMPARE(MinuteStamp::fromStored(u"0001244x720"), std::nullopt);
        QCOMPARE(MinuteStamp::fromStored(u""), std::nullopt);
    }

    // The day conversion against Qt's calendar, for every day from 1601 to 9999.
    void aGiulianoMatchesTheCalendar()
    {
        const QDate first(1601, 1, 1);
        const qint64 last = daySerial(9999, 12, 31);
        QCOMPARE(first.daysTo(QDate(9999, 12, 31)) + 1, last);
        for (qint64 s = 1; s <= last; ++s) {
            const CivilDate c = AGiuliano(s);
            const QDate d = first.addDays(s - 1);
            if (c.year != d.year() || c.month != d.month() || c.day != d.day())
                QFAIL(qPrintable(QStringLiteral("serial %1 gave %2-%3-%4, expected %5")
                                     .arg(s)
                                     .arg(c.year)
                                     .arg(c.month)
                                     .arg(c.day)
                                     .arg(d.toString(Qt::ISODate))));
        }
    }

    // The comparison scale keeps running forwards where the stored stamp runs back.
    void serialKeepsOrderAcrossNewYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("after leap year 2000") << 2000;
        QTest::newRow("after leap year 2028") << 2028;
        QTest::newRow("after common 2100") << 2100;
        QTest::newRow("9998") << 9998;
    }
    void serialKeepsOrderAcrossNewYear()
    {
        QFETCH(int, year);
        const QDateTime before = at(year, 12, 31, 23, 59);
        const QDateTime after = at(year + 1, 1, 1, 0, 0);
        QCOMPARE(minuteSerial(after) - minuteSerial(before), 1);
        // A leap year has 366 days, but the next base is only 364.9925 higher. From 2000 to 2001
        // the stamp goes from 1462.1439 to 1461.9925.
        if (QDate::isLeapYear(year))
            QVERIFY(MinuteStamp::of(after) < MinuteStamp::of(before));
    }

    // A stored stamp read back names the minute it was written for.
    void lastCheckReadsBack_data()
    {
        QTest::addColumn<QDateTime>("written");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime dec31 = at(2028, 12, 31, 1, 40);
        // Being 75 minutes later in the day makes up the 0.0075 that the base of 2029 lacks, so
        // both moments give one stamp.
        const QDateTime jan1 = at(2029, 1, 1, 2, 55); // same stamp as dec31
        QTest::newRow("plain minute")
            << at(2026, 5, 3, 10, 7) << at(2026, 5, 3, 10, 8) << at(2026, 5, 3, 10, 7);
        // Of two moments with one stamp, the later one counts unless it is still ahead of now;
        // then the earlier is taken, even if it is ahead as well, as in the last of these three
        // rows.
        QTest::newRow("shared stamp, now on 31 Dec") << dec31 << at(2028, 12, 31, 1, 50) << dec31;
        QTest::newRow("shared stamp, now on 1 Jan") << jan1 << at(2029, 1, 1, 3, 0) << jan1;
        QTest::newRow("clock set back before both") << jan1 << at(2028, 6, 1, 0, 0) << dec31;
        QTest::newRow("first minute after a leap year")
            << at(2029, 1, 1, 0, 0) << at(2029, 1, 1, 0, 0) << at(2029, 1, 1, 0, 0);
    }
    void lastCheckReadsBack()
    {
        QFETCH(QDateTime, written);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        QCOMPARE(MinuteStamp::of(QDateTime(QDate(2028, 12, 31), QTime(1, 40))),
                 MinuteStamp::of(QDateTime(QDate(2029, 1, 1), QTime(2, 55))));
        QCOMPARE(lastCheckToSerial(MinuteStamp::of(written).ticks(), minuteSerial(now)),
                 minuteSerial(expected));
    }

    // Default settings store the present stamp minus 0.0001, which at midnight names no minute.
    void oneMinuteBeforeMidnight_data()
    {
        QTest::addColumn<QDateTime>("midnight");
        QTest::newRow("an ordinary day") << at(2026, 3, 10, 0, 0);
        QTest::newRow("1 January of a common year") << at(2027, 1, 1, 0, 0);
        QTest::newRow("1 January of a leap year") << at(2028, 1, 1, 0, 0);
        QTest::newRow("1 January after a leap year") << at(2029, 1, 1, 0, 0);
        QTest::newRow("1 January 2001") << at(2001, 1, 1, 0, 0);
        // The stamp here is 1.0000, and one tick less still has to give 23:59 on 31 December 1996,
        // a minute that has no stamp of its own.
        QTest::newRow("1 January 1997") << at(1997, 1, 1, 0, 0);
    }
    void oneMinuteBeforeMidnight()
    {
        QFETCH(QDateTime, midnight);
        const qint64 ticks = MinuteStamp::of(midnight).ticks() - 1;
        QCOMPARE(lastCheckToSerial(ticks, minuteSerial(midnight)), minuteSerial(midnight) - 1);
    }

    void lastCheckOutOfRange()
    {
        const MinuteSerial now = minuteSerial(at(2026, 1, 1, 12, 0));
        // Zero and negative ticks come out before the first minute a stamp can name; too large a
        // number is held at the last minute of 9999.
        QVERIFY(lastCheckToSerial(0, now) < minuteSerial(at(1997, 1, 1, 0, 0)));
        QVERIFY(lastCheckToSerial(-5, now) < minuteSerial(at(1997, 1, 1, 0, 0)));
        QCOMPARE(lastCheckToSerial(99999999999LL, now), minuteSerial(at(9999, 12, 31, 23, 59)));
    }

    void presentTakesTheMomentApart()
    {
        // Sunday 1 March 2026, 11:05 PM.
        const Present p = Present::of(at(2026, 3, 1, 23, 5));
        // Weekdays count from Sunday = 1 to Saturday = 7, unlike QDate::dayOfWeek, which starts at
        // Monday. 1 March is day 31 + 28 + 1 = 60.
        QCOMPARE(p.weekday, 1);
        QCOMPARE(p.dayOfYear, 60);
        QCOMPARE(p.number(), 202603012305LL);
        QCOMPARE(Present::of(at(2026, 3, 7, 0, 0)).weekday, 7);
    }
};

QTEST_GUILESS_MAIN(TestMinuteStamp)
#include "tst_minutestamp.moc"
