// Feeds arbitrary bytes to the NotePad reader. Whatever it accepts, the writer must write in a
// form the reader accepts again, with every sheet and alarm entry; read from a file piece by
// piece, the same bytes read the same.
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace qel;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const PasswordSource password = [] { return std::optional<QString>(QStringLiteral("fuzz!")); };
    const ReadResult first = readNotePad(bytes, password);

    static QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("fuzz.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        std::abort();
    const ReadResult fromFile = readNotePad(file, password);
    if (fromFile.ok != first.ok || fromFile.errorLine != first.errorLine ||
        !fromFile.readError.isEmpty() || fromFile.fileHash != contentHash(bytes) ||
        (first.ok && !(fromFile.notepad == first.notepad)))
        std::abort();

    if (!first.ok)
        return 0;
    const ReadResult again =
        readNotePad(writeNotePad(first.notepad, first.seed, QStringLiteral("/fuzz")), password);
    if (!again.ok || again.notepad.NumberOfSheets != first.notepad.NumberOfSheets)
        std::abort();
    // No alarm entry that was read is left out by the writer.
    for (size_t list = 0; list < 2; ++list)
        if (again.notepad.AlarmLists[list].size() != first.notepad.AlarmLists[list].size())
            std::abort();
    return 0;
}
