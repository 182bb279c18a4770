/*
 * Checks how one alarm is read from and written to its fixed-column line, and how such lines are
 * kept in lists. An AlarmEntry wraps the text itself: 81 columns of fields, followed by the file
 * and the message, whose lengths stand in columns 71 to 76. Readers are tried on prepared lines,
 * including damaged ones, and writers are judged by the exact columns they leave, so that a change
 * to one field cannot shift another. The last tests cover AlarmList, which counts from 1 and stops
 * at 2001 entries, and the text that gives the sizes of both lists.
 */
#include "tests/scheduler/EntryBuilder.h"

#include "platform/Locale.h"
#include "scheduler/AlarmEntry.h"

#include <QtTest>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;

class TestAlarmEntry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, even when a check has failed and
    // returned early, so a locale pinned by the counter test cannot reach the next one.
    void cleanup() { Locale::unpin(); }

    void emptyEntry()
    {
        const AlarmEntry e = AlarmEntry::empty();
        QCOMPARE(e.text().size(), 81);
        QVERIFY(e.isOff());
        QVERIFY(e.yearIsAll());
        // Month 0 stands for ALL, which needs no separate query.
        QCOMPARE(e.month(), 0);
        QVERIFY(e.dayIsAll());
        QVERIFY(e.hourIsAll());
        QVERIFY(e.minuteIsAll());
        QVERIFY(e.showsNothing());
        QCOMPARE(e.counter(), 0);
        // Three digits of file length, three of message length, four of repeat count, and the unit
        // N for no repeat.
        QCOMPARE(e.cols(71, 81), QStringLiteral("0000000000N"));
        QVERIFY(!e.repeats());
        QVERIFY(e.file().isEmpty());
        QVERIFY(e.message().isEmpty());
    }

    void addedEntry_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("columns1to45");
        // The hour is on the twelve-hour clock, where midnight is 12 AM: 00:07 is written as 12:07
        // AM.
        QTest::newRow("5th, 12:07 AM")
            << at(2026, 3, 5, 0, 7) << " ON     2026  03-March   5th       12:07  AM ";
        // Noon is 12 PM. The month name is shortened here, but its field still fills ten columns,
        // so the day starts at column 25 as before.
        QTest::newRow("31st, 12:00 PM")
            << at(2026, 12, 31, 12, 0) << " ON     2026  12-Dec.   31st       12:00  PM ";
        QTest::newRow("22nd, 11:59 PM")
            << at(2027, 5, 22, 23, 59) << " ON     2027  05-May    22nd       11:59  PM ";
    }
    void addedEntry()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, columns1to45);
        const AlarmEntry e = AlarmEntry::added(moment);
        QCOMPARE(e.text().size(), 81);
        QCOMPARE(e.cols(1, 45), columns1to45);
        // The empty brackets show a message that has no text yet. The counter is right-aligned, so
        // its 0 stands in column 66.
        QCOMPARE(e.cols(46, 81), QStringLiteral(" []                 0    0000000000N"));
        QVERIFY(e.showsMessage());
        QVERIFY(e.message().isEmpty());
        // Reading the fields back must give the moment again, which shows that writers and readers
        // agree on columns and on the clock.
        QCOMPARE(e.year(), moment.date().year());
        QCOMPARE(e.month(), moment.date().month());
        QCOMPARE(e.dayNumber(), moment.date().day());
        QCOMPARE(e.hour24(), moment.time().hour());
        QCOMPARE(e.minute(), moment.time().minute());
    }

    // In this table -1 stands for ALL in year, hour and minute, while month and day number use 0
    // when there is no number to give.
    void fieldsRead_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("year"); // -1 for ALL
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<int>("hour"); // -1 for ALL
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("ordinal");
        QTest::newRow("5th at 12:07 AM") << entryLine("2026", "3", "5", "  ", "12:07 AM") << 2026
                                         << 3 << "5th" << 5 << 0 << 7 << "  ";
        // PM adds twelve hours except to 12 itself: 12:30 PM stays at hour 12, while 01 PM in the
        // next row becomes 13.
        QTest::newRow("12 PM is noon") << entryLine("2026", "3", "5", "  ", "12:30 PM") << 2026 << 3
                                       << "5th" << 5 << 12 << 30 << "  ";
        QTest::newRow("01 PM") << entryLine("ALL", "ALL", "ALL", "  ", "01:00 PM") << -1 << 0
                               << "ALL" << 0 << 13 << 0 << "  ";
        // Hour and minute can be ALL separately. Here the hour is a definite 23 while the minute
        // is open, and the minus in the ordinal counts from the end of the month.
        QTest::newRow("last Friday, every minute of 11 PM")
            << entryLine("9999", "12", "Fri.", "-1", "11:ALL PM") << 9999 << 12 << "Fri." << 0 << 23
            << -1 << "-1";
        QTest::newRow("everything ALL") << entryLine("ALL", "ALL", "WDays", " 2", "ALL") << -1 << 0
                                        << "WDays" << 0 << -1 << -1 << " 2";
        QTest::newRow("three-digit year")
            << entryLine("202", "1", "31") << 202 << 1 << "31st" << 31 << 10 << 0 << "  ";
        // Unreadable text gives 0 and is not mistaken for ALL. "x7" is not searched for its digit,
        // so it reads 0 and not 7.
        QTest::newRow("fields without numbers read 0")
            << entryLine("x7", "ALL", "abc", "  ", "ab:cd AM") << 0 << 0 << "abc" << 0 << 0 << 0
            << "  ";
    }
    void fieldsRead()
    {
        QFETCH(QString, line);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, day);
        QFETCH(int, dayNumber);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, ordinal);
        const AlarmEntry e(line);
        // Whether a field is ALL is asked first, and its number is compared only when there is
        // one; the same pattern serves hour and minute below.
        QCOMPARE(e.yearIsAll(), year < 0);
        if (year >= 0)
            QCOMPARE(e.year(), year);
        QCOMPARE(e.month(), month);
        QCOMPARE(e.day(), day);
        QCOMPARE(e.dayNumber(), dayNumber);
        QCOMPARE(e.hourIsAll(), hour < 0);
        if (hour >= 0)
            QCOMPARE(e.hour24(), hour);
        QCOMPARE(e.minuteIsAll(), minute < 0);
        if (minute >= 0)
            QCOMPARE(e.minute(), minute);
        QCOMPARE(e.ordinal(), ordinal);
    }

    void writersKeepTheColumns()
    {
        // The adjacent literals join into "00035": count 3, unit 5.
        AlarmEntry e(entryLine("2026", "3", "5", "  ", "12:07 AM",
                               "0003"
                               "5"));
        e.setYear(2027);
        e.setMonth(11);
        e.setDayNumber(9);
        e.setHour24(13);
        e.setMinute(5);
        e.setOffAfterRing(true);
        // Hour 13 is written as 01 PM. Each writer fills its field to the full width, so that
        // nothing of the old value remains and the later fields stay in place.
        QCOMPARE(e.cols(1, 45), QStringLiteral(" ON/OFF 2027  11-Nov.    9th       01:05  PM "));
        // Turning the alarm off rewrites the whole status and removes the /OFF part too.
        e.setOn(false);
        QCOMPARE(e.cols(1, 8), QStringLiteral("OFF     "));
        QCOMPARE(e.repeatCount(), 3);
        QCOMPARE(e.repeatUnit(), QChar(u'5'));
        QVERIFY(e.repeats());
        // The unit decides whether an alarm repeats. With N it does not, although a count of 12 is
        // stored.
        e.setRepeat(12, u'N');
        QCOMPARE(e.cols(77, 81), QStringLiteral("0012N"));
        QVERIFY(!e.repeats());
        QCOMPARE(e.message(), QStringLiteral("Hi"));
    }

    // Writing "ALL" and "Nothing" into Add's entry gives exactly the empty entry.
    void writersBuildTheEmptyEntry()
    {
        AlarmEntry e = AlarmEntry::added(at(2026, 3, 5, 0, 7));
        e.setYearAll();
        e.setMonth(0);
        e.setDay(u"ALL");
        e.setHourAll();
        e.setMinuteAll();
        e.setShowNothing();
        // Off-after is set before the alarm is turned off on purpose: OFF must leave no trace of
        // it, or the lines compared below would differ.
        e.setOffAfterRing(true);
        e.setOn(false);
        QCOMPARE(e.text(), AlarmEntry::empty().text());
    }

    void writersForKindsOfDayShowAndDelay()
    {
        AlarmEntry e = AlarmEntry::added(at(2026, 3, 5, 0, 7));
        e.setDay(u"Mon.");
        // The second argument counts from the end of the month, which puts a minus before the 2.
        // Left out, as further down, it counts from the start.
        e.setOrdinal(2, true);
        QCOMPARE(e.cols(25, 34), QStringLiteral("Mon. -2nd "));
        // The reader returns the first two columns of the ordinal, sign or blank and digit,
        // without the "nd".
        QCOMPARE(e.ordinal(), QStringLiteral("-2"));
        QVERIFY(e.dayIsKind());
        e.setDay(u"WDays");
        e.setOrdinal(5);
        // A kind of five letters fills its field completely; the blank before "5th" already
        // belongs to the ordinal.
        QCOMPARE(e.cols(25, 33), QStringLiteral("WDays 5th"));
        e.setOrdinal(0);
        QCOMPARE(e.ordinal(), QStringLiteral("  "));

        // The number and its bracket take four of the twelve columns, so eight characters of the
        // caption remain.
        e.setShowSheet(3, QStringLiteral("Shopping List"));
        QCOMPARE(e.showField(), QStringLiteral("03) Shopping"));
        QCOMPARE(e.sheetNumber(), 3);
        e.setMessage(QStringLiteral("Milk"));
        // Setting the message stores its text but leaves a sheet on show, so showing it takes this
        // separate call.
        e.setShowMessage();
        QCOMPARE(e.showField(), QStringLiteral("[Milk]      "));

        e.setRepeat(5, u'3');
        QCOMPARE(e.cols(68, 68), QStringLiteral("R"));
        e.setDelayed();
        QVERIFY(e.isDelayed());
        // A delayed alarm has no counter. Its seven columns are blank, not 0, yet the count still
        // reads as 0.
        QCOMPARE(e.cols(60, 66), QStringLiteral("       "));
        QCOMPARE(e.counter(), 0);
        // The 81 columns and the four letters of "Milk", which the change to delayed leaves in
        // place.
        QCOMPARE(e.text().size(), 85);
    }

    void showField_data()
    {
        QTest::addColumn<QString>("show");
        QTest::addColumn<int>("kind"); // 0 nothing, 1 message, 2 sheet
        QTest::addColumn<int>("sheet");
        QTest::newRow("nothing") << "Nothing     " << 0 << 0;
        QTest::newRow("message") << "[Hello]     " << 1 << 0;
        QTest::newRow("sheet 3") << "03) Shoppin" << 2 << 3;
        QTest::newRow("sheet above 64") << "77) Gone    " << 2 << 77;
        // The bare word has neither a bracket nor a number. It counts as neither nothing nor
        // message, and its sheet number is 0.
        QTest::newRow("settings word Message") << "Message     " << 2 << 0;
    }
    void showField()
    {
        QFETCH(QString, show);
        QFETCH(int, kind);
        QFETCH(int, sheet);
        AlarmEntry e(entryLine("2026", "3", "5"));
        // Padding to twelve makes the text cover the whole field; a shorter one would leave the
        // end of the old Show text standing.
        e.setCols(47, show.leftJustified(12));
        QCOMPARE(e.showsNothing(), kind == 0);
        QCOMPARE(e.showsMessage(), kind == 1);
        QCOMPARE(e.sheetNumber(), sheet);
    }

    void fileAndMessageRebuild()
    {
        AlarmEntry e(entryLine("2026", "3", "5", "  ", "10:00 AM",
                               "0002"
                               "3",
                               " ON    ", ""));
        QCOMPARE(e.text().size(), 81);
        const QString thirty = QStringLiteral("A message of thirty characters");
        QCOMPARE(thirty.size(), 30);
        e.setMessage(thirty);
        // One bracket and eleven characters fill the field, so a long message shows no closing
        // bracket.
        QCOMPARE(e.showField(), QStringLiteral("[A message o"));
        QCOMPARE(e.cols(74, 76), QStringLiteral("030"));
        e.setFile(QStringLiteral("\"C:\\Program Files\\x.exe\" /a"));
        QCOMPARE(e.cols(46, 46), QStringLiteral("*"));
        QCOMPARE(e.cols(71, 73), QStringLiteral("027"));
        QCOMPARE(e.file(), QStringLiteral("\"C:\\Program Files\\x.exe\" /a"));
        // The file stands before the message in the line, so setting it moves the message. The
        // reader finds it again through the stored lengths, 027 and 030.
        QCOMPARE(e.message(), thirty);
        QCOMPARE(e.cols(77, 81), QStringLiteral("00023"));
        QCOMPARE(e.text().size(), 81 + 27 + 30);

        e.setMessage(QStringLiteral("Tea"));
        QCOMPARE(e.showField(), QStringLiteral("[Tea]       "));
        QCOMPARE(e.file(), QStringLiteral("\"C:\\Program Files\\x.exe\" /a"));
        e.setFile(QString());
        QCOMPARE(e.cols(46, 46), QStringLiteral(" "));
        // Without the file the line shrinks to 81 columns and the three letters of "Tea".
        QCOMPARE(e.text().size(), 84);
        QCOMPARE(e.message(), QStringLiteral("Tea"));

        // A sheet shown keeps its Show field when the message changes.
        e.setCols(47, u"02) Notes   ");
        e.setMessage(QStringLiteral("Other"));
        QCOMPARE(e.showField(), QStringLiteral("02) Notes   "));
        QCOMPARE(e.message(), QStringLiteral("Other"));

        // Longer texts than the edit boxes allow are cut to 999.
        e.setFile(QString(1200, u'f'));
        QCOMPARE(e.cols(71, 73), QStringLiteral("999"));
        QCOMPARE(e.file().size(), 999);
        QCOMPARE(e.message(), QStringLiteral("Other"));

        // No cut keeps half of a surrogate pair (a Unicode NotePad would write it as '?').
        const QString emoji = QString::fromUtf8("\U0001F600");
        // The emoji takes two QChars, which makes 1000 in all. A cut at 999 would fall between its
        // halves, so the text ends at 998 instead.
        e.setFile(QString(998, u'f') + emoji);
        QCOMPARE(e.file(), QString(998, u'f'));
        e.setMessage(QString(10, u'm') + emoji + QString(990, u'm'));
        e.setShowMessage();
        // The bracket and ten letters fill eleven columns, and the emoji does not fit into the
        // twelfth. It is dropped whole, which leaves room for the closing bracket.
        QCOMPARE(e.showField(), QStringLiteral("[mmmmmmmmmm]"));
        // Here the cut at 999 falls among the plain letters behind the emoji, so the full length
        // is used.
        QCOMPARE(e.message().size(), 999);
        e.setMessage(QString(998, u'm') + emoji);
        QCOMPARE(e.message(), QString(998, u'm'));
        e.setShowSheet(2, QString(7, u'c') + emoji);
        // Seven letters leave one column of the eight, too few for the emoji, so a blank fills it.
        QCOMPARE(e.showField(), QStringLiteral("02) ccccccc "));
    }

    void damagedFileLengthStaysInsideTheLine()
    {
        AlarmEntry e(entryLine("2026", "3", "5"));
        e.setCols(71, u"950");
        // The line claims a file of 950 characters but has only two after column 81. The file
        // takes those two, and nothing is left for the message.
        QCOMPARE(e.file(), QStringLiteral("Hi"));
        QVERIFY(e.message().isEmpty());
        // This line ends at column 12. Columns beyond the end read as blanks, and a missing unit
        // reads as N, so such an alarm does not repeat.
        AlarmEntry shortLine(QStringLiteral(" ON     2026"));
        QVERIFY(shortLine.file().isEmpty());
        QCOMPARE(shortLine.repeatUnit(), QChar(u'N'));
        QCOMPARE(shortLine.cols(77, 81), QStringLiteral("     "));
    }

    void counter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("columns");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale ch(QLocale::German, QLocale::Switzerland);
        QTest::newRow("new alarm") << us << qint64(0) << "      0";
        QTest::newRow("999") << us << qint64(999) << "    999";
        QTest::newRow("1,234") << us << qint64(1234) << "  1,234";
        QTest::newRow("1.234 in Germany") << de << qint64(1234) << "  1.234";
        // The separator is asked from QLocale because the character depends on Qt's locale data; a
        // fixed one could fail with other data.
        QTest::newRow("Swiss separator")
            << ch << qint64(32767) << " 32" + ch.groupSeparator() + "767";
        QTest::newRow("six digits") << us << qint64(999999) << "999,999";
        // Seven columns have room for six digits and one separator, so a larger count is written
        // as 999,999 and does not spill into its neighbours.
        QTest::newRow("beyond seven columns") << us << qint64(5000000) << "999,999";
    }
    void counter()
    {
        QFETCH(QLocale, locale);
        QFETCH(qint64, count);
        QFETCH(QString, columns);
        // The locale must be pinned before the counter is written, because the writer takes its
        // separator from it.
        Locale::pin(locale);
        AlarmEntry e(entryLine("2026", "3", "5"));
        const QString before = e.text();
        e.setCounter(count);
        QCOMPARE(e.cols(60, 66), columns);
        QCOMPARE(e.text().size(), before.size());
        // The line has 83 characters, 81 and "Hi". Columns 1 to 59 and 67 to 83 are everything
        // outside the counter, and they must be unchanged.
        QCOMPARE(e.cols(1, 59) + e.cols(67, 83), before.left(59) + before.mid(66));
        // Whatever separator wrote it, the count reads back.
        Locale::pin(QLocale(QLocale::French, QLocale::France));
        // Counts above the limit read back as 999,999. The locale has been changed in between, so
        // reading cannot rely on the current separator.
        QCOMPARE(e.counter(), std::min<qint64>(count, 999999));
    }

    void ordinalText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // 11, 12 and 13 take "th" in spite of their last digit, while 21, 22 and 23 follow it.
        const QList<QPair<int, const char *>> cases = {
            {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
            {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {64, "64th"}, {0, "0th"}};
        for (const auto &[n, text] : cases)
            QTest::newRow(text) << n << QString::fromLatin1(text);
    }
    void ordinalText()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(OrdinalText(n), text);
    }

    void lists()
    {
        std::array<AlarmLines, 2> lists;
        // The AlarmList works on the array element it is given: what is appended here is counted
        // below through lists itself.
        AlarmList scheduled(lists[ScheduledList]);
        for (int i = 1; i <= 2001; ++i)
            QVERIFY(scheduled.append(QString::number(i)));
        QVERIFY(scheduled.isFull());
        // A full list refuses the entry and reports it by the result; the count stays at 2001.
        QVERIFY(!scheduled.append(QStringLiteral("2002")));
        QCOMPARE(scheduled.count(), 2001);
        // Both sizes have four digits, scheduled first, so the text has a fixed width of nine
        // characters.
        QCOMPARE(numberOfAlarms(lists), QStringLiteral("2001-0000"));

        AlarmList delayed(lists[DelayedList]);
        delayed.append(QStringLiteral("a"));
        delayed.append(QStringLiteral("b"));
        delayed.append(QStringLiteral("a"));
        // Places count from 1, which leaves 0 free to mean not found. Of the two equal entries, at
        // 1 and 3, the later one is given.
        QCOMPARE(delayed.lastIndexOf(QStringLiteral("a")), 3);
        QCOMPARE(delayed.lastIndexOf(QStringLiteral("z")), 0);
        // The entries behind the removed one move up, so "b" is now at 1 and "a" at 2; places
        // outside that range read as empty.
        delayed.remove(1);
        QCOMPARE(delayed.entry(1), QStringLiteral("b"));
        QCOMPARE(delayed.entry(2), QStringLiteral("a"));
        QVERIFY(delayed.entry(3).isEmpty());
        QVERIFY(delayed.entry(0).isEmpty());

        const QStringList cells = delayed.cells();
        // One cell for the count and one for each of the 2001 possible entries, used or not.
        // Because the count is cell 0, an entry's place is also its cell number.
        QCOMPARE(cells.size(), 2002);
        QCOMPARE(cells.at(0), QStringLiteral("2"));
        QCOMPARE(cells.at(2), QStringLiteral("a"));
        QVERIFY(cells.at(3).isEmpty());
        QCOMPARE(AlarmList::fromCells(cells), lists[DelayedList]);
        // The stated count is not taken on trust: 5 is limited to the one cell that follows, and a
        // negative count below gives an empty list.
        QCOMPARE(AlarmList::fromCells({QStringLiteral("5"), QStringLiteral("x")}),
                 QStringList{QStringLiteral("x")});
        QCOMPARE(AlarmList::fromCells({QStringLiteral("-3"), QStringLiteral("x")}), QStringList());
    }

    void numberOfAlarmsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scheduled"); // -1: refused
        QTest::addColumn<int>("delayed");
        QTest::newRow("three scheduled") << "0003-0000" << 3 << 0;
        QTest::newRow("both full") << "2001-2001" << 2001 << 2001;
        // The limit of 2001 applies to the text as well, so four proper digits are not enough.
        QTest::newRow("too many") << "2002-0000" << -1 << 0;
        // Has the right length of nine, so the minus sign is what gets it refused; the blank in
        // the next row is a similar case.
        QTest::newRow("negative") << "-001-0000" << -1 << 0;
        QTest::newRow("blank digit") << "0 03-0000" << -1 << 0;
        QTest::newRow("short") << "3-0" << -1 << 0;
    }
    void numberOfAlarmsText()
    {
        QFETCH(QString, text);
        QFETCH(int, scheduled);
        QFETCH(int, delayed);
        const auto counts = parseNumberOfAlarms(text);
        QCOMPARE(counts.has_value(), scheduled >= 0);
        // A refused text yields no pair, so the numbers are compared only when there is one; the
        // delayed value in those rows goes unused.
        if (counts)
            QCOMPARE(*counts, std::make_pair(scheduled, delayed));
    }
};

QTEST_GUILESS_MAIN(TestAlarmEntry)
#include "tst_alarmentry.moc"
