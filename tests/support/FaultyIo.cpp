/*
 * Puts a rule check in front of pread, pwrite and close. A Failing object adds one rule to a
 * shared list, naming its file by device and inode, so a descriptor opened through another path to
 * that file matches too. The wrappers ask fails() first: a matching active rule gives -1 with EIO,
 * otherwise the __real_ function does the work.
 */
#include "FaultyIo.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

extern "C" {
ssize_t __real_pread(int fd, void* buffer, size_t count, off_t offset);
ssize_t __real_pwrite(int fd, const void* buffer, size_t count, off_t offset);
int __real_close(int fd);
}

namespace FaultyIo {
namespace {

struct Rule {
    Call call;
    dev_t device;
    ino_t inode;
    std::int64_t from, to;
    int failures = 0;
    bool active = true;
};

std::vector<Rule>& rules()
{
    static std::vector<Rule> all;
    return all;
}

// True, and counted, when a rule makes this call fail.
bool fails(Call call, int fd, std::int64_t offset)
{
    struct stat info {};
    if (rules().empty() || ::fstat(fd, &info) != 0)
        return false;
    for (Rule& rule : rules()) {
        // Both ends count, and only the call's starting offset is compared: with from = 16, a
        // 32-byte read at offset 0 goes through.
        if (rule.active && rule.call == call && rule.device == info.st_dev && rule.inode == info.st_ino
            && (call == Call::Close || (offset >= rule.from && offset <= rule.to))) {
            ++rule.failures;
            return true;
        }
    }
    return false;
}

} // namespace

Failing::Failing(Call call, const QString& path, std::int64_t from, std::int64_t to)
    : rule_(int(rules().size()))
{
    struct stat info {};
    const bool found = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    // A path that stat cannot find gives a rule that starts inactive.
    rules().push_back({.call = call, .device = info.st_dev, .inode = info.st_ino, .from = from, .to = to,
                       .active = found});
}

Failing::~Failing()
{
    rules()[size_t(rule_)].active = false;
    // Objects hold their rule by index, so ended rules are popped only from the back; one with an
    // active rule after it keeps its place.
    while (!rules().empty() && !rules().back().active)
        rules().pop_back();
}

int Failing::failures() const { return rules()[size_t(rule_)].failures; }

} // namespace FaultyIo

using FaultyIo::Call;

extern "C" ssize_t __wrap_pread(int fd, void* buffer, size_t count, off_t offset)
{
    if (FaultyIo::fails(Call::Read, fd, offset)) {
        errno = EIO;
        return -1;
    }
    return __real_pread(fd, buffer, count, offset);
}

extern "C" ssize_t __wrap_pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    if (FaultyIo::fails(Call::Write, fd, offset)) {
        errno = EIO;
        return -1;
    }
    return __real_pwrite(fd, buffer, count, offset);
}

extern "C" int __wrap_close(int fd)
{
    // As on Linux, the descriptor is gone even when close reports an error.
    const bool fail = FaultyIo::fails(Call::Close, fd, 0);
    // The rule had to be checked first, while fstat could still use the descriptor.
    const int result = __real_close(fd);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return result;
}
