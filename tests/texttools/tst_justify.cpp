/*
 * Checks the padding of one line, the justifying of a selection and the reading of a typed width.
 * Allinea is held against fixed examples and against slowAllinea, a plain model fed with random
 * lines. Most other tests pass a text, a selection and a width to Justify, together with fakes
 * that record beeps and messages, so a refusal shows both in the missing result and in what the
 * user would notice. Positions and lengths count UTF-16 units, and a line break counts as two.
 */
#include "notepad/NotePad.h"
#include "platform/fake/Fakes.h"
#include "texttools/Justify.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace qel;

namespace {

// Each bar becomes two characters, and the positions in the rows are counted after that: in "alpha
// beta|gamma" the second line starts at 12, not at 11.
QString crlf(const char *s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('|'), QLatin1String("\r\n"));
}

// The padding one space at a time, as the command describes it.
QString slowAllinea(QString line, int width)
{
    // The width must be above the line's length, and a space must stand at index 1 or later, ahead
    // of the last character. Otherwise the size test that ends the loop may not be met.
    int p = int(line.size()) - 1;
    while (p > 0) {
        if (line[p - 1] == u' ') {
            // After the insertion the scan steps to p - 1 and meets the same gap's next space, so
            // a gap of two spaces gets two more in one pass.
            line.insert(p, u' ');
            if (line.size() == width)
                break;
        }
        // Starts the next pass from the right, as the step below turns the size into the last
        // index. In lines of three or more characters this keeps a space at index 0 from being
        // widened.
        if (p == 2)
            p = int(line.size());
        --p;
    }
    return line;
}

} // namespace

class TestJustify : public QObject {
    Q_OBJECT
private slots:
    void allinea_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // The first pass widens the gap before "cc", then the one before "bb", and 8 characters
        // become 10. For 11 and 12 a second pass starts again at the right, so both extra spaces
        // land before "cc".
        QTest::newRow("10") << "aa bb cc" << 10 << "aa  bb  cc";
        QTest::newRow("11") << "aa bb cc" << 11 << "aa  bb   cc";
        QTest::newRow("12") << "aa bb cc" << 12 << "aa  bb    cc";
        // The first pass makes the three gaps two wide, 7 characters becoming 10. The second finds
        // two spaces in the last gap and adds two, so 12 is reached before the other gaps get a
        // turn.
        QTest::newRow("grown gaps grow faster") << "a b c d" << 12 << "a  b  c    d";
        QTest::newRow("wide") << "a b" << 1024
                              << QString(QLatin1String("a") + QString(1022, u' ') + "b");
    }
    void allinea()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QTEST(Allinea(line, width), "expected");
    }
    void allineaMatchesOneSpaceAtATime()
    {
        // The fixed seed gives the same 2000 lines on each run. One to seven words follow the "w",
        // each after one to three spaces, and the width is 1 to 39 above the length, so
        // slowAllinea's conditions hold.
        QRandomGenerator rng(7);
        for (int round = 0; round < 2000; ++round) {
            QString line = QStringLiteral("w");
            const int words = int(rng.bounded(1, 8));
            for (int i = 0; i < words; ++i)
                line +=
                    QString(int(rng.bounded(1, 4)), u' ') + QString(int(rng.bounded(1, 6)), u'x');
            const int width = int(line.size()) + int(rng.bounded(1, 40));
            QCOMPARE(Allinea(line, width), slowAllinea(line, width));
        }
    }

    void justify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length"); // -1: to the end
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength"); // -1: to the end
        QTest::newRow("two paragraphs")
            << crlf("The quick brown fox jumps over the lazy dog and runs far away.|Second "
                    "paragraph here.|")
            << 0 << -1 << 20
            << crlf("The quick brown  fox|jumps over the  lazy|dog  and  runs   far|away.|"
                    "Second     paragraph|here.|")
            << 0 << -1;
        // The last line is padded too, and no line break appears at the end of the text.
        QTest::newRow("no final break")
            << "one two three four five six" << 0 << -1 << 12
            << crlf("one      two|three   four|five     six") << 0 << -1;
        // The 20 letters are cut at the width into 10 and 10. A line without a gap, such as
        // "word", has nothing to widen and stays short.
        QTest::newRow("word longer than the width")
            << "Supercalifragilistic word" << 0 << -1 << 10 << crlf("Supercalif|ragilistic|word")
            << 0 << -1;
        // The pair across the width goes on to the next line whole. The width counts UTF-16
        // units, as the sheet's limit does: a pair takes two.
        QTest::newRow("emoji across the width")
            << "abcd\U0001F600\U0001F600\U0001F600 x" << 0 << -1 << 5
            << crlf("abcd|\U0001F600\U0001F600|\U0001F600  x") << 0 << -1;
        // Position 11 is the "a" of "and". The two spaces before it give way to a line break of
        // two characters, so the start stays at 11. "Keep this" lies before the selection and is
        // not padded.
        QTest::newRow("starts inside a line")
            << "Keep this  and justify these words" << 11 << -1 << 12
            << crlf("Keep this|and  justify|these  words") << 11 << -1;
        // Ending just before a line break: no empty line after the block.
        QTest::newRow("ends before a line break") << crlf("alpha beta gamma|next") << 0 << 16 << 10
                                                  << crlf("alpha beta|gamma|next") << 0 << 17;
        // The break added after the block counts as selected: 10 + 2 + 5 + 2 = 19. In the row
        // above, the break was already there and stays outside, which gives 17.
        QTest::newRow("ends inside a line")
            << "alpha beta gamma next" << 0 << 16 << 10 << crlf("alpha beta|gamma|next") << 0 << 19;
        // Spaces before a paragraph's line break leave no empty line either.
        QTest::newRow("spaces before a break")
            << crlf("aaaa bbbb |ccc|") << 0 << -1 << 9 << crlf("aaaa bbbb|ccc|") << 0 << -1;
        // The line of three spaces comes out empty and the empty line after it is kept, so four
        // lines stay four. "a b" ends at its paragraph's own break and is not padded to 5.
        QTest::newRow("empty and blank lines")
            << crlf("a b|   ||c d|") << 0 << -1 << 5 << crlf("a b|||c d|") << 0 << -1;
        // A last rest of width + 1 characters is broken, so no line exceeds the width.
        QTest::newRow("last rest of width + 1")
            << "aaa bbb" << 0 << -1 << 6 << crlf("aaa|bbb") << 0 << -1;
        QTest::newRow("width 3") << "ab cd e" << 0 << -1 << 3 << crlf("ab|cd|e") << 0 << -1;
        // The line break makes the difference from "no final break": a line that ends at its
        // paragraph's break keeps its single spaces, even at the largest width.
        QTest::newRow("width 1024")
            << crlf("short words only|") << 0 << -1 << 1024 << crlf("short words only|") << 0 << -1;
        // The length is cut back to the end of the text. The single space before "two" becomes a
        // break of two characters, which moves the start from 4 to 5.
        QTest::newRow("selection beyond the text")
            << "one two three" << 4 << 500 << 5 << crlf("one|two|three") << 5 << -1;
    }
    void justify()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        fake::FakeServices fakes;
        const auto r =
            Justify(fakes, text, start, length < 0 ? int(text.size()) - start : length, width);
        // Ends the test when there is no result, before r is dereferenced.
        QVERIFY(r);
        QCOMPARE(r->text, expected);
        QCOMPARE(r->selStart, selStart);
        QCOMPARE(r->selLength, selLength < 0 ? int(expected.size()) - selStart : selLength);
        QVERIFY(fakes.dialogs.messages.isEmpty());
        QCOMPARE(fakes.sound.beeps, 0);
    }
    // A justified text that would grow past what a sheet holds leaves the text as it was.
    void sheetLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length"); // of the result; -1: refused
        const int m = MaxSheetText;
        // The selection is everything after the first line, which is dots.
        auto after = [](int dots, const char *tail) {
            // The tail starts at dots + 2, which is the start each row passes: m - 12 dots go with
            // m - 10.
            return QString(dots, u'.') + QLatin1String("\r\n") + QLatin1String(tail);
        };
        // The text has m - 12 + 2 + 8 = m - 2 characters, and padding the last line from 8 to 10
        // fills the sheet exactly. With one dot more, the next row would end at m + 1.
        QTest::newRow("padding reaches the limit")
            << after(m - 12, "aa bb cc") << m - 10 << 10 << m;
        QTest::newRow("padding passes the limit") << after(m - 11, "aa bb cc") << m - 9 << 10 << -1;
        // The text already has m characters. At width 3 its one space turns into a break of two
        // characters, which makes m + 1.
        QTest::newRow("a new line break passes the limit")
            << after(m - 9, "aaa bbb") << m - 7 << 3 << -1;
        // Four spaces at the end go and two of padding come in, so m + 14 becomes m + 12. That is
        // above the limit, yet accepted because the text gets shorter.
        QTest::newRow("over the limit but shorter")
            << after(m, "aa bb cc    ") << m + 2 << 10 << m + 12;
    }
    void sheetLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, width);
        QFETCH(int, length);
        fake::FakeServices fakes;
        const auto r = Justify(fakes, text, start, int(text.size()) - start, width);
        QCOMPARE(bool(r), length >= 0);
        if (r) {
            QCOMPARE(int(r->text.size()), length);
            QCOMPARE(fakes.sound.beeps, 0);
            QVERIFY(fakes.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(fakes.sound.beeps, 1);
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            QCOMPARE(fakes.dialogs.lastText(),
                     QStringLiteral("The Justified Text Would Be Too Long: a Sheet Can Hold at "
                                    "Most 65534 Characters."));
            QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
            QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
        }
    }

    void widthOutOfRangeBeeps()
    {
        fake::FakeServices fakes;
        // The accepted widths run from 3 to 1024; these are the neighbours on either side.
        QVERIFY(!Justify(fakes, QStringLiteral("a b c"), 0, 5, 2));
        QVERIFY(!Justify(fakes, QStringLiteral("a b c"), 0, 5, 1025));
        QCOMPARE(fakes.sound.beeps, 2);
    }

    void widthAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("width"); // 0: none
        QTest::addColumn<int>("beeps");
        // Halves go to the even neighbour, so 3.5 and 4.5 both give 4.
        QTest::newRow("3.5") << "3.5" << 4 << 0;
        QTest::newRow("4.5") << "4.5" << 4 << 0;
        QTest::newRow("trailing text") << " 60 strokes" << 60 << 0;
        // The range is tested before rounding: 2.9 would round to 3, a width Justify takes, and is
        // still refused.
        QTest::newRow("2.9") << "2.9" << 0 << 1;
        QTest::newRow("1025") << "1025" << 0 << 1;
        QTest::newRow("no number") << "wide" << 0 << 1;
        // An empty answer gives no width either, but silently, unlike a wrong one.
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void widthAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, width);
        fake::FakeServices fakes;
        // 0 is outside the accepted widths, so it can stand for a missing one.
        QCOMPARE(justifyWidthFromAnswer(fakes, answer).value_or(0), width);
        QTEST(fakes.sound.beeps, "beeps");
    }

    void lineLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning"); // empty: justified
        QString lines, moreLines, words, moreWords;
        for (int i = 0; i < 32768; ++i) {
            lines += QLatin1String("a\r\n");
            words += QLatin1String("ab ");
        }
        moreLines = lines + QLatin1String("a\r\n");
        // Must come before the chop below: the space still at the end of words keeps the added
        // "ab" apart as word 32,769.
        moreWords = words + QLatin1String("ab");
        words.chop(1);
        const QString tooMany = QStringLiteral("You Can NOT Justify More Than 32,768 Lines.");
        // These 98304 characters are above a sheet's limit, but the text does not grow and so
        // passes.
        QTest::newRow("32,768 paragraph lines") << lines << QString();
        QTest::newRow("32,769 paragraph lines") << moreLines << tooMany;
        // So many lines are more than a sheet can hold: the line count passes, the length not.
        QTest::newRow("32,768 output lines")
            << words
            << QStringLiteral("The Justified Text Would Be Too Long: a Sheet Can Hold at Most "
                              "65534 Characters.");
        // This result would be too long as well. The line count is tested first, so its message is
        // the one expected.
        QTest::newRow("32,769 output lines") << moreWords << tooMany;
    }
    void lineLimits()
    {
        QFETCH(QString, text);
        QFETCH(QString, warning);
        fake::FakeServices fakes;
        // At width 3 two words of "ab" do not fit on one line, so each word becomes an output
        // line. 98303 characters with 32767 spaces would grow to 131070.
        const auto r = Justify(fakes, text, 0, int(text.size()), 3);
        QCOMPARE(bool(r), warning.isEmpty());
        QCOMPARE(fakes.dialogs.messages.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(fakes.dialogs.lastText(), warning);
            QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
            QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
        }
    }
};

// Slots ending in _data fill the rows for the slot of the same name and are not run as tests
// themselves.
QTEST_GUILESS_MAIN(TestJustify)
#include "tst_justify.moc"
