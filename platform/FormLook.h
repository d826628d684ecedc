#pragma once

class QWidget;

namespace platform {

// Forms are laid out in fixed pixels for a compact classic look; this gives
// a loaded window and every control in it the style and default font whose
// metrics those layouts were made for, whatever the desktop's own theme.
void applyFormLook(QWidget* window);

} // namespace platform
