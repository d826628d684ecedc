/*
 * Tests reading and writing of party slots and version tags in ROM files, offset by offset and
 * byte by byte. The table tests pin the offsets that the read and write tests then take from
 * PartyBlocks. Those tests build a RomImage in memory, write it to a temporary directory, let
 * RomAccess work on the file and compare the outcome with the bytes of the image. Reads go through
 * a file number that has to be opened first and closed afterwards, while writes take a path. File
 * numbers are state shared between the tests, so cleanup checks that they were given back.
 */
#include "FileNumbers.h"
#include "PartyBlocks.h"
#include "RomAccess.h"
#include "RomImage.h"
#include "TempDir.h"
#include "VersionTag.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QTest>

#include <vector>

using platform::FileNumbers;

// Lets Trainer be a test data column: addColumn and QFETCH carry values through Qt's metatype
// system.
Q_DECLARE_METATYPE(Trainer)

namespace {

VersionTag tagOf(const QByteArray& three)
{
    // Needs at least three bytes in the array, since they are indexed without a length check. A
    // NUL counts as a byte like the others.
    return VersionTag({three[0], three[1], three[2]});
}

// The slots as they lie in the image bytes, from the block's first offset alone.
std::vector<PartySlot> slotsIn(const QByteArray& bytes, const PartyBlock& block)
{
    std::vector<PartySlot> party;
    // A slot is two bytes, level first and species second. With k = 4 Giovanni's fifth slot comes
    // from 0x3A291 + 8 = 0x3A299 and the byte after it. The casts bring a possibly signed char
    // into the range 0 to 255.
    for (int k = 0; k < block.slotCount; ++k)
        party.push_back({std::uint8_t(bytes[block.first + 2 * k]), std::uint8_t(bytes[block.first + 2 * k + 1])});
    return party;
}

// Opens path under a free number, hands the number to read and closes it again.
template <typename Read>
auto readFrom(const QString& path, Read read) -> decltype(read(0))
{
    const int number = FileNumbers::FreeFile();
    // A result other than 0 means that the open failed. Both readers used here return an optional,
    // so the caller then gets an empty one, and there is no number to close.
    if (FileNumbers::OpenForReading(number, path) != 0)
        return {};
    // Held in a local so that the number can be closed before the result is returned.
    auto result = read(number);
    FileNumbers::Close(number);
    return result;
}

std::optional<std::vector<PartySlot>> readBlock(const QString& path, const PartyBlock& block)
{
    return readFrom(path, [&](int number) { return RomAccess::ReadPartyBlock(number, block); });
}

} // namespace

class TestRomPartyData : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. With nothing left open the
    // first free number is 1, so a read that kept its file open shows up here and not in some
    // later test.
    void cleanup()
    {
        QCOMPARE(FileNumbers::FreeFile(), 1);
    }

    // The rows follow the order of PartyBlocks::All, because row is used as an index into it.
    void blockTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Trainer>("trainer");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("slotCount");
        QTest::newRow("Giovanni") << 0 << Trainer::Giovanni << 0x3A291 << 5;
        QTest::newRow("Bruno") << 1 << Trainer::Bruno << 0x3A3AA << 5;
        QTest::newRow("Brock") << 2 << Trainer::Brock << 0x3A3B6 << 2;
        QTest::newRow("Misty") << 3 << Trainer::Misty << 0x3A3BC << 2;
        QTest::newRow("Lt. Surge") << 4 << Trainer::LtSurge << 0x3A3C2 << 3;
        QTest::newRow("Erika") << 5 << Trainer::Erika << 0x3A3CA << 3;
        QTest::newRow("Koga") << 6 << Trainer::Koga << 0x3A3D2 << 4;
        QTest::newRow("Blaine") << 7 << Trainer::Blaine << 0x3A3DC << 4;
        QTest::newRow("Sabrina") << 8 << Trainer::Sabrina << 0x3A3E6 << 4;
        QTest::newRow("Lorelei") << 9 << Trainer::Lorelei << 0x3A4BC << 5;
        QTest::newRow("Agatha") << 10 << Trainer::Agatha << 0x3A517 << 5;
        QTest::newRow("Lance") << 11 << Trainer::Lance << 0x3A523 << 5;
    }

    void blockTable()
    {
        QFETCH(int, row);
        QFETCH(Trainer, trainer);
        QFETCH(int, first);
        QFETCH(int, slotCount);
        const PartyBlock& block = PartyBlocks::All[size_t(row)];
        QVERIFY(block.trainer == trainer);
        QCOMPARE(block.first, first);
        QCOMPARE(block.slotCount, slotCount);
        // Compares addresses: of() has to return a reference to the table's own entry, not to an
        // equal copy.
        QCOMPARE(&PartyBlocks::of(trainer), &block);
        // last() is inclusive and names the species byte of the last slot. For Bruno it is 0x3A3AA
        // + 2 * 5 - 1 = 0x3A3B3.
        QCOMPARE(block.last(), first + 2 * slotCount - 1);
    }

    // Checks the table as a whole: order, overlap, totals and the span of offsets.
    void blockLayout()
    {
        QCOMPARE(PartyBlocks::All.size(), size_t(12));
        int slotTotal = 0;
        QSet<std::int32_t> offsets;
        for (size_t i = 0; i < PartyBlocks::All.size(); ++i) {
            const PartyBlock& block = PartyBlocks::All[i];
            // Blocks may leave gaps but not share bytes: Brock ends at 0x3A3B9 and Misty starts at
            // 0x3A3BC.
            if (i > 0)
                QVERIFY2(PartyBlocks::All[i - 1].last() < block.first, "blocks out of order or overlapping");
            // levelOffset and speciesOffset count slots from 1, while slotsIn above counts from 0.
            for (int k = 1; k <= block.slotCount; ++k) {
                QCOMPARE(block.speciesOffset(k), block.levelOffset(k) + 1);
                offsets << block.levelOffset(k) << block.speciesOffset(k);
            }
            slotTotal += block.slotCount;
        }
        QCOMPARE(slotTotal, 47);
        // The set drops duplicates, so 94 = 2 * 47 entries prove that no two slots share a byte.
        QCOMPARE(offsets.size(), 94);
        for (std::int32_t offset : offsets)
            QVERIFY(offset >= 0x3A291 && offset <= 0x3A52C);
        // One more than Lance's last species byte, 0x3A523 + 2 * 5 - 1 = 0x3A52C, which is the
        // highest offset in the table.
        QCOMPARE(PartyBlocks::minimumImageLength(), std::int64_t(0x3A52D));

        const PartyBlock& giovanni = PartyBlocks::of(Trainer::Giovanni);
        QCOMPARE(giovanni.levelOffset(1), 0x3A291);
        QCOMPARE(giovanni.speciesOffset(1), 0x3A292);
        QCOMPARE(giovanni.levelOffset(5), 0x3A299);
        QCOMPARE(giovanni.speciesOffset(5), 0x3A29A);
    }

    void versionTag_data()
    {
        // game: -1 for an unknown tag, else the Game's value.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("partySlots");
        QTest::newRow("RED") << QByteArray("RED") << int(VersionTag::Game::Red) << true;
        QTest::newRow("BLU") << QByteArray("BLU") << int(VersionTag::Game::Blue) << true;
        // Green is a known game without party slots, so isKnown and hasPartySlots are two separate
        // questions.
        QTest::newRow("GRE") << QByteArray("GRE") << int(VersionTag::Game::Green) << false;
        QTest::newRow("red") << QByteArray("red") << -1 << false;
        QTest::newRow("Red") << QByteArray("Red") << -1 << false;
        QTest::newRow("YEL") << QByteArray("YEL") << -1 << false;
        // The explicit length keeps the NUL. Without it the array would end after two bytes and
        // tagOf would have no third one to take.
        QTest::newRow("RE NUL") << QByteArray("RE\0", 3) << -1 << false;
        QTest::newRow("BLX") << QByteArray("BLX") << -1 << false;
        QTest::newRow("GRX") << QByteArray("GRX") << -1 << false;
        QTest::newRow("NUL RE") << QByteArray("\0RE", 3) << -1 << false;
    }

    void versionTag()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, game);
        QFETCH(bool, partySlots);
        const VersionTag tag = tagOf(bytes);
        // Comparing with 0 works because -1 stands for an unknown tag and the Game values are not
        // negative.
        QCOMPARE(tag.isKnown(), game >= 0);
        QCOMPARE(tag.game().has_value(), game >= 0);
        if (game >= 0)
            QCOMPARE(int(*tag.game()), game);
        QCOMPARE(tag.hasPartySlots(), partySlots);
        QCOMPARE(tag.text(), QString::fromLatin1(bytes));
    }

    void readVersionTag_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<bool>("known");
        QTest::newRow("red") << QByteArray("POKEMON RED") << QByteArray("RED") << true;
        QTest::newRow("blue") << QByteArray("POKEMON BLUE") << QByteArray("BLU") << true;
        QTest::newRow("green") << QByteArray("POKEMON GREEN") << QByteArray("GRE") << true;
        // The tag is the three bytes 0x13C to 0x13E. A fourth letter lies at 0x13F and changes
        // nothing, just as BLUE gives BLU.
        QTest::newRow("0x13F not read") << QByteArray("POKEMON REDX") << QByteArray("RED") << true;
        QTest::newRow("yellow") << QByteArray("POKEMON YELLOW") << QByteArray("YEL") << false;
        QTest::newRow("lower case") << QByteArray("POKEMON red") << QByteArray("red") << false;
        // The title stops one letter early, and the image is expected to hold a zero there, which
        // becomes the tag's third byte.
        QTest::newRow("short title") << QByteArray("POKEMON RE") << QByteArray("RE\0", 3) << false;
    }

    void readVersionTag()
    {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, tag);
        QFETCH(bool, known);
        TempDir dir;
        const QString path = dir.file("rom.gb");
        QVERIFY(RomImage(title.constData()).writeTo(path));

        const auto read = readFrom(path, [](int number) { return RomAccess::ReadVersionTag(number); });
        QVERIFY(read);
        QVERIFY(*read == tagOf(tag));
        QCOMPARE(read->isKnown(), known);
    }

    // The sizes lie around the tag's last byte, 0x13E. A file of 0x13E bytes ends at offset 0x13D
    // and gives no tag, while one byte more is enough.
    void readVersionTagFromShortFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("ends before the tag") << 0x13C << false;
        QTest::newRow("one byte short") << 0x13E << false;
        QTest::newRow("just holds it") << 0x13F << true;
    }

    void readVersionTagFromShortFile()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        TempDir dir;
        const QString path = dir.file("rom.gb");
        QVERIFY(RomImage("POKEMON RED", size).writeTo(path));

        const auto tag = readFrom(path, [](int number) { return RomAccess::ReadVersionTag(number); });
        // A tag that is cut off has to come back as no value, not as a tag with made-up bytes.
        QCOMPARE(tag.has_value(), read);
        if (read)
            QVERIFY(*tag == VersionTag::fromText("RED"));
    }

    // Reads all blocks from a Red and a Blue file that differ in the title alone and expects equal
    // parties from both.
    void readPartyBlocks()
    {
        TempDir dir;
        RomImage image;
        image.fillSlots();
        // Levels and species apart, so a swap shows.
        image.set(0x3A291, 100).set(0x3A292, 0xBE).set(0x3A52B, 0).set(0x3A52C, 0x99);

        std::vector<std::vector<PartySlot>> parties[2];
        const char* titles[2] = {"POKEMON RED", "POKEMON BLUE"};
        for (int t = 0; t < 2; ++t) {
            image.setTitle(titles[t]);
            const QString path = dir.file(QString::number(t));
            QVERIFY(image.writeTo(path));
            for (const PartyBlock& block : PartyBlocks::All) {
                const auto party = readBlock(path, block);
                QVERIFY(party);
                QCOMPARE(party->size(), size_t(block.slotCount));
                QVERIFY(*party == slotsIn(image.bytes(), block));
                parties[t].push_back(*party);
            }
        }
        QVERIFY(parties[0] == parties[1]);
        // These are the bytes set by hand above: Giovanni's first slot and Lance's last one, at
        // 0x3A523 + 2 * 4 = 0x3A52B.
        QVERIFY((parties[0].front().front() == PartySlot{100, 0xBE}));
        QVERIFY((parties[0].back().back() == PartySlot{0, 0x99}));
    }

    // A block can be read once the file reaches its last byte. For Giovanni a file of 0x3A29A
    // bytes ends at offset 0x3A299, so the fifth species is missing and the read as a whole has to
    // fail; 0x3A29B bytes are enough.
    void readPartyBlockFromShortFile()
    {
        TempDir dir;
        const QString path = dir.file("rom.gb");
        for (const PartyBlock& block : PartyBlocks::All) {
            RomImage image("POKEMON RED", block.last());
            QVERIFY(image.writeTo(path));
            QVERIFY2(!readBlock(path, block), qPrintable(QString::number(block.first, 16)));

            RomImage longer("POKEMON RED", block.last() + 1);
            QVERIFY(longer.writeTo(path));
            QVERIFY(readBlock(path, block));
        }
    }

    void hexDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("digits");
        QTest::newRow("0x0A") << 0x0A << "0A";
        QTest::newRow("5") << 5 << "05";
        QTest::newRow("190") << 190 << "BE";
        QTest::newRow("100") << 100 << "64";
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("255") << 255 << "FF";
    }

    // The result has two upper-case digits with a leading zero if needed: 190 = 11 * 16 + 14 gives
    // BE, and 5 gives 05.
    void hexDigits()
    {
        QFETCH(int, value);
        QFETCH(QString, digits);
        QCOMPARE(RomAccess::hexDigits(std::uint8_t(value)), digits);
    }

    // Writes the levels 0 to 100 and then the species 0 to 0xBE into the middle slot of Erika's
    // three, at 0x3A3CC and 0x3A3CD. The block is read back after each write, so a change to a
    // neighbouring slot shows at once.
    void writeSlotByteRoundTrips()
    {
        TempDir dir;
        const QString path = dir.file("rom.gb");
        RomImage image;
        image.fillSlots();
        QVERIFY(image.writeTo(path));

        const PartyBlock& block = PartyBlocks::of(Trainer::Erika);
        const int k = 2;
        std::vector<PartySlot> want = slotsIn(image.bytes(), block);
        for (int level = 0; level <= 100; ++level) {
            QVERIFY(RomAccess::WriteSlotByte(path, block.levelOffset(k), std::uint8_t(level)).complete());
            // want is kept in step with the file. k counts from 1 and the vector from 0.
            want[k - 1].level = std::uint8_t(level);
            QVERIFY(readBlock(path, block) == want);
        }
        for (int species = 0; species <= 0xBE; ++species) {
            QVERIFY(RomAccess::WriteSlotByte(path, block.speciesOffset(k), std::uint8_t(species)).complete());
            want[k - 1].species = std::uint8_t(species);
            QVERIFY(readBlock(path, block) == want);
        }
        // The loops end on 100 and 0xBE, so with these two bytes set the image has to equal the
        // whole file, bytes outside the block included.
        image.set(block.levelOffset(k), 100).set(block.speciesOffset(k), 0xBE);
        QCOMPARE(RomImage::read(path), image.bytes());
    }

    void writeLastByteLeavesGapAlone_data()
    {
        QTest::addColumn<Trainer>("trainer");
        QTest::addColumn<int>("offset");
        QTest::newRow("Koga") << Trainer::Koga << 0x3A3D9;
        QTest::newRow("Agatha") << Trainer::Agatha << 0x3A520;
    }

    // The two bytes after each of these blocks belong to no slot: Koga ends at 0x3A3D9 and Blaine
    // starts at 0x3A3DC. A write of more than one byte would spill into that gap.
    void writeLastByteLeavesGapAlone()
    {
        QFETCH(Trainer, trainer);
        QFETCH(int, offset);
        const PartyBlock& block = PartyBlocks::of(trainer);
        QCOMPARE(block.speciesOffset(block.slotCount), offset);
        TempDir dir;
        const QString path = dir.file("rom.gb");
        RomImage image;
        image.fillSlots();
        QVERIFY(image.writeTo(path));

        QVERIFY(RomAccess::WriteSlotByte(path, offset, 0xBE).complete());
        const QByteArray after = RomImage::read(path);
        QCOMPARE(std::uint8_t(after[offset]), std::uint8_t(0xBE));
        QCOMPARE(after.mid(offset + 1, 2), image.bytes().mid(offset + 1, 2));
        image.set(offset, 0xBE);
        QCOMPARE(after, image.bytes());
    }

    // Writing to a missing file has to report failure and leave the directory empty, so the write
    // must not open the file in a way that creates it.
    void writeSlotByteNeverCreates()
    {
        TempDir dir;
        QVERIFY(!RomAccess::WriteSlotByte(dir.file("missing.gb"), PartyBlocks::All.front().first, 0xEE).complete());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void writeEverySlotByte()
    {
        TempDir dir;
        const QString path = dir.file("rom.gb");
        RomImage image;
        image.fillSlots();
        QVERIFY(image.writeTo(path));
        // A copy of the starting bytes, needed because image is updated along with the file below.
        const QByteArray before = image.bytes();

        int n = 0;
        for (const PartyBlock& block : PartyBlocks::All) {
            for (int k = 1; k <= block.slotCount; ++k, ++n) {
                // The remainders keep levels within 0 to 100 and species within 0 to 0xBE. n runs
                // on across the blocks: n = 0 gives 100 - 5 = 95 and 0xBE - 11 = 0xB3, and n = 8
                // gives level 100 - 109 % 101 = 92.
                const auto level = std::uint8_t(100 - (n * 13 + 5) % 101);
                const auto species = std::uint8_t(0xBE - (n * 37 + 11) % 191);
                QVERIFY(RomAccess::WriteSlotByte(path, block.levelOffset(k), level).complete());
                QVERIFY(RomAccess::WriteSlotByte(path, block.speciesOffset(k), species).complete());
                image.set(block.levelOffset(k), level).set(block.speciesOffset(k), species);
            }
        }
        const QByteArray after = RomImage::read(path);
        QCOMPARE(after.size(), RomImage::DefaultSize);
        QCOMPARE(after, image.bytes());

        // Built from first and last(), while the writes used levelOffset and speciesOffset, so the
        // two ways of finding a slot byte check each other.
        QSet<std::int32_t> slotBytes;
        for (const PartyBlock& block : PartyBlocks::All) {
            for (std::int32_t offset = block.first; offset <= block.last(); ++offset)
                slotBytes << offset;
        }
        int changed = 0;
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                QVERIFY2(slotBytes.contains(std::int32_t(i)), qPrintable(QString::number(i, 16)));
                ++changed;
            }
        }
        QVERIFY(changed > 80); // most slots really took a new value
    }
};

// No widgets are involved, so a QCoreApplication is enough. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRomPartyData)
#include "tst_rom_party_data.moc"
