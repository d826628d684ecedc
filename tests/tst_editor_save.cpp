/*
 * Drives the three editor windows through a harness against generated ROM images and checks the
 * saved bytes, the message shown and the state of the window. A typical test puts an image in the
 * harness folder, opens it, moves a combo box, saves, and compares the file with an earlier
 * snapshot. The differences are held against literal offsets or the window's slot table, so a
 * stray write elsewhere in the file fails the test. Messages pile up in ui_.shown, so a test
 * clears that list before a later step whose message it reads with onlyMessage(). The last two
 * tests call Write1Byte on a form directly.
 */
#include "EditorDesigns.h"
#include "EditorHarness.h"
#include "FaultyIo.h"
#include "FileNumbers.h"
#include "PartyEditorForm.h"
#include "RomImage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

// Lets the enum travel through a test data column as a QVariant. The macro has to stand outside
// any namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(FaultyIo::Call)

namespace {

// The whole text shown after a successful save. Success is checked by equality with it, while the
// refusal tests require a message that differs from it.
const QString Changed = QStringLiteral("Gym Leader's Pokémon Changed");

// The next item after the current one, so the byte to write always changes.
int nextIndex(const QComboBox* c) { return (c->currentIndex() + 1) % c->count(); }

} // namespace

// Save ROM in the three editor windows: what reaches the file, what the
// user is told, and what happens when the file is no longer what was opened.
// Every test leaves no window loaded and both seams reset.
class TestEditorSave : public QObject {
    Q_OBJECT

    EditorHarness ui_;

private slots:
    void initTestCase() { EditorHarness::initTestCase(); }
    // Qt Test runs init and cleanup around each data row, not just once per function, and cleanup
    // still runs when a check fails and returns early from the test.
    void init() { ui_.init(); }
    void cleanup() { ui_.cleanup(); }

    void saveEveryCombo_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        // One byte per combo box, so this is also the number of bytes that must differ once each
        // box has moved.
        QTest::addColumn<int>("slotBytes");
        for (const auto& [form, slotBytes] : {std::pair{"Form3", 20}, std::pair{"Form2", 34}, std::pair{"Form4", 40}}) {
            QTest::addRow("%s red", form) << form << "POKEMON RED" << slotBytes;
            QTest::addRow("%s blue", form) << form << "POKEMON BLUE" << slotBytes;
        }
    }

    // Moves all the combo boxes of a window in one go and requires the set of changed offsets to
    // equal the offsets in its slot table, which catches both a slot that is never written and a
    // write outside the slots.
    void saveEveryCombo()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(int, slotBytes);
        const QString path = ui_.put("rom.gb", RomImage(qPrintable(title)).fillSlots());
        const QByteArray before = bytesOf(path);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, path);

        // Unchanged, Save rewrites what is there.
        ui_.save(f);
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(ui_.onlyMessage(), Changed);

        // Drops the message of the first save, so that onlyMessage() below speaks for the second
        // one alone.
        ui_.shown.clear();
        QSet<qsizetype> slotOffsets;
        for (const SlotEntry& entry : f.slotTable()) {
            QComboBox* c = combo(f, entry.combo);
            c->setCurrentIndex(nextIndex(c));
            slotOffsets << entry.offset;
        }
        ui_.save(f);
        const QByteArray after = bytesOf(path);
        QCOMPARE(after.size(), before.size());
        const QList<qsizetype> changed = differences(before, after);
        // The count is checked besides the set because a set hides duplicates: if two of Form3's
        // 20 entries shared an offset, the sets would still match but only 19 bytes would differ.
        QCOMPARE(changed.size(), slotBytes);
        QCOMPARE(QSet<qsizetype>(changed.begin(), changed.end()), slotOffsets);
        // The index of the selected item is itself the byte value, so no lookup table stands
        // between the window and the file.
        for (const SlotEntry& entry : f.slotTable())
            QCOMPARE(int(std::uint8_t(after[entry.offset])), combo(f, entry.combo)->currentIndex());
        QCOMPARE(ui_.onlyMessage(), Changed);
    }

    void saveChangesOnlyThatByte_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        // These offsets are written out rather than taken from slotTable(), so a wrong entry in
        // the table shows up here even though saveEveryCombo would agree with it.
        QTest::newRow("Form3 level6") << "Form3" << "level6" << 0x3A3C4;
        QTest::newRow("Form2 level13") << "Form2" << "level13" << 0x3A291;
        QTest::newRow("Form4 level6") << "Form4" << "level6" << 0x3A3AA;
        QTest::newRow("Form4 pkmn20") << "Form4" << "pkmn20" << 0x3A52C;
    }

    void saveChangesOnlyThatByte()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, offset);
        const QString path = ui_.put("red.gb", RomImage().fillSlots());
        const QByteArray before = bytesOf(path);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, path);
        QComboBox* c = combo(f, name);
        c->setCurrentIndex(nextIndex(c));
        ui_.save(f);
        const QByteArray after = bytesOf(path);
        // A list with one offset says two things at once: the chosen byte did change, and no other
        // byte in the ROM did.
        QCOMPARE(differences(before, after), QList<qsizetype>{offset});
        QCOMPARE(int(std::uint8_t(after[offset])), c->currentIndex());
        QCOMPARE(ui_.onlyMessage(), Changed);
    }

    void pickedItemWritesItsCode_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("offset");
        // The leading blank belongs to the item text of the pkmn boxes. findText matches the whole
        // text by default, so without the blank the item would not be found.
        QTest::newRow("Missingno") << "Form3" << "pkmn1" << " Missingno" << 0x00 << 0x3A3B7;
        QTest::newRow("Victreebell") << "Form3" << "pkmn10" << " Victreebell" << 0xBE << 0x3A3CF;
        QTest::newRow("Lv. 100") << "Form3" << "level1" << "Lv. 100" << 0x64 << 0x3A3B6;
        QTest::newRow("Rhyhorn") << "Form2" << "pkmn13" << " Rhyhorn" << 0x12 << 0x3A292;
        QTest::newRow("Aerodactyl") << "Form4" << "pkmn19" << " Aerodactyl" << 0xAB << 0x3A52A;
    }

    // Ties the visible text to the stored code: the text is looked up, its index must equal the
    // code, and the code must land at the offset. Victreebell, for example, has to be item 190 and
    // be saved as 0xBE at 0x3A3CF.
    void pickedItemWritesItsCode()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, offset);
        RomImage image;
        // Seeds the byte with 5, a value no row writes, so that picking the item is sure to change
        // the file. Without it a row whose code matched the filled value would report no
        // difference.
        image.fillSlots().set(offset, 5);
        const QString path = ui_.put("red.gb", image);
        const QByteArray before = bytesOf(path);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, path);
        QComboBox* c = combo(f, name);
        const int item = c->findText(text);
        // Also catches a missing text, since findText then returns -1 and no code is negative.
        QCOMPARE(item, code);
        c->setCurrentIndex(item);
        ui_.save(f);
        QCOMPARE(differences(before, bytesOf(path)), QList<qsizetype>{offset});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[offset])), code);
    }

    // Opens one ROM in three windows and lets them save in turn. Each save must change just its
    // own byte, although the other windows have written to the file since this one opened it.
    void windowsOnOneRomKeepApart()
    {
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        QList<PartyEditorForm*> all;
        for (const char* form : {"Form3", "Form2", "Form4"}) {
            all << &ui_.show(form);
            ui_.open(*all.back(), red);
        }
        // Each saves a change of its own, twice round; no save may undo another's,
        // and none is refused for what another wrote.
        for (const int round : {0, 1}) {
            for (PartyEditorForm* f : all) {
                ui_.shown.clear();
                QList<QList<int>> shownBefore;
                // Records what each window displays before the save, to prove afterwards that the
                // windows not saving did not move.
                for (const PartyEditorForm* o : all)
                    shownBefore << indexes(*o);
                // Taken anew for each save, so the comparison shows this save's effect alone. If a
                // window wrote back stale bytes over another's change, those offsets would appear
                // as extra differences.
                const QByteArray before = bytesOf(red);
                // Entry 3 in the first round and entry 4 in the second, so that after two rounds
                // each window has saved two different slots.
                const SlotEntry& entry = f->slotTable()[size_t(3 + round)];
                QComboBox* c = combo(*f, entry.combo);
                c->setCurrentIndex(nextIndex(c));
                ui_.save(*f);
                QCOMPARE(ui_.onlyMessage(), Changed);
                QCOMPARE(differences(before, bytesOf(red)), QList<qsizetype>{entry.offset});
                for (qsizetype k = 0; k < all.size(); ++k) {
                    if (all[k] != f)
                        QCOMPARE(indexes(*all[k]), shownBefore[k]);
                }
            }
        }
    }

    void saveRefusedWhenFileChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("replaced by a Green image") << "green";
        QTest::newRow("replaced by a Blue image of the same parties") << "blue";
        QTest::newRow("replaced by other bytes") << "junk";
        QTest::newRow("replaced by a ROM with other parties") << "other parties";
        QTest::newRow("a slot byte changed by another program") << "slot byte";
        QTest::newRow("its link pointed at another ROM") << "link";
    }

    // Between Open and Save the file stopped holding what the window showed:
    // Save writes nothing, says so, and the user opens the file again.
    void saveRefusedWhenFileChanged()
    {
        QFETCH(QString, kind);
        const RomImage image = RomImage().fillSlots();
        const QString target = ui_.put("red.gb", image);
        QString path = target;
        if (kind == u"link") {
            // The window is given the link rather than the ROM itself, so the later swap changes
            // what the path leads to without touching the file first opened.
            path = ui_.dir().file("current.gb");
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
        }
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QComboBox* chosen = combo(f, "level6");
        // An unsaved choice is pending when the file is swapped, so there is something Save could
        // wrongly write.
        chosen->setCurrentIndex(nextIndex(chosen));

        RomImage other = RomImage().fillSlots();
        if (kind == u"green" || kind == u"blue") {
            // The slots keep their filled values and only the title is changed, so comparing slot
            // bytes alone would not notice this swap.
            other.setTitle(kind == u"green" ? "POKEMON GREEN" : "POKEMON BLUE");
        } else if (kind == u"junk") {
            other = RomImage(nullptr);
            for (qsizetype i = 0; i < other.bytes().size(); ++i)
                other.set(i, 0xEE);
        } else {
            // With "slot byte" the mask is 0 and each slot is copied as it was. For "other
            // parties" and "link" the mask is 1, which flips the lowest bit, so 0x12 would become
            // 0x13 and each slot of this window differs from what it opened.
            for (const SlotEntry& entry : f.slotTable())
                other.set(entry.offset, std::uint8_t(image.bytes()[entry.offset] ^ (kind == u"slot byte" ? 0 : 1)));
            if (kind == u"slot byte")
                other.set(0x3A3B9, std::uint8_t(image.bytes()[0x3A3B9] + 1)); // pkmn2, which the user left alone
        }
        if (kind == u"link") {
            const QString moved = ui_.put("other.gb", other);
            // The old link has to go first, because symlink fails when the name already exists.
            QVERIFY(QFile::remove(path));
            QCOMPARE(::symlink(QFile::encodeName(moved).constData(), QFile::encodeName(path).constData()), 0);
        } else {
            ui_.put("red.gb", other);
        }
        // Read after the swap, so the later comparison proves that Save left the new content
        // alone, not that the old content survived.
        const QByteArray before = bytesOf(path);
        ui_.save(f);

        const QString message = ui_.onlyMessage();
        QVERIFY2(message.contains(QStringLiteral("has changed since it was opened")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Nothing was written")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Open it again")), qPrintable(message));
        // For the link case this is the path of the link, the one the user opened, and not the ROM
        // it leads to.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(bytesOf(path), before);
        // A repointed link leaves two files that could be hit by mistake, so the ROM first opened
        // is checked as well.
        if (kind == u"link")
            QCOMPARE(bytesOf(target), image.bytes());

        // Opened again, the window shows what the file holds now, and saves it.
        if (kind == u"slot byte") {
            ui_.shown.clear();
            ui_.open(f, path);
            // The reopened window has to show the other program's value. Saving level6 afterwards
            // then changes 0x3A3C4 only and leaves 0x3A3B9 as that program wrote it.
            QCOMPARE(combo(f, "pkmn2")->currentIndex(), int(std::uint8_t(before[0x3A3B9])));
            chosen->setCurrentIndex(nextIndex(chosen));
            ui_.save(f);
            QCOMPARE(ui_.onlyMessage(), Changed);
            QCOMPARE(differences(before, bytesOf(path)), QList<qsizetype>{0x3A3C4});
        }
    }

    // What another program changed outside this window's slots is no reason
    // to refuse, and the save keeps it.
    void saveKeepsChangesOutsideItsSlots()
    {
        RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("red.gb", image);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QComboBox* chosen = combo(f, "pkmn10");
        chosen->setCurrentIndex(nextIndex(chosen));

        // Three bytes outside Form3's slots: one near the start of the ROM, one that is level13 in
        // Form2, and one between slots of Form3 itself. The last shows that the check goes slot by
        // slot and not over the whole span.
        const std::int32_t header = 0x14E, giovanni = 0x3A291, gap = 0x3A3BA;
        for (const std::int32_t offset : {header, giovanni, gap})
            image.set(offset, std::uint8_t(image.bytes()[offset] + 1));
        // The image now holds the outside changes and serves as the expected file, so the single
        // difference at 0x3A3CF proves both that they were kept and that pkmn10 was written.
        ui_.put("red.gb", image);
        ui_.save(f);
        QCOMPARE(ui_.onlyMessage(), Changed);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{0x3A3CF});
    }

    // Checks that the window takes its own writes as the new state of the file. If it still
    // compared with the bytes read at Open, the second save would be refused because 0x3A3AA had
    // changed.
    void saveTwiceInARow()
    {
        const RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("red.gb", image);
        PartyEditorForm& f = ui_.show("Form4");
        ui_.open(f, path);
        QComboBox* first = combo(f, "level6");
        QComboBox* second = combo(f, "pkmn20");
        const int original = first->currentIndex();

        // Each save compares against what the one before wrote.
        first->setCurrentIndex(nextIndex(first));
        ui_.save(f);
        second->setCurrentIndex(nextIndex(second));
        ui_.save(f);
        // The parentheses keep the comma inside the braces from being read as a separator of macro
        // arguments.
        QCOMPARE(differences(image.bytes(), bytesOf(path)), (QList<qsizetype>{0x3A3AA, 0x3A52C}));
        // Putting the first value back must be written too. Afterwards 0x3A3AA equals the image
        // again and only 0x3A52C still differs.
        first->setCurrentIndex(original);
        ui_.save(f);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{0x3A52C});
        // The list is not cleared between the saves, so three saves leave three messages.
        QCOMPARE(ui_.shown.size(), 3);
        for (const EditorHarness::Shown& shown : ui_.shown)
            QCOMPARE(shown.text, Changed);
    }

    void saveAccountsForFailedCalls_data()
    {
        QTest::addColumn<FaultyIo::Call>("call");
        // The failing range of file offsets. Both ends count, as the rows with from and to both at
        // level6 hit exactly that byte.
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<bool>("changed"); // whether the chosen byte reached the file
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("notTold");
        const qint64 level6 = 0x3A3C4, end = LLONG_MAX;
        const QStringList unchanged{QStringLiteral("unchanged"), QStringLiteral("nothing could be written")};
        // The byte does reach the file here although closing reports an error, so the message may
        // speak of 20 bytes that may be lost but must not claim the file is unchanged.
        QTest::newRow("every close fails") << FaultyIo::Call::Close << 0LL << end << true
                                           << QStringList{"20 may be lost", "error on closing the file"} << unchanged;
        // Form3 writes all its 20 slots, not just the one that moved, hence 19 written and 1 not.
        // The one that fails is the chosen byte, so the file ends up as it was.
        QTest::newRow("one write fails") << FaultyIo::Call::Write << level6 << level6 << false
                                         << QStringList{"19 were written and 1 was not written"} << unchanged;
        QTest::newRow("every write fails")
            << FaultyIo::Call::Write << 0LL << end << false
            << QStringList{"nothing could be written", "The file is unchanged"} << QStringList{"may be lost"};
        QTest::newRow("a read fails while checking")
            << FaultyIo::Call::Read << level6 << level6 << false
            << QStringList{"cannot be read: " + QString::fromLocal8Bit(std::strerror(EIO)), "Nothing was written"}
            << QStringList{"has changed"};
    }

    // What the user is told is what is known of the file, and a save once
    // the fault is gone completes the one before.
    void saveAccountsForFailedCalls()
    {
        QFETCH(FaultyIo::Call, call);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(bool, changed);
        QFETCH(QStringList, told);
        QFETCH(QStringList, notTold);
        const RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("red.gb", image);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QComboBox* chosen = combo(f, "level6");
        const int value = nextIndex(chosen);
        chosen->setCurrentIndex(value);
        {
            // The fault lasts only for this block, so the reads and the second save below run
            // against a working file.
            const FaultyIo::Failing failing(call, path, from, to);
            ui_.save(f);
            // Shows that the fault was really met. Otherwise a range or path that matched nothing
            // would go unnoticed as the cause of a failing check below.
            QVERIFY(failing.failures() > 0);
        }
        const QString message = ui_.onlyMessage();
        for (const QString& part : told)
            QVERIFY2(message.contains(part), qPrintable(message));
        // Case is ignored here so that a forbidden claim is caught at the start of a sentence as
        // well as in the middle.
        for (const QString& part : notTold)
            QVERIFY2(!message.contains(part, Qt::CaseInsensitive), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(differences(image.bytes(), bytesOf(path)), changed ? QList<qsizetype>{0x3A3C4} : QList<qsizetype>{});

        ui_.shown.clear();
        // After a failed save the chosen byte may hold either the old value or the new one. The
        // window must take neither for another program's change, or this retry would be refused.
        ui_.save(f);
        QCOMPARE(ui_.onlyMessage(), Changed);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{0x3A3C4});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[0x3A3C4])), value);
    }

    // A ROM deep in folders with non-ASCII names opens and is saved into,
    // and a path longer than the system takes is refused with a word.
    void longPathOpensAndSaves()
    {
        const QString earlier = ui_.put("earlier.gb", RomImage().fillSlots());
        QString folder = ui_.dir().path();
        for (int level = 0; level < 3; ++level) {
            // Each name takes 120 bytes in UTF-8, within the usual limit of 255 for one name.
            // Three levels with their slashes add 363 bytes, so the path passes 300 without
            // relying on the length of the temporary folder.
            folder += QStringLiteral("/") + QString(40, QChar(0x30ED)); // "ロ", three bytes each
            QVERIFY(QDir().mkpath(folder));
        }
        const QString deep = folder + QStringLiteral("/\u8d64\u3044.gb");
        QVERIFY2(deep.toUtf8().size() > 300, qPrintable(QString::number(deep.toUtf8().size())));
        const RomImage image = RomImage().fillSlots();
        QVERIFY(image.writeTo(deep));
        const QByteArray earlierBytes = bytesOf(earlier);

        PartyEditorForm& f = ui_.show("Form3");
        // A shorter path is opened first, so that a long one that failed to replace it would show
        // up in romPath() or as a save into the earlier file.
        ui_.open(f, earlier);
        ui_.open(f, deep);
        QCOMPARE(f.romPath(), deep);
        QVERIFY(ui_.shown.isEmpty());
        QComboBox* chosen = combo(f, "level6");
        chosen->setCurrentIndex(nextIndex(chosen));
        ui_.save(f);
        QCOMPARE(ui_.onlyMessage(), Changed);
        QCOMPARE(differences(image.bytes(), bytesOf(deep)), QList<qsizetype>{0x3A3C4});
        QCOMPARE(bytesOf(earlier), earlierBytes);

        ui_.shown.clear();
        // PATH_MAX letters plus the slash and the extension come to PATH_MAX + 4 characters, over
        // the limit on any system that defines it.
        const QString tooLong = QStringLiteral("/") + QString(PATH_MAX, u'x') + QStringLiteral(".gb");
        ui_.open(f, tooLong);
        const QString message = ui_.onlyMessage();
        QVERIFY2(message.contains(QStringLiteral("too long")), qPrintable(message));
        // A refused open must leave the window on the ROM it had, with its path and its selection
        // both intact.
        QCOMPARE(f.romPath(), deep);
        QCOMPARE(chosen->currentIndex(), int(std::uint8_t(bytesOf(deep)[0x3A3C4])));
    }

    void saveRefusedWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("replaced by a directory") << "directory";
        QTest::newRow("folder removed") << "folder";
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("truncated") << "truncated";
    }

    // Takes the file away or damages it between Open and Save. Save must neither write nor create
    // anything, and must keep the user's choice so that the same save works once the file is back.
    void saveRefusedWritesNothing()
    {
        QFETCH(QString, kind);
        const QString folder = ui_.dir().file("roms");
        QVERIFY(QDir().mkpath(folder));
        const RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("roms/red.gb", image);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QComboBox* c = combo(f, "level6");
        const int chosen = nextIndex(c);
        c->setCurrentIndex(chosen);

        // The file keeps the bytes below 0x3A52C. The chosen byte at 0x3A3C4 is still there, so
        // the refusal cannot come from that byte being missing.
        const qint64 truncated = 0x3A52C;
        if (kind == u"directory")
            QVERIFY(QFile::remove(path) && QDir().mkdir(path));
        else if (kind == u"folder")
            QVERIFY(QDir(folder).removeRecursively());
        else if (kind == u"deleted")
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::resize(path, truncated));
        ui_.save(f);

        const QString message = ui_.onlyMessage();
        QVERIFY2(message != Changed, qPrintable(message));
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("nothing was written"), Qt::CaseInsensitive), qPrintable(message));
        if (kind == u"directory")
            QVERIFY(QFileInfo(path).isDir());
        else if (kind == u"truncated")
            QCOMPARE(bytesOf(path), image.bytes().left(truncated));
        else
            QVERIFY(!QFileInfo::exists(path));

        // The window is as the user left it, and saves once the file is back.
        QVERIFY(action(f, "cmdSave")->isEnabled());
        QCOMPARE(c->currentIndex(), chosen);
        // The directory holds the name of the ROM and must be removed before the file can be put
        // back. The mkpath that follows matters for the removed folder and succeeds when the
        // folder already exists.
        if (kind == u"directory")
            QVERIFY(QDir().rmdir(path));
        QVERIFY(QDir().mkpath(folder));
        ui_.put("roms/red.gb", image);
        ui_.shown.clear();
        ui_.save(f);
        QCOMPARE(ui_.onlyMessage(), Changed);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{0x3A3C4});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[0x3A3C4])), chosen);
    }

    // Uses up all the file numbers so that Save cannot get one, and expects a refusal with the
    // file untouched. The same save has to succeed after the numbers are released.
    void saveWithNoFreeFileNumber()
    {
        using platform::FileNumbers;
        const RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("red.gb", image);
        const QString other = ui_.put("other.gb", RomImage());
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QComboBox* c = combo(f, "level6");
        const int chosen = nextIndex(c);
        c->setCurrentIndex(chosen);

        {
            QList<int> taken;
            // Runs on leaving the block even when a check returns early, so a failure here does
            // not starve later tests of file numbers. It is declared after the list it refers to
            // and so runs before that list is destroyed.
            const auto release = qScopeGuard([&taken] {
                for (const int n : taken)
                    FileNumbers::Close(n);
            });
            for (int n = FileNumbers::Lowest; n <= FileNumbers::Highest; ++n) {
                // Zero means the open succeeded. Only numbers taken here are recorded, so the
                // guard never closes one that something else had open.
                if (FileNumbers::OpenForReading(n, other) == 0)
                    taken << n;
            }
            // Zero is the answer when no number is left, which confirms the setup before Save is
            // tried.
            QCOMPARE(FileNumbers::FreeFile(), 0);
            ui_.save(f);
        }
        QCOMPARE(FileNumbers::FreeFile(), 1);

        const QString message = ui_.onlyMessage();
        QVERIFY2(message != Changed, qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("nothing was written"), Qt::CaseInsensitive), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(bytesOf(path), image.bytes());

        ui_.shown.clear();
        ui_.save(f);
        QCOMPARE(ui_.onlyMessage(), Changed);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{0x3A3C4});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[0x3A3C4])), chosen);
    }

    void greenSaveWritesNothing()
    {
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        const QString green = ui_.put("green.gb", RomImage("POKEMON GREEN").fillSlots());
        const QByteArray redBytes = bytesOf(red), greenBytes = bytesOf(green);
        PartyEditorForm& f = ui_.show("Form3");
        // Once with empty combo boxes, once with the ones a Red ROM filled in.
        for (const QString& first : {green, red}) {
            ui_.open(f, first);
            ui_.open(f, green);
            // Opening may leave messages of its own, and only the one from Save is of interest.
            ui_.shown.clear();
            ui_.save(f);
            QCOMPARE(bytesOf(green), greenBytes);
            const QString message = ui_.onlyMessage();
            QVERIFY2(message != Changed, qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("nothing was written"), Qt::CaseInsensitive), qPrintable(message));
        }
        QCOMPARE(bytesOf(red), redBytes);
    }

    // Bytes with no matching item must show as hex and survive a save. 0xC8 is beyond the pkmn
    // items and 101 is one past the last level, so both boxes have index -1 and show 0xC8 and
    // 0x65.
    void outOfRangeSlotBytes()
    {
        RomImage image;
        image.fillSlots().set(0x3A3B7, 0xC8).set(0x3A3B8, 101);
        const QString path = ui_.put("red.gb", image);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        for (const SlotEntry& entry : f.slotTable()) {
            const QComboBox* c = combo(f, entry.combo);
            const bool odd = entry.combo == u"pkmn1" || entry.combo == u"level2";
            QCOMPARE(c->currentIndex(), odd ? -1 : int(std::uint8_t(image.bytes()[entry.offset])));
        }
        QCOMPARE(combo(f, "pkmn1")->placeholderText(), QStringLiteral("0xC8"));
        QCOMPARE(combo(f, "level2")->placeholderText(), QStringLiteral("0x65"));
        // Drawn lighter than any item's text, so it does not pass for one.
        QComboBox* odd = combo(f, "pkmn1");
        // The two grabs differ only where the placeholder is drawn, so comparing them singles out
        // its pixels from the frame and arrow of the box.
        const QImage withText = odd->grab().toImage();
        odd->setPlaceholderText(QStringLiteral(" ")); // an empty one would select the first item
        const QImage withoutText = odd->grab().toImage();
        odd->setPlaceholderText(QStringLiteral("0xC8"));
        // One above the highest grey value, so a result still at 256 means no pixel differed and
        // the text was not drawn at all. The lower bound of 64 rules out text that is close to
        // black.
        int darkest = 256;
        for (int y = 0; y < withText.height(); ++y) {
            for (int x = 0; x < withText.width(); ++x) {
                if (withText.pixel(x, y) != withoutText.pixel(x, y))
                    darkest = std::min(darkest, qGray(withText.pixel(x, y)));
            }
        }
        QVERIFY2(darkest > 64 && darkest < 256, qPrintable(QString::number(darkest)));

        // With index -1 there is no item to write, so the odd bytes stay in the file. The save
        // still counts as a success.
        ui_.save(f);
        QCOMPARE(bytesOf(path), image.bytes());
        QCOMPARE(ui_.onlyMessage(), Changed);

        combo(f, "pkmn1")->setCurrentIndex(0x99);
        combo(f, "level2")->setCurrentIndex(100);
        ui_.save(f);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), (QList<qsizetype>{0x3A3B7, 0x3A3B8}));
        QCOMPARE(std::uint8_t(bytesOf(path)[0x3A3B7]), std::uint8_t(0x99));
        QCOMPARE(std::uint8_t(bytesOf(path)[0x3A3B8]), std::uint8_t(100));

        // A later open of ordinary bytes shows them, with no stale placeholder.
        ui_.open(f, ui_.put("plain.gb", RomImage().fillSlots()));
        QVERIFY(combo(f, "pkmn1")->currentIndex() >= 0);
        QCOMPARE(combo(f, "pkmn1")->placeholderText(), QString());
    }

    // The text is read as hexadecimal: an empty one gives 0, and a value over one byte keeps its
    // low eight bits, so 1FF (511) is written as FF (255). Text with anything but hex digits, even
    // a trailing blank, writes nothing.
    void write1Byte_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("value"); // -1: the file keeps every byte
        QTest::newRow("2A") << "2A" << 0x2A;
        QTest::newRow("7") << "7" << 0x07;
        QTest::newRow("empty") << "" << 0x00;
        QTest::newRow("1FF") << "1FF" << 0xFF;
        QTest::newRow("trailing blank") << "1 " << -1;
        QTest::newRow("G1") << "G1" << -1;
    }

    void write1Byte()
    {
        QFETCH(QString, data);
        QFETCH(int, value);
        const std::int32_t start = 0x3A3C4;
        const RomImage image = RomImage().fillSlots();
        const QString path = ui_.put("red.gb", image);
        // The form is neither shown nor given a ROM to open, since Write1Byte receives the path
        // itself.
        PartyEditorForm form(EditorDesigns::GymLeaders1to4());
        form.Write1Byte(path, start, data);
        if (value < 0) {
            QCOMPARE(bytesOf(path), image.bytes());
        } else {
            // Needs the filled byte at this offset to differ from each value in the table, or the
            // list of differences would be empty.
            QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{start});
            QCOMPARE(int(std::uint8_t(bytesOf(path)[start])), value);
        }
        // The lowest number is free again, so the call gave back the file number it used, also
        // when it rejected the text.
        QCOMPARE(platform::FileNumbers::FreeFile(), 1);
    }

    void write1ByteWithoutPath()
    {
        PartyEditorForm form(EditorDesigns::Elite4());
        form.Write1Byte(QString(), 0x3A3AA, QStringLiteral("2A"));
        QCOMPARE(platform::FileNumbers::FreeFile(), 1);
        // The harness folder starts out empty for this test, so any entry found here would have
        // been made by the call.
        QVERIFY(QDir(ui_.dir().path()).isEmpty());
    }
};

// The moc file included below has to follow the class, because a class with Q_OBJECT defined in a
// source file needs its generated code compiled in the same unit.
QTEST_MAIN(TestEditorSave)
#include "tst_editor_save.moc"
