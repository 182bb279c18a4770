/*
 * Checks the summing of a block of columns: a selection inside one line marks the columns, and the
 * numbers standing there in all lines are added up. Numero is tested first, as the step that turns
 * a cell into a plain number text or nothing. The other tests call sumColumns, which returns a
 * result with formatted texts or, when it refuses, an empty one after a single message. Fake
 * services record these messages, so no dialog opens, and the pinned locale decides the separators
 * in the results.
 */
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "texttools/Summation.h"

#include <QtTest>

using namespace qel;

namespace {

// Lets the data rows show a line break as a bar. Each bar is replaced, so no text passed through
// here can hold one of its own.
QString crlf(const char *s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('|'), QLatin1String("\r\n"));
}

} // namespace

class TestSummation : public QObject {
    Q_OBJECT
private slots:
    void init() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { Locale::unpin(); }

    void numero_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        QTest::newRow("brackets") << "(12)"
                                  << "12";
        QTest::newRow("currency") << "$12"
                                  << "12";
        QTest::newRow("percent") << "12%"
                                 << "12";
        // A comma is dropped as a group separator wherever it stands, so "3,5" is thirty-five;
        // only the point marks decimals.
        QTest::newRow("comma groups") << "3,5"
                                      << "35";
        // The result is a cleaned text, not a value, so the zero at the end of "1234.50" stays.
        QTest::newRow("words around") << "Total: $1,234.50 EUR"
                                      << "1234.50";
        QTest::newRow("other separators") << "1'000`000 000"
                                          << "1000000000";
        QTest::newRow("sign and blank") << "- 5"
                                        << "-5";
        QTest::newRow("plus") << "+7"
                              << "+7";
        QTest::newRow("point first") << "-.5"
                                     << "-.5";
        QTest::newRow("sign at the end") << "12-"
                                         << "";
        // Letters around a number are ignored, but not one between digits: the cell is then
        // refused, not read as 15 or 100000.
        QTest::newRow("exponent") << "1e5"
                                  << "";
        QTest::newRow("two points") << "1.2.3"
                                    << "";
        QTest::newRow("plus point") << "+."
                                    << "";
        QTest::newRow("minus point") << "-."
                                     << "";
        QTest::newRow("point") << "."
                               << "";
        QTest::newRow("no digits") << "abc"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void numero()
    {
        QFETCH(QString, cell);
        QFETCH(QString, expected); // empty: the cell holds no number
        const std::optional<QString> number = Numero(cell);
        // Checked before the value, so that a cell wrongly taken for a number fails here even
        // though its row has no text to compare.
        QCOMPARE(number.has_value(), !expected.isEmpty());
        if (number)
            QCOMPARE(*number, expected);
    }

    void sums_data()
    {
        QTest::addColumn<QString>("text");
        // The offset counts from the start of the whole text, with each line break as two
        // characters; sumColumns has to derive the columns from it.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("mean");
        // The figure before the ² is the square root of the variance, with division by the count.
        // For 10, 20.5 and 30 the squared distances from the mean add up to 200.167; a third of
        // that is 66.722, and its root is 8.168.
        QTest::addColumn<QString>("variance");
        // Offset 2 and length 4 mark columns 3 to 6, which hold "10  ", "20.5" and "30  ". The
        // mean and the last figure are padded on the left so that their decimal points stand under
        // that of the total.
        QTest::newRow("three numbers") << crlf("a 10  |b 20.5|c 30  |") << 2 << 4 << 3
                                       << "Numbers Found in the Selected Columns."
                                       << "60.5"
                                       << "20.167"
                                       << " 8.168²";
        QTest::newRow("negative total")
            << crlf("-1234.5|10|") << 0 << 7 << 2 << "Numbers Found in the Selected Columns."
            << "-1,224.5"
            << "  -612.25"
            << "   622.25²";
        // In binary, 0.1 added three times gives slightly more than 0.3. Neither the total nor the
        // spread may show that remainder.
        QTest::newRow("equal small numbers")
            << crlf("0.1|0.1|0.1") << 0 << 3 << 3 << "Numbers Found in the Selected Columns."
            << "0.3"
            << "0.1"
            << "0²";
        // Tabs stop every 8 columns: "12" after "a" and a tab stands in columns 9 and 10.
        QTest::newRow("tab columns")
            << crlf("a\t12|xxxxxxxx34|") << 14 << 2 << 2 << "Numbers Found in the Selected Columns."
            << "46"
            << "23"
            << "11²";
        // A selection of one character changes the sentence to "Column"; the word "Number" depends
        // on the count instead.
        QTest::newRow("one column")
            << crlf("5|7") << 0 << 1 << 2 << "Numbers Found in the Selected Column."
            << "12"
            << " 6"
            << " 1²";
        // The second line starts at offset 3, so the selection takes "42" in columns 3 and 4 and
        // then the break, which is left out. The line "x" ends before these columns and adds
        // nothing.
        QTest::newRow("short lines and a line break selected")
            << crlf("x|  42|") << 5 << 4 << 1 << "Number Found in the Selected Columns."
            << "42"
            << "42"
            << " 0²";
        QTest::newRow("thousands")
            << crlf("1500|-250|") << 0 << 4 << 2 << "Numbers Found in the Selected Columns."
            << "1,250"
            << "  625"
            << "  875²";
    }
    void sums()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        fake::FakeServices fakes;
        const auto r = sumColumns(fakes, text, start, length);
        // Returns from the test on an empty result, so the lines below can read it.
        QVERIFY(r);
        QTEST(r->count, "count");
        QTEST(r->sentence, "sentence");
        QTEST(r->totalText, "total");
        QTEST(r->meanText, "mean");
        QTEST(r->varianceText, "variance");
        QVERIFY(fakes.dialogs.messages.isEmpty());
    }

    void countWithSeparators()
    {
        // The selection covers one character of the first line, yet all 1500 lines must be
        // counted. That is enough for the count itself to need a group separator.
        QString text;
        for (int i = 0; i < 1500; ++i)
            text += QLatin1String("1\r\n");
        fake::FakeServices fakes;
        QCOMPARE(sumColumns(fakes, text, 0, 1)->found, QStringLiteral("1,500"));
    }

    void totalBeyondDoubles()
    {
        // This is 9e307, which a double can still hold. Twice that, 1.8e308, is above the largest
        // finite double of about 1.797e308, so the total becomes infinity while the count stays 2.
        const QString big = QLatin1Char('9') + QString(307, u'0');
        fake::FakeServices fakes;
        const auto r = sumColumns(fakes, big + QLatin1String("\r\n") + big, 0, 308);
        QCOMPARE(r->count, 2);
        QCOMPARE(r->totalText, QLocale(QLocale::English, QLocale::UnitedStates)
                                   .toString(std::numeric_limits<double>::infinity()));
    }

    void localeSeparators()
    {
        // Replaces the locale pinned by init(). Only the output follows it: "-1234.5" is still
        // read with a decimal point, while the total is written with a comma and the padding stays
        // the same.
        Locale::pin(QLocale(QLocale::German, QLocale::Germany));
        fake::FakeServices fakes;
        const auto r = sumColumns(fakes, crlf("-1234.5|10|"), 0, 7);
        QCOMPARE(r->totalText, QStringLiteral("-1.224,5"));
        QCOMPARE(r->meanText, QStringLiteral("  -612,25"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The five selected characters are "12", the break and "3". Reaching into the next line is
        // refused, whereas a break at the end of the selection is not.
        QTest::newRow("two lines")
            << crlf("12|34|") << 0 << 5 << "You Can NOT Select More Than One Line."
            << WarningTitle.text();
        // Once the break is left out, no column remains. That is reported as finding no numbers,
        // not as a selection over two lines.
        QTest::newRow("only the line break")
            << crlf("12|34|") << 2 << 2 << "In the Selected Columns There Are NO Valid Numbers!"
            << SummationTitle.text();
        QTest::newRow("no numbers")
            << crlf("ab|cd") << 0 << 2 << "In the Selected Columns There Are NO Valid Numbers!"
            << SummationTitle.text();
    }
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, title);
        fake::FakeServices fakes;
        QVERIFY(!sumColumns(fakes, text, start, length));
        // Exactly one message is expected, and the size is checked before the first entry is read.
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QTEST(fakes.dialogs.lastText(), "message");
        QCOMPARE(fakes.dialogs.messages[0].title, title);
        QCOMPARE(fakes.dialogs.messages[0].icon,
                 title == WarningTitle ? MsgIcon::Exclamation : MsgIcon::Information);
    }
};

QTEST_GUILESS_MAIN(TestSummation)
#include "tst_summation.moc"
