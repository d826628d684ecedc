/*
 * Writes hex text into real files through HexFunctions::WriteHexBytes and compares the whole file
 * afterwards with the bytes it should hold. Before each test a new folder gets a copy of image_;
 * the test builds its expected bytes from that same image_, calls the writer and reads the file
 * back. Comparing full contents shows a stray byte anywhere as well as a wrong length. The
 * returned report is checked beside the file, because some bytes can land while the write as a
 * whole is not complete. ParseHexPair is also tested alone, without a file.
 */
#include "FaultyIo.h"
#include "FileNumbers.h"
#include "HexFunctions.h"
#include "OpenFiles.h"
#include "RomImage.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using platform::FileNumbers;
using HexFunctions::FileRule;

// Lets these types travel through addColumn and QFETCH, which handle values as meta types. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FileRule)
Q_DECLARE_METATYPE(FaultyIo::Call)

namespace {

// An offset far from both ends of the image, so the rows that use it neither grow the file nor
// reach below zero.
constexpr std::int32_t Slot = 0x3A3B7;

} // namespace

// Every test runs against a fresh 1 MiB image; cleanup checks that the
// writer left no descriptor or file number behind, whatever the outcome.
class TestHexFunctions : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir_;
    // The reference contents. Tests change a copy of its bytes, so it keeps matching what init
    // wrote to rom_.
    RomImage image_;
    QString rom_;
    int descriptors_ = 0;

    // Sorted by name, as QDir does by default, so two snapshots can be compared directly.
    QStringList entries() const { return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    QByteArray romBytes() const { return RomImage::read(rom_); }

private slots:
    // The descriptors are counted last, after the image is on disk, so that the baseline covers
    // the setup and cleanup measures the test body alone.
    void init()
    {
        dir_ = std::make_unique<TempDir>();
        rom_ = dir_->file("rom.gb");
        QVERIFY(image_.writeTo(rom_));
        descriptors_ = openDescriptorCount();
        QVERIFY(descriptors_ > 0);
    }

    // Measures first, then frees every number and the folder, and compares last: a failing
    // QCOMPARE returns at once, and anything not yet released would leak into the next test. A
    // free number of 1 means that no lower number was held.
    void cleanup()
    {
        const int descriptors = openDescriptorCount();
        const int freeFile = FileNumbers::FreeFile();
        for (int n = FileNumbers::Lowest; n <= FileNumbers::Highest; ++n)
            FileNumbers::Close(n);
        dir_.reset();
        QCOMPARE(descriptors, descriptors_);
        QCOMPARE(freeFile, 1);
    }

    void writesPairs_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("expected");
        // The length is given because the constructor would otherwise stop at the zero byte and
        // yield an empty array.
        QTest::newRow("00") << Slot << "00" << QByteArray("\x00", 1);
        QTest::newRow("BE") << Slot << "BE" << QByteArray("\xBE");
        QTest::newRow("FF") << Slot << "FF" << QByteArray("\xFF");
        QTest::newRow("ff") << Slot << "ff" << QByteArray("\xFF");
        QTest::newRow("one digit") << Slot << "7" << QByteArray("\x07");
        // An odd count of digits is filled up with a leading 0, not a trailing one: ABC is written
        // as 0A BC.
        QTest::newRow("three digits") << Slot << "ABC" << QByteArray("\x0A\xBC");
        QTest::newRow("four digits") << Slot << "ABCD" << QByteArray("\xAB\xCD");
        QTest::newRow("first byte") << 0 << "42" << QByteArray("\x42");
        // The last offset that exists, so the file keeps its length and the rule for existing
        // files can write here too.
        QTest::newRow("last byte") << int(RomImage::DefaultSize - 1) << "01" << QByteArray("\x01");
    }

    void writesPairs()
    {
        QFETCH(int, start);
        QFETCH(QString, data);
        QFETCH(QByteArray, expected);
        QByteArray want = image_.bytes();
        want.replace(start, expected.size(), expected);
        // Guards the row itself: if the image already held these bytes, a writer that did nothing
        // would pass.
        QVERIFY(want != image_.bytes());

        // Inside the file both rules write the same bytes.
        for (const FileRule rule : {FileRule::CreateOrExtend, FileRule::ExistingFileOnly}) {
            // Restored for each rule, or the second pass would find the bytes of the first already
            // in place.
            QVERIFY(image_.writeTo(rom_));
            QVERIFY(HexFunctions::WriteHexBytes(rom_, start, data, rule).complete());
            QCOMPARE(romBytes(), want);
        }
    }

    // No data counts as complete, even for a file that does not exist. The same call with data
    // creates the file, as createsMissingFile shows, so here it is the empty text that keeps it
    // from appearing.
    void emptyDataWritesNothing()
    {
        const QString missing = dir_->file("missing.gb");
        QVERIFY(HexFunctions::WriteHexBytes(missing, 5, QString()).complete());
        QVERIFY(HexFunctions::WriteHexBytes(rom_, 5, QString()).complete());
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(romBytes(), image_.bytes());
    }

    // Offset 5 in a new file leaves five zero bytes before the AB, six bytes in total.
    void createsMissingFile()
    {
        const QString path = dir_->file("new.gb");
        QVERIFY(HexFunctions::WriteHexBytes(path, 5, "AB").complete());
        QCOMPARE(RomImage::read(path), QByteArray("\0\0\0\0\0\xAB", 6));
    }

    void unwritablePathChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileRule>("rule");
        for (const FileRule rule : {FileRule::CreateOrExtend, FileRule::ExistingFileOnly}) {
            const char* tag = rule == FileRule::CreateOrExtend ? "" : "existing: ";
            QTest::addRow("%sempty path", tag) << QString() << rule;
            QTest::addRow("%sdirectory", tag) << "sub" << rule;
            QTest::addRow("%smissing folder", tag) << "no-such-folder/rom.gb" << rule;
        }
        // Listed for this rule alone, since CreateOrExtend would create the file and succeed.
        QTest::newRow("existing: missing file") << "missing.gb" << FileRule::ExistingFileOnly;
        // A blocking open of a fifo for writing waits for a reader, and there is none, so this row
        // also needs the call to return.
        QTest::newRow("existing: fifo") << "fifo" << FileRule::ExistingFileOnly;
    }

    void unwritablePathChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(FileRule, rule);
        QVERIFY(QDir(dir_->path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir_->file("fifo")).constData(), 0600), 0);
        const QString path = name.isEmpty() ? QString() : dir_->file(name);
        // Taken after the folder and the fifo are made, so that a difference later can come only
        // from the writer.
        const QStringList before = entries();

        QVERIFY(!HexFunctions::WriteHexBytes(path, 0, "AB", rule).complete());
        // Five digits make three bytes, 0A BC DE, so a longer write at a high offset has to fail
        // as well as a single byte at 0.
        QVERIFY(!HexFunctions::WriteHexBytes(path, Slot, "ABCDE", rule).complete());
        QCOMPARE(entries(), before);
        QVERIFY(QDir(dir_->file("sub")).isEmpty());
        QCOMPARE(romBytes(), image_.bytes());
    }

    void writesAtTheEnd_data()
    {
        // fromEnd: the first byte's offset less the file's length.
        QTest::addColumn<FileRule>("rule");
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QByteArray>("written"); // from the first byte's offset on
        QTest::addColumn<int>("grownBy"); // a gap before the first byte is zeros
        const FileRule create = FileRule::CreateOrExtend;
        QTest::newRow("create: at the length") << create << 0 << "AB" << true << QByteArray("\xAB") << 1;
        QTest::newRow("create: beyond") << create << 3 << "AB" << true << QByteArray("\xAB") << 4;
        // AB replaces the last byte and CD is appended, so two bytes written grow the file by one.
        QTest::newRow("create: across the end") << create << -1 << "ABCD" << true << QByteArray("\xAB\xCD") << 1;
    }

    void writesAtTheEnd()
    {
        QFETCH(FileRule, rule);
        QFETCH(int, fromEnd);
        QFETCH(QString, data);
        QFETCH(bool, all);
        QFETCH(QByteArray, written);
        QFETCH(int, grownBy);
        const qsizetype start = image_.bytes().size() + fromEnd;
        QByteArray want = image_.bytes();
        // Grown before the replace, so that a start beyond the old end lies inside the array and
        // the gap holds zeros. With fromEnd 3 the array grows by 4: three zeros and the AB.
        want.resize(want.size() + grownBy, '\0');
        want.replace(start, written.size(), written);

        QCOMPARE(HexFunctions::WriteHexBytes(rom_, std::int32_t(start), data, rule).complete(), all);
        QCOMPARE(romBytes(), want);
    }

    // Each byte keeps its own offset: from -1, 11 falls before the file and is dropped, and 22
    // lands at 0. The report is not complete even when the rest was written.
    void offsetBelowZeroIsSkipped_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("-1") << -1 << "1122" << QByteArray("\x22");
        QTest::newRow("-2") << -2 << "11223344" << QByteArray("\x33\x44");
        QTest::newRow("all below") << -3 << "112233" << QByteArray();
    }

    void offsetBelowZeroIsSkipped()
    {
        QFETCH(int, start);
        QFETCH(QString, data);
        QFETCH(QByteArray, head);
        QByteArray want = image_.bytes();
        want.replace(0, head.size(), head);

        QVERIFY(!HexFunctions::WriteHexBytes(rom_, start, data).complete());
        QCOMPARE(romBytes(), want);
    }

    // Number parsers such as strtol take blanks, signs and a 0x prefix; these rows make sure that
    // such pairs are not read as bytes.
    void nonHexPairIsSkipped_data()
    {
        // -1: that byte keeps its value.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("G1") << "G1AB" << QList<int>{-1, 0xAB};
        QTest::newRow("blank") << " 1AB" << QList<int>{-1, 0xAB};
        QTest::newRow("trailing blank") << "1 AB" << QList<int>{-1, 0xAB};
        QTest::newRow("sign") << "+1AB" << QList<int>{-1, 0xAB};
        QTest::newRow("minus") << "-1AB" << QList<int>{-1, 0xAB};
        QTest::newRow("0x") << "0xAB" << QList<int>{-1, 0xAB};
        QTest::newRow("in the middle") << "12G1CD" << QList<int>{0x12, -1, 0xCD};
        QTest::newRow("non-ASCII") << QStringLiteral("\u00E91AB") << QList<int>{-1, 0xAB};
        // The single G is filled up to 0G, which is still no hex pair.
        QTest::newRow("odd, led by 0") << "G" << QList<int>{-1};
    }

    // A skipped pair still uses up its offset: 12G1CD puts 12 at Slot and CD at Slot + 2, and the
    // byte between them stays.
    void nonHexPairIsSkipped()
    {
        QFETCH(QString, data);
        QFETCH(QList<int>, bytes);
        QByteArray want = image_.bytes();
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            if (bytes[k] >= 0)
                want[Slot + k] = char(bytes[k]);
        }

        QVERIFY(!HexFunctions::WriteHexBytes(rom_, Slot, data).complete());
        QCOMPARE(romBytes(), want);
    }

    void parseHexPair_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("value"); // -1: not a byte
        QTest::newRow("00") << "00" << 0x00;
        QTest::newRow("0a") << "0a" << 0x0A;
        QTest::newRow("0A") << "0A" << 0x0A;
        QTest::newRow("ff") << "ff" << 0xFF;
        QTest::newRow("BE") << "BE" << 0xBE;
        QTest::newRow("empty") << "" << -1;
        // The writer accepts a lone digit, but the parser does not: filling up to two digits is
        // not its task.
        QTest::newRow("one digit") << "0" << -1;
        QTest::newRow("three digits") << "000" << -1;
        QTest::newRow("G0") << "G0" << -1;
        QTest::newRow("leading blank") << " 1" << -1;
        QTest::newRow("trailing blank") << "1 " << -1;
        QTest::newRow("plus") << "+1" << -1;
        QTest::newRow("minus") << "-1" << -1;
        QTest::newRow("0x") << "0x" << -1;
        QTest::newRow("e acute") << QStringLiteral("\u00E91") << -1;
        QTest::newRow("Latin-1 above 0x7F") << QStringLiteral("\u00BF1") << -1;
        // QChar::isDigit is true for these characters, so a test by Unicode class would let them
        // through.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << -1;
    }

    void parseHexPair()
    {
        QFETCH(QString, pair);
        QFETCH(int, value);
        const std::optional<std::uint8_t> parsed = HexFunctions::ParseHexPair(pair);
        QCOMPARE(parsed.has_value(), value >= 0);
        if (parsed)
            QCOMPARE(int(*parsed), value);
    }

    void reportsWhatBecameOfEachByte_data()
    {
        QTest::addColumn<FaultyIo::Call>("call");
        QTest::addColumn<int>("failingFrom"); // from Slot on, to its end
        QTest::addColumn<QList<int>>("counts"); // written, unconfirmed, failed
        QTest::addColumn<QByteArray>("inFile"); // from Slot on
        // The range of failing offsets is Slot + 2 alone, so AA and BB land and the third byte
        // keeps the image's value. The three counts add up to the three bytes sent.
        QTest::newRow("the last write fails") << FaultyIo::Call::Write << 2 << QList<int>{2, 0, 1}
                                              << QByteArray("\xAA\xBB") + image_.bytes().mid(Slot + 2, 1);
        // Closed with an error, the bytes are in the file, yet no one may say so.
        QTest::newRow("every close fails") << FaultyIo::Call::Close << 0 << QList<int>{0, 3, 0}
                                           << QByteArray("\xAA\xBB\xCC");
    }

    void reportsWhatBecameOfEachByte()
    {
        QFETCH(FaultyIo::Call, call);
        QFETCH(int, failingFrom);
        QFETCH(QList<int>, counts);
        QFETCH(QByteArray, inFile);
        HexFunctions::WriteReport report;
        {
            // Lives in its own block, so that it is gone before romBytes reads the same file.
            const FaultyIo::Failing failing(call, rom_, Slot + failingFrom, Slot + 2);
            report = HexFunctions::WriteHexBytes(rom_, Slot, "AABBCC");
        }
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{report.written, report.unconfirmed, report.failed}), counts);
        QVERIFY(!report.complete());
        QCOMPARE(romBytes().mid(Slot, 3), inFile);
    }

    void leavesOtherFileNumbersAlone()
    {
        // A number the caller holds is not taken or closed by the writer.
        QCOMPARE(FileNumbers::OpenForReading(1, rom_), 0);
        QVERIFY(HexFunctions::WriteHexBytes(rom_, Slot, "0102").complete());
        QVERIFY(FileNumbers::IsOpen(1));
        QCOMPARE(FileNumbers::Get(1, Slot + 1), std::optional<std::uint8_t>(0x02));
        QCOMPARE(FileNumbers::FreeFile(), 2);
        // Closed here because cleanup expects number 1 to be free again.
        QVERIFY(FileNumbers::Close(1));
    }
};

QTEST_GUILESS_MAIN(TestHexFunctions)
#include "tst_hex_functions.moc"
