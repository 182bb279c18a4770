// What the Alarm/Scheduler window does to its entries, without a widget: the working copy of
// both lists and of the message appearance, the rows of the list shown and their selection, the
// values common to the selected rows (Comune), the enabled state of the field controls (Enabler),
// every field edit written into the selected rows, the commands of the window's buttons and the
// check before the window accepts its list. The window only shows what this says.
#pragma once

#include "AlarmEntry.h"
#include "MinuteStamp.h"
#include "Schedule.h"

#include "notepad/NotePad.h"
#include "platform/LateText.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qel {

// The items of the field controls' lists.
const QStringList &alarmMonthItems();   // "ALL", "01-Jan." ... "12-Dec."
const QStringList &alarmDayItems();     // "ALL", weekdays, "WDays", "WEnd", "  1st" ... "31st"
const QStringList &alarmOrdinalItems(); // "ALL", "I" ... "V", "Last" ... "V Last"
const QStringList &alarmHourItems();    // "ALL", "12 AM" ... "11 PM"
const QStringList &alarmMinuteItems();  // "ALL", "00" ... "59"
// "[Never]", "Minutes" ... "Years": position n is the repeat unit digit n.
const QStringList &alarmRepeatUnits();

inline constexpr LateText NothingChoice{
    "AlarmEditor",
    QT_TRANSLATE_NOOP("AlarmEditor",
                      "Nothing     (It Will Be Impossible to Manually Delay the Alarm!)")};
inline constexpr LateText MessageChoice{"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Message")};
// The Show list for the NotePad's sheets: Nothing, Message, then "01) Caption" per sheet.
QStringList alarmShowItems(const QStringList &captions);

// The markers of a field that differs between the selected rows.
inline const QString MixedText = QString(80, QLatin1Char('*'));
inline const QString MixedYear = QStringLiteral("****");
inline const QString MixedCounter = QStringLiteral(" ****** ");
inline const QString NoCounter = QStringLiteral("  ");
inline constexpr LateText RepeatCaption{"AlarmEditor",
                                        QT_TRANSLATE_NOOP("AlarmEditor", "R&epeat Alarm(s)...")};

inline constexpr LateText FullListMessage{
    "AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "You Can NOT Set More Than 2,001 Alarms.")};
inline constexpr LateText ExactStartMessage{
    "AlarmEditor",
    QT_TRANSLATE_NOOP("AlarmEditor", "This Feature REQUIRES an Exact Starting Time.")};

// The year box's text as the four columns of the year field, for the present year: a two-digit
// year means the next hundred years from now on, zeros the turn of the century, an empty box or
// one that holds no number "ALL ".
QString yearRule(const QString &typed, int presentYear);

// A check box's three states.
enum class Check { Unchecked, Checked, Grayed };

// What the field controls show for the selected rows; -1 is a list without selection.
struct AlarmFields {
    Check status = Check::Unchecked;
    Check offAfter = Check::Unchecked;
    QString year;
    int month = -1;
    int day = -1;
    int ordinal = -1;
    int hour = -1;
    int minute = -1;
    QString file;
    int show = -1;
    QString message;
    QString counter = NoCounter;
    QString delayCaption = RepeatCaption;
    friend bool operator==(const AlarmFields &, const AlarmFields &) = default;
};

// Which controls are enabled, and whether the cover over the list's scroll-bar strip shows.
struct AlarmControls {
    bool fields = false;   // year to show, Browse, Cut, Copy, Remove
    bool status = false;   // chkStatus
    bool offAfter = false; // chkOFFAfter
    bool ordinal = false;
    bool delay = false; // cmdDelay
    bool counter = false;
    bool reset = false;
    bool message = false; // the message box and its label
    bool selectAll = false;
    bool add = false;
    bool paste = false;
    bool cover = false; // fraNascondi
};

// The window's own copy buffer, kept while the program runs.
struct AlarmClipboard {
    bool filled = false;
    Check status = Check::Unchecked;
    Check offAfter = Check::Unchecked;
    QString year;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    QString file;
    int show = -1;
    QString message;
    QString repeatCount; // columns 77-80, empty when the rows differ
    QString repeatUnit;  // column 81, empty when the rows differ
    int ordinal = -1;
};

// What the repeat window shows for the selected rows.
struct RepeatSettings {
    QString count;           // without leading zeros, or "****"
    int unit = -1;           // 0 "[Never]" .. 6, -1 when the rows differ
    bool inexact = false;    // some row has no exact start
    bool monthsOnly = false; // some row's day is not a number
};

class AlarmEditor {
public:
    std::array<QStringList, 2> lists; // the working lists
    AlarmAppearanceSettings appearance;
    int shown = ScheduledList;
    QStringList rows;           // the rows of the list shown, in their order
    std::vector<char> selected; // per row
    int current = -1;           // the current row, -1 when none
    QStringList captions;       // the sheets' captions, for the Show list

    // The activation: the NotePad's own lists get the sheets' present captions, "Message" for a
    // sheet that is gone and fresh repeat markers; then the working copy is made and the list
    // chosen by `shown` filled.
    void begin(NotePad &np);
    static void refreshEntries(NotePad &np);

    // Mostra: the rows of the working list shown, sorted, the first selected.
    void Mostra();

    int rowCount() const { return int(rows.size()); }
    int selectedCount() const;
    bool isSelected(int row) const { return selected[size_t(row)] != 0; }
    void selectOnly(int row);
    void selectAll();
    void clearSelection();
    void setSelected(int row, bool on)
    {
        if (row >= 0 && row < rowCount())
            selected[size_t(row)] = on;
    }

    // Comune over the selected rows, and the one write-back that showing them makes: rows whose
    // Show field reads "Message" get the bracketed message that the Message choice writes.
    AlarmFields refresh();
    AlarmFields fields() const;
    AlarmControls controls(const AlarmFields &f, bool clipboardFilled) const;
    // The year of the last selected row, trimmed: what the year box shows once it loses focus.
    QString lastSelectedYear() const;

    // Field edits, written into every selected row. The delayed view takes the present value
    // where "ALL" or an inexact day was chosen.
    void setStatus(Check c);
    void setOffAfter(Check c);
    void setYear(const QString &typed, const Present &p);
    void setMonth(int item, const Present &p);
    void setDay(int item, const Present &p);
    void setOrdinal(int item);
    void setHour(int item, const Present &p);
    void setMinute(int item, const Present &p);
    void setFile(const QString &file);
    void setShow(int item);
    void setMessage(const QString &message);

    // Buttons. Add and Paste report false when the list is full (Paste then has its message).
    bool add(const QDateTime &now);
    // The rows removed; the row at the former current place is selected afterwards.
    void removeSelected();
    AlarmClipboard copy() const;
    bool paste(const AlarmClipboard &c, const Present &p);
    void resetCounters();
    RepeatSettings repeatSettings() const;
    void applyRepeat(const QString &count, int unit);

    // The check of the list shown; on success the list goes into its working list.
    ValidationResult validate(const Present &p);
    // Exhibit Delayed Alarms: the list shown must pass before the other one is shown.
    ValidationResult switchView(const Present &p);
    // OK after a passing validate(): the working copy back into the NotePad.
    void commit(NotePad &np);

    // The rows in list order as the working list of the view shown.
    void storeRows() { lists[size_t(shown)] = rows; }

private:
    template <typename F> void forSelected(F &&f);
    void insertSorted(const QString &text);
};

} // namespace qel
