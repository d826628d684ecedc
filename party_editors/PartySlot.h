#pragma once

#include <cstdint>

// One Pokémon of a trainer's party: its level byte, then its species byte.
struct PartySlot {
    std::uint8_t level = 0;
    std::uint8_t species = 0;

    bool operator==(const PartySlot&) const = default;
};
