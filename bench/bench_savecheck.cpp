// What noticing another program's change costs a save: reading and hashing the NotePad file as it
// is on the disk, and a whole save of a maximal NotePad (64 full sheets) with that check.
#include "notepad/FileLayer.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qel;

namespace {

// A full NotePad in its own temporary directory, saved once by the constructor so that a file is
// on the disk before anything is measured.
struct Home {
    QTemporaryDir dir;
    fake::FakeServices fakes;
    Session session;
    FileLayer files;
    StorageView view;
    StorageContext store() { return {session, fakes, files}; }
    Home()
    {
        session.ProgramDirectory = dir.path();
        session.CurrentNotePadFile = QStringLiteral("Work.ini");
        ApplyDefaultSettings(session, fakes, true);
        NotePad &np = session.notepad;
        np.NumberOfSheets = MaxSheets;
        for (int i = 0; i < MaxSheets; ++i) {
            Sheet &s = np.Sheets[size_t(i)];
            s.Caption = QStringLiteral("Sheet %1").arg(i + 1);
            // Each line ends with the text's length before it was added (0, 34, 69 and so on), so
            // no two lines are equal. The last one may pass the limit and is cut below.
            while (s.Text.size() < MaxSheetText)
                s.Text +=
                    QStringLiteral("Some words of a line of notes, %1\r\n").arg(s.Text.size());
            s.Text.truncate(MaxSheetText);
        }
        SaveNotePad(store(), view);
    }
};

Home &home()
{
    // Built on first use and shared by both benchmarks, so the costly filling happens once and
    // they work on the same file.
    static Home h;
    return h;
}

void BM_DiskCheck(benchmark::State &state)
{
    Home &h = home();
    const QString path = h.session.currentNotePadPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(stampOnDisk(h.files, path, 64LL * 1024 * 1024));
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_DiskCheck)->Unit(benchmark::kMillisecond);

void BM_SaveWithCheck(benchmark::State &state)
{
    Home &h = home();
    for (auto _ : state) {
        // Set again on every pass, so each save starts with changes pending.
        h.session.notepad.UnsavedChanges = true;
        // A save that succeeds but shows a message also counts as a failure, since the check
        // should find no foreign change here.
        if (!SaveNotePad(h.store(), h.view) || !h.fakes.dialogs.messages.isEmpty())
            state.SkipWithError("not saved quietly");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(h.session.currentNotePadPath()).size());
}
BENCHMARK(BM_SaveWithCheck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
