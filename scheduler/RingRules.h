// What an alarm's ringing does to its entry and its lists, and what the message window says:
// the rules of Suona ("it rings") that need no window, so that they are tested without one.
#pragma once

#include "scheduler/AlarmEntry.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qel {

struct NotePad;
struct Services;

// The delayed copies that Repeat may still add; the list's last cell stays free.
inline constexpr int DelayedRepeatLimit = 2000;
// The longest summary the repeat window's title shows.
inline constexpr int RingSummaryMax = 64;

// An entry's file text as the program to open and its parameters.
struct FileCommand {
    QString program;
    QString parameters;
};
FileCommand splitFileCommand(const QString &file);

// The upkeep of an entry that rings (a delayed copy has none): its counter goes up (up to
// 999,999, the most the column holds), "/OFF" turns it off, a repeating entry moves to its next
// occurrence.
void ringUpkeep(Services &services, AlarmEntry &entry);

// What the message window shows for a ringing entry that shows something.
struct RingMessage {
    QString text;    // the message window's text, CR LF between its lines
    QString summary; // the repeat window's title after "Qel Alarm! - Repeat ", shortened
    int sheet = 0;   // the sheet (1-based) to bring on screen; 0 when none or gone
};
RingMessage ringMessage(const AlarmEntry &entry, const NotePad &np);

// The delayed copy that Repeat asks for: the entry's tail dated `now`, `count` units of `unit`
// later, as a "Delayed" entry that does not repeat. Nothing when that copy cannot move past now.
std::optional<AlarmEntry> delayedCopy(Services &services, const AlarmEntry &entry,
                                      const QDateTime &now, int count, int unit);

// The delayed list after `rung` rang. A delayed entry that rang goes, or gives its place to its
// new copy; when it is no longer in the list its copy is added all the same. The copy of any
// other entry is added at the end.
void updateDelayedList(AlarmList &delayedList, const QString &rung, bool rungWasDelayed,
                       const std::optional<AlarmEntry> &copy);

} // namespace qel
