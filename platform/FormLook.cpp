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

QFont formFont(const QString& family, double points, bool bold)
{
    // Liberation Sans keeps the widths of the faces the designs were made with.
    QFont font(QStringList{family, QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                           QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

void applyFormLook(QWidget* window)
{
    window->setFont(formFont(QStringLiteral("MS Sans Serif"), 8.25));

    QStyle* style = formStyle();
    if (!style)
        return;
    window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setStyle(style);
}

} // namespace platform
