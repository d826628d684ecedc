#pragma once

#include "PartyBlock.h"
#include "VersionTag.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

// Reads a ROM's tag and, for Red and Blue, the slot bytes of the given
// blocks: what Open ROM shows, and what Save ROM checks before it writes.
// The file is open only while this runs, and nothing of it is kept when it
// is refused.
namespace RomOpener {

struct Opened {
    VersionTag tag;
    // Each slot byte of the blocks, by its offset.
    QHash<std::int32_t, std::uint8_t> slotBytes;
};

struct Refused {
    enum class Reason { CannotOpen, NotAFile, UnsupportedTag, TooShort, CannotRead };
    Reason reason;
    int error = 0; // errno for CannotOpen and CannotRead; 0 when the system gave none
};

std::variant<Opened, Refused> open(const QString& path, const std::vector<PartyBlock>& blocks);

// What the user is told when Open ROM refuses a file.
QString message(const Refused& refused, const QString& path);

// The system's reason for an errno, as a message shows it.
QString reasonOf(int error);

} // namespace RomOpener
