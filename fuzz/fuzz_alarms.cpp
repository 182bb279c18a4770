// Alarm lines as a NotePad file brings them, through what the program does with them: the minute's
// sweep (due minute, ordinal test, ringing with the step to the next occurrence), the check of
// an entry that can no longer ring, and the settings window's validation of the list.
//
// Input: eight bytes that choose the present moment and the last check, then the lines.
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "notepad/Win1252.h"
#include "platform/fake/Fakes.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/PeriodicTick.h"
#include "scheduler/Schedule.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace qel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static fake::FakeServices *fakes = new fake::FakeServices;
    if (size < 8)
        return 0;
    std::uint32_t when, since;
    std::memcpy(&when, data, 4);
    std::memcpy(&since, data + 4, 4);
    // Any minute from 1997 to a little past 9999; the last check up to about eight years before.
    const QDateTime start(QDate(1997, 1, 1), QTime(0, 0));
    const QDateTime now = start.addSecs(qint64(when % (8100u * 525960u)) * 60);
    const QDateTime last = now.addSecs(-qint64(since % (8u * 525960u)) * 60);

    QStringList lines =
        cp1252::decode(reinterpret_cast<const char *>(data) + 8, qsizetype(size - 8))
            .split(QLatin1String("\r\n"));
    NotePad np;
    {
        Session defaults;
        ApplyDefaultSettings(defaults, *fakes, true);
        np = defaults.notepad;
    }
    for (const QString &line : lines) {
        const int list = line.startsWith(QLatin1String("Delayed")) ? DelayedList : ScheduledList;
        if (np.AlarmLists[list].size() < MaxAlarms)
            np.AlarmLists[list].append(line);
    }
    // Through the file: what the writer keeps, the reader must take.
    const ReadResult read = readNotePad(writeNotePad(np, 1.0f, QStringLiteral("/fuzz")), {});
    if (!read.ok)
        std::abort();

    Session session;
    session.notepad = read.notepad;
    if (last.date().year() >= 1997)
        session.notepad.LastCheck = MinuteStamp::of(last).ticks();
    fakes->clock.moment = now;
    fakes->dialogs.messages.clear();
    const Present present = Present::of(now);

    PeriodicTick tick(session, *fakes);
    tick.hooks.processEvents = [] {};
    int rung = 0;
    tick.hooks.ring = [&](QString &text, int list) {
        // As ringing does: a repeating entry moves to its next occurrence, a delayed one goes.
        if (++rung > 4 * MaxAlarms)
            std::abort();
        AlarmEntry entry(text);
        Prossimo(*fakes, entry, present);
        if (list == ScheduledList) {
            text = entry.text();
            return;
        }
        AlarmLines &delayed = session.notepad.AlarmLists[DelayedList];
        const qsizetype i = delayed.indexOf(text);
        if (i >= 0)
            delayed.removeAt(i);
    };
    tick.run();

    for (const AlarmLines &list : session.notepad.AlarmLists)
        for (const QString &line : list) {
            const AlarmEntry entry(line);
            Passato(entry, present);
            dueMinute(entry, present);
        }
    validateEntries(session.notepad.AlarmLists[ScheduledList].toList(), present);
    fakes->dialogs.messages.clear();
    return 0;
}
