#pragma once

#include "EditorDesign.h"
#include "PartyBlock.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Each party combo box of a window with the ROM offset it reads and writes,
// in control order: level1, pkmn1, level2, pkmn2, ...
struct SlotEntry {
    enum class Kind { Level, Species };

    QString combo;
    std::int32_t offset;
    Kind kind;
    int number; // the N of pkmnN / levelN
};

using SlotTable = std::vector<SlotEntry>;

SlotTable slotTableOf(const EditorDesign& design);

// The window's blocks, in the order of its frames.
std::vector<PartyBlock> blocksOf(const EditorDesign& design);

// The order Open ROM reads the table in, as positions in it: the first two
// slots species before level, every further slot level before species.
std::vector<size_t> readOrder(const SlotTable& table);

// The order Open ROM enables the controls in: Save ROM, the five frames,
// Label1, the species and level combo boxes up to 10, then those above 10.
QStringList enablingOrder(const EditorDesign& design);

int slotCountOf(const EditorDesign& design);
