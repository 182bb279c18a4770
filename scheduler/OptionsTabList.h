// The Options window's working copy of the sheets, both alarm lists and the sheet choices of the
// clipboard history and the starting tab, with the tab list's operations on it: add, remove,
// rename and shift. Nothing reaches the NotePad before writeBack. It lives in the scheduler's
// library because moving sheets renumbers the sheet that every alarm entry shows.
#pragma once

#include "notepad/NotePad.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace qel {

class OptionsTabList {
public:
    // Slot 64 is the spare that the last slot takes from when a sheet is removed.
    static constexpr int Slots = MaxSheets + 1;

    // The copy of n: slots past its sheets look like the current sheet, captioned "-", so that a
    // tab added here looks like it.
    static OptionsTabList of(const NotePad &n);

    int count() const { return count_; }
    // The list entry of slot i: "01)  Shopping".
    QString entryText(int i) const;
    static QString entryPrefix(int i); // "01)  "

    // Inserts an empty tab before `focused` (-1: none, taken as the first); false when full.
    bool add(int focused);
    // The question Remove asks for `selected` (list indexes); empty when nothing is at risk.
    QString removeWarning(const QList<int> &selected) const;
    // Removes the selected entries; alarms that showed one show their message from now on.
    // Returns where the selection goes: the lowest removed position, or the last entry.
    int remove(QList<int> selected);
    void rename(int i, const QString &caption);
    // Exchanges entry a with its neighbour (d -1 up, +1 down); false past either end.
    bool shift(int a, int d);

    // The NotePad takes the copy: sheets, alarm lists, CurrentSheet, StartingTab and Tab.
    // Expects count() > 0.
    void writeBack(NotePad &n) const;

    std::array<Sheet, Slots> WorkingSheets;
    std::array<AlarmLines, 2> WorkingAlarmLists;
    // Always a sheet of the list while it has any: the one the user was on, or, when that one
    // was removed, the one that took its place (the last one when none did).
    int WorkingCurrentSheet = 0;
    // The chosen entries of the history and starting-tab boxes: a 1-based sheet, 0 for none.
    int historyTab = 0;
    int startingTab = 0;

private:
    int count_ = 0;
    // The NotePad sheet each slot came from, -1 for a tab added here.
    std::array<int, Slots> origin_ = [] {
        std::array<int, Slots> a;
        a.fill(-1);
        return a;
    }();
};

} // namespace qel
