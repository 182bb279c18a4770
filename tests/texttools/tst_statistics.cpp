/*
 * Checks how a NotePad's text is counted and how those counts become a table, a file report and a
 * highlighted header range. Small cases go straight to countText; the others pass a NotePad and
 * FileFacts through buildStatistics and compare the resulting fields. The table is the link
 * between the parts: the report embeds its rows, and headerHighlight takes positions in it. So the
 * fixed column widths expected here hold for all three.
 */
#include "platform/Locale.h"
#include "texttools/Statistics.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;

namespace {

// One count cell: right-aligned in 7 characters, then 10 blanks.
QString cell(int n)
{
    // Makes 17 characters, the same width as a sheet's header cell, so the columns line up. For 27
    // that is five blanks, the two digits and ten blanks. A number of more than seven digits would
    // not be cut and would widen the cell.
    return QString::number(n).rightJustified(7) + QString(10, u' ');
}

// A NotePad with known counts. In the order lines, words, characters, strokes, the first sheet
// gives 2, 5, 24, 27 and the second 1, 2, 3, 4. One caption fits its column, while the other has
// 20 characters and must be cut.
NotePad twoSheets()
{
    NotePad np;
    np.NumberOfSheets = 2;
    np.Sheets[0].Caption = QStringLiteral("Memo");
    np.Sheets[0].Text = QStringLiteral("Hello world\r\nSecond line here\r\n");
    np.Sheets[1].Caption = QStringLiteral("To Do List Long Name");
    np.Sheets[1].Text = QStringLiteral("a\tb c");
    return np;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, and cleanup() after it. The expected texts need
    // the pinned locale: "12,595", the long date and the PM time all depend on it.
    void init() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { Locale::unpin(); }

    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("strokes");
        // The line breaks add to neither sum: 10 letters and then 14 give 24 characters, and the
        // three blanks raise the strokes to 27. The break at the end closes the second line
        // without opening a third.
        QTest::newRow("two lines") << "Hello world\r\nSecond line here\r\n" << 2 << 5 << 24 << 27;
        // The tab does not part words, and it is neither a character nor a stroke. That leaves the
        // words "a\tb" and "c", three characters, and one more stroke for the blank.
        QTest::newRow("tab joins words") << "a\tb c" << 1 << 2 << 3 << 4;
        // Only CR LF ends a line here, so a lone LF leaves one line and one word and is not
        // counted itself.
        QTest::newRow("lone LF joins words") << "a\nb" << 1 << 1 << 2 << 2;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
        // Unlike the empty text, which has no lines, a single break already makes one line, though
        // with nothing on it.
        QTest::newRow("only a line break") << "\r\n" << 1 << 0 << 0 << 0;
        // Blanks at either end count as strokes but make no words: three letters and four blanks
        // give seven strokes.
        QTest::newRow("accented and spaces") << "  \u00E9t\u00E9  " << 1 << 1 << 3 << 7;
    }
    void counts()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, words);
        QFETCH(int, characters);
        QFETCH(int, strokes);
        QCOMPARE(countText(text), (TextCounts{lines, words, characters, strokes}));
    }

    // The same texts in both forms: the Unicode form counts code points, the code-page form
    // UTF-16 units; lines and words are the same in both.
    void countsCodePoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("characters"); // in the Unicode form
        QTest::addColumn<int>("units");      // characters in the code-page form
        QTest::addColumn<int>("spaces");
        // Three emoji and two letters are five code points. Each emoji takes two UTF-16 units, so
        // the other form counts eight.
        QTest::newRow("emoji") << "\U0001F600 ok \U0001F44D\U0001F44D" << 1 << 3 << 5 << 8 << 2;
        // A family: three emoji joined by two zero-width joiners, one run, five code points.
        QTest::newRow("joined emoji")
            << "\U0001F468\u200D\U0001F469\u200D\U0001F467" << 1 << 1 << 5 << 8 << 0;
        QTest::newRow("flag") << "\U0001F1EB\U0001F1F7\r\n" << 1 << 1 << 2 << 4 << 0;
        // A combining mark is a character of its own, as its code point is.
        QTest::newRow("combining marks") << "e\u0301te\u0301 \u0915\u093F" << 1 << 2 << 7 << 7 << 1;
        // Two Deseret letters of two units each and three CJK characters of one unit each give
        // five code points and seven units.
        QTest::newRow("Deseret and CJK lines")
            << "\U00010400\U00010428\r\n\u65E5\u672C \u8A9E" << 2 << 3 << 5 << 7 << 1;
        // A surrogate half alone is one character, in either order.
        QTest::newRow("lone halves")
            << QString(QChar(0xDC00)) + QChar(0xD800) + "x" << 1 << 1 << 3 << 3 << 0;
        // The break keeps the halves from forming a pair, so each counts alone on its own line.
        // They are built from QChar because a lone half has no valid UTF-8 form for a narrow
        // literal.
        QTest::newRow("pair split by a line break")
            << QString(QChar(0xD83D)) + "\r\n" + QChar(0xDE00) << 2 << 2 << 2 << 2 << 0;
    }
    void countsCodePoints()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, words);
        QFETCH(int, characters);
        QFETCH(int, units);
        QFETCH(int, spaces);
        // Strokes are the characters plus the blanks in both forms, so the data needs no column
        // for them.
        QCOMPARE(countText(text, FileForm::Unicode),
                 (TextCounts{lines, words, characters, characters + spaces}));
        QCOMPARE(countText(text, FileForm::Windows1252),
                 (TextCounts{lines, words, units, units + spaces}));
        // The table of a Unicode NotePad counts the same way.
        NotePad np;
        np.Form = FileForm::Unicode;
        np.Sheets[0].Text = text;
        QCOMPARE(buildStatistics(np, FileFacts()).total.Characters, characters);
    }

    void table()
    {
        const Statistics st = buildStatistics(twoSheets(), FileFacts());
        const QStringList rows = st.table.split(QStringLiteral("\r\n"));
        // One header row and four count rows. Five pieces also mean that the table has no line
        // break after its last row, since that would add an empty sixth piece.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0],
                 QStringLiteral(" ALL [02]         | 01) Memo         | 02) To Do List..."));
        // The first cell holds the sum over the sheets, here 2 + 1 lines, and the sheets follow in
        // order. Each row is 1 + 17 + 2 + 17 + 2 + 17 = 56 characters wide.
        QCOMPARE(rows[1], " " + cell(3) + "| " + cell(2) + "| " + cell(1));
        QCOMPARE(rows[2], " " + cell(7) + "| " + cell(5) + "| " + cell(2));
        QCOMPARE(rows[3], " " + cell(27) + "| " + cell(24) + "| " + cell(3));
        QCOMPARE(rows[4], " " + cell(31) + "| " + cell(27) + "| " + cell(4));
        QCOMPARE(st.total, (TextCounts{3, 7, 27, 31}));
    }

    // A header cell is the number with its bracket and blank, four characters, plus 13 for the
    // caption. Up to 12 characters stay whole and are padded; a longer caption keeps at most its
    // first 10 and gets three dots.
    void captions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("header");
        QTest::newRow("12 characters") << "Twelve chars"
                                       << "01) Twelve chars ";
        QTest::newRow("13 characters") << "Thirteen char"
                                       << "01) Thirteen c...";
        QTest::newRow("empty") << ""
                               << "01)              ";
        // A cut after 10 units would keep half of the pair.
        QTest::newRow("surrogate pair at the cut") << "abcdefghi\U0001F600xyz"
                                                   << "01) abcdefghi... ";
    }
    void captions()
    {
        QFETCH(QString, caption);
        NotePad np;
        np.Sheets[0].Caption = caption;
        const Statistics st = buildStatistics(np, FileFacts());
        // Skips the 18 characters of the ALL cell and the two of the separator, which leaves just
        // the header cell of the only sheet.
        QTEST(st.table.section(QStringLiteral("\r\n"), 0, 0).mid(20), "header");
    }

    void report()
    {
        FileFacts file;
        file.fileName = QStringLiteral("Work.ini");
        file.path = QStringLiteral("/home/me/Qel");
        file.size = 12595;
        file.modified = QDateTime(QDate(2026, 12, 22), QTime(15, 4, 5));
        file.readOnly = true;
        const Statistics st = buildStatistics(twoSheets(), file);
        // The size is divided by 1024, not 1000: 12595 / 1024 is 12.2998, shown with one decimal
        // as 12.3.
        QCOMPARE(st.length, QStringLiteral("12.3 Kbytes  (12,595 bytes)"));
        QCOMPARE(st.modified, QLocale(QLocale::English, QLocale::UnitedStates)
                                      .toString(QDate(2026, 12, 22), QLocale::LongFormat) +
                                  QStringLiteral(",  3:04:05 PM"));
        // The first flag is read-only, the second hidden.
        QCOMPARE(st.attributes, (std::array<bool, 2>{true, false}));
        const QString rows = st.table;
        const QStringList r = rows.split(QStringLiteral("\r\n"));
        // The labels are padded on the left so that their colons stand in one column. The table
        // rows are appended without a blank because each already starts with one.
        QCOMPARE(st.report, QStringLiteral("Qel v4.10 by Brenhold - NotePad Statistics\r\n\r\n"
                                           "  FileName: Work.ini\r\n"
                                           "      Path: /home/me/Qel\r\n"
                                           "      Size: 12.3 Kbytes  (12,595 bytes)\r\n"
                                           "  Modified: ") +
                                st.modified +
                                QStringLiteral("\r\nAttributes: Read-only\r\n\r\n"
                                               "     Sheet:") +
                                r[0] + "\r\n     Lines:" + r[1] + "\r\n     Words:" + r[2] +
                                "\r\nCharacters:" + r[3] + "\r\n   Strokes:" + r[4] + "\r\n");
    }

    void missingFile()
    {
        QTemporaryDir dir;
        qputenv("QEL_HOME", dir.path().toLocal8Bit());
        // The folder is passed with a slash at its end, and the facts must give it back without
        // one.
        FileFacts facts =
            readFileFacts(dir.path() + QLatin1Char('/'), QStringLiteral("Absent.ini"));
        QCOMPARE(facts.path, dir.path());
        // For a missing file both values stay unset. buildStatistics then shows a size of zero and
        // a sentence in place of the date.
        QVERIFY(!facts.size && !facts.modified);
        const Statistics st = buildStatistics(NotePad(), facts);
        QCOMPARE(st.length, QStringLiteral("0.0 Kbytes  (0 bytes)"));
        QCOMPARE(st.modified, QStringLiteral("The File Does NOT Exist!"));
        QCOMPARE(st.attributes, (std::array<bool, 2>{}));

        QFile file(dir.filePath(QStringLiteral("Present.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        file.close();
        facts = readFileFacts(dir.path(), QStringLiteral("Present.ini"));
        // The fallback of -1 can't be a real size, so an unset value fails the comparison instead
        // of passing for an empty file.
        QCOMPARE(facts.size.value_or(-1), 2048);
        QVERIFY(facts.modified);
        QCOMPARE(buildStatistics(NotePad(), facts).length,
                 QStringLiteral("2.0 Kbytes  (2,048 bytes)"));
    }

    // The attributes of a file here: read-only when its owner may not write it (whatever the
    // group and the others may), hidden when its name begins with a dot.
    void fileAttributes_data()
    {
        QTest::addColumn<QString>("name");
        // The flags travel as an int and are turned back into Permissions in the test, which
        // spares registering their type for the data table.
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("hidden");
        const int rw = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const int r = int(QFileDevice::ReadOwner);
        const int othersWrite = int(QFileDevice::ReadOwner | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther | QFileDevice::ReadGroup);
        QTest::newRow("plain") << u"Work.ini"_qs << rw << false << false;
        QTest::newRow("owner may not write") << u"Work.ini"_qs << r << true << false;
        QTest::newRow("only others may write") << u"Work.ini"_qs << othersWrite << true << false;
        QTest::newRow("leading dot") << u".Work.ini"_qs << rw << false << true;
        QTest::newRow("both") << u".Work.ini"_qs << r << true << true;
        QTest::newRow("dot inside") << u"Work.2.ini"_qs << rw << false << false;
    }
    void fileAttributes()
    {
        QFETCH(QString, name);
        QFETCH(int, permissions);
        QFETCH(bool, readOnly);
        QFETCH(bool, hidden);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The permissions are set only after the file has been created and closed, since rows
        // without the owner's write bit could otherwise not open it for writing.
        QVERIFY(file.setPermissions(QFileDevice::Permissions(permissions)));
        const FileFacts facts = readFileFacts(dir.path(), name);
        QCOMPARE(facts.readOnly, readOnly);
        QCOMPARE(facts.hidden, hidden);
        const Statistics st = buildStatistics(NotePad(), facts);
        QCOMPARE(st.attributes, (std::array<bool, 2>{readOnly, hidden}));
        const QString line =
            QStringLiteral("Attributes:") + (readOnly ? QStringLiteral(" Read-only") : QString()) +
            (hidden ? QStringLiteral(" Hidden") : QString()) + QStringLiteral("\r\n");
        // The break in front ties the match to the start of a line, and the one at its end rules
        // out further attributes. A file with neither must therefore show the bare label.
        QVERIFY2(st.report.contains(u"\r\n"_qs + line), qPrintable(st.report));
    }

    void highlight_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<int>("start"); // -1: none
        QTest::addColumn<int>("length");
        // A sheet's range is the blank after the bar plus its 17-character cell. The first starts
        // at 19, and each further one 19 later, so the second is at 38.
        QTest::newRow("first sheet's header") << 0 << 0 << 19 << 18;
        QTest::newRow("second sheet's header") << 1 << 0 << 38 << 18;
        // With the toggle at 1 the sheet no longer matters. The range covers the 56 characters of
        // the row and its line break, 58 in all.
        QTest::newRow("whole header row") << 1 << 1 << 0 << 58;
        // By the same steps this sheet would start at 19 + 20 * 19 = 399, but the whole table has
        // only 5 * 56 + 4 * 2 = 288 characters.
        QTest::newRow("table too short") << 20 << 0 << -1 << 0;
    }
    void highlight()
    {
        QFETCH(int, sheet);
        QFETCH(int, toggle);
        QFETCH(int, start);
        QFETCH(int, length);
        const auto range =
            headerHighlight(buildStatistics(twoSheets(), FileFacts()).table, sheet, toggle);
        // A start of -1 stands for an empty result, so the range is read only where one is
        // expected.
        QCOMPARE(bool(range), start >= 0);
        if (range)
            QCOMPARE(*range, (TableRange{start, length}));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
