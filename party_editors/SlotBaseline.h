#pragma once

#include <QHash>
#include <cstdint>

// What a window last read from or wrote to each of its slot bytes. Save
// writes only over a file that still holds exactly that, so it never undoes
// another program's change, nor writes into a file swapped in since Open.
class SlotBaseline {
public:
    using Bytes = QHash<std::int32_t, std::uint8_t>;

    void reset(const Bytes& read);
    void wrote(std::int32_t offset, std::uint8_t value);
    // A write the system could not confirm: the file may hold either byte.
    void mayHaveWritten(std::int32_t offset, std::uint8_t value);

    // Whether `now` holds the same offsets, each with a byte the baseline allows.
    bool matches(const Bytes& now) const;

private:
    struct Known {
        std::uint8_t value;
        std::uint8_t alternative;
    };
    QHash<std::int32_t, Known> known_;
};
