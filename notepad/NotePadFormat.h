// The line layout of the NotePad file as its reader and its writer both know it: the fixed lines,
// the tab markers and the rules of an alarm entry. Only NotePadReader.cpp and NotePadWriter.cpp
// include it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>

namespace qel::format {

inline constexpr QByteArrayView BannerStars =
    "            ************************************************";
inline constexpr QByteArrayView BannerEmpty =
    "            *                                              *";
inline constexpr QByteArrayView BannerLines[] = {
    BannerStars,
    BannerEmpty,
    "            *                   WARNING:                   *",
    "            *   This Is an Automatically Generated File;   *",
    "            *   It Will Be Read and Overwritten.           *",
    BannerEmpty,
    "            *               DO NOT MODIFY!!!               *",
    BannerEmpty,
    BannerStars,
};
inline constexpr QByteArrayView TitleStart = "[Qel v";
inline constexpr QByteArrayView TitleBy = " by Brenhold - ";
inline constexpr QByteArrayView TitleEncrypted = "ENCRYPTED FILE!]";
inline constexpr QByteArrayView EndOfTab = "_____EndOfTab";

inline QByteArray twoDigits(int i)
{
    QByteArray s = QByteArray::number(i);
    return s.size() < 2 ? "0" + s : s;
}

// The lengths of an entry's file (columns 71-73) and message (74-76), as the reader takes them.
std::pair<qint64, qint64> alarmTextLengths(const QString &line);

// Whether an entry of alarm list list (0 or 1) is one the reader takes: its 81 fixed columns,
// then the file and the message of the lengths they give; the second list holds delayed copies.
bool validAlarmLine(const QString &line, int list);

} // namespace qel::format
