/*
 * Runs the open and save dialogs along one path: showDialog() gets an answer from the responder if
 * one is set, otherwise from a real window, and finish() writes it into the caller's record. The
 * responder is shared by both dialogs and stays until it is replaced. Success is returned only
 * after the whole path fits the caller's buffer.
 */
#include "CommonDialogs.h"

#include "AnsiCodePage.h"
#include "DialogSeam.h"
#include "FileDialogWindow.h"
#include "MessageBox.h"
#include "WindowHandles.h"

#include <QFileInfo>
#include <cstring>
#include <utility>

namespace platform {
namespace {

DialogResponder& responder()
{
    static DialogResponder current;
    return current;
}

// Writes text and a NUL into a caller's buffer of `size` bytes; false when it does not fit.
bool copyInto(char* buffer, std::uint32_t size, const QByteArray& text)
{
    // The closing NUL counts too: a text of 4 bytes needs a size of at least 5.
    if (!buffer || std::uint64_t(text.size()) + 1 > size)
        return false;
    std::memcpy(buffer, text.constData(), size_t(text.size()));
    buffer[text.size()] = '\0';
    return true;
}

// A name too long for a message box, shortened in its middle.
QString shortName(const QString& name)
{
    constexpr qsizetype Half = 30;
    // A name of 61 characters stays whole; one of 62 becomes 30, an ellipsis and 30.
    return name.size() <= 2 * Half + 1 ? name : name.left(Half) + QChar(0x2026) + name.right(Half);
}

int finish(OPENFILENAME* record, const DialogAnswer& answer)
{
    if (!answer.chosen || answer.path.isEmpty() || !record->lpstrFile)
        return 0;

    const QByteArray path = toAnsi(answer.path);
    if (!copyInto(record->lpstrFile, record->nMaxFile, path)) {
        // A choice that cannot be handed back must not pass for a cancel.
        MsgBox(QStringLiteral("The path of \"%1\" is too long to be used here: it takes %2 bytes, and at most %3 fit. "
                              "Choose a file with a shorter path.")
                   .arg(shortName(QFileInfo(answer.path).fileName()), QString::number(path.size()),
                        QString::number(record->nMaxFile > 0 ? record->nMaxFile - 1 : 0)),
               widgetOf(record->hwndOwner));
        return 0;
    }

    const QByteArray name = toAnsi(QFileInfo(answer.path).fileName());
    // A title buffer that is null or too small is left as it was, and the call still succeeds.
    copyInto(record->lpstrFileTitle, record->nMaxFileTitle, name);

    // Offsets count bytes of the encoded path, not characters. For "/roms/red.gb" the name starts
    // at 12 - 6 = 6 and the extension at 6 + 3 + 1 = 10; without a dot, the extension offset
    // points at the closing NUL.
    const qsizetype nameOffset = path.size() - name.size();
    const qsizetype dot = name.lastIndexOf('.');
    record->nFilterIndex = answer.filterIndex;
    record->nFileOffset = std::uint16_t(nameOffset);
    record->nFileExtension = std::uint16_t(dot < 0 ? path.size() : nameOffset + dot + 1);
    return 1;
}

int showDialog(DialogKind kind, OPENFILENAME* record)
{
    if (!record)
        return 0;
    if (responder())
        return finish(record, responder()(kind, *record));

    FileDialogWindow dialog(kind, *record, widgetOf(record->hwndOwner));
    return finish(record, dialog.run());
}

} // namespace

void setDialogResponder(DialogResponder next)
{
    responder() = std::move(next);
}

int GetOpenFileNameA(OPENFILENAME* record)
{
    return showDialog(DialogKind::Open, record);
}

int GetSaveFileNameA(OPENFILENAME* record)
{
    return showDialog(DialogKind::Save, record);
}

} // namespace platform
