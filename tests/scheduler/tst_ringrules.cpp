// The rules of a ringing alarm without its windows: what the message window says, the delayed
// copy that Repeat makes, and what becomes of the delayed list.
#include "tests/scheduler/EntryBuilder.h"

#include "notepad/NotePad.h"
#include "platform/fake/Fakes.h"
#include "scheduler/RingRules.h"

#include <QtTest>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;
using qel::test::entryWith;

namespace {

// The tests pass entries on as text, so the delayed mark is set before text() is taken and travels
// inside the line.
AlarmEntry delayedWith(const QString &message)
{
    AlarmEntry e = entryWith(message);
    e.setDelayed();
    return e;
}

} // namespace

// Qt Test pairs the slots by name: one ending in _data fills the table, and the slot without that
// ending runs once per row. Both names have to change together.
class TestRingRules : public QObject {
    Q_OBJECT
private slots:
    void messageOfTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("sheet");

        // Of 80 characters the summary keeps 60; with the opening bracket and three dots that is 1
        // + 60 + 3 = 64, so the closing bracket is left out.
        const QString m80(80, u'm');
        QTest::newRow("short message on the second line") << entryWith("Hi").text() << "\r\nHi"
                                                          << "[Hi]" << 0;
        QTest::newRow("long message on the first, summary cut to 64")
            << entryWith(m80).text() << m80 << "[" + m80.left(60) + "..." << 0;
        AlarmEntry sheet2 = entryWith("Hi");
        sheet2.setShowSheet(2, QStringLiteral("Shopping"));
        QTest::newRow("sheet") << sheet2.text() << "\r\nShow Tab: Shopping"
                               << "(Shopping)" << 2;
        // The test sets up three sheets, so sheet 5 is out of range: a warning replaces the tab
        // line and the sheet comes back as 0.
        AlarmEntry sheet5 = entryWith("Hi");
        sheet5.setShowSheet(5, QStringLiteral("Gone"));
        QTest::newRow("sheet that is gone")
            << sheet5.text()
            << "Qel Warning!\r\nThe Alarm/Scheduler Should Show a Tab (N.5) that Does NOT Exist "
               "Any Longer."
            << "[Qel Warning!]" << 0;
        // The trailing blank of the command is gone from the message, and the asterisk in the
        // summary marks an entry that starts a file.
        AlarmEntry sheetAndFile = sheet2;
        sheetAndFile.setFile(QStringLiteral("run.sh -x "));
        QTest::newRow("sheet and file")
            << sheetAndFile.text() << "\r\nShow Tab: Shopping\r\nStart: run.sh -x"
            << "*(Shopping)" << 2;
        // The quotes hold the path with its blank together; they and the two blanks before the
        // parameters are not shown. With no message, the brackets of the summary stay empty.
        QTest::newRow("file alone: program and parameters on lines of their own")
            << entryWith("", "\"/opt/My Tools/run\"  -a b").text()
            << "Start:\r\n/opt/My Tools/run\r\n-a b"
            << "*[]" << 0;
    }
    void messageOfTheEntry()
    {
        QFETCH(QString, entry);
        NotePad np;
        np.NumberOfSheets = 3;
        np.Sheets[1].Caption = QStringLiteral("Shopping");
        const RingMessage m = ringMessage(AlarmEntry(entry), np);
        QTEST(m.text, "text");
        QTEST(m.summary, "summary");
        QTEST(m.sheet, "sheet");
    }

    void delayedCopyOfTheEntry()
    {
        fake::FakeServices fakes;
        AlarmEntry e(entryLine("2026", "3", "1", "  ", "09:00 AM", "00024", " ON/OFF", "Tea"));
        e.setCounter(7);
        // The delay counts from the moment passed in, not from the entry's own 09:00 on 1 March:
        // 10:00 plus 90 minutes is 11:30, hence the 1130 that ends the number below.
        const auto copy = delayedCopy(fakes, e, at(2026, 6, 3, 10, 0), 90, 1);
        QVERIFY(copy);
        QVERIFY(copy->isDelayed());
        QCOMPARE(copy->momentNumber(), Q_INT64_C(202606031130));
        QCOMPARE(copy->cols(60, 66), QStringLiteral("       ")); // no counter
        QCOMPARE(copy->cols(77, 81), QStringLiteral("0000N"));   // it does not repeat itself
        // From column 46 on, the copy may differ from the original only in the counter and the
        // repeat, so both are cleared in a second copy before comparing. mid() counts from 0 and
        // cols() from 1, so mid(45) starts at column 46.
        QCOMPARE(copy->text().mid(45), [&] {
            AlarmEntry tail = e;
            tail.setCols(60, u"       ");
            tail.setCols(77, u"0000N");
            return tail.text().mid(45);
        }());
        QVERIFY(fakes.dialogs.messages.isEmpty());

        // Past the year 9999 there is no copy, and the failure is told once.
        QVERIFY(!delayedCopy(fakes, e, at(9999, 12, 31, 23, 58), 5, 1));
        // 23:58 plus 5 minutes would be 00:03 in the year 10000. The list was empty before this
        // call, so the single message belongs to it.
        QCOMPARE(fakes.dialogs.messages.size(), 1);
    }

    void delayedListAfterRinging_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("rung");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QStringList>("after");

        const QString a = delayedWith("a").text(), b = delayedWith("b").text();
        const QString copy = delayedWith("copy").text();
        const QString scheduled = entryWith("s").text();
        // Of two equal entries just one goes, and it is the later one: {a, b} is left, not {b, a}.
        QTest::newRow("delayed entry, OK: it goes")
            << QStringList{a, b, a} << a << false << QStringList{a, b};
        QTest::newRow("delayed entry, Repeat: its copy takes its place")
            << QStringList{a, b} << a << true << QStringList{copy, b};
        QTest::newRow("delayed entry gone meanwhile, Repeat: the copy is added")
            << QStringList{b} << a << true << QStringList{b, copy};
        QTest::newRow("delayed entry gone meanwhile, OK: nothing changes")
            << QStringList{b} << a << false << QStringList{b};
        QTest::newRow("scheduled entry, Repeat: the copy is added")
            << QStringList{a} << scheduled << true << QStringList{a, copy};
        QTest::newRow("scheduled entry, OK: nothing changes")
            << QStringList{a} << scheduled << false << QStringList{a};
    }
    void delayedListAfterRinging()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, rung);
        QFETCH(bool, copied);
        AlarmLines lines(before);
        // The list works on the lines object, so the outcome is read from lines afterwards.
        AlarmList list(lines);
        const std::optional<AlarmEntry> copy =
            copied ? std::optional(delayedWith("copy")) : std::nullopt;
        updateDelayedList(list, rung, AlarmEntry(rung).isDelayed(), copy);
        QTEST(lines.toList(), "after");
    }
};

QTEST_MAIN(TestRingRules)
#include "tst_ringrules.moc"
