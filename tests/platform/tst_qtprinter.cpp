// The desktop printer layer printing into PDF files, read back with poppler's tools: which sheets
// land on which page, wrapping, page shape, fonts, and every way the file can fail.
#include "PdfProbe.h"
#include "platform/fake/Fakes.h"
#include "platform/qt/QtPrinter.h"
#include "tests/FileSizeLimit.h"
#include "texttools/Printing.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <optional>
#include <unistd.h>

using namespace qel;

namespace {

const QString Body = QStringLiteral("body of ");

// Sheets with captions and one line of text each; the first and third are memos.
NotePad sheets(int count)
{
    NotePad np;
    np.NumberOfSheets = count;
    for (int k = 0; k < count; ++k) {
        np.Sheets[k].Caption = QStringLiteral("S%1").arg(k + 1);
        np.Sheets[k].FontName = QStringLiteral("Courier New");
    }
    np.Sheets[0].Caption = QStringLiteral("Memo");
    if (count > 2)
        np.Sheets[2].Caption = QStringLiteral("old MEMOS");
    for (int k = 0; k < count; ++k)
        np.Sheets[k].Text = Body + np.Sheets[k].Caption;
    np.TabsFontName = QStringLiteral("Times New Roman");
    return np;
}

QStringList captions(const NotePad &np)
{
    QStringList all;
    for (int k = 0; k < np.NumberOfSheets; ++k)
        all << np.Sheets[k].Caption;
    return all;
}

using Pages = QList<QStringList>;

} // namespace

class TestQtPrinter : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<fake::FakeServices> fakes;

    QString file(const QString &name = QStringLiteral("out.pdf")) const
    {
        return dir->filePath(name);
    }
    PrintOutcome print(const NotePad &np, const PrintJob &job, const QString &to)
    {
        QtPrinter printer(QtPrinter::Output::PdfFile);
        printer.setOutputFile(to);
        return printSheets(*fakes, np, printer, job);
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL("poppler-utils are missing: run tools/deps.sh");
    }
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        fakes = std::make_unique<fake::FakeServices>();
    }
    void cleanup()
    {
        fakes.reset();
        dir.reset();
    }

    // One page per tab: each named sheet on a page of its own, in the order the list names them.
    void tabsList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("captions, range, number, too far")
            << 8 << "Memo, 4-7, 1, 9"
            << QStringList{"Memo", "old MEMOS", "S4", "S5", "S6", "S7", "Memo"};
        QTest::newRow("blanks around items")
            << 9 << "1,  4-7 , 9" << QStringList{"Memo", "S4", "S5", "S6", "S7", "S9"};
        QTest::newRow("empty item") << 8 << "2,,3" << QStringList{"S2", "old MEMOS"};
    }
    void tabsList()
    {
        QFETCH(int, count);
        QFETCH(QString, tabs);
        QFETCH(QStringList, pages);
        const NotePad np = sheets(count);
        PrintJob job;
        job.range = PrintRange::Tabs;
        job.tabs = tabs;
        QCOMPARE(print(np, job, file()), PrintOutcome::Printed);
        Pages expected;
        for (const QString &c : pages)
            expected << QStringList{c, Body + c};
        QStringList wanted = captions(np);
        for (const QString &c : captions(np))
            wanted << Body + c;
        QCOMPARE(pdf::linesAmong(file(), wanted), expected);
    }

    // Two copies of every sheet; the empty second sheet prints nothing, not even its heading.
    void copiesAndPageBreaks_data()
    {
        QTest::addColumn<bool>("onePagePerTab");
        QTest::addColumn<Pages>("pages");
        QTest::newRow("continuous: each copy on a new page")
            << false << Pages{{"Memo", "old MEMOS"}, {"Memo", "old MEMOS"}};
        QTest::newRow("one page per tab, across copies")
            << true << Pages{{"Memo"}, {"old MEMOS"}, {"Memo"}, {"old MEMOS"}};
    }
    void copiesAndPageBreaks()
    {
        QFETCH(bool, onePagePerTab);
        NotePad np = sheets(3);
        np.Sheets[1].Text.clear();
        PrintJob job;
        job.range = PrintRange::All;
        job.copies = 2;
        job.onePagePerTab = onePagePerTab;
        QCOMPARE(print(np, job, file()), PrintOutcome::Printed);
        QTEST(pdf::linesAmong(file(), captions(np)), "pages");
    }

    // A long text runs on over as many pages as it needs.
    void fullPagesGoOn()
    {
        NotePad np = sheets(1);
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("line %1").arg(i);
        np.Sheets[0].Text = lines.join(QStringLiteral("\r\n"));
        QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
        const Pages pages = pdf::linesAmong(file(), lines);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QStringList all;
        for (const QStringList &p : pages)
            all += p;
        QCOMPARE(all, lines);
    }

    // A sheet with word wrap breaks after "beta-" when "gamma" no longer fits; one without keeps
    // its long line whole.
    void wrapping_data()
    {
        QTest::addColumn<bool>("noWrap");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("word wrap") << false << QStringList{"alpha beta-", "gamma"};
        QTest::newRow("no word wrap") << true << QStringList{"alpha beta-gamma"};
    }
    void wrapping()
    {
        QFETCH(bool, noWrap);
        NotePad np = sheets(1);
        np.Sheets[0].ScrollBarX = noWrap ? 1 : 0;
        np.Sheets[0].Text = QStringLiteral("alpha beta-gamma");
        // A size at which the page holds "alpha beta-" but not the whole text.
        double size = 10;
        {
            QtPrinter measure(QtPrinter::Output::PdfFile);
            measure.setOutputFile(file(QStringLiteral("measure.pdf")));
            measure.setFont({np.Sheets[0].FontName, size});
            const double part = measure.textWidth(QStringLiteral("alpha beta-"));
            const double whole = measure.textWidth(np.Sheets[0].Text);
            size *= measure.pageWidth() / ((part + whole) / 2);
            measure.abortDocument();
        }
        np.Sheets[0].FontSize = size;
        QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
        QStringList body;
        for (const QString &l : pdf::pages(file()).value(0))
            if (l.startsWith(u'a') || l.startsWith(u'g'))
                body << l;
        if (noWrap) {
            // The part beyond the page's edge is not on the page, nor on a line of its own.
            QCOMPARE(body.size(), 1);
            QVERIFY2(body[0].startsWith(QLatin1String("alpha beta-g")), qPrintable(body[0]));
        } else {
            QCOMPARE(body, QStringList({"alpha beta-", "gamma"}));
        }
    }

    void orientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("wide");
        QTest::newRow("portrait") << int(Printer::Portrait) << false;
        QTest::newRow("landscape") << int(Printer::Landscape) << true;
    }
    void orientation()
    {
        QFETCH(int, orientation);
        QFETCH(bool, wide);
        PrintJob job;
        job.orientation = orientation;
        job.range = PrintRange::All;
        job.copies = 2; // the second copy's page turned the same way
        QCOMPARE(print(sheets(2), job, file()), PrintOutcome::Printed);
        for (int page = 1; page <= 4; ++page) {
            const QSizeF size = pdf::pageSize(file(), page);
            QVERIFY(!size.isEmpty());
            QCOMPARE(size.width() > size.height(), wide);
        }
    }

    // The text is text in the sheets' own fonts (heading in the tab font, body in the sheet's),
    // inside margins of 15 mm.
    void fontsAndMargins()
    {
        NotePad np = sheets(1);
        np.TabsFontEffects.Bold = true;
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("line %1").arg(i);
        np.Sheets[0].Text = lines.join(QStringLiteral("\r\n"));
        QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
        const QStringList fonts = pdf::embeddedFonts(file());
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif-Bold")),
                 qPrintable(fonts.join(' ')));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts.join(' ')));
        const double margin = 15 / 25.4 * 72;
        const QSizeF page = pdf::pageSize(file());
        QRectF used;
        for (const QRectF &b : pdf::lineBoxes(file()))
            used |= b;
        QVERIFY(!used.isEmpty());
        QVERIFY2(qAbs(used.left() - margin) < 1, qPrintable(QString::number(used.left())));
        // Two empty lines stand above the heading.
        QVERIFY2(used.top() > margin, qPrintable(QString::number(used.top())));
        // The page is full down to its bottom margin, less than a line.
        const double below = page.height() - used.bottom();
        QVERIFY2(below >= margin - 1 && below < margin + 15, qPrintable(QString::number(below)));
    }

    // Characters that the sheet's font lacks come out in a font of the system that has them
    // (heading and text alike), each script on a line of its own: Cyrillic, CJK and an emoji
    // beyond the basic plane. The text of the basic plane reads back as it was.
    void printsEveryScript_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("readBack"); // what pdftotext gives
        QTest::newRow("Cyrillic") << "Привет, мир"
                                  << "Привет, мир";
        QTest::newRow("CJK") << "\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8"
                             << "\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8";
        // Qt's PDF writer maps glyphs back to characters of the basic plane only: the emoji
        // is drawn, but a text extractor does not see it.
        QTest::newRow("emoji") << "smile \U0001F600 now"
                               << "smile now";
    }
    void printsEveryScript()
    {
        QFETCH(QString, line);
        QFETCH(QString, readBack);
        // The system's fonts that have the first character beyond ASCII, by their PostScript
        // names, as the PDF names the fonts it holds.
        const QList<uint> codes = line.toUcs4();
        const uint wanted =
            *std::find_if(codes.begin(), codes.end(), [](uint c) { return c > 127; });
        const QStringList having =
            pdf::run(QStringLiteral("fc-list"), {QStringLiteral(":charset=%1").arg(wanted, 0, 16),
                                                 QStringLiteral("postscriptname")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                .replaceInStrings(QStringLiteral(":postscriptname="), QString());
        // tools/deps.sh installs fonts for every row: without one the install step is missing.
        QVERIFY2(!having.isEmpty(), "No font of this system has the character: run tools/deps.sh");
        NotePad np = sheets(1);
        np.Form = FileForm::Unicode;
        np.Sheets[0].Caption = line;
        np.Sheets[0].Text = line;
        for (const QString &font :
             {QStringLiteral("Courier New"), QStringLiteral("Times New Roman")}) {
            np.TabsFontName = np.Sheets[0].FontName = font;
            QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
            const QStringList fonts = pdf::embeddedFonts(file());
            QVERIFY2(std::any_of(fonts.begin(), fonts.end(),
                                 [&](const QString &f) { return having.contains(f); }),
                     qPrintable(fonts.join(u' ') + QStringLiteral(" / ") + having.join(u' ')));
            const QStringList page = pdf::pages(file()).value(0);
            QCOMPARE(page.count(readBack), 2); // heading and text
        }
    }

    // A character beyond the basic plane is measured whole, as it is drawn (each half alone
    // would be measured as a missing glyph): the measured width of "x", ten emoji and "y" puts
    // "y" where the PDF has it.
    void measuresCharactersBeyondThePlane()
    {
        NotePad np = sheets(1);
        np.Form = FileForm::Unicode;
        np.Sheets[0].FontName = QStringLiteral("Courier New");
        const QString line = QLatin1Char('x') + QStringLiteral("\U0001F600").repeated(10);
        np.Sheets[0].Text = line + QLatin1Char('y');
        QtPrinter measure(QtPrinter::Output::PdfFile);
        measure.setOutputFile(file(QStringLiteral("measure.pdf")));
        measure.setFont({np.Sheets[0].FontName, np.Sheets[0].FontSize});
        QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
        // From the printer's units to points: the page's width less its margins.
        const double points = measure.textWidth(line) *
                              (pdf::pageSize(file()).width() - 2 * (15 / 25.4 * 72)) /
                              measure.pageWidth();
        const QString xml = pdf::run(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), file(), QStringLiteral("-")});
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([xy])</word>"));
        QHash<QString, double> left;
        for (const QRegularExpressionMatch &m : word.globalMatch(xml))
            left[m.captured(2)] = m.captured(1).toDouble();
        QVERIFY2(left.contains(QStringLiteral("x")) && left.contains(QStringLiteral("y")),
                 qPrintable(xml));
        QVERIFY2(qAbs(left[QStringLiteral("y")] - left[QStringLiteral("x")] - points) < 0.5,
                 qPrintable(QStringLiteral("%1 drawn, %2 measured")
                                .arg(left[QStringLiteral("y")] - left[QStringLiteral("x")])
                                .arg(points)));
    }

    // A character wider than the page beeps and leaves the rest of its text out.
    void characterWiderThanThePage()
    {
        NotePad np = sheets(1);
        np.Sheets[0].FontSize = 2000;
        np.Sheets[0].Text = QStringLiteral("W and\r\nmore");
        QCOMPARE(print(np, PrintJob(), file()), PrintOutcome::Printed);
        QCOMPARE(fakes->sound.beeps, 1);
        const QStringList page = pdf::pages(file()).value(0);
        QVERIFY(page.contains(QStringLiteral("Memo")));
        QVERIFY(!page.join(u' ').contains(QLatin1String("more")));
    }

    // A file that cannot be written says why, and an older file of that name stays as it was.
    void unwritableFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("folder that is a file") << "plain/out.pdf";
        QTest::newRow("read-only folder") << "locked/out.pdf";
        QTest::newRow("file too large for the disk") << "out.pdf";
    }
    void unwritableFile()
    {
        QFETCH(QString, where);
        QString target = file(where);
        // The super-user writes into any folder of its own; a system folder still refuses it.
        const bool asRoot = where.startsWith(QLatin1String("locked")) && geteuid() == 0;
        if (asRoot)
            target = QStringLiteral("/sys/qel-print-test.pdf");
        const QByteArray old = "an older PDF";
        if (where.startsWith(QLatin1String("plain"))) {
            QFile f(file(QStringLiteral("plain")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (!asRoot) {
            QVERIFY(QDir(dir->path()).mkpath(QFileInfo(target).path()));
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        if (where.startsWith(QLatin1String("locked")) && !asRoot)
            QFile::setPermissions(QFileInfo(target).path(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // A disk that fills up: writes beyond a few bytes fail as they would on a full disk.
        std::optional<test::FileSizeLimit> limit;
        if (where == QLatin1String("out.pdf"))
            limit.emplace(4096);
        NotePad np = sheets(2);
        PrintJob job;
        job.range = PrintRange::All;
        const PrintOutcome outcome = print(np, job, target);
        limit.reset();
        if (!asRoot)
            QFile::setPermissions(QFileInfo(target).path(), QFileDevice::ReadOwner |
                                                                QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner);
        QCOMPARE(outcome, PrintOutcome::Failed);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const QString text = fakes->dialogs.lastText();
        QVERIFY2(text.startsWith(QLatin1String("Qel Can NOT Print:\n\n")), qPrintable(text));
        QVERIFY2(text.size() > 22 && text.endsWith(u'.'), qPrintable(text));
        // The system's own reason, as a save gives it, never Qt's "Unknown error".
        QVERIFY2(!text.contains(QLatin1String("Unknown error")), qPrintable(text));
        if (where == QLatin1String("out.pdf"))
            QCOMPARE(text, QStringLiteral("Qel Can NOT Print:\n\n") +
                               QString::fromLocal8Bit(std::strerror(EFBIG)) + u'.');
        QCOMPARE(fakes->dialogs.messages[0].title, WarningTitle);
        if (asRoot) {
            QVERIFY(!QFile::exists(target));
        } else if (!where.startsWith(QLatin1String("plain"))) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
            // Nor is a half-written file left beside it.
            QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("out.pdf")});
        }
    }

    // A failed job leaves nothing behind for the next one, which prints whole.
    void nextJobAfterAFailure()
    {
        QtPrinter printer(QtPrinter::Output::PdfFile);
        printer.setOutputFile(file(QStringLiteral("missing/out.pdf")));
        NotePad np = sheets(2);
        PrintJob job;
        job.range = PrintRange::All;
        QCOMPARE(printSheets(*fakes, np, printer, job), PrintOutcome::Failed);
        printer.setOutputFile(file());
        QCOMPARE(printSheets(*fakes, np, printer, job), PrintOutcome::Printed);
        QCOMPARE(pdf::linesAmong(file(), captions(np)), (Pages{{"Memo"}, {"S2"}}));
    }

    // Without a printer the Name and Where lines say that a PDF file is written and which one.
    void printsToAFile()
    {
        QtPrinter printer(QtPrinter::Output::PdfFile);
        QVERIFY(printer.printsToFile());
        QCOMPARE(printer.deviceName(), QStringLiteral("No Printer: Qel Prints into a PDF File"));
        QCOMPARE(printer.port(), QStringLiteral("The File You Name after <OK>"));
        QCOMPARE(printer.copies(), 1);
        QCOMPARE(printer.orientation(), int(Printer::Portrait));
        QStringList proposals;
        std::optional<QString> answer;
        printer.askFileName = [&](const QString &proposed) {
            proposals << proposed;
            return answer;
        };
        QVERIFY(!printer.chooseOutputFile(QStringLiteral("Work.pdf")));
        QVERIFY(proposals.last().endsWith(QLatin1String("/Work.pdf")));
        answer = file();
        QVERIFY(printer.chooseOutputFile(QStringLiteral("Work.pdf")));
        QCOMPARE(printer.port(), QDir::toNativeSeparators(file()));
        // The file named last is proposed again for the rest of the run.
        QVERIFY(printer.chooseOutputFile(QStringLiteral("Other.pdf")));
        QCOMPARE(proposals.last(), file());
    }
};

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
