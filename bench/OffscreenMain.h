// The main of the benchmarks that make windows: Google Benchmark inside a Qt application of kind
// App (QApplication, QGuiApplication), on the offscreen platform, so that the windows are built
// and laid out without a display.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace qel::bench {

template <typename App> int offscreenMain(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qel::bench
