/*
 * Exercises a process-wide table that maps small numbers to open files, using real files in a
 * temporary folder that each test makes for itself. Opens report 0 or an errno value, and reads
 * come back as optionals that are empty when the offset holds no byte. The table outlives a test,
 * so anything left open would change the lowest free number seen by the next one; cleanup
 * therefore closes the whole range after each test function and data row.
 */
#include "FileNumbers.h"
#include "OpenFiles.h"
#include "TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using platform::FileNumbers;

namespace {

// A short write counts as failure, not just a failed open. The QFile flushes and closes on leaving
// scope, so the bytes are in the file before a test opens it by number.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that can't be opened gives the same empty array as an empty file, so compare the result
// only with non-empty bytes.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileNumbers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test also calls this when a QVERIFY has returned early. It closes numbers that were never
    // opened too, so Close has to tolerate those.
    void cleanup()
    {
        // The table is process-wide: a failed test must not leak a number into the next.
        for (int n = FileNumbers::Lowest; n <= FileNumbers::Highest; ++n)
            FileNumbers::Close(n);
    }

    // Two numbers may hold the same path at once. After 1 is closed while 2 stays open, FreeFile
    // gives 1 again: it finds the lowest gap, not one past the highest number in use.
    void freeFileTakesLowestUnused()
    {
        TempDir dir;
        const QString path = dir.file("a.bin");
        QVERIFY(writeFile(path, "abc"));

        QCOMPARE(FileNumbers::FreeFile(), 1);
        QCOMPARE(FileNumbers::OpenForReading(1, path), 0);
        QCOMPARE(FileNumbers::FreeFile(), 2);
        QCOMPARE(FileNumbers::OpenForReading(2, path), 0);
        QCOMPARE(FileNumbers::FreeFile(), 3);

        QVERIFY(FileNumbers::OpenForReading(1, path) != 0); // a number in use stays with its file
        QVERIFY(FileNumbers::IsOpen(1));

        QVERIFY(FileNumbers::Close(1));
        QVERIFY(!FileNumbers::IsOpen(1));
        QCOMPARE(FileNumbers::FreeFile(), 1);
        QVERIFY(FileNumbers::IsOpen(2));
        // Closing 1 must not disturb the separate opening of the same file under 2.
        QCOMPARE(FileNumbers::Get(2, 0), std::optional<std::uint8_t>('a'));
    }

    void openForReadingNeverCreates()
    {
        TempDir dir;
        const QString path = dir.file("missing.bin");
        QCOMPARE(FileNumbers::OpenForReading(1, path), ENOENT);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!FileNumbers::IsOpen(1));
        QCOMPARE(FileNumbers::FreeFile(), 1);
    }

    // The error column is the errno value the open must return, with 0 for success.
    void openForReadWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("missing file is created") << "new.bin" << 0;
        QTest::newRow("missing folder") << "no-such-folder/new.bin" << ENOENT;
        QTest::newRow("directory") << "sub" << EISDIR;
    }

    void openForReadWrite()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        TempDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        const QString path = dir.file(name);

        QCOMPARE(FileNumbers::OpenForReadWrite(1, path), error);
        QCOMPARE(FileNumbers::IsOpen(1), error == 0);
        if (error == 0) {
            QVERIFY(FileNumbers::IsRegularFile(1));
            QCOMPARE(FileNumbers::Length(1), std::optional<std::int64_t>(0));
            QVERIFY(FileNumbers::Close(1));
            QVERIFY(QFileInfo(path).isFile());
        } else {
            // A failed open must leave number 1 free, must not create the missing parent folder
            // and must leave the existing directory in place.
            QCOMPARE(FileNumbers::FreeFile(), 1);
            QVERIFY(!QFileInfo::exists(dir.file("no-such-folder")));
            QVERIFY(QFileInfo(dir.file("sub")).isDir());
        }
    }

    void fifoOpensAtOnceAndIsNotRegular()
    {
        TempDir dir;
        const QString path = dir.file("fifo");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);

        // A plain open of a FIFO for reading waits for a writer, so it runs on a second thread
        // while this one keeps the time. The future's destructor also waits for that thread, so
        // returning early with the open still blocked would hang the test.
        auto opening = std::async(std::launch::async, [&] { return FileNumbers::OpenForReading(1, path); });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A writer releases the blocked open so the test can fail instead of hanging.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            opening.wait();
            if (writer >= 0)
                ::close(writer);
            QFAIL("opening a FIFO for reading blocked");
        }
        QCOMPARE(opening.get(), 0);
        QVERIFY(FileNumbers::IsOpen(1));
        QVERIFY(!FileNumbers::IsRegularFile(1));
        // With no writer there is nothing to read, and Get must report that as an empty result.
        QCOMPARE(FileNumbers::Get(1, 0), std::nullopt);
        QVERIFY(FileNumbers::Close(1));
    }

    void regularFileCheck()
    {
        TempDir dir;
        const QString file = dir.file("a.bin");
        QVERIFY(writeFile(file, "x"));

        // A directory can be opened for reading, so a successful open alone doesn't show that the
        // number holds a regular file.
        QCOMPARE(FileNumbers::OpenForReading(1, dir.path()), 0);
        QVERIFY(!FileNumbers::IsRegularFile(1));
        QCOMPARE(FileNumbers::OpenForReading(2, file), 0);
        QVERIFY(FileNumbers::IsRegularFile(2));
        QVERIFY(!FileNumbers::IsRegularFile(3)); // no file under it
    }

    void getAndPutAtOffsets()
    {
        TempDir dir;
        const QString path = dir.file("a.bin");
        QVERIFY(writeFile(path, "ABC"));

        QCOMPARE(FileNumbers::OpenForReadWrite(1, path), 0);
        QCOMPARE(FileNumbers::Get(1, 0), std::optional<std::uint8_t>('A'));
        QCOMPARE(FileNumbers::Get(1, 2), std::optional<std::uint8_t>('C'));
        QCOMPARE(FileNumbers::Get(1, 3), std::nullopt);
        QCOMPARE(FileNumbers::Get(1, 1000), std::nullopt);
        QCOMPARE(FileNumbers::Get(1, -1), std::nullopt);

        QVERIFY(FileNumbers::Put(1, 1, 'x'));
        // Writing past the end extends the file: offset 6 in a 3-byte file makes the length 7, and
        // offsets 3 to 5 read as zeros.
        QVERIFY(FileNumbers::Put(1, 6, 0xBE));
        QVERIFY(!FileNumbers::Put(1, -1, 'y'));
        QCOMPARE(FileNumbers::Length(1), std::optional<std::int64_t>(7));
        QCOMPARE(FileNumbers::Get(1, 6), std::optional<std::uint8_t>(0xBE));
        QVERIFY(FileNumbers::Close(1));

        // The length 7 is given because the embedded zeros would otherwise end the literal after
        // "AxC".
        QCOMPARE(readFile(path), QByteArray("AxC\0\0\0\xBE", 7));
    }

    void closeLeavesNoDescriptorOpen()
    {
        TempDir dir;
        const QString path = dir.file("a.bin");
        QVERIFY(writeFile(path, "abc"));
        const int before = openDescriptorCount();
        QVERIFY(before > 0);

        for (int round = 0; round < 3; ++round) {
            QCOMPARE(FileNumbers::OpenForReading(1, path), 0);
            QCOMPARE(FileNumbers::OpenForReadWrite(2, path), 0);
            // The file has 3 bytes in the first round, so this write grows it to 6. The read
            // through number 1 then finds offset 5 only if the write has already reached the file.
            QVERIFY(FileNumbers::Put(2, 5, 1));
            QVERIFY(FileNumbers::Get(1, 5));
            // Failed opens belong in the loop as well: a descriptor left behind by an error path
            // would show up in the final count.
            QVERIFY(FileNumbers::OpenForReading(3, dir.file("missing")) != 0);
            QVERIFY(FileNumbers::OpenForReadWrite(4, dir.path()) != 0);
            QVERIFY(FileNumbers::Close(1));
            QVERIFY(FileNumbers::Close(2));
            QVERIFY(FileNumbers::Close(2)); // a second close is harmless
        }
        QCOMPARE(openDescriptorCount(), before);
        QCOMPARE(FileNumbers::FreeFile(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFileNumbers)
#include "tst_file_numbers.moc"
