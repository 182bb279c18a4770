/*
 * Drives an AlarmEditor the way a window would and checks the fixed-column alarm lines it leaves
 * behind. A test builds a NotePad with alarm lines, hands it to the editor through begin, selects
 * rows, calls setters, and then reads the result either as common field values or as raw columns
 * of a row. Selection is shared state: setters, copy, paste and remove act on the selected rows,
 * so a test with several rows chooses them first. The moment June3 is passed in as the present, so
 * results do not depend on the clock. Line positions count from 1 in cols, but from 0 in QString
 * calls.
 */
#include "EntryBuilder.h"

#include "platform/Locale.h"
#include "scheduler/AlarmEditing.h"

#include <QtTest>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;

namespace {

// 3 June 2026 is a Wednesday.
const Present June3 = Present::of(at(2026, 6, 3, 10, 5));

// Makes the NotePad most tests share and opens it in an editor. The NotePad is a local that ends
// with this call, so callers can look only at the editor; the opening test builds its own because
// it also checks what begin wrote into the NotePad.
AlarmEditor editorWith(const QStringList &scheduled, const QStringList &delayed = {})
{
    NotePad np;
    np.NumberOfSheets = 3;
    // Sheets counts from 0 while the numbers in alarm lines count from 1, so index 0 here is the
    // sheet an alarm calls "01)".
    np.Sheets[0].Caption = QStringLiteral("Shopping List");
    np.Sheets[1].Caption = QStringLiteral("Work");
    np.Sheets[2].Caption = QStringLiteral("Ideas");
    // Scheduled must come first and delayed second, the order in which ScheduledList and
    // DelayedList index the pair.
    np.AlarmLists = {scheduled, delayed};
    AlarmEditor ed;
    ed.begin(np);
    return ed;
}

// An entry as the window shows it, with its repeat marker.
QString marked(const QString &line)
{
    // Needed where a row is later looked up by its text: begin refreshes column 68, so an
    // unrefreshed line could differ from the editor's row and indexOf would give -1.
    AlarmEntry e(line);
    e.refreshRepeatMarker();
    return e.text();
}

// Parses the row as it is now. The entry is a separate value, so call this again after each edit
// instead of keeping an earlier result.
AlarmEntry row(const AlarmEditor &ed, int i)
{
    return AlarmEntry(ed.rows.at(i));
}

} // namespace

class TestAlarmEditing : public QObject {
    Q_OBJECT
private slots:
    // Counters are written with the locale's group separator, so the expected "1,234" holds only
    // while the US locale is pinned.
    void initTestCase() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { Locale::unpin(); }

    // Qt Test runs this first and then calls yearRule once for each row. A number below 100 goes
    // into the present century unless that year has passed: in 2026, 26 gives 2026, but 25 would
    // give 2025 and so becomes 2125.
    void yearRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("present");
        QTest::addColumn<QString>("written");
        QTest::newRow("7 in 2026 is the next hundred years") << "7" << 2026 << "2107";
        QTest::newRow("26 is this year") << "26" << 2026 << "2026";
        QTest::newRow("25 is next century") << "25" << 2026 << "2125";
        QTest::newRow("99") << "99" << 2026 << "2099";
        QTest::newRow("0 is the turn of the century") << "0" << 2026 << "2100";
        // The value decides, not the count of digits: "000" is treated like "0", while "999"
        // further down stands as a year.
        QTest::newRow("000 too") << "000" << 2026 << "2100";
        // Text that is not purely digits means ALL, padded with a blank because the year fills
        // four columns, 9 to 12.
        QTest::newRow("empty is ALL") << "" << 2026 << "ALL ";
        QTest::newRow("letters are ALL") << "abc" << 2026 << "ALL ";
        QTest::newRow("digits with letters are ALL") << "20x6" << 2026 << "ALL ";
        QTest::newRow("four digits stand") << "2030" << 2026 << "2030";
        QTest::newRow("three digits and a blank") << "999" << 2026 << "999 ";
        QTest::newRow("ALL from the box") << "ALL" << 2026 << "ALL ";
        // The edge of the rule in another year: 2001 is the present year itself, not a past one,
        // so no century is added.
        QTest::newRow("1 in 2001") << "1" << 2001 << "2001";
    }
    void yearRule()
    {
        QFETCH(QString, typed);
        QFETCH(int, present);
        QFETCH(QString, written);
        // The qualification is required, since the test method of the same name hides the function
        // of the namespace.
        QCOMPARE(qel::yearRule(typed, present), written);
    }

    // The year box writes its rule into the row; its mixed marker writes nothing.
    void yearEdits()
    {
        // No selection call is needed with a single row: after begin, the setters reach it at
        // once.
        AlarmEditor ed = editorWith({entryLine("2026", "6", "10")});
        ed.setYear(QStringLiteral("7"), June3);
        QCOMPARE(row(ed, 0).cols(9, 12), QStringLiteral("2107"));
        // An empty text is a real choice and writes ALL, unlike MixedYear below, which leaves the
        // row alone.
        ed.setYear(QString(), June3);
        QCOMPARE(row(ed, 0).cols(9, 12), QStringLiteral("ALL "));
        ed.setYear(MixedYear, June3);
        QCOMPARE(row(ed, 0).cols(9, 12), QStringLiteral("ALL "));
    }

    // Two rows that differ only in their minute: every other field is common, the minute shows
    // nothing; choosing 30 writes both.
    void comuneOverRowsDifferingInMinute()
    {
        AlarmEditor ed = editorWith({entryLine("2026", "7", "5", "  ", "09:15 AM"),
                                     entryLine("2026", "7", "5", "  ", "09:45 AM")});
        // Without this the fields would not be compared over both rows, and the minute written
        // later would not reach both.
        ed.selectAll();
        const AlarmFields f = ed.refresh();
        // In fields backed by a list of choices, -1 means that the selected rows disagree.
        QCOMPARE(f.minute, -1);
        // Index 0 is ALL, so an hour stands one place after its number: 9 AM is hour 9 and has
        // index 10.
        QCOMPARE(f.hour, 10); // "09 AM"
        QCOMPARE(f.year, QStringLiteral("2026"));
        QCOMPARE(f.month, 7);
        // The index is not the day's number, because choices that are not dates share the list.
        // Tests that set a day therefore look its text up.
        QCOMPARE(f.day, 14); // "  5th"
        QCOMPARE(f.status, Check::Checked);
        QCOMPARE(f.offAfter, Check::Unchecked);
        QCOMPARE(f.show, 1);
        QCOMPARE(f.message, QStringLiteral("Hi"));
        QCOMPARE(f.counter, QStringLiteral(" 0 "));
        // The text is looked up instead of writing the index by hand; indexOf gives -1 for a text
        // that is not in the list, so spelling and blanks must match exactly.
        ed.setMinute(alarmMinuteItems().indexOf(QStringLiteral("30")), June3);
        QCOMPARE(row(ed, 0).cols(35, 44), QStringLiteral(" 09:30  AM"));
        QCOMPARE(row(ed, 1).cols(35, 44), QStringLiteral(" 09:30  AM"));
        // Minute 00 follows ALL at index 1, which puts minute 30 at 31.
        QCOMPARE(ed.fields().minute, 31);
    }

    void mixedMarkers()
    {
        // The two rows differ in each field checked below. The split literals join into "00023", a
        // count of 0002 and the unit 3, against "0000N" in the first row.
        AlarmEditor ed =
            editorWith({entryLine("2026", "7", "5", "  ", "09:15 AM", "0000N", " ON    ", "One"),
                        entryLine("2027", "8", "Mon.", " 1", "ALL",
                                  "0002"
                                  "3",
                                  "OFF    ", "Two")});
        ed.selectAll();
        const AlarmFields f = ed.fields();
        // The sign for disagreement depends on the kind of field: a marker text for year and
        // message, -1 for lists, Grayed for check boxes.
        QCOMPARE(f.year, MixedYear);
        QCOMPARE(f.month, -1);
        QCOMPARE(f.day, -1);
        QCOMPARE(f.ordinal, -1);
        QCOMPARE(f.hour, -1);
        QCOMPARE(f.status, Check::Grayed);
        QCOMPARE(f.message, MixedText);
        // Neither count nor unit is common here, so each has its own stars in the caption.
        QCOMPARE(f.delayCaption, QStringLiteral("R&epeat Every **** ****..."));
        // A mixed marker written back changes nothing.
        const QStringList before = ed.rows;
        // A window may send back what it shows without the user having touched it. If the markers
        // were taken as text, both messages would be overwritten and their difference lost.
        ed.setYear(f.year, June3);
        ed.setMessage(f.message);
        ed.setFile(MixedText);
        QCOMPARE(ed.rows, before);
    }

    // The repeat text is four digits of count followed by one unit character. Units 1 to 6 run
    // from minute to year, and N stands for no repeat.
    void repeatCaption_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << "0000N"
                              << "R&epeat Alarm(s)...";
        // One of a unit: the unit's name alone, for every unit.
        const char *const single[] = {"Minute", "Hour", "Day", "Week", "Month", "Year"};
        // The loop number serves as unit digit and, less one, as index of the name: 3 gives
        // "00013" and the caption "R&epeat Every Day...".
        for (int u = 1; u <= 6; ++u)
            QTest::addRow("one %s", single[u - 1])
                << QStringLiteral("0001%1").arg(u)
                << QStringLiteral("R&epeat Every %1...").arg(QLatin1String(single[u - 1]));
        // A count of 1 is normally left out of the caption, but with a unit that has no name the
        // number is shown and stars take the name's place.
        QTest::newRow("one of an unknown unit") << "00019"
                                                << "R&epeat Every 1 ****...";
        // Reads as 0010 and unit 1, so ten minutes and not 101 of something.
        QTest::newRow("ten minutes") << "00101"
                                     << "R&epeat Every 10 Minutes...";
        QTest::newRow("five weeks") << "00054"
                                    << "R&epeat Every 5 Weeks...";
        QTest::newRow("twelve months") << "00125"
                                       << "R&epeat Every 12 Months...";
    }
    void repeatCaption()
    {
        QFETCH(QString, repeat);
        QFETCH(QString, caption);
        AlarmEditor ed = editorWith({entryLine("2026", "7", "5", "  ", "09:15 AM", repeat)});
        QCOMPARE(ed.fields().delayCaption, caption);
    }

    // "Last" on a Monday row writes "-1st"; "II" on a row whose day is a date leaves it blank.
    void ordinals()
    {
        // An ordinal belongs to a kind of day such as Monday. It fills columns 30 to 33, right
        // after the day, with a minus sign when counted from the end of the month.
        AlarmEditor ed = editorWith({entryLine("ALL", "ALL", "Mon.")});
        ed.setOrdinal(alarmOrdinalItems().indexOf(QStringLiteral("Last")));
        QCOMPARE(row(ed, 0).cols(30, 33), QStringLiteral("-1st"));
        QCOMPARE(ed.fields().ordinal, 6);
        ed.setOrdinal(alarmOrdinalItems().indexOf(QStringLiteral("II")));
        QCOMPARE(row(ed, 0).cols(30, 33), QStringLiteral(" 2nd"));

        AlarmEditor dated = editorWith({entryLine("ALL", "ALL", "15")});
        dated.setOrdinal(alarmOrdinalItems().indexOf(QStringLiteral("II")));
        QCOMPARE(row(dated, 0).cols(30, 33), QStringLiteral("    "));
        QCOMPARE(dated.fields().ordinal, 0);

        // A day that is a date clears an ordinal that a weekday had.
        ed.setDay(alarmDayItems().indexOf(QStringLiteral("  9th")), June3);
        // Columns 25 to 29 hold the new date and 30 to 33 are blank again, so the " 2nd" written
        // above is gone. Left in place, it would qualify a fixed date.
        QCOMPARE(row(ed, 0).cols(25, 33), QStringLiteral(" 9th     "));
    }

    // The delayed view takes the present value where ALL or a day that is no date was chosen.
    void delayedViewTakesPresentValues()
    {
        // "Delayed" is seven characters long, exactly the width of the status columns it replaces,
        // so the later columns keep their places.
        const QString d = QStringLiteral("Delayed") + entryLine("2026", "7", "5").mid(7);
        AlarmEditor ed = editorWith({}, {d});
        ed.shown = DelayedList;
        // Must follow the change of shown, so that the rows edited below are those of the delayed
        // list.
        ed.Mostra();
        // Index 0 is ALL. A delayed alarm needs a definite moment, so the hour of June3, 10, is
        // written; the minute stays 00 until the next step.
        ed.setHour(0, June3);
        QCOMPARE(row(ed, 0).cols(35, 44), QStringLiteral(" 10:00  AM"));
        ed.setMinute(0, June3);
        QCOMPARE(row(ed, 0).cols(39, 40), QStringLiteral("05"));
        ed.setMonth(0, June3);
        QCOMPARE(row(ed, 0).cols(15, 24), QStringLiteral("06-June   "));
        ed.setDay(alarmDayItems().indexOf(QStringLiteral("WEnd")), June3);
        QCOMPARE(row(ed, 0).cols(25, 29), QStringLiteral(" 3rd "));
        // In the scheduled view this text would give "ALL "; here the present year takes its
        // place.
        ed.setYear(QStringLiteral("abc"), June3);
        QCOMPARE(row(ed, 0).cols(9, 12), QStringLiteral("2026"));
        // Status and off-after stay as they are.
        ed.setStatus(Check::Unchecked);
        QVERIFY(row(ed, 0).isDelayed());
        const AlarmFields f = ed.fields();
        // A delayed row is neither ON nor OFF, so the box is grey even with one row selected.
        QCOMPARE(f.status, Check::Grayed);
        QCOMPARE(f.counter, NoCounter);
        const AlarmControls c = ed.controls(f, false);
        QVERIFY(!c.status && !c.ordinal && !c.delay && !c.add && c.fields);
    }

    void statusAndOffAfter()
    {
        // " ON/OFF" is one status of seven columns: the alarm is on and turns off after it has
        // rung.
        AlarmEditor ed =
            editorWith({entryLine("ALL", "ALL", "ALL", "  ", "ALL", "0000N", " ON/OFF")});
        QCOMPARE(ed.fields().offAfter, Check::Checked);
        // Writing OFF replaces the whole status, so the off-after part is lost and does not return
        // when the alarm is switched on again.
        ed.setStatus(Check::Unchecked);
        QCOMPARE(row(ed, 0).cols(1, 7), QStringLiteral("OFF    "));
        QVERIFY(!ed.controls(ed.fields(), false).offAfter);
        ed.setOffAfter(Check::Checked); // only rows that are ON
        QCOMPARE(row(ed, 0).cols(1, 7), QStringLiteral("OFF    "));
        // The order matters: off-after is accepted only once the row is ON.
        ed.setStatus(Check::Checked);
        ed.setOffAfter(Check::Checked);
        QCOMPARE(row(ed, 0).cols(1, 7), QStringLiteral(" ON/OFF"));
    }

    void fileAndMessageKeepTheLineWhole()
    {
        AlarmEditor ed = editorWith({entryLine("ALL", "ALL", "ALL")});
        ed.setFile(QStringLiteral("\"/opt/my tools/run\" --now"));
        ed.setMessage(QString(1000, QLatin1Char('m')));
        AlarmEntry e = row(ed, 0);
        QCOMPARE(e.file(), QStringLiteral("\"/opt/my tools/run\" --now"));
        // The length of a message is kept in three digits, so 999 is the largest that fits; the
        // thousandth character is cut.
        QCOMPARE(e.message().size(), 999);
        // A line is 81 fixed columns, then the file, here 25 characters, then the message.
        QCOMPARE(e.text().size(), 81 + 25 + 999);
        // Column 46 has a star when a file is set. The twelve Show columns take the opening
        // bracket and eleven characters, which leaves no room for the closing one.
        QCOMPARE(e.cols(46, 58), QStringLiteral("*[mmmmmmmmmmm"));
        // Carriage return and line feed each become one blank, so the alarm stays on a single line
        // and the message keeps its length of 10.
        ed.setMessage(QStringLiteral("two\r\nlines"));
        QCOMPARE(row(ed, 0).message(), QStringLiteral("two  lines"));
        QCOMPARE(ed.fields().file, QStringLiteral("\"/opt/my tools/run\" --now"));
        ed.setFile(QString());
        QCOMPARE(row(ed, 0).cols(46, 46), QStringLiteral(" "));
        QCOMPARE(row(ed, 0).text().size(), 81 + 10);
    }

    // Opening: sheet captions refreshed, a removed sheet reads "Message" and shows as the
    // Message choice, whose write-back brackets the row's own message.
    void openingRefreshesShowFields()
    {
        // Position 46 in replace is column 47, the start of the Show field; the twelve characters
        // end at column 58.
        QString sheet2 = entryLine("ALL", "ALL", "ALL");
        sheet2.replace(46, 12, QStringLiteral("02) Old     "));
        QString sheet5 = entryLine("2030", "1", "1", "  ", "ALL",
                                   "0001"
                                   "3");
        sheet5.replace(46, 12, QStringLiteral("05) Gone    "));
        sheet5[67] = QLatin1Char(' '); // a stale repeat marker
        NotePad np;
        np.NumberOfSheets = 3;
        np.Sheets[1].Caption = QStringLiteral("Projects 2026");
        np.AlarmLists = {QStringList{sheet2, sheet5}, QStringList{}};
        AlarmEditor ed;
        ed.begin(np);
        // Read from the NotePad before any commit, so begin itself must have updated it. Four
        // columns go to "02) ", which leaves eight for the caption.
        QCOMPARE(AlarmEntry(np.AlarmLists[0][0]).cols(47, 58), QStringLiteral("02) Projects"));
        // The NotePad has three sheets, so number 5 has nothing to point at.
        QCOMPARE(AlarmEntry(np.AlarmLists[0][1]).cols(47, 58), QStringLiteral("Message     "));
        QCOMPARE(AlarmEntry(np.AlarmLists[0][1]).cols(68, 68), QStringLiteral("R"));
        // The row is looked up by its text so that the test does not depend on the order of the
        // editor's rows. With two rows, 1 - gone is the other one.
        const int gone = int(ed.rows.indexOf(np.AlarmLists[0][1]));
        ed.selectOnly(gone);
        QCOMPARE(ed.refresh().show, 1);
        QCOMPARE(row(ed, gone).cols(47, 58), QStringLiteral("[Hi]        "));
        ed.selectOnly(1 - gone);
        // Sheets follow Message, which has index 1, so sheet 2 is found at 3.
        QCOMPARE(ed.fields().show, 3);
        // Rows of sheets 1 and 2 share the first digit of their number but show different sheets.
        QString sheet1 = sheet2;
        sheet1.replace(46, 12, QStringLiteral("01) Shoppin"));
        ed.rows.append(sheet1);
        ed.selected.push_back(1);
        QCOMPARE(ed.fields().show, -1);
    }

    void addRemoveAndLimits()
    {
        AlarmEditor ed = editorWith({});
        QVERIFY(ed.controls(ed.fields(), false).add);
        QVERIFY(ed.add(at(2026, 6, 3, 10, 5)));
        QCOMPARE(ed.rowCount(), 1);
        QCOMPARE(ed.selectedCount(), 1);
        QCOMPARE(ed.rows.at(0), AlarmEntry::added(at(2026, 6, 3, 10, 5)).text());
        // The added alarm is for 10:05 and the present is 10:05 too: the current minute does not
        // count as future.
        const ValidationResult r = ed.validate(June3);
        QCOMPARE(r.index, 0);
        QCOMPARE(r.message, NotInFutureMessage);

        QStringList full;
        // A list holds at most 2001 alarms. The years repeat after fifty rows, from 2030 to 2079,
        // so many lines are equal and still count separately.
        for (int i = 0; i < 2001; ++i)
            full.append(entryLine(QString::number(2030 + i % 50), "1", "1"));
        AlarmEditor big = editorWith(full);
        QVERIFY(!big.controls(big.fields(), true).add);
        QVERIFY(!big.add(at(2026, 6, 3, 10, 5)));
        // Paste adds a row only when nothing is selected, so the selection has to go for the limit
        // to be met. The clipboard is marked as filled so that being empty cannot be the reason
        // for the refusal.
        big.clearSelection();
        AlarmClipboard c;
        c.filled = true;
        QVERIFY(!big.paste(c, June3));
        QCOMPARE(big.rowCount(), 2001);

        // Remove selects the row now at the former current place, the last one past the end.
        AlarmEditor three = editorWith({entryLine("2030", "1", "1"), entryLine("2031", "1", "1"),
                                        entryLine("2032", "1", "1")});
        // Index 2 is the last of three rows. After the removal it lies past the end, so the
        // current place moves back to 1; removing row 0 later leaves it at 0.
        three.selectOnly(2);
        three.removeSelected();
        QCOMPARE(three.rowCount(), 2);
        QCOMPARE(three.current, 1);
        three.selectOnly(0);
        three.removeSelected();
        QCOMPARE(three.current, 0);
        QCOMPARE(row(three, 0).year(), 2031);
    }

    // Copy from rows with different repeat counts, Paste onto another row: that row keeps its
    // repeat; the common fields go over.
    void copyAndPaste()
    {
        const QString a =
            marked(entryLine("2030", "3", "5", "  ", "08:15 AM", "00023", " ON    ", "Pills"));
        const QString b =
            marked(entryLine("2030", "3", "5", "  ", "08:15 AM", "00053", " ON    ", "Pills"));
        const QString target =
            marked(entryLine("2040", "9", "20", "  ", "ALL", "00071", "OFF    ", "Other"));
        AlarmEditor ed = editorWith({a, b, target});
        ed.clearSelection();
        ed.setSelected(int(ed.rows.indexOf(a)), true);
        ed.setSelected(int(ed.rows.indexOf(b)), true);
        const AlarmClipboard c = ed.copy();
        // The counts 0002 and 0005 differ, so the buffer has none, while the shared unit 3 is
        // kept.
        QVERIFY(c.repeatCount.isEmpty());
        QCOMPARE(c.repeatUnit, QStringLiteral("3"));
        ed.selectOnly(int(ed.rows.indexOf(target)));
        const int t = ed.current;
        QVERIFY(ed.paste(c, June3));
        const AlarmEntry e = row(ed, t);
        // The common unit is not pasted without a count. Mixing it with the target's own count
        // would turn 7 minutes into 7 of another unit.
        QCOMPARE(e.cols(77, 81), QStringLiteral("00071"));
        QCOMPARE(e.cols(1, 44), AlarmEntry(a).cols(1, 44));
        QCOMPARE(e.message(), QStringLiteral("Pills"));

        // Paste with nothing selected adds a row made from the buffer.
        ed.clearSelection();
        QVERIFY(ed.paste(c, June3));
        QCOMPARE(ed.rowCount(), 4);
        QCOMPARE(ed.selectedCount(), 1);
        QCOMPARE(row(ed, ed.current).cols(1, 44), AlarmEntry(a).cols(1, 44));
        // A new row has no repeat of its own to keep, so an incomplete one in the buffer leaves it
        // without any.
        QCOMPARE(row(ed, ed.current).cols(77, 81), QStringLiteral("0000N"));
    }

    void repeatSettings()
    {
        AlarmEditor ed = editorWith({entryLine("2030", "3", "5", "  ", "08:15 AM", "00023"),
                                     entryLine("2030", "3", "Mon.", " 1", "08:15 AM", "00043")});
        ed.selectAll();
        RepeatSettings r = ed.repeatSettings();
        QCOMPARE(r.count, MixedYear);
        QCOMPARE(r.unit, 3);
        // Both rows name their year and month, so the repeat has a starting point; the row with
        // year ALL at the end of this test is reported as inexact.
        QVERIFY(!r.inexact);
        QVERIFY(r.monthsOnly);
        // The mixed marker keeps each row's count, 2 and 4, while the unit changes in both.
        ed.applyRepeat(MixedYear, 5);
        QCOMPARE(row(ed, 0).cols(77, 81), QStringLiteral("00025"));
        QCOMPARE(row(ed, 1).cols(77, 81), QStringLiteral("00045"));
        // Unit 0 is written as N. The count 7 remains in the line, but the alarm no longer
        // repeats, so the R in column 68 goes as well.
        ed.applyRepeat(QStringLiteral("7"), 0);
        QCOMPARE(row(ed, 0).cols(77, 81), QStringLiteral("0007N"));
        QCOMPARE(row(ed, 0).cols(68, 68), QStringLiteral(" "));
        QCOMPARE(ed.repeatSettings().count, QStringLiteral("7"));

        AlarmEditor all = editorWith({entryLine("ALL", "3", "5")});
        QVERIFY(all.repeatSettings().inexact);
    }

    // 30 February keeps the view; the offending row is the one selected.
    void switchingViewsValidates()
    {
        AlarmEditor ed =
            editorWith({entryLine("2030", "1", "1"), entryLine("2030", "2", "30")},
                       {QStringLiteral("Delayed") + entryLine("2030", "1", "1").mid(7)});
        // The view is validated before it is left. On an error the list stays shown with just the
        // faulty row selected, ready to be corrected.
        const ValidationResult r = ed.switchView(June3);
        QCOMPARE(r.message, NoSuchDateMessage);
        QCOMPARE(ed.shown, ScheduledList);
        QCOMPARE(ed.selectedCount(), 1);
        QCOMPARE(row(ed, ed.current).month(), 2);
        ed.setDay(alarmDayItems().indexOf(QStringLiteral("28th")), June3);
        QVERIFY(ed.switchView(June3).ok());
        QCOMPARE(ed.shown, DelayedList);
        QCOMPARE(ed.rowCount(), 1);
        // The edit went into the working list.
        QVERIFY(ed.lists[ScheduledList].join(QString()).contains(QStringLiteral("28th")));
        NotePad np;
        QVERIFY(ed.validate(June3).ok());
        // The NotePad is new, so its lists can come only from commit. Both are written, including
        // the one that is not on view.
        ed.commit(np);
        QCOMPARE(np.AlarmLists[ScheduledList], ed.lists[ScheduledList]);
        QCOMPARE(np.AlarmLists[DelayedList], ed.lists[DelayedList]);
    }

    void counterReset()
    {
        AlarmEditor ed = editorWith({entryLine("2030", "1", "1")});
        // Position 59 is column 60; the seven characters must be kept exactly, or the columns
        // after the counter would shift.
        ed.rows[0].replace(59, 7, QStringLiteral("  1,234"));
        AlarmFields f = ed.fields();
        QCOMPARE(f.counter, QStringLiteral(" 1,234 "));
        QVERIFY(ed.controls(f, false).reset);
        ed.resetCounters();
        // The fields are a snapshot, so they are read again after the reset; the old copy would
        // still show 1,234.
        f = ed.fields();
        QCOMPARE(f.counter, QStringLiteral(" 0 "));
        QVERIFY(!ed.controls(f, false).reset);
    }
};

// Runs the tests without a display. The include below it is needed because a class with Q_OBJECT
// is defined in this source file and its generated code must be compiled with it.
QTEST_GUILESS_MAIN(TestAlarmEditing)
#include "tst_alarmediting.moc"
