#pragma once

#include "FormColor.h"

#include <QGroupBox>

namespace platform {

// A frame whose caption has a colour of its own; only the caption takes it,
// never the controls inside. A disabled frame draws its caption greyed.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, FormColor captionColor, QWidget* parent);

    QColor captionColor() const { return captionColor_.resolve(palette()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FormColor captionColor_;
};

} // namespace platform
