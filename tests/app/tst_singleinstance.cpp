// One program per NotePads' directory: a second start hands over to the first and ends; a
// program that was killed does not keep the next one out. The lock and the socket are this user's
// on this machine: in the runtime directory, never beside the NotePads.
#include "tests/app/StartFixture.h"

#include "app/Runtime.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "notepad/NotePadFile.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "ui/main/frmQel.h"

#include <QDialog>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qel;

namespace {

constexpr uid_t Nobody = 65534;

// A message box that stays open for a while, as a real one does, so that requests arrive while it
// is shown.
class SlowDialogs final : public Dialogs {
public:
    QStringList texts;
    std::function<void()> whileShown;
    MsgAnswer message(const QString &text, const QString &, MsgIcon, MsgButtons, int) override
    {
        texts.append(text);
        if (whileShown)
            whileShown();
        return MsgAnswer::Ok;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &initial, int,
                                 int) override
    {
        return initial;
    }
};

// Sends one request as raw bytes, as any program could.
void send(const QString &socketPath, const QByteArray &bytes)
{
    auto *peer = new QLocalSocket;
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    peer->connectToServer(socketPath);
    QVERIFY(peer->waitForConnected(2000));
    peer->write(bytes);
    peer->flush();
}

} // namespace

class TestSingleInstance : public QObject, StartFixture {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> runtime;

    QString lockFile() const { return SingleInstance::lockFileName(home->path()); }
    QString socket() const { return SingleInstance::socketPath(home->path()); }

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
    void init()
    {
        freshStart();
        runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    void cleanup()
    {
        endStart();
        runtime.reset();
    }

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
        QVERIFY(QFile::exists(lockFile()));
        QVERIFY(!QFile::exists(file("Qel.lock")));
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
        QVERIFY(QFile::exists(lockFile()));

        window = startQel(QString());
        QVERIFY(window);
        QLockFile lock(lockFile());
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
        QVERIFY(QFile::exists(lockFile()));
        first.terminate(); // ends as at the desktop session's end: saving, then out
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(!QFile::exists(lockFile()));
        QVERIFY(!QFile::exists(socket()));
    }

    void lockAndSocketAreTheUsersOwn()
    {
        auto instance = SingleInstance::claim(home->path(), QString(), *fakes);
        QVERIFY(instance);
        QVERIFY(lockFile().startsWith(runtime->path() + QStringLiteral("/Qel-")));
        QCOMPARE(QFileInfo(lockFile()).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(QFileInfo(socket()).exists());
        QVERIFY(QDir(home->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(SingleInstance::serverName(home->path()) !=
                SingleInstance::serverName(home->path() + QStringLiteral("/other")));
        instance.reset();
        QVERIFY(!QFile::exists(lockFile()));
    }

    // Without $XDG_RUNTIME_DIR, or with one that cannot be trusted, Qel's own directory under the
    // temporary folder; one that is not the user's alone ends the start with a message.
    void runtimeDirectoryIsTrustworthy_data()
    {
        QTest::addColumn<QString>("runtimeDir"); // "" unset, "long", "open": group-writable
        QTest::addColumn<QString>("own");        // "", "open": 0777, "other": another user's
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("inOwn");
        QTest::newRow("runtime directory") << "set"
                                           << "" << true << false;
        QTest::newRow("unset: own, made") << ""
                                          << "" << true << true;
        QTest::newRow("too long for a socket") << "long"
                                               << "" << true << true;
        QTest::newRow("group-writable") << "open"
                                        << "" << true << true;
        QTest::newRow("own writable by others") << ""
                                                << "open" << false << false;
        QTest::newRow("own of another user") << ""
                                             << "other" << false << false;
        QTest::newRow("own is a link") << ""
                                       << "link" << false << false;
    }
    void runtimeDirectoryIsTrustworthy()
    {
        QFETCH(QString, runtimeDir);
        QFETCH(QString, own);
        QFETCH(bool, started);
        QFETCH(bool, inOwn);
        if (own == QLatin1String("other") && ::geteuid() != 0)
            QSKIP("Giving a directory to another user needs root; this test runs as a user.");
        QTemporaryDir temp;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTemp); });
        const QString ownDir = temp.filePath(QStringLiteral("Qel-%1").arg(::geteuid()));
        if (runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtimeDir == QLatin1String("long")) {
            const QString deep = runtime->filePath(QString(110, QLatin1Char('d')));
            QVERIFY(QDir().mkpath(deep));
            qputenv("XDG_RUNTIME_DIR", deep.toLocal8Bit());
        } else if (runtimeDir == QLatin1String("open"))
            QCOMPARE(::chmod(QFile::encodeName(runtime->path()).constData(), 0770), 0);
        if (own == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(temp.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(temp.filePath(QStringLiteral("elsewhere")), ownDir));
        } else if (!own.isEmpty()) {
            QVERIFY(QDir().mkdir(ownDir));
            QCOMPARE(::chmod(QFile::encodeName(ownDir).constData(), 0777), 0);
            if (own == QLatin1String("other"))
                QCOMPARE(::chown(QFile::encodeName(ownDir).constData(), Nobody, Nobody), 0);
        }

        auto instance = SingleInstance::claim(home->path(), QString(), *fakes);
        QCOMPARE(bool(instance), started);
        if (!started) {
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            QVERIFY(fakes->dialogs.lastText().contains(QDir::toNativeSeparators(ownDir)));
            QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("This Start of Qel Ends")));
            return;
        }
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(lockFile().startsWith(ownDir + QLatin1Char('/')), inOwn);
        if (inOwn)
            QCOMPARE(QFileInfo(ownDir).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(QFileInfo(socket()).exists());
        QVERIFY(QFile::encodeName(socket()).size() < 108);
    }

    // The lock an earlier version left beside the NotePads: honoured while its program runs,
    // removed once it is stale, and offered for taking over where it cannot be judged.
    void lockOfAnEarlierVersion_data()
    {
        QTest::addColumn<QByteArray>("content"); // "live": this process's; "dir": not a file
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("kept");
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        const qint64 endedPid = ended.processId();
        ended.waitForFinished();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray gone = QByteArray::number(endedPid) + "\nQel\n" + host + "\n";
        QTest::newRow("stale") << gone << MsgAnswer::No << true << false << false;
        QTest::newRow("running") << QByteArray("live") << MsgAnswer::No << false << false << true;
        const QByteArray away =
            QByteArray::number(QCoreApplication::applicationPid()) + "\nQel\nanother-computer\n";
        QTest::newRow("another computer, taken") << away << MsgAnswer::Yes << true << true << false;
        QTest::newRow("another computer, left") << away << MsgAnswer::No << false << true << true;
        QTest::newRow("not a lock")
            << QByteArray("\xff\x01") << MsgAnswer::Yes << true << true << false;
        QTest::newRow("unreadable") << QByteArray("dir") << MsgAnswer::No << false << true << true;
    }
    void lockOfAnEarlierVersion()
    {
        QFETCH(QByteArray, content);
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, started);
        QFETCH(bool, asked);
        QFETCH(bool, kept);
        const QString legacy = file("Qel.lock");
        QLockFile live(legacy);
        if (content == "live")
            QVERIFY(live.tryLock(0));
        else if (content == "dir")
            QVERIFY(QDir().mkdir(legacy));
        else
            write(QStringLiteral("Qel.lock"), content);
        fakes->dialogs.answers.enqueue(answer);

        auto instance = SingleInstance::claim(home->path(), QString(), *fakes);
        QCOMPARE(bool(instance), started);
        QCOMPARE(QFileInfo::exists(legacy), kept);
        if (asked) {
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            QCOMPARE(fakes->dialogs.messages[0].buttons, MsgButtons::YesNo);
            QVERIFY(fakes->dialogs.lastText().contains(QDir::toNativeSeparators(legacy)));
        } else if (!started) {
            // Its program runs but does not answer: the start ends and says which lock it was.
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Does Not Answer")));
            QVERIFY(fakes->dialogs.lastText().contains(QDir::toNativeSeparators(legacy)));
        } else {
            QVERIFY(fakes->dialogs.messages.isEmpty());
        }
        // A start that ends leaves no lock of its own behind.
        QCOMPARE(QFileInfo::exists(lockFile()), started);
    }

    // A lock in the runtime directory that cannot be judged: taken over at the user's word.
    void unjudgeableLockIsOfferedForTakingOver()
    {
        QVERIFY(QDir().mkpath(QFileInfo(lockFile()).absolutePath()));
        QFile f(lockFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nQel\nelsewhere\n");
        f.close();
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        auto instance = SingleInstance::claim(home->path(), QString(), *fakes);
        QVERIFY(instance);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(fakes->dialogs.lastText().contains(QDir::toNativeSeparators(lockFile())));
        QLockFile lock(lockFile());
        qint64 pid = 0;
        QString host;
        QVERIFY(lock.getLockInfo(&pid, &host, nullptr));
        QCOMPARE(host, QSysInfo::machineHostName());
    }

    // A program of another user at the socket's name is told nothing: its peer credentials are
    // checked before the command line is sent.
    void handOverRefusesAnotherUsersProgram()
    {
        if (::geteuid() != 0)
            QSKIP("Needs root to run a listener as another user (setresuid); this test runs as a "
                  "user.");
        QLockFile holder(lockFile()); // a program of ours seems to hold the directory
        QVERIFY(holder.tryLock(0));
        const QByteArray path = QFile::encodeName(socket());
        int report[2];
        QCOMPARE(::pipe(report), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // Bound as root in the owner-only directory; listening as the other user, whose
            // credentials the connection then carries.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path, path.constData(), size_t(path.size()) + 1);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
                ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                ::setresuid(Nobody, Nobody, Nobody) != 0 || ::listen(fd, 4) != 0)
                ::_exit(2);
            (void)!::write(report[1], "L", 1);
            long got = 0;
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer >= 0) {
                pollfd p{peer, POLLIN, 0};
                char buf[256];
                while (::poll(&p, 1, 1500) > 0) {
                    const ssize_t n = ::read(peer, buf, sizeof buf);
                    if (n <= 0)
                        break;
                    got += n;
                }
                (void)!::write(peer, "OK\n", 3);
            }
            const char c = got ? 'S' : 'N';
            (void)!::write(report[1], &c, 1);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        ::close(report[1]);
        char c = 0;
        QCOMPARE(::read(report[0], &c, 1), ssize_t(1));
        QCOMPARE(c, 'L');

        auto instance = SingleInstance::claim(home->path(), QStringLiteral("/OPEN:Secret"), *fakes);
        QVERIFY(!instance);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Belongs to Another User")));
        QCOMPARE(::read(report[0], &c, 1), ssize_t(1));
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(c, 'N'); // not one byte reached it
    }

    // Requests that arrive on the socket: a name that is not UTF-8 is refused; an "/OPEN:" during a
    // modal window waits for it to close; one warning at a time, within the screen's width.
    void requestsOnTheSocket()
    {
        prepareHome();
        Session other;
        ApplyDefaultSettings(other, *fakes, true);
        write(QStringLiteral("Other.ini"), writeNotePad(other.notepad, 0, home->path()));
        SlowDialogs dialogs;
        rt->services.dialogs = &dialogs;
        window = startQel(QString());
        QVERIFY(window);
        QVERIFY(dialogs.texts.isEmpty());

        send(socket(), "/OPEN:\xe9t\xe9\n");
        QTRY_COMPARE(dialogs.texts.size(), 1);
        QVERIFY(dialogs.texts[0].contains(QLatin1String("UTF-8")));
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Work.ini"));
        QCOMPARE(QDir(home->path()).entryList({QStringLiteral("*\uFFFD*")}), QStringList());

        // Three refused names, two of them while the first one's box is open: one box, as wide
        // as the screen allows for a name of any length.
        dialogs.texts.clear();
        bool sent = false;
        dialogs.whileShown = [&] {
            if (sent)
                return;
            sent = true;
            send(socket(), "/OPEN:dir/name\n");
            send(socket(), "/OPEN:\xff\n");
            QTest::qWait(500);
        };
        send(socket(), "/OPEN:" + QByteArray(500, 'x') + "/y\n");
        QTRY_COMPARE(dialogs.texts.size(), 1);
        QTest::qWait(500);
        QCOMPARE(dialogs.texts.size(), 1);
        for (const QString &line : dialogs.texts[0].split(QStringLiteral("\r\n")))
            QVERIFY2(line.size() < 200, qPrintable(line));
        dialogs.whileShown = nullptr;

        // An "/OPEN:" while a modal window is open is carried out once it closes.
        QDialog modal(window);
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        send(socket(), "/OPEN:Other\n");
        QTest::qWait(600);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Work.ini"));
        modal.hide();
        QTRY_COMPARE(session().CurrentNotePadFile, QStringLiteral("Other.ini"));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
