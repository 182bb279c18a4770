// The command line before the application object: the new options are taken out before the old
// switches are looked for, the toolkit's options pass, and help, version and a wrong option end
// the real program without a display.
#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;
using Action = CommandLine::Action;

// Runs tables of argument lists through parseArguments() and compares the fields of the
// CommandLine it returns, then starts the built program and checks its exit code and output. The
// arguments split three ways: requests such as --append become the action with its text and sheet,
// toolkit options go into a list of their own, and the rest is joined into legacyLine, which
// parseCommandLine() reads for the old switches. The usage text is held against the table from
// programOptions(). Action is declared as a metatype here because the test table stores it as a
// column.
Q_DECLARE_METATYPE(qel::CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // A row must give its values in the order and with the types of the columns; parsing() then
    // fetches them by name and runs once for each row.
    void parsing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("text");   // text, or the start of the error
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("legacy"); // where the old switches are looked for
        QTest::addColumn<QStringList>("toolkit");

        QTest::newRow("nothing") << QStringList{} << Action::Start << "" << "" << "" << QStringList{};
        QTest::newRow("old switches") << QStringList{"/OPEN:Work", "/M"} << Action::Start << ""
                                      << "" << "/OPEN:Work /M" << QStringList{};
        // The old help switch is no request here: it stays in the legacy line and the action stays
        // Start.
        QTest::newRow("/? stays") << QStringList{"/?"} << Action::Start << "" << "" << "/?"
                                  << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << "" << ""
                                << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << "" << "" << "" << QStringList{};
        // A help request does not swallow the word beside it, so /M is still found in the legacy
        // line.
        QTest::newRow("--help beside a switch")
            << QStringList{"/M", "--help"} << Action::Help << "" << "" << "/M" << QStringList{};
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << ""
                                   << "" << QStringList{};
        QTest::newRow("unknown --x") << QStringList{"--x"} << Action::Error << "Unknown option"
                                     << "" << "" << QStringList{};
        // A value after the equals sign does not make an unknown option pass.
        QTest::newRow("unknown --x=1") << QStringList{"--bogus=1", "/M"} << Action::Error
                                       << "Unknown option" << "" << "" << QStringList{};
        // -platform takes the next word as its value, so both words move to the toolkit list and
        // /M alone is left.
        QTest::newRow("toolkit -platform") << QStringList{"-platform", "offscreen", "/M"}
                                           << Action::Start << "" << "" << "/M"
                                           << QStringList{"-platform", "offscreen"};
        QTest::newRow("toolkit --platform=") << QStringList{"--platform=xcb"} << Action::Start
                                             << "" << "" << "" << QStringList{"--platform=xcb"};
        // -session has a value and -reverse has none. Taking a word after -reverse as well would
        // lose /OPEN:Work from the legacy line.
        QTest::newRow("toolkit -session, -reverse")
            << QStringList{"-session", "abc", "-reverse", "/OPEN:Work"} << Action::Start << ""
            << "" << "/OPEN:Work" << QStringList{"-session", "abc", "-reverse"};
        QTest::newRow("other single dash word stays")
            << QStringList{"/OPEN:a", "-b"} << Action::Start << "" << "" << "/OPEN:a -b"
            << QStringList{};
        // The text holds "/h", which the old search would take for the help switch, so it must not
        // reach the legacy line.
        QTest::newRow("--append with a slash H")
            << QStringList{"--append", "see /home"} << Action::Append << "see /home" << "" << ""
            << QStringList{};
        QTest::newRow("--append= and --sheet")
            << QStringList{"--append=/OPEN:x /M", "--sheet", "3"} << Action::Append
            << "/OPEN:x /M" << "3" << "" << QStringList{};
        // A lone dash stands for standard input: the text stays empty and parsing() expects
        // textFromStdin to be set.
        QTest::newRow("--append -") << QStringList{"--append", "-"} << Action::Append << "" << ""
                                    << "" << QStringList{};
        // The word after --append is its value even when it looks like a request, so this is one
        // request and not two.
        QTest::newRow("--append a dash word")
            << QStringList{"--append", "--quit"} << Action::Append << "--quit" << "" << ""
            << QStringList{};
        QTest::newRow("--append without text") << QStringList{"--append"} << Action::Error
                                               << "Missing value" << "" << "" << QStringList{};
        QTest::newRow("--append and a stray word")
            << QStringList{"--append", "x", "y"} << Action::Error << "--append takes no" << ""
            << "" << QStringList{};
        // The sheet is compared in the error rows too, so the 2 must not be left in the result.
        QTest::newRow("--sheet alone") << QStringList{"--sheet", "2"} << Action::Error
                                       << "--sheet goes with" << "" << "" << QStringList{};
        // The words after the date are joined with one blank to form the message, the slash word
        // included.
        QTest::newRow("--add-alarm")
            << QStringList{"--add-alarm", "2031-05-06 07:08", "Call", "/Home"} << Action::AddAlarm
            << "Call /Home" << "" << "" << QStringList{};
        // The value has the right shape, but month 13 makes it no date.
        QTest::newRow("--add-alarm bad date")
            << QStringList{"--add-alarm", "2031-13-06 07:08", "x"} << Action::Error
            << "--add-alarm wants the date" << "" << "" << QStringList{};
        QTest::newRow("--add-alarm without message")
            << QStringList{"--add-alarm", "2031-05-06 07:08"} << Action::Error
            << "--add-alarm wants a message" << "" << "" << QStringList{};
        QTest::newRow("--show with toolkit option")
            << QStringList{"--show", "-platform", "xcb"} << Action::Show << "" << "" << ""
            << QStringList{"-platform", "xcb"};
        QTest::newRow("--quit") << QStringList{"--quit"} << Action::Quit << "" << "" << ""
                                << QStringList{};
        QTest::newRow("two requests") << QStringList{"--show", "--quit"} << Action::Error
                                      << "--show and --quit" << "" << "" << QStringList{};
        QTest::newRow("a request twice") << QStringList{"--append", "a", "--append", "b"}
                                         << Action::Error << "--append may be given only once"
                                         << "" << "" << QStringList{};
        // A bare -- ends the options, so the --help behind it is a plain word for the legacy line.
        QTest::newRow("after --- everything is an argument")
            << QStringList{"--", "--help"} << Action::Start << "" << "" << "--help"
            << QStringList{};
    }
    void parsing()
    {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        QFETCH(QString, legacy);
        QFETCH(QStringList, toolkit);
        const CommandLine c = parseArguments(args);
        QCOMPARE(c.action, action);
        // An error row gives the start of the message; for the other actions the text must match
        // as a whole.
        if (action == Action::Error)
            QVERIFY2(c.error.startsWith(text), qPrintable(c.error));
        else
            QCOMPARE(c.text, text);
        QCOMPARE(c.sheet, sheet);
        // The error rows carry no expected legacy line, so it is not compared for them.
        if (action != Action::Error)
            QCOMPARE(c.legacyLine, legacy);
        QCOMPARE(c.toolkitArguments, toolkit);
        // contains() compares whole arguments, so a word such as -b does not count as the lone
        // dash.
        QCOMPARE(c.textFromStdin, action == Action::Append && args.contains(u"-"_qs));
    }

    // What is left keeps the old switches' meaning, and nothing else is read as one of them.
    void legacySwitchesOfWhatIsLeft()
    {
        const QTemporaryDir dir;
        const StartOptions o =
            qel::parseCommandLine(parseArguments({"--append", "see /home"}).legacyLine, dir.path());
        QVERIFY(!o.helpOnly);
        QVERIFY(!o.hidden);
        QVERIFY(!o.open.present);
        // With the toolkit's two words gone, "/M /OPEN:Work" is left, which must give both the
        // hidden start and the name.
        const StartOptions m = qel::parseCommandLine(
            parseArguments({"-platform", "offscreen", "/M", "/OPEN:Work"}).legacyLine, dir.path());
        QVERIFY(m.hidden);
        QCOMPARE(m.open.name, QStringLiteral("Work"));
    }

    void usageNamesEverySwitchAndOption()
    {
        const QString u = usageText();
        for (const char *s : {"/OPEN:", "/M", "/?", "/H"})
            QVERIFY2(u.contains(QLatin1String(s)), s);
        // The loop reads the option table itself, so an option added there without a place in the
        // usage text fails here.
        for (const OptionInfo &o : programOptions())
            QVERIFY2(u.contains(QStringLiteral("--") + o.name), qPrintable(o.name));
        for (const QString &line : u.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }

    // The real program, without any display and with a NotePads' folder it must not touch.
    void programEndsWithoutDisplay_data()
    {
        // An empty out or err column means that the stream must stay empty; otherwise it holds the
        // start of what is written.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: Qel" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: Qel" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Qel 4.10" << "";
        QTest::newRow("--help with /OPEN:") << QStringList{"/OPEN:Work", "--help"} << 0
                                            << "Usage: Qel" << "";
        // A wrong command line ends with 2 and a message on standard error, with nothing on
        // standard output.
        QTest::newRow("--x") << QStringList{"--x"} << 2 << "" << "Qel: Unknown option";
        QTest::newRow("bad alarm") << QStringList{"--add-alarm", "soon", "x"} << 2 << ""
                                   << "Qel: --add-alarm wants";
    }
    void programEndsWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: an offscreen setting there would let the program open a window
        // system without a display and hide the failure looked for.
        for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(v));
        // The folder starts empty, so whatever is found in it at the end was made by the program.
        env.insert(QStringLiteral("QEL_HOME"), home.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QEL_EXECUTABLE), args);
        QVERIFY(p.waitForFinished(30000));
        // exitCode() has a meaning only after a normal exit, so a crash is ruled out first.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), code);
        const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
        // No NotePad, BootFile or lock was made.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{});
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
