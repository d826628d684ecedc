#include "ListCombo.h"

namespace platform {

ListCombo::ListCombo(const QStringList& items, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    addItems(items);
    setCurrentIndex(-1);
}

void ListCombo::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

} // namespace platform
