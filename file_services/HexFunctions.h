#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace HexFunctions {

// Writes the bytes that Data spells as hex digit pairs into the file at
// FilePath, the first at 0-based offset Start and each next one at the next
// offset; an odd-length Data counts as led by "0". The file is opened and
// closed around every byte, and a missing file is created. A byte that
// cannot be written (unopenable file, offset below 0, a pair that is not
// hex) is skipped and the rest are still written. Nothing is reported to
// the user; the result tells whether every byte was written.
//
// With ExistingFileOnly a missing file is not created: its bytes fail.
enum class FileRule { CreateOrExtend, ExistingFileOnly };

bool WriteHexBytes(const QString& FilePath, std::int32_t Start, const QString& Data,
                   FileRule rule = FileRule::CreateOrExtend);

// The byte two hex digits spell (0-9, A-F in either case), or nothing.
std::optional<std::uint8_t> ParseHexPair(QStringView pair);

} // namespace HexFunctions
