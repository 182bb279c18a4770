// Reads a printed PDF back as a user's tools see it: its text page by page (pdftotext), its page
// sizes (pdfinfo) and its fonts (pdffonts), all from poppler-utils.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

namespace qel::pdf {

// The program's standard output; empty when it cannot run or fails.
inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every page's text in the order it was printed (no joining of hyphenated lines), its lines
// without trailing blanks.
inline QList<QStringList> pages(const QString &file)
{
    QStringList texts =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    if (!texts.isEmpty())
        texts.removeLast(); // after the last page's form feed
    QList<QStringList> out;
    for (const QString &t : texts) {
        QStringList lines = t.split(QLatin1Char('\n'));
        for (QString &l : lines)
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
        out << lines;
    }
    return out;
}

// The lines of every page that are one of the given texts, page by page.
inline QList<QStringList> linesAmong(const QString &file, const QStringList &wanted)
{
    QList<QStringList> out;
    for (const QStringList &page : pages(file)) {
        QStringList found;
        for (const QString &l : page)
            if (wanted.contains(l))
                found << l;
        out << found;
    }
    return out;
}

// The size of a page in points.
inline QSizeF pageSize(const QString &file, int page = 1)
{
    const QString n = QString::number(page);
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page +%1 size: +([0-9.]+) x ([0-9.]+) pts").arg(n))
            .match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Where the lines of a page stand, in points from the page's top left corner.
inline QList<QRectF> lineBoxes(const QString &file, int page = 1)
{
    const QString n = QString::number(page);
    const QString xml =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-f"), n,
                                          QStringLiteral("-l"), n, file, QStringLiteral("-")});
    static const QRegularExpression line(QStringLiteral(
        "<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    QList<QRectF> boxes;
    for (const QRegularExpressionMatch &m : line.globalMatch(xml))
        boxes << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    return boxes;
}

// The names of the fonts embedded in the file.
inline QStringList embeddedFonts(const QString &file)
{
    QStringList names;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // name type [type] encoding emb sub uni object ID
        if (cols.size() >= 7 && cols[cols.size() - 5] == QLatin1String("yes"))
            names << cols.first().section(QLatin1Char('+'), -1); // without a subset's tag
    }
    return names;
}

} // namespace qel::pdf
