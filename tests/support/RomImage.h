#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Builds cartridge images for tests: a title in the header and chosen bytes
// at chosen offsets, every other byte a pattern that differs from its
// neighbours, so that a stray write anywhere shows.
class RomImage {
public:
    static constexpr qsizetype DefaultSize = 1 << 20;

    explicit RomImage(const char* title = "POKEMON RED", qsizetype size = DefaultSize);

    RomImage& set(std::int64_t offset, std::uint8_t value);
    RomImage& setTitle(const char* title);
    // Every slot byte of the twelve blocks, from a formula that keeps levels
    // within 0..100 and species within 0..0xBE but differs slot by slot.
    RomImage& fillSlots();

    const QByteArray& bytes() const { return bytes_; }

    // Writes the image to path; false when the file cannot be written.
    bool writeTo(const QString& path) const;

    static QByteArray read(const QString& path);

private:
    QByteArray bytes_;
};
