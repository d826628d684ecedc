/*
 * Turns a window's design into the names of its combo boxes, their ROM offsets and the orders for
 * reading and enabling them. The trainer frames give the party blocks, and the blocks give slots
 * numbered in one run across the window. The table holds two entries per slot, level first, and
 * readOrder() computes its positions from that layout alone.
 */
#include "SlotTable.h"

#include "PartyBlocks.h"

#include <algorithm>

std::vector<PartyBlock> blocksOf(const EditorDesign& design)
{
    std::vector<PartyBlock> blocks;
    for (const TrainerFrameDesign& frame : design.trainerFrames)
        blocks.push_back(PartyBlocks::of(frame.trainer));
    return blocks;
}

int slotCountOf(const EditorDesign& design)
{
    int count = 0;
    for (const PartyBlock& block : blocksOf(design))
        count += block.slotCount;
    return count;
}

SlotTable slotTableOf(const EditorDesign& design)
{
    SlotTable table;
    int number = 0;
    for (const PartyBlock& block : blocksOf(design)) {
        for (int k = 1; k <= block.slotCount; ++k) {
            // k restarts with each block while number runs on: after a block of 2 slots, the next
            // one begins with k = 1 and number 3.
            ++number;
            table.push_back({.combo = QStringLiteral("level%1").arg(number),
                             .offset = block.levelOffset(k),
                             .kind = SlotEntry::Kind::Level,
                             .number = number});
            table.push_back({.combo = QStringLiteral("pkmn%1").arg(number),
                             .offset = block.speciesOffset(k),
                             .kind = SlotEntry::Kind::Species,
                             .number = number});
        }
    }
    return table;
}

std::vector<size_t> readOrder(const SlotTable& table)
{
    // Positions in the table: slot N has its level at 2(N-1), its species at 2(N-1)+1.
    std::vector<size_t> order;
    // Three slots make six entries, read in the order 1, 3, 0, 2, 4, 5. The min() below keeps the
    // positions inside a table of fewer than two slots.
    const size_t slotTotal = table.size() / 2;
    for (size_t n = 0; n < std::min<size_t>(2, slotTotal); ++n)
        order.push_back(2 * n + 1);
    for (size_t n = 0; n < std::min<size_t>(2, slotTotal); ++n)
        order.push_back(2 * n);
    for (size_t n = 2; n < slotTotal; ++n) {
        order.push_back(2 * n);
        order.push_back(2 * n + 1);
    }
    return order;
}

QStringList enablingOrder(const EditorDesign& design)
{
    const int slotTotal = slotCountOf(design);
    QStringList order{QStringLiteral("cmdSave")};
    for (int n = 1; n <= 5; ++n)
        order << QStringLiteral("Frame%1").arg(n);
    order << QStringLiteral("Label1");
    // With 12 slots this gives pkmn1 to 10, level1 to 10, pkmn11 to 12, then level11 to 12. Up to
    // 10 slots, the second range is empty.
    for (const auto& [first, last] : {std::pair{1, std::min(10, slotTotal)}, std::pair{11, slotTotal}}) {
        for (int n = first; n <= last; ++n)
            order << QStringLiteral("pkmn%1").arg(n);
        for (int n = first; n <= last; ++n)
            order << QStringLiteral("level%1").arg(n);
    }
    return order;
}
