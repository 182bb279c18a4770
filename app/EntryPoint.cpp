// The program's entry point: the application object, then the start-up sequence (Main).
#include "app/Runtime.h"
#include "app/Startup.h"
#include "platform/Desktop.h"
#include "ui/main/MainView.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    qel::chooseQpaPlatformFromEnvironment(argc, argv);
    QApplication app(argc, argv);
    // Lets the desktop match the windows to the installed entry (its name and icon; the
    // application id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("qel"));
    QStringList args = app.arguments();
    if (!args.isEmpty())
        args.removeFirst();
    if (qEnvironmentVariableIsSet("QEL_EXIT_AT_FIRST_ACTIVATION")) {
        // For measuring start-up: end, saving nothing, once the window is first activated.
        static qel::Runtime rt;
        qel::MainView *w = qel::startQel(rt, args.join(QLatin1Char(' ')));
        if (!w)
            return 1;
        w->whenActivated(&app, [] { std::_Exit(0); });
        return app.exec();
    }
    return qel::Main(args.join(QLatin1Char(' ')));
}
