#pragma once

#include "HexFunctions.h"
#include "PartyBlock.h"
#include "RomOpener.h"
#include "SlotBaseline.h"
#include "VersionTag.h"

#include <QString>
#include <cstdint>
#include <vector>

// Save ROM's work on the file: it writes the chosen bytes only over a file
// that still holds the tag read at Open and what the window last read or
// wrote at each of its slots, and tells what became of every byte.
namespace RomSaver {

struct Choice {
    std::int32_t offset;
    std::uint8_t value;
};

struct Result {
    enum class Kind { Saved, Refused, Changed, Incomplete };
    Kind kind;
    RomOpener::Refused refused{}; // why, when Refused
    HexFunctions::WriteReport writes{};
};

// The baseline follows each byte that was written, so saving twice works.
Result save(const QString& path, const VersionTag& tag, const std::vector<PartyBlock>& blocks,
            const std::vector<Choice>& choices, SlotBaseline& baseline);

// What the user is told, worded from what is known of the file.
QString message(const Result& result, const QString& path);

} // namespace RomSaver
