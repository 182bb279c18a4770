// The help file's own format: "QELHELP 1" first, "@topic <number> <title>" starting each topic,
// "#" lines left out. Read by the help viewer; header-only, so that the core's tools can use it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qel {

struct HelpTopic {
    int number = 0;
    QString title;
    QString text; // lines joined by LF
};

// The topics of a help file; nothing when the file is not one.
inline QList<HelpTopic> parseHelpFile(const QString &content)
{
    QList<HelpTopic> topics;
    QStringList lines = content.split(u'\n');
    for (QString &l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("QELHELP 1"))
        return topics;
    bool inTopic = false; // the lines under a broken heading belong to no topic
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (l.startsWith(u'#'))
            continue;
        if (l.startsWith(QLatin1String("@topic "))) {
            const QString rest = l.mid(7).trimmed();
            const qsizetype space = rest.indexOf(u' ');
            bool ok = false;
            HelpTopic t;
            t.number = rest.left(space < 0 ? rest.size() : space).toInt(&ok);
            inTopic = ok;
            if (!ok)
                continue;
            t.title = space < 0 ? QString() : rest.mid(space + 1).trimmed();
            topics.append(t);
        } else if (inTopic) {
            QString &text = topics.last().text;
            if (!text.isEmpty())
                text += u'\n';
            text += l;
        }
    }
    for (HelpTopic &t : topics)
        while (t.text.endsWith(u'\n'))
            t.text.chop(1);
    return topics;
}

} // namespace qel
