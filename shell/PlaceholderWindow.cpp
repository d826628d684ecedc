/*
 * Gives an otherwise empty main window its title and starting size.
 */
#include "PlaceholderWindow.h"
PlaceholderWindow::PlaceholderWindow()
{
    setWindowTitle(QStringLiteral("Quillmere"));
    resize(421, 199);
}
