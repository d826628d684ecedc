/*
 * Turns a string of hex digits into single-byte writes at consecutive file offsets. WriteHexBytes
 * pads and splits the string, writeByte opens, writes and closes the file for one pair, and
 * ParseHexPair checks the pair through digitValue, whose -1 marks a character that is no hex
 * digit.
 */
#include "HexFunctions.h"

#include "FileNumbers.h"

namespace HexFunctions {
namespace {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

bool writeByte(int number, const QString& path, std::int64_t offset, QStringView pair, FileRule rule)
{
    using platform::FileNumbers;
    // A byte that cannot be written is known before the file is touched.
    const std::optional<std::uint8_t> value = ParseHexPair(pair);
    if (offset < 0 || !value)
        return false;
    const int error = rule == FileRule::CreateOrExtend ? FileNumbers::OpenForReadWrite(number, path)
                                                       : FileNumbers::OpenExistingForReadWrite(number, path);
    if (error != 0)
        return false;
    const bool written = FileNumbers::Put(number, offset, *value);
    // Close runs even when Put failed, so the number is free again for the next pair; a failure of
    // either makes the byte count as failed.
    const bool closed = FileNumbers::Close(number);
    return written && closed;
}

} // namespace

std::optional<std::uint8_t> ParseHexPair(QStringView pair)
{
    if (pair.size() != 2)
        return std::nullopt;
    const int high = digitValue(pair[0]), low = digitValue(pair[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    // "3A" gives 3 * 16 + 10 = 58; the largest pair gives 255, so the cast loses nothing.
    return std::uint8_t(high * 16 + low);
}

bool WriteHexBytes(const QString& FilePath, std::int32_t Start, const QString& Data, FileRule rule)
{
    if (Data.isEmpty())
        return true;
    // "ABC" becomes "0ABC" and is written as 0x0A, then 0xBC.
    const QString digits = Data.size() % 2 ? QStringLiteral("0") + Data : Data;
    const int number = platform::FileNumbers::FreeFile();

    bool all = true;
    for (qsizetype k = 0; 2 * k < digits.size(); ++k) {
        const std::int64_t offset = std::int64_t(Start) + k;
        // writeByte stands left of &&, so it still runs for later pairs once one has failed.
        all = writeByte(number, FilePath, offset, QStringView(digits).mid(2 * k, 2), rule) && all;
    }
    return all;
}

} // namespace HexFunctions
