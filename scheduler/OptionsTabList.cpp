/*
 * Holds a working copy of a NotePad's tabs, so that they can be added, removed, renamed and moved
 * before anything reaches the NotePad. The copy is made by of(), changed by the editing methods
 * and returned by writeBack. WorkingCurrentSheet is an index from 0, while historyTab, startingTab
 * and the alarms' sheet numbers count from 1, with 0 for none. Each change of order must therefore
 * update all of these together. origin_ moves along with the sheets and remembers which NotePad
 * sheet each came from, or -1 for a new one.
 */
#include "OptionsTabList.h"

#include "AlarmEntry.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString twoDigits(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

} // namespace

OptionsTabList OptionsTabList::of(const NotePad &n)
{
    OptionsTabList t;
    t.count_ = std::clamp<int>(n.NumberOfSheets, 0, MaxSheets);
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not get a bound
    // below its lower one.
    t.WorkingCurrentSheet = std::clamp(n.CurrentSheet, 0, std::max(0, t.count_ - 1));
    const Sheet &current = n.Sheets[size_t(t.WorkingCurrentSheet)];
    for (int i = 0; i < Slots; ++i) {
        Sheet &s = t.WorkingSheets[size_t(i)];
        if (i < t.count_) {
            s = n.Sheets[size_t(i)];
            t.origin_[size_t(i)] = i;
            continue;
        }
        // Spare slots take the current sheet's look but none of its content, so a tab later
        // appended there starts with the same font.
        s = current;
        s.Caption = QStringLiteral("-");
        s.Text.clear();
        s.SelStart = 0;
        s.SelLength = 0;
    }
    t.WorkingAlarmLists = n.AlarmLists;
    t.historyTab = std::clamp<int>(n.Tab, 0, t.count_);
    t.startingTab = std::clamp<int>(n.StartingTab, 0, t.count_);
    return t;
}

QString OptionsTabList::entryPrefix(int i)
{
    return twoDigits(i + 1) + QStringLiteral(")  ");
}

QString OptionsTabList::entryText(int i) const
{
    return entryPrefix(i) + WorkingSheets[size_t(i)].Caption;
}

bool OptionsTabList::add(int focused)
{
    if (count_ >= MaxSheets)
        return false;
    // The new tab goes in before the focused one. The value count_ appends at the end; anything
    // outside 0..count_ falls back to the front.
    const int a = focused < 0 || focused > count_ ? 0 : focused;
    // Runs from the end down, so that each sheet is copied before its slot is overwritten. Slot a
    // keeps the settings of the sheet that stood there, and the new tab inherits them apart from
    // caption, text and selection.
    for (int i = count_; i > a; --i) {
        WorkingSheets[size_t(i)] = WorkingSheets[size_t(i - 1)];
        origin_[size_t(i)] = origin_[size_t(i - 1)];
    }
    origin_[size_t(a)] = -1;
    Sheet &s = WorkingSheets[size_t(a)];
    s.Caption = QStringLiteral("-");
    s.Text.clear();
    // An empty sheet has no other caret place, whatever the sheet that stood here had.
    s.SelStart = 0;
    s.SelLength = 0;
    // Also when the new tab goes before the current sheet itself: that sheet stays current.
    if (count_ == 0)
        WorkingCurrentSheet = 0;
    else if (a <= WorkingCurrentSheet)
        ++WorkingCurrentSheet;
    ++count_;
    // Works on numbers from 1: with a = 2, tab 3 becomes 4, while 1, 2 and the 0 for none stay.
    const auto up = [a](int k) { return k >= a + 1 && k < MaxSheets ? k + 1 : k; };
    historyTab = up(historyTab);
    startingTab = up(startingTab);
    renumberAlarmSheets(WorkingAlarmLists, up);
    return true;
}

namespace {

QList<int> validSorted(QList<int> selected, int count)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates. The callers rely
    // on the result too: remove() walks it backwards and takes its first key as the lowest.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    selected.removeIf([count](int k) { return k < 0 || k >= count; });
    return selected;
}

} // namespace

QString OptionsTabList::removeWarning(const QList<int> &selected) const
{
    // Distinct keys matter for the counts below: a tab selected twice would otherwise have its
    // text and alarms counted twice.
    const QList<int> keys = validSorted(selected, count_);
    int e = 0, n = 0;
    QStringList lines;
    QStringList references;
    for (const int k : keys) {
        if (!WorkingSheets[size_t(k)].Text.isEmpty())
            ++e;
        if (k + 1 == historyTab)
            references << QCoreApplication::translate("OptionsTabList",
                                                      "The ClipBoard History Will Be Disabled.");
        if (k + 1 == startingTab)
            references << QCoreApplication::translate("OptionsTabList",
                                                      "The Starting Tab Will Be Reset.");
        for (const AlarmLines &list : WorkingAlarmLists)
            for (const QString &line : list)
                if (AlarmEntry(line).sheetNumber() == k + 1)
                    ++n;
    }
    if (e > 0)
        lines << (e > 1 ? QCoreApplication::translate("OptionsTabList",
                                                      "You Selected %1 NOT Empty Tabs.")
                        : QCoreApplication::translate("OptionsTabList",
                                                      "You Selected %1 NOT Empty Tab."))
                     .arg(e);
    lines << references;
    if (n > 0)
        lines << (n == 1
                      ? (keys.size() > 1
                             ? QCoreApplication::translate(
                                   "OptionsTabList",
                                   "The Alarm Associated with the Selected Tabs Will Be Changed.")
                             : QCoreApplication::translate(
                                   "OptionsTabList",
                                   "The Alarm Associated with the Selected Tab Will Be Changed."))
                      : (keys.size() > 1
                             ? QCoreApplication::translate(
                                   "OptionsTabList",
                                   "%1 Alarms Associated with the Selected Tabs Will Be Changed.")
                             : QCoreApplication::translate(
                                   "OptionsTabList",
                                   "%1 Alarms Associated with the Selected Tab Will Be Changed."))
                            .arg(n));
    // Empty when the selected tabs have no text and neither the history, the starting tab nor an
    // alarm refers to them.
    return lines.join(CrLf);
}

int OptionsTabList::remove(QList<int> selected)
{
    const QList<int> keys = validSorted(std::move(selected), count_);
    if (keys.isEmpty())
        return -1;
    // The highest index goes first, so the lower keys still name the right tabs. Each pass also
    // renumbers every reference before the next: removing indexes 1 and 3 leaves a history tab of
    // 3 alone at first, then turns it into 2.
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        const int k = *it;
        for (int i = k; i < Slots - 1; ++i) {
            WorkingSheets[size_t(i)] = WorkingSheets[size_t(i + 1)];
            origin_[size_t(i)] = origin_[size_t(i + 1)];
        }
        origin_[Slots - 1] = -1;
        --count_;
        const int gone = k + 1;
        // A reference to the removed tab becomes 0, which switches the history off when it was the
        // history tab; higher numbers move down by one.
        const auto down = [gone](int s) { return s == gone ? 0 : s > gone ? s - 1 : s; };
        historyTab = down(historyTab);
        startingTab = down(startingTab);
        renumberAlarmSheets(WorkingAlarmLists, down);
        if (k < WorkingCurrentSheet)
            --WorkingCurrentSheet;
    }
    // The current index stays where it was, less the tabs removed before it, so the tab that
    // took the place of a removed current one becomes current. Only when every tab from the
    // current one on went does that leave the index past the end: the last tab left takes it,
    // and in an empty list the next tab added becomes current.
    WorkingCurrentSheet = std::clamp(WorkingCurrentSheet, 0, std::max(0, count_ - 1));
    // Gives the position to select next: the first removed one or, past the end, the last tab. Of
    // five tabs, removing indexes 3 and 4 gives 2. The result is -1 both when the list is now
    // empty and when nothing valid was selected.
    return count_ == 0 ? -1 : std::min(keys.first(), count_ - 1);
}

void OptionsTabList::rename(int i, const QString &caption)
{
    // An empty caption is ignored, so the tab keeps the one it had.
    if (i >= 0 && i < count_ && !caption.isEmpty())
        WorkingSheets[size_t(i)].Caption = caption;
}

bool OptionsTabList::shift(int a, int d)
{
    // Accepts a move by exactly one place that stays inside the list, so the first tab cannot go
    // up nor the last one down.
    if (!((d == -1 && a > 0 && a < count_) || (d == 1 && a >= 0 && a < count_ - 1)))
        return false;
    const int b = a + d;
    std::swap(WorkingSheets[size_t(a)], WorkingSheets[size_t(b)]);
    std::swap(origin_[size_t(a)], origin_[size_t(b)]);
    // The indexes become tab numbers for the references: moving index 1 down swaps numbers 2 and
    // 3, and a history tab of 3 becomes 2.
    const int m = a + 1, o = b + 1;
    const auto exchange = [m, o](int k) { return k == m ? o : k == o ? m : k; };
    renumberAlarmSheets(WorkingAlarmLists, exchange);
    historyTab = exchange(historyTab);
    startingTab = exchange(startingTab);
    // The current mark follows its tab, whether that tab was moved or was the neighbour displaced
    // by it.
    if (WorkingCurrentSheet == a)
        WorkingCurrentSheet = b;
    else if (WorkingCurrentSheet == b)
        WorkingCurrentSheet = a;
    return true;
}

void OptionsTabList::writeBack(NotePad &n) const
{
    // A NotePad is written with at least one sheet, so an emptied list still hands over slot 0.
    const int count = std::max(count_, 1);
    n.CurrentSheet = std::clamp(WorkingCurrentSheet, 0, count - 1);
    // The clipboard history may have added to a sheet while the window was open: each sheet
    // that came from the NotePad takes its text and selection as they are now.
    std::array<Sheet, MaxSheets> sheets;
    // The result is built aside because the live texts are read from n.Sheets in their old order.
    // Writing in place after two tabs were swapped would overwrite the second one's text before it
    // was read.
    for (int i = 0; i < count; ++i) {
        Sheet &s = sheets[size_t(i)];
        s = WorkingSheets[size_t(i)];
        const int from = origin_[size_t(i)];
        // Compares with the NotePad's old number of sheets, so NumberOfSheets may change only
        // after this loop.
        if (from >= 0 && from < n.NumberOfSheets) {
            const Sheet &now = n.Sheets[size_t(from)];
            s.Text = now.Text;
            s.SelStart = now.SelStart;
            s.SelLength = now.SelLength;
        }
    }
    n.NumberOfSheets = qint16(count);
    for (int i = 0; i < count; ++i)
        n.Sheets[size_t(i)] = sheets[size_t(i)];
    n.AlarmLists = WorkingAlarmLists;
    n.StartingTab = qint16(std::clamp(startingTab, 0, count));
    n.Tab = qint16(std::clamp(historyTab, 0, count));
}

} // namespace qel
