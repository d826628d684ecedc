#include "Frame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace platform {

Frame::Frame(const QString& caption, FormColor captionColor, QWidget* parent)
    : QGroupBox(caption, parent)
    , captionColor_(captionColor)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Styles draw the caption with the option's window-text colour; setting
    // it on the option alone keeps it off the controls inside.
    if (isEnabled()) {
        option.textColor = captionColor();
        option.palette.setColor(QPalette::WindowText, option.textColor);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace platform
