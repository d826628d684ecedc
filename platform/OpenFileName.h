#pragma once

#include <climits>
#include <cstdint>

// The common-dialog record, laid out field by field in its published order.
// Strings are 8-bit strings in the layer's ANSI code page (UTF-8); a null
// pointer is a string that was never set.
namespace platform {

using Hwnd = std::int32_t;
using Hinstance = std::int32_t;

struct OPENFILENAME {
    std::uint32_t lStructSize = 0;
    Hwnd hwndOwner = 0;
    Hinstance hInstance = 0;
    const char* lpstrFilter = nullptr;
    char* lpstrCustomFilter = nullptr;
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 0;
    char* lpstrFile = nullptr;
    std::uint32_t nMaxFile = 0;
    char* lpstrFileTitle = nullptr;
    std::uint32_t nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    std::uint32_t Flags = 0;
    std::uint16_t nFileOffset = 0;
    std::uint16_t nFileExtension = 0;
    const char* lpstrDefExt = nullptr;
    std::intptr_t lCustData = 0;
    std::intptr_t lpfnHook = 0;
    const char* lpTemplateName = nullptr;
};

// The record's size in its 32-bit form, which callers put into lStructSize.
inline constexpr std::uint32_t OpenFileNameSize = 76;

// Buffer sizes, terminating NUL included, that hold any path and any file
// name the system can name.
inline constexpr std::uint32_t MaxPathBuffer = PATH_MAX;
inline constexpr std::uint32_t MaxFileNameBuffer = NAME_MAX + 1;

inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

} // namespace platform
