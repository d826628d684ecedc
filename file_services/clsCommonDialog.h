#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The open-file and save-file dialogs behind three operations. One record
// serves every call of an object: each call sets only its own fields and
// takes over what the dialog wrote back, so a later call sees what an
// earlier one left (a filter index, a file-title buffer, an extension).
class clsCommonDialog {
public:
    QString ShowOpen(std::int32_t hwnd, QString Title, QString InitDir = QString(),
                     QString Filter = QStringLiteral("All Files (*.*)|*.*|"),
                     const std::int32_t& flags = 0x1804);

    // Throws std::invalid_argument, before anything changes, when FileName
    // is longer than 128 characters.
    QString ShowSave(std::int32_t hwnd, QString Title, QString FileName = QString(),
                     const QString& InitDir = QString(), QString Filter = QString(),
                     const std::int32_t& flags = 0x1802);

    std::int32_t FilterIndex() const { return LastFilterIndex; }

private:
    // The record with its strings held as text; an unset string is nullopt.
    struct Record {
        std::uint32_t lStructSize = 0;
        std::int32_t hwndOwner = 0;
        std::int32_t hInstance = 0;
        std::optional<QString> lpstrFilter;
        std::optional<QString> lpstrCustomFilter;
        std::uint32_t nMaxCustFilter = 0;
        std::uint32_t nFilterIndex = 0;
        std::optional<QString> lpstrFile;
        std::uint32_t nMaxFile = 0;
        std::optional<QString> lpstrFileTitle;
        std::uint32_t nMaxFileTitle = 0;
        std::optional<QString> lpstrInitialDir;
        std::optional<QString> lpstrTitle;
        std::uint32_t Flags = 0;
        std::uint16_t nFileOffset = 0;
        std::uint16_t nFileExtension = 0;
        std::optional<QString> lpstrDefExt;
        std::intptr_t lCustData = 0;
        std::intptr_t lpfnHook = 0;
        std::optional<QString> lpTemplateName;
    };

    enum class Dialog { Open, Save };

    static QString convertFilter(QString filter);
    static QString pathBeforeNul(const std::optional<QString>& buffer);
    bool call(Dialog dialog);

    Record OFN;
    QString LastPath;
    std::int32_t LastFilterIndex = 0;
};
