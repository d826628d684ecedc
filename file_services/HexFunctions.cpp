/*
 * Writes bytes given as hex text into a file. WriteHexBytes cuts the text into pairs and hands
 * each to writeByte, which decodes it through ParseHexPair, opens the file, puts the byte and
 * closes the file again. The one-byte reports add up to the report of the call. One file number
 * serves the whole call, so each byte's close must come before the next open.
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

WriteReport writeByte(int number, const QString& path, std::int64_t offset, QStringView pair, FileRule rule)
{
    using platform::FileNumbers;
    const WriteReport failed{.failed = 1};
    // A byte that cannot be written is known before the file is touched.
    const std::optional<std::uint8_t> value = ParseHexPair(pair);
    if (offset < 0 || !value)
        return failed;
    const int error = rule == FileRule::CreateOrExtend ? FileNumbers::OpenForReadWrite(number, path)
                                                       : FileNumbers::OpenExistingForReadWrite(number, path);
    if (error != 0)
        return failed;
    const bool put = FileNumbers::Put(number, offset, *value);
    // Close follows even a failed put, since the next byte opens the same number again.
    const bool closed = FileNumbers::Close(number);
    if (!put)
        return failed;
    // The byte reached the file; a failed close leaves open whether it stays.
    return closed ? WriteReport{.written = 1} : WriteReport{.unconfirmed = 1};
}

} // namespace

WriteReport& WriteReport::operator+=(const WriteReport& other)
{
    written += other.written;
    unconfirmed += other.unconfirmed;
    failed += other.failed;
    return *this;
}

std::optional<std::uint8_t> ParseHexPair(QStringView pair)
{
    if (pair.size() != 2)
        return std::nullopt;
    const int high = digitValue(pair[0]), low = digitValue(pair[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    // For "3A" this is 3 * 16 + 10 = 58; the largest pair, "FF", gives 255 and still fits the
    // byte.
    return std::uint8_t(high * 16 + low);
}

WriteReport WriteHexBytes(const QString& FilePath, std::int32_t Start, const QString& Data, FileRule rule)
{
    WriteReport report;
    if (Data.isEmpty())
        return report;
    // The leading zero keeps the pairs aligned from the right: "7B1" becomes "07B1", the bytes
    // 0x07 and 0xB1.
    const QString digits = Data.size() % 2 ? QStringLiteral("0") + Data : Data;
    const int number = platform::FileNumbers::FreeFile();

    for (qsizetype k = 0; 2 * k < digits.size(); ++k) {
        // Widened before the addition, so a Start near the top of the 32-bit range cannot
        // overflow. With Start at -1 the first byte fails and the second goes to offset 0.
        const std::int64_t offset = std::int64_t(Start) + k;
        report += writeByte(number, FilePath, offset, QStringView(digits).mid(2 * k, 2), rule);
    }
    return report;
}

} // namespace HexFunctions
