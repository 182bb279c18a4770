// Every system call of a save, failed one at a time: the save runs once to count its calls
// (open, write, fsync, link, rename, unlink, the directory's fsync), then once for each call and
// each error a disk gives (EIO, ENOSPC, EACCES, EROFS), failing exactly that call through the file
// layer. After each: the NotePad file holds its old or its new content whole, every backup still
// loads, no temporary file is left, a failed save told the system's reason and kept the NotePad's
// changes pending, and the next save, with nothing failing, completes.
#include "tests/notepad/Fixtures.h"

#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"
#include "platform/fake/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace qel;
using namespace qel::test;

namespace {

// The real file layer, counting its system calls and failing the one numbered failAt.
class InjectingFiles final : public FileLayer {
public:
    int failAt = -1;
    int error = 0;
    int calls = 0;
    Call failed = Call::Open;
    QString failedPath;
    QStringList made; // "rename /path", in order

protected:
    int injectedError(Call call, const QString &path) override
    {
        static const char *const names[] = {"open",   "write",  "fsync",          "link",
                                            "rename", "unlink", "directory fsync"};
        made.append(QLatin1String(names[int(call)]) + QLatin1Char(' ') + path);
        if (calls++ != failAt)
            return 0;
        failed = call;
        failedPath = path;
        return error;
    }
};

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Which save: of a plain or an encrypted NotePad, with or without backups, over its own file or
// over one another program changed meanwhile (the user answers <Yes>: overwrite it, the file on
// the disk going into the backups, or beside the NotePad as ".Changed-" without them).
struct Scenario {
    bool encrypted = false;
    int backups = 0;
    bool changedOnDisk = false;
    // The file holds a sheet too long to save, and no copy of the whole file is kept yet: the
    // save keeps one before it cuts the sheet.
    bool longSheet = false;
};

const QString Password = QStringLiteral("open sesame");

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestSaveFailures : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QDir home; // the same path for every run: a plain file names it
    std::unique_ptr<fake::FakeServices> fakes;
    Session session;
    RecordingView view;
    QByteArray oldBytes;     // the NotePad file before the save
    QByteArray changedBytes; // what another program wrote, when it did
    int totalCases = 0;

    QString file(const QString &name) const { return home.filePath(name); }
    QString notePadPath() const { return file(QStringLiteral("Work.ini")); }

    NotePad notePad(const QString &text, const Scenario &s) const
    {
        NotePad np = defaultNotePad(2);
        // Not the present minute the defaults take: every run must write the same bytes.
        np.LastCheck = 12345678;
        np.Sheets[0].Text = text;
        np.Sheets[1].Text = QStringLiteral("second sheet\r\nof two lines");
        np.AlarmLists[0].append(alarmLine(QStringLiteral("Call home"), QString()));
        np.NumberOfBackups = qint16(s.backups);
        np.NotePadPassword = s.encrypted ? Password : QString();
        return np;
    }

    // A fresh directory: the NotePad saved a few times (so that backups are there), then changed
    // in memory; another program may have written the file since.
    void prepare(const Scenario &s)
    {
        home = QDir(top.filePath(QStringLiteral("home")));
        QVERIFY(home.removeRecursively());
        QVERIFY(QDir().mkpath(home.path()));
        fakes = std::make_unique<fake::FakeServices>();
        // <Yes> to "Changed on the Disk": overwrite it.
        fakes->dialogs.fallback = MsgAnswer::Yes;
        session = Session();
        session.ProgramDirectory = home.path();
        session.CurrentNotePadFile = QStringLiteral("Work.ini");
        session.SavingEnabled = true;
        session.PasswordSeed = s.encrypted ? PasswordSeed(Password) : 1.0f;
        FileLayer real;
        for (int i = 0; i < 3; ++i) {
            session.notepad = notePad(QStringLiteral("old text %1").arg(i), s);
            QVERIFY(SaveNotePad({session, *fakes, real}, view));
        }
        if (s.changedOnDisk) {
            NotePad other = notePad(QStringLiteral("written by another program"), s);
            other.NotePadPassword.clear();
            changedBytes = writeNotePad(other, 1.0f, home.path());
            put(notePadPath(), changedBytes);
        }
        if (s.longSheet) {
            QByteArray bytes = contents(notePadPath());
            bytes.replace("Text=second sheet", "Text=" + QByteArray(70000, 'b'));
            put(notePadPath(), bytes);
            const ReadResult r = readNotePad(bytes, {});
            QVERIFY(r.ok);
            session.notepad = r.notepad;
            session.KnownFile = stampOf(notePadPath(), contentHash(bytes));
            session.WholeCopyKept = false;
        }
        oldBytes = contents(notePadPath());
        session.notepad.Sheets[0].Text = QStringLiteral("the new text");
        session.notepad.UnsavedChanges = true;
        fakes->dialogs.messages.clear();
    }

    bool loads(const QString &path) const
    {
        const ReadResult r = readNotePad(contents(path), [] { return std::optional(Password); });
        return r.ok;
    }
    QStringList names(const QString &pattern) const
    {
        return home.entryList({pattern}, QDir::Files | QDir::Hidden);
    }

private slots:
    void everyCallOfASave_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("plain, no backups") << Scenario{false, 0, false};
        QTest::newRow("plain, backups") << Scenario{false, 3, false};
        QTest::newRow("encrypted, no backups") << Scenario{true, 0, false};
        QTest::newRow("encrypted, backups") << Scenario{true, 3, false};
        QTest::newRow("changed on disk, kept beside") << Scenario{false, 0, true};
        QTest::newRow("changed on disk, into the backups") << Scenario{false, 3, true};
        QTest::newRow("encrypted, changed on disk, kept beside") << Scenario{true, 0, true};
        QTest::newRow("a sheet too long, the whole copy first") << Scenario{false, 3, false, true};
        QTest::newRow("a sheet too long, no backups") << Scenario{false, 0, false, true};
    }
    void everyCallOfASave()
    {
        QFETCH(Scenario, scenario);

        // The save with nothing failing: its calls, and the file it writes.
        prepare(scenario);
        InjectingFiles counting;
        QVERIFY(SaveNotePad({session, *fakes, counting}, view));
        const QByteArray newBytes = contents(notePadPath());
        QVERIFY(newBytes != oldBytes);
        const int points = counting.calls;
        QVERIFY2(points >= 5, qPrintable(counting.made.join(u'\n')));

        QStringList faults;
        const int errors[] = {EIO, ENOSPC, EACCES, EROFS};
        for (int point = 0; point < points; ++point) {
            for (int error : errors) {
                prepare(scenario);
                InjectingFiles files;
                files.failAt = point;
                files.error = error;
                const bool saved = SaveNotePad({session, *fakes, files}, view);
                ++totalCases;
                const QString where = QStringLiteral("%1 failing with %2 (call %3 of %4): ")
                                          .arg(files.made.value(point))
                                          .arg(QString::fromLocal8Bit(std::strerror(error)))
                                          .arg(point + 1)
                                          .arg(points);
                auto fault = [&](const QString &what) { faults.append(where + what); };

                const QByteArray now = contents(notePadPath());
                if (now != oldBytes && now != newBytes)
                    fault(QStringLiteral("the NotePad file is neither old nor new"));
                if (saved && now != newBytes)
                    fault(QStringLiteral("the save says it saved, but the file is not new"));
                if (saved == session.notepad.UnsavedChanges)
                    fault(QStringLiteral("UnsavedChanges does not follow the outcome"));
                const QString reason = QString::fromLocal8Bit(std::strerror(error));
                const bool told =
                    std::any_of(fakes->dialogs.messages.cbegin(), fakes->dialogs.messages.cend(),
                                [&](const fake::Message &m) { return m.text.contains(reason); });
                if (!saved && !told)
                    fault(QStringLiteral("failed without the system's reason: ") +
                          fakes->dialogs.lastText());
                // Only another program's change is one: a disk that fails to read the file is not.
                const bool blamed =
                    std::any_of(fakes->dialogs.messages.cbegin(), fakes->dialogs.messages.cend(),
                                [](const fake::Message &m) {
                                    return m.text.contains(QLatin1String("Changed on the Disk"));
                                });
                if (!scenario.changedOnDisk && blamed)
                    fault(QStringLiteral("asks about a change by another program"));
                for (const QString &backup : names(QStringLiteral("Work.ini.Backup-??.log")))
                    if (!loads(file(backup)))
                        fault(backup + QStringLiteral(" does not load"));
                // A temporary file whose own removal was the call failed is the only one left;
                // the next save clears it.
                for (const QString &temp : names(QStringLiteral("~*")))
                    if (!(files.failed == FileLayer::Call::Unlink &&
                          files.failedPath == file(temp)))
                        fault(temp + QStringLiteral(" is left"));
                if (scenario.longSheet && now == newBytes) {
                    // Cut only with the whole file kept.
                    bool kept = false;
                    for (const QString &name : names(QStringLiteral("Work.ini.Whole-*.txt")))
                        kept = kept || contents(file(name)) == oldBytes;
                    if (!kept)
                        fault(QStringLiteral("the sheet is cut without a copy of the whole"));
                }
                if (scenario.changedOnDisk) {
                    // The other program's file is nowhere lost.
                    bool kept = now == changedBytes;
                    for (const QString &name : names(QStringLiteral("Work.ini.*")))
                        kept = kept || contents(file(name)) == changedBytes;
                    if (!kept)
                        fault(QStringLiteral("the file another program wrote is lost"));
                }

                // Nothing fails now: the next save completes.
                const qsizetype before = fakes->dialogs.messages.size();
                FileLayer real;
                const bool next = SaveNotePad({session, *fakes, real}, view);
                if (!next)
                    fault(QStringLiteral("the next save fails: ") + fakes->dialogs.lastText());
                for (qsizetype m = before; m < fakes->dialogs.messages.size(); ++m)
                    if (!scenario.changedOnDisk &&
                        fakes->dialogs.messages[m].icon == MsgIcon::Question)
                        fault(QStringLiteral("the next save asks: ") +
                              fakes->dialogs.messages[m].text);
                if (!names(QStringLiteral("~*")).isEmpty())
                    fault(QStringLiteral("a temporary file is left after the next save"));
                if (!loads(notePadPath()))
                    fault(QStringLiteral("the NotePad does not load after the next save"));
            }
        }
        qInfo("%s: %d failure points, %d cases", QTest::currentDataTag(), points,
              points * int(std::size(errors)));
        for (const QString &f : std::as_const(faults))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) +
                                              QStringLiteral(" faults, each shown above")));
    }

    void cleanupTestCase() { qInfo("%d cases in all", totalCases); }
};

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
