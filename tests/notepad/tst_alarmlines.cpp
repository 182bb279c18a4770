// The alarm lists' one-block store against a plain string list doing the same edits.
#include "notepad/AlarmLines.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace qel;

namespace {

// Lines of every kind the block must keep apart: empty, ASCII, two- and four-byte UTF-8, and a
// line that begins with U+FEFF (a character of its own, not a byte order mark to drop).
QString someLine(QRandomGenerator &rng)
{
    static const QString pieces[] = {QString(),
                                     QStringLiteral("\uFEFFmark"),
                                     QStringLiteral(" ON 2026 ALL"),
                                     QStringLiteral("Café"),
                                     QStringLiteral("\U0001F600 party"),
                                     QString(81, QLatin1Char('x'))};
    QString line;
    for (int n = int(rng.bounded(3)); n >= 0; --n)
        line += pieces[rng.bounded(6)];
    return line;
}

} // namespace

class TestAlarmLines : public QObject {
    Q_OBJECT
private slots:
    void editsMatchAStringList()
    {
        QRandomGenerator rng(7);
        for (int round = 0; round < 50; ++round) {
            QStringList model;
            AlarmLines lines;
            for (int step = 0; step < 60; ++step) {
                const qsizetype n = model.size();
                const QString line = someLine(rng);
                switch (rng.bounded(5)) {
                case 0: model.append(line), lines.append(line); break;
                case 1: {
                    const qsizetype i = rng.bounded(int(n + 1));
                    model.insert(i, line), lines.insert(i, line);
                    break;
                }
                case 2:
                    if (n > 0) {
                        const qsizetype i = rng.bounded(int(n));
                        model.replace(i, line), lines.replace(i, line);
                    }
                    break;
                case 3:
                    if (n > 0) {
                        const qsizetype i = rng.bounded(int(n));
                        model.removeAt(i), lines.removeAt(i);
                    }
                    break;
                case 4: {
                    // Some lines change, some keep their length, some grow or shrink.
                    // An edit may also say "changed" of a line it left alone.
                    auto edit = [&](QString &l) {
                        const qsizetype kind = l.size() % 3;
                        if (kind == 0)
                            l.replace(QLatin1Char('x'), QLatin1Char('y'));
                        else if (kind == 1)
                            l += QStringLiteral("é");
                        return kind != 2;
                    };
                    for (QString &l : model)
                        edit(l);
                    lines.editEach(edit);
                    break;
                }
                }
                QCOMPARE(lines.toList(), model);
            }
            QCOMPARE(AlarmLines(model), lines);
            if (!model.isEmpty()) {
                QCOMPARE(lines.lastIndexOf(model.last()), model.lastIndexOf(model.last()));
                QCOMPARE(lines.indexOf(model.first()), model.indexOf(model.first()));
            }
        }
    }

    void aCopyKeepsItsLines()
    {
        const AlarmLines original{QStringLiteral("one"), QStringLiteral("two"),
                                  QStringLiteral("three")};
        AlarmLines copy = original;
        copy.editEach([](QString &l) { // same lengths: written in place
            l = l.toUpper();
            return true;
        });
        copy.replace(0, QStringLiteral("first"));
        QCOMPARE(original.toList(), (QStringList{"one", "two", "three"}));
        QCOMPARE(copy.toList(), (QStringList{"first", "TWO", "THREE"}));
        QVERIFY(copy != original);
        QCOMPARE(original.value(3), QString());
        // Reading into a string that shares its text leaves the other string alone.
        QString kept = original.at(0);
        QString reused = kept;
        original.read(2, reused);
        QCOMPARE(kept, QStringLiteral("one"));
        QCOMPARE(reused, QStringLiteral("three"));
        QCOMPARE(original.lastIndexOf(u"four"), -1);
    }
};

QTEST_GUILESS_MAIN(TestAlarmLines)
#include "tst_alarmlines.moc"
