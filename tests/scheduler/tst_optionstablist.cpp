// The Options window's tab list on its working copy: every sheet reference follows its sheet, and
// the sheet made current on OK is always one that exists.
#include "EntryBuilder.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/OptionsTabList.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace qel;

namespace {

// A NotePad of `count` sheets whose texts name them ("S1", "S2", ...), current sheet `current`.
NotePad notePad(int count, int current = 0)
{
    // The texts serve as the identity of the sheets: the tests move tabs about and then ask for
    // "S3" where the number would have changed.
    NotePad n;
    n.NumberOfSheets = qint16(count);
    n.CurrentSheet = current;
    for (int i = 0; i < count; ++i) {
        n.Sheets[size_t(i)].Caption = QStringLiteral("Tab%1").arg(i + 1);
        n.Sheets[size_t(i)].Text = QStringLiteral("S%1").arg(i + 1);
    }
    return n;
}

// `sheet` counts from 1. With 0 the alarm shows its message. The message matters in both cases,
// since an alarm falls back on it when its sheet is removed.
QString alarmShowing(int sheet, const QString &message = QStringLiteral("Call home"))
{
    AlarmEntry e(test::entryLine(
        QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("  "),
        QStringLiteral("10:00 AM"), QStringLiteral("0000N"), QStringLiteral(" ON    "), message));
    if (sheet > 0)
        e.setShowSheet(sheet, QStringLiteral("x"));
    return e.text();
}

// 0 when the alarm shows its message, which textOf takes as "none".
int shown(const QString &line)
{
    return AlarmEntry(line).sheetNumber();
}

// The texts of the list, in order.
QStringList texts(const OptionsTabList &t)
{
    // Only the tabs in use. WorkingSheets is longer, and the slots past count() are spare.
    QStringList out;
    for (int i = 0; i < t.count(); ++i)
        out << t.WorkingSheets[size_t(i)].Text;
    return out;
}

// An empty text stands for "none", so a test that must tell an added, still empty tab from no tab
// has to give it a text.
QString textOf(const OptionsTabList &t, int sheet) // 1-based, 0 = none
{
    return sheet == 0 ? QString() : t.WorkingSheets[size_t(sheet - 1)].Text;
}

} // namespace

// The tests work on the copy that OptionsTabList::of makes, change it with add, remove, shift and
// rename, and bring it into a NotePad with writeBack. Positions in the list count from 0, while
// the history, the starting tab and the alarms number sheets from 1.
class TestOptionsTabList : public QObject {
    Q_OBJECT
private slots:
    void copyOfNotePad();
    void addKeepsCurrentSheet_data();
    void addKeepsCurrentSheet();
    void addAtFirstEntryRenumbers();
    void addRefusedAt64();
    void removeSeveral();
    void removeWarning_data();
    void removeWarning();
    void removeEverything();
    void currentSheetStaysInRange_data();
    void currentSheetStaysInRange();
    void shiftFollowsSheets_data();
    void shiftFollowsSheets();
    void textsAddedMeanwhileKept();
    void randomSequence();
};

void TestOptionsTabList::copyOfNotePad()
{
    NotePad n = notePad(3, 1);
    n.Sheets[1].FontName = QStringLiteral("Arial");
    n.Sheets[1].ScrollBarX = 1;
    n.Sheets[1].SelStart = 2;
    n.Tab = 3;
    n.StartingTab = 2;
    const OptionsTabList t = OptionsTabList::of(n);
    QCOMPARE(t.count(), 3);
    // An entry is the number in two digits, counted from 1, and the caption.
    QCOMPARE(t.entryText(0), QStringLiteral("01)  Tab1"));
    QCOMPARE(t.WorkingCurrentSheet, 1);
    QCOMPARE(t.historyTab, 3);
    QCOMPARE(t.startingTab, 2);
    // Spare slots look like the current sheet, captioned "-", empty.
    const Sheet &spare = t.WorkingSheets[OptionsTabList::Slots - 1];
    QCOMPARE(spare.Caption, QStringLiteral("-"));
    QVERIFY(spare.Text.isEmpty());
    // The look comes from the sheet at index 1, the current one. Its selection start of 2 does not
    // come along.
    QCOMPARE(spare.FontName, QStringLiteral("Arial"));
    QCOMPARE(spare.ScrollBarX, 1);
    QCOMPARE(spare.SelStart, 0);
}

void TestOptionsTabList::addKeepsCurrentSheet_data()
{
    QTest::addColumn<int>("focused");
    QTest::newRow("before the current sheet") << 0;
    QTest::newRow("on the current sheet") << 2;
    QTest::newRow("after the current sheet") << 3;
    // Without a focused entry the new tab goes to the front, as for 0.
    QTest::newRow("no focused entry") << -1;
}

void TestOptionsTabList::addKeepsCurrentSheet()
{
    QFETCH(int, focused);
    // The NotePad is a temporary that is gone after this line, so the list has to live on a copy
    // of its own.
    OptionsTabList t = OptionsTabList::of(notePad(5, 2));
    QVERIFY(t.add(focused));
    QCOMPARE(t.count(), 6);
    const int a = focused < 0 ? 0 : focused;
    QCOMPARE(t.WorkingSheets[size_t(a)].Caption, QStringLiteral("-"));
    QVERIFY(t.WorkingSheets[size_t(a)].Text.isEmpty());
    // A tab added at 0 or 2 pushes S3 from index 2 to 3. One added at 3 leaves it where it is. The
    // index of the current sheet has to follow in both cases.
    QCOMPARE(t.WorkingSheets[size_t(t.WorkingCurrentSheet)].Text, QStringLiteral("S3"));
    NotePad after = notePad(5, 2);
    t.writeBack(after);
    QCOMPARE(after.NumberOfSheets, 6);
    QCOMPARE(after.Sheets[size_t(after.CurrentSheet)].Text, QStringLiteral("S3"));
}

void TestOptionsTabList::addAtFirstEntryRenumbers()
{
    // One tab put before all others raises each reference by one: the history from 3 to 4, the
    // start from 1 to 2, the alarms from 4 to 5 and from 1 to 2.
    NotePad n = notePad(4, 1);
    n.Tab = 3;
    n.StartingTab = 1;
    n.AlarmLists[0] = {alarmShowing(4), alarmShowing(0)};
    n.AlarmLists[1] = {alarmShowing(1)};
    OptionsTabList t = OptionsTabList::of(n);
    QVERIFY(t.add(0));
    QCOMPARE(t.entryText(0), QStringLiteral("01)  -"));
    QCOMPARE(t.entryText(1), QStringLiteral("02)  Tab1"));
    QCOMPARE(t.historyTab, 4);
    QCOMPARE(t.startingTab, 2);
    QCOMPARE(shown(t.WorkingAlarmLists[0][0]), 5);
    QCOMPARE(t.WorkingAlarmLists[0][1], n.AlarmLists[0][1]); // shows its message: untouched
    QCOMPARE(shown(t.WorkingAlarmLists[1][0]), 2);
    // The NotePad itself is untouched until writeBack.
    QCOMPARE(n.NumberOfSheets, 4);
    QCOMPARE(n.Tab, 3);
}

void TestOptionsTabList::addRefusedAt64()
{
    // One below the limit of 64, so the first add succeeds and the second is refused. The refusal
    // leaves the count and the current sheet as they were.
    OptionsTabList t = OptionsTabList::of(notePad(63, 62));
    QVERIFY(t.add(10));
    QCOMPARE(t.count(), 64);
    QCOMPARE(t.entryText(63), QStringLiteral("64)  Tab63"));
    QVERIFY(!t.add(10));
    QCOMPARE(t.count(), 64);
    QCOMPARE(t.WorkingSheets[size_t(t.WorkingCurrentSheet)].Text, QStringLiteral("S63"));
}

void TestOptionsTabList::removeSeveral()
{
    NotePad n = notePad(6, 0);
    // One alarm behind both removed tabs and one on each of them. The first has to be renumbered,
    // the other two go back to showing their messages.
    n.AlarmLists[0] = {alarmShowing(6), alarmShowing(2, QStringLiteral("Remember the milk")),
                       alarmShowing(5, QStringLiteral("Call home"))};
    n.Tab = 5;
    OptionsTabList t = OptionsTabList::of(n);
    // The indexes need not be sorted: S5 and S2 go. The result is the entry to select next, here
    // 1, where S3 has moved into the place of S2.
    QCOMPARE(t.remove({4, 1}), 1);
    QCOMPARE(texts(t), QStringList({"S1", "S3", "S4", "S6"}));
    QCOMPARE(t.entryText(3), QStringLiteral("04)  Tab6"));
    QCOMPARE(shown(t.WorkingAlarmLists[0][0]), 4);
    // The field is 12 characters wide. "[" and 11 characters of the longer message fill it without
    // a closing bracket, while "[Call home]" has 11 and gets a space.
    QCOMPARE(AlarmEntry(t.WorkingAlarmLists[0][1]).showField(), QStringLiteral("[Remember th"));
    QCOMPARE(AlarmEntry(t.WorkingAlarmLists[0][2]).showField(), QStringLiteral("[Call home] "));
    // The history stood on S5, which is gone, and a reference without its sheet becomes 0.
    QCOMPARE(t.historyTab, 0);
    // Removing the last entries sends the selection to the new last one.
    QCOMPARE(t.remove({2, 3}), 1);
}

void TestOptionsTabList::removeWarning_data()
{
    // Indexes from 0, while the comment below and the references in the NotePad number the sheets
    // from 1: index 3 is sheet 4.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("warning");
    // Sheets 1 and 2 have text, 3 and 4 are empty; history on 2, start on 3, an alarm on 2 and
    // two on 3.
    QTest::newRow("empty, unreferenced") << QList<int>{3} << QString();
    QTest::newRow("one with text")
        << QList<int>{0} << QStringLiteral("You Selected 1 NOT Empty Tab.");
    // Sheets 1 and 2 give the plural "Tabs". The single alarm is named without a number.
    QTest::newRow("two with text, the history, one alarm")
        << QList<int>{0, 1}
        << QStringLiteral("You Selected 2 NOT Empty Tabs.\r\nThe ClipBoard History Will Be "
                          "Disabled.\r\nThe Alarm Associated with the Selected Tabs Will Be "
                          "Changed.");
    // Sheet 3 is empty, so there is no line about text. Its two alarms stand in different alarm
    // lists and are counted together.
    QTest::newRow("the start, two alarms")
        << QList<int>{2}
        << QStringLiteral("The Starting Tab Will Be Reset.\r\n2 Alarms Associated with the "
                          "Selected Tab Will Be Changed.");
    // Sheet 3 is selected before sheet 2, but the lines keep their fixed order. The alarms add up
    // over the selection: 2 + 1 = 3.
    QTest::newRow("in list order")
        << QList<int>{2, 1}
        << QStringLiteral("You Selected 1 NOT Empty Tab.\r\nThe ClipBoard History Will Be "
                          "Disabled.\r\nThe Starting Tab Will Be Reset.\r\n3 Alarms Associated "
                          "with the Selected Tabs Will Be Changed.");
}

void TestOptionsTabList::removeWarning()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, warning);
    NotePad n = notePad(4);
    n.Sheets[2].Text.clear();
    n.Sheets[3].Text.clear();
    n.Tab = 2;
    n.StartingTab = 3;
    n.AlarmLists[0] = {alarmShowing(2), alarmShowing(3)};
    n.AlarmLists[1] = {alarmShowing(3)};
    QCOMPARE(OptionsTabList::of(n).removeWarning(selected), warning);
}

void TestOptionsTabList::removeEverything()
{
    OptionsTabList t = OptionsTabList::of(notePad(3, 2));
    // -1 says that there is no entry left to select. It can be passed on to add, which then makes
    // the first tab of an empty list.
    QCOMPARE(t.remove({0, 1, 2}), -1);
    QCOMPARE(t.count(), 0);
    QVERIFY(t.add(-1));
    QCOMPARE(t.entryText(0), QStringLiteral("01)  -"));
    QCOMPARE(t.WorkingCurrentSheet, 0);
}

void TestOptionsTabList::currentSheetStaysInRange_data()
{
    // `current` and `addAt` are indexes from 0. `addAt` refers to the list after the removal, so
    // it may equal the count of the tabs left and put the new one at the end.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("addAt");
    QTest::addColumn<QString>("currentText"); // empty: the added tab
    // Index 2 is past the end once S3 is gone, so S2 at index 1 becomes current. The tab added at
    // 1 then pushes it to 2, and it stays current.
    QTest::newRow("last and current removed, one added") << 3 << 2 << QList<int>{2} << 1 << "S2";
    QTest::newRow("only tab removed, one added") << 1 << 0 << QList<int>{0} << -1 << "";
    // A removed current tab: its index stays (less the tabs removed before it), so the tab
    // that moved into its place becomes current.
    QTest::newRow("current and the next removed, the one after takes the place")
        << 6 << 3 << QList<int>{3, 4} << 0 << "S6";
    QTest::newRow("current removed, the following takes the place")
        << 5 << 2 << QList<int>{2} << 3 << "S4";
    // S2 and S4 go, one of them before the current index: 3 - 1 = 2, and S5 now stands at 2 among
    // S1, S3, S5 and S6.
    QTest::newRow("one before and the current removed") << 6 << 3 << QList<int>{1, 3} << 4 << "S5";
    QTest::newRow("one before removed, current kept") << 6 << 3 << QList<int>{0} << 4 << "S4";
    // Only where the index would be past the end does the last tab left take it.
    QTest::newRow("current and every tab after removed")
        << 6 << 3 << QList<int>{3, 4, 5} << 0 << "S3";
    // S1, S3 and S4 are left. The index would be 4 - 1 = 3, one past the end, so S4 at 2 is taken.
    QTest::newRow("current and the rest, with one before, removed")
        << 6 << 4 << QList<int>{1, 4, 5} << 0 << "S4";
}

void TestOptionsTabList::currentSheetStaysInRange()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(QList<int>, removed);
    QFETCH(int, addAt);
    QFETCH(QString, currentText);
    OptionsTabList t = OptionsTabList::of(notePad(count, current));
    t.remove(removed);
    QVERIFY(t.add(addAt));
    NotePad n = notePad(count, current);
    // Goes into a NotePad of the original shape, since OK works on the NotePad that the copy was
    // made from.
    t.writeBack(n);
    QCOMPARE(n.NumberOfSheets, t.count());
    QVERIFY(n.CurrentSheet >= 0 && n.CurrentSheet < n.NumberOfSheets);
    QCOMPARE(n.Sheets[size_t(n.CurrentSheet)].Text, currentText);
}

void TestOptionsTabList::shiftFollowsSheets_data()
{
    // The tab at `a` changes places with the one at `a + d`. The current sheet is at index 2, so
    // each row moves S3, either directly or by moving its neighbour past it.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("d");
    QTest::newRow("the current sheet left") << 2 << -1;
    QTest::newRow("the current sheet right") << 2 << 1;
    QTest::newRow("a neighbour past it, down") << 1 << 1;
    QTest::newRow("a neighbour past it, up") << 3 << -1;
}

void TestOptionsTabList::shiftFollowsSheets()
{
    QFETCH(int, a);
    QFETCH(int, d);
    NotePad n = notePad(5, 2);
    // The history and one alarm are on the moved tab, the start and another alarm on the one it
    // changes places with. For a = 2 and d = -1 they are 3 and 2 before the move, 2 and 3 after
    // it. The alarm on sheet 5 is outside every swap.
    n.Tab = qint16(a + 1);
    n.StartingTab = qint16(a + d + 1);
    n.AlarmLists[0] = {alarmShowing(a + 1), alarmShowing(a + d + 1), alarmShowing(5)};
    OptionsTabList t = OptionsTabList::of(n);
    // Taken before the move, because afterwards the same numbers name the other sheet.
    const QString moved = textOf(t, a + 1), other = textOf(t, a + d + 1);
    QVERIFY(t.shift(a, d));
    QCOMPARE(textOf(t, t.historyTab), moved);
    QCOMPARE(textOf(t, t.startingTab), other);
    QCOMPARE(textOf(t, shown(t.WorkingAlarmLists[0][0])), moved);
    QCOMPARE(textOf(t, shown(t.WorkingAlarmLists[0][1])), other);
    QCOMPARE(shown(t.WorkingAlarmLists[0][2]), 5);
    t.writeBack(n);
    QCOMPARE(n.Sheets[size_t(n.CurrentSheet)].Text, QStringLiteral("S3"));
    // The first of the five tabs cannot go further up, nor the last further down.
    QVERIFY(!t.shift(0, -1));
    QVERIFY(!t.shift(4, 1));
}

// The clipboard history writes into the NotePad while the window is open; OK keeps what it wrote,
// in the sheet it wrote to, wherever the copy moved that sheet.
void TestOptionsTabList::textsAddedMeanwhileKept()
{
    NotePad n = notePad(4, 0);
    OptionsTabList t = OptionsTabList::of(n);
    QVERIFY(t.shift(1, 1)); // S2 goes third
    // The order is now the new tab, S1, S3, S2, S4, so index 4 in the next step is S4.
    QVERIFY(t.add(0));
    t.remove({4}); // S4
    // The NotePad itself still has its old order, in which S2 is at index 1. The selection marks
    // the 14 characters added after the 2 of "S2".
    n.Sheets[1].Text += QStringLiteral(" and a capture");
    n.Sheets[1].SelStart = 2;
    n.Sheets[1].SelLength = 14;
    // The text and the selection of a kept sheet come from the NotePad, found by where the sheet
    // stood when the copy was made. A copy that wrote back its own text would lose the capture.
    t.writeBack(n);
    QCOMPARE(n.NumberOfSheets, 4);
    const QStringList expected{"", "S1", "S3", "S2 and a capture"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(n.Sheets[size_t(i)].Text, expected[i]);
    QCOMPARE(n.Sheets[3].SelStart, 2);
    QCOMPARE(n.Sheets[3].SelLength, 14);
}

// Any sequence of operations: every reference names the same sheet as before or none when that
// sheet went, and OK makes current the user's sheet, or the one that took its place when it went.
void TestOptionsTabList::randomSequence()
{
    // The fixed seed gives the same sequences in every run, so a failure can be repeated.
    QRandomGenerator rng(20261222);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + int(rng.bounded(8));
        const int current = int(rng.bounded(count));
        NotePad n = notePad(count, current);
        // 0 to `count`, so that a reference to no sheet occurs as well.
        n.Tab = qint16(rng.bounded(count + 1));
        n.StartingTab = qint16(rng.bounded(count + 1));
        for (int i = 0; i < 4; ++i)
            n.AlarmLists[size_t(i % 2)] << alarmShowing(int(rng.bounded(count + 1)));
        OptionsTabList t = OptionsTabList::of(n);

        // The oracle: the texts in order, and the text each reference names.
        QStringList model = texts(t);
        // The references are remembered by text and not by number, which lets the model follow
        // moves without doing the renumbering under test. This needs texts that differ from each
        // other.
        QString cur = model[current];
        QString history = textOf(t, t.historyTab), start = textOf(t, t.startingTab);
        QStringList alarms;
        for (const AlarmLines &list : t.WorkingAlarmLists)
            for (const QString &line : list)
                alarms << textOf(t, shown(line));
        int added = 0;

        for (int step = 0; step < 12; ++step) {
            const int op = int(rng.bounded(4));
            const int size = int(model.size());
            if (op == 0) {
                const int at = size == 0 ? -1 : int(rng.bounded(size));
                // The number grows over the whole round, so a removed text never comes back and a
                // cleared reference cannot match a later tab.
                const QString fresh = QStringLiteral("new%1").arg(++added);
                if (!t.add(at))
                    continue;
                t.WorkingSheets[size_t(std::max(at, 0))].Text = fresh; // to tell it apart
                model.insert(std::max(at, 0), fresh);
                // `cur` is empty only when all tabs were removed, and then the tab added next
                // becomes the current one.
                if (cur.isEmpty())
                    cur = fresh;
            } else if (op == 1 && size > 0) {
                QList<int> selected;
                for (int k = 0; k < size; ++k)
                    if (rng.bounded(3) == 0)
                        selected << k;
                // An empty selection would make this step do nothing, so one tab is picked
                // instead.
                if (selected.isEmpty())
                    selected << int(rng.bounded(size));
                // Found before anything is removed. The list is not empty here, so `cur` names a
                // tab in it.
                const int at = int(model.indexOf(cur));
                QStringList left;
                for (int k = 0; k < size; ++k)
                    if (!selected.contains(k))
                        left << model[k];
                if (selected.contains(at)) {
                    // The index less the tabs removed before it, or the last tab left.
                    const int before = int(std::count_if(selected.cbegin(), selected.cend(),
                                                         [at](int k) { return k < at; }));
                    cur = left.isEmpty() ? QString()
                                         : left[std::min(at - before, int(left.size()) - 1)];
                }
                model = left;
                t.remove(selected);
            } else if (op == 2 && size > 1) {
                const int a = int(rng.bounded(size));
                // A tab at either end has only one direction to go. The others go either way at
                // random.
                const int d = a == 0 ? 1 : a == size - 1 ? -1 : (rng.bounded(2) ? 1 : -1);
                QVERIFY(t.shift(a, d));
                // No reference changes here, since the model holds texts and the same sheets are
                // still there.
                model.swapItemsAt(a, a + d);
            } else if (op == 3 && size > 0) {
                // Changes a caption only. The model stays as it is, so the checks below show that
                // texts and references are left alone.
                t.rename(int(rng.bounded(size)), QStringLiteral("R"));
            }
            QCOMPARE(texts(t), model);
            // What pointed to a removed tab now points to none, and stays so for the rest of the
            // round.
            for (QString *ref : {&history, &start})
                if (!model.contains(*ref))
                    ref->clear();
            for (QString &a : alarms)
                if (!model.contains(a))
                    a.clear();
            QCOMPARE(textOf(t, t.historyTab), history);
            QCOMPARE(textOf(t, t.startingTab), start);
            QStringList now;
            for (const AlarmLines &list : t.WorkingAlarmLists)
                for (const QString &line : list)
                    now << textOf(t, shown(line));
            // Also shows that the alarms keep their number and order, as both lists are read in
            // the same sequence as at the start of the round.
            QCOMPARE(now, alarms);
            // With no tab left there is no text to compare, so the current index is not looked at
            // until one is added.
            if (!model.isEmpty())
                QCOMPARE(t.WorkingSheets[size_t(t.WorkingCurrentSheet)].Text, cur);
        }
        if (t.count() == 0)
            continue; // OK refuses an empty list
        t.writeBack(n);
        QCOMPARE(int(n.NumberOfSheets), model.size());
        QVERIFY(n.CurrentSheet >= 0 && n.CurrentSheet < n.NumberOfSheets);
        // `cur` may be a tab added in this round, so its text has to arrive in the NotePad
        // although no sheet there had it before.
        QCOMPARE(n.Sheets[size_t(n.CurrentSheet)].Text, cur);
    }
}

QTEST_GUILESS_MAIN(TestOptionsTabList)
#include "tst_optionstablist.moc"
