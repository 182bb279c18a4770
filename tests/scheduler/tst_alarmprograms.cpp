// What a NotePad's alarms may start: the allowances kept outside the NotePads, keyed by the
// NotePad's canonical path and the exact program text; the questions that OK in the
// Alarm/Scheduler window asks.
#include "tests/scheduler/EntryBuilder.h"

#include "notepad/NotePadFile.h"
#include "notepad/ProgramAllowances.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "scheduler/AlarmPrograms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace qel;
using qel::test::entryLine;

namespace {

// Builds one alarm line through AlarmEntry, so it has the layout that alarmPrograms takes apart
// again. With an empty `file` the alarm starts nothing.
QString alarmStarting(const QString &file)
{
    AlarmEntry e(entryLine("ALL", "ALL", "ALL", "  ", "ALL"));
    e.setFile(file);
    return e.text();
}

} // namespace

// The rows share nothing on disk: init gives each of them a new NotePad directory and a new
// configuration directory. The tests make their own ProgramAllowances, whose list lands in the
// configuration directory.
class TestAlarmPrograms : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    // Kept apart from `home`, so that a test can check that allowing a program writes nothing
    // beside the NotePads.
    std::unique_ptr<QTemporaryDir> config;
    fake::FakeServices fakes;

    QString path(const QString &name) const { return home->filePath(name); }
    // A NotePad file on disk whose alarms start `programs`.
    void writeFile(const QString &name, const QStringList &programs)
    {
        // The default settings make this a complete NotePad, so that the scheduled alarms are the
        // one thing that differs between two files written here.
        Session s;
        ApplyDefaultSettings(s, fakes, true);
        QStringList lines;
        for (const QString &p : programs)
            lines.append(alarmStarting(p));
        s.notepad.AlarmLists[ScheduledList] = lines;
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(writeNotePad(s.notepad, 0, home->path()));
    }
    // The programs of the file as Qel reads it, that the list does not allow.
    QStringList refusedOnLoad(const ProgramAllowances &a, const QString &name)
    {
        QFile f(path(name));
        // No row expects this text, so a file that cannot be opened fails the comparison. An empty
        // list would pass for "everything is allowed".
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("unreadable")};
        const ReadResult r = readNotePad(f.readAll(), [] { return std::nullopt; });
        return a.notAllowed(path(name), alarmPrograms(r.notepad));
    }

private slots:
    // Qt Test runs this before each data row as well as before each plain test, so what one row
    // allowed cannot reach the next. Assigning the new directories deletes the old ones.
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        config = std::make_unique<QTemporaryDir>();
        // Must be set before a ProgramAllowances is made, or the tests would work on the list of
        // the user who runs them.
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    }

    // `how` names the step that the test takes between allowing and loading, and is compared there
    // as text. A name without a branch there behaves like "allowed", so a new row needs its branch
    // too.
    void notePadStartsOnlyWhatWasAllowedForIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("loaded"); // the file that is loaded at the end
        QTest::addColumn<QStringList>("refused");
        const QString program = QStringLiteral("/usr/local/bin/stand-in /tmp/marker");
        QTest::newRow("new") << "new"
                             << "Work.ini" << QStringList{program};
        QTest::newRow("allowed") << "allowed"
                                 << "Work.ini" << QStringList{};
        QTest::newRow("allowed, then changed on disk")
            << "changed"
            << "Work.ini" << QStringList{program + " -x"};
        // The same alarm text under another path gets nothing from the allowance of Work.ini.
        QTest::newRow("copied elsewhere") << "copied"
                                          << "Copy.ini" << QStringList{program};
        // The link leads to Work.ini, and the canonical path is what counts, so its allowance
        // holds under the name Link.ini.
        QTest::newRow("through a link of another name") << "linked"
                                                        << "Link.ini" << QStringList{};
        QTest::newRow("carried by Save As") << "saved as"
                                            << "Copy.ini" << QStringList{};
        QTest::newRow("deleted, made anew by another program")
            << "forgotten"
            << "Work.ini" << QStringList{program};
        // The program is in the list, yet it is refused: a list that others can write to counts
        // for nothing.
        QTest::newRow("list writable by others") << "open list"
                                                 << "Work.ini" << QStringList{program};
    }
    void notePadStartsOnlyWhatWasAllowedForIt()
    {
        QFETCH(QString, how);
        QFETCH(QString, loaded);
        QFETCH(QStringList, refused);
        // Has to be the same text as in the data function, since the refused programs are compared
        // with it exactly.
        const QString program = QStringLiteral("/usr/local/bin/stand-in /tmp/marker");
        writeFile(QStringLiteral("Work.ini"), {program});
        ProgramAllowances a;
        QCOMPARE(a.file(), config->filePath(QStringLiteral("Qel/AllowedPrograms.json")));
        if (how != QLatin1String("new")) {
            QString error;
            QVERIFY2(a.allow(path(QStringLiteral("Work.ini")), {program}, &error),
                     qPrintable(error));
        }
        if (how == QLatin1String("changed"))
            writeFile(QStringLiteral("Work.ini"), {program + " -x"});
        else if (how == QLatin1String("copied"))
            QVERIFY(
                QFile::copy(path(QStringLiteral("Work.ini")), path(QStringLiteral("Copy.ini"))));
        else if (how == QLatin1String("linked"))
            QVERIFY(
                QFile::link(path(QStringLiteral("Work.ini")), path(QStringLiteral("Link.ini"))));
        else if (how == QLatin1String("saved as")) {
            QVERIFY(
                QFile::copy(path(QStringLiteral("Work.ini")), path(QStringLiteral("Copy.ini"))));
            // The one step that sets this row apart from "copied": the allowances of the first
            // path are given to the second.
            QVERIFY(a.carry(path(QStringLiteral("Work.ini")), path(QStringLiteral("Copy.ini"))));
        } else if (how == QLatin1String("forgotten")) {
            // The new file has the same path and the same program as the old one, so the refusal
            // can come from forget alone.
            QVERIFY(a.forget(path(QStringLiteral("Work.ini"))));
            QVERIFY(QFile::remove(path(QStringLiteral("Work.ini"))));
            writeFile(QStringLiteral("Work.ini"), {program});
        } else if (how == QLatin1String("open list")) {
            // Mode 0666 adds reading and writing for group and others. The content of the list
            // stays as allow wrote it.
            QCOMPARE(::chmod(QFile::encodeName(a.file()).constData(), 0666), 0);
        }
        QCOMPARE(refusedOnLoad(a, loaded), refused);
        // A program that is merely not allowed is no problem with the list, so problem() stays
        // empty in the other rows even where they refuse something.
        if (how == QLatin1String("open list"))
            QVERIFY(!a.problem().isEmpty());
        else
            QVERIFY(a.problem().isEmpty());
    }

    // Written owner-only, in a folder of the user's own; the NotePads' directory holds nothing.
    void listIsTheUsersOwn()
    {
        ProgramAllowances a;
        // Work.ini does not exist here. An allowance can be given for a path without a file, which
        // lets the check below find the NotePads' directory empty.
        QVERIFY(a.allow(path(QStringLiteral("Work.ini")), {QStringLiteral("x")}));
        // The mask is hexadecimal because Qt's permission flags are: 0x0070 is read, write and
        // execute for the group, 0x0007 the same for others.
        QCOMPARE(QFileInfo(a.file()).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(a.file()).absolutePath()).permissions() & 0x0077,
                 QFileDevice::Permissions());
        QVERIFY(QDir(home->path()).isEmpty());
        // A list that is not one allows nothing, and the next allowance writes it anew.
        QFile f(a.file());
        // Truncating an existing file keeps its permissions, so the list is refused for its
        // content and not for its mode.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{ not json");
        f.close();
        // The same object allowed "x" a moment ago and now denies it, so the answer follows the
        // file and not what was remembered from the call to allow.
        QVERIFY(!a.isAllowed(path(QStringLiteral("Work.ini")), QStringLiteral("x")));
        QVERIFY(!a.problem().isEmpty());
        QVERIFY(a.allow(path(QStringLiteral("Work.ini")), {QStringLiteral("y")}));
        QVERIFY(a.isAllowed(path(QStringLiteral("Work.ini")), QStringLiteral("y")));
    }

    // OK allows what the user typed in this opening; what the window opened with and is not
    // allowed is asked about; what is allowed already is neither.
    void okAllowsWhatTheUserTyped_data()
    {
        // `atOpening` and `atOk` are the programs of the alarms when the window opened and when OK
        // was pressed, `allowed` is what the list holds already. The last two columns are the
        // expected result.
        QTest::addColumn<QStringList>("atOpening");
        QTest::addColumn<QStringList>("atOk");
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QStringList>("allow");
        QTest::addColumn<QStringList>("ask");
        QTest::newRow("added") << QStringList{} << QStringList{"a"} << QStringList{}
                               << QStringList{"a"} << QStringList{};
        // "a -x" was not there at opening, so it counts as typed. "a" is gone by the time of OK
        // and needs no question.
        QTest::newRow("changed") << QStringList{"a"} << QStringList{"a -x"} << QStringList{}
                                 << QStringList{"a -x"} << QStringList{};
        // Neither program was typed. "b" is allowed already and drops out, which leaves "a" to ask
        // about.
        QTest::newRow("came with the file")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"b"} << QStringList{}
            << QStringList{"a"};
        QTest::newRow("both") << QStringList{"a"} << QStringList{"a", "c"} << QStringList{}
                              << QStringList{"c"} << QStringList{"a"};
        QTest::newRow("removed") << QStringList{"a"} << QStringList{} << QStringList{}
                                 << QStringList{} << QStringList{};
    }
    void okAllowsWhatTheUserTyped()
    {
        QFETCH(QStringList, atOpening);
        QFETCH(QStringList, atOk);
        QFETCH(QStringList, allowed);
        QFETCH(QStringList, allow);
        QFETCH(QStringList, ask);
        ProgramAllowances a;
        // In the rows with nothing allowed this passes an empty list, which has to succeed too.
        QVERIFY(a.allow(path(QStringLiteral("Work.ini")), allowed));
        const ProgramsAtOk r = programsAtOk(atOpening, atOk, a, path(QStringLiteral("Work.ini")));
        QCOMPARE(r.allow, allow);
        QCOMPARE(r.ask, ask);
    }

    void programsOfBothListsOnceEach()
    {
        // "a -1" stands in both lists and one alarm has no program. The result names each program
        // once, in the order of first appearance, and has no empty entry.
        const std::array<QStringList, 2> lists{
            QStringList{alarmStarting("a -1"), alarmStarting(""), alarmStarting("b")},
            QStringList{alarmStarting("a -1"), alarmStarting("c")}};
        QCOMPARE(alarmPrograms(lists), QStringList({"a -1", "b", "c"}));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestAlarmPrograms)
#include "tst_alarmprograms.moc"
