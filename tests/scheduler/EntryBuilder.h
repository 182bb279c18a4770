// Builds alarm lines from readable fields, so that test tables say what an entry means.
#pragma once

#include "scheduler/AlarmEntry.h"

#include <QDateTime>
#include <QString>

namespace qel::test {

// year "ALL" or digits; month "ALL" or 1..12; day "ALL", "Mon.", "WDays", "WEnd" or a number;
// ordinal "  ", " 1", "-1"; time "ALL", "hh:mm AM", "hh:ALL PM", "ALL:mm"; repeat count and unit
// as columns 77-81 ("0000N", "0002" + "2").
inline QString entryLine(const QString &year, const QString &month, const QString &day,
                         const QString &ordinal = QStringLiteral("  "),
                         const QString &time = QStringLiteral("10:00 AM"),
                         const QString &repeat = QStringLiteral("0000N"),
                         const QString &status = QStringLiteral(" ON    "),
                         const QString &message = QStringLiteral("Hi"))
{
    const QString y = year == u"ALL" ? QStringLiteral("ALL ") : year.leftJustified(4);
    const QString m = month == u"ALL" ? QStringLiteral("ALL").leftJustified(10)
                                      : monthText(month.toInt()).leftJustified(10);
    bool isNumber = false;
    const int dayNumber = day.toInt(&isNumber);
    const QString d = (isNumber ? dayText(dayNumber) : day).leftJustified(5);
    QString hour = QStringLiteral("ALL"), minute = QStringLiteral("ALL"),
            half = QStringLiteral("  ");
    if (time != u"ALL") {
        const QStringList parts = time.split(QLatin1Char(' '));
        const QStringList hm = parts.at(0).split(QLatin1Char(':'));
        hour = hm.at(0) == u"ALL" ? hm.at(0) : QLatin1Char(' ') + hm.at(0);
        minute = hm.at(1).leftJustified(3);
        half = parts.size() > 1 ? parts.at(1) : QStringLiteral("  ");
    }
    const QString show =
        (QLatin1Char('[') + message.left(11) + QLatin1Char(']')).leftJustified(12, u' ', true);
    const QString line =
        status + QLatin1Char(' ') + y + QStringLiteral("  ") + m + d + ordinal.leftJustified(4) +
        QLatin1Char(' ') + hour + QLatin1Char(':') + minute + QLatin1Char(' ') + half +
        QStringLiteral("  ") + show + QStringLiteral("       0    000") +
        QStringLiteral("%1").arg(message.size(), 3, 10, QLatin1Char('0')) + repeat + message;
    return line;
}

// An entry of 3 June 2026, 10:00 AM that shows `message` and starts `file`.
inline AlarmEntry entryWith(const QString &message, const QString &file = QString())
{
    AlarmEntry e(entryLine("2026", "6", "3", "  ", "10:00 AM", "0000N", " ON    ", message));
    e.setFile(file);
    return e;
}

inline QDateTime at(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

} // namespace qel::test
