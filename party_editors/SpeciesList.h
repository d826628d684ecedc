#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The species a species combo box offers. An item's index is the species
// byte itself (0x00 to 0xBE), so items are never sorted or looked up by text.
namespace SpeciesList {

inline constexpr int Count = 191;

// A copy of the list in which one item is spelled another way.
struct Variant {
    int code;
    const char* text;
};

inline constexpr Variant Rhyhorn{.code = 0x12, .text = " Rhyhorn"};
inline constexpr Variant Aerodactyl{.code = 0xAB, .text = " Aerodactyl"};

QString item(int code);
QStringList items();
QStringList items(const std::optional<Variant>& variant);

} // namespace SpeciesList
