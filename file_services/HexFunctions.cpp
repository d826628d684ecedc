#include "HexFunctions.h"

#include "FileNumbers.h"

#include <cctype>
#include <optional>

namespace HexFunctions {
namespace {

std::optional<std::uint8_t> hexPair(QStringView pair)
{
    bool ok = false;
    const uint value = pair.toUInt(&ok, 16);
    // toUInt would take a sign or blanks; only two hex digits make a byte.
    if (!ok || !isxdigit(pair[0].toLatin1()) || !isxdigit(pair[1].toLatin1()))
        return std::nullopt;
    return std::uint8_t(value);
}

bool writeByte(int number, const QString& path, std::int64_t offset, QStringView pair)
{
    using platform::FileNumbers;
    // A byte that cannot be written is known before the file is touched.
    const std::optional<std::uint8_t> value = hexPair(pair);
    if (offset < 0 || !value)
        return false;
    if (FileNumbers::OpenForReadWrite(number, path) != 0)
        return false;
    const bool written = FileNumbers::Put(number, offset, *value);
    const bool closed = FileNumbers::Close(number);
    return written && closed;
}

} // namespace

bool WriteHexBytes(const QString& FilePath, std::int32_t Start, const QString& Data)
{
    if (Data.isEmpty())
        return true;
    const QString digits = Data.size() % 2 ? QStringLiteral("0") + Data : Data;
    const int number = platform::FileNumbers::FreeFile();

    bool all = true;
    for (qsizetype k = 0; 2 * k < digits.size(); ++k) {
        const std::int64_t offset = std::int64_t(Start) + k;
        all = writeByte(number, FilePath, offset, QStringView(digits).mid(2 * k, 2)) && all;
    }
    return all;
}

} // namespace HexFunctions
