#include <QtCore/qglobal.h>

// The pictures sit in a static library; referencing their initialiser keeps the linker from
// dropping them.
static void initQelResources()
{
    Q_INIT_RESOURCE(qel);
    Q_INIT_RESOURCE(print);
}

namespace qel {
void resourcesLinked()
{
    initQelResources();
}
} // namespace qel
