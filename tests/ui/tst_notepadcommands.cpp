// The NotePad commands of the main window: switching to a listed NotePad, New and Save As.
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "tests/scheduler/EntryBuilder.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/commands/BackupProtection.h"
#include "ui/commands/NotePadCommands.h"
#include "ui/commands/ProgramQuestion.h"
#include "ui/windows/frmFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

using namespace qel;

namespace {

// Builds a NotePad with one sheet, filling only the first. The count of 1 also lets a test tell it
// from a NotePad made by New, which has 7 sheets. With the default password the file written from
// it can be read back without a password.
NotePad notePadWith(const QString &text, const QString &password = {})
{
    NotePad np;
    np.NumberOfSheets = 1;
    np.Sheets[0].Caption = QStringLiteral("Tab 1");
    np.Sheets[0].Text = text;
    np.Sheets[0].FontName = QStringLiteral("Courier New");
    np.Sheets[0].FontSize = 9;
    np.NotePadPassword = password;
    return np;
}

} // namespace

// Each test starts from the state init() builds: Alpha.ini open and unchanged, Beta.ini beside it
// in the same directory. Commands run through the window's own actions and buttons. The fakes hand
// out answers queued beforehand and record the messages, prompts and beeps, so a test queues its
// answers before it triggers the command. The fixture is a private base; QObject has to stand
// first in the list, as moc requires.
class TestNotePadCommands : public QObject, MainWindowFixture {
    Q_OBJECT

    int bootWrites = 0;

    // Gives the full path, which loadNotePad() and the allowances take.
    // Session::CurrentNotePadFile holds the bare name, so the two forms must not be mixed.
    QString file(const QString &name) const { return home->path() + QLatin1Char('/') + name; }
    // Replaces the whole content of a file that exists already. The file is closed when the
    // function returns, so the code under test sees the bytes on disk. A failing QVERIFY here
    // leaves only this helper: the test is marked as failed but runs on.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The seed comes from the NotePad's own password, not from the session, so a file with another
    // password can be written while an unprotected NotePad is open.
    void writeNotePadFile(const QString &name, const NotePad &np)
    {
        writeFile(name, writeNotePad(np, PasswordSeed(np.NotePadPassword), home->path()));
    }
    // A file that cannot be opened gives the same empty array as an empty file. A before and after
    // comparison therefore says something only when the file is known to exist.
    QByteArray bytesOf(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Types into the current editor box, as the user would.
    void edit(const QString &text)
    {
        // The keys go through the widget's event handling, which is what marks the NotePad as
        // changed. The caret is not placed, so the tests look for the typed letter with contains()
        // and do not compare the whole text.
        w->currentBox()->setFocus();
        QTest::keyClicks(w->currentBox(), text);
    }
    // Run at the end of most tests: a command that returns early, after an error or a cancelled
    // question, must still have given back the busy state, the pointer and the curtain.
    void checkIdle()
    {
        QVERIFY(!w->isBusy());
        QCOMPARE(w->pointer(), frmQel::Pointer::Default);
        QVERIFY(w->curtainHeight() <= 10);
    }
    // Position in the window's list, which is also the index for mnuLoadItem and optINI; -1 when
    // the name is not listed.
    int itemOf(const QString &name) const { return int(w->flsINI().indexOf(name)); }
    // Runs a browser command; inside sees the modal window while it is up and must close it
    // unless its OK button does.
    void browse(QAction *command, const std::function<void(frmFiles &)> &inside)
    {
        // An action that is disabled ignores trigger(), so without this check a wrong state would
        // show up only as a window that did not open.
        QVERIFY(command->isEnabled());
        bool ran = false;
        // trigger() does not return while the modal window is up, so the work inside it is queued
        // first and runs in the event loop of that window. Capturing by reference works because
        // the locals of browse() are still alive then.
        QTimer::singleShot(0, w.get(), [&] {
            frmFiles *files = w->findChild<frmFiles *>();
            // A failure here returns from the lambda only; ran stays false, and the check after
            // trigger() fails as well.
            QVERIFY(files && files->isVisible());
            ran = true;
            inside(*files);
            // A failed check inside the callback returns early and may leave the window up.
            // Closing it here lets trigger() return, where the test would otherwise hang.
            if (files->isVisible())
                files->reject();
        });
        command->trigger();
        QVERIFY(ran);
        // Closing hides the window and does not destroy it, so it can still be found among the
        // main window's children.
        QVERIFY(!w->findChild<frmFiles *>()->isVisible());
    }
    // A line is 70 characters for display followed by the full file name, as browserLines()
    // checks. Comparing from position 70 finds a file by its exact name, upper and lower case
    // included, even where the display part is shortened. Gives -1 when there is no such line.
    static int rowOf(const frmFiles &f, const QString &name)
    {
        for (int i = 0; i < f.lstFiles->count(); ++i)
            if (f.lstFiles->item(i)->text().mid(70) == name)
                return i;
        return -1;
    }

private slots:
    // QtTest calls this before each test and each data row. The files are on disk before the
    // window is made, and the commands are installed before it is shown, so the first list and the
    // first state of the menu items already include both NotePads.
    void init()
    {
        startServices();
        Session &s = newSession(QStringLiteral("Alpha.ini"));
        writeNotePadFile(QStringLiteral("Alpha.ini"), notePadWith(QStringLiteral("alpha")));
        writeNotePadFile(QStringLiteral("Beta.ini"), notePadWith(QStringLiteral("beta")));
        // The same content as the file just written, so memory and disk agree at the start.
        s.notepad = notePadWith(QStringLiteral("alpha"));
        // One test object serves all the tests, so the counter would otherwise carry over from the
        // previous one.
        bootWrites = 0;
        makeMainWindow();
        // The callback only counts. The tests expect one call when the current NotePad has changed
        // to another file, and none when a command was refused, cancelled or failed.
        installNotePadCommands(*w, session(), services(), [this] { ++bootWrites; });
        showMainWindow();
        // Cleared last, so that a test which finds the flag set knows that its own edit set it.
        session().notepad.UnsavedChanges = false;
    }
    void cleanup() { endSession(); }

    // The normal switch: the changed NotePad is saved to its old file, then the new one is loaded,
    // and title, menu items, option buttons and editor all follow.
    void switchingSavesTheOldAndOpensTheListedOne()
    {
        QCOMPARE(w->flsINI(), QStringList({"Alpha.ini", "Beta.ini"}));
        QVERIFY(!w->action(Cmd::mnuLoadItem, 0)->isEnabled()); // the current one
        QVERIFY(w->action(Cmd::mnuLoadItem, 1)->isEnabled());
        edit(QStringLiteral("x"));
        QVERIFY(session().notepad.UnsavedChanges);

        // Goes through the option button, where the other tests trigger the menu item; both lead
        // to the same command.
        w->optINI[1]->click();

        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Beta.ini"));
        QCOMPARE(session().notepad.Sheets[0].Text, QStringLiteral("beta"));
        QCOMPARE(w->currentBox()->text(), QStringLiteral("beta"));
        QVERIFY(w->windowTitle().startsWith(QLatin1String("Beta - Qel v")));
        QCOMPARE(bootWrites, 1);
        QVERIFY(!w->action(Cmd::mnuLoadItem, 1)->isEnabled());
        QVERIFY(w->action(Cmd::mnuLoadItem, 0)->isEnabled());
        QVERIFY(w->optINI[1]->isChecked());
        QVERIFY(!w->optINI[0]->isChecked());
        // Loading fills the editor box, and that must not count as a change by the user.
        QVERIFY(!session().notepad.UnsavedChanges);
        checkIdle();
        // The edit reached the old file before the switch.
        const ReadResult old = readNotePad(bytesOf(QStringLiteral("Alpha.ini")), {});
        QVERIFY(old.ok);
        QVERIFY(old.notepad.Sheets[0].Text.contains(QLatin1Char('x')));
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    // Two reasons to do nothing: the item of the open NotePad is disabled, and a busy window
    // starts no command. The window is left busy at the end, which is why checkIdle() is not
    // called here.
    void theCurrentItemAndABusyWindowDoNothing()
    {
        const QByteArray before = bytesOf(QStringLiteral("Alpha.ini"));
        w->action(Cmd::mnuLoadItem, 0)->trigger();
        w->setBusy(true);
        w->action(Cmd::mnuLoadItem, 1)->trigger();
        w->action(Cmd::mnuNewItem)->trigger();
        w->action(Cmd::mnuSaveAsItem)->trigger();
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), before);
        // No prompt at all: New and Save As stop before they ask for a name, not after the answer.
        QVERIFY(fakes->dialogs.prompts.isEmpty());
        QCOMPARE(bootWrites, 0);
    }

    // An unencrypted file that does not parse is known to be corrupted. For an encrypted one, a
    // wrong password and a damaged file look alike, so the message names both.
    void aFailedSwitchKeepsTheOpenNotePad_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral("\r\n\r\nPress <OK> to Open the Previous One.");
        QTest::newRow("corrupted")
            << false << QStringLiteral("The Selected NotePad Is CORRUPTED.") + tail;
        QTest::newRow("password cancelled")
            << true
            << QStringLiteral("The PassWord Is INCORRECT Or The Selected NotePad Is CORRUPTED.") +
                   tail;
    }
    // The new file is judged before the open NotePad is given up. Had the session been overwritten
    // first, there would be nothing to go back to when the load fails.
    void aFailedSwitchKeepsTheOpenNotePad()
    {
        QFETCH(bool, encrypted);
        QFETCH(QString, message);
        if (encrypted)
            writeNotePadFile(QStringLiteral("Beta.ini"),
                             notePadWith(QStringLiteral("beta"), QStringLiteral("secret")));
        else
            writeFile(QStringLiteral("Beta.ini"), "garbage\r\nnot a NotePad\r\n");
        // An edit gives the failed switch something to lose; the letter is looked for again below.
        edit(QStringLiteral("y"));

        w->action(Cmd::mnuLoadItem, 1)->trigger();

        // The encrypted file asks for its password exactly once. No answer is queued, which stands
        // for a cancelled question, and the command does not ask again.
        QCOMPARE(fakes->password.captions.size(), encrypted ? 1 : 0);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.lastText(), message);
        QCOMPARE(fakes->dialogs.messages[0].title, WarningTitle);
        QCOMPARE(fakes->dialogs.messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QVERIFY(w->currentBox()->text().contains(QLatin1Char('y')));
        // The editor and the sheet in memory must agree after the failure; otherwise the next save
        // would write something other than what the user sees.
        QCOMPARE(session().notepad.Sheets[0].Text, w->currentBox()->text());
        QCOMPARE(bootWrites, 0);
        QVERIFY(w->action(Cmd::mnuLoadItem, 1)->isEnabled());
        QVERIFY(!w->action(Cmd::mnuLoadItem, 0)->isEnabled());
        // The check mark must also stay with, or return to, the NotePad that is still open.
        QVERIFY(w->optINI[0]->isChecked());
        QVERIFY(!w->optINI[1]->isChecked());
        checkIdle();
    }

    // Saving comes first in a switch, and when it fails the switch is given up: loading Beta would
    // throw away the only copy of the changes.
    void aSaveThatFailsKeepsTheChangedNotePadOpen()
    {
        // The current NotePad's name is taken by a directory: its save cannot replace it.
        QVERIFY(QFile::remove(file(QStringLiteral("Alpha.ini"))));
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Alpha.ini")));
        // Reads the directory again. Alpha.ini is now a directory and drops out of the list, so
        // Beta moves from index 1 to index 0, and item 0 below means Beta.
        w->INIShow();
        QCOMPARE(itemOf(QStringLiteral("Beta.ini")), 0);
        edit(QStringLiteral("z"));

        w->action(Cmd::mnuLoadItem, 0)->trigger();

        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QVERIFY(w->currentBox()->text().contains(QLatin1Char('z')));
        // The flag must survive the failed save, or a later command would take the NotePad for
        // saved.
        QVERIFY(session().notepad.UnsavedChanges);
        QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Can NOT Be Saved")));
        QVERIFY(w->action(Cmd::mnuLoadItem, 0)->isEnabled());
        QCOMPARE(bootWrites, 0);
        checkIdle();
    }

    // Restore replaces the NotePad in memory, so it saves pending changes first. If that save
    // fails, the browser must not even open.
    void aRestoreDoesNotDropChangesThatCouldNotBeSaved()
    {
        QVERIFY(QFile::remove(file(QStringLiteral("Alpha.ini"))));
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Alpha.ini")));
        // Restore is enabled only when the open NotePad has a backup; Activate() then brings the
        // menu item up to date.
        writeNotePadFile(QStringLiteral("Alpha.ini.Backup-01.log"), notePadWith("old"));
        w->Activate();
        edit(QStringLiteral("z"));
        bool opened = false;
        // browse() cannot be used, as it insists on the window opening. This timer closes a window
        // that opens against expectation, so that the test fails at the check below and does not
        // hang.
        QTimer::singleShot(0, w.get(), [&] {
            if (frmFiles *files = w->findChild<frmFiles *>(); files && files->isVisible()) {
                opened = true;
                files->reject();
            }
        });

        w->action(Cmd::mnuRestoreItem)->trigger();

        QVERIFY(!opened);
        QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Can NOT Be Saved")));
        QVERIFY(w->currentBox()->text().contains(QLatin1Char('z')));
        QVERIFY(session().notepad.UnsavedChanges);
        checkIdle();
    }

    // Each row gives the answer typed, the file name made from it, the beeps and the window title.
    // A name that is too long is cut with one beep and no message.
    void newCreatesAnEmptyNotePad_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("caption");
        const QString tail = QStringLiteral(" - Qel v4.10 by Brenhold");
        QTest::newRow("plain") << "Ideas"
                               << "Ideas.ini" << 0 << "Ideas" + tail;
        // An extension the user typed is kept as typed, in any case, and no second one is added.
        QTest::newRow("own extension") << "Ideas.INI"
                                       << "Ideas.INI" << 0 << "Ideas" + tail;
        // 70 characters are cut to 64 before the extension is added. The title has a shorter limit
        // of its own: it shows 59 characters and three dots, and the rest of the title is dropped.
        QTest::newRow("70 characters")
            << QString(70, QLatin1Char('n')) << QString(64, QLatin1Char('n')) + ".ini" << 1
            << QString(59, QLatin1Char('n')) + "...";
        // The emoji takes two UTF-16 units, so the answer has 63 + 2 + 1 = 66. A plain cut at 64
        // would keep half of the emoji; the half is dropped too, which leaves 63 characters.
        QTest::newRow("an emoji across the cut")
            << QString(63, QLatin1Char('n')) + QStringLiteral("\U0001F600x")
            << QString(63, QLatin1Char('n')) + ".ini" << 1 << QString(59, QLatin1Char('n')) + "...";
    }
    // New saves the open NotePad, then makes an empty one, writes it to its file at once and opens
    // it.
    void newCreatesAnEmptyNotePad()
    {
        QFETCH(QString, answer);
        QFETCH(QString, fileName);
        QFETCH(int, beeps);
        QFETCH(QString, caption);
        edit(QStringLiteral("w"));
        fakes->dialogs.inputs.enqueue(answer);

        w->action(Cmd::mnuNewItem)->trigger();

        QCOMPARE(fakes->dialogs.prompts,
                 QStringList(QStringLiteral("Insert the Name of the New NotePad (Max 64 Chars):")));
        QCOMPARE(fakes->sound.beeps, beeps);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(session().CurrentNotePadFile, fileName);
        QCOMPARE(bootWrites, 1);
        const NotePad &np = session().notepad;
        // A new NotePad has 7 sheets, while the one that was open had 1, so the count shows that
        // the sheets were really replaced.
        QCOMPARE(np.NumberOfSheets, 7);
        QVERIFY(np.Sheets[0].Text.isEmpty());
        QVERIFY(np.NotePadPassword.isEmpty());
        QVERIFY(w->currentBox()->text().isEmpty());
        QCOMPARE(w->windowTitle(), caption);
        // The default place: 28 pixels from the top, the right edge one pixel beyond the screen's.
        const QRect screen = w->screen()->geometry();
        // right() is the last pixel inside the screen. With a screen from 0 to 799 and a frame 600
        // wide, x is 799 + 1 - 600 + 1 = 201, and the frame covers 201 to 800, one pixel past the
        // edge.
        QCOMPARE(w->frameGeometry().topLeft(),
                 QPoint(screen.right() + 1 - w->frameGeometry().width() + 1, 28));
        QVERIFY(w->flsINI().contains(fileName));
        // Read back from disk: the new file exists at once and does not wait for the first save by
        // the user.
        const ReadResult fresh = readNotePad(bytesOf(fileName), {});
        QVERIFY(fresh.ok);
        QCOMPARE(fresh.notepad.NumberOfSheets, 7);
        // The edit made before New went into the old file.
        QVERIFY(readNotePad(bytesOf(QStringLiteral("Alpha.ini")), {})
                    .notepad.Sheets[0]
                    .Text.contains(QLatin1Char('w')));
        QVERIFY(!w->action(Cmd::mnuLoadItem, itemOf(fileName))->isEnabled());
        checkIdle();
    }

    // Save As writes the changes under the new name only; the old file stays as it was last saved.
    // The password goes along, so the new file is encrypted.
    void saveAsWritesTheNotePadUnderTheNewName()
    {
        // Set in memory only, so Alpha.ini on disk stays unencrypted. The session keeps the
        // password and its seed side by side, and the two have to match for the file to be
        // readable later.
        session().notepad.NotePadPassword = QStringLiteral("secret");
        session().PasswordSeed = PasswordSeed(QStringLiteral("secret"));
        const QByteArray oldFile = bytesOf(QStringLiteral("Alpha.ini"));
        edit(QStringLiteral("v"));
        fakes->dialogs.inputs.enqueue(QStringLiteral("Gamma"));
        fakes->password.answers.enqueue(QStringLiteral("secret"));

        w->action(Cmd::mnuSaveAsItem)->trigger();

        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Gamma.ini"));
        QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), oldFile);
        QCOMPARE(bootWrites, 1);
        QVERIFY(w->windowTitle().startsWith(QLatin1String("Gamma - Qel v")));
        QVERIFY(!session().notepad.UnsavedChanges);
        // The reader calls this function for the password when it finds an encrypted file. A
        // result that is encrypted and ok proves that the file was written with this password.
        const ReadResult saved = readNotePad(bytesOf(QStringLiteral("Gamma.ini")), [] {
            return std::optional<QString>(QStringLiteral("secret"));
        });
        QVERIFY(saved.encrypted);
        QVERIFY(saved.ok);
        QVERIFY(saved.notepad.Sheets[0].Text.contains(QLatin1Char('v')));
        QVERIFY(w->currentBox()->text().contains(QLatin1Char('v')));
        checkIdle();
    }

    // The column "used" tells whether the name is taken in the end. It differs from "agree" for an
    // empty file: nothing would be lost, so no question comes, and the queued No is not taken.
    void anExistingNameIsOverwrittenOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("answer");
        const QString old = QStringLiteral("Old");
        QTest::newRow("new, no") << false << QByteArray("kept") << false << false << old;
        QTest::newRow("new, yes") << false << QByteArray("kept") << true << true << old;
        QTest::newRow("new, empty file") << false << QByteArray() << false << true << old;
        QTest::newRow("save as, no") << true << QByteArray("kept") << false << false << old;
        QTest::newRow("save as, empty file") << true << QByteArray() << false << true << old;
        // The buttons and the current-NotePad test ignore case: "old" is that NotePad.
        QTest::newRow("new, other case, no")
            << false << QByteArray("kept") << false << false << QStringLiteral("old");
        QTest::newRow("save as, other case, yes")
            << true << QByteArray("kept") << true << true << QStringLiteral("OLD.INI");
    }
    // New and Save As share the rules for names, so one body runs both.
    void anExistingNameIsOverwrittenOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, saveAs);
        QFETCH(QByteArray, content);
        QFETCH(bool, agree);
        QFETCH(bool, used);
        QFETCH(QString, answer);
        writeFile(QStringLiteral("Old.ini"), content);
        const QByteArray alpha = bytesOf(QStringLiteral("Alpha.ini"));
        edit(QStringLiteral("u"));
        fakes->dialogs.inputs.enqueue(answer);
        fakes->dialogs.answers.enqueue(agree ? MsgAnswer::Yes : MsgAnswer::No);

        (saveAs ? w->action(Cmd::mnuSaveAsItem) : w->action(Cmd::mnuNewItem))->trigger();

        // The text names Old.ini as it is spelled on disk, also when the user typed "old" or
        // "OLD.INI".
        if (!content.isEmpty()) {
            QCOMPARE(fakes->dialogs.messages.size(), 1);
            const fake::Message &m = fakes->dialogs.messages[0];
            QCOMPARE(m.text, QStringLiteral("The NotePad \"Old.ini\" Already Exists.\r\n\r\nDo You "
                                            "Want to OVERWRITE It?"));
            QCOMPARE(m.icon, MsgIcon::Question);
            QCOMPARE(m.buttons, MsgButtons::YesNo);
            QCOMPARE(m.defaultButton, 1);
        } else {
            QVERIFY(fakes->dialogs.messages.isEmpty());
        }
        QCOMPARE(session().CurrentNotePadFile,
                 used ? QStringLiteral("Old.ini") : QStringLiteral("Alpha.ini"));
        QCOMPARE(bootWrites, used ? 1 : 0);
        if (!used) {
            // After a No both files are as before, byte for byte. For New this also shows that the
            // question comes before the open NotePad is saved.
            QCOMPARE(bytesOf(QStringLiteral("Old.ini")), content);
            QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), alpha);
            QVERIFY(session().notepad.UnsavedChanges);
        } else {
            // The file held text that is no NotePad, or nothing, so a successful read proves that
            // it was rewritten.
            QVERIFY(readNotePad(bytesOf(QStringLiteral("Old.ini")), {}).ok);
        }
        // On a file system that tells upper from lower case, taking "old" literally would leave
        // old.ini beside Old.ini. One entry with the old spelling shows that the existing file was
        // used.
        QCOMPARE(w->flsINI().filter(QStringLiteral("old"), Qt::CaseInsensitive),
                 QStringList(QStringLiteral("Old.ini")));
        checkIdle();
    }

    // The rows take turns between New and Save As. The rule is stricter than leaving the
    // directory: "a..b" would stay inside but is refused for its two dots, and a leading dot would
    // make a hidden file.
    void namesThatLeaveTheDirectoryAreRefused_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("answer");
        QTest::newRow("parent") << false << "../Escape";
        QTest::newRow("parent inside") << true << "a..b";
        QTest::newRow("slash") << false << "sub/Note";
        QTest::newRow("backslash") << true << "sub\\Note";
        QTest::newRow("drive") << false << "C:Note";
        QTest::newRow("absolute") << true << "/tmp/Note";
        QTest::newRow("hidden") << false << ".Note";
        QTest::newRow("control character") << true << QStringLiteral("No\ntes");
    }
    void namesThatLeaveTheDirectoryAreRefused()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, answer);
        // Hidden entries are included; otherwise a file made from ".Note" would go unnoticed.
        const QStringList before =
            QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        fakes->dialogs.inputs.enqueue(answer);

        (saveAs ? w->action(Cmd::mnuSaveAsItem) : w->action(Cmd::mnuNewItem))->trigger();

        // One message and then the end: the command does not ask for another name.
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(fakes->dialogs.messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(fakes->dialogs.messages[0].title, WarningTitle);
        QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Can NOT Be Used")));
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QCOMPARE(
            QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
        // Nor where the name points outside the directory (other tests write into /tmp meanwhile).
        QVERIFY(!QFileInfo::exists(home->path() + QLatin1Char('/') + answer + ".ini"));
        QVERIFY(!QFileInfo::exists(answer + ".ini"));
        QCOMPARE(bootWrites, 0);
        checkIdle();
    }

    // An empty text confirmed with OK and a cancelled prompt are different answers, but both end
    // the command without a message.
    void anEmptyAnswerOrCancelDoesNothing_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("new, empty") << false << false;
        QTest::newRow("new, cancel") << false << true;
        QTest::newRow("save as, empty") << true << false;
        QTest::newRow("save as, cancel") << true << true;
    }
    void anEmptyAnswerOrCancelDoesNothing()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, cancel);
        const QByteArray alpha = bytesOf(QStringLiteral("Alpha.ini"));
        // No value stands for Cancel, an empty string for OK with nothing typed.
        fakes->dialogs.inputs.enqueue(cancel ? std::nullopt : std::optional<QString>(QString()));
        (saveAs ? w->action(Cmd::mnuSaveAsItem) : w->action(Cmd::mnuNewItem))->trigger();
        QCOMPARE(fakes->dialogs.prompts.size(), 1);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), alpha);
        // Still just Alpha and Beta: no file with a bare extension has appeared.
        QCOMPARE(w->flsINI().size(), 2);
        QCOMPARE(bootWrites, 0);
        checkIdle();
    }

    // The new name is taken over only once the file is written. A directory stands in the way of
    // the save, so session, title and unsaved flag must all still belong to Alpha.
    void saveAsThatFailsKeepsTheOldName()
    {
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Taken.ini")));
        edit(QStringLiteral("t"));
        fakes->dialogs.inputs.enqueue(QStringLiteral("Taken"));
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes); // overwrite, if asked
        w->action(Cmd::mnuSaveAsItem)->trigger();
        QVERIFY(fakes->dialogs.lastText().contains(QLatin1String("Can NOT Be Saved")));
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QVERIFY(w->windowTitle().startsWith(QLatin1String("Alpha - Qel v")));
        QVERIFY(session().notepad.UnsavedChanges);
        QCOMPARE(bootWrites, 0);
        checkIdle();
    }

    // The extra files sit close to Beta on purpose: Betax.ini shares the start of its name, and
    // Alpha has a backup of its own. Neither may go with Beta.
    void deleteRemovesTheNotePadWithItsBackups()
    {
        for (const char *n : {"Beta.ini.Backup-01.log", "Beta.ini.Backup-02.log",
                              "Alpha.ini.Backup-01.log", "Betax.ini", "aardvark.ini"})
            writeFile(QString::fromLatin1(n), "x");
        w->INIShow();
        browse(w->action(Cmd::mnuKillItem), [&](frmFiles &f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Qel - Delete a NotePad"));
            // Alpha, Beta, Betax and aardvark; the backups are not offered for deletion.
            QCOMPARE(f.lstFiles->count(), 4);
            // In the order of the NotePad buttons, upper and lower case alike.
            QCOMPARE(rowOf(f, QStringLiteral("aardvark.ini")), 0);
            QCOMPARE(rowOf(f, QStringLiteral("Betax.ini")), 3);
            // Nothing is selected when the window opens, so a quick press on OK cannot delete
            // anything.
            QVERIFY(!f.cmdOK->isEnabled());
            QVERIFY(f.selectedFile().isEmpty());
            // The open NotePad is refused.
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Alpha.ini")));
            f.cmdOK->click();
            QCOMPARE(fakes->dialogs.lastText(),
                     QStringLiteral("You Can NOT Delete the Current NotePad."));
            // The button still reads Cancel, as nothing has been done yet; after the first
            // deletion it reads Close.
            QCOMPARE(f.cmdCancel->text(), QStringLiteral("&Cancel"));
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Beta.ini")));
            QVERIFY(f.cmdOK->isEnabled());
            // Queued only after the refusal, so the Yes can answer nothing but the question about
            // Beta.
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
            QCOMPARE(fakes->dialogs.messages.size(), 2);
            QCOMPARE(fakes->dialogs.messages[1].defaultButton, 1);
            // The window stays up for further deletions; browse() closes it afterwards.
            QVERIFY(f.isVisible());
            QCOMPARE(f.cmdCancel->text(), QStringLiteral("&Close"));
            QCOMPARE(f.lstFiles->count(), 3);
            QCOMPARE(rowOf(f, QStringLiteral("Beta.ini")), -1);
        });
        QCOMPARE(QDir(home->path()).entryList({"Beta*"}), QStringList({"Betax.ini"}));
        QVERIFY(QFile::exists(file(QStringLiteral("Alpha.ini"))));
        QVERIFY(QFile::exists(file(QStringLiteral("Alpha.ini.Backup-01.log"))));
        // The main window's list and menu follow the deletion without another INIShow(): Betax has
        // moved up from index 3 to index 2.
        QCOMPARE(w->flsINI(), QStringList({"aardvark.ini", "Alpha.ini", "Betax.ini"}));
        QVERIFY(w->action(Cmd::mnuLoadItem, 2)->text().contains(QLatin1String("Betax")));
        checkIdle();
    }

    // Qel's own Save As carries what the NotePad may start to its new name; a deleted NotePad's
    // allowances go with it.
    void saveAsCarriesAndDeleteForgetsTheAllowances()
    {
        const QString program = QStringLiteral("/usr/bin/backup --all");
        ProgramAllowances &a = session().allowances;
        // Allowances are kept by full path and program, so each NotePad starts here with a
        // different program.
        QVERIFY(a.allow(file(QStringLiteral("Alpha.ini")), {program}));
        QVERIFY(a.allow(file(QStringLiteral("Beta.ini")), {QStringLiteral("/bin/beta")}));
        fakes->dialogs.inputs.enqueue(QStringLiteral("Beta"));
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes); // overwrite Beta
        w->action(Cmd::mnuSaveAsItem)->trigger();
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Beta.ini"));
        // Carried over means copied: Alpha.ini still exists and keeps what it was allowed.
        QVERIFY(a.isAllowed(file(QStringLiteral("Alpha.ini")), program));
        QVERIFY(a.isAllowed(file(QStringLiteral("Beta.ini")), program));
        // What the replaced file was allowed is not what the NotePad under its name may start.
        QVERIFY(!a.isAllowed(file(QStringLiteral("Beta.ini")), QStringLiteral("/bin/beta")));

        w->INIShow();
        browse(w->action(Cmd::mnuKillItem), [&](frmFiles &f) {
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Alpha.ini")));
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
        });
        QVERIFY(!QFile::exists(file(QStringLiteral("Alpha.ini"))));
        // A different NotePad under the deleted one's path. Were the allowance still there, this
        // file could start a program the user never agreed to for it.
        writeNotePadFile(QStringLiteral("Alpha.ini"), notePadWith(QStringLiteral("another's")));
        QVERIFY(!a.isAllowed(file(QStringLiteral("Alpha.ini")), program));
    }

    // A load asks once about the programs not allowed, when the user is there to answer: a load
    // while the window is hidden or busy asks when it is shown, or free, again.
    void loadAsksOnceAboutPrograms_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("shown, yes") << "shown" << MsgAnswer::Yes;
        QTest::newRow("shown, no") << "shown" << MsgAnswer::No;
        QTest::newRow("hidden") << "hidden" << MsgAnswer::Yes;
        QTest::newRow("busy") << "busy" << MsgAnswer::Yes;
        QTest::newRow("modal window") << "modal" << MsgAnswer::No;
    }
    void loadAsksOnceAboutPrograms()
    {
        QFETCH(QString, when);
        QFETCH(MsgAnswer, answer);
        // Installed in this test only, so the other tests of this class load NotePads without the
        // question.
        installProgramQuestion(*w, session(), services());
        NotePad beta = notePadWith(QStringLiteral("beta"));
        AlarmEntry e(test::entryLine("ALL", "ALL", "ALL", "  ", "ALL"));
        e.setFile(QStringLiteral("/bin/sh -c 'touch /tmp/x'"));
        // The same entry twice: the message must name the program once, which the count further
        // down checks.
        beta.AlarmLists[ScheduledList] = QStringList{e.text(), e.text()};
        writeNotePadFile(QStringLiteral("Beta.ini"), beta);
        // Lets whatever start-up has queued run out, so that the messages counted below come from
        // the load alone.
        QTest::qWait(50);
        fakes->dialogs.messages.clear();

        // Shown only in the modal row, and with show() rather than exec(), so the test keeps
        // control while the window is up.
        QDialog modal(w.get());
        if (when == QLatin1String("hidden"))
            w->hide();
        else if (when == QLatin1String("busy"))
            w->setBusy(true);
        // loadNotePad() is called directly, without the command that would set the current name.
        // The question is about the current NotePad, so the name is set by hand first.
        session().CurrentNotePadFile = QStringLiteral("Beta.ini");
        QCOMPARE(w->loadNotePad(file(QStringLiteral("Beta.ini"))), LoadOutcome::Loaded);
        if (when == QLatin1String("modal")) {
            modal.setModal(true);
            modal.show();
        }
        fakes->dialogs.answers.enqueue(answer);
        if (when != QLatin1String("shown")) {
            // Long enough for a question that does not wait for the user to turn up; none may come
            // until the obstacle is removed.
            QTest::qWait(600);
            QVERIFY(fakes->dialogs.messages.isEmpty());
            if (when == QLatin1String("hidden"))
                w->show();
            else if (when == QLatin1String("busy"))
                w->setBusy(false);
            else
                modal.hide();
        }
        // The question comes from the event loop and not from the call itself, so the check waits
        // for it.
        QTRY_COMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.defaultButton, 1);
        QVERIFY(m.text.contains(QLatin1String("\"Beta\"")));
        QCOMPARE(m.text.count(QLatin1String("/bin/sh -c 'touch /tmp/x'")), 1);
        // No leaves the program not allowed; it is not treated as allowed merely because the
        // question was answered.
        QCOMPARE(session().allowances.isAllowed(file(QStringLiteral("Beta.ini")), e.file()),
                 answer == MsgAnswer::Yes);
        // Asked once: the window's next activation asks nothing more.
        w->hide();
        w->show();
        QTest::qWait(400);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
    }

    // A '[' in a NotePad's name is not a set of characters: "[B]eta" has no say over Beta's
    // backups.
    void aBracketInANameStandsForItself()
    {
        // Read as a file pattern, "[B]eta.ini" would match Beta.ini and not itself, so both
        // NotePads and a backup of each are present.
        writeNotePadFile(QStringLiteral("[B]eta.ini"), notePadWith(QStringLiteral("b")));
        for (const char *n :
             {"[B]eta.ini.Backup-01.log", "Beta.ini.Backup-01.log", "Alpha.ini.Backup-01.log"})
            writeFile(QString::fromLatin1(n), "x");
        w->INIShow();
        browse(w->action(Cmd::mnuKillItem), [&](frmFiles &f) {
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("[B]eta.ini")));
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
        });
        // The bracketed NotePad and its own backup are gone; Beta and its backup remain.
        QCOMPARE(QDir(home->path()).entryList({"*eta.ini*"}, QDir::Files),
                 QStringList({"Beta.ini", "Beta.ini.Backup-01.log"}));

        // Only the name matters here, so no such file is made. As a pattern it would find Alpha's
        // backup and enable Restore wrongly.
        session().CurrentNotePadFile = QStringLiteral("[A]lpha.ini");
        w->Activate();
        QVERIFY(!w->action(Cmd::mnuRestoreItem)->isEnabled());
        // The counterpart: for a name without brackets the pattern still finds the backup.
        QCOMPARE(QDir(home->path()).entryList({backupFilesPattern(QStringLiteral("Beta.ini"))}),
                 QStringList({"Beta.ini.Backup-01.log"}));
    }

    // Backups belong to the NotePad of exactly their name, as the backup rotation writes them.
    void backupsOfANameInAnotherCaseAreNotTheNotePads()
    {
        // beta.ini and Beta.ini are two files only where the file system tells upper from lower
        // case, which this test relies on.
        writeNotePadFile(QStringLiteral("beta.ini"), notePadWith(QStringLiteral("b")));
        writeNotePadFile(QStringLiteral("Beta.ini"), notePadWith(QStringLiteral("B")));
        for (const char *n :
             {"beta.ini.Backup-01.log", "Beta.ini.Backup-02.log", "alpha.ini.Backup-01.log"})
            writeFile(QString::fromLatin1(n), "x");
        w->Activate();
        // Alpha.ini is open, and the only similar backup belongs to alpha.ini, so there is nothing
        // to restore.
        QVERIFY(!w->action(Cmd::mnuRestoreItem)->isEnabled());
        browse(w->action(Cmd::mnuKillItem), [&](frmFiles &f) {
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("beta.ini")));
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
        });
        QCOMPARE(QDir(home->path()).entryList({"*eta.ini*"}, QDir::Files),
                 QStringList({"Beta.ini", "Beta.ini.Backup-02.log"}));

        // Now both spellings have a backup. With alpha.ini as the current name, only its own one
        // may be listed and preselected.
        writeFile(QStringLiteral("Alpha.ini.Backup-03.log"), "x");
        session().CurrentNotePadFile = QStringLiteral("alpha.ini");
        w->Activate();
        browse(w->action(Cmd::mnuRestoreItem), [&](frmFiles &f) {
            QCOMPARE(f.lstFiles->count(), 1);
            QCOMPARE(f.selectedFile(), QStringLiteral("alpha.ini.Backup-01.log"));
        });
    }

    // The earlier backups deleted when the password is set: "Restore a Backup File..." follows at
    // once, not at the next activation; kept ones keep it enabled.
    void restoreItemFollowsBackupsDeletedForANewPassword_data()
    {
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("enabled");
        using L = QList<MsgAnswer>;
        QTest::newRow("deleted") << L{MsgAnswer::No, MsgAnswer::Yes} << false;
        QTest::newRow("deletion not confirmed") << L{MsgAnswer::No, MsgAnswer::No} << true;
        // Not a NotePad: it cannot be replaced, and is deleted after the second question.
        QTest::newRow("not replaceable, deleted")
            << L{MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes} << false;
    }
    // The function is called directly, and Activate() is not called after it: the menu item has to
    // change as part of the call.
    void restoreItemFollowsBackupsDeletedForANewPassword()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, enabled);
        writeFile(QStringLiteral("Alpha.ini.Backup-01.log"), "x");
        w->Activate();
        QVERIFY(w->action(Cmd::mnuRestoreItem)->isEnabled());
        session().notepad.NotePadPassword = QStringLiteral("Secret1");
        for (MsgAnswer a : answers)
            fakes->dialogs.answers.enqueue(a);

        offerToProtectBackups(session(), services(), QString(), w.get());

        // An answer left over would mean that an expected question did not come.
        QVERIFY(fakes->dialogs.answers.isEmpty());
        // The same column serves for both checks, since the item must be enabled exactly when the
        // backup still exists.
        QCOMPARE(QFile::exists(file(QStringLiteral("Alpha.ini.Backup-01.log"))), enabled);
        QCOMPARE(w->action(Cmd::mnuRestoreItem)->isEnabled(), enabled);
    }

    // Restore loads the backup into the open NotePad and marks it as changed. The file on disk
    // keeps its content until the user saves.
    void restoreReplacesTheNotePadInMemoryOnly()
    {
        writeNotePadFile(QStringLiteral("Alpha.ini.Backup-01.log"),
                         notePadWith(QStringLiteral("older")));
        NotePad newest = notePadWith(QStringLiteral("newest"));
        // The backup holds the counter as it was when it was written, 1, while the session is at 2
        // by now. Taking over the 1 would send the backup numbering back.
        newest.LastBackup = 1;
        writeNotePadFile(QStringLiteral("Alpha.ini.Backup-02.log"), newest);
        session().notepad.LastBackup = 2;
        {
            // The browser preselects the newest backup by file time. Two files written one after
            // the other could get almost the same time, so the first is moved two days back. The
            // block closes the file before the directory is read.
            QFile older(file(QStringLiteral("Alpha.ini.Backup-01.log")));
            QVERIFY(older.open(QIODevice::ReadWrite));
            QVERIFY(older.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                      QFileDevice::FileModificationTime));
        }
        w->Activate();
        const QByteArray alpha = bytesOf(QStringLiteral("Alpha.ini"));
        w->setCaption(QStringLiteral("Alpha - Qel v4.10 by Brenhold"));
        browse(w->action(Cmd::mnuRestoreItem), [&](frmFiles &f) {
            QCOMPARE(f.lstFiles->count(), 2);
            QCOMPARE(f.selectedFile(), QStringLiteral("Alpha.ini.Backup-02.log"));
            QVERIFY(f.cmdOK->isEnabled());
            QVERIFY(f.lstFiles->currentItem()->text().contains(
                QLatin1String("    Backup N.02 of \"Alpha\"")));
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
        });
        QCOMPARE(session().notepad.Sheets[0].Text, QStringLiteral("newest"));
        QCOMPARE(session().notepad.LastBackup, 2); // the next save goes on from the newest
        QCOMPARE(w->currentBox()->text(), QStringLiteral("newest"));
        QVERIFY(session().notepad.UnsavedChanges);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QVERIFY(w->windowTitle().startsWith(QLatin1String("Alpha - Qel v")));
        QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), alpha);
        checkIdle();
    }

    // A damaged backup has a message of its own; the password case shows the same text as a failed
    // switch.
    void aBackupThatDoesNotLoadKeepsTheNotePad_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("message");
        QTest::newRow("corrupted")
            << false
            << QStringLiteral("The Selected Backup File Is CORRUPTED.\r\n\r\n"
                              "Press <OK> to Open the Previous NotePad.");
        QTest::newRow("password cancelled")
            << true
            << QStringLiteral("The PassWord Is INCORRECT Or The Selected NotePad Is CORRUPTED."
                              "\r\n\r\nPress <OK> to Open the Previous One.");
    }
    // No password is queued, which stands for a cancelled question. The edit made beforehand must
    // survive in memory and in the editor.
    void aBackupThatDoesNotLoadKeepsTheNotePad()
    {
        QFETCH(bool, encrypted);
        QFETCH(QString, message);
        if (encrypted)
            writeNotePadFile(QStringLiteral("Alpha.ini.Backup-01.log"),
                             notePadWith(QStringLiteral("old"), QStringLiteral("secret")));
        else
            writeFile(QStringLiteral("Alpha.ini.Backup-01.log"), "garbage\r\n");
        edit(QStringLiteral("q"));
        w->Activate();
        w->setCaption(QStringLiteral("Alpha - Qel v4.10 by Brenhold"));
        browse(w->action(Cmd::mnuRestoreItem), [&](frmFiles &f) {
            QCOMPARE(f.selectedFile(), QStringLiteral("Alpha.ini.Backup-01.log"));
            fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
            f.cmdOK->click();
        });
        QCOMPARE(fakes->dialogs.lastText(), message);
        QCOMPARE(fakes->dialogs.messages.last().icon, MsgIcon::Exclamation);
        QVERIFY(session().notepad.Sheets[0].Text.contains(QLatin1Char('q')));
        QCOMPARE(w->currentBox()->text(), session().notepad.Sheets[0].Text);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Alpha.ini"));
        QVERIFY(w->windowTitle().startsWith(QLatin1String("Alpha - Qel v")));
        checkIdle();
    }

    // The newest backup cannot be read (another user's file, or mode 000): selecting it again and
    // again would never end.
    void anUnreadableNewestBackupLeavesNothingSelected()
    {
        // Both readable backups are a year old, so the unreadable one is the newest and the one
        // the window tries to select.
        const QDateTime older = QDateTime::currentDateTime().addYears(-1);
        for (const char *n : {"Alpha.ini.Backup-01.log", "Alpha.ini.Backup-02.log"}) {
            writeNotePadFile(QString::fromLatin1(n), notePadWith(QStringLiteral("old")));
            QFile f(file(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(older, QFileDevice::FileModificationTime));
        }
        const QString unreadable = file(QStringLiteral("Alpha.ini.Backup-03.log"));
        // Root may read a file whatever its mode, so removing the permissions proves nothing
        // there. A link to a file the kernel opens for writing only takes its place.
        if (geteuid() == 0) {
            // Even root may not read this one; it is newer than the backups above.
            const QString target = QStringLiteral("/proc/sys/vm/drop_caches");
            QFile probe(target);
            QVERIFY2(QFileInfo(target).isFile() && !probe.open(QIODevice::ReadOnly),
                     "the kernel's write-only drop_caches stands for a file root cannot read");
            QVERIFY(QFile::link(target, unreadable));
        } else {
            writeFile(QStringLiteral("Alpha.ini.Backup-03.log"), "x");
            // No permission for anyone, the owner included.
            QVERIFY(QFile::setPermissions(unreadable, {}));
        }
        w->Activate();
        browse(w->action(Cmd::mnuRestoreItem), [&](frmFiles &f) {
            // The unreadable backup is still listed; only its selection is given up.
            QCOMPARE(f.lstFiles->count(), 3);
            QVERIFY(f.selectedFile().isEmpty());
            QVERIFY(!f.cmdOK->isEnabled());
            QVERIFY(f.txtFiles->toPlainText().isEmpty());
            // One beep means one attempt: the window did not go back to the same line.
            QCOMPARE(fakes->sound.beeps, 1);
            // The readable ones still show.
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Alpha.ini.Backup-01.log")));
            QVERIFY(f.txtFiles->toPlainText().contains(QLatin1String("old")));
            QVERIFY(f.cmdOK->isEnabled());
        });
        checkIdle();
    }

    void openNotListedSwitchesToTheChosenNotePad()
    {
        // Seven more files make nine NotePads with Alpha and Beta, enough for the menu item that
        // opens the browser to be visible.
        for (int i = 1; i <= 7; ++i)
            writeNotePadFile(QStringLiteral("Gamma%1.ini").arg(i), notePadWith(QString::number(i)));
        w->Activate();
        QVERIFY(w->action(Cmd::mnuLoad9Item)->isVisible());
        edit(QStringLiteral("s"));
        browse(w->action(Cmd::mnuLoad9Item), [&](frmFiles &f) {
            QCOMPARE(f.lstFiles->count(), 9);
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Gamma7.ini")));
            // The text box keeps line ends without the carriage return, so it is taken out of the
            // file's bytes before comparing.
            QCOMPARE(f.txtFiles->toPlainText().toLatin1(),
                     bytesOf(QStringLiteral("Gamma7.ini")).replace("\r", ""));
            // The window shows either the list or the content of the selected file. With the
            // content up, the label takes over the first 70 characters of the selected line, so
            // the user still sees which file it is.
            f.optFile->click();
            QVERIFY(f.txtFiles->isVisibleTo(&f) && !f.lstFiles->isVisibleTo(&f));
            QCOMPARE(f.txtFiles->palette().color(QPalette::Base),
                     f.palette().color(QPalette::Window)); // system colour 4
            QCOMPARE(f.lblFiles->text(), f.lstFiles->currentItem()->text().left(70));
            // A double click on the text goes back to the list. Mouse events of a scrolling widget
            // arrive at its viewport, so the click is sent there.
            QTest::mouseDClick(f.txtFiles->viewport(), Qt::LeftButton);
            QVERIFY(f.lstFiles->isVisibleTo(&f) && !f.txtFiles->isVisibleTo(&f));
            QVERIFY(f.lblFiles->text().startsWith(QLatin1String(" NotePad Name")));
            QVERIFY(!f.cmdNext->isEnabled()); // the last line
            QVERIFY(f.cmdPrevious->isEnabled());
            f.cmdOK->click();
        });
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Gamma7.ini"));
        QCOMPARE(session().notepad.Sheets[0].Text, QStringLiteral("7"));
        QCOMPARE(bootWrites, 1);
        QVERIFY(readNotePad(bytesOf(QStringLiteral("Alpha.ini")), {})
                    .notepad.Sheets[0]
                    .Text.contains(QLatin1Char('s')));
        checkIdle();
    }

    // Next and Previous stop at the ends; reaching an end hands the focus from the button, now
    // disabled, to what is shown.
    void nextAndPreviousStopAtTheEnds()
    {
        // Three files, rows 0 to 2, give one middle row where neither end is reached. The content
        // does not matter, as the file is only looked at.
        writeFile(QStringLiteral("Gamma.ini"), "x");
        w->INIShow();
        browse(w->action(Cmd::mnuKillItem), [&](frmFiles &f) {
            QVERIFY(!f.cmdNext->isEnabled()); // nothing selected
            f.lstFiles->setCurrentRow(0);
            f.cmdNext->setFocus();
            f.cmdNext->click();
            QCOMPARE(f.lstFiles->currentRow(), 1);
            // On the middle row the button stays enabled and keeps the focus, so it can be pressed
            // repeatedly.
            QCOMPARE(f.focusWidget(), f.cmdNext);
            f.cmdNext->click();
            QCOMPARE(f.lstFiles->currentRow(), 2);
            QVERIFY(!f.cmdNext->isEnabled());
            QCOMPARE(f.focusWidget(), f.lstFiles);
            // The way back is made with the content shown, so at the first row the focus must go
            // to the text and not to the hidden list.
            f.optFile->click();
            f.cmdPrevious->setFocus();
            f.cmdPrevious->click();
            f.cmdPrevious->setFocus();
            f.cmdPrevious->click();
            QCOMPARE(f.lstFiles->currentRow(), 0);
            QVERIFY(!f.cmdPrevious->isEnabled());
            QCOMPARE(f.focusWidget(), f.txtFiles);
            QCOMPARE(f.lblFiles->text(), f.lstFiles->item(0)->text().left(70));
        });
        checkIdle();
    }

    // Choosing the NotePad that is already open ends the command quietly: no save, no reload and
    // no password question.
    void openingTheOpenNotePadFromTheBrowserLeavesIt()
    {
        // These only bring the number of files up to where the menu item is shown; they are not
        // opened, so any content will do.
        for (int i = 1; i <= 7; ++i)
            writeFile(QStringLiteral("Gamma%1.ini").arg(i), "x");
        // Makes a reload or a save noticeable: either could ask for the password or change the
        // bytes of Alpha.ini.
        session().notepad.NotePadPassword = QStringLiteral("secret");
        w->Activate();
        const QByteArray alpha = bytesOf(QStringLiteral("Alpha.ini"));
        browse(w->action(Cmd::mnuLoad9Item), [&](frmFiles &f) {
            f.lstFiles->setCurrentRow(rowOf(f, QStringLiteral("Alpha.ini")));
            f.cmdOK->click();
        });
        QVERIFY(fakes->password.captions.isEmpty());
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(bytesOf(QStringLiteral("Alpha.ini")), alpha);
        QCOMPARE(session().notepad.Sheets[0].Text, QStringLiteral("alpha"));
        QCOMPARE(bootWrites, 0);
        checkIdle();
    }

    // The expected texts are the 70 characters for display; the test adds the file name behind
    // them.
    void browserLines_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shown");
        const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString date = QStringLiteral("2026/03/04  05:06:07");
        // After the leading blank the name has 40 columns and a gap of 4, so the date starts at
        // position 45: 1 + 4 letters + 40 blanks.
        QTest::newRow("notepad") << "Work.ini"
                                 << (" Work" + QString(40, ' ') + date).leftJustified(70);
        // One character too many for the 40 columns: 37 letters and three dots fill them, and 1 +
        // 37 + 3 + 4 = 45 keeps the date in its place.
        QTest::newRow("41 characters")
            << QString(41, 'n') + ".ini"
            << (" " + QString(37, 'n') + "...    " + date).leftJustified(70);
        QTest::newRow("backup") << "Work.ini.Backup-07.log"
                                << (" " + date + "    Backup N.07 of \"Work\"").leftJustified(70);
        // A backup line starts with the date, and the name in quotes has 24 columns. 25 letters
        // become 21 and three dots.
        QTest::newRow("long backup")
            << QString(25, 'w') + ".ini.Backup-01.log"
            << (" " + date + "    Backup N.01 of \"" + QString(21, 'w') + "...\"")
                   .leftJustified(70);
    }
    void browserLines()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shown);
        const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
        // The ending picks the kind of line. Both functions are static and get the time as an
        // argument, so neither a file nor an open browser is needed.
        const QString line = fileName.endsWith(".log") ? frmFiles::backupLine(fileName, t)
                                                       : frmFiles::notePadLine(fileName, t);
        // The full name directly after the display part is what rowOf() relies on, also where the
        // visible name is shortened.
        QCOMPARE(line, shown + fileName);
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNotePadCommands)
#include "tst_notepadcommands.moc"
