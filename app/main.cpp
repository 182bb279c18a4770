/*
 * Builds the QApplication first, then lets qel::Main run the program and returns its exit code.
 */
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return qel::Main(args.join(QLatin1Char(' ')));
}
