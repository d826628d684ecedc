#pragma once

#include <QFont>
#include <QString>

class QStyle;
class QWidget;

// Forms are laid out in fixed pixels for a compact classic look: their
// controls take the style and default font whose metrics those layouts
// were made for, whatever the desktop's own theme.
namespace platform {

QStyle* formStyle();
QFont formDefaultFont();

// Gives a loaded window and every control in it the form style; controls
// that set it themselves (before filling their lists) are left alone.
void applyFormLook(QWidget* window);

// A font a design names, at its size in points at 96 dots per inch; where
// the face is missing, a plain sans-serif face of the same size and weight.
QFont formFont(const QString& family, double points, bool bold = false);

} // namespace platform
