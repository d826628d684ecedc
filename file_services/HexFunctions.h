#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace HexFunctions {

// What became of the bytes of one call. A byte counts as written only when
// it reached the file and the file then closed cleanly; one whose close
// reported an error may or may not be in the file.
struct WriteReport {
    int written = 0;
    int unconfirmed = 0;
    int failed = 0;

    int total() const { return written + unconfirmed + failed; }
    bool complete() const { return unconfirmed == 0 && failed == 0; }
    WriteReport& operator+=(const WriteReport& other);
};

// Writes the bytes that Data spells as hex digit pairs into the file at
// FilePath, the first at 0-based offset Start and each next one at the next
// offset; an odd-length Data counts as led by "0". The file is opened and
// closed around every byte, and a missing file is created. A byte that
// cannot be written (unopenable file, offset below 0, a pair that is not
// hex) is skipped and the rest are still written. Nothing is reported to
// the user; the report tells what became of the bytes.
//
// With ExistingFileOnly a missing file is not created: its bytes fail.
enum class FileRule { CreateOrExtend, ExistingFileOnly };

WriteReport WriteHexBytes(const QString& FilePath, std::int32_t Start, const QString& Data,
                          FileRule rule = FileRule::CreateOrExtend);

// The byte two hex digits spell (0-9, A-F in either case), or nothing.
std::optional<std::uint8_t> ParseHexPair(QStringView pair);

} // namespace HexFunctions
