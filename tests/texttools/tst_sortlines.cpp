#include "notepad/NotePad.h"
#include "platform/fake/Fakes.h"
#include "texttools/SortLines.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace qel;

namespace {

// Lets a row write a line break as one |, but offsets and lengths in the rows count the result,
// where each break is two characters: "b|A|a|B|" is 12 long.
QString crlf(const QString &s)
{
    QString t = s;
    return t.replace(QLatin1Char('|'), QLatin1String("\r\n"));
}

// The selection procedure exactly as the command describes it, quadratic and all.
int slowCompare(const QString &a, const QString &b, bool cases)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        char32_t x = a[i].unicode(), y = b[i].unicode();
        // Both sides are upper-cased one character at a time, so the lengths stay equal and the
        // comparison is by code value, not by the rules of a locale.
        if (!cases) {
            x = QChar::toUpper(x);
            y = QChar::toUpper(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With one text a prefix of the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Widens the selection to whole lines, cuts it into lines that keep their CR LF, sorts these by
// selection and joins the parts again. It returns the text unchanged when fewer than two lines are
// reached.
QString slowSort(const QString &text, int start, int length, bool ascending, bool cases)
{
    QString head = text.left(start), block = text.mid(start, length),
            tail = text.mid(start + length);
    // Lends the last line a break so that every line to be sorted ends alike; without it the last
    // line would be compared without the CR that the others have. It goes into the tail, from
    // where the widening below can draw it into the block.
    const bool appended = !text.endsWith(QLatin1String("\r\n"));
    if (appended)
        tail += QLatin1String("\r\n");
    // A start inside a line pulls that line's beginning into the block. With "z1|y2|x3|w4|v5|" and
    // start 5 the head is "z1", a break and "y"; the "y" moves to the block and the head ends
    // after the break.
    if (!head.isEmpty() && !head.endsWith(QLatin1String("\r\n"))) {
        const qsizetype br = head.lastIndexOf(QLatin1String("\r\n"));
        block = head.mid(br < 0 ? 0 : br + 2) + block;
        head = br < 0 ? QString() : head.left(br + 2);
    }
    // An end inside a line takes in the rest of it with its break. A block that already ends with
    // a break is left alone, so a selection ending at a line start does not draw in the next line.
    // An empty block at a line start takes that one line.
    if (!tail.isEmpty() && !block.endsWith(QLatin1String("\r\n"))) {
        const qsizetype br = tail.indexOf(QLatin1String("\r\n"));
        block += tail.left(br + 2);
        tail = tail.mid(br + 2);
    }
    QStringList lines;
    while (!block.isEmpty()) {
        const qsizetype br = block.indexOf(QLatin1String("\r\n"));
        lines << block.left(br + 2);
        block = block.mid(br + 2);
    }
    // Puts the greatest remaining line (the smallest when descending) at position j and works back
    // to the front. With no lines j starts at -1 and the loop does not run.
    for (qsizetype j = lines.size() - 1; j >= 1; --j) {
        qsizetype m = 0;
        for (qsizetype k = 1; k <= j; ++k) {
            const int c = slowCompare(lines[k], lines[m], cases);
            // The strict comparison keeps the first of several equal lines as the choice, and that
            // one goes to the back. This makes the sort unstable in a fixed way: "A|a|" without
            // case becomes "a|A|".
            if (ascending ? c > 0 : c < 0)
                m = k;
        }
        lines.swapItemsAt(m, j);
    }
    // The lent break is cut from the end of the whole text, so it is the line that is last after
    // the sort that goes without one, not the line that was last before.
    QString result = head + lines.join(QString()) + tail;
    if (appended)
        result.chop(2);
    return result;
}

} // namespace

class TestSortLines : public QObject {
    Q_OBJECT
private slots:
    void sorts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("cases");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        const QString bAaB = crlf("b|A|a|B|");
        // The order among equal lines is part of the expectation: b stands before B in the text
        // but after it in the result, while A and a keep their order. A stable sort would fail
        // this row.
        QTest::newRow("caseless ascending")
            << bAaB << 0 << 12 << true << false << crlf("A|a|B|b|") << 0 << 12;
        QTest::newRow("caseless descending")
            << bAaB << 0 << 12 << false << false << crlf("B|b|a|A|") << 0 << 12;
        QTest::newRow("cases ascending")
            << bAaB << 0 << 12 << true << true << crlf("A|B|a|b|") << 0 << 12;
        QTest::newRow("cases descending")
            << bAaB << 0 << 12 << false << true << crlf("b|a|B|A|") << 0 << 12;
        // The line break takes part: a tab (9) sorts before the end of the line (13).
        QTest::newRow("line break compared") << crlf("abc|ab|abc\tx|") << 0 << 16 << true << true
                                             << crlf("ab|abc\tx|abc|") << 0 << 16;
        // From the middle of line 2 to the middle of line 4: lines 2 to 4, with the last break.
        QTest::newRow("widened to whole lines") << crlf("z1|y2|x3|w4|v5|") << 5 << 8 << true
                                                << false << crlf("z1|w4|x3|y2|v5|") << 4 << 12;
        // The end offset 16 is the first character of v5, which therefore stays out of the sort
        // and out of the returned selection.
        QTest::newRow("ends at a line start") << crlf("z1|y2|x3|w4|v5|") << 4 << 12 << true << false
                                              << crlf("z1|w4|x3|y2|v5|") << 4 << 12;
        // The last line had no line break and whichever line ends up last still has none.
        QTest::newRow("no final break")
            << crlf("q|c|b|a") << 3 << 7 << true << false << crlf("q|a|b|c") << 3 << 7;
        // A text that is in order already still gives a result; only a selection of fewer than two
        // lines gives none.
        QTest::newRow("already in order")
            << crlf("a|b|c|") << 0 << 9 << true << false << crlf("a|b|c|") << 0 << 9;
        QTest::newRow("equal lines change places")
            << crlf("A|a|") << 0 << 6 << true << false << crlf("a|A|") << 0 << 6;
        QTest::newRow("accented letters upper-cased")
            << crlf("é|F|E|") << 0 << 9 << true << false << crlf("E|F|é|") << 0 << 9;
        // Without case, µ compares as itself (its capital is no character of the NotePad) and
        // ÿ as Ÿ: µ (B5) before à (À, C0) before ÿ (Ÿ, 178).
        QTest::newRow("case mapped inside the code page")
            << crlf("\u00FF|\u00E0|\u00B5|") << 0 << 9 << true << false
            << crlf("\u00B5|\u00E0|\u00FF|") << 0 << 9;
        // Start 3 lies between the CR and LF of z1 and end 11 between those of x3. The first pulls
        // in z1 from its beginning, the second only the LF, so w4 keeps its place and the
        // selection becomes 0 to 12.
        QTest::newRow("boundaries inside line breaks")
            << crlf("z1|y2|x3|w4|") << 3 << 8 << true << false << crlf("x3|y2|z1|w4|") << 0 << 12;
        // A length past the end is cut to the text, and the returned length is the real one: "b",
        // a break and "a" make 4.
        QTest::newRow("selection beyond the text")
            << crlf("b|a") << 1 << 999 << true << false << crlf("a|b") << 0 << 4;
    }
    void sorts()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, ascending);
        QFETCH(bool, cases);
        fake::FakeServices fakes;
        const auto r = SortLines(fakes, text, start, length, ascending, cases);
        QVERIFY(r);
        QTEST(r->text, "expected");
        QTEST(r->selStart, "selStart");
        QTEST(r->selLength, "selLength");
        QVERIFY(fakes.dialogs.messages.isEmpty());
    }

    // Without case, ascending, whole text: the Unicode form compares the simple upper case of
    // every character (a surrogate pair as one), the code-page form leaves every character
    // outside the code page as it is. Both order UTF-16 code units.
    void sortsByForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<QString>("codePage");
        QTest::newRow("Greek") << crlf("\u03B3|\u0392|\u03B1|") << crlf("\u03B1|\u0392|\u03B3|")
                               << crlf("\u0392|\u03B1|\u03B3|");
        // The final sigma's capital is the sigma's: Σ (3A3) before Τ (3A4).
        QTest::newRow("final sigma")
            << crlf("\u03A4|\u03C2|") << crlf("\u03C2|\u03A4|") << crlf("\u03A4|\u03C2|");
        // Equal under the mapping: they change places as equal lines do.
        QTest::newRow("equal Greek words")
            << crlf("\u03A3\u039F\u03A6\u038C\u03A3|\u03C3\u03BF\u03C6\u03CC\u03C2|")
            << crlf("\u03C3\u03BF\u03C6\u03CC\u03C2|\u03A3\u039F\u03A6\u038C\u03A3|")
            << crlf("\u03A3\u039F\u03A6\u038C\u03A3|\u03C3\u03BF\u03C6\u03CC\u03C2|");
        // ᾀ takes its simple capital ᾈ, though its full upper case is two letters.
        QTest::newRow("iota subscript")
            << crlf("\u1F80b|\u1F88a|") << crlf("\u1F88a|\u1F80b|") << crlf("\u1F80b|\u1F88a|");
        QTest::newRow("Cyrillic") << crlf("\u044F|\u0411|\u0430|") << crlf("\u0430|\u0411|\u044F|")
                                  << crlf("\u0411|\u0430|\u044F|");
        QTest::newRow("Armenian") << crlf("\u0563|\u0532|\u0561|") << crlf("\u0561|\u0532|\u0563|")
                                  << crlf("\u0532|\u0561|\u0563|");
        // Mkhedruli letters compare as their Mtavruli capitals (ბ as Ბ, 1C91).
        QTest::newRow("Georgian") << crlf("\u10D1|\u1C90|") << crlf("\u1C90|\u10D1|")
                                  << crlf("\u10D1|\u1C90|");
        // 𐐩 compares as 𐐁: before 𐐁𐐀; as units, low half DC29 after DC01. Fullwidth Ａ (FF21)
        // comes after every surrogate pair, as UTF-16 code units order it.
        QTest::newRow("Deseret") << crlf("\uFF21|\U00010429|\U00010401\U00010400|")
                                 << crlf("\U00010429|\U00010401\U00010400|\uFF21|")
                                 << crlf("\U00010401\U00010400|\U00010429|\uFF21|");
        // ı compares as I; İ, a capital, as itself.
        QTest::newRow("Turkish i")
            << crlf("\u0131|\u0130|J|") << crlf("\u0131|J|\u0130|") << crlf("J|\u0130|\u0131|");
        // No full mapping: ß and ﬁ stay themselves, after every Latin capital.
        QTest::newRow("sharp s and ligature")
            << crlf("\uFB01x|\u00DF|SS|FIX|") << crlf("FIX|SS|\u00DF|\uFB01x|")
            << crlf("FIX|SS|\u00DF|\uFB01x|");
        // µ's capital is Greek Μ (39C) in Unicode and nothing in the code page.
        QTest::newRow("micro sign")
            << crlf("\u00B5|\u00E0|") << crlf("\u00E0|\u00B5|") << crlf("\u00B5|\u00E0|");
    }
    void sortsByForm()
    {
        QFETCH(QString, text);
        fake::FakeServices fakes;
        const int size = int(text.size());
        const auto unicode = SortLines(fakes, text, 0, size, true, false, FileForm::Unicode);
        const auto codePage = SortLines(fakes, text, 0, size, true, false, FileForm::Windows1252);
        QVERIFY(unicode && codePage);
        QTEST(unicode->text, "unicode");
        QTEST(codePage->text, "codePage");
        // Sorting with cases compares the units themselves, in either form.
        const auto cases = SortLines(fakes, text, 0, size, true, true, FileForm::Unicode);
        QVERIFY(cases);
        QCOMPARE(cases->text, SortLines(fakes, text, 0, size, true, true)->text);
    }

    // In each row the selection, once widened, reaches fewer than two lines. The result must then
    // be false and no message may appear.
    void nothingToSort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("empty text") << QString() << 0 << 0;
        QTest::newRow("inside one line") << crlf("banana|apple|") << 1 << 3;
        QTest::newRow("whole single line") << crlf("banana|apple|") << 0 << 8;
        QTest::newRow("last line without break") << crlf("b|a") << 3 << 1;
        QTest::newRow("caret at the very end") << crlf("b|a|") << 6 << 0;
    }
    void nothingToSort()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        fake::FakeServices fakes;
        QVERIFY(!SortLines(fakes, text, start, length, true, false));
        QVERIFY(fakes.dialogs.messages.isEmpty());
    }

    // The two rows stand on either side of the limit: 32,768 lines are still sorted, one more is
    // refused with a message.
    void lineLimit_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("32,768 lines") << 32768 << true;
        QTest::newRow("32,769 lines") << 32769 << false;
    }
    void lineLimit()
    {
        QFETCH(int, lines);
        QFETCH(bool, sorted);
        QString text;
        // Counting down gives unsorted input. The remainder repeats the numbers, so the 32
        // multiples of 1000 become lines of "0", which is why the sorted text must start with two
        // of them.
        for (int i = lines; i > 0; --i)
            text += QString::number(i % 1000) + QLatin1String("\r\n");
        fake::FakeServices fakes;
        const auto r = SortLines(fakes, text, 0, int(text.size()), true, false);
        QCOMPARE(bool(r), sorted);
        if (sorted) {
            QCOMPARE(r->text.size(), text.size());
            QVERIFY(r->text.startsWith(QLatin1String("0\r\n0\r\n")));
            QVERIFY(fakes.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            QCOMPARE(fakes.dialogs.lastText(),
                     QStringLiteral("You Can NOT Sort More Than 32,768 Lines."));
            QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
            QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
        }
    }

    // A full sheet stays full: the line break lent to a last line without one is taken back from
    // whichever line ends up last.
    void keepsTheLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("end"); // of the sorted text
        // Each row's text is exactly m characters long. In the first, "b" and its break take 3 and
        // the letters m - 3; adding a break without taking it back would give m + 2.
        const int m = MaxSheetText;
        const QString b = QStringLiteral("b\r\n");
        QTest::newRow("last line without break moves up")
            << b + QString(m - 3, u'a') << 0 << true << "a\r\nb";
        QTest::newRow("final break") << b + QString(m - 5, u'a') + "\r\n"
                                     << 0 << true << "a\r\nb\r\n";
        QTest::newRow("lone CR at the end")
            << b + QString(m - 4, u'a') + "\r" << 0 << true << "a\r\r\nb";
        QTest::newRow("descending, from inside the first line")
            << QString(m - 6, u'z') + "\r\nb\r\nc" << 3 << false << "z\r\nc\r\nb";
    }
    void keepsTheLength()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(bool, ascending);
        QFETCH(QString, end);
        fake::FakeServices fakes;
        const auto r = SortLines(fakes, text, start, int(text.size()) - start, ascending, false);
        QVERIFY(r);
        QCOMPARE(r->text.size(), text.size());
        QVERIFY2(r->text.endsWith(end), qPrintable(r->text.right(8)));
        // The selection runs to the end of the text in each row, so the returned one must end
        // there too, wherever its start was widened to.
        QCOMPARE(r->selStart + r->selLength, int(text.size()));
    }

    // The fast sort must give the selection procedure's order, equal lines included.
    void matchesSelectionProcedure()
    {
        fake::FakeServices fakes;
        // The fixed seed gives the same texts on every run, so a round number printed by a failure
        // can be reproduced. Adding or moving a draw changes all that follow it.
        QRandomGenerator rng(20261222);
        QStringList words = {"apple", "Apple", "APPLE", "pear", "Pear", "b", "B",  "",
                             "ab",    "aB",    "ab\t",  "é",    "É",    "e", "zz", "Zz"};
        // Long words that differ late, or by case only, so lines are compared chunk by chunk.
        words << "a long line of text"
              << "a long line of Text"
              << "a long line oF"
              << "a long line of text\t";
        for (int round = 0; round < 150; ++round) {
            // Every 25th round, six in all, has 1,500 to 2,999 lines; the others have 1 to 119.
            // The reference is quadratic, so more big rounds would slow the test noticeably.
            const int n =
                round % 25 == 24 ? int(rng.bounded(1500, 3000)) : int(rng.bounded(1, 120));
            QString text = QStringLiteral("head line\r\n");
            for (int i = 0; i < n; ++i) {
                text += words[rng.bounded(int(words.size()))];
                if (rng.bounded(4) == 0)
                    text += words[rng.bounded(int(words.size()))];
                text += QLatin1String("\r\n");
            }
            // Half the rounds or so have no final break, which exercises the lending and taking
            // back.
            if (rng.bounded(2))
                text.chop(2);
            const int start = int(rng.bounded(int(text.size()) + 1));
            int length = int(rng.bounded(int(text.size()) - start + 1));
            // An end between CR and LF takes in the LF (the editor never leaves one there).
            if (start + length < text.size() && text[start + length] == u'\n')
                ++length;
            const bool ascending = rng.bounded(2), cases = rng.bounded(2);
            const auto r = SortLines(fakes, text, start, length, ascending, cases);
            const QString expected = slowSort(text, start, length, ascending, cases);
            // No result means that there was nothing to sort. The reference then returns its
            // input, so the unchanged text is the right thing to compare.
            const QString actual = r ? r->text : text;
            if (actual != expected) {
                // Finds the first difference and prints a little of both texts around it, as the
                // big rounds are too long to read whole.
                qsizetype i = 0;
                while (i < actual.size() && actual[i] == expected[i])
                    ++i;
                qDebug() << "round" << round << "start" << start << "length" << length << ascending
                         << cases << "differs at" << i << actual.mid(i - 20, 60)
                         << expected.mid(i - 20, 60);
            }
            QCOMPARE(actual, expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestSortLines)
#include "tst_sortlines.moc"
