#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qel::installQtServices();
    QLabel window(QStringLiteral("Qel"));
    window.setWindowTitle(QStringLiteral("Qel"));
    window.resize(480, 320);
    window.show();
    return app.exec();
}
