// The Unicode form of the NotePad file: any character read back as written, plain and
// encrypted; a reader of the code-page form refusing it; what does not decode failing the load;
// the limits of a field.
#include "tests/notepad/Fixtures.h"

#include "notepad/Cipher.h"
#include "notepad/FileText.h"
#include "notepad/NotePadFile.h"

#include <QtTest>

using namespace qel;
using namespace qel::test;

namespace {

ReadResult readWith(const QByteArray &file, const QString &password)
{
    return readNotePad(file, [password] { return std::optional<QString>(password); });
}

QByteArray titleLine(const QByteArray &file)
{
    return file.split('\n').value(11).chopped(1);
}

// A leading U+FEFF, which QString::fromUtf8 would take for a byte-order mark and drop.
const QString Feff(QChar(0xFEFF));

// Several scripts, emoji (with a joiner and a flag), combining marks and a leading U+FEFF.
const QString Mixed = Feff + QString::fromUtf8("Café € Привет 日本 😀\r\n"
                                        "Ελληνικά עברית العربية हिन्दी 한국어 ไทย\r\n"
                                        "e\xCC\x81 a\xCC\x88\xCC\xA3 👩‍💻 🇫🇷 𝄞");

NotePad unicodeNotePad(const QString &text, const QString &password)
{
    NotePad np = defaultNotePad(3);
    np.Form = FileForm::Unicode;
    np.NotePadPassword = password;
    np.TabsFontName = QStringLiteral("Noto Sans 日本");
    np.AlarmAppearance.FontName = QStringLiteral("DejaVu Sans Ωμέγα");
    np.Separator = QString::fromUtf8("— ✂ —");
    np.AlarmLists[0] = {alarmLine(QString::fromUtf8("Réveil 😀 起きて"), QString())};
    np.AlarmLists[1] = {alarmLine(QString::fromUtf8("Позже"), QString::fromUtf8("заметки😀.txt"),
                                  true)};
    np.Sheets[0].Caption = QString::fromUtf8("Заметки 😀");
    np.Sheets[0].Text = text;
    np.Sheets[1].Caption = Feff;
    np.Sheets[1].Text = Feff + Feff;
    np.Sheets[2].Text = text + text;
    np.Sheets[2].FontName = QString::fromUtf8("Noto Color Emoji 😀");
    return np;
}

} // namespace

class TestUnicodeForm : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wrongPassword");
        const QString cyrillic = QString::fromUtf8("Пароль日本😀");
        for (const auto &[tag, password, wrong] :
             {std::tuple{"plain", QString(), QString()},
              std::tuple{"encrypted, ASCII password", QStringLiteral("Secret!"),
                         QStringLiteral("secret!")},
              // Both would be "??????" in the code page: the codes are the UTF-8 bytes.
              std::tuple{"encrypted, password beyond the code page", cyrillic,
                         QString::fromUtf8("Паролъ日本😀")},
              std::tuple{"encrypted, code-page password", QString::fromUtf8("Café€!"),
                         QString::fromUtf8("Cafe€!")}}) {
            QTest::addRow("%s, mixed scripts", tag) << Mixed << password << wrong;
            QTest::addRow("%s, text starting with U+FEFF", tag)
                << Feff + QStringLiteral("hello") << password << wrong;
            QTest::addRow("%s, empty text", tag) << QString() << password << wrong;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, password);
        QFETCH(QString, wrongPassword);
        const NotePad np = unicodeNotePad(text, password);
        const float seed = PasswordSeed(password, FileForm::Unicode);
        const QByteArray file = writeNotePad(np, seed, QString::fromUtf8("/home/ユーザー"));
        QVERIFY(titleLine(file).startsWith("[Qel UTF-8 v4.10 by Brenhold - "));
        if (password.isEmpty()) {
            QVERIFY(file.contains("\r\nText=" + filetext::encode(text, FileForm::Unicode) +
                                  "_____EndOfTab00\r\n"));
            QVERIFY(text.isEmpty() || file.contains("Text=\xEF\xBB\xBF"));
            QVERIFY(file.contains("\r\nTabsFontName=Noto Sans 日本\r\n"));
            QCOMPARE(titleLine(file), "[Qel UTF-8 v4.10 by Brenhold - /home/ユーザー]");
        } else {
            QVERIFY(titleLine(file).endsWith("ENCRYPTED FILE!]"));
            QVERIFY(!file.contains("Заметки"));
        }

        const ReadResult r = readWith(file, password);
        QVERIFY2(r.ok, qPrintable(QString::number(r.errorLine)));
        QCOMPARE(r.encrypted, !password.isEmpty());
        QCOMPARE(r.notepad, expectedAfterTrip(np));
        QCOMPARE(r.notepad.Form, FileForm::Unicode);
        QCOMPARE(r.notepad.Sheets[0].Text, text);
        QCOMPARE(r.notepad.Sheets[1].Caption, Feff);
        QCOMPARE(r.notepad.Sheets[1].Text, Feff + Feff);
        QCOMPARE(r.notepad.AlarmLists, np.AlarmLists);
        // What was read is written again in the same form, byte for byte.
        QCOMPARE(writeNotePad(r.notepad, r.seed, QString::fromUtf8("/home/ユーザー")), file);

        if (!password.isEmpty()) {
            QCOMPARE(r.seed, seed);
            const ReadResult wrong = readWith(file, wrongPassword);
            QVERIFY(!wrong.ok);
            QVERIFY(!wrong.passwordCancelled);
        }
    }

    // The two forms hold the same lines and keys: only the title tells them apart where every
    // character is ASCII.
    void sameLayoutInBothForms()
    {
        NotePad np = defaultNotePad(2);
        np.Sheets[0].Text = QStringLiteral("plain ASCII\r\nlines");
        QCOMPARE(np.Form, FileForm::Windows1252); // every new NotePad
        const QByteArray codePage = writeNotePad(np, 0, QStringLiteral("/home/user"));
        np.Form = FileForm::Unicode;
        const QByteArray unicode = writeNotePad(np, 0, QStringLiteral("/home/user"));
        QVERIFY(titleLine(codePage).startsWith("[Qel v4.10 by Brenhold - "));
        QByteArray expected = codePage;
        expected.replace("\r\n[Qel v4.10 ", "\r\n[Qel UTF-8 v4.10 ");
        QCOMPARE(unicode, expected);
        QCOMPARE(readNotePad(codePage, {}).notepad.Form, FileForm::Windows1252);
        QCOMPARE(readNotePad(unicode, {}).notepad.Form, FileForm::Unicode);
    }

    // An earlier version reads the code-page form only: it must call a file of the Unicode form
    // corrupted at its title line, and never ask its password or read its characters wrongly.
    void codePageReaderRefusesTheUnicodeForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << Mixed << QString();
        QTest::newRow("plain, ASCII only") << QStringLiteral("abc") << QString();
        QTest::newRow("encrypted") << Mixed << QStringLiteral("Secret!");
    }
    void codePageReaderRefusesTheUnicodeForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, password);
        NotePad np = unicodeNotePad(text, password);
        const QByteArray file =
            writeNotePad(np, PasswordSeed(password, FileForm::Unicode), QStringLiteral("/"));
        int asked = 0;
        const ReadResult old = readCodePageFormOnly(file, [&] {
            ++asked;
            return std::optional<QString>(password);
        });
        QVERIFY(!old.ok);
        QCOMPARE(old.errorLine, 12);
        QCOMPARE(asked, 0);
        QVERIFY(readWith(file, password).ok);
        // The code-page form still reads there as it always did.
        np.Form = FileForm::Windows1252;
        QVERIFY(readCodePageFormOnly(writeNotePad(np, PasswordSeed(password), "/"),
                                     [&] { return std::optional<QString>(password); })
                    .ok);
    }

    // Bytes that are not well-formed UTF-8 are no text of the Unicode form: decrypted, they fail
    // the load as a wrong password does; plain, the file is corrupted at their line.
    void malformedUtf8FailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("well-formed (the fixture itself)") << QByteArray("ok \xC3\xA9 \xF0\x9F\x98\x80") << true;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("cut off at the end") << QByteArray("euro \xE2\x82") << false;
        QTest::newRow("byte FF") << QByteArray("\xFF") << false;
        QTest::newRow("code-page text") << QByteArray("caf\xE9") << false;
    }
    void malformedUtf8FailsTheLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(filetext::validUtf8(bytes), valid);
        NotePad np = defaultNotePad(1);
        np.Form = FileForm::Unicode;
        np.Sheets[0].Caption = QStringLiteral("c");
        np.Sheets[0].Text = QStringLiteral("placeholder");

        // Encrypted: the text's digits made from the bytes, by a cipher at the text's place in
        // the sequence (after the one caption).
        const QString password = QString::fromUtf8("Ключ!");
        const float seed = PasswordSeed(password, FileForm::Unicode);
        np.NotePadPassword = password;
        QByteArray file = writeNotePad(np, seed, QStringLiteral("/"));
        Cipher cipher(password, seed, FileForm::Unicode);
        QByteArray digits;
        cipher.encryptCodes(reinterpret_cast<const unsigned char *>("c"), 1, digits);
        digits.clear();
        cipher.encryptCodes(reinterpret_cast<const unsigned char *>(bytes.constData()),
                            bytes.size(), digits);
        const qsizetype text = file.indexOf("\r\nText=") + 7;
        file.replace(text, file.indexOf("_____EndOfTab00") - text, digits);
        ReadResult r = readWith(file, password);
        QCOMPARE(r.ok, valid);
        QVERIFY(!r.passwordCancelled);
        if (valid)
            QCOMPARE(r.notepad.Sheets[0].Text, QString::fromUtf8(bytes));

        // Plain.
        np.NotePadPassword.clear();
        file = writeNotePad(np, 0, QStringLiteral("/"));
        file.replace("Text=placeholder", "Text=" + bytes);
        r = readNotePad(file, {});
        QCOMPARE(r.ok, valid);
        if (!valid) {
            // Nor does a key's value decode.
            file = writeNotePad(np, 0, QStringLiteral("/"));
            file.replace("TabsFontName=", "TabsFontName=" + bytes);
            QVERIFY(!readNotePad(file, {}).ok);
        }
    }

    // The sheet limit counts UTF-16 code units as ever; a cut never splits a surrogate pair, and
    // every text within the limit fits the field's bytes, plain and encrypted.
    void limitWithASurrogatePairAtTheCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString emoji = QString::fromUtf8("😀");
        const QString a65532(MaxSheetText - 2, u'a');
        const QString a65533(MaxSheetText - 1, u'a');
        QTest::newRow("pair across the cut is left out whole")
            << a65533 + emoji + "b" << a65533;
        QTest::newRow("pair ending at the limit is kept") << a65532 + emoji + "b" << a65532 + emoji;
        QTest::newRow("pair ending at the limit, nothing after") << a65532 + emoji
                                                                 << a65532 + emoji;
        QTest::newRow("three-byte characters to the limit: 196,602 bytes")
            << QString(MaxSheetText + 5, QChar(0x65E5)) << QString(MaxSheetText, QChar(0x65E5));
        QTest::newRow("emoji to the limit")
            << emoji.repeated(MaxSheetText / 2 + 3) << emoji.repeated(MaxSheetText / 2);
    }
    void limitWithASurrogatePairAtTheCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        for (const QString &password : {QString(), QString::fromUtf8("Ключ!")}) {
            NotePad np = defaultNotePad(1);
            np.Form = FileForm::Unicode;
            np.NotePadPassword = password;
            np.Sheets[0].Text = text;
            np.Sheets[0].Caption = text;
            const ReadResult r =
                readWith(writeNotePad(np, PasswordSeed(password, FileForm::Unicode), "/"),
                         password);
            QVERIFY2(r.ok, qPrintable(password));
            QCOMPARE(r.notepad.Sheets[0].Text, kept);
            QCOMPARE(r.notepad.Sheets[0].Caption, kept);
        }
    }

    // The cipher takes a field of up to 196,602 codes in the Unicode form, 65,534 in the other.
    void fieldSizeLimitOfTheCipher_data()
    {
        QTest::addColumn<FileForm>("form");
        QTest::addColumn<int>("codes");
        QTest::addColumn<bool>("decrypts");
        QTest::newRow("Unicode, at the limit") << FileForm::Unicode << 196602 << true;
        QTest::newRow("Unicode, one beyond") << FileForm::Unicode << 196603 << false;
        QTest::newRow("code page, at the limit") << FileForm::Windows1252 << 65534 << true;
        QTest::newRow("code page, one beyond") << FileForm::Windows1252 << 65535 << false;
    }
    void fieldSizeLimitOfTheCipher()
    {
        QFETCH(FileForm, form);
        QFETCH(int, codes);
        QFETCH(bool, decrypts);
        const QString password = QStringLiteral("Secret!");
        const float seed = PasswordSeed(password, form);
        const QByteArray plain(codes, 'x');
        QByteArray digits;
        Cipher(password, seed, form)
            .encryptCodes(reinterpret_cast<const unsigned char *>(plain.constData()), codes,
                          digits);
        QByteArray back;
        QCOMPARE(Cipher(password, seed, form).decryptDigits(digits.constData(), digits.size(), back),
                 decrypts);
        if (decrypts)
            QCOMPARE(back, plain);
    }

    // A new NotePad starts in the code-page form; the default settings of a NotePad leave its
    // form, which is that of its texts, as it is.
    void newNotePadIsInTheCodePageForm()
    {
        Session session;
        const Services none;
        session.notepad.Form = FileForm::Unicode;
        ApplyDefaultSettings(session, none, false);
        QCOMPARE(session.notepad.Form, FileForm::Unicode);
        ApplyDefaultSettings(session, none, true);
        QCOMPARE(session.notepad.Form, FileForm::Windows1252);
    }

    // The seed is computed over the password's codes in the form: the same for ASCII, apart
    // where the code page and UTF-8 differ.
    void passwordSeedFollowsTheForm()
    {
        QCOMPARE(PasswordSeed(QStringLiteral("Secret!"), FileForm::Unicode),
                 PasswordSeed(QStringLiteral("Secret!")));
        QVERIFY(PasswordSeed(QString::fromUtf8("Café"), FileForm::Unicode) !=
                PasswordSeed(QString::fromUtf8("Café")));
        // "??" in the code page, two different passwords in UTF-8.
        QCOMPARE(PasswordSeed(QString::fromUtf8("Яя")), PasswordSeed(QString::fromUtf8("Юю")));
        QVERIFY(PasswordSeed(QString::fromUtf8("Яя"), FileForm::Unicode) !=
                PasswordSeed(QString::fromUtf8("Юю"), FileForm::Unicode));
    }
};

QTEST_GUILESS_MAIN(TestUnicodeForm)
#include "tst_unicodeform.moc"
