// The statistics window: its table and file facts, Copy, Refresh and the header highlight.
#include "tests/ui/MainWindowFixture.h"
#include "ui/windows/frmStat.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QtTest>

using namespace qel;

// Runs the statistics command from the main window's menu and checks what its modal window shows
// and does. init() writes a file of known size, fills two sheets, builds the main window and then
// installs the statistics window on it. Tests hand their checks to runCommand(), which runs them
// while the window is open and then closes it. Session, file and fake services are shared by test
// and window, so a test arranges them before the command or inside the callback.
class TestFrmStat : public QObject, MainWindowFixture {
    Q_OBJECT

    frmStat *stat() { return w->findChild<frmStat *>(); }
    QString filePath() const { return home->path() + QStringLiteral("/Work.ini"); }
    void writeFile(const QByteArray &bytes)
    {
        // Opening with WriteOnly empties an existing file, so writeFile("z") leaves one byte and
        // not a changed 12,595. The file closes when f goes out of scope, before a window reads
        // its size.
        QFile f(filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Runs the command; `during` looks at the modal window, which is then closed with OK.
    void runCommand(const std::function<void(frmStat *)> &during)
    {
        bool ran = false;
        // Posted before the trigger because trigger() does not return until the modal window
        // closes; the timer fires inside that window's own event loop. If the window never opens,
        // `ran` stays false and the check below fails.
        QTimer::singleShot(0, this, [&] {
            frmStat *s = stat();
            if (s->isVisible()) {
                ran = true;
                QCoreApplication::processEvents();
                during(s);
                // A QVERIFY that fails inside `during` returns from that callback alone, so OK is
                // still clicked and the modal loop ends.
                s->cmdOK->click();
            }
        });
        w->action(Cmd::mnuStatItem)->trigger();
        QVERIFY(ran);
        QVERIFY(!stat()->isVisible());
    }
    QString selected(frmStat *s) const
    {
        // QTextCursor gives line breaks as U+2029; they become \n here so that a selected row can
        // be compared with toPlainText().
        return s->txtStat->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

private slots:
    void init()
    {
        startServices();
        Session &s = newSession();
        writeFile(QByteArray(12595, 'x'));
        NotePad &np = s.notepad;
        np.NumberOfSheets = 2;
        np.Sheets[0].Caption = QStringLiteral("Memo");
        np.Sheets[0].Text = QStringLiteral("stale");
        // The first ten characters are "To Do List"; the table is expected to show those and three
        // dots.
        np.Sheets[1].Caption = QStringLiteral("To Do List Long Name");
        // Five characters of which four are strokes: the tab is not counted, the space is.
        np.Sheets[1].Text = QStringLiteral("a\tb c");
        for (int i = 0; i < 2; ++i) {
            np.Sheets[i].FontName = QStringLiteral("Courier New");
            np.Sheets[i].FontSize = 9;
        }
        makeMainWindow();
        // A save rewrites the file with other contents, so its size shows the save happened.
        installStatisticsWindow(*w, session(), services());
        showMainWindow();
        QCoreApplication::processEvents(); // the window system's own activation
        // The live text of the editor is what the window counts, not the stale stored one.
        w->currentBox()->setText(QStringLiteral("Hello world\r\nSecond line here\r\n"));
        // Cleared after setText(), so a test starts with nothing to save and Refresh off until it
        // sets the flag itself.
        session().notepad.UnsavedChanges = false;
    }
    void cleanup() { endSession(); }

    void showsTableAndFileFacts()
    {
        QVERIFY(w->action(Cmd::mnuStatItem)->isEnabled());
        QCOMPARE(w->action(Cmd::mnuStatItem)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        runCommand([&](frmStat *s) {
            QVERIFY(w->isBusy());
            QCOMPARE(s->windowTitle(), QStringLiteral("Qel - Show Current NotePad Statistics"));
            const QStringList rows = s->txtStat->toPlainText().split(u'\n');
            QCOMPARE(rows.size(), 5);
            // Cells are 18 characters wide: a space, the number and a space take 5, the caption
            // 13, padded or cut to ten and dots.
            QCOMPARE(rows[0], QStringLiteral(" ALL [02]         | 01) Memo         | 02) To Do "
                                             "List..."));
            // Lines: the final line break of the first sheet does not begin a third line, so 2 + 1
            // = 3.
            QCOMPARE(rows[1],
                     QStringLiteral("       3          |       2          |       1          "));
            // Strokes leave out line breaks: 11 for "Hello world" and 16 for "Second line here"
            // make 27, and the second sheet adds 4.
            QCOMPARE(rows[4],
                     QStringLiteral("      31          |      27          |       4          "));
            QCOMPARE(s->lblFileName->text(), QStringLiteral("Work.ini"));
            QCOMPARE(s->lblPath->text(), home->path());
            // 12,595 / 1024 = 12.2998, shown with one decimal.
            QCOMPARE(s->lblLength->text(), QStringLiteral("12.3 Kbytes  (12,595 bytes)"));
            QVERIFY(s->lblModified->text() != QStringLiteral("The File Does NOT Exist!"));
            QVERIFY(!s->lblH->isEnabled());
            QVERIFY(s->report().startsWith(
                QStringLiteral("Qel v4.10 by Brenhold - NotePad Statistics\r\n\r\n")));
            QVERIFY(s->report().contains(QStringLiteral("   Strokes:") + rows[4] +
                                         QStringLiteral("\r\n")));
            QVERIFY(!s->cmdRefresh->isEnabled());
        });
        QVERIFY(!w->isBusy());
    }

    void missingFileAndReadOnly()
    {
        QFile::remove(filePath());
        runCommand([&](frmStat *s) {
            QCOMPARE(s->lblLength->text(), QStringLiteral("0.0 Kbytes  (0 bytes)"));
            QCOMPARE(s->lblModified->text(), QStringLiteral("The File Does NOT Exist!"));
            for (QLabel *l : {s->lblR, s->lblH})
                QVERIFY2(!l->isEnabled(), qPrintable(l->text()));
        });
        writeFile("z");
        // Leaves the owner's read bit as the file's sole permission, which is what the Read-only
        // attribute is expected to reflect.
        QFile::setPermissions(filePath(), QFileDevice::ReadOwner);
        runCommand([&](frmStat *s) {
            // Read-only for its owner, whoever runs the program (root may still write it).
            QVERIFY(s->lblR->isEnabled());
            QVERIFY(!s->lblH->isEnabled());
            QVERIFY(s->report().contains(QStringLiteral("Attributes: Read-only\r\n")));
        });
    }

    void doesNothingWhileBusy()
    {
        w->setBusy(true);
        bool shown = false;
        // Should the window open after all, this look closes it, so the test fails instead of
        // waiting in a modal loop.
        QTimer::singleShot(0, this, [&] {
            shown = stat()->isVisible();
            if (shown)
                stat()->cmdOK->click();
        });
        w->action(Cmd::mnuStatItem)->trigger();
        // The trigger is expected to return at once, without an event loop, so the posted look has
        // to be given its turn here.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        // The refused command must not clear a busy state that it did not set.
        QVERIFY(w->isBusy());
    }

    void copyPutsReportAndFollowsClipboard()
    {
        runCommand([&](frmStat *s) {
            QVERIFY(s->cmdCopy->isEnabled());
            s->cmdCopy->click();
            QCOMPARE(fakes->clipboard.content, s->report());
            QVERIFY(!s->cmdCopy->isEnabled());
            // A click with the report still on the clipboard keeps Copy off.
            QTest::mouseClick(s->txtStat->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCoreApplication::processEvents();
            QVERIFY(!s->cmdCopy->isEnabled());
            // The clipboard is changed behind the window's back; the click that follows is what
            // makes it compare again.
            fakes->clipboard.content = QStringLiteral("something else");
            QTest::mouseClick(s->txtStat->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCoreApplication::processEvents();
            QVERIFY(s->cmdCopy->isEnabled());
        });
        // Opening again with the report on the clipboard starts with Copy off.
        fakes->clipboard.content = stat()->report();
        runCommand([&](frmStat *s) { QVERIFY(!s->cmdCopy->isEnabled()); });
    }

    void refreshSavesFirst()
    {
        runCommand([&](frmStat *s) {
            // Nothing is unsaved, so Refresh is disabled and click() on a disabled button does
            // nothing: no save is counted.
            s->cmdRefresh->click();
            QCOMPARE(files.saves, 0);
            session().notepad.UnsavedChanges = true; // as an auto-save or a capture would
            // The flag was set directly in the session, so the window needs some time to notice
            // it; hence the waiting check.
            QTRY_VERIFY(s->cmdRefresh->isEnabled());
            s->cmdRefresh->click();
            QCOMPARE(files.saves, 1);
            // The facts are those of the file just saved.
            const qint64 saved = QFileInfo(session().currentNotePadPath()).size();
            QVERIFY(s->lblLength->text().endsWith(
                QStringLiteral("(%1 bytes)").arg(QLocale(QLocale::English).toString(saved))));
            QTRY_VERIFY(!s->cmdRefresh->isEnabled());
        });
    }

    void keepsItsPlaceInTheNotePad()
    {
        // Positions are stored in twips, 15 to the pixel: 1500 / 15 = 100. On the way back 200 *
        // 15 = 3000 and 150 * 15 = 2250.
        session().notepad.StatisticsPos = {1500, 1500};
        runCommand([&](frmStat *s) {
            QCOMPARE(s->frameGeometry().topLeft(), QPoint(100, 100));
            s->move(200, 150);
        });
        QCOMPARE(session().notepad.StatisticsPos, (WindowPos{3000, 2250}));
        // A place off every screen is brought back onto the desktop.
        session().notepad.StatisticsPos = {-150000, 900000};
        runCommand([&](frmStat *s) {
            const QRect desk = s->screen()->virtualGeometry();
            QVERIFY(desk.contains(s->frameGeometry()));
        });
    }

    void headerHighlight_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("cell");
        QTest::newRow("first") << 0 << QStringLiteral(" 01) Memo         ");
        QTest::newRow("second") << 1 << QStringLiteral(" 02) To Do List...");
    }
    void headerHighlight()
    {
        QFETCH(int, sheet);
        QFETCH(QString, cell);
        // The sheet is chosen before the window opens, since the header cell it highlights is that
        // of the current sheet.
        w->tabQel->bar()->setCurrentIndex(sheet);
        QCOMPARE(session().notepad.CurrentSheet, sheet);
        runCommand([&](frmStat *s) {
            QTRY_COMPARE(selected(s), cell);
            // A single click selects the whole header row with its line break, hence the added \n;
            // a double click goes back to the cell.
            const QString row =
                s->txtStat->toPlainText().section(u'\n', 0, 0) + QStringLiteral("\n");
            QTest::mouseClick(s->txtStat->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_COMPARE(selected(s), row);
            QTest::mouseDClick(s->txtStat->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_COMPARE(selected(s), cell);
        });
    }
};

QTEST_MAIN(TestFrmStat)
#include "tst_frmstat.moc"
