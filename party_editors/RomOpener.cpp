/*
 * Opens a ROM by its path, checks it in stages and gives back either its tag and slot bytes or the
 * reason for refusing it. Each stage rests on the one before: the file must be open before its
 * kind is asked, and long enough before the tag or the slots are read. The file number belongs to
 * a local guard object, so each return from open() also closes the file. The texts for a refusal
 * are built separately, from the stored reason and errno.
 */
#include "RomOpener.h"

#include "FileNumbers.h"
#include "PartyBlocks.h"
#include "RomAccess.h"

#include <QDir>
#include <cstring>

namespace RomOpener {
namespace {

using platform::FileNumbers;

// Closes the file on every way out.
class OpenFile {
public:
    explicit OpenFile(const QString& path)
        : number_(FileNumbers::FreeFile())
        , error_(FileNumbers::OpenForReading(number_, path))
    {
    }
    ~OpenFile()
    {
        // After a failed open there is no file under this number to close.
        if (error_ == 0)
            FileNumbers::Close(number_);
    }
    // A copy would close the same file number a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int number() const { return number_; }
    int error() const { return error_; }

private:
    // Must stay declared before error_: members are initialised in this order, and the open that
    // sets error_ needs the number.
    int number_;
    int error_;
};

} // namespace

std::variant<Opened, Refused> open(const QString& path, const std::vector<PartyBlock>& blocks)
{
    using Reason = Refused::Reason;
    const OpenFile file(path);
    if (file.error() != 0)
        return Refused{Reason::CannotOpen, file.error()};
    // A folder or a FIFO named *.gb is no ROM, and reading a FIFO could hang.
    if (!FileNumbers::IsRegularFile(file.number()))
        return Refused{Reason::NotAFile};
    int error = 0;
    const std::optional<std::int64_t> length = FileNumbers::Length(file.number(), &error);
    if (!length)
        return Refused{Reason::CannotRead, error};

    // Too short to hold a tag is no known game; a failed read is a fault of its own.
    if (*length < VersionTag::Offset + VersionTag::Length)
        return Refused{Reason::UnsupportedTag};
    // The file held at least 0x13C + 3 = 319 bytes a moment ago, so a missing tag here counts as a
    // read failure, not as an unknown game.
    const std::optional<VersionTag> tag = RomAccess::ReadVersionTag(file.number(), &error);
    if (!tag)
        return Refused{Reason::CannotRead, error};
    if (!tag->isKnown())
        return Refused{Reason::UnsupportedTag};

    // A known game without party slots is a success too, with slotBytes left empty, so the longer
    // length is asked only of games that have slots.
    Opened opened{*tag, {}};
    if (!tag->hasPartySlots())
        return opened;

    if (*length < PartyBlocks::minimumImageLength())
        return Refused{Reason::TooShort};
    for (const PartyBlock& block : blocks) {
        const auto party = RomAccess::ReadPartyBlock(file.number(), block, &error);
        if (!party)
            return Refused{Reason::CannotRead, error};
        for (int k = 1; k <= block.slotCount; ++k) {
            // Slots count from 1 but the vector from 0, so slot 1 comes from element 0.
            opened.slotBytes.insert(block.levelOffset(k), (*party)[size_t(k - 1)].level);
            opened.slotBytes.insert(block.speciesOffset(k), (*party)[size_t(k - 1)].species);
        }
    }
    return opened;
}

QString reasonOf(int error)
{
    // A read that found the file shorter than it was a moment before gives no errno.
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("the file ended early");
}

QString message(const Refused& refused, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (refused.reason) {
    case Refused::Reason::CannotOpen:
        // One arg() call fills both places in a single pass; chained calls would take a "%2"
        // inside the file name for a placeholder.
        return QStringLiteral("The ROM \"%1\" cannot be opened: %2.").arg(name, reasonOf(refused.error));
    case Refused::Reason::NotAFile:
        return QStringLiteral("\"%1\" is not a ROM file.").arg(name);
    case Refused::Reason::UnsupportedTag:
        return QStringLiteral("Unsupported Rom");
    case Refused::Reason::TooShort:
        return QStringLiteral("\"%1\" is too short to be a Pokémon Red or Blue ROM.").arg(name);
    case Refused::Reason::CannotRead:
        break;
    }
    return QStringLiteral("The ROM \"%1\" cannot be read: %2.").arg(name, reasonOf(refused.error));
}

} // namespace RomOpener
