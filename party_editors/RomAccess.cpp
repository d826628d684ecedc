/*
 * Reads the version tag and party slots through an open file number, and writes single slot bytes
 * by path. The reads are all or nothing: the first byte that cannot be read ends them without a
 * value. WriteSlotByte needs no open number, as WriteHexBytes opens and closes the file itself.
 */
#include "RomAccess.h"

#include "FileNumbers.h"
#include "HexFunctions.h"

namespace RomAccess {

using platform::FileNumbers;

std::optional<VersionTag> ReadVersionTag(int fileNumber, int* error)
{
    std::array<char, 3> bytes{};
    for (int i = 0; i < VersionTag::Length; ++i) {
        const std::optional<std::uint8_t> byte = FileNumbers::Get(fileNumber, VersionTag::Offset + i, error);
        if (!byte)
            return std::nullopt;
        bytes[size_t(i)] = char(*byte);
    }
    return VersionTag(bytes);
}

std::optional<std::vector<PartySlot>> ReadPartyBlock(int fileNumber, const PartyBlock& block, int* error)
{
    std::vector<PartySlot> party;
    for (int k = 1; k <= block.slotCount; ++k) {
        const auto level = FileNumbers::Get(fileNumber, block.levelOffset(k), error);
        if (!level)
            return std::nullopt;
        const auto species = FileNumbers::Get(fileNumber, block.speciesOffset(k), error);
        if (!species)
            return std::nullopt;
        party.push_back({.level = *level, .species = *species});
    }
    return party;
}

QString hexDigits(std::uint8_t value)
{
    // The high four bits pick the first digit, the low four the second: 0x3A gives 3 and 10, so
    // "3A".
    constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const QChar pair[2] = {QChar(Digits[value >> 4]), QChar(Digits[value & 0xF])};
    return QString(pair, 2);
}

HexFunctions::WriteReport WriteSlotByte(const QString& romPath, std::int32_t offset, std::uint8_t value)
{
    // Two digits make one byte, so the report covers exactly one; a missing ROM counts as failed
    // and is not created.
    return HexFunctions::WriteHexBytes(romPath, offset, hexDigits(value), HexFunctions::FileRule::ExistingFileOnly);
}

} // namespace RomAccess
