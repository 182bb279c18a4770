// Case mapping inside the NotePad's code page: every character of the set, one to one.
#include "notepad/Win1252.h"

#include <QtTest>

using namespace qel;

namespace {

// The case pairs of Windows-1252, by byte: lower case first.
QList<QPair<int, int>> casePairs()
{
    QList<QPair<int, int>> pairs;
    for (int b = 'a'; b <= 'z'; ++b)
        pairs.append({b, b - 32});
    // The run ends at 0xFE because 0xFF - 32 is 0xDF, the sharp s, which is not the capital of ÿ.
    // It pairs 0xE0 with 0xC0 and so on up to 0xFE with 0xDE; 0xDF ends up in no pair.
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) // the division sign; its place in the upper half is the multiplication sign
            pairs.append({b, b - 32});
    pairs.append({0x9A, 0x8A}); // š Š
    pairs.append({0x9C, 0x8C}); // œ Œ
    pairs.append({0x9E, 0x8E}); // ž Ž
    pairs.append({0xFF, 0x9F}); // ÿ Ÿ
    return pairs;
}

} // namespace

class TestWin1252 : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterOfTheSet_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        // Both tables start with each byte mapped to itself, so a byte without a pair, such as a
        // digit or 0xDF, is expected to stay. A pair then changes one entry in each table: 'a'
        // (0x61) gets 0x41 as its upper and keeps itself as its lower.
        int upper[256], lower[256];
        for (int b = 0; b < 256; ++b)
            upper[b] = lower[b] = b;
        for (const auto &[low, up] : casePairs()) {
            upper[low] = up;
            lower[up] = low;
        }
        for (int b = 0; b < 256; ++b)
            QTest::addRow("0x%02X", b) << b << upper[b] << lower[b];
    }
    void everyCharacterOfTheSet()
    {
        QFETCH(int, byte);
        QFETCH(int, upper);
        QFETCH(int, lower);
        const char16_t ch = cp1252::toUnicode(uchar(byte));
        QCOMPARE(int(cp1252::fromUnicode(cp1252::upperChar(ch))), upper);
        QCOMPARE(int(cp1252::fromUnicode(cp1252::lowerChar(ch))), lower);
        // The same results compared as characters, so that these two checks do not rest on
        // fromUnicode.
        QCOMPARE(cp1252::toUnicode(uchar(upper)), cp1252::upperChar(ch));
        QCOMPARE(cp1252::toUnicode(uchar(lower)), cp1252::lowerChar(ch));
    }

    void textsKeepTheirLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // Unicode's full mapping would make ß into SS, a longer text, and µ into the Greek capital
        // mu, outside the code page; both must stay.
        QTest::newRow("sharp s, micro sign, y diaeresis")
            << QString::fromUtf8("Straße µm ÿ") << QString::fromUtf8("STRAßE µM Ÿ")
            << QString::fromUtf8("straße µm ÿ");
        // The ı stays although its Unicode capital, a plain I, is in the code page.
        QTest::newRow("outside the code page stays")
            << QString::fromUtf8("αβ Ωı ǅ") << QString::fromUtf8("αβ Ωı ǅ")
            << QString::fromUtf8("αβ Ωı ǅ");
        QTest::newRow("surrogates stay")
            << QString::fromUtf8("a😀b") << QString::fromUtf8("A😀B") << QString::fromUtf8("a😀b");
    }
    void textsKeepTheirLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(cp1252::toUpper(text), upper);
        QCOMPARE(cp1252::toLower(text), lower);
    }
};

QTEST_APPLESS_MAIN(TestWin1252)
#include "tst_win1252.moc"
