/*
 * Maps small file numbers to POSIX descriptors through one process-wide table that all the methods
 * share. The three opening methods differ only in the flags they pass to open, which fills a slot;
 * Close empties it again. Reads and writes give their own offset to pread and pwrite, so no call
 * depends on a file position left by another. Failures come back as errno values, empty results or
 * false.
 */
#include "FileNumbers.h"

#include "AnsiCodePage.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Slot 0 stays unused so that a number indexes the table directly; -1 marks a free slot, because 0
// is a valid descriptor.
std::array<int, FileNumbers::Highest + 1>& table()
{
    static std::array<int, FileNumbers::Highest + 1> descriptors = [] {
        std::array<int, FileNumbers::Highest + 1> all;
        all.fill(-1);
        return all;
    }();
    return descriptors;
}

int descriptor(int number)
{
    if (number < FileNumbers::Lowest || number > FileNumbers::Highest)
        return -1;
    return table()[size_t(number)];
}

} // namespace

int FileNumbers::FreeFile()
{
    // Nothing is reserved here: until open succeeds, a second call gives the same number again.
    for (int n = Lowest; n <= Highest; ++n) {
        if (table()[size_t(n)] < 0)
            return n;
    }
    return 0;
}

int FileNumbers::open(int number, const QString& path, int flags)
{
    // 0 is what FreeFile gives when every number is taken.
    if (number == 0)
        return EMFILE;
    if (number < Lowest || number > Highest)
        return EBADF;
    if (table()[size_t(number)] >= 0)
        return EBUSY;
    const QByteArray name = toAnsi(path);
    if (name.isEmpty())
        return ENOENT;
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY stops a
        // terminal from becoming the controlling one. The mode counts only with O_CREAT and is
        // narrowed by the umask.
        fd = ::open(name.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    table()[size_t(number)] = fd;
    return 0;
}

int FileNumbers::OpenForReading(int number, const QString& path)
{
    return open(number, path, O_RDONLY);
}

int FileNumbers::OpenForReadWrite(int number, const QString& path)
{
    return open(number, path, O_RDWR | O_CREAT);
}

int FileNumbers::OpenExistingForReadWrite(int number, const QString& path)
{
    return open(number, path, O_RDWR);
}

bool FileNumbers::IsOpen(int number)
{
    return descriptor(number) >= 0;
}

bool FileNumbers::IsRegularFile(int number)
{
    struct stat info {};
    return descriptor(number) >= 0 && ::fstat(descriptor(number), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::int64_t> FileNumbers::Length(int number, int* error)
{
    struct stat info {};
    const int fd = descriptor(number);
    const int failure = fd < 0 ? EBADF : ::fstat(fd, &info) != 0 ? errno : 0;
    if (error)
        *error = failure;
    if (failure != 0)
        return std::nullopt;
    return std::int64_t(info.st_size);
}

std::optional<std::uint8_t> FileNumbers::Get(int number, std::int64_t offset, int* error)
{
    const int fd = descriptor(number);
    int failure = fd < 0 ? EBADF : offset < 0 ? EINVAL : 0;
    std::uint8_t byte = 0;
    ssize_t got = -1;
    if (failure == 0) {
        do {
            got = ::pread(fd, &byte, 1, off_t(offset));
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            failure = errno;
    }
    // Past the end pread returns 0, which is no failure: in a 10-byte file offset 9 gives the last
    // byte, offset 10 gives nothing with *error 0.
    if (error)
        *error = failure;
    if (got != 1)
        return std::nullopt;
    return byte;
}

bool FileNumbers::Put(int number, std::int64_t offset, std::uint8_t value)
{
    const int fd = descriptor(number);
    if (fd < 0 || offset < 0)
        return false;
    ssize_t put;
    do {
        put = ::pwrite(fd, &value, 1, off_t(offset));
    } while (put < 0 && errno == EINTR);
    return put == 1;
}

bool FileNumbers::Close(int number)
{
    const int fd = descriptor(number);
    if (fd < 0)
        return true;
    // Freed before the close, so the number can be taken again even when close reports an error.
    table()[size_t(number)] = -1;
    // Retrying close after EINTR could close a descriptor reused meanwhile.
    return ::close(fd) == 0;
}

} // namespace platform
