#pragma once

#include <QWidget>
#include <functional>

class QMenuBar;

namespace platform {

// A top-level window of a form: an optional menu bar above a client area of
// exactly the designed size. Controls are children of the client area.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(const QString& name, const QString& caption, QSize clientPixels);

    QMenuBar* menuBar();
    QWidget* client() const { return client_; }

    // What the close box in the title bar does: the form's close command.
    std::function<void()> onCloseBox;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace platform
