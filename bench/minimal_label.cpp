// The floor of a Qt Widgets start that shows text: bench_minimal_window's main window with one
// label in it, so the font system is set up and one font loaded before the window maps.
// bench/startup_vs_peers.sh times it beside the empty window, to show what text alone costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Minimal"));
    w.resize(552, 600);
    w.setCentralWidget(new QLabel(QStringLiteral("Minimal"), &w));
    w.show();
    return app.exec();
}
