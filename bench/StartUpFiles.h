// The program directory a start-up benchmark starts the real program on: the companion files, a
// BootFile naming Qel.ini, and the default or a maximal NotePad (64 full sheets, 2,001 + 2,001
// alarm lines) as Qel.ini.
#pragma once

#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace qel::bench {

// kind 0: lines of 78 characters; 1: one paragraph of words that fills the sheet; 2: one word
// that fills it (a pasted code or key, which a wrapping box can break only anywhere).
inline QString fullText(int kind)
{
    if (kind == 2)
        return QString(MaxSheetText, QLatin1Char('w'));
    const QString line = kind == 1 ? QStringLiteral("word ")
                                   : QString(76, QLatin1Char('w')) + QStringLiteral("\r\n");
    QString t;
    while (t.size() + line.size() <= MaxSheetText)
        t += line;
    return t.leftJustified(MaxSheetText, QLatin1Char('.'));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The NotePad file's bytes, the default NotePad or the maximal one.
inline QByteArray startUpNotePad(const QString &home, bool maximal)
{
    Session s;
    s.ProgramDirectory = home;
    const Services none;
    ApplyDefaultSettings(s, none, true);
    if (maximal) {
        s.notepad.NumberOfSheets = MaxSheets;
        const QString text = fullText(0);
        for (int i = 0; i < MaxSheets; ++i) {
            s.notepad.Sheets[size_t(i)].Caption = QStringLiteral("Sheet %1").arg(i + 1);
            s.notepad.Sheets[size_t(i)].Text = text;
        }
        for (int list = 0; list < 2; ++list)
            for (int i = 0; i < MaxAlarms; ++i)
                s.notepad.AlarmLists[size_t(list)]
                    << (list ? QStringLiteral("Delayed") : QStringLiteral("OFF"))
                               .leftJustified(70, QLatin1Char('.')) +
                           QStringLiteral("005000").leftJustified(11, QLatin1Char('-')) +
                           QStringLiteral("Alarm");
    }
    return writeNotePad(s.notepad, 0, home);
}

// Copies the companion files from sourceDir/resources and writes the BootFile; the NotePad
// itself is written by the caller before each start (a start may rewrite it).
inline bool prepareHome(const QString &home, const QString &sourceDir)
{
    bool ok = true;
    for (const char *name : {"ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"}) {
        const QString to = QDir(home).filePath(QLatin1String(name));
        QFile::remove(to);
        ok = QFile::copy(sourceDir + QStringLiteral("/resources/") + QLatin1String(name), to) && ok;
    }
    return writeFile(QDir(home).filePath(QStringLiteral("Qel.boot")), "Qel.ini\r\n") && ok;
}

} // namespace qel::bench
