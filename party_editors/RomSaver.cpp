/*
 * Saves by reading the file again through RomOpener::open and writing only if its tag and slot
 * bytes still agree with what the caller expects. The choices are then written one byte at a time;
 * each report first updates the baseline and is then added to the totals, which decide between
 * Saved and Incomplete. A byte that fails does not stop the ones after it. The result carries
 * enough for message() to word the outcome without touching the file again.
 */
#include "RomSaver.h"

#include "RomAccess.h"

#include <QDir>
#include <QStringList>

namespace RomSaver {
namespace {

using Reason = RomOpener::Refused::Reason;

// A count of 1 gives "1 was", a count of 3 gives "3 were".
QString bytesWere(int count)
{
    return count == 1 ? QStringLiteral("1 was") : QStringLiteral("%1 were").arg(count);
}

// Names only the counts above zero. With 3 written, 1 unconfirmed and 2 failed, the account reads
// "3 were written, 1 may be lost and 2 were not written".
QString incomplete(const HexFunctions::WriteReport& writes, const QString& name)
{
    if (writes.written == 0 && writes.unconfirmed == 0)
        return QStringLiteral("The ROM could not be saved: nothing could be written to \"%1\". The file is unchanged.")
            .arg(name);
    QStringList parts;
    if (writes.written > 0)
        parts << bytesWere(writes.written) + QStringLiteral(" written");
    if (writes.unconfirmed > 0)
        parts << (writes.unconfirmed == 1 ? QStringLiteral("1 may be lost") : QStringLiteral("%1 may be lost").arg(writes.unconfirmed));
    if (writes.failed > 0)
        parts << bytesWere(writes.failed) + QStringLiteral(" not written");
    // takeLast() needs a non-empty list. Past the early return, written or unconfirmed is not
    // zero, so at least one part was added.
    const QString last = parts.takeLast();
    const QString account = parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    // Starts with a blank because it follows the full stop of "%3." directly; when empty, it
    // leaves no gap.
    const QString why = writes.unconfirmed == 0
        ? QString()
        : QStringLiteral(" The system reported an error on closing the file after writing the bytes that may be lost.");
    return QStringLiteral("The ROM was not completely saved to \"%1\". Of the %2 bytes to save, %3.%4 "
                          "Save again once the file can be written.")
        .arg(name, QString::number(writes.total()), account, why);
}

} // namespace

Result save(const QString& path, const VersionTag& tag, const std::vector<PartyBlock>& blocks,
            const std::vector<Choice>& choices, SlotBaseline& baseline)
{
    const auto now = RomOpener::open(path, blocks);
    if (const auto* refused = std::get_if<RomOpener::Refused>(&now)) {
        // A file that no longer has a known tag cannot be the one opened before, so it is reported
        // as changed.
        if (refused->reason == Reason::UnsupportedTag)
            return {.kind = Result::Kind::Changed};
        return {.kind = Result::Kind::Refused, .refused = *refused};
    }
    const auto& read = std::get<RomOpener::Opened>(now);
    // The slot bytes alone would not do: Red and Blue share the block layout, so a different game
    // could hold the same bytes there.
    if (read.tag != tag || !baseline.matches(read.slotBytes))
        return {.kind = Result::Kind::Changed};

    Result result{.kind = Result::Kind::Saved};
    for (const Choice& choice : choices) {
        const HexFunctions::WriteReport byte = RomAccess::WriteSlotByte(path, choice.offset, choice.value);
        // A byte neither written nor unconfirmed leaves the baseline alone, so the next save still
        // expects the old value at that offset.
        if (byte.written > 0)
            baseline.wrote(choice.offset, choice.value);
        else if (byte.unconfirmed > 0)
            baseline.mayHaveWritten(choice.offset, choice.value);
        result.writes += byte;
    }
    if (!result.writes.complete())
        result.kind = Result::Kind::Incomplete;
    return result;
}

QString message(const Result& result, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (result.kind) {
    case Result::Kind::Saved:
        return QStringLiteral("Gym Leader's Pokémon Changed");
    case Result::Kind::Changed:
        return QStringLiteral("The ROM could not be saved: \"%1\" has changed since it was opened here. Nothing was "
                              "written. Open it again to edit what it holds now.")
            .arg(name);
    case Result::Kind::Incomplete:
        return incomplete(result.writes, name);
    case Result::Kind::Refused:
        break;
    }
    // Only Refused gets this far, so the reason read here is one that save() stored.
    switch (result.refused.reason) {
    case Reason::CannotOpen:
        return QStringLiteral("The ROM could not be saved: \"%1\" cannot be opened: %2. Nothing was written.")
            .arg(name, RomOpener::reasonOf(result.refused.error));
    case Reason::CannotRead:
        return QStringLiteral("The ROM could not be saved: \"%1\" cannot be read: %2. Nothing was written.")
            .arg(name, RomOpener::reasonOf(result.refused.error));
    case Reason::NotAFile:
    case Reason::TooShort:
    case Reason::UnsupportedTag:
        break;
    }
    return QStringLiteral("The ROM could not be saved: \"%1\" is no longer a complete Pokémon Red or Blue ROM. "
                          "Nothing was written.")
        .arg(name);
}

} // namespace RomSaver
