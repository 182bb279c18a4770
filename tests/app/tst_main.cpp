// The start-up sequence end to end, on the offscreen platform with scripted dialogs.
#include "tests/app/StartFixture.h"

#include "app/Runtime.h"
#include "app/Startup.h"
#include "notepad/Session.h"
#include "platform/fake/Fakes.h"
#include "ui/main/frmQel.h"
#include "ui/windows/frmInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;

// Drives startQel() from the boot file and command line to the finished main window, one program
// directory for each test. A test first writes the files that start-up should find, then calls
// start(), and then compares the recorded messages, the session, the window and the files left on
// disk. The fixture's state is made in init() and taken down in cleanup(), so files and
// environment must be prepared between init() and start(). QObject has to stay the first base
// class for moc.
class TestMain : public QObject, StartFixture {
    Q_OBJECT

    QByteArray read(const QString &name) const
    {
        // A file that cannot be opened reads as empty, so comparing with a text that is not empty
        // also proves that the file exists.
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList titles() const
    {
        // The titles keep the order in which the messages were shown, and comparing the whole list
        // also catches a message too many.
        QStringList t;
        for (const fake::Message &m : fakes->dialogs.messages)
            t << m.title;
        return t;
    }
    void start(const QString &commandLine)
    {
        // The window stays null after a start that only shows help. Otherwise Activate() is called
        // by hand, so the steps tied to the first activation run at a known moment and do not
        // depend on the platform.
        window = startQel(commandLine);
        if (window) {
            window->Activate();
        }
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well, so rows do not share a
    // directory.
    void init() { freshStart(); }
    void cleanup() { endStart(); }

    void firstRun()
    {
        start(QString());
        QVERIFY(window);
        QCOMPARE(fakes->dialogs.messages.first().title, QStringLiteral("Qel Welcome!"));
        QCOMPARE(fakes->dialogs.messages.first().text,
                 QStringLiteral("This Seems to Be the First Time You Run Qel v4.10.\r\n\r\nPress "
                                "<OK> to Open the Default NotePad."));
        // the three companion files are missing: three warnings, and start-up went on
        QCOMPARE(titles(), (QStringList{QStringLiteral("Qel Welcome!"), WarningTitle, WarningTitle,
                                        WarningTitle}));
        // The name was written back with its extension and a CR LF, ready for the next start.
        QCOMPARE(read(QStringLiteral("Qel.boot")), QByteArray("Qel.ini\r\n"));
        QVERIFY(QFile::exists(file(QStringLiteral("Qel.ini"))));
        QCOMPARE(window->windowTitle(), QStringLiteral("Qel - Qel v4.10 by Brenhold"));
        QCOMPARE(window->tabQel->bar()->count(), 7);
        QCOMPARE(window->tabQel->bar()->tabText(6), QStringLiteral("-"));
        QVERIFY(!window->isBusy());
        QCOMPARE(window->pointer(), frmQel::Pointer::Default);
        QVERIFY(session().SavingEnabled);
        // Starts as the opposite of the expected value, so the check shows that the call really
        // set it.
        bool warning = false;
        QVERIFY(startupReadMeText(&warning).contains(QStringLiteral("Qel Warning! ")));
        QVERIFY(warning);
    }

    // A name that the directory cannot hold as asked is no NotePad to open: the first run.
    void bootFileWithAnUnusableName_data()
    {
        QTest::addColumn<QByteArray>("boot");
        // The escape ends before the "r", which is no hex digit, so the name holds the single
        // control character 1.
        QTest::newRow("control character") << QByteArray("Wo\x01rk.ini\r\n");
        QTest::newRow("line break") << QByteArray("Work\rmore.ini\r\n");
        // 240 letters and ".ini" make a name of 244 characters.
        QTest::newRow("over-long") << QByteArray(240, 'n') + ".ini\r\n";
        QTest::newRow("a path") << QByteArray("../Work.ini\r\n");
    }
    void bootFileWithAnUnusableName()
    {
        QFETCH(QByteArray, boot);
        // With the companion files in place, the welcome is the one message the title list may
        // hold.
        withCompanionFiles();
        write(QStringLiteral("Qel.boot"), boot);
        // The old boot file may be read by group and others, so the check at the end shows that
        // writing it again narrowed its permissions.
        QVERIFY(QFile::setPermissions(file(QStringLiteral("Qel.boot")),
                                      QFileDevice::Permissions(0x6644)));
        start(QString());
        QVERIFY(window);
        QCOMPARE(titles(), QStringList{QStringLiteral("Qel Welcome!")});
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Qel.ini"));
        QCOMPARE(read(QStringLiteral("Qel.boot")), QByteArray("Qel.ini\r\n"));
        // The directory's files are the user's only.
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(file(QStringLiteral("Qel.boot"))).permissions(), ownerOnly);
        QCOMPARE(QFileInfo(file(QStringLiteral("Qel.ini"))).permissions(), ownerOnly);
    }

    void freshDirectoryIsTheUsersOnly()
    {
        // None of the three nested folders exists yet, so start-up has to make them.
        const QString dir = home->path() + QStringLiteral("/made/by/qel");
        // Replaces the path that init() has set and must come before start(), which finds the
        // directory through it.
        qputenv("QEL_HOME", dir.toLocal8Bit());
        start(QString());
        QVERIFY(window);
        // The mask keeps the bits of group and others, and all of them must be clear; the owner's
        // bits are not looked at.
        QCOMPARE(QFileInfo(dir).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void bootFileNamesAMissingNotePad()
    {
        withCompanionFiles();
        // The name has no extension here. Start-up adds ".ini", makes the missing NotePad without
        // a message and writes the full name back.
        write(QStringLiteral("Qel.boot"), "Work\r\n");
        start(QString());
        QVERIFY(window);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        QCOMPARE(read(QStringLiteral("Qel.boot")), QByteArray("Work.ini\r\n"));
        QVERIFY(QFile::exists(file(QStringLiteral("Work.ini"))));
        QCOMPARE(window->windowTitle(), QStringLiteral("Work - Qel v4.10 by Brenhold"));
        QCOMPARE(session().notepad.NumberOfSheets, 7);
        bool warning = true;
        QVERIFY(startupReadMeText(&warning).contains(QStringLiteral("A. Acknowledgements")));
        QVERIFY(!warning);
    }

    void openSwitchTakesTheListedName()
    {
        withCompanionFiles();
        write(QStringLiteral("Qel.boot"), "Qel.ini\r\n");
        start(QStringLiteral("/OPEN:Notes"));
        QVERIFY(window);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Notes.ini"));
        // The first window must be gone before the session it refers to is replaced; deleting it
        // also sets the QPointer to null.
        window->hooks().closeHandler = [](QCloseEvent *e) { e->accept(); };
        delete window.data();

        session() = Session();
        // Notes.ini now exists, so "notes.INI" must find it whatever the case, and the switch /q
        // must not disturb the name.
        start(QStringLiteral("/open:notes.INI /q"));
        QVERIFY(window);
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Notes.ini"));
        QCOMPARE(read(QStringLiteral("Qel.boot")), QByteArray("Notes.ini\r\n"));
        // The switch won over the boot file in both starts, so the NotePad named there was never
        // made.
        QVERIFY(!QFile::exists(file(QStringLiteral("Qel.ini"))));
    }

    void openSwitchNeverLeavesTheDirectory()
    {
        withCompanionFiles();
        write(QStringLiteral("Qel.boot"), "Work.ini\r\n");
        start(QStringLiteral("/OPEN:../outside"));
        QVERIFY(window);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages[0];
        QCOMPARE(m.title, WarningTitle);
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QVERIFY(m.text.contains(QStringLiteral("\"..\"")));
        QVERIFY(m.text.endsWith(QStringLiteral("Qel Opens \"Work.ini\" Instead.")));
        QCOMPARE(session().CurrentNotePadFile, QStringLiteral("Work.ini"));
        QCOMPARE(read(QStringLiteral("Qel.boot")), QByteArray("Work.ini\r\n"));
        // "../outside" would have landed in the parent of the program directory, so that is where
        // the check looks.
        QDir up(home->path());
        QVERIFY(up.cdUp());
        QVERIFY(!QFile::exists(up.filePath(QStringLiteral("outside.ini"))));
    }

    // "/?" or "/H": the About window, modal, and then the end; a read-me that cannot be read
    // shows as start-up's warning in the window, its title highlighted.
    void helpOnlyStartShowsTheAboutWindow_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("readMe");
        QTest::newRow("/?") << "/?" << true;
        QTest::newRow("/h, no read-me") << "/h" << false;
    }
    void helpOnlyStartShowsTheAboutWindow()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, readMe);
        withCompanionFiles();
        if (!readMe)
            QVERIFY(QFile::remove(file(QStringLiteral("ReadMe.txt"))));
        write(QStringLiteral("Qel.boot"), "Work.ini\r\n");
        bool shown = false;
        QString title, selected;
        QFont font;
        QPoint offCentre;
        // start() does not return while the modal window is open, so the look at it is queued
        // beforehand and runs in the window's own event loop. The values are copied out because
        // the window may be gone afterwards.
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<frmInfo *>(QApplication::activeModalWidget());
            // Without the expected window, shown stays false and the check after start() fails.
            if (!about)
                return;
            shown = true;
            title = about->windowTitle();
            selected = about->txtReadMe->textCursor().selectedText();
            font = about->txtReadMe->font();
            offCentre = about->frameGeometry().center() - about->screen()->geometry().center();
            // The click ends the modal loop and lets start() return.
            about->cmdOK->click();
        });
        start(commandLine);
        QVERIFY(shown);
        QCOMPARE(title, QStringLiteral("Qel - Informations About Qel"));
        QCOMPARE(selected,
                 readMe ? QStringLiteral("Table of Contents") : QStringLiteral(" Qel Warning! "));
        QCOMPARE(font.bold(), !readMe);
        if (!readMe)
            QCOMPARE(font.pointSizeF(), 11.0);
        // Two pixels either way allow for rounding when odd and even sizes are halved.
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY(!window);
        QCOMPARE(fakes->dialogs.messages.size(), readMe ? 0 : 1);
        if (!readMe)
            QVERIFY(fakes->dialogs.lastText().startsWith(
                QStringLiteral("Qel Can NOT Open the ReadMe File")));
        // A start for help ends before a NotePad is made or saving is switched on.
        QVERIFY(!QFile::exists(file(QStringLiteral("Work.ini"))));
        QVERIFY(!session().SavingEnabled);
    }

    void minimalSwitchStillShowsTheSheetFirst()
    {
        withCompanionFiles();
        write(QStringLiteral("Qel.boot"), "Work.ini\r\n");
        int hides = 0;
        // Calls startQel() directly, because start() would activate the window before the hook
        // below is in place.
        window = startQel(QStringLiteral("/m"));
        QVERIFY(window);
        // The hook counts the calls that would put the window into the system tray.
        window->hooks().systemTray = [&hides] { ++hides; };
        window->Activate();
        QCOMPARE(hides, 1);
        QVERIFY(!window->windowFlags().SheetDisplayPending);
        window->Activate(); // later activations never hide
        QCOMPARE(hides, 1);
    }
};

// The generated main makes the application object and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
