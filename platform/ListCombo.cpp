#include "ListCombo.h"

#include "FormLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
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

void ListCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A form control looks as its own Enabled property says: one that only
    // sits in a disabled frame is drawn enabled, though it takes no input.
    if (!isEnabled() && !testAttribute(Qt::WA_ForceDisabled)) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(!isVisible() || isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        painter.setPen(option.palette.color(foregroundRole()));
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    QString text = option.currentText;
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        // No item: set apart from the items, unless the focus highlight owns the field.
        if (!(option.state & QStyle::State_HasFocus))
            painter.setPen(option.palette.placeholderText().color());
        text = placeholderText();
    }
    if (text.isEmpty())
        return;
    // The whole edit field, without the style's inset: in a designed width
    // "Lv. 100" just fits, and a clipped "Lv. 10" would tell the wrong level.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(field);
    style()->drawItemText(&painter, field, Qt::AlignLeft | Qt::AlignVCenter, option.palette,
                          option.state & QStyle::State_Enabled, text);
}

void ListCombo::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a list must not change a Pokémon: only the focused one turns.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ListCombo::showPopup()
{
    // Wide enough for its longest item, whatever the designed width.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + scrollBar + 2 * view()->frameWidth());
    view()->removeEventFilter(this);
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

namespace {

QString searchable(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("Lv. ")))
        text.remove(0, 4);
    return text;
}

} // namespace

int ListCombo::findTyped(const QString& keys, int from) const
{
    if (keys.isEmpty() || count() == 0)
        return -1;
    for (int step = 0; step < count(); ++step) {
        const int index = (std::max(from, 0) + step) % count();
        if (searchable(itemText(index)).startsWith(keys, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

bool ListCombo::typeKey(const QKeyEvent* event, int current, int* found)
{
    if (!isSearchKey(event))
        return false;
    const QString text = event->text();
    // Keys typed in quick succession spell one name; a pause starts a new one.
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    lastKey_.start();
    typed_ += text;
    if (typed_.size() == text.size()) {
        *found = findTyped(typed_, current + 1);
        return true;
    }
    *found = findTyped(typed_, current);
    // One key pressed again and again steps through the items it starts,
    // unless the keys spell an item ("11" is Lv. 11).
    if (*found < 0 && typed_.count(typed_.at(0)) == typed_.size())
        *found = findTyped(typed_.left(1), current + 1);
    return true;
}

bool ListCombo::typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool ListCombo::isSearchKey(const QKeyEvent* event)
{
    return typesText(event) && !event->text().at(0).isSpace() && !hasCommandModifier(event);
}

bool ListCombo::hasCommandModifier(const QKeyEvent* event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

void ListCombo::keyPressEvent(QKeyEvent* event)
{
    // A shortcut is never a search, not even the box's own search of raw texts.
    if (hasCommandModifier(event) && typesText(event)) {
        event->ignore();
        return;
    }
    int found = -1;
    if (!typeKey(event, currentIndex(), &found)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (found >= 0)
        setCurrentIndex(found);
    event->accept();
}

bool ListCombo::eventFilter(QObject* watched, QEvent* event)
{
    // The open list searches the same way as the closed box.
    if (watched == view() && event->type() == QEvent::KeyPress) {
        int found = -1;
        if (typeKey(static_cast<QKeyEvent*>(event), view()->currentIndex().row(), &found)) {
            if (found >= 0)
                view()->setCurrentIndex(model()->index(found, modelColumn()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ListCombo::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

} // namespace platform
