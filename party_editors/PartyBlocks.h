#pragma once

#include "PartyBlock.h"

#include <array>

// Where the twelve trainers' parties lie in a Red or Blue image: the one
// table of these offsets.
namespace PartyBlocks {

inline constexpr std::array<PartyBlock, 12> All{{
    {Trainer::Giovanni, 0x3A291, 5},
    {Trainer::Bruno, 0x3A3AA, 5},
    {Trainer::Brock, 0x3A3B6, 2},
    {Trainer::Misty, 0x3A3BC, 2},
    {Trainer::LtSurge, 0x3A3C2, 3},
    {Trainer::Erika, 0x3A3CA, 3},
    {Trainer::Koga, 0x3A3D2, 4},
    {Trainer::Blaine, 0x3A3DC, 4},
    {Trainer::Sabrina, 0x3A3E6, 4},
    {Trainer::Lorelei, 0x3A4BC, 5},
    {Trainer::Agatha, 0x3A517, 5},
    {Trainer::Lance, 0x3A523, 5},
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
