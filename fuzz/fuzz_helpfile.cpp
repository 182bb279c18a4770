// The help file reader, on any bytes: the topics it finds hold only what the file had.
#include "platform/HelpFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString content =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype total = 0;
    for (const qel::HelpTopic &t : qel::parseHelpFile(content)) {
        if (t.text.endsWith(u'\n') || t.title != t.title.trimmed())
            std::abort();
        total += t.text.size() + t.title.size();
    }
    if (total > content.size())
        std::abort();
    return 0;
}
