// The floor of a Qt Widgets start: an application object and one main window of Qel's default
// size, shown; bench/startup_vs_peers.sh times it beside Qel to its first mapped window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Minimal"));
    w.resize(552, 600);
    w.show();
    return app.exec();
}
