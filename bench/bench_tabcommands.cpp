// The tab commands on the largest NotePad: 63 full sheets and both alarm lists full of entries
// that show sheets, so that every command renumbers 4,002 entries and moves whole sheets.
#include "notepad/NotePad.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/SheetRules.h"
#include "tests/scheduler/EntryBuilder.h"

#include <benchmark/benchmark.h>

using namespace qel;

namespace {

NotePad largest()
{
    NotePad n;
    n.NumberOfSheets = MaxSheets - 1;
    for (int i = 0; i < n.NumberOfSheets; ++i) {
        n.Sheets[i].Caption = QStringLiteral("Sheet %1").arg(i + 1);
        n.Sheets[i].Text = QString(MaxSheetText, QLatin1Char('x'));
    }
    const QString base =
        test::entryLine(QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"));
    for (AlarmLines &list : n.AlarmLists)
        for (int i = 0; i < MaxAlarms; ++i) {
            AlarmEntry e(base);
            e.setShowSheet(1 + i % n.NumberOfSheets, QStringLiteral("Sheet"));
            list.append(e.text());
        }
    n.Tab = 10;
    n.StartingTab = 20;
    return n;
}

// Add at the first sheet (every sheet moves), then remove it again.
void BM_AddAndRemoveFirstSheet(benchmark::State &state)
{
    NotePad n = largest();
    for (auto _ : state) {
        n.CurrentSheet = 0;
        addSheet(n);
        removeSheet(n);
        benchmark::DoNotOptimize(n.NumberOfSheets);
    }
}
BENCHMARK(BM_AddAndRemoveFirstSheet)->Unit(benchmark::kMicrosecond);

void BM_ShiftRightAndBack(benchmark::State &state)
{
    NotePad n = largest();
    n.CurrentSheet = 30;
    for (auto _ : state) {
        Sposta(n, +1);
        Sposta(n, -1);
        benchmark::DoNotOptimize(n.CurrentSheet);
    }
}
BENCHMARK(BM_ShiftRightAndBack)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
