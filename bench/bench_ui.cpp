// The sheet switch to a full sheet (65,534 characters) in either editor box, and the start-up of
// the real program, from process start to the first activation of the main window, with the
// default NotePad and with a maximal one.
#include "bench/OffscreenMain.h"
#include "bench/StartUpFiles.h"

#include "app/Runtime.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "ui/commands/EditCommands.h"
#include "ui/main/frmQel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace qel;

namespace {

using bench::fullText;

// state.range(0): the box (ScrollBarX); range(1): the kind of text (fullText).
void BM_SwitchToFullSheet(benchmark::State &state)
{
    fake::FakeServices fakes;
    Runtime rt;
    rt.services = fakes;
    Session &s = rt.session;
    QTemporaryDir home;
    s.ProgramDirectory = home.path();
    s.CurrentNotePadFile = QStringLiteral("Bench.ini");
    ApplyDefaultSettings(s, fakes, true);
    s.notepad.NumberOfSheets = 2;
    s.notepad.Sheets[0].Text = QStringLiteral("small");
    s.notepad.Sheets[1].Text = fullText(int(state.range(1)));
    s.notepad.Sheets[1].ScrollBarX = int(state.range(0));
    s.notepad.Sheets[1].FontName = QStringLiteral("Times New Roman");
    s.notepad.Sheets[1].FontSize = 12;
    frmQel w(rt.store(), rt.search);
    installEditCommands(w, s, rt.services); // as start-up does: the switch sets their states
    w.refreshFromModel();
    w.show();
    w.Activate();
    QCoreApplication::processEvents();
    QTabBar *bar = w.tabQel->bar();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bar->setCurrentIndex(1); // runs the sheet switch
        w.repaint();             // the text is laid out and drawn
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        bar->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    if (w.currentBox()->textLength() != 5)
        state.SkipWithError("the switch did not run");
}
BENCHMARK(BM_SwitchToFullSheet)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"box", "text"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// state.range(0): 1 for a maximal NotePad (64 full sheets, 2,001 + 2,001 alarm lines). The real
// program with its real curtain, on the offscreen platform unless QEL_BENCH_QPA names another
// (xcb, with DISPLAY set to an Xvfb display, to draw through the X server as well).
void BM_StartUp(benchmark::State &state)
{
    QTemporaryDir home;
    bench::prepareHome(home.path(), QStringLiteral(QEL_SOURCE_DIR));
    const QByteArray file = bench::startUpNotePad(home.path(), state.range(0) == 1);
    const QString qpa = qEnvironmentVariable("QEL_BENCH_QPA", QStringLiteral("offscreen"));
    // QEL_BENCH_EXECUTABLE: another build of the program, to compare builds in one run.
    const QString program =
        qEnvironmentVariable("QEL_BENCH_EXECUTABLE", QStringLiteral(QEL_EXECUTABLE));
    for (auto _ : state) {
        state.PauseTiming();
        bench::writeFile(home.filePath(QStringLiteral("Qel.ini")), file);
        QProcess qel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QEL_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), qpa);
        env.insert(QStringLiteral("QEL_EXIT_AT_FIRST_ACTIVATION"), QStringLiteral("1"));
        qel.setProcessEnvironment(env);
        state.ResumeTiming();
        qel.start(program, {});
        if (!qel.waitForFinished(30000) || qel.exitCode() != 0) {
            state.SkipWithError("Qel did not reach its first activation");
            break;
        }
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->ArgNames({"maximal"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qel::bench::offscreenMain<QApplication>(argc, argv);
}
