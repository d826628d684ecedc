#pragma once

#include <QPushButton>

namespace platform {

// A command button of a form: never a default button, yet Enter presses it
// while it has the focus, just as Space does.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
