#include "FormWindow.h"

#include "FormLook.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace platform {

FormWindow::FormWindow(const QString& name, const QString& caption, QSize clientPixels)
    : client_(new QWidget(this))
{
    // Set before any control exists, so that each takes it as it is made.
    setFont(formDefaultFont());
    setObjectName(name);
    setWindowTitle(caption);
    client_->setObjectName(name + QStringLiteral("_client"));
    client_->setFixedSize(clientPixels);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
}

QMenuBar* FormWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // The client area sits below the bar on every desktop, global menus included.
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides: its close command unloads the window.
    event->ignore();
    if (onCloseBox)
        onCloseBox();
}

} // namespace platform
