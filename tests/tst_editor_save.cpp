#include "EditorDesigns.h"
#include "EditorHarness.h"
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

namespace {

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
    void init() { ui_.init(); }
    void cleanup() { ui_.cleanup(); }

    void saveEveryCombo_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("slotBytes");
        for (const auto& [form, slotBytes] : {std::pair{"Form3", 20}, std::pair{"Form2", 34}, std::pair{"Form4", 40}}) {
            QTest::addRow("%s red", form) << form << "POKEMON RED" << slotBytes;
            QTest::addRow("%s blue", form) << form << "POKEMON BLUE" << slotBytes;
        }
    }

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
        QCOMPARE(changed.size(), slotBytes);
        QCOMPARE(QSet<qsizetype>(changed.begin(), changed.end()), slotOffsets);
        for (const SlotEntry& entry : f.slotTable())
            QCOMPARE(int(std::uint8_t(after[entry.offset])), combo(f, entry.combo)->currentIndex());
        QCOMPARE(ui_.onlyMessage(), Changed);
    }

    void saveChangesOnlyThatByte_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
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
        QTest::newRow("Missingno") << "Form3" << "pkmn1" << " Missingno" << 0x00 << 0x3A3B7;
        QTest::newRow("Victreebell") << "Form3" << "pkmn10" << " Victreebell" << 0xBE << 0x3A3CF;
        QTest::newRow("Lv. 100") << "Form3" << "level1" << "Lv. 100" << 0x64 << 0x3A3B6;
        QTest::newRow("Rhyhorn") << "Form2" << "pkmn13" << " Rhyhorn" << 0x12 << 0x3A292;
        QTest::newRow("Aerodactyl") << "Form4" << "pkmn19" << " Aerodactyl" << 0xAB << 0x3A52A;
    }

    void pickedItemWritesItsCode()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(int, offset);
        RomImage image;
        image.fillSlots().set(offset, 5);
        const QString path = ui_.put("red.gb", image);
        const QByteArray before = bytesOf(path);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, path);
        QComboBox* c = combo(f, name);
        const int item = c->findText(text);
        QCOMPARE(item, code);
        c->setCurrentIndex(item);
        ui_.save(f);
        QCOMPARE(differences(before, bytesOf(path)), QList<qsizetype>{offset});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[offset])), code);
    }

    void windowsOnOneRomKeepApart()
    {
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        QList<PartyEditorForm*> all;
        for (const char* form : {"Form3", "Form2", "Form4"}) {
            all << &ui_.show(form);
            ui_.open(*all.back(), red);
        }
        // Each saves a change of its own; no save may undo another's.
        for (PartyEditorForm* f : all) {
            QList<QList<int>> shownBefore;
            for (const PartyEditorForm* o : all)
                shownBefore << indexes(*o);
            const QByteArray before = bytesOf(red);
            const SlotEntry& entry = f->slotTable()[3];
            QComboBox* c = combo(*f, entry.combo);
            c->setCurrentIndex(nextIndex(c));
            ui_.save(*f);
            QCOMPARE(differences(before, bytesOf(red)), QList<qsizetype>{entry.offset});
            for (qsizetype k = 0; k < all.size(); ++k) {
                if (all[k] != f)
                    QCOMPARE(indexes(*all[k]), shownBefore[k]);
            }
        }
    }

    void saveRefusedWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("replaced by a directory") << "directory";
        QTest::newRow("folder removed") << "folder";
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("truncated") << "truncated";
    }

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
            const auto release = qScopeGuard([&taken] {
                for (const int n : taken)
                    FileNumbers::Close(n);
            });
            for (int n = FileNumbers::Lowest; n <= FileNumbers::Highest; ++n) {
                if (FileNumbers::OpenForReading(n, other) == 0)
                    taken << n;
            }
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
            ui_.shown.clear();
            ui_.save(f);
            QCOMPARE(bytesOf(green), greenBytes);
            const QString message = ui_.onlyMessage();
            QVERIFY2(message != Changed, qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("nothing was written"), Qt::CaseInsensitive), qPrintable(message));
        }
        QCOMPARE(bytesOf(red), redBytes);
    }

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
        const QImage withText = odd->grab().toImage();
        odd->setPlaceholderText(QStringLiteral(" ")); // an empty one would select the first item
        const QImage withoutText = odd->grab().toImage();
        odd->setPlaceholderText(QStringLiteral("0xC8"));
        int darkest = 256;
        for (int y = 0; y < withText.height(); ++y) {
            for (int x = 0; x < withText.width(); ++x) {
                if (withText.pixel(x, y) != withoutText.pixel(x, y))
                    darkest = std::min(darkest, qGray(withText.pixel(x, y)));
            }
        }
        QVERIFY2(darkest > 64 && darkest < 256, qPrintable(QString::number(darkest)));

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
        PartyEditorForm form(EditorDesigns::GymLeaders1to4());
        form.Write1Byte(path, start, data);
        if (value < 0) {
            QCOMPARE(bytesOf(path), image.bytes());
        } else {
            QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{start});
            QCOMPARE(int(std::uint8_t(bytesOf(path)[start])), value);
        }
        QCOMPARE(platform::FileNumbers::FreeFile(), 1);
    }

    void write1ByteWithoutPath()
    {
        PartyEditorForm form(EditorDesigns::Elite4());
        form.Write1Byte(QString(), 0x3A3AA, QStringLiteral("2A"));
        QCOMPARE(platform::FileNumbers::FreeFile(), 1);
        QVERIFY(QDir(ui_.dir().path()).isEmpty());
    }
};

QTEST_MAIN(TestEditorSave)
#include "tst_editor_save.moc"
