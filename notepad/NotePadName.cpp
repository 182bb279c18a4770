/*
 * Rejects a name first for its characters, then for its length on disk.
 */
#include "notepad/NotePadName.h"

#include <QFile>

namespace qel {

bool isNotePadName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    const QString file = name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)
                             ? name
                             : name + QLatin1String(".ini");
    // Counts encoded bytes, not characters: 255 - 28 leaves 227 for the name with ".ini", so 223
    // for a bare one.
    return QFile::encodeName(file).size() + LongestEndingBytes <= MaxFileNameBytes;
}

} // namespace qel
