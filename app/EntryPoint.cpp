// The program's entry point: the command line's options first, then the application object and
// the start-up sequence (Main).
#include "app/CommandLine.h"
#ifdef QEL_REMOTE
#include "app/RemoteClient.h"
#endif
#include "app/Runtime.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "platform/Desktop.h"
#include "ui/main/MainView.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Before any window system: help, version and a wrong option need no display, and the
    // requests to a running program need none either.
    const qel::CommandLine cl = qel::parseArguments(arguments);
    switch (cl.action) {
    case qel::CommandLine::Action::Help: {
        QCoreApplication core(argc, argv);
        qel::installUserTranslations(core);
        std::fputs(qPrintable(qel::usageText()), stdout);
        return 0;
    }
    case qel::CommandLine::Action::Version:
        std::fputs(qPrintable(qel::versionText()), stdout);
        return 0;
    case qel::CommandLine::Action::Error: {
        // Told again in the user's language, now that it is loaded.
        QCoreApplication core(argc, argv);
        qel::installUserTranslations(core);
        std::fputs(qPrintable(QStringLiteral("Qel: ") + qel::parseArguments(arguments).error +
                              QCoreApplication::translate(
                                  "CommandLine", "\nTry \"Qel --help\" for more information.\n")),
                   stderr);
        return 2;
    }
    case qel::CommandLine::Action::Start:
        break;
    default: {
#ifdef QEL_REMOTE
        QCoreApplication core(argc, argv);
        qel::installUserTranslations(core);
        return qel::runRemoteRequest(cl);
#else
        std::fputs("Qel: this Qel was built without the session bus that requests need.\n",
                   stderr);
        return 2;
#endif
    }
    }

    qel::chooseQpaPlatformFromEnvironment(argc, argv);
    QApplication app(argc, argv);
    qel::installUserTranslations(app);
    // Lets the desktop match the windows to the installed entry (its name and icon; the
    // application id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("qel"));
    if (qEnvironmentVariableIsSet("QEL_EXIT_AT_FIRST_ACTIVATION")) {
        // For measuring start-up: end, saving nothing, once the window is first activated.
        static qel::Runtime rt;
        qel::MainView *w = qel::startQel(rt, cl.legacyLine);
        if (!w)
            return 1;
        w->whenActivated(&app, [] { std::_Exit(0); });
        return app.exec();
    }
    return qel::Main(cl.legacyLine);
}
