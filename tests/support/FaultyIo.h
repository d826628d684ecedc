#pragma once

#include <QString>
#include <cstdint>
#include <limits>

// Makes the program's own reads, writes and closes of one file fail with
// EIO, as a failing disk or network share would. A test program that links
// this has those calls routed through it (ld --wrap); Qt's calls and every
// other file are left alone.
namespace FaultyIo {

enum class Call { Read, Write, Close };

class Failing {
public:
    // Reads and writes fail at offsets from `from` to `to`; a close always.
    Failing(Call call, const QString& path, std::int64_t from = 0,
            std::int64_t to = std::numeric_limits<std::int64_t>::max());
    ~Failing();
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;

    // How many calls were made to fail.
    int failures() const;

private:
    int rule_;
};

} // namespace FaultyIo
