#pragma once

#include <QComboBox>
#include <QStringList>

namespace platform {

// A pick-only drop-down list with a fixed, unsorted item list. Its value is
// the list index of the selected item, or -1 for none.
class ListCombo : public QComboBox {
    Q_OBJECT
public:
    ListCombo(const QStringList& items, QWidget* parent);

    int ListIndex() const { return currentIndex(); }
    // An index outside the list selects nothing.
    void setListIndex(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace platform
