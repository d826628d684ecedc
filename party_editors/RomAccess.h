#pragma once

#include "HexFunctions.h"
#include "PartyBlock.h"
#include "PartySlot.h"
#include "VersionTag.h"

#include <QString>
#include <optional>
#include <vector>

// The three things the editors do with a ROM file. Reads go through a file
// already open under a platform file number, one byte at its own offset;
// nothing returns for a file too short to hold the bytes asked for, and
// *error then tells a failed read (its errno) from the end of the file (0).
namespace RomAccess {

std::optional<VersionTag> ReadVersionTag(int fileNumber, int* error = nullptr);

std::optional<std::vector<PartySlot>> ReadPartyBlock(int fileNumber, const PartyBlock& block, int* error = nullptr);

// The one byte at offset, as two upper-case hex digits through the byte
// writer, which opens and closes the file around it. A missing ROM is never
// created.
HexFunctions::WriteReport WriteSlotByte(const QString& romPath, std::int32_t offset, std::uint8_t value);

// The two upper-case hex digits of a byte: 5 gives "05", 190 gives "BE".
QString hexDigits(std::uint8_t value);

} // namespace RomAccess
