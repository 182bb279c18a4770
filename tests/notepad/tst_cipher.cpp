// The text cipher and its generator.
#include "notepad/Cipher.h"
#include "notepad/NotePad.h"
#include "notepad/Win1252.h"

#include <QtTest>

#include <bit>
#include <cmath>

using namespace qel;

namespace {

// Checks the cipher against fixed digits, against its own decryption and against referenceEncrypt,
// a plain draw-by-draw version of the same algorithm. Writer and reader each walk one
// pseudo-random sequence from a seed made of the password, and every field moves that sequence on,
// so fields must be decrypted in the order in which they were encrypted. For this reason several
// tests compare the generator's state as well as the digits. The rest covers deferred encryption,
// cut texts, damaged fields, wrong passwords and the range of the seed.
QString allCodes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return cp1252::decode(b);
}

// Compares with the ASCII range, as QChar::isDigit would also accept the digits of other scripts.
// An empty string passes: an empty text may get no digits at all.
bool onlyDigits(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The cipher as the file format defines it, one draw at a time: the digits of n codes appended to
// out, and the state of random advanced past them.
void referenceEncrypt(CipherRandom &random, const QByteArray &pw, const QByteArray &codes,
                      QByteArray &out)
{
    // Scales one draw and drops the fraction: a draw of 0.37 makes next(245) 90, from 90.65.
    auto next = [&](int scale) { return int(double(random.next()) * scale); };
    // The password must not be empty, as p indexes it from the first code on. The order of the
    // draws is part of the format: a, then p, then the number of leading digits.
    const int len = int(pw.size());
    int a = next(245);
    int p = next(len);
    const int lead = next(5);
    for (int i = 0; i < lead; ++i)
        out += char('0' + next(10));
    for (qsizetype i = 1; i <= codes.size(); ++i) {
        // Two draws are thrown away for each code. Without them b and everything after it would
        // come from other points of the sequence.
        random.next();
        random.next();
        const int b = next(256);
        const int x =
            static_cast<unsigned char>(codes[i - 1]) ^ b ^ static_cast<unsigned char>(pw[p]);
        // With draws below 1 the sum is below 2, so h is 0 or 1.
        const int h = int(double(random.next()) + double(random.next()));
        // a is at most 244 and x at most 255, so a + x stays below 500 and h can add 500 without
        // passing 999. With a = 10 and x = 7 the digits are "017" for h = 0 and "517" for h = 1;
        // the padding keeps each code at three digits.
        out += QByteArray::number(a + x + 500 * h).rightJustified(3, '0');
        // a is drawn anew after codes 3, 5, 6, 9, 10, 12, 15 and so on, once even where both
        // divisors fit, and one more draw is dropped after it.
        if (i % 3 == 0 || i % 5 == 0) {
            a = next(245);
            random.next();
        }
        if (++p == len)
            p = 0;
    }
    // Three draws below 1 give 0 to 2 trailing digits. With the 0 to 4 leading ones a field has at
    // most 6 digits beyond its codes, the margin roundTrip() allows.
    const int trail = int(double(random.next()) + double(random.next()) + double(random.next()));
    for (int i = 0; i < trail; ++i)
        out += char('0' + next(10));
}

} // namespace

class TestCipher : public QObject {
    Q_OBJECT
private slots:
    // Files written by one build must decrypt in every other: the seed and the digits of a
    // known text are fixed.
    void knownDigits()
    {
        const float seed = PasswordSeed(QStringLiteral("Secret!"));
        // Compared as bits, because QCOMPARE on floats accepts values that are merely close, and a
        // close seed would still start another sequence.
        QCOMPARE(std::bit_cast<quint32>(seed), 0xc3bdc8d9u);
        Cipher c(QStringLiteral("Secret!"), seed);
        QString text = QStringLiteral("Hello, World");
        // Twelve characters make 36 digits; the other three of these 39 are leading and trailing
        // ones.
        QCOMPARE(c.EncryptText(text), QStringLiteral("684946029294473284323787831179624780216"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << "a";
        QTest::newRow("every code") << allCodes();
        QTest::newRow("lines") << "one\r\ntwo\r\n\r\nthree";
        QTest::newRow("longest") << QString(MaxSheetText, QLatin1Char('z'));
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        for (const QString &pw : {QStringLiteral("abcde"), QString(255, QChar(0xE9))}) {
            // Two objects, because encrypting has already moved the writer's sequence past the
            // point where decrypting must begin.
            Cipher writer(pw, PasswordSeed(pw)), reader(pw, PasswordSeed(pw));
            QString plain = text;
            const QString digits = writer.EncryptText(plain);
            QVERIFY(onlyDigits(digits));
            QVERIFY(digits.size() >= 3 * text.size() && digits.size() <= 3 * text.size() + 6);
            QString d = digits;
            QCOMPARE(reader.DecryptText(d), text);
        }
    }

    // The cipher works on many characters at a time; its digits, and where it leaves the
    // sequence, must be those of the draw-by-draw definition for every length and password,
    // field after field.
    void sameDigitsAsTheDefinition_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("one character") << "x";
        QTest::newRow("seven") << "Secret!";
        QTest::newRow("longest") << QString(255, QChar(0xE9));
    }
    void sameDigitsAsTheDefinition()
    {
        QFETCH(QString, password);
        const QByteArray pw = cp1252::encode(password);
        const float seed = PasswordSeed(password);
        Cipher cipher(password, seed), reader(password, seed);
        CipherRandom reference;
        reference.reseed(seed);
        std::uint32_t noise = 1;
        // The lengths 14 to 16 lie around the 15 codes after which the redraws of a repeat, 239 to
        // 241 around sixteen times that, and 999 to 1001 around the first progress report.
        for (int n :
             {0, 1, 2, 3, 14, 15, 16, 44, 239, 240, 241, 999, 1000, 1001, 4801, MaxSheetText}) {
            QByteArray codes(n, 0);
            // Bits 23 to 30 of a simple generator become the byte; its low bits would repeat after
            // a few steps.
            for (char &c : codes)
                c = char((noise = noise * 1103515245u + 12345u) >> 23);
            QByteArray expected, digits;
            referenceEncrypt(reference, pw, codes, expected);
            cipher.encryptCodes(reinterpret_cast<const unsigned char *>(codes.constData()), n,
                                digits);
            QCOMPARE(digits, expected);
            QCOMPARE(cipher.random().state(), reference.state());
            QList<qint64> told;
            QByteArray back;
            QVERIFY(reader.decryptDigits(digits.constData(), digits.size(), back,
                                         [&told](qint64 d) { told.append(d); }));
            QCOMPARE(back, codes);
            QCOMPARE(reader.random().state(), reference.state());
            // One report for each full thousand codes: none for 999, one for 1000, four for 4801.
            // The reported number counts code digits, so 1000 codes are told as 3000 whatever the
            // number of leading digits.
            QCOMPARE(told.size(), n / 1000);
            for (int k = 0; k < told.size(); ++k)
                QCOMPARE(told[k], 3000 * (k + 1));
        }
    }

    // A save works out the digits of its fields at the end, on several threads for a large
    // file; the bytes must be those of encrypting the fields one after the other.
    void deferredFieldsAreTheSameBytes_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("longest");
        QTest::newRow("small file, one thread") << 40 << 300;
        QTest::newRow("maximal file, several threads") << 64 + 400 << MaxSheetText;
    }
    void deferredFieldsAreTheSameBytes()
    {
        QFETCH(int, fields);
        QFETCH(int, longest);
        const QString pw = QStringLiteral("benchmark password");
        Cipher one(pw, PasswordSeed(pw)), all(pw, PasswordSeed(pw));
        DeferredFields deferred(all);
        QByteArray expected = "head\r\n", out = expected;
        std::uint32_t noise = 7;
        for (int f = 0; f < fields; ++f) {
            // The first 64 fields have the full length, the others 0 to 89 codes, so long, short
            // and empty fields are mixed in the larger row.
            QByteArray codes(f < 64 ? longest : int(noise % 90), 0);
            for (char &c : codes)
                c = char((noise = noise * 1103515245u + 12345u) >> 23);
            one.encryptCodes(reinterpret_cast<const unsigned char *>(codes.constData()),
                             codes.size(), expected);
            expected += "\r\n";
            // The digits may be missing from out until finish(), yet the line break appended next
            // must end up behind them, as it does in expected.
            deferred.append(codes, out);
            out += "\r\n";
        }
        deferred.finish(out);
        QCOMPARE(out.size(), expected.size());
        QVERIFY(out == expected);
        QCOMPARE(all.random().state(), one.random().state());
    }

    void withoutPasswordFieldsPassThrough()
    {
        Cipher c(QString(), 0);
        QString text = QStringLiteral("line\r\n\r");
        // The lone "\r" at the end is half a line break and is dropped even when nothing is
        // encrypted.
        QCOMPARE(c.EncryptText(text), QStringLiteral("line\r\n"));
        QCOMPARE(text, QStringLiteral("line\r\n")); // the caller's text is cut too
        QString digits = QStringLiteral("123");
        QCOMPARE(c.DecryptText(digits), QStringLiteral("123"));
    }

    void longTextIsCutAndLosesTheHalfLineBreak()
    {
        // MaxSheetText is 65534, so this text is one character too long. The cut removes "\n" and
        // leaves a "\r" at the end, which goes too: 65535, 65534, 65533.
        QString text = QString(MaxSheetText - 1, QLatin1Char('a')) + QStringLiteral("\r\n");
        QCOMPARE(text.size(), 65535);
        Cipher writer(QStringLiteral("abcde"), -5), reader(QStringLiteral("abcde"), -5);
        QString digits = writer.EncryptText(text);
        QCOMPARE(text.size(), 65533);
        QVERIFY(!text.endsWith(QLatin1Char('\r')));
        QCOMPARE(reader.DecryptText(digits), text);
    }

    void digitsDependOnThePointOfTheSequence()
    {
        Cipher a(QStringLiteral("abcde"), -7), b(QStringLiteral("abcde"), -7);
        QString t = QStringLiteral("the same text");
        const QString first = a.EncryptText(t);
        QCOMPARE(b.EncryptText(t), first);
        QVERIFY(a.EncryptText(t) != first);
        a.reseed();
        QCOMPARE(a.EncryptText(t), first);
    }

    // One damaged field costs only that field.
    void damagedFieldLeavesLaterFieldsReadable()
    {
        const QString pw = QStringLiteral("abcde");
        Cipher writer(pw, -3);
        QStringList fields = {QString(40, QLatin1Char('x')), QStringLiteral("second"),
                              QStringLiteral("third field")};
        QStringList digits;
        // Iterates over copies, since EncryptText may shorten the string it is given.
        for (QString f : fields)
            digits.append(writer.EncryptText(f));
        // At most four digits lead, so index 10 lies within the digits of a code. The field then
        // reads as empty, but the reader must still move its sequence on as far as the writer did.
        digits[0][10] = QLatin1Char('#');
        Cipher reader(pw, -3);
        QCOMPARE(reader.DecryptText(digits[0]), QString());
        QCOMPARE(reader.DecryptText(digits[1]), fields[1]);
        QCOMPARE(reader.DecryptText(digits[2]), fields[2]);
    }

    void wrongPasswordFailsAlmostEveryField()
    {
        Cipher writer(QStringLiteral("right"), PasswordSeed(QStringLiteral("right")));
        Cipher reader(QStringLiteral("wrong"), PasswordSeed(QStringLiteral("wrong")));
        int failed = 0;
        for (int i = 0; i < 200; ++i) {
            QString text = QStringLiteral("alarm entry number %1").arg(i);
            QString digits = writer.EncryptText(text);
            // No text here is empty, so an empty result means a refused field. A few may pass by
            // chance, hence 190 of 200.
            failed += reader.DecryptText(digits).isEmpty();
        }
        QVERIFY2(failed >= 190, qPrintable(QString::number(failed)));
    }

    void seedIsNeverPositiveAndAlwaysFinite_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("five") << "abcde";
        QTest::newRow("longest, highest codes") << QString(255, QChar(0xFF));
        QString alternating;
        for (int i = 0; i < 255; ++i)
            alternating += QChar(i % 2 ? 0x01 : 0xFF);
        QTest::newRow("longest, nothing cancels") << alternating;
    }
    void seedIsNeverPositiveAndAlwaysFinite()
    {
        QFETCH(QString, password);
        const float seed = PasswordSeed(password);
        QVERIFY(std::isfinite(seed));
        QVERIFY(seed <= 0);
        // The bound is for the longest password, 255 characters with codes up to 255: about 1.3
        // million.
        QVERIFY(std::fabs(seed) < 255.0f * 255.0f * 20.1f);
        QCOMPARE(seed == 0, password.isEmpty());
    }

    void seedTellsCaseApart()
    {
        QVERIFY(PasswordSeed(QStringLiteral("abcde")) != PasswordSeed(QStringLiteral("Abcde")));
        // The same letters in another order: the place of a character counts, not only its code.
        QVERIFY(PasswordSeed(QStringLiteral("abcde")) != PasswordSeed(QStringLiteral("edcba")));
    }
};

QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
