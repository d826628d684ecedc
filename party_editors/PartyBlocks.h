#pragma once

#include "PartyBlock.h"

#include <array>

// Where the twelve trainers' parties lie in a Red or Blue image: the one
// table of these offsets.
namespace PartyBlocks {

inline constexpr std::array<PartyBlock, 12> All{{
    {.trainer = Trainer::Giovanni, .first = 0x3A291, .slotCount = 5},
    {.trainer = Trainer::Bruno, .first = 0x3A3AA, .slotCount = 5},
    {.trainer = Trainer::Brock, .first = 0x3A3B6, .slotCount = 2},
    {.trainer = Trainer::Misty, .first = 0x3A3BC, .slotCount = 2},
    {.trainer = Trainer::LtSurge, .first = 0x3A3C2, .slotCount = 3},
    {.trainer = Trainer::Erika, .first = 0x3A3CA, .slotCount = 3},
    {.trainer = Trainer::Koga, .first = 0x3A3D2, .slotCount = 4},
    {.trainer = Trainer::Blaine, .first = 0x3A3DC, .slotCount = 4},
    {.trainer = Trainer::Sabrina, .first = 0x3A3E6, .slotCount = 4},
    {.trainer = Trainer::Lorelei, .first = 0x3A4BC, .slotCount = 5},
    {.trainer = Trainer::Agatha, .first = 0x3A517, .slotCount = 5},
    {.trainer = Trainer::Lance, .first = 0x3A523, .slotCount = 5},
}};

constexpr const PartyBlock& of(Trainer trainer)
{
    for (const PartyBlock& block : All) {
        if (block.trainer == trainer)
            return block;
    }
    return All[0]; // unreachable: every trainer has a row
}

// The shortest image that holds every slot byte: one past the highest.
constexpr std::int64_t minimumImageLength()
{
    std::int64_t end = 0;
    for (const PartyBlock& block : All)
        end = block.last() + 1 > end ? block.last() + 1 : end;
    return end;
}

} // namespace PartyBlocks
