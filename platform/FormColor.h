#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

// A control's colour: fixed RGB, or a colour of the user's colour scheme,
// taken from the palette when the control is drawn.
namespace platform {

class FormColor {
public:
    static FormColor rgb(int r, int g, int b) { return FormColor(QColor(r, g, b)); }
    static FormColor system(QPalette::ColorRole role) { return FormColor(role); }

    QColor resolve(const QPalette& palette) const
    {
        if (const QColor* fixed = std::get_if<QColor>(&value_))
            return *fixed;
        return palette.color(QPalette::Active, std::get<QPalette::ColorRole>(value_));
    }

private:
    explicit FormColor(std::variant<QColor, QPalette::ColorRole> value) : value_(value) {}
    std::variant<QColor, QPalette::ColorRole> value_;
};

} // namespace platform
