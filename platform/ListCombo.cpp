#include "ListCombo.h"

#include "FormLook.h"

#include <QWheelEvent>

namespace platform {

ListCombo::ListCombo(const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    // Styled before the list is filled: restyling a full list lays it out again.
    if (QStyle* style = formStyle())
        setStyle(style);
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
