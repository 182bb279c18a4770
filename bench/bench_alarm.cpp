// The Alarm/Scheduler window on full lists (2,001 scheduled and 2,001 delayed alarms): opening it
// to the first row selected, a field edit written into 2,001 selected rows, Select All with the
// refresh of the field controls, and OK with the check and the save.
#include "bench/OffscreenMain.h"

#include "app/Runtime.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "ui/main/frmQel.h"
#include "ui/windows/frmAlarm.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qel;

namespace {

QString entry(int i, bool delayed)
{
    // The remainders keep every date and time valid: days stop at 28, which each month has. For i
    // = 61 the moment is 2031-02-06 13:01.
    AlarmEntry e = AlarmEntry::added(
        QDateTime(QDate(2030 + i % 60, 1 + i % 12, 1 + i % 28), QTime(i % 24, i % 60)));
    e.setMessage(QStringLiteral("Alarm number %1 with a message of some length").arg(i));
    e.setFile(i % 3 == 0 ? QStringLiteral("\"/usr/bin/my tool\" --flag %1").arg(i) : QString());
    if (delayed)
        e.setDelayed();
    return e.text();
}

// A main window over a NotePad with both lists full, and the alarm window on it.
struct Fixture {
    // Members are destroyed from the last to the first, so the window in main goes before rt and
    // fakes, which it was built on. Keep main declared after them.
    fake::FakeServices fakes;
    Runtime rt;
    QTemporaryDir home;
    std::unique_ptr<frmQel> main;
    frmAlarm *alarm = nullptr;

    Fixture()
    {
        rt.services = fakes;
        Session &s = rt.session;
        s.ProgramDirectory = home.path();
        s.CurrentNotePadFile = QStringLiteral("Bench.ini");
        ApplyDefaultSettings(s, fakes, true);
        s.SavingEnabled = true;
        s.notepad.NumberOfBackups = 0;
        // entry() starts its dates in 2030, so they all lie ahead of this fixed moment.
        fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0));
        for (int i = 0; i < MaxAlarms; ++i) {
            s.notepad.AlarmLists[ScheduledList].append(entry(i, false));
            s.notepad.AlarmLists[DelayedList].append(entry(i, true));
        }
        main = std::make_unique<frmQel>(rt.store(), rt.search);
        main->refreshFromModel();
        main->show();
        main->Activate();
        alarm = installAlarmWindow(*main, s, rt.services);
        QCoreApplication::processEvents();
    }
};

void BM_OpenFullLists(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        f.alarm->Activate();
        f.alarm->show();
        // Layout and painting that show() queued run here and so count as part of opening; only
        // hiding is left out of the time.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(f.alarm->editor.current);
        state.PauseTiming();
        f.alarm->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFullLists)->Unit(benchmark::kMillisecond);

void BM_MinuteIntoAllRows(benchmark::State &state)
{
    Fixture f;
    f.alarm->Activate();
    f.alarm->show();
    f.alarm->cmdASelect_Click();
    int minute = 0;
    for (auto _ : state) {
        // Runs through 1 to 59 and back to 1, so each pass picks another minute than the one
        // before, at index 2 to 60.
        minute = minute % 59 + 1;
        f.alarm->cboMinuti->setCurrentIndex(minute + 1);
        // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        emit f.alarm->cboMinuti->activated(minute + 1);
        QCoreApplication::processEvents();
    }
    f.alarm->hide();
}
BENCHMARK(BM_MinuteIntoAllRows)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndRefresh(benchmark::State &state)
{
    Fixture f;
    f.alarm->Activate();
    f.alarm->show();
    for (auto _ : state) {
        // Back to a single selected row, untimed; otherwise each pass after the first would start
        // with all rows selected.
        state.PauseTiming();
        f.alarm->editor.selectOnly(0);
        state.ResumeTiming();
        f.alarm->cmdASelect_Click();
        QCoreApplication::processEvents();
    }
    f.alarm->hide();
}
BENCHMARK(BM_SelectAllAndRefresh)->Unit(benchmark::kMillisecond);

void BM_OkOnFullLists(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        // OK closes the window, so each pass opens it again first, with its pending events handled
        // outside the time.
        state.PauseTiming();
        f.alarm->Activate();
        f.alarm->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        f.alarm->cmdOK_Click();
        benchmark::DoNotOptimize(f.rt.session.LastSaveOK);
    }
    // Looks at the state the last pass left: a failed save or a window still open turns the result
    // into an error.
    if (!f.rt.session.LastSaveOK || f.alarm->isVisible())
        state.SkipWithError("OK did not save and close");
}
BENCHMARK(BM_OkOnFullLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qel::bench::offscreenMain<QApplication>(argc, argv);
}
