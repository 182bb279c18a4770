// The NotePad file: layout, reading rules, old versions, and that whatever the writer writes the
// reader reads back.
#include "tests/notepad/Fixtures.h"

#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>

using namespace qel;
using namespace qel::test;

namespace {

// Cuts the file at each LF and insists on a CR before it, then strips that CR. The piece after a
// final LF would be empty and abort the run, so a caller passes the file without its last LF.
QByteArrayList lines(const QByteArray &file)
{
    QByteArrayList l = file.split('\n');
    for (QByteArray &s : l) {
        if (!s.endsWith('\r'))
            qFatal("a line without CR LF");
        s.chop(1);
    }
    return l;
}

// Replaces the first line that begins with prefix ("#N" names line N) by replacement; a null
// replacement removes the line.
QByteArray edited(const QByteArray &file, const QByteArray &prefix, const QByteArray &replacement)
{
    // The split is at LF alone, so each piece keeps its CR, and the join restores the file byte
    // for byte apart from the one edited line.
    QByteArrayList l = file.split('\n');
    for (qsizetype i = 0; i < l.size(); ++i) {
        // "#4" means the fourth line, counted from one, while any other prefix is compared with
        // the start of the line. FontSize= therefore does not hit TabsFontSize=.
        const bool hit =
            prefix.startsWith('#') ? i + 1 == prefix.mid(1).toInt() : l[i].startsWith(prefix);
        if (!hit)
            continue;
        // Null and empty differ here: QByteArray() takes the line out, while QByteArray("") leaves
        // an empty line in its place. A replacement may itself hold CR LF, which puts in several
        // lines at once.
        if (replacement.isNull())
            l.removeAt(i);
        else
            l[i] = replacement + '\r';
        // The search ends at the first hit, so a key that occurs once per sheet, such as Caption=,
        // is changed in the first block alone.
        return l.join('\n');
    }
    // A prefix that matches nothing aborts the run. Otherwise a renamed key would leave the file
    // unedited and the test would judge the wrong thing.
    qFatal("no line %s", prefix.constData());
}

// Names the first part in which two NotePads differ, for use in failure messages; an empty string
// means they are equal. Sheets are compared first, then alarm lists, and whatever is left counts
// as settings.
QString difference(const NotePad &a, const NotePad &b)
{
    if (a == b)
        return {};
    for (int i = 0; i < MaxSheets; ++i) {
        const Sheet &x = a.Sheets[size_t(i)], &y = b.Sheets[size_t(i)];
        if (x == y)
            continue;
        if (x.Caption != y.Caption)
            return QStringLiteral("sheet %1 caption %2 / %3").arg(i).arg(x.Caption, y.Caption);
        if (x.Text != y.Text)
            return QStringLiteral("sheet %1 text of %2 / %3 characters")
                .arg(i)
                .arg(x.Text.size())
                .arg(y.Text.size());
        return QStringLiteral("sheet %1 settings").arg(i);
    }
    if (a.AlarmLists != b.AlarmLists)
        return QStringLiteral("alarm lists");
    // With the sheets and alarm lists of b copied in, c can differ from b in the remaining
    // settings only. The "?" is for a difference that none of these comparisons can place.
    NotePad c = a;
    c.Sheets = b.Sheets;
    c.AlarmLists = b.AlarmLists;
    return c == b ? QStringLiteral("?") : QStringLiteral("NotePad settings");
}

// Passes an empty password source, so it suits files that are expected to be plain.
ReadResult readPlain(const QByteArray &file)
{
    return readNotePad(file, {});
}

// The source gives the same password whenever it is asked. A null or empty one counts as
// cancelling, as encryptedFile shows, not as a wrong password.
ReadResult readWith(const QByteArray &file, const QString &password)
{
    return readNotePad(file, [password] { return std::optional<QString>(password); });
}

// The starting point for most edits below. Many rows of corruptionRules depend on its numbers: two
// sheets make StartingTab=002 and Tab=03 too large, and one alarm in each list makes a count of
// 0002-0001 too large. Check those rows before changing anything here.
NotePad baseNotePad()
{
    NotePad np = defaultNotePad(2);
    np.NumberOfBackups = 3;
    np.LastBackup = 1;
    np.AlarmLists[0] = {alarmLine("Wake up", "")};
    np.AlarmLists[1] = {alarmLine("Later", "notes.txt", true)};
    np.Sheets[0].Text = QStringLiteral("first\r\nsecond");
    return np;
}

} // namespace

// Most tests write a NotePad with writeNotePad, change some bytes and read the result, so they
// need no stored sample files. Qt Test runs each private slot; a slot named with _data fills the
// table for the slot of the same name, which then runs once per row.
class TestNotePadFile : public QObject {
    Q_OBJECT
private slots:
    void sevenSheetsHave151Lines()
    {
        // Each sheet gets its own text, so sheets swapped or repeated by the writer or the reader
        // would show up in the comparison.
        NotePad np = defaultNotePad(7);
        for (int i = 0; i < 7; ++i)
            np.Sheets[size_t(i)].Text = QStringLiteral("text %1").arg(i);
        const QByteArray file = writeNotePad(np, 0, QStringLiteral("C:/Programs/Qel"));
        QVERIFY(file.endsWith("\r\n"));
        const QByteArrayList l = lines(file.chopped(1));
        QCOMPARE(l.size(), 151);
        QCOMPARE(l[0], QByteArray());
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(l[i].size(), 60);
        QCOMPARE(l[3], QByteArray("            *                   WARNING:                   *"));
        QCOMPARE(l[11],
                 QDir::toNativeSeparators("[Qel v4.10 by Brenhold - C:/Programs/Qel]").toLatin1());
        QCOMPARE(l[19], QByteArray("StartingTab=000"));
        QCOMPARE(l[22], QByteArray("TabsFontSize=012000"));
        QCOMPARE(l[26], QByteArray("BackColor=80000005"));
        QVERIFY(l.contains("Separator=00270D0A2D2B2D2D2D2D2B2D2D2D2D2D2D2D2D2D2B2D2D2D2D2B2D0D0A"));
        QVERIFY(l.contains("Text=text 6_____EndOfTab06"));
        // The positions are written with up to 15 significant digits, so the expected text is made
        // by the same formatting and not typed in.
        QCOMPARE(l.last(),
                 QByteArray("Statistics_Top=") + QByteArray::number(np.StatisticsPos.Top, 'g', 15));

        const ReadResult r = readPlain(file);
        QVERIFY(r.ok);
        QVERIFY(!r.encrypted);
        const QString diff = difference(r.notepad, expectedAfterTrip(np));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void textEndingInLineBreakKeepsIt()
    {
        NotePad np = defaultNotePad(1);
        // The end marker follows the text directly. A text that ends in CR LF therefore puts the
        // marker on a line of its own, whereas "text 6" above shares its line with it. A reader
        // that trimmed the line break before the marker would lose the user's last one.
        np.Sheets[0].Text = QStringLiteral("one\r\ntwo\r\n");
        const QByteArray file = writeNotePad(np, 0, QStringLiteral("/home/q"));
        QVERIFY(file.contains("Text=one\r\ntwo\r\n_____EndOfTab00\r\n\r\n[Windows]"));
        QCOMPARE(readPlain(file).notepad.Sheets[0].Text, np.Sheets[0].Text);
    }

    void randomNotePadsReadBackEqual_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<int>("maxText");
        QTest::addColumn<int>("count");
        // The long texts get few rounds because each one costs far more time. Both plain rows
        // begin with the same generator seeds, but the different maxText leads to different
        // NotePads.
        QTest::newRow("plain") << false << 400 << 300;
        QTest::newRow("encrypted") << true << 400 << 150;
        QTest::newRow("plain, texts beyond the limit") << false << 70000 << 3;
        QTest::newRow("encrypted, texts beyond the limit") << true << 70000 << 2;
    }
    void randomNotePadsReadBackEqual()
    {
        QFETCH(bool, encrypted);
        QFETCH(int, maxText);
        QFETCH(int, count);
        for (int seed = 1; seed <= count; ++seed) {
            // The generator depends on the seed number and the kind alone, so a failure reported
            // as "seed 12" can be repeated. Seed 1 gives 7919 for plain and 7920 for encrypted,
            // which keeps the two runs from sharing a sequence. An extra call on gen before
            // notePad() would change what every seed produces.
            RandomNotePads gen(quint32(seed * 7919 + encrypted));
            const NotePad np = gen.notePad(encrypted, maxText);
            // Plain runs take the same path, with a seed made from their own password field. The
            // check of r.encrypted below makes sure that the writer then chose the right kind of
            // file.
            const float pwSeed = PasswordSeed(np.NotePadPassword);
            const QString dir = gen.coin() ? gen.oneLine(20) : QStringLiteral("/");
            const QByteArray file = writeNotePad(np, pwSeed, dir);
            const ReadResult r = readWith(file, np.NotePadPassword);
            QVERIFY2(
                r.ok,
                qPrintable(
                    QStringLiteral("seed %1: corrupted at line %2").arg(seed).arg(r.errorLine)));
            QCOMPARE(r.encrypted, encrypted);
            // The comparison is with expectedAfterTrip(np) and not with np, since some values do
            // not survive the file unchanged. A character beyond the code page, for instance,
            // comes back as '?'.
            const QString diff = difference(r.notepad, expectedAfterTrip(np));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(diff)));
        }
    }

    void corruptionRules_data()
    {
        // Each row makes one edit, prefix and line, and optionally a second one, prefix2 and
        // line2, on the file of baseNotePad(). The column ok says whether the reader must accept
        // the result.
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("prefix2");
        QTest::addColumn<QByteArray>("line2");
        QTest::addColumn<bool>("ok");
        const QByteArray none;
        auto bad = [&](const char *name, const char *p, const char *l, const char *p2 = nullptr,
                       const char *l2 = nullptr) {
            // A null l is passed on as a null QByteArray, which makes edited() remove the line. A
            // missing p2 becomes an empty prefix2, which means no second edit.
            QTest::newRow(name) << QByteArray(p) << (l ? QByteArray(l) : QByteArray())
                                << QByteArray(p2) << QByteArray(l2) << false;
        };
        auto good = [&](const char *name, const char *p, const char *l, const char *p2 = nullptr,
                        const char *l2 = nullptr) {
            QTest::newRow(name) << QByteArray(p) << QByteArray(l) << QByteArray(p2)
                                << QByteArray(l2) << true;
        };
        bad("first line not empty", "#1", " ");
        bad("banner changed", "#4", "            *                   WARNING!                   *");
        bad("empty line before title", "#11", "x");
        // A directory of two characters makes the title too short for the reader. The writer must
        // still cope with such a directory, which plainTitleAlwaysReadsPlain checks with "C:".
        bad("title too short", "[Qel v", "[Qel v4.10 by Brenhold - ab]");
        bad("title without author", "[Qel v", "[Qel v4.10 by Someone - /home/user]");
        bad("title not closed", "[Qel v", "[Qel v4.10 by Brenhold - /home/user");
        bad("title of another program", "[Qel v", "[Lee v4.10 by Brenhold - /home/user]");
        bad("flag 2", "AlwaysOnTop=", "AlwaysOnTop=2");
        bad("flag line too long", "AlwaysOnTop=", "AlwaysOnTop=11");
        bad("key in other case", "AlwaysOnTop=", "AlwaysONTop=1");
        bad("two flags expected", "AvailableNotePads=", "AvailableNotePads=1");
        bad("close flags", "CloseButtons=", "CloseButtons=1x");
        bad("more than 100 backups", "NumberOfBackups=", "NumberOfBackups=101");
        bad("four digits of backups", "NumberOfBackups=", "NumberOfBackups=0006");
        // LastBackup counts from zero, so six backups allow 0 to 5 and 06 is one too many. For the
        // same reason 100 backups with 99 as the newest is accepted further down.
        bad("newest backup beyond the count", "NumberOfBackups=", "NumberOfBackups=006",
            "LastBackup=", "LastBackup=06");
        bad("no sheets", "NumberOfSheets=", "NumberOfSheets=00");
        bad("65 sheets", "NumberOfSheets=", "NumberOfSheets=65");
        // A small StartingTab is the index of the current sheet, counted from zero. With two
        // sheets the last valid index is 1.
        bad("current sheet beyond the sheets", "StartingTab=", "StartingTab=002");
        // A value above 666 stands for 666 plus a sheet number counted from one, as the table of
        // startingTabCoding shows. Here 669 asks for sheet 3 of two.
        bad("starting tab beyond the sheets", "StartingTab=", "StartingTab=669");
        bad("font effect 2", "TabsFontEffects=", "TabsFontEffects=1020");
        bad("no tab font", "TabsFontName=", "TabsFontName=");
        bad("tab font too small", "TabsFontSize=", "TabsFontSize=000999");
        bad("tab font too large", "TabsFontSize=", "TabsFontSize=256001");
        bad("toolbar flags", "ToolBar=", "ToolBar=11");
        bad("alarm section", "[Alarm/Scheduler]", "[Alarm Scheduler]");
        bad("alarm colour too short", "BackColor=", "BackColor=8000005");
        bad("alarm font size 0", "FontSize=", "FontSize=000000");
        bad("too many alarms", "NumberOfAlarms=", "NumberOfAlarms=2002-0001");
        // The two numbers are the lengths of the two alarm lists. This one announces three alarm
        // lines where two follow, so the reader meets something else in the place of the third.
        bad("alarm count beyond the lines", "NumberOfAlarms=", "NumberOfAlarms=0002-0001");
        bad("short alarm line", "ON ", "ON ....");
        // A well-formed line with a single character too many, so it is the length that makes it
        // fail and not the content.
        bad("alarm line of the wrong length", "ON ",
            QByteArray(alarmLine("Wake up", "").toLatin1() + "!").constData());
        // The line is valid in itself, but it is written as an alarm of the first list and stands
        // among the delayed ones. The reader has to check the kind as well as the form.
        bad("delayed alarm not delayed", "Delayed",
            alarmLine("Later", "notes.txt").toLatin1().constData());
        bad("clipboard section", "[ClipBoard History]", "[Clipboard History]");
        bad("clipboard limit 65536", "MaxLength=", "MaxLength=0000065536");
        // The count says three characters but two pairs of hex digits follow. With the right
        // count, 00020D0A, the line reads as CR LF.
        bad("separator count and length differ", "Separator=", "Separator=00030D0A");
        bad("clipboard sheet beyond the sheets", "Tab=", "Tab=03");
        bad("sheet block out of order", "[Tab00]", "[Tab01]");
        bad("empty caption", "Caption=", "Caption=");
        bad("scroll bar 2", "ScrollBarX=", "ScrollBarX=2");
        bad("selection too short", "Selection=", "Selection=00000000000000000000000");
        bad("selection beyond 32 bits", "Selection=", "Selection=99999999990000000000");
        bad("sort flag", "SortCases=", "SortCases=x");
        bad("no empty line after text", "Text=", "Text=_____EndOfTab00",
            "#"
            "0",
            "");
        bad("windows section", "[Windows]", "[Window]");
        bad("position without value", "Qel_Height=", "Qel_Height=");
        bad("find option 2", "Find_Options=", "Find_Options=1201");
        // Browser positions are 32-bit integers.
        bad("browser position beyond 32 bits", "Delete_Left=", "Delete_Left=4294967296");
        bad("browser position below 32 bits", "Open_Top=", "Open_Top=-2147483649");
        // The value is rounded before its range is checked: 2147483647.5 becomes 2147483648, one
        // more than a signed 32-bit integer holds. Cutting off the fraction would have let it
        // through.
        bad("browser position rounds beyond", "Restore_Left=", "Restore_Left=2147483647.5");
        good("browser position at the limit", "Restore_Top=", "Restore_Top=-2147483648");
        bad("print flag 2", "Print_Flag=", "Print_Flag=2");
        // The null pointer removes the line altogether. The last key is required even though
        // nothing need follow it.
        bad("last line missing", "Statistics_Top=", nullptr);
        // With no backups there is no newest one to check, so LastBackup may hold any number, here
        // 77.
        good("no backups with any newest backup", "NumberOfBackups=", "NumberOfBackups=0",
             "LastBackup=", "LastBackup=77");
        // A count without digits reads as 0, so the limit on LastBackup falls away here too.
        good("backup count without digits",
             "NumberOfBackups=", "NumberOfBackups=", "LastBackup=", "LastBackup=42");
        good("100 backups", "NumberOfBackups=", "NumberOfBackups=100",
             "LastBackup=", "LastBackup=99");
        // The replacement brings its own line breaks and so adds two lines. The reader stops at
        // the last key, and even a sheet heading after it does no harm.
        good("lines after the last key",
             "Statistics_Top=", "Statistics_Top=15\r\nanything\r\n[Tab00]");
        good("empty separator", "Separator=", "Separator=0000");
        // The largest limit accepted, one below the refused 65536. It does not come back as
        // written: oddValuesReadAsTheLayoutSays expects 65534.
        good("clipboard limit 65535", "MaxLength=", "MaxLength=0000065535");
        good("lower-case colour digits", "BackColor=", "BackColor=80000a05");
    }
    void corruptionRules()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, prefix2);
        QFETCH(QByteArray, line2);
        QFETCH(bool, ok);
        const QByteArray base = writeNotePad(baseNotePad(), 0, QStringLiteral("/home/user"));
        // The unedited file must read well first; without this check a row could fail for a reason
        // that has nothing to do with its edit.
        QVERIFY(readPlain(base).ok);
        QByteArray file = edited(base, prefix, line);
        // The replacement runs from the marker to the next sheet's heading, so it can only hit the
        // true end of the first text, where it turns the empty line into "x".
        if (prefix2 == "#0") // the line after the first text
            file.replace("_____EndOfTab00\r\n\r\n[Tab01]", "_____EndOfTab00\r\nx\r\n[Tab01]");
        else if (!prefix2.isEmpty())
            file = edited(file, prefix2, line2);
        const ReadResult r = readPlain(file);
        QCOMPARE(r.ok, ok);
        if (!ok)
            QVERIFY(r.errorLine > 0);
    }

    // Covers values that corruptionRules accepts but whose meaning is not plain from the digits,
    // such as an empty number that stands for zero. It checks what was read, not just that reading
    // succeeded.
    void oddValuesReadAsTheLayoutSays()
    {
        const QByteArray base = writeNotePad(baseNotePad(), 0, QStringLiteral("/home/user"));
        // The top value 65535 is brought down by one on reading, to 65534.
        NotePad np = readPlain(edited(base, "MaxLength=", "MaxLength=0000065535")).notepad;
        QCOMPARE(np.MaxLength, 65534);
        np = readPlain(edited(base, "Separator=", "Separator=00020D0A")).notepad;
        QCOMPARE(np.Separator, QStringLiteral("\r\n"));
        np = readPlain(edited(base, "Separator=", "Separator=0000")).notepad;
        QCOMPARE(np.Separator, QString());
        np = readPlain(edited(base, "NumberOfBackups=", "NumberOfBackups=")).notepad;
        QCOMPARE(np.NumberOfBackups, 0);
    }

    // The numbers of the file are read by the C rules: a locale with a decimal comma (the
    // program's own, set from the desktop's) changes nothing.
    void numbersReadByTheCRulesWhateverTheLocale_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("height");
        QTest::newRow("fraction") << QByteArray("12.75") << true << 12.75;
        QTest::newRow("negative") << QByteArray("-0.5") << true << -0.5;
        QTest::newRow("plus sign") << QByteArray("+7.25") << true << 7.25;
        QTest::newRow("blanks before") << QByteArray(" \t3.5") << true << 3.5;
        QTest::newRow("text after") << QByteArray("12.75 twips") << true << 12.75;
        // The point alone separates decimals, so the number ends at the comma and the rest is
        // ignored, as with " twips". A reader that followed a German locale would give 12.75 here.
        QTest::newRow("comma ends it") << QByteArray("12,75") << true << 12.0;
        QTest::newRow("exponent") << QByteArray("1.5e3") << true << 1500.0;
        // D works as an exponent letter like E, so this is 2.5 times 100. The C library's strtod
        // would stop at the D and return 2.5, so the reader cannot simply hand the text over to
        // it.
        QTest::newRow("exponent D") << QByteArray("2.5D2") << true << 250.0;
        // An exponent sign without digits does not spoil the number. The "e+" counts as text after
        // it and 4.5 remains.
        QTest::newRow("exponent without digits") << QByteArray("4.5e+") << true << 4.5;
        // Too small is not an error but becomes zero, while too large, in the next rows, makes the
        // file corrupted.
        QTest::newRow("too close to zero") << QByteArray("1e-400") << true << 0.0;
        QTest::newRow("too large") << QByteArray("1e400") << false << 0.0;
        QTest::newRow("too large, negative") << QByteArray("-1.5E400") << false << 0.0;
        // Out of range both, whatever the exponent's sign suggests.
        QTest::newRow("many digits, small exponent")
            << QByteArray("1" + QByteArray(400, '0') + "e-50") << false << 0.0;
        // The row before this is 10 to the power 400 - 50 = 350, more than a double can hold,
        // though its exponent is negative. This one is 10 to the power -401 + 50 = -351, below the
        // smallest double, so it reads as zero. Judging by the sign of the written exponent would
        // get both wrong.
        QTest::newRow("many zeros, large exponent")
            << QByteArray("0." + QByteArray(400, '0') + "1e+50") << true << 0.0;
    }

    void numbersReadByTheCRulesWhateverTheLocale()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(double, height);
        const QByteArray file = edited(writeNotePad(baseNotePad(), 0, QStringLiteral("/home/user")),
                                       "Qel_Height=", "Qel_Height=" + value);
        // Copied into a QByteArray because setlocale returns a pointer to storage that its later
        // calls may overwrite.
        const QByteArray before = setlocale(LC_NUMERIC, nullptr);
        // A failing QVERIFY returns from the function at once. The guard puts the locale back even
        // then, so the tests that follow are not affected.
        const auto restore = qScopeGuard([&] { setlocale(LC_NUMERIC, before.constData()); });
        const char *comma = nullptr;
        // Takes the first of these locales that is installed and really has a decimal comma. A
        // name that is not installed makes setlocale return null and leaves the locale as it was.
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "it_IT.UTF-8",
                                 "nl_NL.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"})
            if (setlocale(LC_NUMERIC, name) && std::strcmp(localeconv()->decimal_point, ",") == 0) {
                comma = name;
                break;
            }
        // tools/deps.sh generates de_DE.UTF-8, so a machine set up for the tests has one.
        QVERIFY2(comma, "no locale with a decimal comma is installed (tools/deps.sh makes one)");
        // The same bytes are read under the point and under the comma, and both must agree with
        // the table. The heights are compared exactly, which works because values such as 12.75
        // and -0.5 have an exact binary form.
        for (const char *locale : {"C", comma}) {
            QVERIFY(setlocale(LC_NUMERIC, locale));
            const ReadResult r = readPlain(file);
            QVERIFY2(r.ok == ok, locale);
            if (ok)
                QVERIFY2(r.notepad.QelPos.Height == height,
                         qPrintable(QStringLiteral("%1 under %2")
                                        .arg(r.notepad.QelPos.Height, 0, 'g', 17)
                                        .arg(QLatin1String(locale))));
        }
    }

    void everyCutFileIsCorrupted()
    {
        const QByteArray base = writeNotePad(baseNotePad(), 0, QStringLiteral("/home/user"));
        // Walks backwards over the line ends, starting above the last key, since a shortened
        // number there might still read as a valid one. The file begins with an empty line, so the
        // last CR LF found is at 0 and ends the loop. Going on from there would search from -1,
        // which QByteArray takes as the end of the data, and the loop would never finish.
        for (qsizetype at = base.lastIndexOf("\r\nStatistics_Top="); at > 0;
             at = base.lastIndexOf("\r\n", at - 1)) {
            // Cuts before the CR LF and then between CR and LF, so that neither a missing line end
            // nor half of one passes as the end of the file.
            QVERIFY2(!readPlain(base.left(at)).ok, qPrintable(QString::number(at)));
            QVERIFY(!readPlain(base.left(at + 1)).ok);
        }
    }

    void startingTabCoding_data()
    {
        // One number holds two settings. Up to the sheet count it is the zero-based index of the
        // current sheet, and startingTab stays 0. Above 666 it names a fixed starting sheet: 672 -
        // 666 = 6, which is index 5, so both startingTab and current are set.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("startingTab");
        QTest::addColumn<int>("current");
        QTest::newRow("current sheet 6") << QByteArray("005") << 0 << 5;
        QTest::newRow("always sheet 6") << QByteArray("672") << 6 << 5;
        QTest::newRow("first sheet") << QByteArray("000") << 0 << 0;
        QTest::newRow("always the last sheet") << QByteArray("673") << 7 << 6;
    }
    void startingTabCoding()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, startingTab);
        QFETCH(int, current);
        NotePad np = defaultNotePad(7);
        const QByteArray file =
            edited(writeNotePad(np, 0, "/q"), "StartingTab=", "StartingTab=" + stored);
        const ReadResult r = readPlain(file);
        QVERIFY(r.ok);
        QCOMPARE(int(r.notepad.StartingTab), startingTab);
        QCOMPARE(r.notepad.CurrentSheet, current);
        // Written back the same way.
        QVERIFY(writeNotePad(r.notepad, 0, "/q").contains("StartingTab=" + stored + "\r\n"));
    }

    void version301FileReads()
    {
        NotePad np = baseNotePad();
        // Values unlike the defaults, so that the checks below can tell positions taken over from
        // Restore from positions left at their defaults.
        np.RestorePos = {1234, 567};
        QByteArray file = writeNotePad(np, 0, QStringLiteral("/home/user"));
        // The title's version decides which lines the reader expects. The steps below turn a
        // current file into an old one by taking out the lines that version 3.01 does not have and
        // adding the one it does.
        file.replace("[Qel v4.10 by", "[Qel v3.01 by");
        file = edited(file, "AvailableNotePads=", QByteArray());
        for (const char *key : {"Delete_Left=", "Delete_Top=", "Open_Left=", "Open_Top="})
            file = edited(file, key, QByteArray());
        // The replacement touches every sheet block, as each needs its Length line. The number 123
        // does not fit the first text, which has 5 + 2 + 6 = 13 characters, and yet the text must
        // come back whole: its end is found by the marker and not by this length.
        file.replace("\r\nScrollBarX=", "\r\nLength=0000000123\r\nScrollBarX=");
        const ReadResult r = readPlain(file);
        QVERIFY2(r.ok, qPrintable(QString::number(r.errorLine)));
        QCOMPARE(r.notepad.FileVersion, 301);
        // Without the AvailableNotePads line the reader has to fill in both flags itself, and not
        // with the same value.
        QCOMPARE(r.notepad.ShowNotePads, false);
        QCOMPARE(r.notepad.NotePadsAtBottom, true);
        // The old layout has no Delete and Open positions, so both windows take the position of
        // Restore.
        QCOMPARE(r.notepad.DeletePos, np.RestorePos);
        QCOMPARE(r.notepad.OpenPos, np.RestorePos);
        QCOMPARE(r.notepad.Sheets[0].Text, np.Sheets[0].Text);
        QCOMPARE(r.notepad.AlarmLists, np.AlarmLists);
        // A current file with the old lines is refused.
        file.replace("[Qel v3.01 by", "[Qel v4.10 by");
        QVERIFY(!readPlain(file).ok);
    }

    // Marks the border between the old versions: 3.02 differs from 3.01 in requiring
    // AvailableNotePads and in having no Length lines. Apart from the title, a current file is
    // thus a valid 3.02 file.
    void version302HasTheAvailableNotePadsLineButNoLengthLines()
    {
        QByteArray file = writeNotePad(baseNotePad(), 0, QStringLiteral("/home/user"));
        file.replace("[Qel v4.10 by", "[Qel v3.02 by");
        QVERIFY(readPlain(file).ok);
        QVERIFY(!readPlain(edited(file, "AvailableNotePads=", QByteArray())).ok);
    }

    // A text may hold what looks like its own end marker, even followed by what looks like the
    // next sheet: the whole text comes back.
    void textWithItsOwnEndMarker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sheets");
        QTest::newRow("marker at a line end") << "a_____EndOfTab00\r\nb" << 2;
        QTest::newRow("marker then an empty line") << "a_____EndOfTab00\r\n\r\nb" << 2;
        // The imitation goes further than a heading: a matching key line follows too, and only
        // "end" gives it away. A reader that settled on the first marker would cut the text short
        // and report a corrupted file.
        QTest::newRow("marker, empty line, next sheet")
            << "a_____EndOfTab00\r\n\r\n[Tab01]\r\nBackColor=80000005\r\nend" << 2;
        QTest::newRow("last sheet: marker, empty line, windows")
            << "a_____EndOfTab00\r\n\r\n[Windows]\r\nQel_Height=6000" << 1;
        // The empty text stands for a complete NotePad file, which the test builds itself because
        // it depends on the number of sheets.
        QTest::newRow("a NotePad file pasted into the last sheet") << "" << 1;
    }
    void textWithItsOwnEndMarker()
    {
        QFETCH(QString, text);
        QFETCH(int, sheets);
        NotePad np = defaultNotePad(sheets);
        if (text.isEmpty())
            text = cp1252::decode(writeNotePad(defaultNotePad(sheets), 0, QStringLiteral("/x")));
        np.Sheets[0].Text = text;
        // The caption of the last sheet shows that the reader found the true start of that sheet
        // and took nothing from the pasted imitation. With one sheet, it is the caption of the
        // same sheet that holds the text.
        np.Sheets[size_t(sheets - 1)].Caption = QStringLiteral("last");
        const ReadResult r = readPlain(writeNotePad(np, 0, QStringLiteral("/home/user")));
        QVERIFY2(r.ok, qPrintable(QString::number(r.errorLine)));
        QCOMPARE(r.notepad.Sheets[0].Text, cp1252::representable(text));
        QCOMPARE(r.notepad.Sheets[size_t(sheets - 1)].Caption, QStringLiteral("last"));
    }

    // A character beyond the code page (pasted into the Alarm window) becomes one '?' in the
    // file, and a CR that ends the entry is dropped as from every field; the entry must still be
    // written and read, not left out.
    void alarmWithCharactersBeyondTheCodePageIsKept_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("password");
        // A single character of four UTF-8 bytes, which QString holds as two UTF-16 units.
        // Converting unit by unit would give two '?' where one is expected, and any length stored
        // with the entry would be wrong.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("in the message") << "Call " + smile + " now"
                                        << "" << QString();
        QTest::newRow("in the file and the message")
            << smile + smile << "notes" + smile + ".txt" << QString();
        QTest::newRow("encrypted") << "Call " + smile << "a.txt" << QStringLiteral("Secret!");
        QTest::newRow("CR ending the entry") << "Call"
                                             << "a.txt\r" << QString();
        QTest::newRow("CR ending the only part") << "Call\r"
                                                 << "" << QString();
        QTest::newRow("CR ending the entry, encrypted") << "Call"
                                                        << "a.txt\r" << QStringLiteral("Secret!");
    }
    void alarmWithCharactersBeyondTheCodePageIsKept()
    {
        QFETCH(QString, message);
        QFETCH(QString, file);
        QFETCH(QString, password);
        NotePad np = baseNotePad();
        np.NotePadPassword = password;
        // The same entry goes into both lists, because the delayed ones have a line format of
        // their own.
        np.AlarmLists[0] = {alarmLine(message, file)};
        np.AlarmLists[1] = {alarmLine(message, file, true)};
        const ReadResult r =
            readWith(writeNotePad(np, PasswordSeed(password), QStringLiteral("/q")), password);
        QVERIFY2(r.ok, qPrintable(QString::number(r.errorLine)));
        QString first = cp1252::representable(message), second = cp1252::representable(file);
        // The CR is dropped from whichever part ends the entry. That is the file if there is one,
        // so "a.txt" with a CR loses it, and otherwise the message. A CR elsewhere would stay.
        if (QString &last = second.isEmpty() ? first : second; last.endsWith(u'\r'))
            last.chop(1);
        QCOMPARE(r.notepad.AlarmLists[0], QStringList{alarmLine(first, second)});
        QCOMPARE(r.notepad.AlarmLists[1], QStringList{alarmLine(first, second, true)});
    }

    void plainTitleAlwaysReadsPlain_data()
    {
        // The directory is written into the title, in the place where an encrypted file carries
        // its mark. No name may make the title too short, break it over two lines or pass for that
        // mark, or the reader would refuse the file or ask for a password.
        QTest::addColumn<QString>("dir");
        QTest::newRow("root") << "/";
        QTest::newRow("empty") << "";
        QTest::newRow("two characters") << "C:";
        QTest::newRow("named like the encrypted mark") << "/data/ENCRYPTED FILE!";
        QTest::newRow("line break in the name") << "/data/a\r\nb";
    }
    void plainTitleAlwaysReadsPlain()
    {
        QFETCH(QString, dir);
        const ReadResult r = readPlain(writeNotePad(defaultNotePad(), 0, dir));
        QVERIFY2(r.ok, qPrintable(QString::number(r.errorLine)));
        QVERIFY(!r.encrypted);
    }

    void encryptedFile()
    {
        NotePad np = baseNotePad();
        np.NotePadPassword = QStringLiteral("Secret!");
        const float seed = PasswordSeed(np.NotePadPassword);
        const QByteArray file = writeNotePad(np, seed, QStringLiteral("/home/user"));
        // The title alone tells the reader that a password is needed. The checks after it make
        // sure that alarms and texts are not readable, while the settings are.
        QVERIFY(file.contains("by Brenhold - ENCRYPTED FILE!]\r\n"));
        QVERIFY(!file.contains("Wake up"));
        QVERIFY(!file.contains("first"));
        QVERIFY(file.contains("NumberOfSheets=02\r\n")); // settings stay readable
        // Two saves of the same NotePad write the same digits.
        QCOMPARE(writeNotePad(np, seed, QStringLiteral("/home/user")), file);

        ReadResult r = readWith(file, np.NotePadPassword);
        QVERIFY(r.ok);
        QCOMPARE(r.seed, seed);
        QCOMPARE(r.notepad.NotePadPassword, np.NotePadPassword);
        QCOMPARE(r.notepad.Sheets[0].Text, np.Sheets[0].Text);

        // Differs from the right password in the case of one letter. The result must say encrypted
        // but not cancelled, so that a caller can tell a wrong password from a user who gave up.
        r = readWith(file, QStringLiteral("secret!"));
        QVERIFY(!r.ok);
        QVERIFY(r.encrypted);
        QVERIFY(!r.passwordCancelled);

        // A source that returns no value means the user cancelled. The reader must then stop and
        // not ask again.
        int asked = 0;
        r = readNotePad(file, [&] {
            ++asked;
            return std::optional<QString>();
        });
        QVERIFY(!r.ok);
        QVERIFY(r.passwordCancelled);
        QCOMPARE(asked, 1);
        // An empty password is treated like cancelling and not tried on the file.
        r = readWith(file, QString());
        QVERIFY(!r.ok);
        QVERIFY(r.passwordCancelled);
    }

    // A damaged text fails the whole file, as a wrong password does: never an empty sheet in
    // place of the text, which the next save would write.
    void damagedEncryptedTextFailsTheFile_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("a digit deleted") << QByteArray("-");
        QTest::newRow("a digit added") << QByteArray("+");
        QTest::newRow("a letter for a digit") << QByteArray("x");
    }
    void damagedEncryptedTextFailsTheFile()
    {
        QFETCH(QByteArray, damage);
        NotePad np = baseNotePad();
        // Long enough that the damaged place below lies well inside this text and not in its
        // marker or the next line.
        np.Sheets[0].Text = QString(300, QLatin1Char('a'));
        np.Sheets[1].Text = QStringLiteral("still here");
        np.NotePadPassword = QStringLiteral("Secret!");
        QByteArray file = writeNotePad(np, PasswordSeed(np.NotePadPassword), "/q");
        QVERIFY(readWith(file, np.NotePadPassword).ok);
        // CR LF and "Text=" make 7 characters, so this is 100 characters into the first sheet's
        // enciphered text.
        const qsizetype at = file.indexOf("\r\nText=") + 7 + 100;
        // Removing or adding a digit shifts everything behind it, while the "x" keeps the length
        // and spoils one place. The second sheet is untouched in all three cases, and the file
        // must be refused all the same.
        if (damage == "-")
            file.remove(at, 1);
        else if (damage == "+")
            file.insert(at, '7');
        else
            file[at] = 'x';
        const ReadResult r = readWith(file, np.NotePadPassword);
        QVERIFY(!r.ok);
        QVERIFY(r.encrypted);
        QVERIFY(!r.passwordCancelled);
    }

    // Small encrypted NotePads against thousands of wrong passwords: with at least 8 enciphered
    // characters in all, none opens. (The format has no check value of its own: every field
    // must decrypt, and each character does so by chance only about once in three tries.)
    void wrongPasswordsOpenNothing_data()
    {
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("alarms");
        // The rows are kept close to the smallest size for which the claim is made. In the next
        // one the caption "Notes" and the text "tea" make 5 + 3 = 8 characters.
        QTest::newRow("one sheet, default caption, short text") << 1 << "-"
                                                                << "buy milk" << false;
        QTest::newRow("one sheet") << 1 << "Notes"
                                   << "tea" << false;
        QTest::newRow("seven sheets") << 7 << "-"
                                      << "ok" << false;
        QTest::newRow("one sheet with an alarm") << 1 << "-"
                                                 << "" << true;
        QTest::newRow("seven sheets with alarms") << 7 << "-"
                                                  << "" << true;
    }
    void wrongPasswordsOpenNothing()
    {
        QFETCH(int, sheets);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(bool, alarms);
        NotePad np = defaultNotePad(sheets);
        for (int i = 0; i < sheets; ++i)
            np.Sheets[size_t(i)].Caption = caption;
        np.Sheets[0].Text = text;
        if (alarms) {
            np.AlarmLists[0] = {alarmLine("Wake up", "")};
            np.AlarmLists[1] = {alarmLine("Later", "", true)};
        }
        np.NotePadPassword = QStringLiteral("the right one");
        const QByteArray file = writeNotePad(np, PasswordSeed(np.NotePadPassword), "/q");
        // The right password must open the file first, otherwise a file that nobody can open would
        // pass the test.
        QVERIFY(readWith(file, np.NotePadPassword).ok);
        QStringList opened;
        // The wrong passwords are numbered and not random, so each run tries the same ones. With
        // eight characters at one chance in three, about one password in 6561 would pass by luck,
        // so other passwords or texts may give another result.
        for (int i = 0; i < 4000; ++i) {
            const QString wrong = QStringLiteral("wrong password %1").arg(i);
            if (readWith(file, wrong).ok)
                opened << wrong;
        }
        // All passwords that opened the file are collected before the check, so a failure lists
        // every one of them.
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1String(", "))));
    }

    void progressRisesToTheFileSize()
    {
        NotePad np = baseNotePad();
        np.Sheets[1].Text = QString(5000, QLatin1Char('x'));
        np.NotePadPassword = QStringLiteral("Secret!");
        const QByteArray file = writeNotePad(np, PasswordSeed(np.NotePadPassword), "/q");
        QList<qint64> coarse;
        int fine = 0;
        const ReadResult r = readNotePad(
            file, [] { return std::optional<QString>(QStringLiteral("Secret!")); },
            [&](qint64 v, bool isFine) {
                // Progress comes in two kinds through the same callback: coarse values, which are
                // compared with the file size below, and fine ones from within a long text, which
                // are just counted.
                if (isFine)
                    ++fine;
                else
                    coarse.append(v);
            });
        QVERIFY(r.ok);
        QVERIFY(fine >= 5); // every 1000 characters of the long text
        QVERIFY(!coarse.isEmpty());
        QVERIFY(coarse.last() <= file.size());
        QVERIFY(coarse.last() > file.size() / 2);
    }

    // The reader of a file on disk walks through it a piece at a time and goes back over pieces
    // when a text holds lines that look like the layout; it must read exactly what the reader of
    // the whole bytes reads, corrupted files included.
    void fileReadsAsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        // Both NotePads come from one generator, one after the other, so swapping the two calls
        // would change both of them.
        RandomNotePads gen(4242);
        const NotePad plain = gen.notePad(false, 70000);
        const NotePad secret = gen.notePad(true, 70000);
        QTest::newRow("plain, long texts") << writeNotePad(plain, 0, "/q") << QString();
        // Read to the last key only; the fingerprint still takes in every byte.
        QTest::newRow("lines after the last key")
            << writeNotePad(plain, 0, "/q") + QByteArray("after\r\n").repeated(40000) << QString();
        QTest::newRow("encrypted, long texts")
            << writeNotePad(secret, PasswordSeed(secret.NotePadPassword), "/q")
            << secret.NotePadPassword;
        // Whole NotePad files with long texts pasted into long sheets: reading goes back to
        // earlier pieces each time a pasted part turns out to be text.
        NotePad inner = defaultNotePad(3);
        for (Sheet &sh : inner.Sheets)
            sh.Text = QString(90000, QLatin1Char('i'));
        const QString pasted = cp1252::decode(writeNotePad(inner, 0, "/inner"));
        NotePad outer = defaultNotePad(3);
        // The pasted file stands after some text in the first sheet and before some text in the
        // last. The reader thus meets imitated headings both between sheets and ahead of the real
        // [Windows] section.
        outer.Sheets[0].Text = QString(50000, QLatin1Char('a')) + "\r\n" + pasted;
        outer.Sheets[2].Text = pasted + "\r\n" + QString(80000, QLatin1Char('c'));
        const QByteArray nested = writeNotePad(outer, 0, "/q");
        QTest::newRow("NotePad files pasted into sheets") << nested << QString();
        QTest::newRow("cut in a long text") << nested.left(nested.size() * 2 / 3) << QString();
        // Takes off the final CR LF and one character of the last value. For the cut files the
        // point is not whether they read, but that both readers give the same answer and the same
        // error line.
        QTest::newRow("cut in the last key") << nested.chopped(3) << QString();
    }
    void fileReadsAsItsBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QTemporaryDir dir;
        QFile f(dir.filePath("n.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<qint64> fromFile, fromBytes;
        const PasswordSource pw = [password] { return std::optional<QString>(password); };
        // Fine progress is stored as a negative number, so that one list holds values, kinds and
        // order together. Comparing the two lists then shows that both readers report the same
        // steps.
        const ReadResult a =
            readNotePad(f, pw, [&](qint64 v, bool fine) { fromFile.append(fine ? -v : v); });
        const ReadResult b =
            readNotePad(file, pw, [&](qint64 v, bool fine) { fromBytes.append(fine ? -v : v); });
        QCOMPARE(a.ok, b.ok);
        QCOMPARE(a.errorLine, b.errorLine);
        // A corrupted file is not a read error: this stays empty even in the rows where ok is
        // false.
        QCOMPARE(a.readError, QString());
        // The fingerprint covers the whole file, including what follows the last key or the place
        // where reading failed.
        QCOMPARE(a.fileHash, contentHash(file));
        QCOMPARE(difference(a.notepad, b.notepad), QString());
        QCOMPARE(fromFile, fromBytes);
    }

    // No file stays open while the password is asked: the rest of it is read first, so the
    // NotePad and its fingerprint are those of the file as the load found it.
    void fileChangedWhilePasswordAskedReadsAsItWas()
    {
        NotePad np = baseNotePad();
        np.NotePadPassword = QStringLiteral("Secret!");
        // A long second text, so that much of the file still lies ahead when the password is
        // asked.
        np.Sheets[1].Text = QString(200000, QLatin1Char('x'));
        const QByteArray file = writeNotePad(np, PasswordSeed(np.NotePadPassword), "/q");
        QTemporaryDir dir;
        QFile f(dir.filePath("n.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        bool wasOpen = true;
        // While the password is being asked, a second handle overwrites the file with a copy that
        // lacks its last 1000 bytes. A reader that went back to the disk afterwards would find it
        // cut short and fail, or return another fingerprint.
        const ReadResult r = readNotePad(f, [&] {
            wasOpen = f.isOpen();
            QFile other(f.fileName());
            if (other.open(QIODevice::WriteOnly))
                other.write(file.left(file.size() - 1000));
            return std::optional<QString>(QStringLiteral("Secret!"));
        });
        QVERIFY(!wasOpen);
        QVERIFY(r.ok);
        const auto secret = [] { return std::optional<QString>(QStringLiteral("Secret!")); };
        // The reference is read from the bytes in memory, which the overwriting did not touch.
        QCOMPARE(difference(r.notepad, readNotePad(file, secret).notepad), QString());
        QCOMPARE(r.fileHash, contentHash(file));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNotePadFile)
#include "tst_notepadfile.moc"
