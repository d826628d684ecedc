#include "PlaceholderWindow.h"
#include <QApplication>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    PlaceholderWindow window;
    window.show();
    return app.exec();
}
