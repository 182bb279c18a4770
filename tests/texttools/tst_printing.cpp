/*
 * Checks how a list of tabs is turned into sheets, how text is cut into printed lines and in what
 * order a print job reaches the printer. tabsListSheets and Invia are tested on their own.
 * printSheets runs whole jobs, and the fake printer's log of orientation, fonts, lines, page
 * changes and the closing "end" or "abort" is compared with what is expected. The page width is
 * set in UTF-16 units, so the places where lines are cut can be counted by hand.
 */
#include "platform/fake/FakePrinter.h"
#include "platform/fake/Fakes.h"
#include "texttools/Printing.h"

#include <QtTest>

using namespace qel;

namespace {

// Tabs are numbered from 1 in what the user types and from 0 in Sheets, so S5 is Sheets[4]. Two
// captions contain "memo" in different cases, which lets one name pick two sheets.
NotePad eightSheets()
{
    NotePad np;
    np.NumberOfSheets = 8;
    for (int k = 0; k < 8; ++k) {
        np.Sheets[k].Caption = QStringLiteral("S%1").arg(k + 1);
        np.Sheets[k].Text = QStringLiteral("text %1").arg(k + 1);
        np.Sheets[k].FontName = QStringLiteral("Courier");
    }
    np.Sheets[0].Caption = QStringLiteral("Memo");
    np.Sheets[2].Caption = QStringLiteral("old MEMOS");
    np.TabsFontName = QStringLiteral("Arial");
    return np;
}

// What one printed sheet adds to the log after its fonts: two blank lines, the heading, a blank.
QStringList sheetLog(const QString &heading, const QStringList &lines)
{
    // The heading is set in the tabs' font at 1.666 times its size, so 16.66 belongs to a size of
    // 10. The text then follows in the sheet's own font and size.
    QStringList log = {
        "font:Arial 16.66", "line:", "line:", "line:" + heading, "line:", "font:Courier 10"};
    for (const QString &l : lines)
        log << "line:" + l;
    return log;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void tabsList_data()
    {
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QList<int>>("sheets");
        // "Memo" finds sheets 0 and 2, as part of a caption is enough and case is ignored. 4-7
        // adds 3 to 6, 1 adds sheet 0 a second time because repeats are kept, and 9 is dropped as
        // there are eight sheets.
        QTest::newRow("captions, range, number, too far")
            << "Memo, 4-7, 1, 9" << QList<int>{0, 2, 3, 4, 5, 6, 0};
        QTest::newRow("spaces around items") << " 1,  4-7 , 8" << QList<int>{0, 3, 4, 5, 6, 7};
        QTest::newRow("empty item") << "2,,3" << QList<int>{1, 2};
        QTest::newRow("reversed range") << "7-4" << QList<int>{3, 4, 5, 6};
        QTest::newRow("open start") << "-3" << QList<int>{0, 1, 2};
        // A missing end does not mean the last sheet: "3-" gives the same sheets as "-3", the
        // first three, and not 3 to 8.
        QTest::newRow("open end") << "3-" << QList<int>{0, 1, 2};
        QTest::newRow("range past the last sheet") << "7-99" << QList<int>{6, 7};
        // The rounding applies to the index counted from 0: 1.5 becomes 0.5 and goes to 0, 2.5
        // becomes 1.5 and goes to 2. Rounding the typed numbers first would give index 1 twice.
        QTest::newRow("half to even") << "1.5, 2.5" << QList<int>{0, 2};
        QTest::newRow("caption in another case") << "s5" << QList<int>{4};
        QTest::newRow("nothing") << "" << QList<int>{};
    }
    void tabsList()
    {
        QFETCH(QString, tabs);
        QTEST(tabsListSheets(eightSheets(), tabs), "sheets");
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noWrap");
        QTest::addColumn<QStringList>("lines");
        // The dash stays at the end of the line it closes, and so does the space in the next row,
        // where "one two three " takes up the full 14 places.
        QTest::newRow("after a dash")
            << "alpha beta-gamma" << false << QStringList{"alpha beta-", "gamma"};
        QTest::newRow("after a space")
            << "one two three four" << false << QStringList{"one two three ", "four"};
        // With no space or dash to break at, the word is cut at the width even though word wrap is
        // on.
        QTest::newRow("no break position")
            << "abcdefghijklmnopqrstu" << false << QStringList{"abcdefghijklmn", "opqrstu"};
        // Without word wrap a line wider than the page goes on on the next printed line from
        // the character that did not fit; nothing is left off.
        QTest::newRow("no wrap") << "alpha beta-gamma delta" << true
                                 << QStringList{"alpha beta-gam", "ma delta"};
        QTest::newRow("no wrap, a line of three widths and more")
            << "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFG" << true
            << QStringList{"abcdefghijklmn", "opqrstuvwxyz01", "23456789ABCDEF", "G"};
        // The break at the end closes its line and adds no empty one after it.
        QTest::newRow("no wrap, line breaks kept")
            << "short\r\n12345678901234567890\r\n"
            << true << QStringList{"short", "12345678901234", "567890"};
        QTest::newRow("no wrap, exactly the width")
            << "12345678901234" << true << QStringList{"12345678901234"};
        // The pair's second half is the one that does not fit: the whole pair goes on.
        QTest::newRow("no wrap, a surrogate pair at the edge")
            << "abcdefghijklm\U0001F600x" << true << QStringList{"abcdefghijklm", "\U0001F600x"};
        // The 13 characters up to the space leave one place, and the pair needs two.
        QTest::newRow("a surrogate pair after the break position")
            << "abcdefghijkl \U0001F600" << false << QStringList{"abcdefghijkl ", "\U0001F600"};
        QTest::newRow("line breaks") << "a\r\n\r\nb\r\n" << false << QStringList{"a", "", "b"};
        // Invia prints one empty line for an empty text, whereas printSheets leaves an empty sheet
        // out altogether.
        QTest::newRow("empty text") << "" << false << QStringList{""};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(bool, noWrap);
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        printer.width = 14;
        QVERIFY(Invia(fakes, printer, text, noWrap));
        QTEST(printer.lines(), "lines");
    }
    void characterWiderThanThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("a letter") << "ab\r\ncd" << 0.5;
        // The pair is two units wide: one character, never printed half.
        QTest::newRow("an emoji") << "\U0001F600\r\ncd" << 1.5;
    }
    void characterWiderThanThePage()
    {
        QFETCH(QString, text);
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        QFETCH(double, width);
        printer.width = width;
        // A character that cannot fit on a line of its own ends the printing without counting as a
        // failure: the result is true, with one beep. In the emoji row "c" would fit into 1.5, so
        // the rest of the text is given up too.
        QVERIFY(Invia(fakes, printer, text, false));
        QVERIFY(printer.lines().isEmpty());
        QCOMPARE(fakes.sound.beeps, 1);
    }

    void pages_data()
    {
        QTest::addColumn<PrintRange>("range");
        QTest::addColumn<bool>("onePagePerTab");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QStringList>("log");
        NotePad np = eightSheets();
        const QStringList one = sheetLog("Memo", {"text 1"});
        const QStringList two = sheetLog("S2", {"text 2"});
        const QStringList orient = {"orientation:1"};
        // The sheets of one copy run on without a page change. Between copies the page change
        // comes first and the next copy's orientation after it.
        QTest::newRow("continuous copies")
            << PrintRange::Tabs << false << 2
            << orient + one + two + QStringList{"page"} + orient + one + two + QStringList{"end"};
        // The page change now comes right before each sheet except the job's first, so the second
        // copy's orientation is set ahead of it, the reverse of the row above.
        QTest::newRow("one page per tab")
            << PrintRange::Tabs << true << 2
            << orient + one + QStringList{"page"} + two + orient + QStringList{"page"} + one +
                   QStringList{"page"} + two + QStringList{"end"};
        // For a single sheet onePagePerTab makes no difference: the log has the order of
        // continuous copies.
        QTest::newRow("current sheet copies")
            << PrintRange::Current << true << 2
            << orient + two + QStringList{"page"} + orient + two + QStringList{"end"};
        QTest::newRow("selected text")
            << PrintRange::Selected << true << 1
            << orient + sheetLog("from: S2", {"picked"}) + QStringList{"end"};
    }
    void pages()
    {
        QFETCH(PrintRange, range);
        QFETCH(bool, onePagePerTab);
        QFETCH(int, copies);
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        NotePad np = eightSheets();
        np.CurrentSheet = 1;
        np.Sheets[2].Text.clear(); // an empty sheet is skipped, heading and all
        PrintJob job;
        job.range = range;
        // The third tab is asked for but empty, so it must leave neither a heading nor a page
        // change between the other two. The Current and Selected rows show that their jobs ignore
        // this list.
        job.tabs = QStringLiteral("1, 3, 2");
        job.onePagePerTab = onePagePerTab;
        job.copies = copies;
        job.selectedText = QStringLiteral("picked");
        // This check must agree with what printSheets goes on to do; nothingToPrint covers the
        // opposite answer.
        QVERIFY(hasSomethingToPrint(np, job));
        QCOMPARE(printSheets(fakes, np, printer, job), PrintOutcome::Printed);
        QTEST(printer.log, "log");
        QVERIFY(fakes.dialogs.messages.isEmpty());
    }

    void headingFontAndWrapOfTheSheet()
    {
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        // At six units both the caption and the text are too long for one line, so the log shows
        // how each is cut.
        printer.width = 6;
        NotePad np;
        np.TabsFontName = QStringLiteral("Tahoma");
        // The heading's size is worked out from this one: 9 times 1.666 is 14.994.
        np.TabsFontSize = 9;
        np.TabsFontEffects.Bold = true;
        np.Sheets[0].Caption = QStringLiteral("Long caption");
        np.Sheets[0].Text = QStringLiteral("no wrap here");
        np.Sheets[0].FontName = QStringLiteral("Mono");
        np.Sheets[0].FontSize = 12.5;
        np.Sheets[0].Effects.Italic = np.Sheets[0].Effects.Underline = true;
        // This value turns word wrap off for the sheet: "no wrap here" is cut into "no wra" and "p
        // here". With wrap on it would break after the spaces.
        np.Sheets[0].ScrollBarX = 1;
        PrintJob job;
        QCOMPARE(printSheets(fakes, np, printer, job), PrintOutcome::Printed);
        QCOMPARE(printer.log, (QStringList{"orientation:1", "font:Tahoma 14.994 bold",
                                           "line:", "line:", "line:Long c", "line:aption",
                                           "line:", "font:Mono 12.5 italic underline",
                                           "line:no wra", "line:p here", "end"}));
    }

    void nothingToPrint_data()
    {
        QTest::addColumn<PrintRange>("range");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("copies");
        QTest::newRow("no copies") << PrintRange::All << "" << 0;
        // The list itself is not empty, but it comes to no sheets: there are eight, and no caption
        // contains "nobody".
        QTest::newRow("tabs naming nothing") << PrintRange::Tabs << "9, nobody" << 1;
        QTest::newRow("empty selection") << PrintRange::Selected << "" << 1;
    }
    void nothingToPrint()
    {
        QFETCH(PrintRange, range);
        QFETCH(QString, tabs);
        QFETCH(int, copies);
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        PrintJob job;
        job.range = range;
        job.tabs = tabs;
        job.copies = copies;
        QVERIFY(!hasSomethingToPrint(eightSheets(), job));
        QCOMPARE(printSheets(fakes, eightSheets(), printer, job), PrintOutcome::Nothing);
        // Looks for "end" and not for an empty log, so the test does not depend on whether the
        // printer was set up before the job was given up.
        QVERIFY(!printer.log.contains(QStringLiteral("end")));
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.lastText(), QStringLiteral("There Is NOTHING To Print."));
        QCOMPARE(fakes.dialogs.messages[0].title, QStringLiteral("Qel - Warning!"));
        // Having nothing to print is shown as information, while a printer failure gets the
        // exclamation icon.
        QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Information);
    }

    void printerFails()
    {
        fake::FakeServices fakes;
        fake::FakePrinter printer;
        // Four entries reach the log before the failure, and "abort" makes the fifth. Since it is
        // also the last, no "end" can follow it.
        printer.failAfter = 4;
        PrintJob job;
        job.range = PrintRange::All;
        QCOMPARE(printSheets(fakes, eightSheets(), printer, job), PrintOutcome::Failed);
        // What was begun is dropped, not sent.
        QCOMPARE(printer.log.size(), 5);
        QCOMPARE(printer.log.last(), QStringLiteral("abort"));
        QCOMPARE(fakes.dialogs.lastText(),
                 QStringLiteral("Qel Can NOT Print:\n\nThe printer is out of paper."));
        QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
        QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
    }
};

// The printer is a fake and no window is opened, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPrinting)
#include "tst_printing.moc"
