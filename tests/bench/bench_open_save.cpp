// Open ROM plus Save ROM of each editor window, beside a plain POSIX loop
// making the same system calls: the opens, the checks of kind and length,
// the single-byte reads of Open and of Save's check, the writes and the
// closes. Prints the medians and their ratio; it checks nothing.

#include "DialogSeam.h"
#include "EditorDesigns.h"
#include "MessageBox.h"
#include "PartyEditorForm.h"
#include "RomImage.h"
#include "SlotTable.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy, so the caller's order survives the sort. The list must not be empty. An even count
// gives the upper of the two middle values: index 150 of 300.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int OpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The reading pass of Open ROM, and again of Save ROM before it writes: the
// file's kind and length, its tag, then every slot byte of the window.
void readPass(const char* path, const SlotTable& table, std::vector<unsigned char>& bytes)
{
    const int fd = ::open(path, O_RDONLY | OpenFlags);
    struct stat info {};
    (void)::fstat(fd, &info);
    (void)::fstat(fd, &info);
    unsigned char byte;
    for (int i = 0; i < 3; ++i)
        (void)::pread(fd, &byte, 1, 0x13C + i);
    bytes.clear();
    for (const SlotEntry& entry : table) {
        (void)::pread(fd, &byte, 1, entry.offset);
        bytes.push_back(byte);
    }
    ::close(fd);
}

// What the two commands do to the file, with nothing around it.
void plainLoop(const char* path, const SlotTable& table)
{
    std::vector<unsigned char> bytes;
    readPass(path, table, bytes);
    readPass(path, table, bytes);
    for (size_t i = 0; i < table.size(); ++i) {
        const int fd = ::open(path, O_RDWR | OpenFlags);
        (void)::pwrite(fd, &bytes[i], 1, table[i].offset);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    // At least 5 rounds: an argument of 3, or one that is not a number, gives 5, and no argument
    // gives 300.
    const int rounds = argc > 1 ? std::max(5, atoi(argv[1])) : 300;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.gb"));
    RomImage().fillSlots().writeTo(path);
    // Converted once, outside the timed part; plainLoop borrows the buffer.
    const QByteArray nativePath = path.toLocal8Bit();

    // Both responders answer at once, so no round waits for a user.
    platform::setDialogResponder([&](platform::DialogKind, const platform::OPENFILENAME&) {
        return platform::DialogAnswer::choose(path);
    });
    platform::setMessageResponder([](const QString&, const QString&) {});

    std::printf("%-16s %14s %14s %8s\n", "window", "editor (us)", "plain (us)", "ratio");
    for (const EditorDesign* design :
         {&EditorDesigns::GymLeaders1to4(), &EditorDesigns::GymLeaders5to8(), &EditorDesigns::Elite4()}) {
        PartyEditorForm form(*design);
        form.Show();
        // Handles the events pending from Show before timing starts, so they do not fall into the
        // first round.
        app.processEvents();

        std::vector<double> editor, plain;
        for (int round = 0; round < rounds; ++round) {
            // Editor and plain loop alternate within a round, so a slow spell of the machine tends
            // to affect both.
            auto start = Clock::now();
            form.cmdOpen_Click();
            form.cmdSave_Click();
            editor.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());

            start = Clock::now();
            plainLoop(nativePath.constData(), form.slotTable());
            plain.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        const double e = median(editor), p = median(plain);
        // A ratio above 1 means the editor took longer: 200 against 100 microseconds prints 2.00.
        std::printf("%-16s %14.1f %14.1f %8.2f\n", qPrintable(design->caption), e, p, e / p);
        form.Unload();
    }
    return 0;
}
