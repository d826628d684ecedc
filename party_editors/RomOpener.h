#pragma once

#include "PartyBlock.h"
#include "VersionTag.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

// Reads what Open ROM needs from a file: its tag and, for Red and Blue, the
// slots of the given blocks. The file is open only while this runs, and
// nothing of it is kept when it is refused.
namespace RomOpener {

struct Opened {
    VersionTag tag;
    // Each slot byte of the blocks, by its offset.
    QHash<std::int32_t, std::uint8_t> slotBytes;
};

struct Refused {
    enum class Reason { CannotOpen, NotAFile, UnsupportedTag, TooShort, CannotRead };
    Reason reason;
    int error = 0; // errno for CannotOpen
};

std::variant<Opened, Refused> open(const QString& path, const std::vector<PartyBlock>& blocks);

// What the user is told of a refusal.
QString message(const Refused& refused, const QString& path);

} // namespace RomOpener
