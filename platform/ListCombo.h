#pragma once

#include <QComboBox>
#include <QElapsedTimer>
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

    void showPopup() override;

    // The item the typed keys name, from `from` on and round again, or -1.
    // Keys match an item's text less its leading blanks and its "Lv. ",
    // case-insensitively, so typing "mew" or "52" finds " Mew" or "Lv. 52".
    int findTyped(const QString& keys, int from) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool typesText(const QKeyEvent* event);
    static bool isSearchKey(const QKeyEvent* event);
    static bool hasCommandModifier(const QKeyEvent* event);
    // The item typed keys lead to from `current`, or -1; false if the key types nothing.
    bool typeKey(const QKeyEvent* event, int current, int* found);

    QString typed_;
    QElapsedTimer lastKey_;
};

} // namespace platform
