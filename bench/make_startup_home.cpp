// Writes the program directory that bench/startup_vs_peers.sh starts Qel on, and the same text as
// one plain file for the peer editor:
//     bench_startup_home DIRECTORY default|maximal SOURCE_DIR
// DIRECTORY/Qel.ini is the NotePad, DIRECTORY/Qel.ini.start a copy to put back before each start,
// DIRECTORY/sheets.txt the text of all its sheets, one after the other.
#include "bench/StartUpFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace qel;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || (args[2] != u"default" && args[2] != u"maximal")) {
        std::fprintf(stderr, "usage: %s DIRECTORY default|maximal SOURCE_DIR\n", argv[0]);
        return 2;
    }
    const QString home = QDir(args[1]).absolutePath();
    const bool maximal = args[2] == u"maximal";
    QDir().mkpath(home);
    const QByteArray file = bench::startUpNotePad(home, maximal);
    QString text;
    if (maximal)
        for (int i = 0; i < MaxSheets; ++i)
            text += bench::fullText(0);
    const QDir dir(home);
    if (!bench::prepareHome(home, args[3]) ||
        !bench::writeFile(dir.filePath(QStringLiteral("Qel.ini")), file) ||
        !bench::writeFile(dir.filePath(QStringLiteral("Qel.ini.start")), file) ||
        !bench::writeFile(dir.filePath(QStringLiteral("sheets.txt")), text.toUtf8())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(home));
        return 1;
    }
    return 0;
}
