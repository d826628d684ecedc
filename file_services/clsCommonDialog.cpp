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
        return platform::fromAnsi(bytes.constData(), length);
    }

    bool set;
    QByteArray bytes; // QByteArray keeps a NUL after its last byte
    qsizetype length;
};

} // namespace

QString clsCommonDialog::convertFilter(QString filter)
{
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

bool clsCommonDialog::call(Dialog dialog)
{
    AnsiField filter(OFN.lpstrFilter), customFilter(OFN.lpstrCustomFilter), file(OFN.lpstrFile),
        fileTitle(OFN.lpstrFileTitle), initialDir(OFN.lpstrInitialDir), title(OFN.lpstrTitle),
        defExt(OFN.lpstrDefExt), templateName(OFN.lpTemplateName);

    platform::OPENFILENAME copy;
    copy.lStructSize = OFN.lStructSize;
    copy.hwndOwner = OFN.hwndOwner;
    copy.hInstance = OFN.hInstance;
    copy.lpstrFilter = filter.data();
    copy.lpstrCustomFilter = customFilter.data();
    copy.nMaxCustFilter = OFN.nMaxCustFilter;
    copy.nFilterIndex = OFN.nFilterIndex;
    copy.lpstrFile = file.data();
    copy.nMaxFile = OFN.nMaxFile;
    copy.lpstrFileTitle = fileTitle.data();
    copy.nMaxFileTitle = OFN.nMaxFileTitle;
    copy.lpstrInitialDir = initialDir.data();
    copy.lpstrTitle = title.data();
    copy.Flags = OFN.Flags;
    copy.nFileOffset = OFN.nFileOffset;
    copy.nFileExtension = OFN.nFileExtension;
    copy.lpstrDefExt = defExt.data();
    copy.lCustData = OFN.lCustData;
    copy.lpfnHook = OFN.lpfnHook;
    copy.lpTemplateName = templateName.data();

    const int result = dialog == Dialog::Open ? platform::GetOpenFileNameA(&copy)
                                              : platform::GetSaveFileNameA(&copy);

    OFN.lStructSize = copy.lStructSize;
    OFN.hwndOwner = copy.hwndOwner;
    OFN.hInstance = copy.hInstance;
    OFN.lpstrFilter = filter.back();
    OFN.lpstrCustomFilter = customFilter.back();
    OFN.nMaxCustFilter = copy.nMaxCustFilter;
    OFN.nFilterIndex = copy.nFilterIndex;
    OFN.lpstrFile = file.back();
    OFN.nMaxFile = copy.nMaxFile;
    OFN.lpstrFileTitle = fileTitle.back();
    OFN.nMaxFileTitle = copy.nMaxFileTitle;
    OFN.lpstrInitialDir = initialDir.back();
    OFN.lpstrTitle = title.back();
    OFN.Flags = copy.Flags;
    OFN.nFileOffset = copy.nFileOffset;
    OFN.nFileExtension = copy.nFileExtension;
    OFN.lpstrDefExt = defExt.back();
    OFN.lCustData = copy.lCustData;
    OFN.lpfnHook = copy.lpfnHook;
    OFN.lpTemplateName = templateName.back();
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
    OFN.lpstrFile = QString(254, u' ');
    OFN.nMaxFile = 255;
    OFN.lpstrFileTitle = QString(254, u' ');
    OFN.nMaxFileTitle = 255;
    OFN.lpstrInitialDir = InitDir;
    OFN.lpstrTitle = Title;
    OFN.Flags = std::uint32_t(flags);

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
    if (FileName.size() > SaveBufferLength)
        throw std::invalid_argument("clsCommonDialog::ShowSave: FileName is longer than 128 characters");
    Filter = convertFilter(Filter);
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
