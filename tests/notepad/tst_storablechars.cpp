// Which characters a NotePad file can hold: exactly those that come back from the file unchanged.
#include "notepad/Win1252.h"

#include <QtTest>

using namespace qel;

// Puts single code points through three functions of cp1252 that must give the same verdict.
// canStore must match the table, representable must hand a storable character back unchanged and
// alter any other, and unstorable must return exactly the characters the file would lose. A second
// test gives unstorable a whole text with repeats.
class TestStorableChars : public QObject {
    Q_OBJECT
private slots:
    void canStore_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("stored");
        QTest::newRow("nul") << 0x00u << true;
        QTest::newRow("question mark") << uint('?') << true;
        QTest::newRow("delete") << 0x7Fu << true;
        QTest::newRow("euro") << 0x20ACu << true;
        QTest::newRow("C1 control where the euro stands") << 0x80u << false;
        // The five bytes 81, 8D, 8F, 90 and 9D have no character of their own in Windows-1252, so
        // the control of the same number survives. Bytes 80 and 9F belong to the euro and Ÿ, so
        // controls 0x80 and 0x9F do not.
        QTest::newRow("undefined 81") << 0x81u << true;
        QTest::newRow("undefined 8D") << 0x8Du << true;
        QTest::newRow("undefined 8F") << 0x8Fu << true;
        QTest::newRow("undefined 90") << 0x90u << true;
        QTest::newRow("undefined 9D") << 0x9Du << true;
        QTest::newRow("C1 control where Y diaeresis stands") << 0x9Fu << false;
        QTest::newRow("Y diaeresis") << 0x178u << true;
        QTest::newRow("small tilde") << 0x2DCu << true;
        QTest::newRow("trade mark") << 0x2122u << true;
        QTest::newRow("no-break space") << 0xA0u << true;
        QTest::newRow("y diaeresis") << 0xFFu << true;
        QTest::newRow("A macron") << 0x100u << false;
        QTest::newRow("omega") << 0x3A9u << false;
        QTest::newRow("ideograph") << 0x65E5u << false;
        QTest::newRow("lone high surrogate") << 0xD83Du << false;
        QTest::newRow("replacement character") << 0xFFFDu << false;
        QTest::newRow("beyond the basic plane") << 0x1F600u << false;
    }
    void canStore()
    {
        QFETCH(uint, code);
        QFETCH(bool, stored);
        QCOMPARE(cp1252::canStore(char32_t(code)), stored);
        // The helper says what the file really does.
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        QCOMPARE(cp1252::representable(one) == one, stored);
        QCOMPARE(cp1252::unstorable(one), stored ? QString() : one);
    }

    void unstorableListsEachCharacterOnceInOrder()
    {
        // Three characters occur twice and come out once, in the order of their first place.
        // U+1F600 takes two UTF-16 units and must be listed as one pair, not as two lone
        // surrogates.
        const QString text = u"\u65E5a\u03A9\U0001F600b\u03A9\u20AC\U0001F600\u65E5"_qs;
        QCOMPARE(cp1252::unstorable(text), u"\u65E5\u03A9\U0001F600"_qs);
        QCOMPARE(cp1252::unstorable(u"plain \u20AC text"_qs), QString());
    }
};

QTEST_MAIN(TestStorableChars)
#include "tst_storablechars.moc"
