// The one rule for NotePad names: what stays a file directly inside the NotePads' directory.
#include "notepad/NotePadName.h"

#include <QtTest>

using namespace qel;

class TestNotePadName : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Work" << true;
        QTest::newRow("with .ini") << "Work.ini" << true;
        QTest::newRow("blanks and accents") << "Note di Lavoro è" << true;
        QTest::newRow("dot inside") << "v1.2 notes" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "sub/Work" << false;
        QTest::newRow("backslash") << "sub\\Work" << false;
        QTest::newRow("parent step") << ".." << false;
        QTest::newRow("parent step inside") << "a..b" << false;
        QTest::newRow("leading dot") << ".hidden" << false;
        QTest::newRow("drive") << "C:Work" << false;
        for (const char *c : {"*", "?", "\"", "<", ">", "|"})
            QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
        QTest::newRow("line break") << "a\nb" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("DEL") << QStringLiteral("a\x7f"
                                               "b")
                             << false;
        QTest::newRow("C1 control")
            << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b") << false;
        // 255 bytes is the longest a file system takes, with ".ini" and the longest ending of the
        // files kept beside a NotePad (28 bytes): 223 bytes of name.
        QTest::newRow("223 + .ini") << QString(223, QLatin1Char('x')) << true;
        QTest::newRow("224 + .ini") << QString(224, QLatin1Char('x')) << false;
        QTest::newRow("227 with .ini") << QString(223, QLatin1Char('x')) + ".ini" << true;
        // Bytes, not characters: "é" takes two.
        QTest::newRow("111 two-byte + .ini") << QString(111, QChar(0xE9)) + "x" << true;
        QTest::newRow("112 two-byte + .ini") << QString(112, QChar(0xE9)) << false;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(isNotePadName(name), accepted);
    }
};

QTEST_MAIN(TestNotePadName)
#include "tst_notepadname.moc"
