/*
 * Edits the NotePad's sheet array in place and keeps the references to it in step. addSheet,
 * removeSheet and Sposta each define a mapping from old to new sheet numbers, apply it to Tab,
 * StartingTab and the alarm lists, and move the sheets to match. CurrentSheet is a 0-based index
 * while the references count from 1, hence the +1 in each. removeWarning only reads, so it has to
 * be asked before removeSheet changes the numbers.
 */
#include "SheetRules.h"

#include "AlarmEntry.h"

#include "notepad/NotePad.h"
#include "notepad/Win1252.h"

#include <QStringList>

#include <utility>

namespace qel {

namespace {

constexpr int MaxCaption = 64;
const QString CrLf = QStringLiteral("\r\n");

// Counts entries of both lists, those turned off included, since removal rewrites them as well.
int alarmsShowing(const NotePad &n, int sheet)
{
    int count = 0;
    for (const AlarmLines &list : n.AlarmLists)
        for (const QString &line : list)
            if (AlarmEntry(line).sheetNumber() == sheet)
                ++count;
    return count;
}

} // namespace

bool addSheet(NotePad &n)
{
    const int count = n.NumberOfSheets;
    if (count >= MaxSheets)
        return false;
    // With CurrentSheet 1 this is 2: references 2 and 3 become 3 and 4, while 1 and 0 (none) stay.
    const int first = n.CurrentSheet + 1; // the first number that moves right
    // A stale number past the last possible sheet is left as it is rather than made 65.
    const auto up = [first](int k) { return k >= first && k < MaxSheets ? k + 1 : k; };
    n.Tab = qint16(up(n.Tab));
    n.StartingTab = qint16(up(n.StartingTab));
    renumberAlarmSheets(n.AlarmLists, up);
    // Runs from the top down, because going up would overwrite each sheet before it was copied.
    for (int k = count; k > n.CurrentSheet; --k)
        n.Sheets[k] = n.Sheets[k - 1];
    // This slot still holds the sheet that was current, so whatever is not reset here carries over
    // as the new sheet's look.
    Sheet &s = n.Sheets[n.CurrentSheet];
    s.Caption = QStringLiteral("-");
    s.Text.clear();
    s.SelStart = 0;
    s.SelLength = 0;
    n.NumberOfSheets = qint16(count + 1);
    n.UnsavedChanges = true;
    return true;
}

QString removeWarning(const NotePad &n)
{
    const int sheet = n.CurrentSheet + 1;
    QStringList lines;
    if (!n.Sheets[n.CurrentSheet].Text.isEmpty())
        lines << QStringLiteral("The Selected Tab Is NOT Empty.");
    if (n.Tab == sheet)
        lines << QStringLiteral("The ClipBoard History Will Be Disabled.");
    if (n.StartingTab == sheet)
        lines << QStringLiteral("The Starting Tab Will Be Reset.");
    // One alarm reads "The Alarm", three read "3 Alarms".
    if (const int alarms = alarmsShowing(n, sheet); alarms > 0)
        lines << (alarms == 1 ? QStringLiteral("The Alarm")
                              : QString::number(alarms) + QStringLiteral(" Alarms")) +
                     QStringLiteral(" Associated with the Selected Tab Will Be Changed.");
    return lines.join(CrLf);
}

bool removeSheet(NotePad &n)
{
    const int count = n.NumberOfSheets;
    if (count <= 1)
        return false;
    const int gone = n.CurrentSheet + 1;
    // With sheet 2 gone, 2 becomes 0, 3 becomes 2 and 1 stays. A Tab of 0 means the clipboard
    // history is off.
    const auto down = [gone](int k) { return k == gone ? 0 : k > gone ? k - 1 : k; };
    n.Tab = qint16(down(n.Tab));
    n.StartingTab = qint16(down(n.StartingTab));
    for (AlarmLines &list : n.AlarmLists) {
        // The alarms do not go through the mapping above, because an entry that showed the removed
        // sheet must switch to its message rather than hold sheet 0. The number is written as two
        // digits from column 47, so 10 becomes "09".
        list.editEach([gone](QString &line) {
            AlarmEntry e(line);
            const int k = e.sheetNumber();
            if (k == gone)
                e.setShowMessage();
            else if (k > gone)
                e.setCols(47, QStringLiteral("%1").arg(k - 1, 2, 10, QLatin1Char('0')));
            else
                return false;
            line = e.text();
            return true;
        });
    }
    for (int j = n.CurrentSheet; j < count - 1; ++j)
        n.Sheets[j] = n.Sheets[j + 1];
    n.NumberOfSheets = qint16(count - 1);
    // True only when the last sheet went: of three sheets with index 2 current, two remain and
    // index 1 becomes current.
    if (n.CurrentSheet == n.NumberOfSheets)
        --n.CurrentSheet;
    n.UnsavedChanges = true;
    return true;
}

bool Sposta(NotePad &n, int direction)
{
    const int cur = n.CurrentSheet;
    if (!((direction == -1 && cur > 0) || (direction == 1 && cur < n.NumberOfSheets - 1)))
        return false;
    // Both are 1-based: index 1 moved right gives m = 2 and o = 3, and references to 2 and 3 trade
    // places.
    const int m = cur + 1, o = m + direction;
    std::swap(n.Sheets[m - 1], n.Sheets[o - 1]);
    const auto exchange = [m, o](int k) { return k == m ? o : k == o ? m : k; };
    renumberAlarmSheets(n.AlarmLists, exchange);
    n.StartingTab = qint16(exchange(n.StartingTab));
    n.Tab = qint16(exchange(n.Tab));
    n.CurrentSheet = o - 1;
    // The moved sheet comes back with the caret at the start of its text.
    n.Sheets[o - 1].SelStart = 0;
    n.Sheets[o - 1].SelLength = 0;
    n.UnsavedChanges = true;
    return true;
}

std::optional<QString> renameCaption(const QString &answer, bool *tooLong, QString *leftOut,
                                     FileForm form)
{
    // The pair CR LF is replaced first, so that it leaves one blank instead of two.
    QString caption = answer;
    // A caption is one line of the NotePad file; a pasted line break would split it there.
    caption.replace(CrLf, QStringLiteral(" "));
    caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // What the file cannot hold stays out now, as in a sheet, rather than turning into '?' at
    // the next save.
    const QString bad = form == FileForm::Unicode ? QString() : cp1252::unstorable(caption);
    if (leftOut)
        *leftOut = bad;
    if (!bad.isEmpty())
        caption = cp1252::storablePart(caption);
    // Measured after the replacements and removals, so characters left out do not use up the
    // limit.
    const bool cut = caption.size() > MaxCaption;
    if (cut) {
        // Not between the halves of a surrogate pair: the whole pair stays out.
        caption.truncate(caption[MaxCaption].isLowSurrogate() &&
                                 caption[MaxCaption - 1].isHighSurrogate()
                             ? MaxCaption - 1
                             : MaxCaption);
    }
    if (tooLong)
        *tooLong = cut;
    // Also reached when nothing storable was left; leftOut has been filled by then and can tell
    // the caller why.
    if (caption.isEmpty())
        return std::nullopt;
    return caption;
}

} // namespace qel
