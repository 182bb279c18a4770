// Printing a maximal NotePad (64 full sheets of words, wrapped at the page width) into a PDF file
// through the desktop printer layer: time, and the memory it needs above the process's baseline.
#include "bench/OffscreenMain.h"

#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "platform/qt/QtPrinter.h"
#include "texttools/Printing.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

using namespace qel;

namespace {

// Words of 1 to 12 letters in lines of up to 300 characters, so that most lines wrap.
NotePad maximalNotePad()
{
    Session s;
    const Services none;
    ApplyDefaultSettings(s, none, true);
    NotePad np = s.notepad;
    np.NumberOfSheets = MaxSheets;
    QRandomGenerator rng(12);
    for (int i = 0; i < MaxSheets; ++i) {
        Sheet &sheet = np.Sheets[size_t(i)];
        sheet.Caption = QStringLiteral("Sheet %1").arg(i + 1);
        QString text;
        text.reserve(MaxSheetText + 400);
        while (text.size() < MaxSheetText) {
            const int line = int(rng.bounded(300));
            const qsizetype start = text.size();
            while (text.size() - start < line) {
                const int len = 1 + int(rng.bounded(12));
                for (int c = 0; c < len; ++c)
                    text += QChar(
                        char16_t(rng.bounded(8) ? 'a' + rng.bounded(26) : 0xE0 + rng.bounded(20)));
                text += rng.bounded(10) ? u' ' : u'-';
            }
            text += QStringLiteral("\r\n");
        }
        text.truncate(MaxSheetText);
        sheet.Text = text;
    }
    return np;
}

long statusKb(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return -1;
}

// state.range(0): 1 for one page per tab, 0 for continuous; state.range(1): 1 for sheets without
// word wrap, whose long lines go on on the next printed line. peak_MB is the highest resident
// memory during the job above the resident memory before it.
void BM_PrintMaximalNotePad(benchmark::State &state)
{
    static const NotePad wrapped = maximalNotePad();
    static const NotePad unwrapped = [] {
        NotePad np = wrapped;
        for (Sheet &s : np.Sheets)
            s.ScrollBarX = 1;
        return np;
    }();
    const NotePad &np = state.range(1) != 0 ? unwrapped : wrapped;
    QTemporaryDir dir;
    fake::FakeServices fakes;
    PrintJob job;
    job.range = PrintRange::All;
    job.onePagePerTab = state.range(0) != 0;
    const QString file = dir.filePath(QStringLiteral("Max.pdf"));
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKb("VmRSS:");
        state.ResumeTiming();
        QtPrinter printer(QtPrinter::Output::PdfFile);
        printer.setOutputFile(file);
        if (printSheets(fakes, np, printer, job) != PrintOutcome::Printed)
            state.SkipWithError("not printed");
        state.PauseTiming();
        worst = std::max(worst, double(statusKb("VmHWM:") - before) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = worst;
    state.counters["pdf_MB"] = double(QFileInfo(file).size()) / 1e6;
    qint64 chars = 0;
    for (int i = 0; i < MaxSheets; ++i)
        chars += np.Sheets[size_t(i)].Text.size();
    state.SetItemsProcessed(state.iterations() * chars);
}
BENCHMARK(BM_PrintMaximalNotePad)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->ArgNames({"one_page_per_tab", "no_word_wrap"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return qel::bench::offscreenMain<QGuiApplication>(argc, argv);
}
