/*
 * Keeps two accepted byte values for each slot offset, equal unless a write went unconfirmed. A
 * fresh read starts the record, later writes move it along, and matches() holds the next read of
 * the file against it.
 */
#include "SlotBaseline.h"

void SlotBaseline::reset(const Bytes& read)
{
    known_.clear();
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        known_.insert(it.key(), {.value = it.value(), .alternative = it.value()});
}

void SlotBaseline::wrote(std::int32_t offset, std::uint8_t value)
{
    known_.insert(offset, {.value = value, .alternative = value});
}

void SlotBaseline::mayHaveWritten(std::int32_t offset, std::uint8_t value)
{
    const auto it = known_.find(offset);
    if (it == known_.end())
        wrote(offset, value);
    else if (it->value != value)
        it->alternative = value;
}

bool SlotBaseline::matches(const Bytes& now) const
{
    // Equal sizes, with each offset of now found below, mean that both sides hold the same
    // offsets.
    if (now.size() != known_.size())
        return false;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const auto known = known_.constFind(it.key());
        if (known == known_.cend() || (it.value() != known->value && it.value() != known->alternative))
            return false;
    }
    return true;
}
