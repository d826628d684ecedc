/*
 * Shows a modal message box, or hands its title and text to a replaceable responder kept for the
 * whole process.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace platform {
namespace {

MessageResponder& responder()
{
    static MessageResponder current;
    return current;
}

} // namespace

void setMessageResponder(MessageResponder next)
{
    // An empty function brings the real boxes back, since MsgBox tests the responder before
    // calling it.
    responder() = std::move(next);
}

void MsgBox(const QString& text, QWidget* owner)
{
    const QString title = QGuiApplication::applicationDisplayName();
    if (responder()) {
        responder()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner ? owner : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    // Texts name files, and a file name is never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
