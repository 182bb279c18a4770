// The main window's arithmetic and computed texts.
#include "platform/Locale.h"
#include "ui/main/MainWindowLogic.h"

#include <QtTest>

#include <cmath>

using namespace qel;

// Checks pure functions that turn plain values into window geometry, colour names, caption pieces,
// switched letter case, NotePad button texts and an alarm state, so no window is ever built. Most
// checks are table-driven: a slot ending in _data fills typed columns, and Qt Test then runs the
// slot of the same name once per row, fetching the columns by name. A column's name and type must
// therefore agree in both slots. The slots share no members. Their one common state is the pinned
// locale, set before and released after each run, so they can run in any order.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, and before each row of a table, so number
    // texts such as "12,345" come out alike whatever the computer's own locale is.
    void init() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after a failed check too, since QCOMPARE only returns from the test function. The pin
    // therefore never outlasts the run that set it.
    void cleanup() { Locale::unpin(); }

    // The expected numbers follow one sum. A toolbar takes 40 pixels with pictures and texts, 23
    // with one of them, and a row of NotePad buttons takes 23. What lies above the tabs pushes
    // them down from 6, or to 5 pixels under the bars; what lies below is taken from H.
    void layout_data()
    {
        QTest::addColumn<bool>("P");
        QTest::addColumn<bool>("T");
        QTest::addColumn<bool>("B");
        QTest::addColumn<bool>("S");
        QTest::addColumn<bool>("SB");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("tabTop");
        QTest::addColumn<int>("tabBottom");  // H minus what the bars below take
        QTest::addColumn<int>("buttonTop");  // -1: toolbar hidden
        QTest::addColumn<int>("notePadTop"); // -1: no NotePad buttons
        // H = 400, tab = 20
        QTest::newRow("defaults: toolbar at the bottom")
            << true << true << true << false << false << 40 << 6 << 360 << 360 << -1;
        QTest::newRow("toolbar at the top")
            << true << true << false << false << false << 40 << 45 << 400 << 1 << -1;
        // One kind of content makes the bar 23 high instead of 40, so the tabs begin at 23 + 5 =
        // 28.
        QTest::newRow("pictures only")
            << true << false << false << false << false << 23 << 28 << 400 << 1 << -1;
        QTest::newRow("texts only, bottom")
            << false << true << true << false << false << 23 << 6 << 377 << 377 << -1;
        QTest::newRow("no toolbar")
            << false << false << false << false << false << 0 << 6 << 400 << -1 << -1;
        QTest::newRow("no toolbar, NotePads at the top")
            << false << false << true << true << false << 0 << 28 << 400 << -1 << 1;
        // Both bars are above: the NotePad buttons start one pixel under the toolbar, 40 + 1 = 41,
        // and the tabs at 40 + 23 + 5 = 68.
        QTest::newRow("toolbar top, NotePads under it")
            << true << true << false << true << false << 40 << 68 << 400 << 1 << 41;
        QTest::newRow("toolbar bottom, NotePads top")
            << true << true << true << true << false << 40 << 28 << 360 << 360 << 1;
        // The toolbar keeps the lowest place, 400 - 40 = 360, and the NotePad buttons sit on it at
        // 360 - 23 = 337, which is also where the tabs end.
        QTest::newRow("both at the bottom")
            << true << true << true << true << true << 40 << 6 << 337 << 360 << 337;
        QTest::newRow("toolbar top, NotePads bottom")
            << true << true << false << true << true << 40 << 45 << 377 << 1 << 377;
    }
    void layout()
    {
        QFETCH(bool, P);
        QFETCH(bool, T);
        QFETCH(bool, B);
        QFETCH(bool, S);
        QFETCH(bool, SB);
        QFETCH(int, bar);
        QFETCH(int, tabTop);
        QFETCH(int, tabBottom);
        QFETCH(int, buttonTop);
        QFETCH(int, notePadTop);
        // Filled by position, so the order of LayoutInput's fields matters here: after the five
        // switches come width 544, height 400 and tab height 20. The last value, 3, is the number
        // of NotePad buttons.
        LayoutInput in{P, T, B, S, SB, 544, 400, 20, QSize(8, 53), QSize(1920, 1080), 3};
        const LayoutResult r = computeLayout(in);
        QCOMPARE(r.bar, bar);
        QCOMPARE(r.tabQel.top(), tabTop);
        // Top plus height is the edge itself. QRect::bottom() is one less for historical reasons
        // in Qt and would put these sums off by a pixel.
        QCOMPARE(r.tabQel.top() + r.tabQel.height(), tabBottom);
        QCOMPARE(r.tabQel.width(), 544);
        // The editor boxes lie 9 pixels under the tabs and end 8 pixels above the strip's edge.
        QCOMPARE(r.editor.top(), tabTop + 20 + 9);
        // For the defaults row the editor runs from 6 + 20 + 9 = 35 to 360 - 8 = 352, which is 317
        // pixels high.
        QCOMPARE(r.editor.top() + r.editor.height(), tabBottom - 8);
        QCOMPARE(r.editor.width(), 544 - 15);
        // The -1 in the column doubles as the flag for a hidden toolbar, so the button rectangles
        // are looked at only when there is a place to compare.
        QCOMPARE(r.toolbarVisible, buttonTop >= 0);
        if (buttonTop >= 0) {
            for (const QRect &b : r.buttons) {
                QCOMPARE(b.top(), buttonTop);
                QCOMPARE(b.height(), bar);
            }
        }
        // The input asks for 3 NotePad buttons in every row, so an empty list here comes from the
        // switches and not from the count.
        QCOMPARE(r.notePadButtons.isEmpty(), notePadTop < 0);
        for (const QRect &b : r.notePadButtons)
            QCOMPARE(b.top(), notePadTop);
    }

    void toolbarAtNarrowestWidth()
    {
        LayoutInput in{true, true, false,        false,           false, 500,
                       149,  20,   QSize(8, 53), QSize(800, 600), 0};
        const LayoutResult r = computeLayout(in);
        // Nine units of 54 make 486, which leaves 14 of the 500 pixels spare. The places below are
        // counted in these units: cmdFind starts after two of them, at 108.
        QCOMPARE(r.unit, 54);
        QCOMPARE(r.buttons[cmdSort].left(), 0);
        QCOMPARE(r.buttons[cmdFind].left(), 108);
        // the middle group moves by half the spare width of 14
        QCOMPARE(r.buttons[cmdOptions].left(), 7 + 162);
        // cmdSX and cmdDX are half a unit wide, 54 / 2 = 27, and share one unit's place, so
        // cmdAlarm begins a full unit after cmdSX.
        QCOMPARE(r.buttons[cmdSX].width(), 27);
        QCOMPARE(r.buttons[cmdDX].left(), r.buttons[cmdSX].left() + 27);
        QCOMPARE(r.buttons[cmdAlarm].left(), r.buttons[cmdDX].left() + 27);
        // The last button ends exactly at the window's edge, so the right group takes up the whole
        // spare width where the middle one took half.
        QCOMPARE(r.buttons[cmdExit].left() + r.buttons[cmdExit].width(), 500);
        // The track sizes include the window's frame, given as 8 by 53: 500 + 8 and 149 + 53 here,
        // 800 + 8 and 600 + 53 for the largest size.
        QCOMPARE(r.MinTrackSize, QSize(508, 202));
        QCOMPARE(r.MaxTrackSize, QSize(808, 653));
        QCOMPARE(r.curtainWidth, 500 + 8 + 8);
    }

    void notePadButtonsFillTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("widths");
        // The widths follow from rounding the edges, not the widths. The edges 166.67 and 333.33
        // become 167 and 333, giving 167, 166 and 167; three widths of 167 would overrun the
        // window by a pixel.
        QTest::newRow("thirds") << 500 << 3 << QList<int>{167, 166, 167};
        // The inner edge falls on 250.5 and goes to the even 250, so the second button gets the
        // odd pixel.
        QTest::newRow("halves to even") << 501 << 2 << QList<int>{250, 251};
        // A button is 67.875 wide. The fourth edge, 271.5, goes to the even 272 and the fifth,
        // 339.375, to 339, so the fifth button alone is 67 wide.
        QTest::newRow("eight") << 543 << 8 << QList<int>{68, 68, 68, 68, 67, 68, 68, 68};
    }
    void notePadButtonsFillTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QList<int>, widths);
        // Frame and screen sizes stay at their defaults because only the NotePad buttons are
        // compared.
        LayoutInput in{true, true, true, true, true, width, 400, 20, {}, {}, count};
        const LayoutResult r = computeLayout(in);
        QList<int> got;
        int right = 0;
        for (const QRect &b : r.notePadButtons) {
            // Each button must begin where the one before it ended; with the last check on the
            // total, this rules out gaps, overlaps and a ragged right edge.
            QCOMPARE(b.left(), right);
            right += b.width();
            got << b.width();
        }
        QCOMPARE(got, widths);
        QCOMPARE(right, width);
    }

    // A stored place or size that no screen has must not overflow the conversion.
    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("plain") << 1500.0 << 100;
        // At 15 twips to the pixel this is 2.5, and the next row is 1.5. Both give 2, which
        // rounding halves up or cutting them off would not.
        QTest::newRow("half to even, down") << 37.5 << 2;
        QTest::newRow("half to even, up") << 22.5 << 2;
        QTest::newRow("negative") << -300.0 << -20;
        // Converting a double outside int's range is undefined in C++, so the value must be
        // limited to 1 << 24 before the conversion.
        QTest::newRow("huge") << 1e300 << (1 << 24);
        QTest::newRow("huge negative") << -1e300 << -(1 << 24);
        // NaN compares false with everything, so a limit made of comparisons alone can let it
        // through; it needs its own answer, 0.
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        // The qualifier is needed: inside this slot the bare name finds the slot itself, which
        // hides the function of the namespace.
        QCOMPARE(qel::twipsToPixels(twips, 15), pixels);
    }

    void colore_data()
    {
        QTest::addColumn<qint32>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("red") << qint32(255) << "R255-G0-B0";
        QTest::newRow("black") << qint32(0) << "R0-G0-B0";
        QTest::newRow("white") << qint32(0xFFFFFF) << "R255-G255-B255";
        // Red is the lowest byte and blue the highest of the three: 0xFF8000 splits into 0x00,
        // 0x80 = 128 and 0xFF = 255.
        QTest::newRow("mixed") << qint32(0xFF8000) << "R0-G128-B255";
        QTest::newRow("system 5") << qint32(0x80000005u) << "Col.5";
        QTest::newRow("minus one") << qint32(-1) << "Col.255";
        // This value is positive, unlike the two before it, so a test of the sign would miss it.
        // Any bit above the 24 of the colour leads to the "Col." form, which shows the low byte,
        // 0x10 = 16.
        QTest::newRow("bit 24") << qint32(0x01000010) << "Col.16";
    }
    void colore()
    {
        QFETCH(qint32, colour);
        QFETCH(QString, text);
        QCOMPARE(Colore(colour), text);
    }

    void captionPieces()
    {
        QCOMPARE(shortNumber(9), QStringLiteral("9"));
        QCOMPARE(shortNumber(9.75), QStringLiteral("9.75"));
        QCOMPARE(shortNumber(8.25), QStringLiteral("8.25"));
        // 10.125 is exact in a float, so the detour through float must add no stray digits to the
        // text.
        QCOMPARE(shortNumber(double(float(10.125))), QStringLiteral("10.125"));
        // Without effects even the leading blank is left out, so the caption gets no trailing
        // space.
        QCOMPARE(effectsLetters({}), QString());
        QCOMPARE(effectsLetters({true, false, false, true}), QStringLiteral(" BU"));
        QCOMPARE(effectsLetters({true, true, true, true}), QStringLiteral(" BISU"));
        QCOMPARE(limitText(0), QStringLiteral("NO Limits"));
        QCOMPARE(limitText(-5), QStringLiteral("NO Limits"));
        QCOMPARE(limitText(12345), QStringLiteral("12,345 Strokes"));
        QCOMPARE(limitText(999), QStringLiteral("999 Strokes"));
    }

    void switchCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("initials");
        QTest::newRow("words") << "hello WORLD"
                               << "HELLO WORLD"
                               << "hello world"
                               << "Hello World";
        // Apostrophe, digit and hyphen all end a word, so the n after the 2 becomes a capital:
        // "2Nd-Rate".
        QTest::newRow("separators") << "o'neil 2nd-rate"
                                    << "O'NEIL 2ND-RATE"
                                    << "o'neil 2nd-rate"
                                    << "O'Neil 2Nd-Rate";
        QTest::newRow("accented letters")
            << QString::fromUtf8("élan ÉTÉ") << QString::fromUtf8("ÉLAN ÉTÉ")
            << QString::fromUtf8("élan été") << QString::fromUtf8("Élan Été");
        // ø and ß are not in the letter set: the letter after them starts a word
        QTest::newRow("outside the set")
            << QString::fromUtf8("søren") << QString::fromUtf8("SØREN")
            << QString::fromUtf8("søren") << QString::fromUtf8("SøRen");
        // Inside the code page and one to one: the selection keeps its length.
        QTest::newRow("sharp s and micro sign stay")
            << QString::fromUtf8("straße µm ÿ") << QString::fromUtf8("STRAßE µM Ÿ")
            << QString::fromUtf8("straße µm ÿ") << QString::fromUtf8("StraßE µM Ÿ");
        // The line break ends a word as a blank does, and both of its characters come back
        // unchanged.
        QTest::newRow("lines") << "one\r\ntwo"
                               << "ONE\r\nTWO"
                               << "one\r\ntwo"
                               << "One\r\nTwo";
    }
    void switchCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, initials);
        // State 0 gives capitals, 1 small letters and 2 initials. Leaving out the third argument
        // selects the code page's letter set; the Unicode rules have their own test below.
        QCOMPARE(qel::switchCase(text, 0), upper);
        QCOMPARE(qel::switchCase(text, 1), lower);
        QCOMPARE(qel::switchCase(text, 2), initials);
    }

    // The Unicode form: simple mappings, one character to one, the length kept; words are runs of
    // letters and begin with the title case of their first.
    void switchCaseUnicode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("initials");
        QTest::newRow("Cyrillic") << "привет МИР 2nd"
                                  << "ПРИВЕТ МИР 2ND"
                                  << "привет мир 2nd"
                                  << "Привет Мир 2Nd";
        // No context: the capital sigma's small letter is σ, wherever it stands.
        QTest::newRow("Greek sigmas") << "σοφός ΛΌΓΟΣ"
                                      << "ΣΟΦΌΣ ΛΌΓΟΣ"
                                      << "σοφός λόγοσ"
                                      << "Σοφός Λόγοσ";
        // ᾳ's full upper case is two letters (ΑΙ), its simple one ᾼ.
        QTest::newRow("iota subscript") << "\u1FB3 \u1F80"
                                        << "\u1FBC \u1F88"
                                        << "\u1FB3 \u1F80"
                                        << "\u1FBC \u1F88";
        // և (ech yiwn) has only a two-letter capital: it stays.
        QTest::newRow("Armenian") << "\u0562\u0561\u0580\u0565\u0582 \u0587"
                                  << "\u0532\u0531\u0550\u0535\u0552 \u0587"
                                  << "\u0562\u0561\u0580\u0565\u0582 \u0587"
                                  << "\u0532\u0561\u0580\u0565\u0582 \u0587";
        // Mkhedruli's capitals are Mtavruli; its title case is itself.
        QTest::newRow("Georgian") << "\u10D2\u10D0\u10DB\u10D0"
                                  << "\u1C92\u1C90\u1C9B\u1C90"
                                  << "\u10D2\u10D0\u10DB\u10D0"
                                  << "\u10D2\u10D0\u10DB\u10D0";
        // These letters lie beyond U+FFFF and take two QChars apiece, so the mapping has to work
        // on whole code points. Capital and small letter are 0x28 apart: U+10410 and U+10438.
        QTest::newRow("Deseret") << "\U00010438\U0001042F\U0001044A\U0001042C \U00010414\U0001040A"
                                 << "\U00010410\U00010407\U00010422\U00010404 \U00010414\U0001040A"
                                 << "\U00010438\U0001042F\U0001044A\U0001042C \U0001043C\U00010432"
                                 << "\U00010410\U0001042F\U0001044A\U0001042C \U00010414\U00010432";
        // The full capitals would be the two-letter SS and FI, so both characters stay. Here they
        // count as letters, so the e after ß remains small, while the code page's form gives
        // "StraßE".
        QTest::newRow("sharp s and ligature") << "stra\u00DFe \uFB01x"
                                              << "STRA\u00DFE \uFB01X"
                                              << "stra\u00DFe \uFB01x"
                                              << "Stra\u00DFe \uFB01x";
        // İ's simple small letter is i, without the dot as a mark; ı's capital is I.
        QTest::newRow("Turkish i") << "\u0130stanbul \u0131l\u0131k"
                                   << "\u0130STANBUL ILIK"
                                   << "istanbul \u0131l\u0131k"
                                   << "Istanbul Il\u0131k";
        // This letter has three forms: U+01C6 small, U+01C4 capital and U+01C5 for the start of a
        // word. Using the capital for initials would fail here.
        QTest::newRow("digraph takes its title case") << "\u01C6UNGLA"
                                                      << "\u01C4UNGLA"
                                                      << "\u01C6ungla"
                                                      << "\u01C5ungla";
        // A combining mark goes with its letter and does not begin a word.
        QTest::newRow("combining marks") << "e\u0301te o\u0308l"
                                         << "E\u0301TE O\u0308L"
                                         << "e\u0301te o\u0308l"
                                         << "E\u0301te O\u0308l";
        QTest::newRow("emoji between words") << "a\U0001F600b"
                                             << "A\U0001F600B"
                                             << "a\U0001F600b"
                                             << "A\U0001F600B";
        // Halves alone stay as they are.
        QTest::newRow("lone halves") << QString(QChar(0xDC00)) + "a" + QChar(0xD800)
                                     << QString(QChar(0xDC00)) + "A" + QChar(0xD800)
                                     << QString(QChar(0xDC00)) + "a" + QChar(0xD800)
                                     << QString(QChar(0xDC00)) + "A" + QChar(0xD800);
    }
    void switchCaseUnicode()
    {
        QFETCH(QString, text);
        for (int state = 0; state < 3; ++state) {
            const QString switched = qel::switchCase(text, state, FileForm::Unicode);
            // Sizes count UTF-16 units, so a pair swapped for a single unit, or a letter that grew
            // into two, shows up here.
            QCOMPARE(switched.size(), text.size());
            // QTEST fetches the expected value itself from the column named, so one loop serves
            // the three states.
            QTEST(switched, state == 0 ? "upper" : state == 1 ? "lower" : "initials");
        }
    }

    void notePadTexts()
    {
        // one pixel per character, "&" before a character takes none
        const auto measure = [](const QString &s) {
            return int(
                QString(s)
                    .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"))
                    .size());
        };
        QCOMPARE(notePadButtonCaption(0, QStringLiteral("Tom & Jerry.ini"), 100, measure),
                 QStringLiteral("&1) Tom && Jerry"));
        // 12 pixels of room: "1) Tom & ..." just fits, "1) Tom & J..." would not
        QCOMPARE(notePadButtonCaption(0, QStringLiteral("Tom & Jerry.ini"), 21, measure),
                 QStringLiteral("&1) Tom && ..."));
        // Nothing is left for the name at this width, yet the number and the dots stay. The index
        // counts from 0 and the number shown from 1, so 2 gives "3)".
        QCOMPARE(notePadButtonCaption(2, QStringLiteral("Work.INI"), 9, measure),
                 QStringLiteral("&3) ..."));
        // The tool tip keeps the single "&", where the button and menu captions double it to have
        // it shown instead of taken as a shortcut mark.
        QCOMPARE(notePadToolTip(QStringLiteral("Tom & Jerry.ini")),
                 QStringLiteral(" Open the NotePad \"Tom & Jerry\" "));
        const QString longName = QString(60, QLatin1Char('x')) + QStringLiteral(".ini");
        QCOMPARE(notePadToolTip(longName), QStringLiteral(" Open the NotePad \"") +
                                               QString(40, QLatin1Char('x')) +
                                               QStringLiteral("...\" "));
        QCOMPARE(notePadMenuCaption(0, QStringLiteral("Tom & Jerry.ini")),
                 QStringLiteral("&1) Open the NotePad \"Tom && Jerry\""));
        // The limit covers the whole caption: 22 characters up to the opening quote, 38 of the 60
        // x's, then three dots and the closing quote make 64.
        QCOMPARE(notePadMenuCaption(7, longName).size(), 64);
        QVERIFY(notePadMenuCaption(7, longName).endsWith(QStringLiteral("...\"")));
    }

    void alarmsAreActive()
    {
        NotePad np;
        QVERIFY(!alarmsActive(np));
        np.AlarmLists[0] = QStringList{QStringLiteral("ON  2026"), QStringLiteral("ON  2027")};
        // The common value is three characters long, so ON carries a blank to match the length of
        // OFF.
        QCOMPARE(ComuneV(np.AlarmLists[0]), QStringLiteral("ON "));
        QVERIFY(alarmsActive(np));
        np.AlarmLists[0] = QStringList{QStringLiteral("OFF 2026"), QStringLiteral("OFF 2027")};
        QVERIFY(!alarmsActive(np));
        np.AlarmLists[1] = QStringList{QStringLiteral("Delayed")};
        QVERIFY(!alarmsActive(np));
        // The list now mixes OFF and ON. ComuneV has no common value to give and returns an empty
        // text, yet one ON line is enough for alarmsActive, so it cannot rest on the common value
        // alone.
        np.AlarmLists[0] << QStringLiteral("ON  2028");
        QCOMPARE(ComuneV(np.AlarmLists[0]), QString());
        QVERIFY(alarmsActive(np));
    }
};

// Starts a QCoreApplication, without a GUI, so no slot here may create widgets or measure with
// real fonts; notePadTexts passes its own measuring function for this reason.
QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
