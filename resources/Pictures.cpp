#include "Pictures.h"

#include <QString>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// A static library's resources are dropped by the linker unless something
// refers to them, so every accessor registers them first (once).
void ensurePictures()
{
    static const bool registered = (registerPictures(), true);
    (void)registered;
}

} // namespace

QPixmap bannerPicture()
{
    ensurePictures();
    return QPixmap(QStringLiteral(":/banner.png"));
}

QPixmap aboutPicture()
{
    ensurePictures();
    return QPixmap(QStringLiteral(":/about.png"));
}

QIcon programIcon()
{
    ensurePictures();
    return QIcon(QStringLiteral(":/icon.png"));
}
