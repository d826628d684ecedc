#include "ListCombo.h"

#include <QWheelEvent>

namespace platform {

ListCombo::ListCombo(const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    addItems(items);
    setCurrentIndex(-1);
    setFocusPolicy(Qt::StrongFocus);
}

void ListCombo::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a list must not change a Pokémon: only the focused one turns.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ListCombo::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

} // namespace platform
