/*
 * Matches the tag's bytes against the known games; the slot check builds on that match, and a game
 * found this way can be turned into its caption.
 */
#include "VersionTag.h"

#include <cstring>

std::optional<VersionTag::Game> VersionTag::game() const
{
    // The length is explicit because bytes_ has no closing NUL.
    if (std::memcmp(bytes_.data(), "RED", 3) == 0)
        return Game::Red;
    if (std::memcmp(bytes_.data(), "BLU", 3) == 0)
        return Game::Blue;
    if (std::memcmp(bytes_.data(), "GRE", 3) == 0)
        return Game::Green;
    return std::nullopt;
}

bool VersionTag::hasPartySlots() const
{
    const std::optional<Game> known = game();
    // An unknown tag is an empty optional, which equals neither game.
    return known == Game::Red || known == Game::Blue;
}

QString gameCaption(VersionTag::Game game)
{
    switch (game) {
    case VersionTag::Game::Red:
        return QStringLiteral("Pokémon Red");
    case VersionTag::Game::Blue:
        return QStringLiteral("Pokémon Blue");
    case VersionTag::Game::Green:
        break;
    }
    return QStringLiteral("Pokémon Green");
}
