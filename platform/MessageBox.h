#pragma once

#include <QString>
#include <functional>

class QWidget;

// Message boxes as the program shows them: the text, as plain text, one OK
// button, no icon, and the application's name as the title. A test may stand in for the
// user through the responder, and then no box is shown.
namespace platform {

// The box belongs to `owner`, or else to the active window.
void MsgBox(const QString& text, QWidget* owner = nullptr);

using MessageResponder = std::function<void(const QString& title, const QString& text)>;
void setMessageResponder(MessageResponder responder);

} // namespace platform
