#pragma once

#include "OpenFileName.h"

class QWidget;

// 32-bit handles for windows, so that records and callers can name a window
// by number, as the dialogs' owner does.
namespace platform {

// The running program's instance handle: fixed, nonzero.
inline constexpr Hinstance ProgramInstance = 0x00400000;

// The handle of a widget's window, made on first request and kept for the
// widget's life. A null widget has the handle 0.
Hwnd handleOf(QWidget* widget);

// The window a handle names, or null when it names none (any more).
QWidget* widgetOf(Hwnd handle);

} // namespace platform
