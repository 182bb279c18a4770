// Saves the NotePad in the given directory again and again until it is killed. Each save's
// first sheet says which save it was; "ready" is printed after the first one.
#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "platform/fake/Fakes.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace qel;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    fake::FakeServices fakes;
    Session session;
    session.ProgramDirectory = QString::fromLocal8Bit(argv[1]);
    session.CurrentNotePadFile = QStringLiteral("Work.ini");
    const bool encrypted = QByteArray(argv[2]) == "encrypted";
    FileLayer files;
    ApplyDefaultSettings(session, fakes, true);
    NotePad &np = session.notepad;
    np.NumberOfBackups = 3;
    QFile current(session.currentNotePadPath());
    if (current.open(QIODevice::ReadOnly)) {
        const ReadResult r = readNotePad(
            current.readAll(), [] { return std::optional<QString>(QStringLiteral("crash test")); });
        if (r.ok)
            np.LastBackup = r.notepad.LastBackup;
    }
    if (encrypted) {
        np.NotePadPassword = QStringLiteral("crash test");
        session.PasswordSeed = PasswordSeed(np.NotePadPassword);
    }
    // Large enough that a kill often lands in the middle of writing.
    const QString filler = QString(60000, QLatin1Char('x'));
    StorageView view;
    for (qint64 i = 0;; ++i) {
        np.Sheets[0].Text = QStringLiteral("save %1").arg(i);
        for (int s = 1; s < 7; ++s)
            np.Sheets[size_t(s)].Text = filler;
        if (!SaveNotePad({session, fakes, files}, view))
            return 1;
        if (i == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
