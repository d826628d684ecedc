/*
 * Shows the system's open and save dialogs and returns the chosen path, or an empty string on
 * cancel. ShowOpen and ShowSave fill the shared OFN record, then call() copies it into a temporary
 * 8-bit record, runs the dialog and copies everything back. The path is then cut at its first NUL.
 * OFN lives as long as the object, so a field that one operation does not set keeps its value from
 * the call before.
 */
#include "clsCommonDialog.h"

#include "AnsiCodePage.h"
#include "CommonDialogs.h"
#include "WindowHandles.h"

#include <QByteArray>
#include <stdexcept>

namespace {

constexpr qsizetype SaveBufferLength = 128;

// One string field of the temporary record: its bytes, a terminating NUL,
// and the length to convert back afterwards.
struct AnsiField {
    // The initialisers depend on the declaration order of the members: bytes reads set, and length
    // reads bytes.
    explicit AnsiField(const std::optional<QString>& text)
        : set(text.has_value())
        , bytes(set ? platform::toAnsi(*text) : QByteArray())
        , length(bytes.size())
    {
    }
    char* data() { return set ? bytes.data() : nullptr; }
    std::optional<QString> back() const
    {
        if (!set)
            return std::nullopt;
        // Converts the whole original length, not just up to the first NUL, so the NULs inside a
        // filter list survive the round trip.
        return platform::fromAnsi(bytes.constData(), length);
    }

    bool set;
    QByteArray bytes; // QByteArray keeps a NUL after its last byte
    qsizetype length;
};

} // namespace

QString clsCommonDialog::convertFilter(QString filter)
{
    // "GB ROMs (*.gb)|*.gb" becomes two strings, each ended by a NUL. The NUL that AnsiField keeps
    // after the last byte then closes the list, since the dialog expects two at the end.
    filter.replace(u'|', QChar(u'\0'));
    if (!filter.endsWith(QChar(u'\0')))
        filter.append(QChar(u'\0'));
    return filter;
}

QString clsCommonDialog::pathBeforeNul(const std::optional<QString>& buffer)
{
    if (!buffer)
        return QString();
    const qsizetype nul = buffer->indexOf(QChar(u'\0'));
    return nul < 0 ? *buffer : buffer->left(nul);
}

// The record's fields, each named once: numbers travel as they are,
// strings through 8-bit copies.
#define OFN_NUMBER_FIELDS(X)                                                                                         \
    X(lStructSize) X(hwndOwner) X(hInstance) X(nMaxCustFilter) X(nFilterIndex) X(nMaxFile) X(nMaxFileTitle) X(Flags) \
    X(nFileOffset) X(nFileExtension) X(lCustData) X(lpfnHook)
#define OFN_STRING_FIELDS(X)                                                                                         \
    X(lpstrFilter) X(lpstrCustomFilter) X(lpstrFile) X(lpstrFileTitle) X(lpstrInitialDir) X(lpstrTitle)             \
    X(lpstrDefExt) X(lpTemplateName)

bool clsCommonDialog::call(Dialog dialog)
{
// These copies must stay alive until the strings are read back, because the record handed to the
// dialog points into their buffers.
#define OFN_MAKE_COPY(field) AnsiField field##Copy(OFN.field);
    OFN_STRING_FIELDS(OFN_MAKE_COPY)

    platform::OPENFILENAME copy;
#define OFN_NUMBER_IN(field) copy.field = OFN.field;
#define OFN_STRING_IN(field) copy.field = field##Copy.data();
    OFN_NUMBER_FIELDS(OFN_NUMBER_IN)
    OFN_STRING_FIELDS(OFN_STRING_IN)

    const int result = dialog == Dialog::Open ? platform::GetOpenFileNameA(&copy)
                                              : platform::GetSaveFileNameA(&copy);

    // Whatever the result, the record takes over all the dialog left in it.
#define OFN_NUMBER_OUT(field) OFN.field = copy.field;
#define OFN_STRING_OUT(field) OFN.field = field##Copy.back();
    OFN_NUMBER_FIELDS(OFN_NUMBER_OUT)
    OFN_STRING_FIELDS(OFN_STRING_OUT)
    return result != 0;
}

QString clsCommonDialog::ShowOpen(std::int32_t hwnd, QString Title, QString InitDir, QString Filter,
                                  const std::int32_t& flags)
{
    Filter = convertFilter(Filter);
    if (InitDir.isEmpty())
        InitDir = LastPath;

    OFN.lStructSize = platform::OpenFileNameSize;
    OFN.hwndOwner = hwnd;
    OFN.hInstance = platform::ProgramInstance;
    OFN.lpstrFilter = Filter;
    // Blanks up to the buffer's NUL; sized so that no path the system can name is cut.
    OFN.lpstrFile = QString(qsizetype(platform::MaxPathBuffer) - 1, u' ');
    // The size counts the terminating NUL, hence the string of one character less above.
    OFN.nMaxFile = platform::MaxPathBuffer;
    OFN.lpstrFileTitle = QString(qsizetype(platform::MaxFileNameBuffer) - 1, u' ');
    OFN.nMaxFileTitle = platform::MaxFileNameBuffer;
    OFN.lpstrInitialDir = InitDir;
    OFN.lpstrTitle = Title;
    OFN.Flags = std::uint32_t(flags);

    // On a cancel LastPath and LastFilterIndex stay as they were, though OFN has already taken
    // over what the dialog left.
    const QString result = call(Dialog::Open) ? pathBeforeNul(OFN.lpstrFile) : QString();
    if (!result.isEmpty()) {
        LastPath = result;
        LastFilterIndex = std::int32_t(OFN.nFilterIndex);
    }
    return result;
}

QString clsCommonDialog::ShowSave(std::int32_t hwnd, QString Title, QString FileName, const QString& InitDir,
                                  QString Filter, const std::int32_t& flags)
{
    // Checked first, because the padding below needs a count that is not negative.
    if (FileName.size() > SaveBufferLength)
        throw std::invalid_argument("clsCommonDialog::ShowSave: FileName is longer than 128 characters");
    Filter = convertFilter(Filter);
    // Pads the name to the full buffer: "a.gb" has 4 characters and gets 124 NULs, which leaves
    // the dialog room for a longer path.
    FileName.append(QString(SaveBufferLength - FileName.size(), QChar(u'\0')));

    OFN.lStructSize = platform::OpenFileNameSize;
    OFN.hwndOwner = hwnd;
    OFN.hInstance = platform::ProgramInstance;
    OFN.lpstrFilter = Filter;
    OFN.lpstrFile = FileName;
    OFN.nMaxFile = std::uint32_t(SaveBufferLength);
    OFN.lpstrInitialDir = InitDir;
    OFN.lpstrTitle = Title;
    OFN.Flags = std::uint32_t(flags);
    OFN.lpstrDefExt = QStringLiteral(".gpl");

    if (!call(Dialog::Save))
        return QString();
    LastFilterIndex = std::int32_t(OFN.nFilterIndex);
    return pathBeforeNul(OFN.lpstrFile);
}
