// The Options window on the largest NotePad (64 sheets of 65,534 characters, both alarm lists
// full): opening it, OK with the write-back and the save, and a font given to all 64 tabs.
#include "bench/OffscreenMain.h"

#include "app/Runtime.h"
#include "notepad/Storage.h"
#include "platform/fake/FakePickers.h"
#include "platform/fake/Fakes.h"
#include "scheduler/AlarmEntry.h"
#include "tests/scheduler/EntryBuilder.h"
#include "ui/main/frmQel.h"
#include "ui/windows/frmOpzioni.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qel;

namespace {

QString fullText()
{
    // A line is 78 characters with its line end, so 840 lines make 65,520 of the 65,534 and the
    // last 14 are filled with dots.
    const QString line = QString(76, QLatin1Char('w')) + QStringLiteral("\r\n");
    QString t;
    while (t.size() + line.size() <= MaxSheetText)
        t += line;
    return t.leftJustified(MaxSheetText, QLatin1Char('.'));
}

// The program's state around the largest NotePad, shown in a main window with the Options
// window installed.
struct Largest {
    // The state, the pickers and the directory stand before w so that they are destroyed after the
    // window built on them.
    fake::FakeServices fakes;
    Runtime rt;
    fake::FakePickers pickers;
    QTemporaryDir home;
    std::unique_ptr<frmQel> w;
    frmOpzioni *o = nullptr;

    Largest()
    {
        rt.services = fakes;
        Session &s = rt.session;
        s.ProgramDirectory = home.path();
        s.CurrentNotePadFile = QStringLiteral("Bench.ini");
        ApplyDefaultSettings(s, fakes, true);
        NotePad &n = s.notepad;
        n.NumberOfSheets = MaxSheets;
        // One text for all sheets: QString shares its data on assignment, so the 64 sheets hold a
        // single buffer until one is changed.
        const QString text = fullText();
        for (int i = 0; i < MaxSheets; ++i) {
            n.Sheets[size_t(i)].Caption = QStringLiteral("Sheet %1").arg(i + 1);
            n.Sheets[size_t(i)].Text = text;
        }
        const QString base =
            test::entryLine(QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"));
        for (AlarmLines &list : n.AlarmLists)
            for (int i = 0; i < MaxAlarms; ++i) {
                // Each entry starts from the same base line and varies only in the sheet it shows:
                // i = 63 gives sheet 64, i = 64 gives sheet 1 again.
                AlarmEntry e(base);
                e.setShowSheet(1 + i % MaxSheets, QStringLiteral("Sheet"));
                list.append(e.text());
            }
        n.Tab = 10;
        w = std::make_unique<frmQel>(rt.store(), rt.search);
        o = installOptionsWindow(*w, s, rt.services, pickers, QStringLiteral("demo"));
        w->Load(false, false);
        w->refreshFromModel();
        w->show();
        w->Activate();
        QCoreApplication::processEvents();
    }
};

void BM_OptionsOpening(benchmark::State &state)
{
    Largest l;
    for (auto _ : state) {
        l.o->Opening(0);
        l.o->show();
        QCoreApplication::processEvents();
        // Hiding and the events it causes stay out of the time, and the next pass starts from a
        // hidden window again.
        state.PauseTiming();
        l.o->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // A list without one row per sheet means that opening did not do its work, so the result
    // becomes an error.
    if (l.o->lstTabs->count() != MaxSheets)
        state.SkipWithError("the list was not filled");
}
BENCHMARK(BM_OptionsOpening)->Unit(benchmark::kMillisecond);

void BM_OptionsOkAndSave(benchmark::State &state)
{
    Largest l;
    for (auto _ : state) {
        // Opening is measured by BM_OptionsOpening and left out here, so the time is that of OK
        // alone.
        state.PauseTiming();
        l.o->Opening(0);
        state.ResumeTiming();
        l.o->cmdOK_Click();
    }
    if (!l.rt.session.LastSaveOK || l.rt.session.notepad.UnsavedChanges)
        state.SkipWithError("the NotePad was not saved");
}
BENCHMARK(BM_OptionsOkAndSave)->Unit(benchmark::kMillisecond);

void BM_FontOnAllTabs(benchmark::State &state)
{
    Largest l;
    l.o->Opening(0);
    l.o->showPage(1);
    l.o->cmdSelect_Click();
    bool bold = false;
    for (auto _ : state) {
        // Bold flips on each pass, so the font picked differs from the one the tabs got last. One
        // answer is queued for each click.
        bold = !bold;
        l.pickers.fonts.enqueue(
            FontPick{QStringLiteral("Courier New"), 10, bold, false, false, false, 0});
        l.o->cmdFont_Click();
    }
    // Index 63 is the last of the 64 tabs. The window's working copy is read, as OK is not clicked
    // here.
    if (l.o->copy.WorkingSheets[63].FontSize != 10)
        state.SkipWithError("the font did not reach the last tab");
}
BENCHMARK(BM_FontOnAllTabs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return qel::bench::offscreenMain<QApplication>(argc, argv);
}
