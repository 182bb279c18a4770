// The editor box adapter: CR LF on our side, offsets counting CR LF as two, the length limit.
#include "platform/fake/Fakes.h"
#include "ui/main/CaretRest.h"
#include "ui/main/EditorBox.h"

#include <QMimeData>
#include <QStyleHints>
#include <QtTest>

using namespace qel;

class TestEditorBox : public QObject {
    Q_OBJECT
    fake::FakeServices fakes; // tests that look at the beeps have their own
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lines") << QStringLiteral("one\r\ntwo\r\nthree");
        QTest::newRow("trailing break") << QStringLiteral("one\r\n");
        QTest::newRow("empty lines") << QStringLiteral("\r\n\r\n\r\nx\r\n\r\n");
        QTest::newRow("tabs and no-break spaces") << QString(QStringLiteral("a\tb") + QChar(0xA0) +
                                                             QStringLiteral("c\r\n") + QChar(0xA0));
        QTest::newRow("8-bit letters") << QString::fromUtf8("Caffè € ÿ\r\nß");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        for (bool wrap : {true, false}) {
            EditorBox box(wrap, fakes);
            box.setText(text);
            QCOMPARE(box.text(), text);
            QCOMPARE(box.textLength(), int(text.size()));
        }
    }

    void caretRestsWhileNoInputComes()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        hints->setCursorFlashTime(1000);
        EditorBox box(true, fakes);
        CaretRest rest(nullptr, 30);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        QTest::keyClick(&box, Qt::Key_A);
        QCOMPARE(hints->cursorFlashTime(), 1000);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(hints->cursorFlashTime(), 1000);
    }

    void lonePartsOfBreaksBecomeWholeBreaks()
    {
        EditorBox box(true, fakes);
        box.setText(QStringLiteral("a\nb\rc"));
        QCOMPARE(box.text(), QStringLiteral("a\r\nb\r\nc"));
    }

    void offsetsCountCrLfAsTwo_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        // "ab\r\ncd\r\n\r\nef"
        QTest::newRow("second line") << 4 << 2 << "cd";
        QTest::newRow("across a break") << 1 << 4 << "b\r\nc";
        QTest::newRow("empty line and after") << 8 << 4 << "\r\nef";
        QTest::newRow("all") << 0 << 12 << "ab\r\ncd\r\n\r\nef";
        QTest::newRow("caret at the end") << 12 << 0 << "";
    }
    void offsetsCountCrLfAsTwo()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        EditorBox box(false, fakes);
        box.setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
        QVERIFY(box.setSelection(start, length));
        QCOMPARE(box.selectedText(), selected);
        QCOMPARE(box.selStart(), start);
        QCOMPARE(box.selLength(), length);
    }

    void selectionThatDoesNotFitIsIgnored()
    {
        EditorBox box(true, fakes);
        box.setText(QStringLiteral("ab\r\ncd"));
        QVERIFY(box.setSelection(1, 3));
        QVERIFY(!box.setSelection(7, 0));
        QVERIFY(!box.setSelection(2, 5));
        QVERIFY(!box.setSelection(-1, 1));
        QCOMPARE(box.selStart(), 1);
        QCOMPARE(box.selLength(), 3);
    }

    void typingStopsAtTheLimit()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        box.setText(QString(EditorBox::MaxChars - 2, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Return); // needs two
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QCOMPARE(fakes.sound.beeps, 0);
        QTest::keyClick(&box, Qt::Key_A);
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QCOMPARE(fakes.sound.beeps, 1);
        // typing over a selection frees its room first
        QVERIFY(box.setSelection(0, 1));
        QTest::keyClick(&box, Qt::Key_B);
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QVERIFY(box.text().startsWith(QLatin1Char('b')));
        QCOMPARE(fakes.sound.beeps, 1);
    }

    void enterNeedsRoomForBothCharacters()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        box.setText(QString(EditorBox::MaxChars - 1, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.textLength(), EditorBox::MaxChars - 1);
        QCOMPARE(fakes.sound.beeps, 1);
    }

    void pasteAndProgramInsertsKeepWhatFits()
    {
        fake::FakeServices fakes;
        EditorBox box(false, fakes);
        box.setText(QString(EditorBox::MaxChars - 5, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        QMimeData mime;
        mime.setText(QStringLiteral("abc\ndef"));
        box.insertFromMimeData(&mime); // a, b, c, CR LF fit; "def" does not
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QVERIFY(box.text().endsWith(QStringLiteral("abc\r\n")));
        QCOMPARE(fakes.sound.beeps, 1);

        box.setText(QString(EditorBox::MaxChars - 2, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        QCOMPARE(box.replaceSelection(QStringLiteral("y\r\nz")), 1); // the break would not fit
        QCOMPARE(box.textLength(), EditorBox::MaxChars - 1);
        QCOMPARE(fakes.sound.beeps, 2);
        QCOMPARE(box.replaceSelection(QStringLiteral("q")), 1);
        QCOMPARE(fakes.sound.beeps, 2);
    }

    void replaceSelectionCountsCrLf()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        box.setText(QStringLiteral("ab\r\ncd"));
        QVERIFY(box.setSelection(1, 4)); // "b\r\nc"
        QCOMPARE(box.replaceSelection(QStringLiteral("1\r\n2\r\n3")), 7);
        QCOMPARE(box.text(), QStringLiteral("a1\r\n2\r\n3d"));
        QCOMPARE(box.selStart(), 8);
    }
};

QTEST_MAIN(TestEditorBox)
#include "tst_editorbox.moc"
