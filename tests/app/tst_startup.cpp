// Start-up pieces: the BootFile, "/OPEN:", the companion files, PlaceForm's arithmetic.
#include "CompanionFiles.h"
#include "app/Startup.h"
#include "notepad/Session.h"
#include "platform/fake/Fakes.h"
#include "tests/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qel;

namespace {

// QVERIFY returns only from this helper: a failed open marks the test as failed, but the calling
// test runs on. WriteOnly truncates, so an existing file is replaced, and the bytes are flushed
// when f goes out of scope, before the caller reads the file back.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened gives the same empty array as an empty file, so a caller must
// compare with content that isn't empty to prove that the file is there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one. Every test thus starts with an empty program directory, new fakes and a default
// session, and may leave files behind.
class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<fake::FakeServices> fakes;
    Session session;
    // Path of a name inside the temporary program directory; nothing is created by it.
    QString file(const QString &name) const { return home->path() + QLatin1Char('/') + name; }

private slots:
    // The order counts: the directory must exist before QEL_HOME can name it, and QEL_HOME must be
    // set before findProgramDirectory() is asked. Setting it here each time also repairs the
    // environment after the test that unsets it.
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        fakes = std::make_unique<fake::FakeServices>();
        // The session object outlives a single test, so it is reset here; otherwise a
        // CurrentNotePadFile set by one test would still be there in the next.
        session = Session();
        session.ProgramDirectory = findProgramDirectory();
    }
    // The fakes go first, while the directory still exists; destroying the QTemporaryDir then
    // deletes it with the files the test left in it.
    void cleanup()
    {
        fakes.reset();
        home.reset();
    }

    void programDirectoryComesFromTheEnvironment()
    {
        QCOMPARE(session.ProgramDirectory, QDir(home->path()).absolutePath());
    }

    void programDirectoryWithoutTheEnvironment()
    {
        // Run from a writable folder that is no installation (the build tree): beside the
        // executable, as before.
        qunsetenv("QEL_HOME");
        // The value is compared with the directory of the test executable itself, so this holds
        // only while that directory is writable and doesn't count as an installation.
        QCOMPARE(findProgramDirectory(), QCoreApplication::applicationDirPath());
    }

    void programDirectoryIsCreatedOwnerOnly()
    {
        // Neither "share" nor "share/Qel" exists yet, so the call has to make the parent as well,
        // and the loop below checks the permissions of both levels.
        const QString deep = file(QStringLiteral("share/Qel"));
        createProgramDirectory(deep);
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString &dir : {file(QStringLiteral("share")), deep}) {
            QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
            // QFileInfo also reports the rights of the current user in separate flags. Masking
            // with the owner, group and other bits drops those, so that the comparison with
            // ownerOnly is exact: the owner has all three rights, and nobody else has one.
            const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            QCOMPARE(QFileInfo(dir).permissions() & (ownerOnly | others), ownerOnly);
        }
        // An existing folder keeps the permissions its owner gave it.
        QVERIFY(QFile::setPermissions(deep, ownerOnly | QFile::ReadGroup | QFile::ExeGroup));
        // The second call finds the folder in place. Had it applied the owner-only permissions
        // again, the group's read right granted just above would be gone.
        createProgramDirectory(deep);
        QVERIFY(QFileInfo(deep).permissions() & QFile::ReadGroup);
    }

    // "name" is compared only in rows where "ok" is true; the empty names of the failing rows are
    // placeholders. A file with no bytes and one with just a line end both count as naming no
    // NotePad.
    void bootFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::newRow("name") << QByteArray("Work\r\n") << true << "Work";
        QTest::newRow("first line only")
            << QByteArray("Notes.ini\r\nOther.ini\r\n") << true << "Notes.ini";
        QTest::newRow("no line end") << QByteArray("Work.ini") << true << "Work.ini";
        QTest::newRow("empty") << QByteArray() << false << "";
        QTest::newRow("empty line") << QByteArray("\r\n") << false << "";
    }
    void bootFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        write(file(QStringLiteral("Qel.boot")), content);
        QString got;
        QCOMPARE(readBootFile(session, &got), ok);
        if (ok)
            QCOMPARE(got, name);
    }

    void missingBootFileIsTheFirstRun()
    {
        // init() made an empty directory, so there is no Qel.boot to read; the result is the same
        // false as for an empty BootFile.
        QString got;
        QVERIFY(!readBootFile(session, &got));
    }

    void writeBootFile()
    {
        session.CurrentNotePadFile = QStringLiteral("Notes.ini");
        WriteBootFile(session, *fakes);
        // Compared byte by byte: the name is followed by a CR LF pair whatever the platform's own
        // line end is.
        QCOMPARE(readAll(file(QStringLiteral("Qel.boot"))), QByteArray("Notes.ini\r\n"));
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    void writeBootFileFailureIsReported()
    {
        // A directory of that name can't be opened for writing even by root, so the failure
        // doesn't depend on which user runs the tests, as one made by removing permissions would.
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Qel.boot"))); // a directory in the way
        session.CurrentNotePadFile = QStringLiteral("Notes.ini");
        WriteBootFile(session, *fakes);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages[0];
        QCOMPARE(m.title, WarningTitle);
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        // Only the start and the closing full stop are checked, because the text between them is
        // the reason for the failure; the test below compares a whole message.
        QVERIFY(m.text.startsWith(QStringLiteral("The File \"") +
                                  QDir::toNativeSeparators(file(QStringLiteral("Qel.boot"))) +
                                  QStringLiteral("\" Can NOT Be Saved:\r\n\r\n")));
        QVERIFY(m.text.endsWith(QLatin1Char('.')));
    }

    // A write that the system refuses (here a file size limit, as a full disk would) says why.
    void writeBootFileGivesTheSystemsReason()
    {
        session.CurrentNotePadFile = QStringLiteral("Notes.ini");
        // "Notes.ini" and its line end make 11 bytes, so the write can't complete under a limit of
        // 4. The refusal comes from writing and not from opening, unlike the directory in the test
        // above.
        test::FileSizeLimit limit(4);
        QVERIFY(limit.ok());
        WriteBootFile(session, *fakes);
        // Lifted before the comparison, so that the checks and whatever they print run without the
        // limit.
        limit.lift();
        QCOMPARE(fakes->dialogs.lastText(),
                 QStringLiteral("The File \"") +
                     QDir::toNativeSeparators(file(QStringLiteral("Qel.boot"))) +
                     QStringLiteral("\" Can NOT Be Saved:\r\n\r\n") +
                     QString::fromLocal8Bit(std::strerror(EFBIG)) + QLatin1Char('.'));
    }

    // "refused" has a meaning only beside "present": a switch that is there but names an
    // unacceptable file is both. "file" is the expected name with its extension, and is left empty
    // where there is none to expect.
    void openSwitch_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << "/m" << false << false << "";
        // openSwitch() puts a Notes.ini in the directory first. The typed "notes.INI" must come
        // back in the spelling of the file on disk, and the "/m" after it must not become part of
        // the name.
        QTest::newRow("listed in its own case")
            << "/open:notes.INI /m" << true << false << "Notes.ini";
        QTest::newRow("blanks and no extension")
            << "  /OPEN:   notes  " << true << false << "Notes.ini";
        QTest::newRow("another switch first") << "/M /Open:Notes" << true << false << "Notes.ini";
        // No Work.ini exists here. A name without a file is accepted as typed, with ".ini" added,
        // and isn't refused.
        QTest::newRow("not there yet") << "/OPEN:Work" << true << false << "Work.ini";
        QTest::newRow("blank in the name")
            << "/OPEN:My Notes.ini" << true << false << "My Notes.ini";
        QTest::newRow("parent") << "/OPEN:../Work" << true << true << "";
        // Two dots are refused anywhere in the name, even where, as here, they don't form a parent
        // directory step.
        QTest::newRow("dots inside") << "/OPEN:a..b" << true << true << "";
        QTest::newRow("path") << "/OPEN:sub/Work" << true << true << "";
        QTest::newRow("absolute path") << "/OPEN:/etc/passwd" << true << true << "";
        QTest::newRow("backslash") << "/OPEN:sub\\Work" << true << true << "";
        QTest::newRow("drive") << "/OPEN:C:Work" << true << true << "";
        QTest::newRow("empty") << "/OPEN:" << true << true << "";
        // The one name rule: no hidden file, nothing a desktop refuses, no control character.
        QTest::newRow("leading dot") << "/OPEN:.hidden" << true << true << "";
        QTest::newRow("wildcard") << "/OPEN:a*b" << true << true << "";
        QTest::newRow("control character")
            << QStringLiteral("/OPEN:a") + QChar(1) + QStringLiteral("b") << true << true << "";
        // Room for ".ini" and the longest ending of the files kept beside a NotePad.
        QTest::newRow("longest name")
            << "/OPEN:" + QString(223, 'n') << true << false << QString(223, 'n') + ".ini";
        // The row above is the longest name accepted: 223 characters and ".ini" make 227. One
        // character more is refused outright, not shortened.
        QTest::newRow("over-long name") << "/OPEN:" + QString(224, 'n') << true << true << "";
    }
    void openSwitch()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, present);
        QFETCH(bool, refused);
        QFETCH(QString, file);
        // The fetched column "file" hides the member function of the same name, hence this->. The
        // file has to exist before the switch is parsed, for the rows that type its name in
        // another case.
        write(this->file(QStringLiteral("Notes.ini")), "x");
        const OpenSwitch o = parseOpenSwitch(commandLine, home->path());
        QCOMPARE(o.present, present);
        QCOMPARE(o.refused, refused);
        if (present && !refused)
            QCOMPARE(o.file, file);
    }

    void openSwitchRefusesALinkOutOfTheDirectory()
    {
        // A second temporary directory, so the link's target lies outside the program directory
        // while the link itself lies inside it. "Linked" breaks no rule for names, which leaves
        // the target as the ground for refusal.
        QTemporaryDir elsewhere;
        write(elsewhere.path() + QStringLiteral("/secret.ini"), "x");
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/secret.ini"),
                            file(QStringLiteral("Linked.ini"))));
        QVERIFY(parseOpenSwitch(QStringLiteral("/OPEN:Linked"), home->path()).refused);
    }

    // The columns are independent: "/open:x /h" asks for help and still reports the /OPEN: switch
    // as present. Only the presence of the switch is compared here; openSwitch() covers the name.
    void commandLineParsedOnce_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("helpOnly");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("open");
        QTest::newRow("nothing") << "" << false << false << false;
        QTest::newRow("help") << " /? " << true << false << false;
        QTest::newRow("help, lower case") << "/open:x /h" << true << false << true;
        QTest::newRow("hidden with a NotePad") << "/OPEN:Work /m" << false << true << true;
    }
    void commandLineParsedOnce()
    {
        QFETCH(QString, commandLine);
        const StartOptions o = parseCommandLine(commandLine, home->path());
        QTEST(o.helpOnly, "helpOnly");
        QTEST(o.hidden, "hidden");
        QTEST(o.open.present, "open");
    }

    void switches()
    {
        // The switch is recognised with blanks around it and after another switch, and /h works
        // like /?. An ordinary start with /OPEN: and /M must not be taken for a request for help.
        QVERIFY(isHelpOnlyStart(QStringLiteral(" /? ")));
        QVERIFY(isHelpOnlyStart(QStringLiteral("/open:x /h")));
        QVERIFY(!isHelpOnlyStart(QStringLiteral("/OPEN:Work /M")));
        // The switch is asked for in capitals and typed in small letters: case is ignored.
        QVERIFY(hasSwitch(QStringLiteral("/open:x /m"), QStringLiteral("/M")));
    }

    // The modulus applies to a byte's position, counted from 1, and not to the total: positions 1,
    // 2 and 3 subtract 1, 2 and 0, and the sum is 393. The 0xff byte must count as 255; read as a
    // signed char it would be -1 and give 137.
    void companionSumCountsEveryByte()
    {
        // 10 + (65 - 1) + (66 - 2) + (255 - 0), modulus 3
        QCOMPARE(companionSum(QByteArray("AB\xff", 3), 10, 3), 10 + 64 + 64 + 255);
    }

    void distributedCompanionFilesPass()
    {
        // The files are copied from the source tree because the checks look in the session's
        // program directory. This test therefore fails when a resource is edited without adapting
        // the values it is checked against.
        for (const char *name : {"ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"})
            QVERIFY(QFile::copy(QStringLiteral(QEL_SOURCE_DIR "/resources/") + QLatin1String(name),
                                file(QLatin1String(name))));
        QString text;
        // An empty string means that the file passed; otherwise the checks return the warning to
        // show. checkReadMe() also hands back the content through its second argument, which may
        // be null when only the verdict is wanted.
        QCOMPARE(checkReadMe(session, &text), QString());
        QVERIFY(text.contains(QStringLiteral("0. Table of Contents\t")));
        QVERIFY(text.contains(QStringLiteral("A. Acknowledgements")));
        QCOMPARE(checkHelpFile(session), QString());
        QCOMPARE(checkDescriptionFile(session), QString());
    }

    void changedCompanionFilesAreCorrupted()
    {
        QByteArray readMe = readAll(QStringLiteral(QEL_SOURCE_DIR "/resources/ReadMe.txt"));
        readMe[10] = readMe[10] + 1; // same length, other sum
        write(file(QStringLiteral("ReadMe.txt")), readMe);
        const QString w = checkReadMe(session, nullptr);
        QCOMPARE(w, QStringLiteral("Qel Can NOT Open the ReadMe File (\"") +
                        QDir::toNativeSeparators(file(QStringLiteral("ReadMe.txt"))) +
                        QStringLiteral("\"):\r\n\r\nThe File is CORRUPTED.\r\n\r\nRestore It from "
                                       "a Distribution of Qel v4.10."));
        // Five bytes in place of the help file, whereas the read-me above kept its length and the
        // description below grows by a single byte.
        write(file(QStringLiteral("Qel.hlp")), "short");
        QCOMPARE(checkHelpFile(session),
                 QStringLiteral("The Help File (\"") +
                     QDir::toNativeSeparators(file(QStringLiteral("Qel.hlp"))) +
                     QStringLiteral("\") Is CORRUPTED.\r\n\r\nRestore It from a "
                                    "Distribution of Qel v4.10."));
        QByteArray diz = readAll(QStringLiteral(QEL_SOURCE_DIR "/resources/FILE_ID.DIZ"));
        diz.append('!');
        write(file(QStringLiteral("FILE_ID.DIZ")), diz);
        QVERIFY(checkDescriptionFile(session).contains(QStringLiteral("The File is CORRUPTED.")));
    }

    void missingCompanionFilesCanNotBeOpened()
    {
        // The directory is empty, so each check fails on opening. The warning must give the
        // system's reason and must not call a file corrupted that was never read.
        const QString w = checkReadMe(session, nullptr);
        QVERIFY(w.startsWith(QStringLiteral("Qel Can NOT Open the ReadMe File (\"")));
        QVERIFY(w.contains(QStringLiteral("No such file or directory.")));
        QVERIFY(!w.contains(QStringLiteral("CORRUPTED")));
        QVERIFY(checkHelpFile(session).startsWith(
            QStringLiteral("Qel Can NOT Open the Help File (\"")));
        QVERIFY(checkDescriptionFile(session).startsWith(
            QStringLiteral("Qel Can NOT Open the File \"")));
        // The box text is a blank line, a heading indented by 24 blanks, an empty line and then
        // the warning, unchanged.
        const QString box = readMeWarningBoxText(w);
        QVERIFY(box.startsWith(QStringLiteral("\r\n") + QString(24, QLatin1Char(' ')) +
                               QStringLiteral("Qel Warning! \r\n\r\n")));
        QVERIFY(box.endsWith(w));
    }

    // A named pipe in the place of a file that start-up reads is refused at once: opening it to
    // read would wait for a writer for ever, with the directory's lock held. Should a reader wait
    // all the same, a writer comes after a while and hands it `fed`, which the checks then show.
    void namedPipesAreNotWaitedOn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("fed");
        // If the BootFile were read from the pipe after all, "Fed.ini" would be a valid first
        // line, readBootFile() would return true and the check below would fail. The other rows
        // feed nothing, so a waiting reader just meets the end of the file.
        QTest::newRow("BootFile") << "Qel.boot" << QByteArray("Fed.ini\r\n");
        QTest::newRow("read-me") << "ReadMe.txt" << QByteArray();
        QTest::newRow("help file") << "Qel.hlp" << QByteArray();
        QTest::newRow("description") << "FILE_ID.DIZ" << QByteArray();
    }
    void namedPipesAreNotWaitedOn()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, fed);
        const QByteArray pipe = QFile::encodeName(file(name));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        std::atomic<bool> done = false;
        std::thread thread([&] {
            // Waits up to 300 times 10 ms, about three seconds, before stepping in, and looks at
            // done each time, so that a passing test ends without the full delay.
            for (int i = 0; i < 300 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!done) {
                // Succeeds only while a reader has the pipe open, and then unblocks it.
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    [[maybe_unused]] const ssize_t n = ::write(fd, fed.constData(), fed.size());
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        // QVERIFY and QCOMPARE leave the function at a failure, and destroying a std::thread that
        // is still joinable ends the process. This guard stops and joins the thread on every way
        // out. It is declared after done and thread, so it is destroyed before them.
        struct Join {
            std::atomic<bool> &done;
            std::thread &thread;
            ~Join()
            {
                done = true;
                thread.join();
            }
        } writer{done, thread};
        QString text;
        if (name == QLatin1String("Qel.boot")) {
            QString boot;
            QVERIFY(!readBootFile(session, &boot)); // as a first run: no NotePad is named
            QCOMPARE(boot, QString());
        } else {
            text = name == QLatin1String("ReadMe.txt") ? checkReadMe(session, nullptr)
                   : name == QLatin1String("Qel.hlp")  ? checkHelpFile(session)
                                                       : checkDescriptionFile(session);
        }
        // The BootFile row leaves text empty, as readBootFile() reports no message, only false.
        if (!text.isEmpty()) {
            QVERIFY2(text.contains(QStringLiteral(":\r\n\r\nIt Is Not a Regular File.\r\n")),
                     qPrintable(text));
            QVERIFY(text.startsWith(QStringLiteral("Qel Can NOT Open the ")));
        }
    }

    // A form is centred on the reference span and then kept on the screen. Over the owner at the
    // right edge, 12000 + (3000 - 6000) / 2 gives 10500, where the form would end at 16500 on a
    // screen of 15000. The result is 15000 - 6000 + 15 = 9015, one pixel past the exact fit. A
    // form wider than the screen starts at 0, not at -2500.
    void placeAxis_data()
    {
        QTest::addColumn<qint64>("refStart");
        QTest::addColumn<qint64>("refSize");
        QTest::addColumn<qint64>("form");
        QTest::addColumn<qint64>("screen");
        QTest::addColumn<qint64>("expected");
        // twips, 15 per pixel
        QTest::newRow("centred on the screen") << 0LL << 15000LL << 5000LL << 15000LL << 5000LL;
        // (15001 - 5000) / 2 is 5000.5, which goes to the even 5000, not up to 5001.
        QTest::newRow("half rounds to even") << 0LL << 15001LL << 5000LL << 15001LL << 5000LL;
        QTest::newRow("wider than the screen") << 0LL << 15000LL << 20000LL << 15000LL << 0LL;
        QTest::newRow("over an owner at the right edge")
            << 12000LL << 3000LL << 6000LL << 15000LL << 9015LL;
        // a 4K screen is 57,600 twips wide: beyond 16-bit arithmetic
        QTest::newRow("4K") << 0LL << 57600LL << 7500LL << 57600LL << 25050LL;
        QTest::newRow("owner on a second 4K screen")
            << 57600LL + 30000LL << 7500LL << 4500LL << 115200LL << 57600LL + 31500LL;
    }
    void placeAxis()
    {
        QFETCH(qint64, refStart);
        QFETCH(qint64, refSize);
        QFETCH(qint64, form);
        QFETCH(qint64, screen);
        QFETCH(qint64, expected);
        // The qualification is needed: inside the class, the plain name means this test function.
        QCOMPARE(qel::placeAxis(refStart, refSize, form, 0, screen, 15), expected);
    }

    void demoTextHasSevenLines()
    {
        const QString t = demoText();
        // Counts line ends, so the last line must have one too; a change to the demo text has to
        // keep the number.
        QCOMPARE(t.count(QStringLiteral("\r\n")), 7);
        QVERIFY(
            t.contains(QStringLiteral("\r\nQel v4.10 - Notes Manager/Scheduler (WIN 32).\r\n")));
        QVERIFY(t.contains(QStringLiteral("\r\n       -+----+---------+----+-\r\n")));
    }
};

// Creates a QCoreApplication, which applicationDirPath() needs, but no GUI application, so these
// tests run without a display.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
