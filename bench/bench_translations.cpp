// What choosing the user's language costs at start: nothing to load for English (the texts'
// own language), Qel's Italian from the resources and Qt's own Italian from the system.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

void removeTranslators()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void BM_InstallTranslations(benchmark::State &state)
{
    const QStringList languages =
        state.range(0) ? QStringList{"it-IT", "it", "en-US"} : QStringList{"en-US", "en"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(qel::installTranslations(*qApp, languages));
        state.PauseTiming();
        removeTranslators();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallTranslations)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"italian"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
