// Feeds arbitrary bytes to the NotePad reader. Whatever it accepts, the writer must write in a
// form the reader accepts again.
#include "notepad/Storage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace qel;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const PasswordSource password = [] { return std::optional<QString>(QStringLiteral("fuzz!")); };
    const ReadResult first = readNotePad(bytes, password);
    if (!first.ok)
        return 0;
    const ReadResult again =
        readNotePad(writeNotePad(first.notepad, first.seed, QStringLiteral("/fuzz")), password);
    if (!again.ok)
        std::abort();
    return 0;
}
