// The session bus interface, on a private bus of the test's own: the calls and their outcomes on a
// program started in this process, and the command-line requests of the real program.
#ifndef QEL_REMOTE
// Built without Qt D-Bus: nothing to test.
int main()
{
    // Ending with 0 lets the test count as passed in a build without QEL_REMOTE.
    return 0;
}
#else
#include "app/RemoteControl.h"
#include "app/Runtime.h"
#include "app/Startup.h"
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/DataFolders.h"
#include "platform/fake/Fakes.h"
#include "ui/main/EditorBox.h"
#include "ui/main/frmQel.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>

using namespace qel;

namespace {

// A session bus of the test's own: a Unix socket in a folder of its own, no service activation,
// ended with the test.
struct PrivateBus {
    // Declared before the process, so the folder with the socket is removed after the process
    // object is gone.
    QTemporaryDir dir;
    QProcess daemon;
    // The address as the daemon printed it; start() leaves it empty when nothing came.
    QString address;

    // False when the configuration cannot be written, the daemon does not start or no address
    // arrives within ten seconds.
    bool start()
    {
        const QString config = dir.filePath(QStringLiteral("session.conf"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // The listen entry names just a folder. The daemon picks the socket's name in it, which is
        // why the address has to be read from its output. The policy lets the connections own
        // names and call each other, as the tests need.
        f.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:dir=" +
                dir.path().toUtf8() +
                "</listen><auth>EXTERNAL</auth>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        // Closing flushes the configuration to disk before the daemon reads it.
        f.close();
        // With --nofork the daemon stays the child that QProcess knows, so the destructor can end
        // it. The 1 sends the address to standard output.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(10000);
        // Waits in steps of 100 ms for a whole line, since a part of the address would be of no
        // use.
        while (!daemon.canReadLine() && !deadline.hasExpired())
            daemon.waitForReadyRead(100);
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        return !address.isEmpty();
    }
    ~PrivateBus()
    {
        // Asks first and kills after five seconds. The daemon has to be gone before the members,
        // and with them its folder, are destroyed.
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished(5000);
        }
    }
};

// Points to the object in main(), which outlives the tests; it is not owned here and is set before
// the first test runs.
PrivateBus *bus = nullptr;

// The state that calls() puts the running program into between start-up and the call.
enum class Setup {
    None,
    SheetTwoHasText,
    CurrentSheetHasText,
    Busy,
    ConfirmQuit,
    FullSheet,
    KeptReadable, // the user chose this run to keep the NotePad readable by earlier versions
    Unicode,
};

} // namespace

// Needed for a table column of this type. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestRemote : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<fake::FakeServices> fakes;
    // Holds the session that the window refers to, so cleanup() deletes the window before it.
    std::unique_ptr<Runtime> rt;
    // Becomes null by itself when the window is deleted elsewhere, so cleanup() cannot delete it
    // twice.
    QPointer<frmQel> window;
    // The bus name that belongs to the current home folder; init() works it out anew for each
    // test.
    QString service;

    Session &session() { return rt->session; }
    QString file(const QString &name) const { return home->filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        // QVERIFY returns from this helper only; the calling test goes on, but is marked as
        // failed.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // With confirmQuit the boot file names a Work.ini that does not exist yet, and start-up makes
    // it. Without it a Work.ini with the question switched off is written first, so that a quit
    // request can end the program unasked.
    void prepareHome(bool confirmQuit = true)
    {
        if (!confirmQuit) {
            Session work;
            ApplyDefaultSettings(work, *fakes, true);
            work.notepad.ConfirmQuit = false;
            // The 0 stands where a NotePad with a password gets its PasswordSeed().
            write(QStringLiteral("Work.ini"), writeNotePad(work.notepad, 0, home->path()));
        }
        // Start-up would otherwise warn of each missing file, which a program without a user at
        // hand must not do here.
        for (const char *name : {"ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"})
            QVERIFY(QFile::copy(QStringLiteral(QEL_SOURCE_DIR "/resources/") + QLatin1String(name),
                                file(QLatin1String(name))));
        write(QStringLiteral("Qel.boot"), "Work.ini\r\n");
    }
    // A call from another connection, answered while this thread runs the program's events.
    QDBusMessage call(const QString &method, const QVariantList &args)
    {
        // A second connection makes the call travel over the bus; on the program's own connection
        // Qt would deliver it within the process. The places that use the name "client" share one
        // connection.
        QDBusConnection client = QDBusConnection::connectToBus(bus->address, QStringLiteral("client"));
        QDBusMessage m = QDBusMessage::createMethodCall(service, RemotePath, RemoteInterface, method);
        m.setArguments(args);
        // The program under test lives in this same thread, so a blocking call would wait for an
        // answer that nobody could give.
        QDBusPendingCall pending = client.asyncCall(m, 20000);
        // Five seconds longer than the call's own limit of 20, so a call without an answer ends as
        // an error reply before the loop gives up.
        QDeadlineTimer deadline(25000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        pending.waitForFinished();
        return pending.reply();
    }
    NotePad readBack(const QString &name)
    {
        // Reads from the disk and not from the session, which shows what was really saved. A file
        // that cannot be opened gives an empty NotePad, so the comparisons after it fail.
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return readNotePad(f, [] { return std::optional<QString>(); }).notepad;
    }
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child must find the private bus and the same home folder as init(), since the
        // service name is derived from that folder.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address);
        env.insert(QStringLiteral("QEL_HOME"), home->path());
        // Gives the child a platform that needs no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    // The real program with a request; its exit code, -1 when it did not end in time.
    int request(const QStringList &args, const QByteArray &input = {}, QString *out = nullptr,
                QString *err = nullptr)
    {
        // Waiting here does not run this thread's events, so the program that answers the request
        // has to be another process. The tests with a window in this process use call() instead.
        QProcess p;
        p.setProcessEnvironment(programEnvironment());
        p.start(QStringLiteral(QEL_EXECUTABLE), args);
        if (!p.waitForStarted())
            return -1;
        p.write(input);
        // Ends the input, without which a program reading its text from standard input would wait
        // on.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) {
            // The second wait collects the killed child before its QProcess is destroyed.
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (out)
            *out = QString::fromLocal8Bit(p.readAllStandardOutput());
        if (err)
            *err = QString::fromLocal8Bit(p.readAllStandardError());
        // A crash counts as -1 too, because the exit code means nothing then.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Ends a program that a failed test left running on the folder.
    void endLeftOver()
    {
        QDBusConnection client = QDBusConnection::connectToBus(bus->address, QStringLiteral("client"));
        // Without an owner of the name there is no process left to end.
        if (!client.interface()->isServiceRegistered(service))
            return;
        const uint pid = client.interface()->servicePid(service);
        // In the tests with a window in this process the test itself owns the name, and it must
        // not kill itself. An unknown owner gives 0, which kill() would take for the whole process
        // group.
        if (pid > 0 && qint64(pid) != QCoreApplication::applicationPid())
            ::kill(pid_t(pid), SIGKILL);
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        // Must be set before a start, because the program finds its folder through this variable.
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        fakes = std::make_unique<fake::FakeServices>();
        rt = std::make_unique<Runtime>();
        rt->services = *fakes;
        // Derived from the same path as QEL_HOME, so the test calls the name under which the
        // program registers.
        service = remoteServiceName(home->path());
    }
    void cleanup()
    {
        if (window) {
            // Accepts the closing at once, so no question about quitting or saving can hold up the
            // test.
            window->hooks().closeHandler = [](QCloseEvent *e) { e->accept(); };
            delete window.data();
        }
        // A program still running would go on using the home folder, so it is ended before the
        // folder is removed.
        endLeftOver();
        rt.reset();
        fakes.reset();
        home.reset();
    }

    void serviceNames()
    {
        // The user's standard folder gets the plain name; other folders get a suffix, so that
        // programs on different folders can run side by side.
        QCOMPARE(remoteServiceName(userDataDirectory()), QStringLiteral("org.example.qel"));
        const QString other = remoteServiceName(home->path());
        // The suffix is a "d" and 16 hex digits. An element of a bus name may not begin with a
        // digit, which the letter prevents.
        QVERIFY2(QRegularExpression(QStringLiteral("^org\\.example\\.qel\\.d[0-9a-f]{16}$"))
                     .match(other)
                     .hasMatch(),
                 qPrintable(other));
        // Even a folder inside the first one has a name of its own.
        QVERIFY(other != remoteServiceName(home->filePath(QStringLiteral("sub"))));
    }

    void appendedPieces_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::newRow("empty sheet") << "" << "a" << "a";
        QTest::newRow("ends with a line break") << "x\r\n" << "a" << "a";
        // The piece brings the missing line break along, so the new text starts on a line of its
        // own.
        QTest::newRow("ends without") << "x" << "a" << "\r\na";
        // A lone CR does not count as the end of a line, so a full CR LF still goes in front.
        QTest::newRow("ends with a lone CR") << "x\r" << "a" << "\r\na";
        // The text holds four line breaks: LF, CR, CR LF and LF. Each becomes one CR LF, and the
        // pair in the middle is not doubled.
        QTest::newRow("LF and CR become CR LF") << "" << "a\nb\rc\r\nd\n" << "a\r\nb\r\nc\r\nd\r\n";
    }
    void appendedPieces()
    {
        QFETCH(QString, existing);
        QFETCH(QString, text);
        QFETCH(QString, piece);
        // The result is what has to be added, without the existing text.
        QCOMPARE(appendedPiece(existing, text), piece);
    }

    void calls_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("error");   // empty: answered
        QTest::addColumn<QString>("message"); // the error's text or the answer, its start
        QTest::addColumn<QString>("sheet2");  // sheet 2's text afterwards
        QTest::addColumn<int>("alarms");      // entries of the scheduled list afterwards

        // Stand for dates that calls() fills in. The rows are built before init() has made the
        // clock they depend on.
        const QString future = QStringLiteral("FUTURE");
        const QString past = QStringLiteral("PAST");
        const QString none;
        QTest::newRow("list") << Setup::None << "ListSheets" << QVariantList{} << none << none
                              << "" << 0;
        // Sheets are numbered from 1 in a call, so "2" is Sheets[1] in the session. The LF arrives
        // there as CR LF.
        QTest::newRow("append by number") << Setup::None << "Append" << QVariantList{"2", "hi\n"}
                                          << none << "" << "hi\r\n" << 0;
        // "old" has no line break at its end, so one is put between it and "hi".
        QTest::newRow("append after text") << Setup::SheetTwoHasText << "Append"
                                           << QVariantList{"2", "hi"} << none << "" << "old\r\nhi"
                                           << 0;
        // The caption "Second" is given to the sheet by calls() before the call is made.
        QTest::newRow("append by caption") << Setup::SheetTwoHasText << "Append"
                                           << QVariantList{"Second", "hi"} << none << ""
                                           << "old\r\nhi" << 0;
        // Beyond the code page the window would ask which form the NotePad should have: the
        // call asks nothing and changes nothing. Once answered, or in the Unicode form, it
        // appends as a paste would.
        QTest::newRow("append beyond the code page needs the question")
            << Setup::None << "Append" << QVariantList{"2", QString::fromUtf8("a\u4e00b")}
            << NeedsAnswerError << "This NotePad Is Readable by Earlier Versions of Qel"
            << "" << 0;
        // The NotePad was already settled as readable, so there is no question left. The character
        // U+4E00 is left out, "ab" remains, and the answer tells of the loss.
        QTest::newRow("append leaves out what a NotePad kept readable cannot hold")
            << Setup::KeptReadable << "Append" << QVariantList{"2", QString::fromUtf8("a\u4e00b")}
            << none << "A NotePad Can NOT Hold These Characters"
            << "ab" << 0;
        // The second character lies beyond 16 bits and takes two units in a QString; both halves
        // have to arrive.
        QTest::newRow("append keeps any character in the Unicode form")
            << Setup::Unicode << "Append"
            << QVariantList{"2", QString::fromUtf8("a\u4e00\U0001F600b")} << none << ""
            << QString::fromUtf8("a\u4e00\U0001F600b") << 0;
        QTest::newRow("alarm message beyond the code page needs the question")
            << Setup::None << "AddAlarm"
            << QVariantList{future, QString::fromUtf8("\u65e5"), "", ""} << NeedsAnswerError
            << "This NotePad Is Readable by Earlier Versions of Qel"
            << "" << 0;
        // The sheet ends without a line break, so the break counts too: 65532 + 2 + 3 = 65537,
        // which is 3 above 65534. Nothing is added, not even the part that would fit.
        QTest::newRow("append that does not fit")
            << Setup::FullSheet << "Append" << QVariantList{"2", "abc"} << TooLongError
            << "A Sheet Can Hold at Most 65534 Characters: the Text Is 3 Characters Too Long"
            << QString(65532, QLatin1Char('x')) << 0;
        // The NotePad made at start-up has seven sheets, so 8 is the first number past the end.
        QTest::newRow("append to no sheet") << Setup::None << "Append" << QVariantList{"8", "x"}
                                            << InvalidArgsError << "There Is No Sheet 8" << "" << 0;
        // A word that is no number is looked up as a caption, and the error quotes it.
        QTest::newRow("append to no caption")
            << Setup::None << "Append" << QVariantList{"Nowhere", "x"} << InvalidArgsError
            << "There Is No Sheet Captioned \"Nowhere\"" << "" << 0;
        QTest::newRow("append while busy") << Setup::Busy << "Append" << QVariantList{"2", "x"}
                                           << BusyError << "Qel Is Busy" << "" << 0;
        QTest::newRow("alarm") << Setup::None << "AddAlarm"
                               << QVariantList{future, "Call home", "", ""} << none << "" << ""
                               << 1;
        QTest::newRow("alarm showing a sheet")
            << Setup::None << "AddAlarm" << QVariantList{future, "x", "2", ""} << none << "" << ""
            << 1;
        // A valid date that has passed is a failure of the request and not a wrong argument, hence
        // the different error name.
        QTest::newRow("alarm in the past")
            << Setup::None << "AddAlarm" << QVariantList{past, "x", "", ""} << FailedError
            << "This Alarm Is NOT in the Future." << "" << 0;
        // Starting a program needs the user's consent, so the whole alarm is refused and the list
        // stays empty.
        QTest::newRow("alarm with a program")
            << Setup::None << "AddAlarm" << QVariantList{future, "x", "", "/bin/true"}
            << NeedsAnswerError << "Qel Starts a Program Only When You Allow It" << "" << 0;
        // The shape is right, but February has no 30th day; the value must not be moved on to
        // March.
        QTest::newRow("alarm at no date") << Setup::None << "AddAlarm"
                                          << QVariantList{"2031-02-30 10:00", "x", "", ""}
                                          << InvalidArgsError << "The Date and Time Must" << ""
                                          << 0;
        // The error carries the question that the window would have asked.
        QTest::newRow("quit that asks") << Setup::ConfirmQuit << "Quit" << QVariantList{}
                                        << NeedsAnswerError << "Quit \"Qel by Brenhold\"?" << ""
                                        << 0;
        QTest::newRow("open a path") << Setup::None << "OpenNotePad" << QVariantList{"../Other"}
                                     << InvalidArgsError << "Qel Can NOT Open the NotePad" << ""
                                     << 0;
    }
    void calls()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(QString, sheet2);
        QFETCH(int, alarms);
        prepareHome();
        window = dynamic_cast<frmQel *>(startQel(*rt, QString()));
        QVERIFY(window);
        window->Activate();
        // A reference into the session, so the changes below reach the running program and the
        // checks at the end see what the call did.
        NotePad &np = session().notepad;
        np.Sheets[1].Caption = QStringLiteral("Second");
        if (setup == Setup::SheetTwoHasText)
            np.Sheets[1].Text = QStringLiteral("old");
        if (setup == Setup::FullSheet)
            np.Sheets[1].Text = QString(65532, QLatin1Char('x'));
        if (setup == Setup::ConfirmQuit)
            np.ConfirmQuit = true;
        // The choice is kept by file name, so the name of the open NotePad is what has to be
        // added.
        if (setup == Setup::KeptReadable)
            session().KeptReadable.append(session().CurrentNotePadFile);
        if (setup == Setup::Unicode)
            np.Form = FileForm::Unicode;
        const FileForm form = np.Form;
        // The name may be registered only once the event loop runs, so this waits for it while
        // handling events.
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        // Declared outside the block below, so the busy state lasts through the call and the
        // checks to the end of the function.
        std::optional<BusyScope> busy;
        if (setup == Setup::Busy) {
            // As under a modal window: the main window is not activated meanwhile, which would
            // end the busy state.
            window->hide();
            QTest::qWait(100); // the activations still queued
            busy.emplace(*window);
        }
        // The dates are the program's own clock's.
        const QDateTime now = rt->services.clock->now();
        // PAST becomes two days before the clock's time and FUTURE two years after it; other
        // arguments stay as they are.
        for (QVariant &a : args)
            if (a.toString() == u"FUTURE" || a.toString() == u"PAST")
                a = (a.toString() == u"PAST" ? now.addDays(-2) : now.addYears(2))
                        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // Counted after start-up and just before the call, so a message shown by the call itself
        // would stand out.
        const qsizetype boxes = fakes->dialogs.messages.size();

        if (setup == Setup::Busy)
            QVERIFY(window->isBusy());
        const QDBusMessage reply = call(method, args);
        // Checked on both sides of the call: had the busy state ended meanwhile, the refusal would
        // prove nothing.
        if (setup == Setup::Busy)
            QVERIFY(window->isBusy());
        if (error.isEmpty()) {
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            // The answer to Append is a text, which the rows use for the report on characters left
            // out.
            if (method == u"Append")
                QVERIFY2(reply.arguments().value(0).toString().startsWith(message),
                         qPrintable(reply.arguments().value(0).toString()));
            if (method == u"ListSheets") {
                // The captions come in the order of the sheets, so the renamed second sheet is at
                // index 1.
                const QStringList captions = reply.arguments().value(0).toStringList();
                QCOMPARE(captions.size(), int(np.NumberOfSheets));
                QCOMPARE(captions.at(1), QStringLiteral("Second"));
            }
        } else {
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            // Callers tell the cases apart by the error name, so it is compared in full, but of
            // the text just the start.
            QCOMPARE(reply.errorName(), error);
            QVERIFY2(reply.errorMessage().startsWith(message), qPrintable(reply.errorMessage()));
        }
        // Never a box, whatever the outcome, and never another form.
        QCOMPARE(fakes->dialogs.messages.size(), boxes);
        QCOMPARE(np.Form, form);
        // A row with text on sheet 2 and an empty sheet2 column expects that the old text is still
        // there.
        QCOMPARE(np.Sheets[1].Text, setup == Setup::SheetTwoHasText && sheet2.isEmpty()
                                        ? QStringLiteral("old")
                                        : sheet2);
        QCOMPARE(int(np.AlarmLists[0].size()), alarms);
        if (alarms > 0) {
            // Saved, as the window's OK saves.
            const NotePad saved = readBack(session().CurrentNotePadFile);
            QCOMPARE(saved.AlarmLists[0].size(), alarms);
            // The entry on disk has to contain the message, which is the second argument of
            // AddAlarm.
            QVERIFY(saved.AlarmLists[0].at(0).contains(args.at(1).toString()));
        }
    }

    void appendToTheCurrentSheetReachesItsBox()
    {
        prepareHome();
        window = dynamic_cast<frmQel *>(startQel(*rt, QString()));
        QVERIFY(window);
        window->Activate();
        EditorBox *box = window->currentBox();
        box->setText(QStringLiteral("typed"));
        // Selects "yp". Appending must not move the selection of somebody who is typing.
        box->setSelection(1, 2);
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        // An empty sheet argument means the current sheet.
        QCOMPARE(call(QStringLiteral("Append"), {QString(), QStringLiteral("more")}).type(),
                 QDBusMessage::ReplyMessage);
        // The box itself has to show the new text, since the current sheet is being edited there.
        QCOMPARE(box->text(), QStringLiteral("typed\r\nmore"));
        QCOMPARE(box->selStart(), 1);
        QCOMPARE(box->selLength(), 2);
        // Appending marks the NotePad as changed, as typing would.
        QVERIFY(session().notepad.UnsavedChanges);
    }

    void showHideAndOpen()
    {
        prepareHome();
        Session other;
        ApplyDefaultSettings(other, *fakes, true);
        // The file has to be there before the call, so that a NotePad with this name can be found.
        write(QStringLiteral("Other.ini"), writeNotePad(other.notepad, 0, home->path()));
        window = dynamic_cast<frmQel *>(startQel(*rt, QString()));
        QVERIFY(window);
        window->Activate();
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        QCOMPARE(call(QStringLiteral("Hide"), {}).type(), QDBusMessage::ReplyMessage);
        QVERIFY(!window->windowFlags().MainWindowShown);
        QCOMPARE(call(QStringLiteral("Show"), {}).type(), QDBusMessage::ReplyMessage);
        QVERIFY(window->windowFlags().MainWindowShown);
        // Neither the case nor the extension is given, and the call still has to find Other.ini.
        QCOMPARE(call(QStringLiteral("OpenNotePad"), {QStringLiteral("other")}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Other.ini"));
    }

    // A NotePad with a password would ask for it: the call says so and the open one stays.
    void openingAnEncryptedNotePadNeedsAnAnswer()
    {
        prepareHome();
        Session secret;
        ApplyDefaultSettings(secret, *fakes, true);
        secret.notepad.NotePadPassword = QStringLiteral("pw");
        secret.notepad.Sheets[0].Text = QStringLiteral("hidden");
        // The seed comes from the same password that the NotePad holds.
        write(QStringLiteral("Secret.ini"),
              writeNotePad(secret.notepad, PasswordSeed(QStringLiteral("pw")), home->path()));
        window = dynamic_cast<frmQel *>(startQel(*rt, QString()));
        QVERIFY(window);
        window->Activate();
        // Text typed but not yet saved, which the refused call must leave in the box.
        window->currentBox()->setText(QStringLiteral("mine"));
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        const qsizetype boxes = fakes->dialogs.messages.size();
        const QDBusMessage reply = call(QStringLiteral("OpenNotePad"), {QStringLiteral("Secret")});
        QCOMPARE(reply.errorName(), NeedsAnswerError);
        QVERIFY2(reply.errorMessage().contains(QStringLiteral("Password")),
                 qPrintable(reply.errorMessage()));
        QCOMPARE(fakes->dialogs.messages.size(), boxes);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Work.ini"));
        QCOMPARE(window->currentBox()->text(), QStringLiteral("mine"));
        // A refusal halfway through opening must not leave the window in its busy state.
        QVERIFY(!window->isBusy());
    }

    // What the bus tells of the object is what the interface's file in the tree says.
    void introspectionMatchesTheFile()
    {
        // Turns interface XML into a sorted list with one line for each method. An Append with two
        // string inputs and a string output becomes "Append in:s in:s out:s". Argument names are
        // left out, so they may differ between the two sources.
        const auto methods = [](const QString &xml) {
            QStringList out;
            QXmlStreamReader r(xml);
            bool inside = false;
            QString current;
            while (!r.atEnd()) {
                r.readNext();
                // The running object also describes standard interfaces such as Introspectable;
                // their methods must not get into the list.
                if (r.isStartElement() && r.name() == u"interface")
                    inside = r.attributes().value(QLatin1String("name")) == RemoteInterface;
                else if (r.isEndElement() && r.name() == u"interface")
                    inside = false;
                else if (inside && r.isStartElement() && r.name() == u"method")
                    current = r.attributes().value(QLatin1String("name")).toString();
                else if (inside && r.isEndElement() && r.name() == u"method")
                {
                    QStringList parts = current.split(QLatin1Char(' '));
                    // The sort starts behind the method's name. "in:" sorts before "out:", so
                    // inputs come first, but the order among the inputs is not compared.
                    std::sort(parts.begin() + 1, parts.end());
                    out.append(parts.join(QLatin1Char(' ')));
                    current.clear();
                }
                else if (inside && r.isStartElement() && r.name() == u"arg") {
                    // Outputs after the inputs, as the file lists them; "in" is the default.
                    QString direction = r.attributes().value(QLatin1String("direction")).toString();
                    if (direction.isEmpty())
                        direction = QStringLiteral("in");
                    const QString arg = direction + QLatin1Char(':') +
                                        r.attributes().value(QLatin1String("type")).toString();
                    current += QLatin1Char(' ') + arg;
                }
            }
            // With both lists sorted, the order of the methods in the XML does not matter.
            out.sort();
            return out;
        };
        QFile f(QStringLiteral(QEL_SOURCE_DIR "/resources/dbus/org.example.qel.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList documented = methods(QString::fromUtf8(f.readAll()));
        // Without a fixed number, two empty lists would count as a match if the reader found
        // nothing.
        QCOMPARE(documented.size(), 7);

        prepareHome();
        window = dynamic_cast<frmQel *>(startQel(*rt, QString()));
        QVERIFY(window);
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(service));
        // Built by hand because call() is tied to the program's own interface.
        QDBusMessage m = QDBusMessage::createMethodCall(
            service, RemotePath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
            QStringLiteral("Introspect"));
        QDBusConnection client = QDBusConnection::connectToBus(bus->address, QStringLiteral("client"));
        QDBusPendingCall pending = client.asyncCall(m, 20000);
        // Runs the event loop while waiting, so the program in this thread can answer.
        QTRY_VERIFY(pending.isFinished());
        QDBusPendingReply<QString> reply = pending;
        // An error reply or one of another type is not valid, and its value would be an empty
        // text.
        QVERIFY(reply.isValid());
        QCOMPARE(methods(reply.value()), documented);
    }

    // The real program's requests: a hidden program is started for the first, the others reach
    // it, and --quit ends it, saved.
    void commandLineRequests()
    {
        // The question is switched off in the NotePad, or the last --quit would be refused.
        prepareHome(false);
        QString out, err;
        // Quitting when nothing runs counts as success, and it must not start a program just to
        // end it.
        QCOMPARE(request({QStringLiteral("--quit")}, {}, &out, &err), 0);
        QVERIFY2(out.contains(QStringLiteral("no Qel runs")), qPrintable(out));
        QVERIFY(!QFile::exists(file("Qel.lock"))); // nothing was started

        // No program runs yet, so this request has to start one.
        QCOMPARE(request({QStringLiteral("--append"), QStringLiteral("see /home"),
                          QStringLiteral("--sheet"), QStringLiteral("1")},
                         {}, &out, &err),
                 0);
        QDBusConnection client = QDBusConnection::connectToBus(bus->address, QStringLiteral("client"));
        // The request has ended, but the program it started must still be there for the next ones.
        QVERIFY(client.interface()->isServiceRegistered(service));
        // The lone dash takes the text from the input given to request().
        QCOMPARE(request({QStringLiteral("--append"), QStringLiteral("-"), QStringLiteral("--sheet"),
                          QStringLiteral("1")},
                         "from\nstdin\n"),
                 0);
        // A request that the running program refuses ends with 1, while a wrong command line ends
        // with 2.
        QCOMPARE(request({QStringLiteral("--append"), QStringLiteral("x"), QStringLiteral("--sheet"),
                          QStringLiteral("9")},
                         {}, &out, &err),
                 1);
        QVERIFY2(err.startsWith(QStringLiteral("Qel: There Is No Sheet 9")), qPrintable(err));
        // The child uses the system's clock, so the date comes from there and not from the fakes.
        const QString when = QDateTime::currentDateTime().addYears(1).toString("yyyy-MM-dd HH:mm");
        QCOMPARE(request({QStringLiteral("--add-alarm"), when, QStringLiteral("Dentist")}), 0);
        QVERIFY2(request({QStringLiteral("--show")}, {}, &out, &err) == 0, qPrintable(err));
        QVERIFY2(request({QStringLiteral("--quit")}, {}, &out, &err) == 0, qPrintable(err));
        // Checked without waiting: --quit may return only when the program has given up its name.
        QVERIFY(!client.interface()->isServiceRegistered(service));

        // Read after the program has ended, so this is what quitting left on disk.
        const NotePad saved = readBack(QStringLiteral("Work.ini"));
        // "see /home" has no line break, so one goes before "from"; the two LF of the input become
        // CR LF. The refused "x" has left no trace.
        QCOMPARE(saved.Sheets[0].Text, QStringLiteral("see /home\r\nfrom\r\nstdin\r\n"));
        QCOMPARE(saved.AlarmLists[0].size(), 1);
        QVERIFY(saved.AlarmLists[0].at(0).contains(QStringLiteral("Dentist")));
    }
};

int main(int argc, char *argv[])
{
    // The bus comes first: the program connects to the session bus it finds in the environment.
    PrivateBus privateBus;
    // A bus that does not start makes the test fail; it is not passed over.
    if (!privateBus.start()) {
        std::fputs("tst_remote: dbus-daemon could not be started\n", stderr);
        return 1;
    }
    bus = &privateBus;
    // Must come before the first use of sessionBus(), which keeps the connection it makes then.
    // The user's own session bus stays out of the test this way.
    qputenv("DBUS_SESSION_BUS_ADDRESS", privateBus.address.toLocal8Bit());
    // Made after the bus object and so destroyed before it, while the daemon still runs.
    QApplication app(argc, argv);
    TestRemote t;
    // The result is 0 when all tests passed, which makes it fit to be the exit code.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_remote.moc"
#endif
