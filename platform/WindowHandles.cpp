/*
 * Numbers top-level windows on request. The number is kept as a property of the window and as a
 * key in a table, so it can be looked up in both directions until the window is destroyed.
 */
#include "WindowHandles.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr const char* HandleProperty = "platformHwnd";

QHash<Hwnd, QPointer<QWidget>>& handles()
{
    static QHash<Hwnd, QPointer<QWidget>> table;
    return table;
}

} // namespace

Hwnd handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    // A control gets the handle of the window that contains it.
    widget = widget->window();
    const QVariant known = widget->property(HandleProperty);
    if (known.isValid())
        return known.value<Hwnd>();

    static Hwnd next = 0x10000;
    const Hwnd handle = next;
    next += 4;
    handles().insert(handle, widget);
    widget->setProperty(HandleProperty, QVariant::fromValue(handle));
    QObject::connect(widget, &QObject::destroyed, [handle] { handles().remove(handle); });
    return handle;
}

QWidget* widgetOf(Hwnd handle)
{
    return handles().value(handle).data();
}

} // namespace platform
