// A save killed at any moment leaves a NotePad that loads, old or new, and whole backups.
#include "notepad/NotePadFile.h"

#include <QtTest>

using namespace qel;

namespace {

// Starts the save loop as a child process, kills it after a short random wait and loads what it
// left, many times over in one directory. Each round therefore begins with the files that the
// previous kill left behind. readFile() always offers the password the child encrypts with.
ReadResult readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readNotePad(f.readAll(),
                       [] { return std::optional<QString>(QStringLiteral("crash test")); });
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveALoadableNotePad_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("kills");
        QTest::newRow("plain") << "plain" << 160;
        QTest::newRow("encrypted") << "encrypted" << 60;
    }
    void killedSavesLeaveALoadableNotePad()
    {
        QFETCH(QString, mode);
        QFETCH(int, kills);
        QTemporaryDir home;
        qputenv("QEL_HOME", home.path().toLocal8Bit());
        const QString notePad = home.filePath(QStringLiteral("Work.ini"));
        QRandomGenerator rng(20261222);
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            child.start(QStringLiteral(SAVE_LOOP), {home.path(), mode});
            QVERIFY(child.waitForStarted());
            // The child prints after its first full save, so from here on a NotePad must exist,
            // even in the first round.
            QVERIFY2(child.waitForReadyRead(10000), qPrintable(child.readAllStandardError()));
            // Waits 0 to 24 ms, so the kills land at different points of a save.
            QTest::qSleep(int(rng.bounded(25)));
            child.kill();
            QVERIFY(child.waitForFinished());
            // A child that gave up after a failed save would have exited normally.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const ReadResult r = readFile(notePad);
            QVERIFY2(r.ok, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(r.notepad.Sheets[0].Text.startsWith(QLatin1String("save ")));
            for (const QString &name : QDir(home.path()).entryList({"Work.ini.Backup-*.log"})) {
                const ReadResult b = readFile(home.filePath(name));
                QVERIFY2(b.ok, qPrintable(QStringLiteral("round %1, %2").arg(round).arg(name)));
            }
        }
        // The child keeps three backups.
        QCOMPARE(QDir(home.path()).entryList({"Work.ini.Backup-*.log"}).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"
