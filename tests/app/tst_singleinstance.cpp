// One program per NotePads' directory: a second start hands over to the first and ends; a
// program that was killed does not keep the next one out.
#include "tests/app/StartFixture.h"

#include "app/Runtime.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "notepad/Session.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "ui/main/frmQel.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;

class TestSingleInstance : public QObject, StartFixture {
    Q_OBJECT

    // A directory where the program starts without a question.
    void prepareHome()
    {
        withCompanionFiles();
        write(QStringLiteral("Qel.boot"), "Work.ini\r\n");
    }
    // The real program on the same directory; returns its exit code, -1 when it did not end.
    int runSecond(const QStringList &args)
    {
        QProcess second;
        second.start(QStringLiteral(QEL_EXECUTABLE), args);
        if (!second.waitForStarted())
            return -1;
        QDeadlineTimer deadline(30000);
        while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            second.waitForFinished(20);
        }
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

private slots:
    void init() { freshStart(); }
    void cleanup() { endStart(); }

    void secondStartHandsOverToTheFirst_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("current");
        QTest::newRow("plain") << QStringList{} << "Work.ini";
        QTest::newRow("/OPEN:") << QStringList{"/open:other"} << "Other.ini";
        QTest::newRow("/OPEN: of a new one") << QStringList{"/open:Fresh"} << "Fresh.ini";
    }
    void secondStartHandsOverToTheFirst()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, current);
        prepareHome();
        Session other;
        ApplyDefaultSettings(other, *fakes, true);
        write(QStringLiteral("Other.ini"), writeNotePad(other.notepad, 0, home->path()));
        window = startQel(QStringLiteral("/m"));
        QVERIFY(window);
        window->Activate(); // "/M": into the tray
        QVERIFY(!window->windowFlags().MainWindowShown);

        QCOMPARE(runSecond(args), 0);
        QTRY_VERIFY(window->windowFlags().MainWindowShown);
        QVERIFY(window->isVisible());
        QTRY_COMPARE(session().CurrentNotePadFile, current);
        QVERIFY(QFile::exists(file(current)));
        QCOMPARE(QFile::exists(file("Qel.lock")), true);
        // The second start wrote nothing: the BootFile names what the first has open.
        QFile boot(file("Qel.boot"));
        QVERIFY(boot.open(QIODevice::ReadOnly));
        QCOMPARE(boot.readAll(), current.toLatin1() + "\r\n");
    }

    void killedProgramDoesNotKeepTheNextOut()
    {
        prepareHome();
        QProcess first;
        first.start(QStringLiteral(QEL_EXECUTABLE), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file("Work.ini")), 30000);
        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(file("Qel.lock")));

        window = startQel(QString());
        QVERIFY(window);
        QLockFile lock(file("Qel.lock"));
        qint64 pid = 0;
        QVERIFY(lock.getLockInfo(&pid, nullptr, nullptr));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    void endedProgramTakesItsLockAway()
    {
        prepareHome();
        QProcess first;
        first.start(QStringLiteral(QEL_EXECUTABLE), {QStringLiteral("/m")});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file("Work.ini")), 30000);
        QVERIFY(QFile::exists(file("Qel.lock")));
        first.terminate(); // ends as at the desktop session's end: saving, then out
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(!QFile::exists(file("Qel.lock")));
    }

    void lockAndSocketAreTheUsersOwn()
    {
        auto instance = SingleInstance::claim(home->path(), QString(), *fakes);
        QVERIFY(instance);
        QCOMPARE(QFileInfo(file("Qel.lock")).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(SingleInstance::serverName(home->path()) !=
                SingleInstance::serverName(home->path() + QStringLiteral("/other")));
        instance.reset();
        QVERIFY(!QFile::exists(file("Qel.lock")));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
