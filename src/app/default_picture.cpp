#include "app/default_picture.h"

// The resources live in a static library: register them before first use.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace app {

QImage DRDP()
{
    static QImage cached;
    if (cached.isNull()) {
        initResources();
        cached.load(QStringLiteral(":/DRDP.jpg"));
    }
    return cached;
}

} // namespace app
