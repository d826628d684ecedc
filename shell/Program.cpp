#include "Program.h"

#include "FormsRuntime.h"
#include "Pictures.h"
#include "ProductInfo.h"

#include <QApplication>

namespace Program {

void setUp(QApplication& app)
{
    QApplication::setApplicationName(ProductInfo::Name);
    QApplication::setApplicationVersion(ProductInfo::Version);
    QApplication::setDesktopFileName(QStringLiteral("quillmere"));
    QApplication::setWindowIcon(programIcon());
    // Forms are unloaded, not closed: the forms runtime says when the last one goes.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&platform::FormsRuntime::instance(), &platform::FormsRuntime::lastFormUnloaded, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace Program
