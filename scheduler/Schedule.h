// The calendar rules of the scheduler: when an entry is due, the ordinal-week test, the step of
// a repeating entry to its next occurrence, whether an entry can still ring, and the check of a
// list before the settings window accepts it. Stateless; each caller reads the clock once.
#pragma once

#include "scheduler/AlarmEntry.h"
#include "scheduler/MinuteStamp.h"

#include "platform/LateText.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qel {

struct Services;

// The minute at which `entry` falls due in the present period: every "ALL" field takes the
// present value, a weekday the latest such day on or before today. Nothing for a month number
// that names no month.
std::optional<MinuteSerial> dueMinute(const AlarmEntry &entry, const Present &p);

// The date of that occurrence (for the ordinal test).
QDate dueDate(MinuteSerial due);

// OrdineGiusto, "right order": the ordinal-week test.
// `ordinal` is columns 30-31: "  " passes; " n" passes in the n-th seven days of the month,
// "-n" in the n-th seven days counted from its end.
bool OrdineGiusto(QStringView ordinal, QDate date);

// Passato, "past":
// True when the entry can no longer ring at or after `p`.
bool Passato(const AlarmEntry &entry, const Present &p);

inline constexpr LateText ProssimoFailure{
    "Schedule",
    QT_TRANSLATE_NOOP("Schedule", "The Alarm that Is Going to Ring Can NOT Be Repeated: "
                                  "Probably It Is Too Old.\r\nPlease, Edit It in the "
                                  "\"Alarm/Scheduler Settings\" Window.")};

// Prossimo, "next": the entry moved to its next occurrence.
// Moves a repeating entry past the present minute by whole repeat intervals (one interval when
// that is enough). An entry that does not repeat (count 0 or unit "N") is left alone and true
// returned. When it can never repeat (a needed field "ALL" or 0, a date that does not exist, a
// year past 9999, a unit that is none of 1-6) the entry is left exactly as it was, the failure
// message is shown once, and false returned.
bool Prossimo(Services &services, AlarmEntry &entry, const Present &p);
// As above, reading the clock.
bool Prossimo(Services &services, AlarmEntry &entry);

struct ValidationResult {
    int index = -1; // 0-based line of the first offending entry; -1 when all are fine
    QString message;
    bool ok() const { return index < 0; }
};

inline constexpr LateText NotInFutureMessage{
    "Schedule", QT_TRANSLATE_NOOP("Schedule", "This Alarm Is NOT in the Future.")};
inline constexpr LateText NothingToDoMessage{
    "Schedule",
    QT_TRANSLATE_NOOP("Schedule",
                      "Select either a File to Start or a Message/Tab to Show or Both of Them.")};
inline constexpr LateText NoSuchDateMessage{
    "Schedule", QT_TRANSLATE_NOOP("Schedule", "This Date Does NOT Exist.")};
inline constexpr LateText InexactRepeatMessage{
    "Schedule", QT_TRANSLATE_NOOP("Schedule", "Repeated Alarm REQUIRES an Exact Starting Time.")};

// The first entry (in list order, OFF entries skipped) that fails a check, with its message.
ValidationResult validateEntries(const QStringList &lines, const Present &p);
// As above with the clock; a failure is shown as a warning through the dialogs service.
ValidationResult checkEntries(Services &services, const QStringList &lines);

} // namespace qel
