/*
 * Builds ROM-like files in memory for tests and benchmarks. The setters return the image, so calls
 * chain before writeTo.
 */
#include "RomImage.h"

#include "PartyBlocks.h"

#include <QFile>
#include <cstring>

RomImage::RomImage(const char* title, qsizetype size)
    : bytes_(size, '\0')
{
    // A repeatable filler. The i >> 8 term shifts each 256-byte page by one, since i * 7 alone
    // would repeat: offset 0 holds 0x5A, offset 256 holds 0x5B.
    for (qsizetype i = 0; i < size; ++i)
        bytes_[i] = char((i * 7 + (i >> 8) + 0x5A) & 0xFF);
    if (title)
        setTitle(title);
}

RomImage& RomImage::set(std::int64_t offset, std::uint8_t value)
{
    // Offsets outside the image are ignored.
    if (offset >= 0 && offset < bytes_.size())
        bytes_[qsizetype(offset)] = char(value);
    return *this;
}

RomImage& RomImage::setTitle(const char* title)
{
    // The header's title field: 16 bytes from 0x134, padded with NULs.
    constexpr qsizetype TitleOffset = 0x134, TitleLength = 16;
    // Longer titles are cut at 16 bytes.
    for (qsizetype i = 0; i < TitleLength && TitleOffset + i < bytes_.size(); ++i)
        bytes_[TitleOffset + i] = i < qsizetype(std::strlen(title)) ? title[i] : '\0';
    return *this;
}

RomImage& RomImage::fillSlots()
{
    // n runs on across blocks, so slots differ: the first gets level 5 and species 11, the second
    // 18 and 48.
    int n = 0;
    for (const PartyBlock& block : PartyBlocks::All) {
        for (int k = 1; k <= block.slotCount; ++k, ++n) {
            set(block.levelOffset(k), std::uint8_t((n * 13 + 5) % 101));
            set(block.speciesOffset(k), std::uint8_t((n * 37 + 11) % 191));
        }
    }
    return *this;
}

bool RomImage::writeTo(const QString& path) const
{
    QFile file(path);
    // A short write also returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes_) == bytes_.size();
}

QByteArray RomImage::read(const QString& path)
{
    QFile file(path);
    // An unreadable file gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
