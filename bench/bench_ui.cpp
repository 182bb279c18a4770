// The sheet switch to a full sheet (65,534 characters) in either editor box, and the start-up of
// the real program, from process start to the first activation of the main window, with the
// default NotePad and with a maximal one.
#include "bench/OffscreenMain.h"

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

// kind 0: lines of 78 characters; 1: one paragraph of words that fills the sheet; 2: one word
// that fills it (a pasted code or key, which a wrapping box can break only anywhere).
QString fullText(int kind)
{
    if (kind == 2)
        return QString(MaxSheetText, QLatin1Char('w'));
    const QString line = kind == 1 ? QStringLiteral("word ")
                                   : QString(76, QLatin1Char('w')) + QStringLiteral("\r\n");
    QString t;
    while (t.size() + line.size() <= MaxSheetText)
        t += line;
    return t.leftJustified(MaxSheetText, QLatin1Char('.'));
}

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
    installEditCommands(w, rt.services); // as start-up does: the switch sets their states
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// state.range(0): 1 for a maximal NotePad (64 full sheets, 2,001 + 2,001 alarm lines).
void BM_StartUp(benchmark::State &state)
{
    QTemporaryDir home;
    for (const char *name : {"ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"})
        QFile::copy(QStringLiteral(QEL_SOURCE_DIR "/resources/") + QLatin1String(name),
                    home.filePath(QLatin1String(name)));
    writeFile(home.filePath(QStringLiteral("Qel.boot")), "Qel.ini\r\n");
    Session s;
    s.ProgramDirectory = home.path();
    const Services none;
    ApplyDefaultSettings(s, none, true);
    if (state.range(0) == 1) {
        s.notepad.NumberOfSheets = MaxSheets;
        const QString text = fullText(0);
        for (int i = 0; i < MaxSheets; ++i) {
            s.notepad.Sheets[size_t(i)].Caption = QStringLiteral("Sheet %1").arg(i + 1);
            s.notepad.Sheets[size_t(i)].Text = text;
        }
        for (int list = 0; list < 2; ++list)
            for (int i = 0; i < MaxAlarms; ++i)
                s.notepad.AlarmLists[size_t(list)]
                    << (list ? QStringLiteral("Delayed") : QStringLiteral("OFF"))
                               .leftJustified(70, QLatin1Char('.')) +
                           QStringLiteral("005000").leftJustified(11, QLatin1Char('-')) +
                           QStringLiteral("Alarm");
    }
    const QByteArray file = writeNotePad(s.notepad, 0, home.path());
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(home.filePath(QStringLiteral("Qel.ini")), file);
        QProcess qel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QEL_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QEL_EXIT_AT_FIRST_ACTIVATION"), QStringLiteral("1"));
        qel.setProcessEnvironment(env);
        state.ResumeTiming();
        qel.start(QStringLiteral(QEL_EXECUTABLE), {});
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
