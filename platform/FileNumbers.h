#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Files by number, accessed one byte at a time at an offset, as the
// program's file handling expects: a number is taken with FreeFile, a file
// opened under it, read or written at offsets and closed again.
namespace platform {

class FileNumbers {
public:
    static constexpr int Lowest = 1;
    static constexpr int Highest = 255;

    // The lowest number not in use, or 0 when every number is taken.
    static int FreeFile();

    // Opens for reading raw bytes; never creates, never blocks (a FIFO
    // opens at once). Returns 0 or the errno of the failure.
    static int OpenForReading(int number, const QString& path);

    // Opens for reading and writing raw bytes; creates a missing file
    // (its folder must exist). Returns 0 or the errno of the failure.
    static int OpenForReadWrite(int number, const QString& path);

    // Opens an existing file for reading and writing; never creates one.
    static int OpenExistingForReadWrite(int number, const QString& path);

    static bool IsOpen(int number);
    static bool IsRegularFile(int number);
    // The file's length, or nothing (the errno in *error) when the system cannot tell.
    static std::optional<std::int64_t> Length(int number, int* error = nullptr);

    // The byte at a 0-based offset, or nothing past the end or on error;
    // *error then holds the errno of a failed read, or 0 past the end.
    static std::optional<std::uint8_t> Get(int number, std::int64_t offset, int* error = nullptr);

    // Writes one byte at a 0-based offset; past the end extends the file.
    static bool Put(int number, std::int64_t offset, std::uint8_t value);

    // Closes the file and frees the number; false when the close reported
    // an error (a write may then be lost). A number with no file is left alone.
    static bool Close(int number);

private:
    static int open(int number, const QString& path, int flags);
};

} // namespace platform
