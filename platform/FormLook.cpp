#include "FormLook.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {
namespace {

QStyle* formStyle()
{
    // Owned by the application, so it outlives every window.
    static QStyle* style = [] {
        QStyle* made = QStyleFactory::create(QStringLiteral("Windows"));
        if (made)
            made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace

void applyFormLook(QWidget* window)
{
    // 8 points at 96 dots per inch, the size the designs were measured in.
    QFont font = window->font();
    font.setPixelSize(11);
    window->setFont(font);

    QStyle* style = formStyle();
    if (!style)
        return;
    window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setStyle(style);
}

} // namespace platform
