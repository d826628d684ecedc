#pragma once

#include <QString>
#include <array>
#include <optional>

// The three bytes at 0x13C-0x13E of a cartridge header: the 9th to 11th
// characters of its title. Compared exactly, byte for byte.
class VersionTag {
public:
    static constexpr std::int64_t Offset = 0x13C;
    static constexpr int Length = 3;

    enum class Game { Red, Blue, Green };

    explicit VersionTag(std::array<char, 3> bytes) : bytes_(bytes) {}
    static VersionTag fromText(const char (&text)[4]) { return VersionTag({text[0], text[1], text[2]}); }

    // The game a known tag names: "RED", "BLU" or "GRE"; nothing otherwise.
    std::optional<Game> game() const;
    bool isKnown() const { return game().has_value(); }
    // Red and Blue share the layout of the party blocks; Green has none here.
    bool hasPartySlots() const;

    // The three characters as Latin-1 text, for messages and tests.
    QString text() const { return QString::fromLatin1(bytes_.data(), Length); }

    bool operator==(const VersionTag&) const = default;

private:
    std::array<char, 3> bytes_;
};

// What the version label shows for a known game.
QString gameCaption(VersionTag::Game game);
