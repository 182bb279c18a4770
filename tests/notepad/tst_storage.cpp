// Loading and saving NotePad files: the paths of LoadNotePad, the backup rotation, failed saves
// and the default settings.
#include "tests/notepad/Fixtures.h"

#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadName.h"
#include "platform/fake/Fakes.h"
#include "tests/FileSizeLimit.h"

#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

using namespace qel;
using namespace qel::test;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same here. Tests that must tell them apart ask QFile::exists.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plays the other program that writes a file without the file layer under test. QFile's destructor
// closes and flushes it, so the bytes are on the disk when this returns. A failing QVERIFY leaves
// only this helper, not the test that called it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every file of a directory with its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    // The map sorts by name, so two snapshots compare equal whatever order the directory lists its
    // files in. Without QDir::System a pipe is not listed, which keeps contents() from opening one
    // and waiting for a writer.
    QMap<QString, QByteArray> m;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        m[name] = contents(dir + QLatin1Char('/') + name);
    return m;
}

// A file whose reading fails beyond its first 100 KB, as a bad disk sector would.
class FailingFile : public QFile {
public:
    // The reason is handed out as the device's error string when a read fails, so a test can look
    // for the same words in the message the user gets.
    FailingFile(const QString &path, QString reason) : QFile(path), reason_(std::move(reason)) {}

protected:
    // Judges the end of the request, not the bytes the file holds. A read of 64 KB at position 0
    // ends at 65,536 and passes, the next one would end at 131,072 and fails, and one that ends at
    // exactly 102,400 still passes.
    qint64 readData(char *data, qint64 max) override
    {
        if (pos() + max > 100 * 1024) {
            // The string has to be set before returning -1, because -1 alone says that the read
            // failed but not why.
            setErrorString(reason_);
            return -1;
        }
        return QFile::readData(data, max);
    }

private:
    QString reason_;
};

// A file layer that fails one operation with a given description.
class FailingFiles : public FileLayer {
public:
    // Each step stands for one point of a load or save: Write fails writeTemporary, Keep fails
    // keepAs, the two Replace steps fail a rename chosen by its target, Read fails the opening
    // itself, and ReadMidway opens well and fails later, while the bytes are read.
    enum Step { Write, Keep, ReplaceBackup, ReplaceNotePad, Read, ReadMidway };
    Step step;
    QString error;
    FailingFiles(Step s, QString e) : step(s), error(std::move(e)) {}

    // For every step but Write this is the real operation, so a save reaches the later step that
    // is to fail with a real temporary file on the disk.
    bool writeTemporary(const QString &dir, const QString &base, const QByteArray &bytes,
                        QString &temp, QString &err) override
    {
        if (step != Write)
            return FileLayer::writeTemporary(dir, base, bytes, temp, err);
        // A full disk: part of the file got written before the failure.
        FileLayer::writeTemporary(dir, base, bytes.left(bytes.size() / 2), temp, err);
        // The half-written file is removed here, as the layer's own failure would do, so a test
        // that finds a leftover has found one made by the save.
        FileLayer::remove(temp);
        // Set last, because the real write above was handed the same err and may have changed it.
        err = error;
        return false;
    }
    ReadOutcome open(const QString &path, qint64 maxSize, std::unique_ptr<QFile> &file,
                     QString &err) override
    {
        if (step == Read) {
            err = error;
            return ReadOutcome::Failed;
        }
        // The real layer opens first, so its checks of kind and size still decide. Only a file it
        // would have let through is swapped for one that fails midway.
        const ReadOutcome outcome = FileLayer::open(path, maxSize, file, err);
        if (step == ReadMidway && outcome == ReadOutcome::Read) {
            // Opened a second time on the same path, and unbuffered, so that readData sees the
            // sizes the caller asks for instead of the fills of QIODevice's own buffer.
            auto failing = std::make_unique<FailingFile>(path, error);
            if (!failing->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                return ReadOutcome::Failed;
            // The assignment closes and deletes the file the real layer had opened. The caller
            // still gets the outcome Read and meets the error only when it reads on.
            file = std::move(failing);
        }
        return outcome;
    }
    bool keepAs(const QString &from, const QString &to, QString &err, bool &missing) override
    {
        if (step != Keep)
            return FileLayer::keepAs(from, to, err, missing);
        // Cleared so that the caller sees a file that is there but cannot be kept, not one that is
        // absent.
        missing = false;
        err = error;
        return false;
    }
    bool replace(const QString &from, const QString &to, QString &err) override
    {
        // One call serves both renames of a save, so the target's ending tells them apart:
        // "Work.ini.Backup-01.log" is a backup, "Work.ini" the NotePad itself. Without this the
        // two Replace steps would fail the same rename.
        const bool backup = to.endsWith(QLatin1String(".log"));
        if ((step == ReplaceBackup && backup) || (step == ReplaceNotePad && !backup)) {
            err = error;
            return false;
        }
        return FileLayer::replace(from, to, err);
    }
};

} // namespace

// Lets the enum travel through a QVariant, which the addColumn and QFETCH of
// failedSaveLosesNothing need.
Q_DECLARE_METATYPE(FailingFiles::Step)

class TestStorage : public QObject {
    Q_OBJECT

    QTemporaryDir *home = nullptr;
    // Made in init and deleted in cleanup, so queued answers and recorded messages do not pass
    // from one row to the next.
    fake::FakeServices *fakes = nullptr;
    Session session;
    FileLayer realFiles;
    // Points to the layer the next load or save uses. init does not set it back, so a test that
    // points it to a local layer must restore it before that layer is destroyed.
    FileLayer *files = &realFiles;
    RecordingView view;

    // Built anew for each call, so a change of files or fakes takes effect with the next load or
    // save.
    StorageContext store() { return {session, *fakes, *files}; }

    QString dir() const { return home->path(); }
    QString file(const QString &name) const { return dir() + QLatin1Char('/') + name; }
    QString notePadPath() const { return session.currentNotePadPath(); }

    // Replaces the whole NotePad in the session and writes it through the current layer. The
    // session then knows the file as its own, so a following save asks nothing as long as nobody
    // else writes it. A password needs session.PasswordSeed set before this call.
    void saveSample(const NotePad &np)
    {
        session.notepad = np;
        QVERIFY(SaveNotePad(store(), view));
    }

private slots:
    void init()
    {
        // Qt Test runs this before each test function, and before each row of one with data, so
        // every row starts in an empty directory with a new session.
        home = new QTemporaryDir;
        // The environment belongs to the whole process, so it has to follow the new directory each
        // time; after cleanup it names one that is gone.
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        fakes = new fake::FakeServices;
        session = Session();
        session.ProgramDirectory = home->path();
        session.CurrentNotePadFile = QStringLiteral("Work.ini");
        // A new view also drops an onSync callback that an earlier test left in it, besides the
        // counts and captions.
        view = RecordingView();
    }
    void cleanup()
    {
        // Runs after a failed test as well. Deleting the QTemporaryDir removes the directory with
        // all it holds, so tests need not tidy up their backups and copies.
        delete fakes;
        delete home;
    }

    void missingCurrentNotePadStartsFresh()
    {
        QString path = notePadPath();
        // A current NotePad that does not exist is no error: the load builds a default one, saves
        // it and reports Loaded, without a message.
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        QCOMPARE(view.mainCaption, QStringLiteral("Work - Qel v4.10 by Brenhold"));
        QCOMPARE(view.loadingCaptions.first(), QStringLiteral("Loading NotePad \"Work\"..."));
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(session.LoadingProgress, -1);
        QVERIFY(session.JustLoaded);
        QCOMPARE(view.loadsStarted, 1);
        QCOMPARE(view.loadsFinished, 1);
        QVERIFY(view.shown > 0);

        // Read from the disk and not from the session, which shows that the load itself has
        // written the new NotePad.
        const ReadResult r = readNotePad(contents(path), {});
        QVERIFY(r.ok);
        QCOMPARE(r.notepad.NumberOfSheets, 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(r.notepad.Sheets[size_t(i)].Caption, QStringLiteral("-"));
        // The last term is the minute of the day: 11 * 60 + 59 = 719, one minute before noon. The
        // whole sum is 105,928,769.
        QCOMPARE(r.notepad.AlarmLists[0].size() + r.notepad.AlarmLists[1].size(), 0);
        // Noon of 1 January 2026 less one minute, as the fake clock has it.
        QCOMPARE(r.notepad.LastCheck, (365LL * 2026 - 728905 + 7 + 1) * 10000 - 75 * 26 + 719);
        QVERIFY(QDir(dir()).entryList({"*.log"}).isEmpty()); // nothing to back up
        QVERIFY(session.LastSaveOK);
    }

    void loadsTheFileIntoTheSession()
    {
        NotePad np = defaultNotePad(3);
        np.Sheets[2].Text = QStringLiteral("three");
        np.CurrentSheet = 2;
        saveSample(np);
        // Emptied so that the values checked below can only have come from the file.
        session.notepad = NotePad();
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        QCOMPARE(session.notepad.Sheets[2].Text, QStringLiteral("three"));
        QCOMPARE(session.notepad.CurrentSheet, 2);
        QCOMPARE(view.refreshed, 1);
        // The progress runs to one more than the size of the file, and the last value reported has
        // to reach that maximum, or the bar would stop short of its end.
        QCOMPARE(view.maximum, QFileInfo(path).size() + 1);
        QCOMPARE(view.values.last(), view.maximum);
        // The load leaves the stamp and the fingerprint of the bytes it read, the record that lets
        // a later save tell its own file from one changed meanwhile.
        QCOMPARE(session.KnownFile, stampOf(path, contentHash(contents(path))));
    }

    // The fingerprint of a file read piece by piece is that of its bytes, whatever the pieces.
    void contentHashIgnoresThePieces()
    {
        QByteArray bytes(100000, Qt::Uninitialized);
        // The second term keeps blocks of equal length from being equal. Byte 0 is 0 and byte
        // 16,384 is 65, while i * 7 alone would give 0 for both, and a hasher that mixed up its
        // blocks could go unnoticed.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 251);
        const QByteArray whole = contentHash(bytes);
        // The sizes lie far below 16,384, just around it and well above it. None of them divides
        // the work evenly but 1: pieces of 16,384 leave a last one of 1,696 bytes, pieces of
        // 65,536 leave 34,464.
        for (qsizetype piece : {1, 7, 16383, 16384, 16385, 65536}) {
            ContentHasher hasher;
            // std::min shortens the last piece, because sliced must not reach beyond the end of
            // the array.
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                hasher.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
            QCOMPARE(hasher.result(), whole);
        }
        QByteArray changed = bytes;
        // One flipped bit in the middle, one zero byte more and one byte less must each give
        // another fingerprint, so neither the inside of a large file nor its length is left out.
        changed[70000] = char(changed[70000] ^ 1);
        QVERIFY(contentHash(changed) != whole);
        QVERIFY(contentHash(bytes + '\0') != whole);
        QVERIFY(contentHash(bytes.chopped(1)) != whole);
    }

    void failedLoadOfAnotherFileKeepsTheNotePad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cancel");
        // Empty bytes mean that no file is made at all. "huge" is a mark as well: the test puts a
        // large file in its place.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("corrupted") << QByteArray("\r\nnot a NotePad\r\n") << false;
        NotePad enc = defaultNotePad(2);
        enc.NotePadPassword = QStringLiteral("other");
        const QByteArray encrypted = writeNotePad(enc, PasswordSeed(enc.NotePadPassword), "/x");
        QTest::newRow("wrong password") << encrypted << false;
        QTest::newRow("password cancelled") << encrypted << true;
        QTest::newRow("far too large") << QByteArray("huge") << false;
    }
    void failedLoadOfAnotherFileKeepsTheNotePad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cancel);
        NotePad np = defaultNotePad(4);
        np.NotePadPassword = QStringLiteral("mine!");
        // The seed is kept in the session beside the NotePad and is set by hand to match the
        // password. A failed load must give back both, or the next save would encrypt with a seed
        // that does not fit the password.
        session.PasswordSeed = PasswordSeed(np.NotePadPassword);
        saveSample(np);
        const NotePad before = session.notepad;
        const QString other = file(QStringLiteral("Other.ini"));
        if (!bytes.isEmpty())
            put(other, bytes);
        if (bytes == "huge") {
            // A valid NotePad comes first, so the size is the only thing that can refuse it: 65 MB
            // is over the limit of 64 MB.
            put(other, writeNotePad(defaultNotePad(2), 0, dir()));
            QFile f(other);
            QVERIFY(f.resize(65LL * 1024 * 1024)); // sparse: lines after the last key
        }
        // Queued for each row that does not cancel, though only the encrypted file asks for it.
        // With nothing queued the password dialog counts as cancelled.
        if (!cancel)
            fakes->password.answers.enqueue(QStringLiteral("wrong"));
        QString path = other;
        // For a file other than the current NotePad, missing, damaged, too large and wrongly
        // decrypted all come back as Corrupted. The load shows no message and does not end the
        // program, as it would for the current one; the caller has to act on the outcome.
        QCOMPARE(LoadNotePad(store(), path, view),
                 cancel ? LoadOutcome::Cancelled : LoadOutcome::Corrupted);
        QVERIFY(session.notepad == before);
        QCOMPARE(session.PasswordSeed, PasswordSeed(np.NotePadPassword));
        QCOMPARE(view.ended, 0);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(session.LoadingProgress, -1);
    }

    void encryptedNotePadAsksWithTheCaption()
    {
        // Long enough to be cut in both captions checked below, each with its own limit.
        session.CurrentNotePadFile =
            QStringLiteral("A NotePad With a Rather Long Name, Longer Than "
                           "Twenty.ini");
        NotePad np = defaultNotePad(2);
        np.NotePadPassword = QStringLiteral("s3cret");
        session.PasswordSeed = PasswordSeed(np.NotePadPassword);
        saveSample(np);
        const QString name = session.CurrentNotePadFile;
        // Drops the password and the seed, so the load has to ask for the one and work out the
        // other. The directory and the file's name must then be set again for notePadPath.
        session = Session();
        session.ProgramDirectory = dir();
        session.CurrentNotePadFile = name;
        fakes->password.answers.enqueue(QStringLiteral("s3cret"));
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        QCOMPARE(fakes->password.captions,
                 QStringList{"Qel - PassWord Required for the NotePad \"A NotePad With a Ra...\""});
        QCOMPARE(session.notepad.NotePadPassword, QStringLiteral("s3cret"));
        QCOMPARE(session.PasswordSeed, PasswordSeed(QStringLiteral("s3cret")));
        // 59 characters are kept before the dots: the name takes 53 of them and " - Qel" the other
        // 6.
        QCOMPARE(view.mainCaption,
                 QStringLiteral("A NotePad With a Rather Long Name, Longer Than Twenty - Qel..."));
    }

    void encryptedCurrentNotePadThatDoesNotDecryptIsFatal()
    {
        NotePad np = defaultNotePad(2);
        np.NotePadPassword = QStringLiteral("s3cret");
        session.PasswordSeed = PasswordSeed(np.NotePadPassword);
        saveSample(np);
        const QByteArray before = contents(notePadPath());
        // Differs from the right password in the case of one letter only, so the comparison must
        // not fold case.
        fakes->password.answers.enqueue(QStringLiteral("S3cret"));
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Ended);
        QCOMPARE(view.ended, 1);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message m = fakes->dialogs.messages.first();
        // A wrong password cannot be told from a damaged file once the decrypted bytes make no
        // sense, so the message names both. It does not offer to delete the file, which may be
        // perfectly good.
        QCOMPARE(m.text, "The PassWord Is INCORRECT Or The Current NotePad (\"" + path +
                             "\") Is CORRUPTED.");
        QCOMPARE(m.title, QStringLiteral("Qel Fatal Error!"));
        QCOMPARE(m.icon, MsgIcon::Stop);
        QCOMPARE(contents(notePadPath()), before);
    }

    void corruptedCurrentNotePad_data()
    {
        // One answer for each question expected. The number of messages is compared with the
        // length of this list, so a question too many or too few fails the row.
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("keep it") << QList<MsgAnswer>{MsgAnswer::No} << false;
        QTest::newRow("not really") << QList<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::No} << false;
        QTest::newRow("delete it") << QList<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::Yes} << true;
    }
    void corruptedCurrentNotePad()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, replaced);
        QByteArray bad = writeNotePad(defaultNotePad(2), 0, dir());
        // A single flag outside 0 and 1 is enough for the reader to refuse the whole file; the
        // rest of it stays valid.
        bad.replace("AlwaysOnTop=0", "AlwaysOnTop=2");
        put(notePadPath(), bad);
        for (MsgAnswer a : answers)
            fakes->dialogs.answers.enqueue(a);
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view),
                 replaced ? LoadOutcome::Loaded : LoadOutcome::Ended);
        QCOMPARE(view.ended, replaced ? 0 : 1);
        const auto &msgs = fakes->dialogs.messages;
        QCOMPARE(msgs.size(), answers.size());
        QCOMPARE(msgs[0].text,
                 "The Current NotePad (\"" + path + "\") Is CORRUPTED. Do You Want to DELETE It?");
        QCOMPARE(msgs[0].icon, MsgIcon::Question);
        // Buttons count from 0, so 1 is <No>: pressing Enter without reading deletes nothing, here
        // and in the second question.
        QCOMPARE(msgs[0].defaultButton, 1);
        if (msgs.size() > 1) {
            QCOMPARE(msgs[1].text,
                     QStringLiteral("Do You REALLY Want to Delete the Current NotePad?"));
            QCOMPARE(msgs[1].icon, MsgIcon::Stop);
            QCOMPARE(msgs[1].defaultButton, 1);
        }
        if (replaced) {
            QVERIFY(readNotePad(contents(notePadPath()), {}).ok);
            // The corrupted file went into the backup rotation.
            QCOMPARE(contents(file(QStringLiteral("Work.ini.Backup-01.log"))), bad);
        } else {
            QCOMPARE(contents(notePadPath()), bad);
        }
    }

    // A NotePad that is there but cannot be read now is never replaced, moved or rotated.
    void unreadableCurrentNotePadIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("input/output error") << "failing"
                                            << "Input/output error";
        QTest::newRow("input/output error in mid-file") << "midway"
                                                        << "Input/output error";
        // Read whole before the password is asked: nobody is asked for a file that cannot be read.
        QTest::newRow("encrypted, input/output error in mid-file") << "midway encrypted"
                                                                   << "Input/output error";
        QTest::newRow("a directory in its place") << "directory"
                                                  << "Is a directory";
        QTest::newRow("far too large") << "huge"
                                       << "The File Is Larger Than 64 MB";
        QTest::newRow("a link to a missing file") << "dangling link"
                                                  << "It Is a Link to a Missing File";
#ifdef Q_OS_UNIX
        // Opening a pipe waits for a writer: the start would hang without a window.
        QTest::newRow("a named pipe in its place") << "pipe"
                                                   << "It Is Not a Regular File";
#endif
    }
    void unreadableCurrentNotePadIsLeftAlone()
    {
        // The kind is read in parts: "midway encrypted" begins like the midway rows and also ends
        // in "encrypted", so it gets both the long sheets and the password.
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        NotePad np = defaultNotePad(3);
        // Not 0, so that a NotePad which reached the session from the file would show in the last
        // checks.
        np.NumberOfBackups = 12;
        np.Sheets[0].Text = QStringLiteral("precious");
        // Two sheets of 65,000 characters make at least 130,000 bytes, beyond the 102,400 at which
        // FailingFile starts to fail. A smaller NotePad could be read whole and the row would test
        // nothing.
        if (kind.startsWith("midway")) // well past the first pieces read
            np.Sheets[1].Text = np.Sheets[2].Text = QString(65000, QLatin1Char('m'));
        if (kind.endsWith("encrypted")) {
            np.NotePadPassword = QStringLiteral("Secret!");
            session.PasswordSeed = PasswordSeed(np.NotePadPassword);
        }
        saveSample(np);
        // The second save makes a backup, so the directory holds one that a rotation would be seen
        // to touch.
        QVERIFY(SaveNotePad(store(), view));
        FailingFiles failing(
            kind.startsWith("midway") ? FailingFiles::ReadMidway : FailingFiles::Read, reason);
        // Switched only after the saves above, which need the real layer. The other kinds keep it,
        // because there the file system itself gives the reason.
        if (kind == "failing" || kind.startsWith("midway"))
            files = &failing;
        // Runs also when a failing check returns early. It is declared after the failing layer and
        // so destroyed before it, which means files never points to a dead object.
        const auto restore = qScopeGuard([this] { files = &realFiles; });
        // This kind and those below take the file's place after the saves, so the load meets a
        // path that once held a good NotePad.
        if (kind == "directory") {
            QVERIFY(QFile::remove(notePadPath()));
            QVERIFY(QDir(dir()).mkpath(QStringLiteral("Work.ini/inside")));
        }
        if (kind == "huge")
            QVERIFY(QFile(notePadPath()).resize(65LL * 1024 * 1024));
        if (kind == "dangling link") {
            QVERIFY(QFile::remove(notePadPath()));
            QVERIFY(QFile::link(QStringLiteral("Gone.ini"), notePadPath()));
        }
#ifdef Q_OS_UNIX
        if (kind == "pipe") {
            QVERIFY(QFile::remove(notePadPath()));
            QCOMPARE(::mkfifo(QFile::encodeName(notePadPath()).constData(), 0600), 0);
        }
#endif
        // Taken after the path was tampered with, so the comparison at the end shows only what the
        // load did.
        const auto before = snapshot(dir());
        // Emptied so that a change to the session made by the load would be visible.
        session.notepad = NotePad();

        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Ended);
        QCOMPARE(view.ended, 1);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message m = fakes->dialogs.messages.first();
        QCOMPARE(m.text, "Qel Can NOT Read the Current NotePad (\"" +
                             QDir::toNativeSeparators(path) + "\"):\r\n\r\n" + reason +
                             ".\r\n\r\nThe File Is Left As It Is and Qel Ends.");
        QCOMPARE(m.title, QStringLiteral("Qel Fatal Error!"));
        QCOMPARE(m.icon, MsgIcon::Stop);
        QCOMPARE(snapshot(dir()), before);
        // The session still holds the empty NotePad set above: neither the 12 backups of the file
        // nor the values of a default NotePad got into it.
        QCOMPARE(session.notepad.NumberOfBackups, 0); // no defaults were applied
        QVERIFY(fakes->password.captions.isEmpty());
    }

    // Another program changed the file since Qel read it: the user decides, and the file from the
    // disk is never lost.
    void changedOnDiskAsksBeforeSaving_data()
    {
        // Three of the answers are marks for the test and not buttons to press: Ok stands for an
        // unattended save, Abort for an unattended one without backups, and Ignore for an
        // overwrite without backups.
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("sameSizeAndTime");
        QTest::newRow("overwrite") << MsgAnswer::Yes << false;
        QTest::newRow("load from the disk") << MsgAnswer::No << false;
        QTest::newRow("cancel") << MsgAnswer::Cancel << false;
        QTest::newRow("same size and time") << MsgAnswer::Cancel << true;
        // The desktop session ends: nobody to ask, so the file goes into the backups, or beside
        // the NotePad when none are kept.
        QTest::newRow("unattended") << MsgAnswer::Ok << false;
        QTest::newRow("unattended without backups") << MsgAnswer::Abort << false;
        // No backups kept: the file from the disk is kept beside the NotePad.
        QTest::newRow("overwrite without backups") << MsgAnswer::Ignore << false;
    }
    void changedOnDiskAsksBeforeSaving()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, sameSizeAndTime);
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 3;
        np.Sheets[0].Text = QStringLiteral("as Qel saved it");
        saveSample(np);
        // The first save finds no file and makes no backup, this one makes Backup-01. The save
        // under test therefore uses Backup-02, the name checked further down.
        QVERIFY(SaveNotePad(store(), view)); // no question while nobody else writes
        QVERIFY(fakes->dialogs.messages.isEmpty());

        NotePad theirs = np;
        theirs.Sheets[0].Text = QStringLiteral("as a sync tool put it");
        QByteArray other = writeNotePad(theirs, 0, dir());
        if (sameSizeAndTime) {
            // Only the case of a word differs, so the length stays the same and, with the old time
            // put back, the content alone can show the change.
            theirs.Sheets[0].Text = QStringLiteral("as Qel SAVED it");
            other = writeNotePad(theirs, 0, dir());
            QCOMPARE(other.size(), contents(notePadPath()).size());
        }
        // Read before put changes it, to be set again afterwards.
        const QDateTime stamp = QFileInfo(notePadPath()).lastModified();
        put(notePadPath(), other);
        if (sameSizeAndTime) {
            // Opened once more after the writing is done, as writing would move the time on again.
            QFile f(notePadPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        // The edit goes into the second sheet while the other program changed the first, so each
        // result shows whose NotePad it came from.
        session.notepad.Sheets[1].Text = QStringLiteral("typed in Qel");
        session.notepad.UnsavedChanges = true;
        const NotePad mine = session.notepad;
        const auto before = snapshot(dir());

        // Both marks mean that nobody can answer; the save must then decide alone and show no
        // dialog.
        session.Unattended = answer == MsgAnswer::Ok || answer == MsgAnswer::Abort;
        if (answer == MsgAnswer::Abort) {
            // Set only now, because the two saves above needed backups. With none kept there is no
            // rotation to take the other program's file, so it has to be found under a name of its
            // own.
            session.notepad.NumberOfBackups = 0;
            QVERIFY(SaveNotePad(store(), view));
            QVERIFY(fakes->dialogs.messages.isEmpty());
            const QStringList kept = QDir(dir()).entryList({"Work.ini.Changed-*.txt"});
            QCOMPARE(kept.size(), 1);
            QCOMPARE(contents(file(kept.first())), other);
            QCOMPARE(readNotePad(contents(notePadPath()), {}).notepad.Sheets[1].Text,
                     QStringLiteral("typed in Qel"));
            return;
        }
        if (answer == MsgAnswer::Ignore) {
            session.notepad.NumberOfBackups = 0;
            // From here on the mark becomes the real answer <Yes>.
            answer = MsgAnswer::Yes;
            fakes->dialogs.answers.enqueue(answer);
            QVERIFY(SaveNotePad(store(), view));
            QVERIFY(fakes->dialogs.lastText().contains("(the File on the Disk Is Kept beside It)"));
            const QStringList kept = QDir(dir()).entryList({"Work.ini.Changed-*.txt"});
            QCOMPARE(kept.size(), 1);
            QCOMPARE(contents(file(kept.first())), other);
            // The mask takes the rights of the group and of others. The copy must have none of
            // them, even if the file it was made from did.
            QCOMPARE(QFileInfo(file(kept.first())).permissions() & 0x0077,
                     QFileDevice::Permissions());
            QCOMPARE(readNotePad(contents(notePadPath()), {}).notepad.Sheets[1].Text,
                     QStringLiteral("typed in Qel"));
            return;
        }
        // The unattended row queues its mark too, but the empty message list checked below proves
        // that it was not asked for.
        fakes->dialogs.answers.enqueue(answer);
        const bool saved = SaveNotePad(store(), view);
        if (session.Unattended) {
            QVERIFY(saved);
            QVERIFY(fakes->dialogs.messages.isEmpty());
            QCOMPARE(contents(file(QStringLiteral("Work.ini.Backup-02.log"))), other);
            return;
        }
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QVERIFY(m.text.startsWith("The Current NotePad (\"" + notePadPath() +
                                  "\") Was Changed on the Disk by Another Program"));
        QCOMPARE(m.buttons, MsgButtons::YesNoCancel);
        // The third button, <Cancel>: pressing Enter neither overwrites the file on the disk nor
        // drops the edits in memory.
        QCOMPARE(m.defaultButton, 2);
        switch (answer) {
        case MsgAnswer::Yes:
            QVERIFY(saved);
            QCOMPARE(readNotePad(contents(notePadPath()), {}).notepad.Sheets[1].Text,
                     QStringLiteral("typed in Qel"));
            QCOMPARE(contents(file(QStringLiteral("Work.ini.Backup-02.log"))), other);
            break;
        case MsgAnswer::No:
            // Counts as a success although nothing is written: the file on the disk is loaded
            // instead, so memory and disk agree again.
            QVERIFY(saved);
            QCOMPARE(snapshot(dir()), before);
            QCOMPARE(session.notepad.Sheets[0].Text, QStringLiteral("as a sync tool put it"));
            // The text typed in Qel is gone, which is what choosing the disk's version means.
            QVERIFY(session.notepad.Sheets[1].Text.isEmpty());
            QVERIFY(!session.notepad.UnsavedChanges);
            QVERIFY(view.shown > 0);
            // What was loaded is now what Qel knows: the next save asks nothing.
            QVERIFY(SaveNotePad(store(), view));
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            break;
        default:
            // <Cancel>, for both rows that use it. The directory and the NotePad in memory stay as
            // they were and the changes remain pending, so the user can save again later.
            QVERIFY(!saved);
            QVERIFY(!session.LastSaveOK);
            QCOMPARE(snapshot(dir()), before);
            QVERIFY(session.notepad == mine);
            QVERIFY(session.notepad.UnsavedChanges);
        }
    }

    // The same bytes put back with a new time (a sync tool, a copy) are no change to ask about.
    void sameBytesWithANewTimeSaveWithoutAQuestion()
    {
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 3;
        saveSample(np);
        // These bytes are expected in the backup at the end: the save without a question still
        // rotates the file as usual.
        const QByteArray same = contents(notePadPath());
        QFile f(notePadPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // An hour back, far more than the resolution of any file system's times, so the new time
        // surely differs.
        QVERIFY(f.setFileTime(QFileInfo(notePadPath()).lastModified().addSecs(-3600),
                              QFileDevice::FileModificationTime));
        f.close();
        session.notepad.Sheets[1].Text = QStringLiteral("typed in Qel");
        QVERIFY(SaveNotePad(store(), view));
        QVERIFY(fakes->dialogs.messages.isEmpty());
        // The number in the name is padded to two digits, so a LastBackup of 1 gives "Backup-01".
        QCOMPARE(contents(file(QStringLiteral("Work.ini.Backup-%1.log")
                                   .arg(session.notepad.LastBackup, 2, 10, QLatin1Char('0')))),
                 same);
    }

    // A text that another program made too long for a sheet: the user is told, and the whole
    // file stays beside the NotePad whatever the backups do.
    void longSheetsAreReportedAndKeptWhole()
    {
        NotePad np = defaultNotePad(3);
        // A single slot, which each save overwrites. The whole file would be lost with the second
        // save if it were kept there and not in a copy of its own.
        np.NumberOfBackups = 1;
        np.Sheets[1].Text = QStringLiteral("SECOND");
        np.Sheets[2].Text = QStringLiteral("THIRD");
        QByteArray bytes = writeNotePad(np, 0, dir());
        // Put into the bytes and not into the NotePad, as another program would do it. 70,000
        // characters are too long, and the 65,534 of the third sheet are just allowed, so the
        // message names sheet 2 alone.
        bytes.replace("Text=SECOND", "Text=" + QByteArray(70000, 'b'));
        bytes.replace("Text=THIRD", "Text=" + QByteArray(65534, 'c'));
        put(notePadPath(), bytes);

        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        // Loading does not cut the text. The user still has all of it in memory and can shorten or
        // move it before a save does the cutting.
        QCOMPARE(session.notepad.Sheets[1].Text.size(), 70000);
        const QStringList copies = QDir(dir()).entryList({"Work.ini.Whole-*.txt"});
        QCOMPARE(copies.size(), 1);
        const QString copy = file(copies.first());
        QCOMPARE(contents(copy), bytes);
        QCOMPARE(QFileInfo(copy).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.lastText(),
                 "The Text of the Sheet 2 of the NotePad \"" + QDir::toNativeSeparators(path) +
                     "\" Is Longer Than 65,534 Characters: the Next Save Keeps Only the First "
                     "65,534 Characters of Each.\r\n\r\nThe Whole File Is Kept in \"" +
                     QDir::toNativeSeparators(copy) + "\".");

        // Loading the same file again finds its copy; saves rotate around it.
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        // More saves than there are slots, so a copy that took part in the rotation would have
        // been replaced by now.
        for (int i = 0; i < 3; ++i)
            QVERIFY(SaveNotePad(store(), view));
        // The same single name as after the first load: loading the same content twice makes no
        // second copy.
        QCOMPARE(QDir(dir()).entryList({"Work.ini.Whole-*.txt"}), copies);
        QCOMPARE(contents(copy), bytes);
        // The last 4,466 of the 70,000 characters are dropped from the file; the copy checked
        // above still has them.
        QCOMPARE(readNotePad(contents(notePadPath()), {}).notepad.Sheets[1].Text.size(), 65534);
    }

    // A NotePad file its owner made read-only, or that another program deleted or moved away
    // since Qel saved it: the save asks first, and when nobody can answer (the end of the
    // desktop session) a read-only file is left alone and the NotePad goes beside it, owner-only
    // and out of the backups' rotation, while a missing file is written anew.
    void filesSetApart_data()
    {
        // The answer is given as an int; in the rows without a user it is 0 and not used. "saved"
        // is what SaveNotePad returns.
        QTest::addColumn<bool>("readOnly"); // else missing
        QTest::addColumn<bool>("unattended");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("read-only, No") << true << false << int(MsgAnswer::No) << false;
        QTest::newRow("read-only, Yes") << true << false << int(MsgAnswer::Yes) << true;
        QTest::newRow("read-only, nobody to ask") << true << true << 0 << false;
        QTest::newRow("missing, No") << false << false << int(MsgAnswer::No) << false;
        QTest::newRow("missing, Yes") << false << false << int(MsgAnswer::Yes) << true;
        QTest::newRow("missing, nobody to ask") << false << true << 0 << true;
    }
    void filesSetApart()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, unattended);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 2;
        np.Sheets[0].Text = QStringLiteral("old");
        saveSample(np);
        saveSample(np); // a backup is there
        const QByteArray old = contents(notePadPath());
        // Everything beside the NotePad itself, called before and after the save to show whether
        // the rotation moved.
        const auto backups = [this] {
            QMap<QString, QByteArray> m = snapshot(dir());
            m.remove(QStringLiteral("Work.ini"));
            return m;
        };
        const QMap<QString, QByteArray> backupsBefore = backups();
        // Mode 0444. On Unix a rename over a file depends on the rights of its directory and not
        // on its own, so the system would not stop the save: it has to look at the mode itself.
        if (readOnly)
            QVERIFY(QFile::setPermissions(notePadPath(), QFileDevice::ReadOwner |
                                                             QFileDevice::ReadGroup |
                                                             QFileDevice::ReadOther));
        else
            QVERIFY(QFile::remove(notePadPath()));
        session.notepad.Sheets[0].Text = QStringLiteral("new");
        session.notepad.UnsavedChanges = true;
        session.Unattended = unattended;
        fakes->dialogs.messages.clear();
        // Nothing is queued for an unattended save, and the empty message list below shows that no
        // dialog was opened.
        if (!unattended)
            fakes->dialogs.answers.enqueue(MsgAnswer(answer));

        // Writing the NotePad beside a read-only file does not count as saved: the result is false
        // and the changes stay pending, because the NotePad's own file is still the old one.
        QCOMPARE(SaveNotePad(store(), view), saved);
        QCOMPARE(session.notepad.UnsavedChanges, !saved);
        if (unattended) {
            QVERIFY(fakes->dialogs.messages.isEmpty());
        } else {
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            const fake::Message &m = fakes->dialogs.messages[0];
            QCOMPARE(m.icon, MsgIcon::Question);
            QCOMPARE(m.buttons, MsgButtons::YesNo);
            QVERIFY2(m.text.startsWith(readOnly ? "The NotePad Is Read-Only (\""
                                                : "The Current NotePad (\""),
                     qPrintable(m.text));
            QVERIFY(readOnly || m.text.contains("Was Deleted or Moved Away by Another Program"));
            QCOMPARE(m.defaultButton, readOnly ? 1 : 0); // replacing a protected file: No
        }
        const QByteArray now = contents(notePadPath());
        if (saved) {
            QCOMPARE(readNotePad(now, {}).notepad.Sheets[0].Text, QStringLiteral("new"));
        } else if (readOnly) {
            QCOMPARE(now, old);
        } else {
            // After <No> the missing file must not appear again in any form.
            QVERIFY(!QFile::exists(notePadPath()));
        }
        // The mode bits (the "User" flags tell what this process may do, which for the super-user
        // is everything).
        const auto mode = [](const QString &path) {
            // Leaves the digits for the owner, the group and others: 0x6644 becomes 0x6044.
            return QFileInfo(path).permissions() & 0x7077;
        };
        // A file replaced with <Yes> stays read-only but loses the rights of others, from 0444 to
        // 0400. With <No>, or with nobody to ask, the mode is untouched.
        if (readOnly)
            QCOMPARE(mode(notePadPath()), saved ? QFileDevice::ReadOwner
                                                : QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther);
        const QStringList unsaved = QDir(dir()).entryList({"Work.ini.Unsaved-*.txt"});
        if (readOnly && unattended) {
            QCOMPARE(unsaved.size(), 1);
            const QString aside = file(unsaved[0]);
            QCOMPARE(readNotePad(contents(aside), {}).notepad.Sheets[0].Text,
                     QStringLiteral("new"));
            QCOMPARE(mode(aside), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // Never rotated: the backups are as they were.
            QMap<QString, QByteArray> after = backups();
            // With the file set aside taken out, the rest must equal the earlier state byte for
            // byte.
            after.remove(unsaved[0]);
            QCOMPARE(after, backupsBefore);
        } else {
            QVERIFY(unsaved.isEmpty());
        }
    }

    // No room for the copy: the user is told why, and nothing half written stays behind. While
    // no copy of the whole is kept, a save that would cut the sheet is refused and says what to
    // do; once there is room, the save keeps the whole NotePad first.
    void longSheetsCopyThatCannotBeWritten()
    {
        NotePad np = defaultNotePad(2);
        np.Sheets[1].Text = QStringLiteral("SECOND");
        QByteArray bytes = writeNotePad(np, 0, dir());
        bytes.replace("Text=SECOND", "Text=" + QByteArray(70000, 'b'));
        put(notePadPath(), bytes);
        // Set after the NotePad is on the disk, because its more than 70,000 bytes could not be
        // written under a limit of 4,096.
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        QString path = notePadPath();
        // The outcome is kept until the limit is lifted, so the checks and their output run
        // without it. The load itself succeeds: a copy that cannot be made does not take the
        // NotePad from the user.
        const LoadOutcome outcome = LoadNotePad(store(), path, view);
        limit.lift();
        QCOMPARE(outcome, LoadOutcome::Loaded);
        QCOMPARE(session.notepad.Sheets[1].Text.size(), 70000);
        QVERIFY(fakes->dialogs.lastText().contains(
            "A Copy of the Whole File Can NOT Be Saved:\r\n\r\n" +
            QString::fromLocal8Bit(std::strerror(EFBIG)) + ".\r\n\r\nUntil One Is Kept"));
        // Neither a partial copy nor a temporary file may be listed here.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Work.ini"});

        session.notepad.UnsavedChanges = true;
        {
            // Holds only for this block, so the save further down has room again.
            test::FileSizeLimit still(4096);
            QVERIFY(!SaveNotePad(store(), view));
        }
        // The refusal comes before anything is replaced: the file, the change mark and the full
        // text in memory are all as before.
        QCOMPARE(contents(notePadPath()), bytes);
        QVERIFY(session.notepad.UnsavedChanges);
        QCOMPARE(session.notepad.Sheets[1].Text.size(), 70000);
        const QString refusal = fakes->dialogs.lastText();
        QVERIFY2(refusal.contains("Is Not Saved: the Text of the Sheet 2 Is Longer Than 65,534") &&
                     refusal.contains(QString::fromLocal8Bit(std::strerror(EFBIG))) &&
                     refusal.contains("Free Some Space on the Disk, or Shorten the Sheet"),
                 qPrintable(refusal));
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Work.ini"});

        // Room again: the whole file is kept first, then the save cuts the sheet.
        QVERIFY(SaveNotePad(store(), view));
        const QStringList copies = QDir(dir()).entryList({"Work.ini.Whole-*.txt"});
        QCOMPARE(copies.size(), 1);
        // The copy must be a complete NotePad with all 70,000 characters, while the file saved
        // after it has 65,534.
        const ReadResult whole = readNotePad(contents(file(copies[0])), {});
        QVERIFY(whole.ok);
        QCOMPARE(whole.notepad.Sheets[1].Text, QString(70000, 'b'));
        QCOMPARE(readNotePad(contents(notePadPath()), {}).notepad.Sheets[1].Text.size(), 65534);
    }

    // The longest name the name rule takes leaves room for every file kept beside the NotePad.
    void longestNameKeepsItsBackupsAndCopies()
    {
        // 223 bytes, 4 for ".ini" and 28 for the longest ending make 255, so one character more is
        // refused. The temporary file of a backup fits as well: "~", the 227 bytes of the file
        // name and ".Backup-NN.log.tmp" make 246.
        const QString name = QString(223, QLatin1Char('n'));
        QVERIFY(isNotePadName(name));
        QVERIFY(!isNotePadName(name + QLatin1Char('n')));
        session.CurrentNotePadFile = name + QStringLiteral(".ini");
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 2;
        np.Sheets[1].Text = QStringLiteral("SECOND");
        saveSample(np);
        QVERIFY(SaveNotePad(store(), view));
        QVERIFY(QFile::exists(notePadPath() + QStringLiteral(".Backup-01.log")));
        QByteArray bytes = contents(notePadPath());
        bytes.replace("Text=SECOND", "Text=" + QByteArray(70000, 'b'));
        put(notePadPath(), bytes);
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        QCOMPARE(QDir(dir()).entryList({session.CurrentNotePadFile + ".Whole-*.txt"}).size(), 1);
        QVERIFY(fakes->dialogs.lastText().contains("The Whole File Is Kept in"));

        // Changed by another program with no backups kept: its copy has the longest ending.
        session.notepad.NumberOfBackups = 0;
        // Writes the file with no backups kept, and makes it the one the session knows. The bytes
        // put back next then count as a change by another program.
        QVERIFY(SaveNotePad(store(), view));
        put(notePadPath(), bytes);
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        QVERIFY(SaveNotePad(store(), view));
        QCOMPARE(QDir(dir()).entryList({session.CurrentNotePadFile + ".Changed-*.txt"}).size(), 1);
    }

    // A NotePad that is a link stays a link: the save replaces the file it names.
    void linkedNotePad_data()
    {
        QTest::addColumn<bool>("outside");
        // Both rows load through the link; only the save treats them differently, by where the
        // target lies.
        QTest::newRow("file of the directory") << false;
        QTest::newRow("file elsewhere") << true;
    }
    void linkedNotePad()
    {
        QFETCH(bool, outside);
        QTemporaryDir elsewhere;
        const QString real = outside ? elsewhere.filePath(QStringLiteral("Real.ini"))
                                     : file(QStringLiteral("Real.ini"));
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 2;
        np.Sheets[0].Text = QStringLiteral("old");
        const QByteArray old = writeNotePad(np, 0, dir());
        put(real, old);
        // The link inside the directory has a relative target, which the system resolves from the
        // place of the link. The other one is absolute.
        QVERIFY(QFile::link(outside ? real : QStringLiteral("Real.ini"), notePadPath()));
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        session.notepad.Sheets[0].Text = QStringLiteral("new");

        const bool saved = SaveNotePad(store(), view);
        // A rename onto the link's own path would replace the link with a plain file, so the save
        // has to rename onto the target. This holds for the refused save as well.
        QVERIFY(QFileInfo(notePadPath()).isSymLink());
        if (outside) {
            QVERIFY(!saved);
            QCOMPARE(fakes->dialogs.lastText(),
                     "The Current NotePad (\"" + notePadPath() +
                         "\") Can NOT Be Saved:\r\n\r\nIt Is a Link to a File outside the "
                         "Directory \"" +
                         QDir::toNativeSeparators(dir()) + "\".");
            QCOMPARE(contents(real), old);
            // The link is listed as the file it leads to. That nothing else is there shows that
            // the refusal left no backup and no temporary file.
            QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Work.ini"});
        } else {
            QVERIFY(saved);
            QCOMPARE(readNotePad(contents(real), {}).notepad.Sheets[0].Text, QStringLiteral("new"));
            // The backup is named after the NotePad and not after the target, so the rotation
            // finds it whatever the link points to.
            QCOMPARE(contents(file(QStringLiteral("Work.ini.Backup-01.log"))), old);
            QVERIFY(fakes->dialogs.messages.isEmpty());
        }
    }

    // Everything Qel writes in the directory is its owner's only, also the backup of a file that
    // another program wrote with a wider mode.
    void filesAreOwnerOnly()
    {
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 3;
        saveSample(np);
        // Mode 0644, as a program with the usual defaults would leave it. This file becomes the
        // backup in the next save, so its rights must be narrowed on the way.
        QVERIFY(QFile::setPermissions(notePadPath(), QFileDevice::Permissions(0x6644)));
        QVERIFY(SaveNotePad(store(), view));
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser;
        for (const QString &name :
             {QStringLiteral("Work.ini"), QStringLiteral("Work.ini.Backup-01.log")})
            QCOMPARE(QFileInfo(file(name)).permissions(), ownerOnly);
    }

    // A write the system refuses part-way says why, in the system's words.
    void failingWriteGivesTheSystemsReason()
    {
        NotePad np = defaultNotePad(2);
        np.Sheets[0].Text = QString(20000, QLatin1Char('x'));
        // Set directly and not through saveSample, which demands that the save succeeds.
        session.notepad = np;
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        const bool saved = SaveNotePad(store(), view);
        limit.lift();
        QVERIFY(!saved);
        QCOMPARE(fakes->dialogs.lastText(), "The Current NotePad (\"" + notePadPath() +
                                                "\") Can NOT Be Saved:\r\n\r\n" +
                                                QString::fromLocal8Bit(std::strerror(EFBIG)) + ".");
        // There was no file before, so the directory must be empty again: the part that fitted
        // into the 4,096 bytes is removed.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void clipboardSheetIsClearedExceptForBackups()
    {
        NotePad np = defaultNotePad(3);
        // Tab counts the sheets from 1, so 2 is Sheets[1]. With Clear set, that sheet is emptied
        // when the current NotePad is loaded.
        np.Tab = 2;
        np.Clear = true;
        np.Sheets[1].Text = QStringLiteral("history");
        saveSample(np);
        // The first save writes "history" to Work.ini, and the second turns that file into this
        // backup.
        QString backup = file(QStringLiteral("Work.ini.Backup-01.log"));
        QVERIFY(SaveNotePad(store(), view));
        QVERIFY(QFile::exists(backup));
        view.mainCaption = QStringLiteral("as it was");
        QCOMPARE(LoadNotePad(store(), backup, view), LoadOutcome::Loaded);
        // A backup is opened to get old text back, so nothing in it is cleared.
        QCOMPARE(session.notepad.Sheets[1].Text, QStringLiteral("history"));
        QCOMPARE(view.mainCaption, QStringLiteral("as it was")); // a backup keeps the caption
        QString path = notePadPath();
        QCOMPARE(LoadNotePad(store(), path, view), LoadOutcome::Loaded);
        // The text was in the session a moment ago from the backup, so an empty sheet shows that
        // the load both replaced and cleared it.
        QCOMPARE(session.notepad.Sheets[1].Text, QString());
    }

    void namesShownForAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("caption");
        // The ending ".ini" is dropped in capitals too. A backup shows its full name, yet its
        // caption loses ".log". A name of 60 characters is shown whole but cut in the caption to
        // 59 and three dots.
        QTest::newRow("lower case") << "Work.ini"
                                    << "Work"
                                    << "Work - Qel v4.10 by Brenhold";
        QTest::newRow("upper case") << "NOTES.INI"
                                    << "NOTES"
                                    << "NOTES - Qel v4.10 by Brenhold";
        QTest::newRow("backup") << "Work.ini.Backup-03.log"
                                << "Work.ini.Backup-03.log"
                                << "Work.ini.Backup-03 - Qel v4.10 by Brenhold";
        QTest::newRow("long") << QString(60, QLatin1Char('n')) + ".ini" << QString(60, 'n')
                              << QString(59, QLatin1Char('n')) + "...";
    }
    void namesShownForAFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, display);
        QFETCH(QString, caption);
        // Both work on the path alone; none of these files exists.
        QCOMPARE(NotePadDisplayName(session, file(name)), display);
        QCOMPARE(MainWindowCaption(session, file(name)), caption);
    }

    void savingDisabledOnlyBeeps()
    {
        session.SavingEnabled = false;
        session.notepad = defaultNotePad();
        session.notepad.UnsavedChanges = true;
        // The refused save leaves the change mark set, so the NotePad still counts as unsaved once
        // saving is allowed again.
        QVERIFY(!SaveNotePad(store(), view));
        QVERIFY(!session.LastSaveOK);
        QCOMPARE(fakes->sound.beeps, 1);
        QVERIFY(!QFile::exists(notePadPath()));
        QVERIFY(session.notepad.UnsavedChanges);
    }

    void saveStoresTheEditorAndClearsTheChangeMark()
    {
        session.notepad = defaultNotePad(2);
        session.notepad.UnsavedChanges = true;
        // Stands for an editor that hands over its text when asked. The save must ask before it
        // builds the bytes, or "typed" and the position 3 would be missing from the file read back
        // below.
        view.onSync = [&] {
            session.notepad.Sheets[0].Text = QStringLiteral("typed");
            session.notepad.Sheets[0].SelStart = 3;
        };
        QVERIFY(SaveNotePad(store(), view));
        QVERIFY(!session.notepad.UnsavedChanges);
        QCOMPARE(view.loadingCaptions.last(), QStringLiteral("Saving Current NotePad..."));
        // For two sheets the progress runs to 3, and the last value reported must reach it.
        QCOMPARE(view.maximum, 3);
        QCOMPARE(view.values.last(), 3);
        const NotePad r = readNotePad(contents(notePadPath()), {}).notepad;
        QCOMPARE(r.Sheets[0].Text, QStringLiteral("typed"));
        QCOMPARE(r.Sheets[0].SelStart, 3);
        // No temporary file stays behind.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Work.ini"});
    }

    // A save cut short leaves "~<name>.XXXXXX.tmp" and "~<name>.Backup-NN.log.tmp"; the next save
    // of that NotePad removes its own, and those of NotePads whose names its name would match as a
    // pattern stay.
    void leftoversOfACutShortSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("others"); // another NotePad's leftovers
        // Near misses that must stay: another case, one character where the temporary name has
        // six, and a backup without the final ".tmp".
        QTest::newRow("plain") << "Work.ini"
                               << QStringList{"~work.ini.a1B2c3.tmp", "~Work.ini.x.tmp",
                                              "~Work.ini.Backup-01.log"};
        // Read as a pattern, "[A]lpha.ini" matches "Alpha.ini" and not itself, so a save that
        // passed the name on as a filter would delete another NotePad's files and miss its own.
        QTest::newRow("brackets") << "[A]lpha.ini"
                                  << QStringList{"~Alpha.ini.a1B2c3.tmp",
                                                 "~Alpha.ini.Backup-01.log.tmp"};
        QTest::newRow("wildcards")
            << "*?.ini" << QStringList{"~ab.ini.a1B2c3.tmp", "~xy.ini.Backup-02.log.tmp"};
    }
    void leftoversOfACutShortSave()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, others);
        session.CurrentNotePadFile = name;
        const QStringList own{QLatin1Char('~') + name + QLatin1String(".a1B2c3.tmp"),
                              QLatin1Char('~') + name + QLatin1String(".Backup-03.log.tmp")};
        for (const QString &leftover : own + others)
            put(file(leftover), "cut short");
        // The first save of this name makes no backup, so just the NotePad is added to the files
        // that have to stay.
        saveSample(defaultNotePad(2));
        QStringList expected = others;
        expected.append(name);
        // Both lists are sorted in the same way, because the order a directory listing gives need
        // not be that of QStringList::sort.
        expected.sort();
        QStringList left = QDir(dir()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, expected);
    }

    void backupsRotate_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("names"); // backup made by each save after the first
        // The next slot is the last one plus 1, and after slot count - 1 it starts at 0 again:
        // with 3 slots and 2 used last come 0, 1, 2 and 0. With 100 slots, 98 is followed by 99
        // and then 0, so two digits are enough.
        QTest::newRow("three") << 3 << 2 << QStringList{"00", "01", "02", "00"};
        QTest::newRow("one") << 1 << 0 << QStringList{"00", "00"};
        QTest::newRow("a hundred") << 100 << 98 << QStringList{"99", "00"};
        QTest::newRow("none") << 0 << 5 << QStringList{"", ""};
    }
    void backupsRotate()
    {
        QFETCH(int, backups);
        QFETCH(int, last);
        QFETCH(QStringList, names);
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = qint16(backups);
        np.LastBackup = qint16(last);
        saveSample(np); // first save: no file yet, so no backup and LastBackup stays
        QCOMPARE(int(session.notepad.LastBackup), last);
        QCOMPARE(view.backups, 0);
        for (int i = 0; i < names.size(); ++i) {
            // What is on the disk now must be, byte for byte, the content of the backup that the
            // coming save makes.
            const QByteArray previous = contents(notePadPath());
            session.notepad.Sheets[0].Text = QStringLiteral("version %1").arg(i);
            QVERIFY(SaveNotePad(store(), view));
            if (names[i].isEmpty()) {
                QVERIFY(QDir(dir()).entryList({"*.log"}).isEmpty());
                continue;
            }
            QCOMPARE(int(session.notepad.LastBackup), names[i].toInt());
            QCOMPARE(contents(notePadPath() + ".Backup-" + names[i] + ".log"), previous);
            // The new file itself records the slot just used, written with two digits, so the
            // number has to be advanced before the bytes are put together.
            QVERIFY(contents(notePadPath())
                        .contains(QStringLiteral("LastBackup=%1\r\n").arg(names[i]).toLatin1()));
        }
        // The count is the one number here that needs three digits, and it must not be cut to two.
        if (backups == 100)
            QVERIFY(contents(notePadPath()).contains("NumberOfBackups=100\r\n"));
    }

    // A save that fails leaves every file as it was and the NotePad in memory unchanged.
    void failedSaveLosesNothing_data()
    {
        QTest::addColumn<FailingFiles::Step>("step");
        // True for the steps that fail while the old file goes into the backups: the user is then
        // told of the backup first and of the NotePad after it.
        QTest::addColumn<bool>("backupMessage");
        QTest::addColumn<QString>("error");
        QTest::newRow("full disk") << FailingFiles::Write << false << "No space left on device";
        QTest::newRow("read-only directory") << FailingFiles::Write << false << "Permission denied";
        QTest::newRow("file cannot be linked")
            << FailingFiles::Keep << true << "Operation not permitted";
        QTest::newRow("backup cannot be renamed")
            << FailingFiles::ReplaceBackup << true << "Is a directory";
        QTest::newRow("NotePad cannot be renamed")
            << FailingFiles::ReplaceNotePad << false << "Device or resource busy";
    }
    void failedSaveLosesNothing()
    {
        QFETCH(FailingFiles::Step, step);
        QFETCH(bool, backupMessage);
        QFETCH(QString, error);
        NotePad np = defaultNotePad(3);
        np.NumberOfBackups = 2;
        // Three saves with two slots: the first makes no backup, the second 01 and the third 00.
        // That gives the three files counted below, and the failing save would take 01 again.
        saveSample(np);
        QVERIFY(SaveNotePad(store(), view));
        QVERIFY(SaveNotePad(store(), view));
        session.notepad.Sheets[1].Text = QStringLiteral("unsaved work");
        session.notepad.UnsavedChanges = true;
        const NotePad before = session.notepad;
        const auto files = snapshot(dir());
        QCOMPARE(files.size(), 3);

        FailingFiles failing(step, error);
        // this-> is needed because the local snapshot is called files as well.
        this->files = &failing;
        const auto restore = qScopeGuard([this] { this->files = &realFiles; });
        QVERIFY(!SaveNotePad(store(), view));
        // Includes the backup in slot 01, which the failed save was about to overwrite.
        QCOMPARE(snapshot(dir()), files);
        // The NotePad was prepared for writing with a new LastBackup, so a failure has to put the
        // old number back along with the change mark. Otherwise the next save would skip a slot.
        QVERIFY(session.notepad == before);
        QVERIFY(!session.LastSaveOK);

        const auto &msgs = fakes->dialogs.messages;
        QCOMPARE(msgs.size(), backupMessage ? 2 : 1);
        const QString saveText = "The Current NotePad (\"" + notePadPath() +
                                 "\") Can NOT Be Saved:\r\n\r\n" + error + ".";
        QCOMPARE(msgs.last().text, saveText);
        QCOMPARE(msgs.last().title, QStringLiteral("Qel Warning!"));
        QCOMPARE(msgs.last().icon, MsgIcon::Exclamation);
        if (backupMessage)
            QCOMPARE(msgs.first().text,
                     "The Backup File of the Current NotePad (\"" + notePadPath() +
                         ".Backup-01.log\") Can NOT Be Saved:\r\n\r\n" + error + ".");
    }

    // Another program put something that is no file in the NotePad's place: the save says what,
    // asks nothing, and leaves it and the backups alone.
    void notePadReplacedByAnotherKind_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("error");
        // The words come from the system for a directory and from Qel for a pipe, as opening a
        // pipe would not fail but wait.
        QTest::newRow("directory") << false << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("named pipe") << true << "It Is Not a Regular File";
    }
    void notePadReplacedByAnotherKind()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, error);
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 3;
        // A known value, so that the check below shows whether the refused save advanced it.
        np.LastBackup = 0;
        saveSample(np);
        QVERIFY(QFile::remove(notePadPath()));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(notePadPath()).constData(), 0600), 0);
        else
            QVERIFY(QDir(dir()).mkpath(QStringLiteral("Work.ini/inside")));
        session.notepad.UnsavedChanges = true;
        QVERIFY(!SaveNotePad(store(), view));
        // One message only, and not the two of a failed backup: the save stops before it starts on
        // the backups.
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.lastText(), "The Current NotePad (\"" + notePadPath() +
                                                "\") Can NOT Be Saved:\r\n\r\n" + error + ".");
        QCOMPARE(session.notepad.LastBackup, 0);
        QVERIFY(session.notepad.UnsavedChanges);
        // AllEntries and System are given so that the directory or the pipe is listed itself. It
        // must be the only entry.
        QCOMPARE(QDir(dir()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                       QDir::NoDotAndDotDot),
                 QStringList{"Work.ini"});
    }

    // A real file system refusing the rename: the backup's name is taken by a directory.
    void backupSlotTakenByADirectory()
    {
        NotePad np = defaultNotePad(2);
        np.NumberOfBackups = 3;
        np.LastBackup = 0;
        saveSample(np);
        // The next slot after 0 is 01. The directory is not empty, so the system can neither
        // rename a file over it nor remove it as an empty one.
        QVERIFY(QDir(dir()).mkpath(QStringLiteral("Work.ini.Backup-01.log/inside")));
        session.notepad.UnsavedChanges = true;
        const QByteArray before = contents(notePadPath());
        QVERIFY(!SaveNotePad(store(), view));
        // The NotePad is replaced only once its backup is in place, so a backup that fails leaves
        // the old file where it was.
        QCOMPARE(contents(notePadPath()), before);
        QCOMPARE(session.notepad.LastBackup, 0);
        QVERIFY(session.notepad.UnsavedChanges);
        QCOMPARE(fakes->dialogs.messages.size(), 2);
        QVERIFY(fakes->dialogs.messages.first().text.startsWith(
            "The Backup File of the Current NotePad (\"" + notePadPath() + ".Backup-01.log\")"));
        // Lists files only, so the directory in the slot does not count. A temporary file of the
        // NotePad or of its backup would.
        QCOMPARE(QDir(dir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Work.ini"});
    }

    void defaultsKeepTheSheets()
    {
        NotePad np = defaultNotePad(20);
        // Each sheet gets a text of its own and a font and colour unlike the defaults, so the
        // checks can tell what was kept from what was reset.
        for (int i = 0; i < 20; ++i) {
            Sheet &s = np.Sheets[size_t(i)];
            s.Text = QStringLiteral("text %1").arg(i);
            s.FontName = QStringLiteral("Arial");
            s.FontSize = 14;
            s.BackColor = 0x00FF00;
        }
        // The default is 6 backups, in the slots 0 to 5. Slot 9 no longer exists then, so
        // LastBackup must come out as 5.
        np.LastBackup = 9;
        np.NumberOfBackups = 12;
        np.AlarmLists[0] = {alarmLine("keep", "")};
        np.NotePadPassword = QStringLiteral("kept!");
        // Pointers, because a loop over values would change copies and leave np as it was.
        for (WindowPos *p :
             {&np.AlarmPos, &np.AboutPos, &np.OptionsPos, &np.PrintPos, &np.DeletePos, &np.OpenPos,
              &np.RestorePos, &np.StatisticsPos, &np.FindPos})
            *p = WindowPos{1500, 900};
        session.notepad = np;
        // Works on the session's NotePad in place, while np stays as the reference for the
        // comparisons below.
        ApplyDefaultSettings(session, *fakes, false);
        const NotePad &d = session.notepad;
        QCOMPARE(d.NumberOfSheets, 20);
        QCOMPARE(d.LastBackup, 5);
        QCOMPARE(d.NumberOfBackups, 6);
        QCOMPARE(d.AlarmLists[0].size(), 1);
        QCOMPARE(d.NotePadPassword, QStringLiteral("kept!"));
        for (int i = 0; i < 20; ++i) {
            const Sheet &s = d.Sheets[size_t(i)];
            // Text and captions come from the user and stay, whereas the fonts and colours checked
            // next are settings and go back to their defaults.
            QCOMPARE(s.Text, np.Sheets[size_t(i)].Text);
            QCOMPARE(s.Caption, np.Sheets[size_t(i)].Caption);
            QCOMPARE(s.FontName, QStringLiteral("Courier New"));
            QCOMPARE(s.FontSize, 9.0);
            QCOMPARE(s.BackColor, SystemWindowBackground);
            QCOMPARE(s.FontColor, SystemWindowText);
        }
        QCOMPARE(d.TabsFontName, QStringLiteral("Times New Roman"));
        QVERIFY(d.TabsFontEffects.Bold);
        QCOMPARE(d.Separator, QStringLiteral("\r\n-+----+---------+----+-\r\n"));
        QVERIFY(d.FindAllSheets && d.Print_Flag && d.CloseHides && d.ConfirmQuit);
        // The secondary windows and the browser open over the main window again.
        for (const WindowPos &p : {d.AlarmPos, d.AboutPos, d.OptionsPos, d.PrintPos, d.DeletePos,
                                   d.OpenPos, d.RestorePos, d.StatisticsPos, d.FindPos})
            QCOMPARE(p, WindowPos{});
    }
};

// Runs without a window system: the dialogs, the password prompt and the view are all played by
// fakes.
QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
