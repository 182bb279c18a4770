// A backup written anew under a NotePad's new password: in place, owner-only, with its time and
// all it held; one that cannot be read with the old password, or whose rewrite would lose
// anything, is left byte for byte.
#include "notepad/BackupRekey.h"
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;

// Writes one backup by hand, runs rekeyBackup on it and judges only the returned outcome and what
// is then on the disk. The data rows pick the password it was written under, the text and the
// expected outcome; notePad() supplies the content and password() answers readNotePad's question.
// The bytes in before are the measure for both ways through the test: a refused backup must still
// equal them, while a replaced one is read again under the new and the old password and compared
// with what they held.
class TestBackupRekey : public QObject {
    Q_OBJECT

    static NotePad notePad(const QString &text)
    {
        Session s;
        fake::FakeServices fakes;
        ApplyDefaultSettings(s, fakes, true);
        s.notepad.Sheets[0].Text = text;
        // The caption and the alarm line carry words searched for later in the raw bytes, so a
        // part left in clear shows up even when the sheet text is encrypted.
        s.notepad.Sheets[1].Caption = QStringLiteral("Private");
        s.notepad.AlarmLists[0] = QStringList{QStringLiteral(
            " ON     ALL   ALL       ALL       ALL:ALL     [secret alar       0    0000120000N"
            "secret alarm")};
        return s.notepad;
    }
    static std::optional<QString> password(const QString &p) { return p; }

private slots:
    void rewritesUnderTheNewPassword_data()
    {
        QTest::addColumn<QString>("writtenUnder"); // "" in clear; "?" not a NotePad
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        const QString plain = QStringLiteral("a plain line\r\nanother");
        QTest::newRow("in clear") << "" << plain << int(Rekeyed::Replaced);
        QTest::newRow("under the old password") << "old-pass" << plain << int(Rekeyed::Replaced);
        // This password is neither of the two handed to rekeyBackup.
        QTest::newRow("under an older password")
            << "older-pass" << plain << int(Rekeyed::Unreadable);
        QTest::newRow("not a NotePad") << "?" << plain << int(Rekeyed::Unreadable);
        // Written by another program: longer than the writer keeps.
        QTest::newRow("a sheet longer than a sheet holds")
            << ""
            << "LONGSHEET" << int(Rekeyed::WouldLose);
    }
    void rewritesUnderTheNewPassword()
    {
        QFETCH(QString, writtenUnder);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Work.ini.Backup-03.log"));
        NotePad np = notePad(text);
        np.NotePadPassword = writtenUnder == QLatin1String("?") ? QString() : writtenUnder;
        QByteArray before = writtenUnder == QLatin1String("?")
                                ? QByteArray("not a NotePad at all\r\n")
                                : writeNotePad(np, PasswordSeed(np.NotePadPassword), dir.path());
        // Put in after writing, since the writer would cut a text of 70000 characters. The row is
        // in clear, so the word can still be found; in the other rows nothing is replaced.
        before.replace("LONGSHEET", QByteArray(70000, 'x'));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        const QDateTime made = QDateTime::currentDateTime().addDays(-3);
        {
            // Opened a second time because the first handle, still flushing, would move the time
            // again.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(made, QFileDevice::FileModificationTime));
        }

        FileLayer files;
        QCOMPARE(int(rekeyBackup(path, QStringLiteral("old-pass"), QStringLiteral("new-pass"),
                                 dir.path(), files)),
                 outcome);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        if (outcome != int(Rekeyed::Replaced)) {
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(!after.contains("plain line"));
        QVERIFY(!after.contains("secret alarm"));
        QVERIFY(!after.contains("Private"));
        const ReadResult underNew = readNotePad(after, [] { return password("new-pass"); });
        QVERIFY(underNew.ok);
        QVERIFY(underNew.encrypted);
        QCOMPARE(underNew.notepad.Sheets[0].Text, text);
        QCOMPARE(underNew.notepad.Sheets[1].Caption, QStringLiteral("Private"));
        // Reading the old bytes gives the expected list, so whatever loading does to an alarm line
        // happens on both sides. The size check below rules out two empty lists agreeing.
        const ReadResult was = readNotePad(before, [] { return password("old-pass"); });
        QCOMPARE(underNew.notepad.AlarmLists[0], was.notepad.AlarmLists[0]);
        QCOMPARE(underNew.notepad.AlarmLists[0].size(), 1);
        QVERIFY(!readNotePad(after, [] { return password("old-pass"); }).ok);
        // In Qt's flags the two low hex digits are group and others, so the mask must leave
        // nothing.
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), made.toSecsSinceEpoch());
        // The backup must be alone in the directory: no temporary file or second copy stays
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    }
};

QTEST_GUILESS_MAIN(TestBackupRekey)
#include "tst_backuprekey.moc"
