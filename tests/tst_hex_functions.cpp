#include "FileNumbers.h"
#include "HexFunctions.h"
#include "RomImage.h"
#include "TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTest>

#include <dirent.h>
#include <memory>

using platform::FileNumbers;

namespace {

int openDescriptorCount()
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(dir);
    return count;
}

constexpr std::int32_t Slot = 0x3A3B7;

} // namespace

// Every test runs against a fresh 1 MiB image; cleanup checks that the
// writer left no descriptor or file number behind, whatever the outcome.
class TestHexFunctions : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir_;
    RomImage image_;
    QString rom_;
    int descriptors_ = 0;

    QStringList entries() const { return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    QByteArray romBytes() const { return RomImage::read(rom_); }

private slots:
    void init()
    {
        dir_ = std::make_unique<TempDir>();
        rom_ = dir_->file("rom.gb");
        QVERIFY(image_.writeTo(rom_));
        descriptors_ = openDescriptorCount();
        QVERIFY(descriptors_ > 0);
    }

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
        QTest::newRow("00") << Slot << "00" << QByteArray("\x00", 1);
        QTest::newRow("BE") << Slot << "BE" << QByteArray("\xBE");
        QTest::newRow("FF") << Slot << "FF" << QByteArray("\xFF");
        QTest::newRow("ff") << Slot << "ff" << QByteArray("\xFF");
        QTest::newRow("one digit") << Slot << "7" << QByteArray("\x07");
        QTest::newRow("three digits") << Slot << "ABC" << QByteArray("\x0A\xBC");
        QTest::newRow("four digits") << Slot << "ABCD" << QByteArray("\xAB\xCD");
        QTest::newRow("first byte") << 0 << "42" << QByteArray("\x42");
        QTest::newRow("last byte") << int(RomImage::DefaultSize - 1) << "01" << QByteArray("\x01");
    }

    void writesPairs()
    {
        QFETCH(int, start);
        QFETCH(QString, data);
        QFETCH(QByteArray, expected);
        QByteArray want = image_.bytes();
        want.replace(start, expected.size(), expected);
        QVERIFY(want != image_.bytes());

        QVERIFY(HexFunctions::WriteHexBytes(rom_, start, data));
        QCOMPARE(romBytes(), want);
    }

    void emptyDataWritesNothing()
    {
        const QString missing = dir_->file("missing.gb");
        QVERIFY(HexFunctions::WriteHexBytes(missing, 5, QString()));
        QVERIFY(HexFunctions::WriteHexBytes(rom_, 5, QString()));
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(romBytes(), image_.bytes());
    }

    void createsMissingFile()
    {
        const QString path = dir_->file("new.gb");
        QVERIFY(HexFunctions::WriteHexBytes(path, 5, "AB"));
        QCOMPARE(RomImage::read(path), QByteArray("\0\0\0\0\0\xAB", 6));
    }

    void unwritablePathChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty path") << QString();
        QTest::newRow("directory") << "sub";
        QTest::newRow("missing folder") << "no-such-folder/rom.gb";
    }

    void unwritablePathChangesNothing()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(dir_->path()).mkdir("sub"));
        const QString path = name.isEmpty() ? QString() : dir_->file(name);
        const QStringList before = entries();

        QVERIFY(!HexFunctions::WriteHexBytes(path, 0, "AB"));
        QVERIFY(!HexFunctions::WriteHexBytes(path, Slot, "ABCDE"));
        QCOMPARE(entries(), before);
        QVERIFY(QDir(dir_->file("sub")).isEmpty());
        QCOMPARE(romBytes(), image_.bytes());
    }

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

        QVERIFY(!HexFunctions::WriteHexBytes(rom_, start, data));
        QCOMPARE(romBytes(), want);
    }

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
        QTest::newRow("odd, led by 0") << "G" << QList<int>{-1};
    }

    void nonHexPairIsSkipped()
    {
        QFETCH(QString, data);
        QFETCH(QList<int>, bytes);
        QByteArray want = image_.bytes();
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            if (bytes[k] >= 0)
                want[Slot + k] = char(bytes[k]);
        }

        QVERIFY(!HexFunctions::WriteHexBytes(rom_, Slot, data));
        QCOMPARE(romBytes(), want);
    }

    void leavesOtherFileNumbersAlone()
    {
        // A number the caller holds is not taken or closed by the writer.
        QCOMPARE(FileNumbers::OpenForReading(1, rom_), 0);
        QVERIFY(HexFunctions::WriteHexBytes(rom_, Slot, "0102"));
        QVERIFY(FileNumbers::IsOpen(1));
        QCOMPARE(FileNumbers::Get(1, Slot + 1), std::optional<std::uint8_t>(0x02));
        QCOMPARE(FileNumbers::FreeFile(), 2);
        QVERIFY(FileNumbers::Close(1));
    }
};

QTEST_GUILESS_MAIN(TestHexFunctions)
#include "tst_hex_functions.moc"
