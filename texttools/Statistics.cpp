/*
 * Counts the lines, words, characters and strokes of a NotePad's sheets and sets them out with the
 * facts about its file, both as a table and as a plain text report. readFileFacts does the disk
 * access; buildStatistics takes its result and the NotePad, runs countText on each sheet, adds up
 * the totals and makes both texts from the same five rows. headerHighlight finds its range in the
 * finished table by arithmetic, so its numbers must agree with the cell widths that
 * buildStatistics uses.
 */
#include "texttools/Statistics.h"

#include "platform/Locale.h"
#include "texttools/TextCommon.h"

#include <QFileInfo>

#include <algorithm>

namespace qel {

namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Hours, minutes and seconds in the user's time format; the long format's time zone is left out.
QString timeWithSeconds(QTime t)
{
    QString format = Locale::current().timeFormat(QLocale::LongFormat);
    // Taking the letter out of a format such as "HH:mm:ss t" leaves the blank before it, hence the
    // trimming below.
    format.remove(QLatin1Char('t'));
    return Locale::current().toString(t, format.trimmed());
}

} // namespace

// One pass, with inWord as the only state carried from unit to unit. "a b\r\nc" gives 2 lines, 3
// words, 3 characters and 4 strokes.
TextCounts countText(QStringView text, FileForm form)
{
    qint32 secondHalves = 0; // low surrogates that end a pair: counted with their high half
    if (form == FileForm::Unicode) {
        const char16_t *u = text.utf16();
        for (qsizetype i = 1; i < text.size(); ++i)
            secondHalves += QChar::isLowSurrogate(u[i]) && QChar::isHighSurrogate(u[i - 1]);
    }
    // Without branches: the counts of a maximal NotePad are read on every refresh.
    qint32 lines = 0, words = 0, characters = 0, spaces = 0;
    bool inWord = false;
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    for (; p != end; ++p) {
        const char16_t u = *p;
        const bool isChar = u > 32, isSpace = u == 32, isCr = u == 13;
        characters += isChar;
        words += isChar & !inWord;
        spaces += isSpace;
        lines += isCr;
        // Control characters other than CR leave the state as it is: "a", a tab and "b" make one
        // word.
        inWord = isChar | (inWord & !(isSpace | isCr));
    }
    // A text that ends with CR LF had its last line counted by the CR; an empty text has 0 lines.
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        ++lines;
    // Both halves of a pair are above 32 and were counted, so one is taken off before the strokes
    // are formed from the result.
    characters -= secondHalves;
    return {lines, words, characters, characters + spaces};
}

FileFacts readFileFacts(const QString &directory, const QString &fileName)
{
    FileFacts f;
    f.fileName = fileName;
    f.path = directory;
    // A path that is nothing but a separator keeps it, so the root stays "/".
    while (f.path.size() > 1 && (f.path.endsWith(u'/') || f.path.endsWith(u'\\')))
        f.path.chop(1);
    const QFileInfo info(directory + QLatin1Char('/') + fileName);
    // The names are already set; buildStatistics shows the empty size as 0 bytes and the empty
    // time as a file that does not exist.
    if (!info.exists())
        return f;
    f.size = info.size();
    const QDateTime modified = info.lastModified();
    if (modified.isValid())
        f.modified = modified;
    f.readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    f.hidden = fileName.startsWith(u'.');
    return f;
}

Statistics buildStatistics(const NotePad &np, const FileFacts &file)
{
    Statistics st;
    const QLocale locale = Locale::current();
    const QString crlf = QStringLiteral("\r\n");
    QString &report = st.report;
    report = QStringLiteral("Qel v") + ProgramVersion +
             QStringLiteral(" by Brenhold - NotePad Statistics") + crlf + crlf;

    st.fileName = file.fileName;
    report += QStringLiteral("  FileName: ") + st.fileName + crlf;
    st.path = file.path;
    report += QStringLiteral("      Path: ") + st.path + crlf;
    const qint64 bytes = file.size.value_or(0);
    st.length = locale.toString(double(bytes) / 1024, 'f', 1) + QStringLiteral(" Kbytes  (") +
                locale.toString(bytes) + QStringLiteral(" bytes)");
    report += QStringLiteral("      Size: ") + st.length + crlf;
    st.modified = QStringLiteral("The File Does NOT Exist!");
    if (file.modified)
        st.modified = Locale::longDate(file.modified->date()) + QStringLiteral(",  ") +
                      timeWithSeconds(file.modified->time());
    report += QStringLiteral("  Modified: ") + st.modified + crlf;
    st.attributes = {file.readOnly, file.hidden};
    // In the order of st.attributes, since one index serves both.
    static const char *const names[] = {" Read-only", " Hidden"};
    report += QStringLiteral("Attributes:");
    for (size_t i = 0; i < st.attributes.size(); ++i) {
        if (st.attributes[i])
            report += QLatin1String(names[i]);
    }
    report += crlf + crlf;

    // Keeps k inside st.sheets, whatever number the NotePad carries.
    const int n = std::clamp<int>(np.NumberOfSheets, 1, MaxSheets);
    for (int k = 0; k < n; ++k) {
        st.sheets[k] = countText(np.Sheets[k].Text, np.Form);
        st.total.Lines += st.sheets[k].Lines;
        st.total.Words += st.sheets[k].Words;
        st.total.Characters += st.sheets[k].Characters;
        st.total.Strokes += st.sheets[k].Strokes;
    }

    std::array<QString, 5> rows;
    // After this one blank each column takes 19 units: a sheet's header is 2 digits, ") ", 13
    // units of caption and "| ". headerHighlight counts on that width.
    rows.fill(QStringLiteral(" "));
    auto addCounts = [&](const TextCounts &c) {
        const QString figures[4] = {locale.toString(c.Lines), locale.toString(c.Words),
                                    locale.toString(c.Characters), locale.toString(c.Strokes)};
        // The four figures of a cell are aligned right to the longest, at least 7 units, then
        // filled up to 17; the bar and its blank make 19.
        qsizetype a = 7;
        for (const QString &f : figures)
            a = std::max(a, f.size());
        for (int r = 0; r < 4; ++r)
            rows[r + 1] += figures[r].rightJustified(a) +
                           QString(std::max<qsizetype>(17 - a, 0), u' ') + QStringLiteral("| ");
    };
    rows[0] += QStringLiteral("ALL [") + twoDigits(n) + QStringLiteral("]         | ");
    addCounts(st.total);
    for (int k = 0; k < n; ++k) {
        QString caption = np.Sheets[k].Caption;
        // Up to 12 units stay whole; a longer caption becomes 10 units and three dots, which just
        // fill the 13 of its cell.
        if (caption.size() > 12) // never half a surrogate pair
            caption = caption.first(splitsPair(caption, 10) ? 9 : 10) + QStringLiteral("...");
        rows[0] += twoDigits(k + 1) + QStringLiteral(") ") + caption.leftJustified(13, u' ', true) +
                   QStringLiteral("| ");
        addCounts(st.sheets[k]);
    }
    // Cuts the bar and blank after the last column from every row.
    const qsizetype width = rows[0].size() - 2;
    for (QString &row : rows)
        row.truncate(width);
    st.table = rows[0];
    for (int r = 1; r < 5; ++r)
        st.table += crlf + rows[r];

    static const char *const titles[] = {
        "     Sheet:", "     Lines:", "     Words:", "Characters:", "   Strokes:"};
    for (int r = 0; r < 5; ++r)
        report += QLatin1String(titles[r]) + rows[r] + crlf;
    return st;
}

std::optional<TableRange> headerHighlight(const QString &table, int currentSheet, int toggle)
{
    // Sheet 0 needs a table of more than 38 units, each further sheet 19 more.
    if (currentSheet < 0 || table.size() <= 19 * currentSheet + 38)
        return std::nullopt;
    // For sheet 0 units 19 to 36: the blank before the cell, its number and its caption, but not
    // the bar at 37.
    if (toggle == 0)
        return TableRange{19 * currentSheet + 19, 18};
    const qsizetype rowEnd = table.indexOf(QLatin1String("\r\n"));
    return TableRange{0, int(rowEnd < 0 ? table.size() : rowEnd + 2)};
}

} // namespace qel
