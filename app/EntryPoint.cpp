#include "app/Startup.h"
#include "platform/Desktop.h"
#include "ui/main/frmQel.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    qel::chooseQpaPlatformFromEnvironment(argc, argv);
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (!args.isEmpty())
        args.removeFirst();
    if (qEnvironmentVariableIsSet("QEL_EXIT_AT_FIRST_ACTIVATION")) {
        // For measuring start-up: end, saving nothing, once the window is first activated.
        qel::frmQel *w = qel::StartQel(args.join(QLatin1Char(' ')));
        if (!w)
            return 1;
        QObject::connect(w, &qel::frmQel::activated, [] { std::_Exit(0); });
        return app.exec();
    }
    return qel::Main(args.join(QLatin1Char(' ')));
}
