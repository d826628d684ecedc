#pragma once

#include <cstdint>

enum class Trainer {
    Giovanni, Bruno, Brock, Misty, LtSurge, Erika, Koga, Blaine, Sabrina, Lorelei, Agatha, Lance
};

// The consecutive party slots of one trainer. Slot k (from 1) has its level
// byte at first + 2(k - 1) and its species byte right after it.
struct PartyBlock {
    Trainer trainer;
    std::int32_t first;
    int slotCount;

    constexpr std::int32_t levelOffset(int k) const { return first + 2 * (k - 1); }
    constexpr std::int32_t speciesOffset(int k) const { return levelOffset(k) + 1; }
    constexpr std::int32_t last() const { return first + 2 * slotCount - 1; }
};
