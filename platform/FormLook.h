#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace platform {

// Forms are laid out in fixed pixels for a compact classic look; this gives
// a loaded window and every control in it the style and default font whose
// metrics those layouts were made for, whatever the desktop's own theme.
void applyFormLook(QWidget* window);

// A font a design names, at its size in points at 96 dots per inch; where
// the face is missing, a plain sans-serif face of the same size and weight.
QFont formFont(const QString& family, double points, bool bold = false);

} // namespace platform
