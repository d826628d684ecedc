#include "FormLook.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {
namespace {

// A combo box looks after the views of its own list; restyling them would
// lay out every item again.
bool insideComboBox(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w))
            return true;
    }
    return false;
}

} // namespace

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

QFont formDefaultFont()
{
    return formFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void applyFormLook(QWidget* window)
{
    QStyle* style = formStyle();
    if (!style)
        return;
    if (window->style() != style)
        window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->style() != style && !insideComboBox(child, window))
            child->setStyle(style);
    }
}

} // namespace platform
