// Following the open NotePad's file while another program changes it: taking it again, merging
// it with unsaved changes, holding back under modal windows, and sync tools' conflict copies.
#include "notepad/Cipher.h"
#include "notepad/ConflictCopies.h"
#include "notepad/NotePadFile.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/commands/LiveReload.h"
#include "ui/windows/frmFiles.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace qel;

namespace {

NotePad notePad(const QStringList &texts, const QString &password = {})
{
    NotePad np;
    np.NumberOfSheets = qint16(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        np.Sheets[size_t(i)].Caption = QStringLiteral("Tab %1").arg(i + 1);
        np.Sheets[size_t(i)].Text = texts[i];
        np.Sheets[size_t(i)].FontName = QStringLiteral("Courier New");
        np.Sheets[size_t(i)].FontSize = 9;
    }
    np.NumberOfBackups = 3;
    np.NotePadPassword = password;
    return np;
}

QStringList textsOf(const NotePad &np)
{
    QStringList out;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        out.append(np.Sheets[size_t(i)].Text);
    return out;
}

QString longText()
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestLiveReload : public QObject, MainWindowFixture {
    Q_OBJECT

    LiveReload *live = nullptr;

    QString file(const QString &name = QStringLiteral("Work.ini")) const
    {
        return home->path() + QLatin1Char('/') + name;
    }
    QByteArray bytesOf(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Another program writes the file: in place, or a new file renamed over it.
    void writeAsAnother(const NotePad &np, bool rename = true, const QString &name = "Work.ini")
    {
        const QByteArray bytes = writeNotePad(np, PasswordSeed(np.NotePadPassword), home->path());
        if (rename) {
            QSaveFile f(file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            QVERIFY(f.commit());
        } else {
            QFile f(file(name));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
    }
    // The watcher's next look at the folder.
    bool nextCheck()
    {
        QSignalSpy spy(live, &LiveReload::checked);
        return spy.wait(5000);
    }
    NotePad onDisk(const QString &password = {})
    {
        return readNotePad(bytesOf(file()), [password] { return std::optional(password); }).notepad;
    }
    QStringList merged() const
    {
        return QDir(home->path()).entryList({"Work.ini.Merged-*.txt"}, QDir::Files);
    }

    // The NotePad loaded as start-up loads it, the window shown, the watcher installed.
    void start(const NotePad &np)
    {
        writeAsAnother(np);
        newSession(QStringLiteral("Work.ini"));
        makeMainWindow();
        live = installLiveReload(*w, session(), services(), files);
        if (!np.NotePadPassword.isEmpty())
            fakes->password.answers.enqueue(np.NotePadPassword);
        QCOMPARE(w->loadNotePad(file()), LoadOutcome::Loaded);
        showMainWindow();
        QVERIFY(nextCheck()); // the look that every load makes
        files.saves = 0;
        fakes->dialogs.messages.clear();
    }

private slots:
    void init() { startServices(); }
    void cleanup()
    {
        live = nullptr;
        endSession();
    }

    // Without unsaved changes the file is taken again as it is: the sheet shown, its caret and
    // its scroll position stay, nothing is asked and nothing written.
    void takenAgainWhenIdle_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("password");
        QTest::newRow("replaced by rename") << true << QString();
        QTest::newRow("written in place") << false << QString();
        QTest::newRow("encrypted, with the password given") << true << QStringLiteral("pw");
    }
    void takenAgainWhenIdle()
    {
        QFETCH(bool, rename);
        QFETCH(QString, password);
        const NotePad first = notePad({"one", longText(), "three"}, password);
        start(first);
        w->tabQel->bar()->setCurrentIndex(1);
        w->currentBox()->setSelection(40, 3);
        w->currentBox()->verticalScrollBar()->setValue(50);
        const int scrolled = w->currentBox()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        for (const QString &text : {QStringLiteral("ONE"), QStringLiteral("uno")}) {
            NotePad changed = first;
            changed.Sheets[0].Text = text;
            changed.LastBackup = 2; // this computer's own: not taken
            writeAsAnother(changed, rename);
            QVERIFY(nextCheck());
            // The second time proves the file is still watched after a rename.
            QCOMPARE(session().notepad.Sheets[0].Text, text);
        }
        QCOMPARE(session().notepad.CurrentSheet, 1);
        QCOMPARE(session().notepad.LastBackup, first.LastBackup);
        QCOMPARE(w->currentBox()->selStart(), 40);
        QCOMPARE(w->currentBox()->selLength(), 3);
        QCOMPARE(w->currentBox()->verticalScrollBar()->value(), scrolled);
        QVERIFY(!session().notepad.UnsavedChanges);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(fakes->password.captions.size(), password.isEmpty() ? 0 : 1); // at the load only
        QCOMPARE(files.saves, 0);
        QVERIFY(merged().isEmpty());
        QVERIFY2(w->windowTitle().contains("Reloaded"), qPrintable(w->windowTitle()));
    }

    // The same bytes again (a sync tool touching the file) change nothing.
    void theSameBytesAreNoChange()
    {
        start(notePad({"one"}));
        session().notepad.Sheets[0].Text = "in memory";
        writeAsAnother(notePad({"one"}));
        QVERIFY(nextCheck());
        QCOMPARE(session().notepad.Sheets[0].Text, QString("in memory"));
        QVERIFY(!w->windowTitle().contains("Reloaded"));
    }

    // A file that does not read is left, the NotePad in memory stays, and it is read at its next
    // change.
    void anUnreadableFileIsTriedAgain_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("half written") << QByteArray("Qel NotePad\r\nNumberOf");
        QTest::newRow("another password")
            << writeNotePad(notePad({"secret"}, "other"), PasswordSeed("other"), "/x");
    }
    void anUnreadableFileIsTriedAgain()
    {
        QFETCH(QByteArray, bad);
        start(notePad({"one", "two"}));
        {
            QFile f(file());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bad);
        }
        QVERIFY(nextCheck());
        QCOMPARE(textsOf(session().notepad), QStringList({"one", "two"}));
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(fakes->password.captions.size(), 0);
        writeAsAnother(notePad({"one", "TWO"}));
        QVERIFY(nextCheck());
        QCOMPARE(textsOf(session().notepad), QStringList({"one", "TWO"}));
    }

    // Under a modal window (the Options window's working copy) nothing is taken; when it closes,
    // the change comes.
    void heldBackUnderAModalWindow()
    {
        start(notePad({"one"}));
        QDialog modal(w.get());
        modal.setModal(true);
        bool seenUnder = true;
        whenShown(&modal, [&] {
            writeAsAnother(notePad({"changed"}));
            QTest::qWait(LiveReload::QuietMs * 3);
            seenUnder = session().notepad.Sheets[0].Text == "changed";
        });
        modal.exec();
        QVERIFY(!seenUnder);
        QTRY_COMPARE_WITH_TIMEOUT(session().notepad.Sheets[0].Text, QString("changed"), 5000);
    }

    // With unsaved changes the file is merged: different sheets silently, the same sheet with
    // one question; the merge writes, and the file it replaced is kept first, owner-only.
    void mergedWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("theirSheet");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("asked");
        QTest::newRow("different sheets")
            << 1 << MsgAnswer::Ok << QStringList({"mine", "theirs"}) << false;
        QTest::newRow("the same sheet, keep mine")
            << 0 << MsgAnswer::Yes << QStringList({"mine", "two"}) << true;
        QTest::newRow("the same sheet, take theirs")
            << 0 << MsgAnswer::No << QStringList({"theirs", "two"}) << true;
        QTest::newRow("the same sheet, keep both")
            << 0 << MsgAnswer::Cancel << QStringList({"mine", "two", "theirs"}) << true;
    }
    void mergedWithUnsavedChanges()
    {
        QFETCH(int, theirSheet);
        QFETCH(MsgAnswer, answer);
        QFETCH(QStringList, expected);
        QFETCH(bool, asked);
        const NotePad first = notePad({"one", "two"});
        start(first);
        w->tabQel->bar()->setCurrentIndex(0);
        w->currentBox()->setFocus();
        w->currentBox()->selectAll();
        QTest::keyClicks(w->currentBox(), "mine");
        QVERIFY(session().notepad.UnsavedChanges);
        NotePad theirs = first;
        theirs.Sheets[size_t(theirSheet)].Text = "theirs";
        writeAsAnother(theirs);
        const QByteArray theirBytes = bytesOf(file());
        if (asked)
            fakes->dialogs.answers.enqueue(answer);

        QVERIFY(nextCheck());

        QCOMPARE(fakes->dialogs.messages.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(fakes->dialogs.messages[0].text.contains("Sheet 1 \"Tab 1\""));
        QCOMPARE(textsOf(session().notepad), expected);
        QCOMPARE(w->currentBox()->text(), expected[0]);
        QVERIFY(!session().notepad.UnsavedChanges);
        // The take-theirs merge leaves nothing to write.
        const bool write = expected != QStringList({"theirs", "two"});
        QCOMPARE(textsOf(onDisk()), write ? expected : QStringList({"theirs", "two"}));
        const QStringList copies = merged();
        QCOMPARE(copies.size(), write ? 1 : 0);
        if (write) {
            const QString copy = home->path() + "/" + copies[0];
            QCOMPARE(bytesOf(copy), theirBytes);
            const int others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                               QFileDevice::ReadOther | QFileDevice::WriteOther;
            QCOMPARE(int(QFileInfo(copy).permissions() & others), 0);
        }
    }

    // A save that comes before the watcher has looked (or while it waited) merges the change
    // on the disk first instead of asking whether to overwrite it.
    void aSaveMergesFirst()
    {
        const NotePad first = notePad({"one", "two"});
        start(first);
        w->tabQel->bar()->setCurrentIndex(0);
        w->currentBox()->setFocus();
        w->currentBox()->selectAll();
        QTest::keyClicks(w->currentBox(), "mine");
        NotePad theirs = first;
        theirs.Sheets[1].Text = "theirs";
        writeAsAnother(theirs);
        QVERIFY(w->saveNotePad());
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(textsOf(onDisk()), QStringList({"mine", "theirs"}));
        QCOMPARE(files.saves, 2); // the Merged copy, then the NotePad once
        QCOMPARE(merged().size(), 1);
        QVERIFY(nextCheck());
        QCOMPARE(files.saves, 2);
    }

    // A sync tool's conflict copy of the open NotePad is merged against the version it came from
    // and moved to a Merged copy; it is never listed as a NotePad.
    void aConflictCopyIsMergedAndMoved()
    {
        const NotePad first = notePad({"one", "two", "three"});
        start(first);
        // This computer changed the first sheet and saved; the other changed the third.
        w->tabQel->bar()->setCurrentIndex(0);
        session().notepad.Sheets[0].Text = "ONE";
        w->showCurrentSheetText();
        session().notepad.UnsavedChanges = true;
        QVERIFY(w->saveNotePad());
        QVERIFY(nextCheck());
        NotePad other = first;
        other.Sheets[2].Text = "THREE";
        const QString copyName = "Work.sync-conflict-20270104-101500-ABCDEF1.ini";
        writeAsAnother(other, true, copyName);
        QVERIFY(nextCheck());

        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(textsOf(session().notepad), QStringList({"ONE", "two", "THREE"}));
        QCOMPARE(textsOf(onDisk()), QStringList({"ONE", "two", "THREE"}));
        QVERIFY(!QFileInfo::exists(file(copyName)));
        QCOMPARE(merged().size(), 2); // the conflict copy, and the file the merge replaced
        QCOMPARE(w->flsINI(), QStringList({"Work.ini"}));
    }

    // The browser lists a NotePad with a conflict copy once, marked, and never the copy.
    void theBrowserMarksAConflictCopy()
    {
        start(notePad({"one"}));
        writeAsAnother(notePad({"other"}), true, "Other.ini");
        writeAsAnother(notePad({"copy"}), true, "Other (Laptop's conflicted copy 2027-01-04).ini");
        frmFiles files(session(), services(), w.get());
        files.prepare("Open", "&Open", "List", "File", "*.ini");
        QStringList lines;
        QTimer::singleShot(0, &files, [&files, &lines] {
            for (int i = 0; i < files.lstFiles->count(); ++i)
                lines.append(files.lstFiles->item(i)->text());
            files.reject();
        });
        files.exec();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("Other [Sync Conflict]"), qPrintable(lines[0]));
        QVERIFY(lines[0].endsWith("Other.ini"));
        QVERIFY2(!lines[1].contains("[Sync Conflict]"), qPrintable(lines[1]));
    }

    // A conflict copy that only repeats what the NotePad holds writes nothing.
    void aConflictCopyWithNothingNewWritesNothing()
    {
        const NotePad first = notePad({"one", "two"});
        start(first);
        NotePad same = first;
        same.LastBackup = 2;
        same.QelPos.Left = 1234;
        writeAsAnother(same, true, "Work (conflicted copy 2027-01-04 101500).ini");
        QVERIFY(nextCheck());
        QCOMPARE(files.saves, 0);
        QCOMPARE(merged().size(), 1);
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestLiveReload)
#include "tst_livereload.moc"
