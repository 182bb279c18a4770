// The editor box adapter: CR LF on our side, offsets counting CR LF as two, the length limit.
#include "notepad/Cipher.h"
#include "notepad/Session.h"
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "scheduler/FileFormChoice.h"
#include "ui/main/CaretRest.h"
#include "ui/main/EditorBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QStyleHints>
#include <QtTest>

using namespace qel;

// Feeds one editor box at a time with text, keys, pastes, input-method commits and program
// inserts, and checks what it keeps, what it reports and when. Text goes in and comes out with CR
// LF breaks, each counted as two in lengths, offsets and the limit. Beeps are counted as soon as
// the input returns, but messages and questions come through the event loop, so tests run the
// events before counting those. A box tied to a Session by setNotePad() follows that NotePad's
// form and may ask about switching it to Unicode; a box without one only leaves characters out and
// says so.
class TestEditorBox : public QObject {
    Q_OBJECT
    fake::FakeServices fakes; // tests that look at the beeps have their own
private slots:
    // The message about a cut paste groups its digits by the locale: "2,934,466" is right only
    // with this one pinned.
    void initTestCase() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lines") << QStringLiteral("one\r\ntwo\r\nthree");
        QTest::newRow("trailing break") << QStringLiteral("one\r\n");
        // Breaks at the start, in a row and at the end: empty lines must be neither lost nor
        // added.
        QTest::newRow("empty lines") << QStringLiteral("\r\n\r\n\r\nx\r\n\r\n");
        // QTextDocument's plain text turns a no-break space into a blank, so this row fails if the
        // box hands that text on as it is.
        QTest::newRow("tabs and no-break spaces") << QString(QStringLiteral("a\tb") + QChar(0xA0) +
                                                             QStringLiteral("c\r\n") + QChar(0xA0));
        QTest::newRow("8-bit letters") << QString::fromUtf8("Caffè € ÿ\r\nß");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        // Both kinds of box, with word wrap and without, must give the same text back.
        for (bool wrap : {true, false}) {
            EditorBox box(wrap, fakes);
            box.setText(text);
            QCOMPARE(box.text(), text);
            // Each break counts as two: "one", "two" and "three" with their two breaks make 3 + 2
            // + 3 + 2 + 5 = 15.
            QCOMPARE(box.textLength(), int(text.size()));
        }
    }

    void caretRestsWhileNoInputComes()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        // The flash time belongs to the whole application. A known value is set before CaretRest
        // is made, because that is the one input has to bring back.
        hints->setCursorFlashTime(1000);
        EditorBox box(true, fakes);
        CaretRest rest(nullptr, 30);
        // 0 means a caret that does not blink. It comes some time after the last input, so the
        // check waits for it, while the checks right after a key or a click allow no delay.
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
        // A lone LF and a lone CR each count as a full break.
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
        // Offsets run a0 b1 CR2 LF3 c4 d5 CR6 LF7 CR8 LF9 e10 f11. Four characters from 1 are thus
        // b, CR, LF and c. Inside a QTextDocument a break is a single position, so c, offset 4
        // here, is position 3 there.
        QTest::newRow("across a break") << 1 << 4 << "b\r\nc";
        QTest::newRow("empty line and after") << 8 << 4 << "\r\nef";
        QTest::newRow("all") << 0 << 12 << "ab\r\ncd\r\n\r\nef";
        // The offset just past the last character is valid, for a caret without a selection.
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
        // Reading the offsets back checks the way from document positions to offsets, as
        // setSelection() checked the other one.
        QCOMPARE(box.selStart(), start);
        QCOMPARE(box.selLength(), length);
    }

    void selectionThatDoesNotFitIsIgnored()
    {
        EditorBox box(true, fakes);
        box.setText(QStringLiteral("ab\r\ncd"));
        QVERIFY(box.setSelection(1, 3));
        // The text has 6 characters: 7 starts past its end, 2 + 5 ends at 7, and -1 lies before
        // it. Each is refused whole rather than cut to fit, so the selection made first stays as
        // it was.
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
        // Two places are free, so Enter fills the sheet exactly and without a beep; the letter
        // after it is the first to be refused.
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
        // One character went and one came, so the sheet is full again and no beep was added.
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QVERIFY(box.text().startsWith(QLatin1Char('b')));
        QCOMPARE(fakes.sound.beeps, 1);
    }

    void enterNeedsRoomForBothCharacters()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        // With one place free, half a break would fit, but a break goes in whole or not at all;
        // the length stays and the refusal beeps.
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
        // Five places are free. The pasted LF counts as two, so "abc" and the break take 3 + 2 and
        // fill the sheet.
        box.setText(QString(EditorBox::MaxChars - 5, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        QMimeData mime;
        mime.setText(QStringLiteral("abc\ndef"));
        box.insertFromMimeData(&mime); // a, b, c, CR LF fit; "def" does not
        QCOMPARE(box.textLength(), EditorBox::MaxChars);
        QVERIFY(box.text().endsWith(QStringLiteral("abc\r\n")));
        // One beep for the whole cut, not one for each character lost.
        QCOMPARE(fakes.sound.beeps, 1);

        box.setText(QString(EditorBox::MaxChars - 2, QLatin1Char('x')));
        box.moveCursor(QTextCursor::End);
        // "y" leaves one place and the break needs two. The insert ends there: "z" would fit by
        // itself but is left out too, as skipping the break would join the lines. The result is
        // the number of characters that went in.
        QCOMPARE(box.replaceSelection(QStringLiteral("y\r\nz")), 1); // the break would not fit
        QCOMPARE(box.textLength(), EditorBox::MaxChars - 1);
        QCOMPARE(fakes.sound.beeps, 2);
        // The last free place is still usable after a cut, and filling it makes no sound.
        QCOMPARE(box.replaceSelection(QStringLiteral("q")), 1);
        QCOMPARE(fakes.sound.beeps, 2);
    }

    // Characters that the NotePad file cannot hold stay out of the box, whichever way they come,
    // and one message names them.
    void charactersTheFileCannotHoldStayOut_data()
    {
        QTest::addColumn<QString>("input");
        // "kept" is what the box should hold afterwards; "named" is the list in the message, and
        // empty means that no message may come.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("named");
        // Beyond Latin-1, yet part of Windows-1252, where it takes the byte 0x80; that is why the
        // control U+0080 further down has no place left.
        QTest::newRow("euro") << u"5 \u20AC"_qs << u"5 \u20AC"_qs << QString();
        QTest::newRow("Y with diaeresis, last of the set")
            << u"\u0178"_qs << u"\u0178"_qs << QString();
        QTest::newRow("y with diaeresis") << u"\u00FF"_qs << u"\u00FF"_qs << QString();
        // The five undefined bytes come back from the file as the same C1 controls.
        QTest::newRow("undefined bytes") << u"\u0081\u008D\u008F\u0090\u009D"_qs
                                         << u"\u0081\u008D\u008F\u0090\u009D"_qs << QString();
        QTest::newRow("a C1 control the set replaced")
            << u"a\u0080b"_qs << u"ab"_qs << u"\"\u0080\" (U+0080)"_qs;
        QTest::newRow("first beyond Latin-1")
            << u"\u0100"_qs << QString() << u"\"\u0100\" (U+0100)"_qs;
        QTest::newRow("omega and a CJK ideograph, in order")
            << u"a\u03A9b\u65E5c\u20AC"_qs << u"abc\u20AC"_qs
            << u"\"\u03A9\" (U+03A9), \"\u65E5\" (U+65E5)"_qs;
        QTest::newRow("named once") << u"\u03A9x\u03A9"_qs << u"x"_qs << u"\"\u03A9\" (U+03A9)"_qs;
        // The two halves of a surrogate pair are one character: left out together and named by one
        // code point.
        QTest::newRow("beyond the basic plane")
            << u"<\U0001F600>"_qs << u"<>"_qs << u"\"\U0001F600\" (U+1F600)"_qs;
        QTest::newRow("replacement character")
            << u"\uFFFD"_qs << QString() << u"\"\uFFFD\" (U+FFFD)"_qs;
    }
    void charactersTheFileCannotHoldStayOut()
    {
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(QString, named);
        enum Way { Typing, Paste, InputMethod, ProgramInsert };
        for (Way way : {Typing, Paste, InputMethod, ProgramInsert}) {
            // New fakes for each way, so the messages of one are not counted for the next.
            fake::FakeServices fakes;
            // The box gets no NotePad, so there is nobody to ask: what does not fit the code page
            // is left out with a message. The two kinds of box take turns over the four ways.
            EditorBox box(way % 2 == 0, fakes);
            switch (way) {
            case Typing:
                for (qsizetype i = 0; i < input.size(); ++i) {
                    // A surrogate pair goes out as one key press, as one keystroke would bring it:
                    // the four units of the row with an emoji in angle brackets make three
                    // presses.
                    const qsizetype len = input[i].isHighSurrogate() ? 2 : 1;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                    input.mid(i, len));
                    QApplication::sendEvent(&box, &press);
                    i += len - 1;
                }
                break;
            case Paste: {
                QMimeData mime;
                mime.setText(input);
                box.insertFromMimeData(&mime);
                break;
            }
            case InputMethod: {
                QInputMethodEvent commit;
                commit.setCommitString(input);
                QApplication::sendEvent(&box, &commit);
                break;
            }
            // The count returned covers only what went in: 4 for the six characters of the omega
            // row.
            case ProgramInsert: QCOMPARE(box.replaceSelection(input), int(kept.size())); break;
            }
            QString shown = kept;
            // Typed, the five undefined bytes leave the box empty and bring no message, while
            // U+0080 is still named as one the file cannot hold.
            if (way == Typing) // keys type no control characters
                shown.removeIf([](QChar c) { return !c.isPrint(); });
            QCOMPARE(box.text(), shown);
            QVERIFY(fakes.dialogs.messages.isEmpty()); // told once the input is handled
            // Lets the waiting message come up; the fake records it.
            QCoreApplication::processEvents();
            if (named.isEmpty()) {
                QVERIFY(fakes.dialogs.messages.isEmpty());
                continue;
            }
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            const fake::Message &m = fakes.dialogs.messages.first();
            QCOMPARE(m.text,
                     u"A NotePad Can NOT Hold These Characters, so They Were Left Out:\n\n"_qs +
                         named);
            QCOMPARE(m.title, WarningTitle);
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }
    }

    // In a NotePad of the code-page form the first character beyond the code page asks, once
    // the input has been handled, whether the NotePad should stay readable by earlier versions
    // or switch to Unicode; the answer decides what goes in, and is not asked for again.
    void theQuestionDecidesWhatStays_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("unicode");
        // The numbers are those the switch in enter() uses; 3 falls to its default.
        for (int way = 0; way < 4; ++way) {
            static const char *const names[] = {"typing", "paste or drop", "input method",
                                                "program insert"};
            QTest::addRow("%s, keep readable", names[way]) << way << false;
            QTest::addRow("%s, switch to unicode", names[way]) << way << true;
        }
    }
    void theQuestionDecidesWhatStays()
    {
        QFETCH(int, way);
        QFETCH(bool, unicode);
        fake::FakeServices fakes;
        Session session;
        // The answer is remembered under this file name, so the test needs one, and a second one
        // further down.
        session.CurrentNotePadFile = QStringLiteral("Work.ini");
        // The accented letter matters: it is one byte in Windows-1252 and two in UTF-8, so the
        // seed has to change with the form. Plain ASCII has the same bytes in both and would show
        // nothing.
        session.notepad.NotePadPassword = u"Caf\u00e9!"_qs;
        session.PasswordSeed = PasswordSeed(session.notepad.NotePadPassword);
        EditorBox box(true, fakes);
        box.setNotePad(&session);
        const auto enter = [&](const QString &input) {
            switch (way) {
            case 0:
                for (qsizetype i = 0; i < input.size(); ++i) {
                    const qsizetype len = input[i].isHighSurrogate() ? 2 : 1;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                    input.mid(i, len));
                    QApplication::sendEvent(&box, &press);
                    i += len - 1;
                }
                break;
            case 1: {
                QMimeData mime;
                mime.setText(input);
                box.insertFromMimeData(&mime);
                break;
            }
            case 2: {
                QInputMethodEvent commit;
                commit.setCommitString(input);
                QApplication::sendEvent(&box, &commit);
                break;
            }
            default: box.replaceSelection(input); break;
            }
            // The question comes up and is answered in here, so its answer must be queued before
            // enter() is called.
            QCoreApplication::processEvents();
        };
        fakes.dialogs.answers.enqueue(unicode ? MsgAnswer::Yes : MsgAnswer::No);
        // The accented letter and the euro fit the code page; the Cyrillic, the CJK and the emoji
        // do not. The text thus has parts that stay under either answer.
        const QString pasted = u"Caf\u00e9 \u20ac \u041f\u0440\u0438\u0432\u0435\u0442 "
                               u"\u65e5\u672c \U0001F600"_qs;
        enter(pasted);
        // Yes brings the question alone; No brings a second message that names what was left out.
        QTRY_COMPARE(fakes.dialogs.messages.size(), unicode ? 1 : 2);
        const fake::Message &q = fakes.dialogs.messages.first();
        QCOMPARE(q.title, unicodeQuestionTitle());
        QCOMPARE(q.icon, MsgIcon::Question);
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.defaultButton, 1); // "keep readable" unless the user chooses
        QVERIFY(q.text.contains(u"\"\u041f\" (U+041F)"_qs));
        // A key names its own character; a paste all of its own.
        QCOMPARE(q.text.contains(u"\"\U0001F600\" (U+1F600)"_qs), way != 0);
        QVERIFY(q.text.contains(u"Earlier Versions of Qel Will Call the File Corrupted"_qs));
        QVERIFY(q.text.contains(u"Keeping It as a Backup"_qs));
        if (unicode) {
            // After Yes the input that had to wait goes in whole, with nothing lost from its start
            // or end.
            QCOMPARE(box.text(), pasted);
            QCOMPARE(session.notepad.Form, FileForm::Unicode);
            QVERIFY(bool(session.notepad.UnsavedChanges));
            // The password's seed follows the form: over its UTF-8 bytes now.
            QCOMPARE(session.PasswordSeed,
                     PasswordSeed(session.notepad.NotePadPassword, FileForm::Unicode));
            QVERIFY(session.PasswordSeed != PasswordSeed(session.notepad.NotePadPassword));
        } else {
            // The three blanks at the end stood between the groups of characters left out; only
            // the characters themselves go.
            QCOMPARE(box.text(), u"Caf\u00e9 \u20ac   "_qs);
            QCOMPARE(session.notepad.Form, FileForm::Windows1252);
            QCOMPARE(fakes.dialogs.messages.last().text.section(u'\n', 0, 0),
                     u"A NotePad Can NOT Hold These Characters, so They Were Left Out:"_qs);
            // The No is kept in the session by file name, which is how the next input finds it.
            QVERIFY(session.KeptReadable.contains(u"Work.ini"_qs));
        }
        // Answered once for the NotePad and the run: a second time nothing is asked.
        enter(u"\u03A9"_qs);
        // No answer is queued now. In Unicode nothing is said, so the count stays at 1; kept
        // readable, the omega is left out with a message but no question, and 2 becomes 3.
        QTRY_COMPARE(fakes.dialogs.messages.size(), unicode ? 1 : 3);
        QCOMPARE(box.text().endsWith(u"\u03A9"_qs), unicode);
        // Another NotePad asks anew.
        if (!unicode) {
            // Only the file name changes, with the same box and session: enough for a new
            // question.
            session.CurrentNotePadFile = QStringLiteral("Home.ini");
            fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
            enter(u"\u03A9"_qs);
            // The fourth message is the question. After Yes nothing is left out, so no fifth one
            // follows.
            QTRY_COMPARE(fakes.dialogs.messages.size(), 4);
            QCOMPARE(fakes.dialogs.messages.last().title, unicodeQuestionTitle());
            QVERIFY(box.text().endsWith(u"\u03A9"_qs));
        }
    }

    // Keys typed before the question is up wait for its answer and keep their order.
    void keysWaitingForTheAnswerKeepTheirOrder()
    {
        fake::FakeServices fakes;
        Session session;
        EditorBox box(true, fakes);
        box.setNotePad(&session);
        fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
        for (const QString &key : {u"a"_qs, u"\u65e5"_qs, u"b"_qs, u"\u672c"_qs, u"c"_qs}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            // No events are processed between the keys, so the question is not up yet when "b"
            // arrives. If "b" went in at once, it would stand before the character that is still
            // waiting.
            QApplication::sendEvent(&box, &press);
        }
        // Enter has to wait as well, or its break would land ahead of the letters typed before it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
        QApplication::sendEvent(&box, &enter);
        QKeyEvent last(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"d"_qs);
        QApplication::sendEvent(&box, &last);
        QTRY_COMPARE(box.text(), u"a\u65e5b\u672cc\r\nd"_qs);
        // One question covers both characters beyond the code page.
        QCOMPARE(fakes.dialogs.messages.size(), 1);
    }

    void manyCharactersAreNamedInShort()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        QString greek;
        // Twenty letters from U+03B1 on. The list is expected to break off at U+03BC, the twelfth,
        // with "..." for the other eight.
        for (char16_t c = 0x3B1; c < 0x3B1 + 20; ++c)
            greek += QChar(c);
        box.replaceSelection(greek);
        QCoreApplication::processEvents();
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QVERIFY(fakes.dialogs.lastText().endsWith(u"\"\u03BC\" (U+03BC), ..."_qs));
    }

    // A paste cut at the sheet's limit says how much was left out, with the beep.
    void cutPasteSaysHowMuchWasLeftOut_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("leftOut");
        // The final length is the limit less this number; it is 1 where a pair of units met a
        // single free place.
        QTest::addColumn<int>("shortBy"); // what stays free below the limit
        // 3,000,000 less the 65,534 that fit leaves 2,934,466.
        QTest::newRow("3 MB into an empty sheet")
            << 0 << QString(3000000, u'p')
            << u"the Last 2,934,466 Characters of the Inserted Text Were"_qs << 0;
        // Four places are free: "abc" leaves one, too few for the break. CR, LF and "d" are left
        // out, which makes 3, and one place stays empty.
        QTest::newRow("a line break that does not fit")
            << EditorBox::MaxChars - 4 << u"abc\r\nd"_qs
            << u"the Last 3 Characters of the Inserted Text Were"_qs << 1;
        // A single character needs the singular, "Character" and "Was".
        QTest::newRow("one character") << EditorBox::MaxChars - 1 << u"ab"_qs
                                       << u"the Last 1 Character of the Inserted Text Was"_qs << 0;
        // In a Unicode NotePad: the cut never keeps half of a surrogate pair.
        QTest::newRow("a surrogate pair across the limit")
            << EditorBox::MaxChars - 2 << u"a\U0001F600"_qs
            << u"the Last 2 Characters of the Inserted Text Were"_qs << 1;
    }
    void cutPasteSaysHowMuchWasLeftOut()
    {
        QFETCH(int, before);
        QFETCH(QString, pasted);
        QFETCH(QString, leftOut);
        QFETCH(int, shortBy);
        fake::FakeServices fakes;
        Session unicode;
        // In this form the emoji is allowed, so the limit alone decides what is cut and no
        // question mixes into the messages.
        unicode.notepad.Form = FileForm::Unicode;
        EditorBox box(false, fakes);
        box.setNotePad(&unicode);
        box.setText(QString(before, u'x'));
        box.moveCursor(QTextCursor::End);
        QMimeData mime;
        mime.setText(pasted);
        box.insertFromMimeData(&mime);
        QCOMPARE(box.textLength(), EditorBox::MaxChars - shortBy);
        // A high surrogate at the end would mean that the cut went through a pair.
        QVERIFY(!box.text().back().isHighSurrogate());
        // The beep is due at once; the message needs the events to run first.
        QCOMPARE(fakes.sound.beeps, 1);
        QCoreApplication::processEvents();
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.lastText(),
                 u"A Sheet Can Hold at Most 65534 Characters: "_qs + leftOut + u" Left Out."_qs);
        QCOMPARE(fakes.dialogs.messages.first().icon, MsgIcon::Exclamation);
    }

    void replaceSelectionCountsCrLf()
    {
        fake::FakeServices fakes;
        EditorBox box(true, fakes);
        box.setText(QStringLiteral("ab\r\ncd"));
        QVERIFY(box.setSelection(1, 4)); // "b\r\nc"
        // The new text counts 1 + 2 + 1 + 2 + 1 = 7, and the caret ends behind it, at 1 + 7 = 8,
        // just before "d".
        QCOMPARE(box.replaceSelection(QStringLiteral("1\r\n2\r\n3")), 7);
        QCOMPARE(box.text(), QStringLiteral("a1\r\n2\r\n3d"));
        QCOMPARE(box.selStart(), 8);
    }
};

QTEST_MAIN(TestEditorBox)
#include "tst_editorbox.moc"
