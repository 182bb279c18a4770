// The print window: its state on opening, its handlers, the remembered choice and place, and
// printing through the desktop layer into a PDF file when there is no printer.
#include "../platform/PdfProbe.h"
#include "MainWindowFixture.h"
#include "platform/qt/QtPrinter.h"
#include "ui/windows/frmPrint.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <sys/stat.h>

using namespace qel;

// Each test runs against a freshly built main window over a NotePad of three sheets, two with text
// and one without. The tests open the print window through its menu command, work it from inside
// its modal loop with runCommand(), and then judge the result from outside: the NotePad's fields,
// the recorded messages and file questions, and the PDF read back through the probe.
class TestFrmPrint : public QObject, MainWindowFixture {
    Q_OBJECT

    QtPrinter *printer = nullptr;
    // File names the printer layer proposed, in order. init() empties the list, so its size tells
    // how often a test was asked for a file.
    QStringList proposals;
    // What the file question returns. No value means that the user declined to name a file.
    std::optional<QString> answer;

    // Looked up among the main window's children on each call. runCommand() also asks it after
    // closing, so the window has to outlive its own closing.
    frmPrint *window() { return w->findChild<frmPrint *>(); }
    QString pdfFile() const { return home->filePath(QStringLiteral("Printed.pdf")); }
    // Runs Ctrl+P; `during` works the modal window, which Cancel closes if it is still open.
    void runCommand(const std::function<void(frmPrint *)> &during)
    {
        bool ran = false;
        // trigger() does not return while the modal window is open, so the work is queued
        // beforehand and runs from the window's own event loop. If the window is not visible by
        // then, `ran` stays false and the check after the trigger fails.
        QTimer::singleShot(0, this, [&] {
            frmPrint *p = window();
            if (p->isVisible()) {
                ran = true;
                during(p);
                // A failed QVERIFY inside `during` leaves only that lambda, so control still gets
                // here and the window is closed; otherwise the modal loop would hold the test up.
                if (p->isVisible())
                    p->cmdCancel->click();
            }
        });
        w->action(Cmd::mnuPrintItem)->trigger();
        QVERIFY(ran);
        QVERIFY(!window()->isVisible());
        QVERIFY(!w->isBusy());
    }
    // Start and length count characters in the sheet being shown: select(6, 5) marks "world" in
    // "Hello world".
    void select(int start, int length)
    {
        QVERIFY(w->currentBox()->setSelection(start, length));
        w->Movesi();
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // what another one changed. The sheets are filled before the main window is made, and the
    // print window is installed before the main window is shown.
    void init()
    {
        startServices();
        Session &s = newSession();
        NotePad &np = s.notepad;
        np.NumberOfSheets = 3;
        const char *captions[] = {"Memo", "Plans", "Empty"};
        for (int i = 0; i < 3; ++i) {
            np.Sheets[i].Caption = QString::fromLatin1(captions[i]);
            np.Sheets[i].FontName = QStringLiteral("Courier New");
            np.Sheets[i].FontSize = 10;
        }
        // The third sheet gets no text, which lets the tests see that an empty sheet is left out
        // of the printing.
        np.Sheets[0].Text = QStringLiteral("Hello world\r\nsecond line");
        np.Sheets[1].Text = QStringLiteral("the plans");
        np.TabsFontName = QStringLiteral("Times New Roman");
        makeMainWindow();
        auto pdf = std::make_unique<QtPrinter>(QtPrinter::Output::PdfFile);
        // Ownership moves to installPrintWindow() below; this plain pointer is only borrowed, to
        // set the file question.
        printer = pdf.get();
        proposals.clear();
        answer = pdfFile();
        // Reads `answer` when the question is asked, not now, so a test can still change it after
        // init().
        printer->askFileName = [this](const QString &proposed) {
            proposals << proposed;
            return answer;
        };
        installPrintWindow(*w, s, services(), std::move(pdf));
        showMainWindow();
        QCoreApplication::processEvents();
    }
    void cleanup() { endSession(); }

    // Ctrl+P is there while any sheet has text, typed or stored.
    void commandFollowsTheText()
    {
        QCOMPARE(w->action(Cmd::mnuPrintItem)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
        // Both sources of text have to be emptied: the second sheet's stored text and what stands
        // in the box of the sheet on show. Text typed into the box alone then brings the command
        // back.
        session().notepad.Sheets[1].Text.clear();
        w->currentBox()->setText(QString());
        QVERIFY(!w->action(Cmd::mnuPrintItem)->isEnabled());
        w->currentBox()->setText(QStringLiteral("x"));
        QVERIFY(w->action(Cmd::mnuPrintItem)->isEnabled());
    }

    void opening_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("text selected") << true;
        QTest::newRow("nothing selected") << false;
    }
    void opening()
    {
        QFETCH(bool, selection);
        if (selection)
            select(0, 5);
        runCommand([&](frmPrint *p) {
            QVERIFY(w->isBusy());
            QCOMPARE(p->windowTitle(), QStringLiteral("Qel - Print the Contents of the Sheets"));
            QCOMPARE(p->lblDeviceName->text(),
                     QStringLiteral("No Printer: Qel Prints into a PDF File"));
            QCOMPARE(p->lblPrinterPort->text(), QStringLiteral("The File You Name after <OK>"));
            QCOMPARE(p->optRangeSelected->isEnabled(), selection);
            QCOMPARE(p->optRangeSelected->isChecked(), selection);
            QCOMPARE(p->optRangeCurrent->isChecked(), !selection);
            // Neither prints more than one sheet, so there is nothing to divide.
            QVERIFY(!p->optContinuo->isEnabled());
            QVERIFY(!p->optDivide->isEnabled());
            QVERIFY(p->optOrientationPortrait->isChecked());
            QVERIFY(p->imgPortrait->isVisible() && !p->imgLandscape->isVisible());
            QCOMPARE(p->txtCopie->text(), QStringLiteral("01"));
            // The bar counts backwards: its value is 99 minus the copies, so one copy stands at
            // 98.
            QCOMPARE(p->vscCopie->value(), 98);
            QCOMPARE(p->focusWidget(), p->cmdCancel);
        });
    }

    void handlers()
    {
        runCommand([&](frmPrint *p) {
            p->optRangeAll->click();
            QVERIFY(p->optContinuo->isEnabled() && p->optDivide->isEnabled());
            p->optRangeCurrent->click();
            QVERIFY(!p->optDivide->isEnabled());
            // Into the Tabs box: Tabs is chosen and its text selected.
            p->txtTabs->setText(QStringLiteral("1-2"));
            QVERIFY(QTest::qWaitForWindowActive(p)); // focus events need an active window
            p->txtTabs->setFocus();
            // Focus changes may arrive through the event loop, so this check and the one on the
            // selected text are retried for a while instead of made once.
            QTRY_VERIFY(p->optRangeTabs->isChecked());
            QVERIFY(p->optDivide->isEnabled());
            QTRY_COMPARE(p->txtTabs->selectedText(), QStringLiteral("1-2"));
            // The shown picture turns the page.
            QTest::mouseClick(p->imgPortrait, Qt::LeftButton);
            QVERIFY(p->optOrientationLandscape->isChecked());
            QVERIFY(p->imgLandscape->isVisible() && !p->imgPortrait->isVisible());
            // A double click consists of several mouse events, yet must end as a single turn, in
            // portrait and not back in landscape.
            QTest::mouseDClick(p->imgLandscape, Qt::LeftButton);
            QVERIFY(p->optOrientationPortrait->isChecked());
            // The copies box hands its focus to the up-down bar.
            p->txtCopie->setFocus();
            QCOMPARE(p->focusWidget(), p->vscCopie);
        });
    }

    void copies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("secondLeft");
        // The second picture is the one that stays for a single copy, at the left edge. From two
        // copies on both show, and the second moves to 16.
        QTest::newRow("none") << 0 << "00" << false << false << 0;
        QTest::newRow("one") << 1 << "01" << false << true << 0;
        QTest::newRow("two") << 2 << "02" << true << true << 16;
        QTest::newRow("most") << 99 << "99" << true << true << 16;
    }
    void copies()
    {
        QFETCH(int, copies);
        runCommand([&](frmPrint *p) {
            // Turns copies into the bar's reversed value: 2 copies give 97, none gives 99, and 99
            // give 0.
            p->vscCopie->setValue(99 - copies);
            QTEST(p->txtCopie->text(), "shown");
            QTEST(p->imgCopie[0]->isVisible(), "first");
            QTEST(p->imgCopie[1]->isVisible(), "second");
            QTEST(p->imgCopie[1]->x(), "secondLeft");
        });
    }

    // The continuous / one page per tab choice and the window's place go with the NotePad.
    void choiceAndPlaceKept()
    {
        NotePad &np = session().notepad;
        np.Print_Flag = false;
        QPoint moved;
        runCommand([&](frmPrint *p) {
            QVERIFY(p->optContinuo->isChecked());
            p->optRangeAll->click();
            p->optDivide->click();
            // The flag follows the click at once, without waiting for OK. This run ends with
            // runCommand() pressing Cancel, so choice and place are kept even when nothing is
            // printed.
            QVERIFY(np.Print_Flag);
            moved = p->pos() + QPoint(40, 30);
            p->move(moved);
        });
        // The place is stored in twips, not pixels: at 15 twips per pixel, a left edge of 100 is
        // kept as 1500. The second opening has to convert back to exactly the same pixel.
        QCOMPARE(np.PrintPos.Left, double(moved.x() * session().TwipsPerPixelX));
        QCOMPARE(np.PrintPos.Top, double(moved.y() * session().TwipsPerPixelY));
        runCommand([&](frmPrint *p) {
            QVERIFY(p->optDivide->isChecked());
            QCOMPARE(p->pos(), moved);
        });
    }

    // OK asks for the PDF file (in the documents folder the first time, the same file after),
    // prints the chosen sheets turned as chosen, and closes.
    void printsIntoAPdfFile()
    {
        runCommand([&](frmPrint *p) {
            p->optRangeAll->click();
            p->optOrientationLandscape->click();
            p->cmdOK->click();
            QVERIFY(!p->isVisible());
        });
        QCOMPARE(proposals.size(), 1);
        QVERIFY2(proposals[0].endsWith(QLatin1String("/Work.pdf")), qPrintable(proposals[0]));
        // Continuous, as the NotePad's choice says.
        QCOMPARE(pdf::linesAmong(pdfFile(), {"Memo", "Plans", "Empty", "Hello world", "the plans"}),
                 (QList<QStringList>{{"Memo", "Hello world", "Plans", "the plans"}}));
        const QSizeF page = pdf::pageSize(pdfFile());
        QVERIFY(page.width() > page.height());
        QVERIFY(fakes->dialogs.messages.isEmpty());
        runCommand([&](frmPrint *p) {
            QCOMPARE(p->lblPrinterPort->text(), QDir::toNativeSeparators(pdfFile()));
            // The printer keeps the orientation the last job used.
            QVERIFY(p->optOrientationLandscape->isChecked());
            p->cmdOK->click();
        });
        QCOMPARE(proposals.size(), 2);
        QCOMPARE(proposals[1], pdfFile());
    }

    // The PDF of an encrypted NotePad holds its text in clear: owner-only, also over an older file
    // that others could read. A plain NotePad's follows the user's umask.
    void pdfOfAnEncryptedNotePadIsOwnerOnly_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("mode");
        QTest::newRow("encrypted") << true << false << 0600;
        QTest::newRow("encrypted, over a readable file") << true << true << 0600;
        QTest::newRow("plain") << false << false << 0644;
    }
    void pdfOfAnEncryptedNotePadIsOwnerOnly()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, existing);
        QFETCH(int, mode);
        // The umask belongs to the whole process. Fixing it at 022 makes the plain file's mode
        // predictable (0666 without 022 is 0644), and the guard puts the old one back even when a
        // check returns early.
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        // Opening an existing file keeps its permissions, so an older 0644 file shows whether they
        // are really tightened and not just set on creation.
        if (existing) {
            QFile old(pdfFile());
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                       QFile::ReadOther));
        }
        if (encrypted)
            session().notepad.NotePadPassword = QStringLiteral("Secret1");
        runCommand([&](frmPrint *p) { p->cmdOK->click(); });
        QVERIFY(pdf::pages(pdfFile()).value(0).contains(QStringLiteral("Hello world")));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(pdfFile()).constData(), &st), 0);
        // The mask drops the file type bits and leaves the permissions.
        QCOMPARE(int(st.st_mode & 0777), mode);
    }

    // A sheet without word wrap: a line wider than the page goes on on the next printed lines,
    // and every character of it is in the PDF.
    void longLineWithoutWordWrapIsPrintedWhole()
    {
        QString line;
        // Sixty numbered groups from [001] to [060], 300 characters in all, so that a lost,
        // repeated or misplaced piece shows up in the comparison.
        for (int k = 1; k <= 60; ++k)
            line += QStringLiteral("[%1]").arg(k, 3, 10, QLatin1Char('0'));
        NotePad &np = session().notepad;
        np.Sheets[1].Text = line + QStringLiteral("\r\nshort line");
        np.Sheets[1].ScrollBarX = 1;
        w->tabQel->bar()->setCurrentIndex(1);
        runCommand([&](frmPrint *p) {
            p->optRangeCurrent->click();
            p->cmdOK->click();
        });
        const QStringList page = pdf::pages(pdfFile()).value(0);
        const qsizetype first = page.indexOf(QStringLiteral("Plans"));
        const qsizetype last = page.indexOf(QStringLiteral("short line"));
        // Requires at least two printed lines between the caption and "short line", which proves
        // that the long line was really broken up.
        QVERIFY2(first >= 0 && last > first + 2, qPrintable(page.join(u'|')));
        // Joined without a separator, the pieces must give back the line exactly.
        QCOMPARE(page.mid(first + 1, last - first - 1).join(QString()), line);
    }

    void selectedText()
    {
        // No range is clicked here: with a selection present, the window opens with the selected
        // range already chosen.
        select(6, 5);
        runCommand([&](frmPrint *p) { p->cmdOK->click(); });
        const QStringList page = pdf::pages(pdfFile()).value(0);
        QVERIFY2(page.contains(QStringLiteral("from: Memo")), qPrintable(page.join('|')));
        QVERIFY(page.contains(QStringLiteral("world")));
        // Joins the lines first, so "Hello" is found even as part of a longer line.
        QVERIFY(!page.join(u' ').contains(QLatin1String("Hello")));
    }

    // Nothing to print, or no file named: the window stays open and no file is written.
    void staysOpen_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("message");
        QTest::newRow("no copies") << 0 << true << "There Is NOTHING To Print.";
        QTest::newRow("file question declined") << 1 << false << "";
    }
    void staysOpen()
    {
        QFETCH(int, copies);
        QFETCH(bool, named);
        QFETCH(QString, message);
        if (!named)
            answer.reset();
        runCommand([&](frmPrint *p) {
            p->vscCopie->setValue(99 - copies);
            p->cmdOK->click();
            QVERIFY(p->isVisible());
        });
        // With no copies the window refuses before it asks for a file; otherwise the question
        // comes exactly once.
        QCOMPARE(proposals.size(), copies > 0 ? 1 : 0);
        // Declining the file question is no error, so that row expects no message text.
        QCOMPARE(fakes->dialogs.lastText(), message);
        if (!message.isEmpty())
            QCOMPARE(fakes->dialogs.messages.last().title, QStringLiteral("Qel - Warning!"));
        QVERIFY(!QFile::exists(pdfFile()));
    }

    // Unlike a declined question, a file that cannot be written, here because its folder does not
    // exist, closes the window and leaves exactly one message.
    void failureCloses()
    {
        answer = home->filePath(QStringLiteral("no such folder/Printed.pdf"));
        runCommand([&](frmPrint *p) {
            p->cmdOK->click();
            QVERIFY(!p->isVisible());
        });
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QVERIFY(fakes->dialogs.lastText().startsWith(QLatin1String("Qel Can NOT Print:\n\n")));
        QCOMPARE(fakes->dialogs.messages.last().title, WarningTitle);
    }
};

QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
