// The tick's two costs: the once-a-minute sweep over full lists, and the idle tick that runs
// one and a half times a second for as long as the program is up.
#include "notepad/Session.h"
#include "platform/Clock.h"
#include "platform/fake/Fakes.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/PeriodicTick.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace qel;

namespace {

// 2,001 entries of each kind that a user sets: dated, daily, weekday with ordinal, every minute
// of an hour, some OFF; most not due at the moment of the sweep.
void fillLists(Session &s, const QDateTime &now)
{
    AlarmLines &scheduled = s.notepad.AlarmLists[ScheduledList];
    AlarmLines &delayed = s.notepad.AlarmLists[DelayedList];
    scheduled.clear();
    delayed.clear();
    for (int i = 0; i < MaxAlarms; ++i) {
        AlarmEntry e = AlarmEntry::added(now.addSecs(60 * (i % 500 - 250)));
        e.setMessage(QStringLiteral("Alarm number %1").arg(i));
        switch (i % 5) {
        case 0: e.setCols(9, u"ALL "); break;
        case 1: e.setCols(25, u"Mon.  1st"); break;
        case 2: e.setCols(25, u"WDays-1st"); break;
        case 3: e.setCols(39, u"ALL"); break;
        case 4: e.setOn(false); break;
        }
        scheduled.append(e.text());
        AlarmEntry d = e;
        d.setCols(1, u"Delayed");
        delayed.append(d.text());
    }
}

void BM_SweepFullLists(benchmark::State &state)
{
    fake::FakeServices fakes;
    fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0));
    Session s;
    s.LoadingProgress = -1;
    fillLists(s, fakes.clock.moment);
    PeriodicTick tick(s, fakes);
    tick.hooks.processEvents = [] {};
    qint64 rung = 0;
    tick.hooks.ring = [&rung](QString &, int) { ++rung; };
    const qint64 minuteBefore = MinuteStamp::of(fakes.clock.moment.addSecs(-60)).ticks();
    for (auto _ : state) {
        s.notepad.LastCheck = minuteBefore;
        tick.run();
    }
    state.counters["rung"] = benchmark::Counter(double(rung) / double(state.iterations()));
}
BENCHMARK(BM_SweepFullLists)->Unit(benchmark::kMicrosecond);

// Nothing to do: the minute has been swept and the clipboard holds the text already captured.
void BM_IdleTick(benchmark::State &state)
{
    SystemClock clock;
    fake::FakeClipboard clipboard;
    clipboard.content = QStringLiteral("the text captured last time");
    Services services;
    services.clock = &clock;
    services.clipboard = &clipboard;
    Session s;
    s.LoadingProgress = -1;
    s.notepad.Tab = 1;
    s.notepad.RebuildTrayIcon = 5;
    s.LastClipboardText = clipboard.content;
    fillLists(s, clock.now());
    PeriodicTick tick(s, services);
    tick.hooks.pointerIsDefault = [] { return true; };
    tick.hooks.mainWindowBusy = [] { return false; };
    tick.hooks.captureClipboard = [&s, &services] {
        if (services.clipboard->text() != s.LastClipboardText)
            s.LastClipboardText = services.clipboard->text();
        return CaptureResult::Done;
    };
    tick.hooks.ring = [](QString &, int) {};
    s.notepad.LastCheck = MinuteStamp::of(clock.now()).ticks();
    tick.run();
    for (auto _ : state)
        tick.run();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The tick lets pending events run; give it the event loop it has in the program.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
