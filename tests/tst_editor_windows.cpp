/*
 * Drives three party editor windows, Form3, Form2 and Form4, through menus, keys, mouse and wheel,
 * and compares what they show and save with ROM images built for each case. A typical test writes
 * an image through the harness, shows a form, opens the file and then checks widgets, recorded
 * dialogs or the bytes on disk. The harness keeps two logs that the tests read: seen for file
 * dialogs and shown for message boxes. Slot bytes double as list indexes, so expected selections
 * come straight from file bytes. The helpers at the top reduce a window to lists, so that "nothing
 * changed" is a single comparison.
 */
#include "DialogScript.h"
#include "EditorHarness.h"
#include "FaultyIo.h"
#include "FileNumbers.h"
#include "Frame.h"
#include "FormsRuntime.h"
#include "LevelList.h"
#include "ListCombo.h"
#include "MessageBox.h"
#include "OpenFiles.h"
#include "PartyBlocks.h"
#include "PartyEditorForm.h"
#include "RomImage.h"
#include "SpeciesList.h"
#include "WindowHandles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Shared by the data functions whose tests need nothing but a form name. The row is named after
// the form too, so a failure tells which window broke.
void addFormRows()
{
    QTest::addColumn<QString>("form");
    for (const char* form : {"Form3", "Form2", "Form4"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// What the list shows for a code in this combo box, the one spelled another way included.
QString itemText(const EditorDesign& design, const SlotEntry& entry, int code)
{
    // Levels must leave first, because the variant below is matched by slot number and the level
    // and species boxes share their numbers. Otherwise level13 on Form2 holding 0x12 would get the
    // text meant for pkmn13.
    if (entry.kind == SlotEntry::Kind::Level)
        return LevelList::item(code);
    // The other spelling needs both the box number and the code to match. On Form2, pkmn13 with
    // 0x12 gives " Rhyhorn", while pkmn14 with 0x12 falls through to the common " Ryhorn".
    const auto& variant = design.speciesVariant;
    if (variant && variant->comboNumber == entry.number && variant->variant.code == code)
        return QString::fromLatin1(variant->variant.text);
    return SpeciesList::item(code);
}

// fillSlots, then every slot byte moved on, so no slot keeps its value.
RomImage shiftedImage(const char* title)
{
    RomImage image(title);
    image.fillSlots();
    for (const PartyBlock& block : PartyBlocks::All) {
        // Slots are numbered from 1 and slotCount is itself a slot, so a loop from 0 would ask for
        // an offset outside the block and miss the last one.
        for (int k = 1; k <= block.slotCount; ++k) {
            const auto level = std::uint8_t(image.bytes()[block.levelOffset(k)]);
            const auto species = std::uint8_t(image.bytes()[block.speciesOffset(k)]);
            // The remainder keeps each byte usable as a list index, and a step smaller than the
            // count cannot lead back to the same value. With the 101 level items firstState
            // expects, a level of 60 becomes 110 % 101 = 9.
            image.set(block.levelOffset(k), std::uint8_t((level + 50) % LevelList::Count));
            image.set(block.speciesOffset(k), std::uint8_t((species + 100) % SpeciesList::Count));
        }
    }
    // The species steps work the same way: with 191 items, code 150 becomes 250 % 191 = 59.
    return image;
}

// Looks the byte up in the form's own slot table, so a test can place a value without repeating
// the offset. An unknown name gives -1, which must not reach an index into the image.
std::int32_t offsetOf(const PartyEditorForm& form, const QString& comboName)
{
    for (const SlotEntry& entry : form.slotTable()) {
        if (entry.combo == comboName)
            return entry.offset;
    }
    return -1;
}

// Everything the user sees of a window and what the form remembers: the
// first three items are the caption, the ROM and its tag.
QStringList stateOf(const PartyEditorForm& form)
{
    // The tag may be absent, and the word "none" then keeps its place. The list must have three
    // leading items in either case, because closeAndShowAgain drops exactly these with mid(3).
    QStringList state{child<QLabel>(form, "headr")->text(), form.romPath(),
                      form.versionTag() ? form.versionTag()->text() : QStringLiteral("none")};
    state << QStringLiteral("save %1").arg(action(form, "cmdSave")->isEnabled());
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Label1"})
        state << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(child(form, QLatin1String(name))->isEnabled());
    // isEnabled includes the state of the parents, so a box reads as disabled while its frame is.
    // The index is recorded rather than the text, which also tells an empty selection (-1) from
    // item 0.
    for (const QComboBox* c : combos(form)) {
        state << QStringLiteral("%1 %2 %3 [%4]")
                     .arg(c->objectName())
                     .arg(c->currentIndex())
                     .arg(c->isEnabled())
                     .arg(c->placeholderText());
    }
    return state;
}

// The cast opens up setListIndex and findTyped, which a plain QComboBox lacks. It gives null if
// the name belongs to another kind of box, and most callers use the result unchecked.
platform::ListCombo* listCombo(const PartyEditorForm& form, const QString& name)
{
    return qobject_cast<platform::ListCombo*>(combo(form, name));
}

// prefix1, prefix2, ... from first to last: pkmn1 to pkmn4.
QStringList names(const char* prefix, int first, int last)
{
    // Both ends are included: "pkmn", 5, 7 gives pkmn5, pkmn6 and pkmn7. If first is above last,
    // the list stays empty.
    QStringList all;
    for (int n = first; n <= last; ++n)
        all << QLatin1String(prefix) + QString::number(n);
    return all;
}

// Longer than the gap that still joins keys into one typed name.
void pauseTyping() { QTest::qWait(QApplication::keyboardInputInterval() + 50); }

} // namespace

// The three editor windows driven as a user would: first state, Open ROM
// and its refusals, Close and Show, tab order and the wheel (Save ROM:
// tst_editor_save).
// Every test leaves no window loaded and both seams reset.
class TestEditorWindows : public QObject {
    Q_OBJECT

    EditorHarness ui_;

private slots:
    // Qt Test calls this once before all tests, while init and cleanup run around each data row. A
    // row therefore cannot rely on a window that an earlier row has shown.
    void initTestCase() { EditorHarness::initTestCase(); }
    void init() { ui_.init(); }
    void cleanup() { ui_.cleanup(); }

    // Two columns carry differences that are easy to miss. combosDisabled is true only for Form2,
    // whose combo boxes are disabled themselves and not merely through their frame. infoFrame is
    // Frame1 on Form4 but Frame5 on the others, so no code may take a fixed frame for the ROM
    // information.
    void firstState_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<bool>("combosDisabled");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("openText");
        QTest::addColumn<QString>("infoFrame");
        QTest::newRow("Form3") << "Form3" << "Gym Leaders 1-4" << QSize(465, 304) << 10 << false << "Loaded ROM:"
                               << "&File" << "Open ROM..." << "Frame5";
        QTest::newRow("Form2") << "Form2" << "Gym Leaders 5-8" << QSize(465, 423) << 17 << true << "Loaded ROM:"
                               << "File" << "Open ROM..." << "Frame5";
        QTest::newRow("Form4") << "Form4" << "Elite 4" << QSize(465, 462) << 20 << false << "Loaded Rom: "
                               << "File" << "Open ROM" << "Frame1";
    }

    void firstState()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(int, slotCount);
        QFETCH(bool, combosDisabled);
        QFETCH(QString, label1);
        QFETCH(QString, fileMenu);
        QFETCH(QString, openText);
        QFETCH(QString, infoFrame);
        PartyEditorForm& f = ui_.show(form);
        QCOMPARE(f.window()->objectName(), form);
        QCOMPARE(f.window()->windowTitle(), caption);
        QCOMPARE(f.window()->client()->size(), client);

        QVERIFY(!action(f, "cmdSave")->isEnabled());
        for (int n = 1; n <= 5; ++n) {
            const QWidget* frame = child(f, QStringLiteral("Frame%1").arg(n));
            QVERIFY2(frame && !frame->isEnabled(), qPrintable(QString::number(n)));
        }
        const auto* label = child<QLabel>(f, "Label1");
        // All five frames are disabled here, so isEnabled would be false for anything inside them.
        // Asking relative to the parent gives the widget's own flag: Label1 is disabled itself,
        // headr only through its frame.
        QVERIFY(label && !label->isEnabledTo(label->parentWidget()));
        QCOMPARE(label->text(), label1);
        const auto* headr = child<QLabel>(f, "headr");
        QVERIFY(headr && headr->isEnabledTo(headr->parentWidget()));
        QCOMPARE(headr->text(), QString());

        for (const QString& prefix : {QStringLiteral("pkmn"), QStringLiteral("level")}) {
            for (int n = 1; n <= slotCount; ++n) {
                const auto* c = combo(f, prefix + QString::number(n));
                QVERIFY2(c, qPrintable(prefix + QString::number(n)));
                QCOMPARE(c->currentIndex(), -1);
                // The sizes cover the whole range of codes, species 0 to 190 and levels 0 to 100.
                // That is what lets the other tests use a ROM byte directly as the index.
                QCOMPARE(c->count(), prefix == u"pkmn" ? 191 : 101);
                // Inside a disabled frame: only Form2 disables the combo boxes themselves.
                QCOMPARE(c->isEnabledTo(c->parentWidget()), !combosDisabled);
                QVERIFY(!c->isEnabled());
            }
            // One past the last slot must not exist. Without this check a window with too many
            // boxes would still pass the loop above.
            QVERIFY(!child(f, prefix + QString::number(slotCount + 1)));
        }

        const auto* menu = child<QMenu>(f, "cmdFile");
        QVERIFY(menu);
        QCOMPARE(menu->title(), fileMenu);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 4);
        // The items are compared as pointers with the named actions, so this fixes the order in
        // the menu as well as the texts.
        QCOMPARE(items[0], action(f, "cmdOpen"));
        QCOMPARE(items[0]->text(), openText);
        QCOMPARE(items[1], action(f, "cmdSave"));
        QCOMPARE(items[1]->text(), QStringLiteral("Save ROM"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3], action(f, "cmdExit"));
        QCOMPARE(items[3]->text(), QStringLiteral("Close"));

        const auto* info = child<QGroupBox>(f, infoFrame);
        QVERIFY(info);
        QCOMPARE(info->title(), QStringLiteral("Rom Information"));
        QCOMPARE(label->parentWidget(), info);
        QCOMPARE(headr->parentWidget(), info);

        // Triggering a disabled QAction emits nothing, so the handler must not run and no message
        // may appear, even though no ROM is loaded yet.
        action(f, "cmdSave")->trigger();
        QVERIFY(ui_.shown.isEmpty());
    }

    // Positions are relative to the parent widget, not the window. That is why pkmn8 on Form3 and
    // pkmn9 on Form2 both sit at (8, 24): each is the first row of its frame. Rows are 40 pixels
    // apart, so level12, the fourth row of slots 9 to 12, lies at 24 + 3 * 40 = 144.
    void geometry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Form3 Frame4") << "Form3" << "Frame4" << QRect(240, 176, 217, 121);
        QTest::newRow("Form3 pkmn8") << "Form3" << "pkmn8" << QRect(8, 24, 97, 21);
        QTest::newRow("Form3 info") << "Form3" << "Frame5" << QRect(240, 8, 217, 41);
        QTest::newRow("Form4 level1") << "Form4" << "level1" << QRect(136, 24, 57, 21);
        QTest::newRow("Form2 pkmn9") << "Form2" << "pkmn9" << QRect(8, 24, 105, 21);
        QTest::newRow("Form2 pkmn10") << "Form2" << "pkmn10" << QRect(8, 64, 105, 21);
        QTest::newRow("Form2 level12") << "Form2" << "level12" << QRect(144, 144, 57, 21);
        // Wide enough for "Pokémon Green".
        QTest::newRow("Form3 headr") << "Form3" << "headr" << QRect(80, 16, 97, 17);
        QTest::newRow("Form2 headr") << "Form2" << "headr" << QRect(80, 16, 89, 17);
        QTest::newRow("Form4 headr") << "Form4" << "headr" << QRect(80, 16, 97, 17);
    }

    void geometry()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        const QWidget* w = child(ui_.show(form), name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), pixels);
    }

    void captionColors_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QColor>("color"); // invalid: the palette's highlight
        QTest::newRow("Form2 Frame1") << "Form2" << "Frame1" << QColor(255, 0, 255);
        QTest::newRow("Form4 Frame5") << "Form4" << "Frame5" << QColor(128, 64, 0);
        QTest::newRow("Form3 info") << "Form3" << "Frame5" << QColor(0, 0, 255);
        QTest::newRow("Form2 info") << "Form2" << "Frame5" << QColor(0, 0, 255);
        QTest::newRow("Form4 info") << "Form4" << "Frame1" << QColor(0, 0, 255);
        QTest::newRow("Form3 Frame2") << "Form3" << "Frame2" << QColor();
    }

    void captionColors()
    {
        QFETCH(QString, form);
        QFETCH(QString, frame);
        QFETCH(QColor, color);
        const auto* f = child<platform::Frame>(ui_.show(form), frame);
        QVERIFY(f);
        // An invalid colour in the row stands for the palette's highlight. The Active group is
        // named explicitly because the frame is still disabled here, and a lookup in the current
        // group would give the disabled shade.
        QCOMPARE(f->captionColor(), color.isValid() ? color : f->palette().color(QPalette::Active, QPalette::Highlight));
    }

    void openShowsRom_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        for (const char* form : {"Form3", "Form2", "Form4"}) {
            QTest::addRow("%s red", form) << form << "POKEMON RED" << "Pokémon Red";
            QTest::addRow("%s blue", form) << form << "POKEMON BLUE" << "Pokémon Blue";
        }
    }

    void openShowsRom()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        const QString path = ui_.put("rom.gb", RomImage(qPrintable(title)).fillSlots());
        // Kept for two uses: the expected indexes are read from it, and the last comparison proves
        // that opening a ROM does not change the file.
        const QByteArray before = bytesOf(path);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, path);

        QCOMPARE(child<QLabel>(f, "headr")->text(), caption);
        QVERIFY(action(f, "cmdSave")->isEnabled());
        for (int n = 1; n <= 5; ++n)
            QVERIFY(child(f, QStringLiteral("Frame%1").arg(n))->isEnabled());
        QVERIFY(child(f, "Label1")->isEnabled());
        for (const SlotEntry& entry : f.slotTable()) {
            const QComboBox* c = combo(f, entry.combo);
            // The bytes of a QByteArray are plain char, which may be signed. Without the cast a
            // code such as 0xB9 (185) could turn into -71 and never match an index.
            const int code = std::uint8_t(before[entry.offset]);
            QVERIFY2(c->isEnabled(), qPrintable(entry.combo));
            QCOMPARE(c->currentIndex(), code);
            // The text is checked besides the index because one species box on a form may spell
            // one item differently.
            QCOMPARE(c->currentText(), itemText(f.design(), entry, code));
        }

        // One Open means exactly one file dialog. The fields below are what the form passed to it,
        // as recorded by the harness.
        QCOMPARE(ui_.seen.size(), 1);
        QCOMPARE(ui_.seen[0].kind, platform::DialogKind::Open);
        QCOMPARE(ui_.seen[0].title, QStringLiteral("Open Pokémon Red or Blue ROM..."));
        // The filter contains zero bytes between its parts and at its end. QByteArrayLiteral takes
        // the length from the whole literal, whereas a conversion from a C string would stop after
        // "GB ROMs (*.gb)" and compare only that.
        QCOMPARE(ui_.seen[0].filter, QByteArrayLiteral("GB ROMs (*.gb)\0*.gb\0\0"));
        QCOMPARE(ui_.seen[0].flags, 0x1804u);
        QCOMPARE(ui_.seen[0].initialDir, QByteArray());
        // The dialog must belong to the window it was opened from. closeAndShowAgain repeats this
        // check after the window has been replaced.
        QCOMPARE(ui_.seen[0].owner, platform::handleOf(f.window()));
        QVERIFY(ui_.shown.isEmpty());
        QCOMPARE(bytesOf(path), before);
    }

    // The offsets are written out here instead of being taken from the slot table, so an error in
    // the table shows up. Slot numbers do not follow the order in the ROM: on Form2, pkmn17 at
    // 0x3A29A lies below pkmn1 at 0x3A3D3. Within a slot the level byte comes directly before the
    // species, as level1 and pkmn1 on Form3 show.
    void slotOffsets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("code");
        QTest::newRow("Form3 level1") << "Form3" << "level1" << 0x3A3B6 << 77;
        QTest::newRow("Form3 pkmn1") << "Form3" << "pkmn1" << 0x3A3B7 << 0xB9;
        QTest::newRow("Form3 pkmn10") << "Form3" << "pkmn10" << 0x3A3CF << 0xB9;
        QTest::newRow("Form2 pkmn1") << "Form2" << "pkmn1" << 0x3A3D3 << 0xB9;
        QTest::newRow("Form2 level9") << "Form2" << "level9" << 0x3A3DC << 77;
        QTest::newRow("Form2 pkmn17") << "Form2" << "pkmn17" << 0x3A29A << 0xB9;
        QTest::newRow("Form2 level13") << "Form2" << "level13" << 0x3A291 << 77;
        QTest::newRow("Form4 pkmn1") << "Form4" << "pkmn1" << 0x3A4BD << 0xB9;
        QTest::newRow("Form4 level6") << "Form4" << "level6" << 0x3A3AA << 77;
        QTest::newRow("Form4 pkmn20") << "Form4" << "pkmn20" << 0x3A52C << 0xB9;
    }

    void slotOffsets()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, code);
        RomImage image;
        // fillSlots has to come first, since it writes the slots and would overwrite the single
        // value set here.
        image.fillSlots().set(offset, std::uint8_t(code));
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, ui_.put("red.gb", image));
        // The first comparison checks the table, the second that Open really reads this byte into
        // this box. Either could fail alone, for example if two boxes were swapped while loading.
        QCOMPARE(offsetOf(f, name), offset);
        QCOMPARE(combo(f, name)->currentIndex(), code);
    }

    // Each form's variant is tied to one box and one code, so the rows come in contrasting pairs.
    // Code 0xAB reads " Aerodactyl" only in pkmn19 of Form4, while pkmn20 beside it shows the
    // common " Areodactyl". The leading blank is part of the item text.
    void speciesVariant_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("Form2 pkmn13 0x12") << "Form2" << "pkmn13" << 0x12 << " Rhyhorn";
        QTest::newRow("Form2 pkmn14 0x12") << "Form2" << "pkmn14" << 0x12 << " Ryhorn";
        QTest::newRow("Form2 pkmn13 0xAB") << "Form2" << "pkmn13" << 0xAB << " Areodactyl";
        QTest::newRow("Form3 pkmn1 0x12") << "Form3" << "pkmn1" << 0x12 << " Ryhorn";
        QTest::newRow("Form4 pkmn19 0xAB") << "Form4" << "pkmn19" << 0xAB << " Aerodactyl";
        QTest::newRow("Form4 pkmn20 0xAB") << "Form4" << "pkmn20" << 0xAB << " Areodactyl";
        QTest::newRow("Form4 pkmn19 0x12") << "Form4" << "pkmn19" << 0x12 << " Ryhorn";
    }

    void speciesVariant()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, text);
        PartyEditorForm& f = ui_.show(form);
        RomImage image;
        // The slot table can be asked before any ROM is open, so the image is built for the box
        // named in the row.
        image.fillSlots().set(offsetOf(f, name), std::uint8_t(code));
        ui_.open(f, ui_.put("red.gb", image));
        QCOMPARE(combo(f, name)->currentText(), text);
    }

    void greenKeepsCombos_data() { addFormRows(); }

    void greenKeepsCombos()
    {
        QFETCH(QString, form);
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        const QString green = ui_.put("green.gb", RomImage("POKEMON GREEN").fillSlots());
        PartyEditorForm& f = ui_.show(form);
        // A green ROM is accepted, with its caption shown and Save enabled, but its slots are not
        // loaded. On a fresh window every box is therefore enabled and still without a selection.
        ui_.open(f, green);
        QCOMPARE(child<QLabel>(f, "headr")->text(), QStringLiteral("Pokémon Green"));
        QVERIFY(action(f, "cmdSave")->isEnabled());
        for (const QComboBox* c : combos(f)) {
            QVERIFY(c->isEnabled());
            QCOMPARE(c->currentIndex(), -1);
        }
        // Opening red in between gives the boxes real values. The second green Open must then
        // leave exactly these in place, neither clearing them nor reading its own bytes.
        ui_.open(f, red);
        const QList<int> shownRed = indexes(f);
        // Guards the comparison that follows: if red had left a box empty, unchanged indexes would
        // prove little.
        QVERIFY(!shownRed.contains(-1));
        ui_.open(f, green);
        QCOMPARE(child<QLabel>(f, "headr")->text(), QStringLiteral("Pokémon Green"));
        QCOMPARE(indexes(f), shownRed);
        QVERIFY(ui_.shown.isEmpty());
    }

    void lookBeforeOpen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("combosDrawnEnabled");
        QTest::newRow("Form3") << "Form3" << true;
        QTest::newRow("Form2") << "Form2" << false;
        QTest::newRow("Form4") << "Form4" << true;
    }

    // A combo box that only sits in a disabled frame looks as it will once
    // the frame is enabled; one disabled itself, and Label1, show greyed.
    void lookBeforeOpen()
    {
        QFETCH(QString, form);
        QFETCH(bool, combosDrawnEnabled);
        PartyEditorForm& f = ui_.show(form);
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        // An item drawn too, though no box holds one before Open.
        listCombo(f, "pkmn1")->setListIndex(0x15);
        // The first species box and the last level box, in the last frame.
        const QStringList controls{"pkmn1", QStringLiteral("level%1").arg(combos(f).size() / 2), "Label1"};
        // Takes one picture per control, so that the looks before and after Open can be compared
        // pixel by pixel.
        const auto grabs = [&] {
            // A focus mark would make two otherwise equal pictures differ, so the focus is removed
            // before each round.
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            QList<QImage> images;
            for (const QString& name : controls)
                images << child(f, name)->grab().toImage();
            return images;
        };
        const QList<QImage> before = grabs();
        // Green is used because it enables the window without touching the selections, as
        // greenKeepsCombos shows. A red ROM would load other items, and the pictures would differ
        // for that reason alone.
        ui_.open(f, ui_.put("green.gb", RomImage("POKEMON GREEN").fillSlots()));
        QVERIFY(combo(f, "pkmn1")->isEnabled());
        QCOMPARE(combo(f, "pkmn1")->currentIndex(), 0x15);
        const QList<QImage> after = grabs();
        for (qsizetype k = 0; k < controls.size(); ++k) {
            // The first two controls are combo boxes and the third is Label1. The label is
            // disabled itself before Open, so its picture has to change on every form; the boxes
            // may change only on Form2.
            const bool same = k < 2 && combosDrawnEnabled;
            QVERIFY2((before[k] == after[k]) == same, qPrintable(controls[k]));
        }
    }

    // Drawn enabled or not, a box in a disabled frame takes no input.
    void noInputBeforeOpen()
    {
        PartyEditorForm& f = ui_.show("Form3");
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        platform::ListCombo* c = listCombo(f, "pkmn1");
        // The click goes to the box itself. Neither an open list nor the focus may result.
        QTest::mouseClick(c, Qt::LeftButton);
        QVERIFY(!c->view()->isVisible());
        QVERIFY(!c->hasFocus());
        QTest::keyClick(f.window(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QComboBox*>(QApplication::focusWidget()));

        // Keys and wheel are sent straight to the box although it has no focus, so only its
        // disabled state can keep them from changing the selection.
        QTest::keyClick(c, Qt::Key_Down);
        QTest::keyClicks(c, "mew");
        const QPointF pos = QRectF(c->rect()).center();
        QWheelEvent wheel(pos, c->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &wheel);
        // Every box on the form is checked, not just the one addressed: the expected list holds -1
        // once per combo box.
        QCOMPARE(indexes(f), QList<int>(combos(f).size(), -1));
    }

    void cancelKeepsRom()
    {
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        PartyEditorForm& f = ui_.show("Form3");
        const QStringList fresh = stateOf(f);
        // Cancelling is tried twice, first with nothing loaded and then with a ROM open, because
        // the second case has a path, a tag and selections to lose.
        ui_.cancelOpen(f);
        QCOMPARE(stateOf(f), fresh);

        ui_.open(f, red);
        const QStringList opened = stateOf(f);
        ui_.cancelOpen(f);
        // Three file dialogs in all: cancelled, accepted, cancelled. This shows that the cancelled
        // ones really appeared.
        QCOMPARE(ui_.seen.size(), 3);
        QCOMPARE(stateOf(f), opened);
        QCOMPARE(f.romPath(), red);
        QVERIFY(ui_.shown.isEmpty());

        const QByteArray before = bytesOf(red);
        // An edit and a save show that the form still works on the first ROM after the cancel.
        // Only the byte of level6 at 0x3A3C4 may differ.
        combo(f, "level6")->setCurrentIndex(42);
        ui_.save(f);
        QCOMPARE(differences(before, bytesOf(red)), QList<qsizetype>{0x3A3C4});
    }

    // kind is either the name of a special fixture, such as "fifo" or "short slots", or the title
    // written into an otherwise complete image. The three rejected titles show that the tag must
    // match exactly, upper and lower case included. unsupported selects which of the two sorts of
    // message is expected.
    void refusedOpenKeepsWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("unsupported");
        QTest::addColumn<qint64>("readFailsAt"); // -1: every read succeeds
        QTest::newRow("tag YEL") << "POKEMON YELLOW" << true << -1LL;
        QTest::newRow("tag red") << "POKEMON red" << true << -1LL;
        QTest::newRow("tag Red") << "POKEMON Red" << true << -1LL;
        QTest::newRow("too short for the tag") << "short tag" << true << -1LL;
        QTest::newRow("missing") << "missing" << false << -1LL;
        QTest::newRow("directory") << "directory" << false << -1LL;
        QTest::newRow("fifo") << "fifo" << false << -1LL;
        QTest::newRow("too short for the slots") << "short slots" << false << -1LL;
        // A disk that cannot read is no unknown game.
        QTest::newRow("read error at the tag") << "POKEMON RED" << false << 0x13DLL;
        QTest::newRow("read error at a slot byte") << "POKEMON RED" << false << 0x3A3C4LL;
    }

    void refusedOpenKeepsWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, unsupported);
        QFETCH(qint64, readFailsAt);
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        const QString bad = ui_.dir().file("x.gb");
        // The order matters only for the last branch: any kind not named before it is taken as an
        // image title. An image of 0x100 bytes ends before the tag at 0x13D, and one byte less
        // than the minimum length is the closest case that lacks slot data.
        if (kind == u"short tag")
            ui_.put("x.gb", RomImage("POKEMON RED", 0x100));
        else if (kind == u"short slots")
            ui_.put("x.gb", RomImage("POKEMON RED", PartyBlocks::minimumImageLength() - 1).fillSlots());
        else if (kind == u"directory")
            QVERIFY(QDir(ui_.dir().path()).mkdir("x.gb"));
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        else if (kind != u"missing")
            ui_.put("x.gb", RomImage(qPrintable(kind)).fillSlots());
        // Only a regular file is read back. Opening a fifo that has no writer would block the
        // test, and a directory has no bytes to compare.
        const bool regular = QFileInfo(bad).isFile();
        const QByteArray badBytes = regular ? bytesOf(bad) : QByteArray();

        // On a fresh window, then on one showing a ROM: nothing changes.
        PartyEditorForm& f = ui_.show("Form3");
        // The second pass repeats the refusal with red loaded, where an Open that changed the form
        // before it had checked the whole file would leave a mixture of both ROMs.
        for (const bool afterRed : {false, true}) {
            if (afterRed)
                ui_.open(f, red);
            const QStringList before = stateOf(f);
            // Empties the message log, so that the count of one below belongs to this refusal
            // alone.
            ui_.shown.clear();
            {
                // The fault covers reads of this file that touch the given byte, and it ends with
                // the scope, before red is opened in the next pass. For -1 no read is hit. The
                // check after Open makes sure that a requested fault really struck; otherwise the
                // row would test nothing.
                const FaultyIo::Failing failing(FaultyIo::Call::Read, bad, readFailsAt, readFailsAt);
                ui_.open(f, bad);
                QCOMPARE(failing.failures() > 0, readFailsAt >= 0);
            }
            QCOMPARE(stateOf(f), before);
            QCOMPARE(ui_.shown.size(), 1);
            QCOMPARE(ui_.shown[0].title, QStringLiteral("Quillmere"));
            // A file that was read but holds an unknown game gets the fixed text. Any other
            // refusal has to name the file and must not claim that the game is unsupported.
            if (unsupported) {
                QCOMPARE(ui_.shown[0].text, QStringLiteral("Unsupported Rom"));
            } else {
                QVERIFY2(ui_.shown[0].text != QStringLiteral("Unsupported Rom"), qPrintable(ui_.shown[0].text));
                QVERIFY2(ui_.shown[0].text.contains(bad), qPrintable(ui_.shown[0].text));
            }
            if (readFailsAt >= 0) {
                // The system's own reason must reach the user. It is built from EIO with strerror,
                // so the test does not depend on the wording or language of the platform.
                const QString reason = QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(EIO));
                QVERIFY2(ui_.shown[0].text.contains(reason), qPrintable(ui_.shown[0].text));
            }
        }
        QCOMPARE(f.romPath(), red);
        QCOMPARE(f.versionTag()->text(), QStringLiteral("RED"));

        // Saving must still go to red and not to the refused file. Only the byte of pkmn3 at
        // 0x3A3BD may change, and the refused path must keep its kind and its content.
        const QByteArray before = bytesOf(red);
        combo(f, "pkmn3")->setCurrentIndex(0x99);
        ui_.save(f);
        QCOMPARE(differences(before, bytesOf(red)), QList<qsizetype>{0x3A3BD});
        QCOMPARE(QFileInfo(bad).isFile(), regular);
        QCOMPARE(QFileInfo::exists(bad), kind != u"missing");
        if (regular)
            QCOMPARE(bytesOf(bad), badBytes);
    }

    void secondOpenReplacesFirst_data() { addFormRows(); }

    void secondOpenReplacesFirst()
    {
        QFETCH(QString, form);
        const QString first = ui_.put("red.gb", RomImage().fillSlots());
        // The shifted image differs from the first in every slot, so a box left over from the
        // first ROM cannot match by chance.
        const QString second = ui_.put("blue.gb", shiftedImage("POKEMON BLUE"));
        const QByteArray firstBytes = bytesOf(first), secondBytes = bytesOf(second);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, first);
        ui_.open(f, second);
        QCOMPARE(child<QLabel>(f, "headr")->text(), QStringLiteral("Pokémon Blue"));
        for (const SlotEntry& entry : f.slotTable())
            QCOMPARE(combo(f, entry.combo)->currentIndex(), int(std::uint8_t(secondBytes[entry.offset])));

        // The last slot of the table is edited, then saved. The first file must stay as it was and
        // the second may differ at this one offset, which shows that Save follows the latest Open.
        const SlotEntry& last = f.slotTable().back();
        combo(f, last.combo)->setCurrentIndex(3);
        ui_.save(f);
        QCOMPARE(bytesOf(first), firstBytes);
        QCOMPARE(differences(secondBytes, bytesOf(second)), QList<qsizetype>{last.offset});
    }

    void closeAndShowAgain_data() { addFormRows(); }

    void closeAndShowAgain()
    {
        QFETCH(QString, form);
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        const QByteArray before = bytesOf(red);
        PartyEditorForm& f = ui_.show(form);
        const QStringList fresh = stateOf(f);
        ui_.open(f, red);
        // An edit that is never saved. It must neither reach the file when the window closes nor
        // appear again when the form is shown anew.
        combo(f, "level2")->setCurrentIndex(99);

        // The form object outlives its window, so the old window needs its own guarded pointer; it
        // turns null once the widget is destroyed.
        const QPointer<QWidget> old = f.window();
        action(f, "cmdExit")->trigger();
        QVERIFY(!f.IsLoaded());
        QVERIFY(!old->isVisible());
        // The window is deleted through a posted event, which would normally wait for the event
        // loop. Delivering it here makes the deletion happen at a known point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // Unsaved choices go with the window.
        QCOMPARE(bytesOf(red), before);
        QVERIFY(ui_.shown.isEmpty());

        f.Show();
        QVERIFY(f.window() && f.window()->isVisible());
        // The new window looks like a fresh one: boxes empty, frames and Save disabled. Caption,
        // path and tag are left out with mid(3) and checked below, since the form still remembers
        // the path and tag while the caption is blank.
        QCOMPARE(stateOf(f).mid(3), fresh.mid(3));
        QCOMPARE(child<QLabel>(f, "headr")->text(), QString());
        QCOMPARE(f.romPath(), red);
        QCOMPARE(f.versionTag()->text(), QStringLiteral("RED"));

        // The new window's own menu opens, with the new window as owner.
        ui_.open(f, red);
        QCOMPARE(ui_.seen.last().owner, platform::handleOf(f.window()));
        // The level comes from the file again and not from the 99 chosen before closing.
        QCOMPARE(combo(f, "level2")->currentIndex(), int(std::uint8_t(before[offsetOf(f, "level2")])));
    }

    void closeBoxUnloads()
    {
        PartyEditorForm& f = ui_.show("Form4");
        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        const QPointer<QWidget> old = f.window();
        f.window()->close();
        QVERIFY(!f.IsLoaded());
        QVERIFY(ui_.shown.isEmpty());

        // A close reaching the old window before it is gone spares its successor.
        f.Show();
        // The order is essential. The form is shown again before the deferred deletion has run, so
        // the old and the new window exist side by side. Closing the old one a second time, and
        // then destroying it, must not unload the form that now owns the new window.
        QVERIFY(old);
        old->close();
        QVERIFY(f.IsLoaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QVERIFY(f.IsLoaded());
    }

    void showWhileOpenKeepsWindow()
    {
        PartyEditorForm& f = ui_.show("Form2");
        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        // A selection that was not saved shows whether Show rebuilds or reloads anything: it would
        // be lost in either case.
        combo(f, "pkmn13")->setCurrentIndex(0x12);
        const QWidget* w = f.window();
        const QStringList before = stateOf(f);
        f.Show();
        QCOMPARE(f.window(), w);
        QCOMPARE(stateOf(f), before);
        QCOMPARE(combo(f, "pkmn13")->currentText(), QStringLiteral(" Rhyhorn"));
    }

    // The signal belongs to the moment the number of loaded forms falls to zero. Three forms are
    // loaded and then go by three different routes, Unload, the menu and the window's close box,
    // and only the last one may raise it.
    void lastFormUnloadedSignal()
    {
        QSignalSpy spy(&platform::FormsRuntime::instance(), &platform::FormsRuntime::lastFormUnloaded);
        PartyEditorForm& a = ui_.show("Form3");
        PartyEditorForm& b = ui_.show("Form2");
        ui_.show("Form4").Unload();
        QCOMPARE(spy.count(), 0);
        action(a, "cmdExit")->trigger();
        QCOMPARE(spy.count(), 0);
        b.window()->close();
        QCOMPARE(spy.count(), 1);
        // The signal is not limited to one time: loading a form again and unloading it counts as a
        // new last form.
        a.Show();
        a.Unload();
        QCOMPARE(spy.count(), 2);
    }

    // The order goes by frame, species boxes first and then the levels of the same slots, rather
    // than by slot. Each list ends with the first name again, so the walk also proves that the
    // cycle closes. Form3 has 20 boxes and therefore 21 entries.
    void tabCycle_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("cycle"); // from the first stop back to it
        QTest::newRow("Form3") << "Form3"
                               << names("pkmn", 1, 2) + names("level", 1, 2) + names("pkmn", 3, 4)
                                      + names("level", 3, 4) + names("pkmn", 5, 7) + names("level", 5, 7)
                                      + names("pkmn", 8, 10) + names("level", 8, 10) + QStringList{"pkmn1"};
        QTest::newRow("Form2") << "Form2"
                               << names("pkmn", 1, 4) + names("level", 1, 4) + names("pkmn", 5, 8)
                                      + names("level", 5, 8) + names("pkmn", 9, 12) + names("level", 9, 12)
                                      + names("pkmn", 13, 17) + names("level", 13, 17) + QStringList{"pkmn1"};
        QTest::newRow("Form4") << "Form4"
                               << names("pkmn", 1, 5) + names("level", 1, 5) + QStringList{"pkmn6"}
                                      + QStringList{"level6"} + names("pkmn", 7, 10) + names("level", 7, 10)
                                      + names("pkmn", 11, 15) + names("level", 11, 15) + names("pkmn", 16, 20)
                                      + names("level", 16, 20) + QStringList{"pkmn1"};
    }

    void tabCycle()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, cycle);
        PartyEditorForm& f = ui_.show(form);
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        const auto focusedName = [] {
            const QWidget* focused = QApplication::focusWidget();
            return focused ? focused->objectName() : QString();
        };
        // Before Open no control takes the focus, not even by Tab.
        QTest::keyClick(f.window(), Qt::Key_Tab);
        QVERIFY2(!cycle.contains(focusedName()), qPrintable(focusedName()));

        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        QComboBox* first = combo(f, cycle.first());
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), first);
        QStringList walked{focusedName()};
        // The walk is limited by the expected length, so a wrong order cannot run on forever, and
        // it stops early if the focus is lost. The comparison afterwards then shows the names
        // actually reached.
        for (qsizetype k = 1; k < cycle.size() && QApplication::focusWidget(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedName();
        }
        QCOMPARE(walked, cycle);
    }

    void wheelTurnsOnlyTheFocusedCombo()
    {
        const std::int32_t pkmn1 = 0x3A3B7;
        RomImage image;
        // Set to a known value that has a neighbour below it in the list, so one notch of the
        // wheel gives a predictable result: 0x10 becomes 0x11.
        image.fillSlots().set(pkmn1, 0x10);
        const QString path = ui_.put("red.gb", image);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, path);
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        auto* turned = qobject_cast<platform::ListCombo*>(combo(f, "pkmn1"));
        QComboBox* other = combo(f, "pkmn2");
        QVERIFY(turned && other);
        // StrongFocus takes the focus by Tab and click but not by the wheel. With WheelFocus,
        // turning the wheel over a box could give it the focus and so change it.
        QCOMPARE(turned->focusPolicy(), Qt::StrongFocus);
        // An angle of -120 is one notch towards the user. The event goes directly to the widget,
        // so the pointer's real position does not matter.
        const auto wheelDown = [](QWidget* w) {
            const QPointF pos = QRectF(w->rect()).center();
            QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &event);
        };

        // The wheel over a list the pointer only passes keeps what the ROM holds.
        other->setFocus();
        QVERIFY(other->hasFocus());
        const QList<int> before = indexes(f);
        wheelDown(turned);
        QCOMPARE(indexes(f), before);
        // Saving without a change must write the same bytes back, which also confirms that no box
        // moved unnoticed.
        ui_.save(f);
        QCOMPARE(bytesOf(path), image.bytes());

        turned->setFocus();
        QVERIFY(turned->hasFocus());
        wheelDown(turned);
        QCOMPARE(turned->currentIndex(), 0x11);
        ui_.save(f);
        QCOMPARE(differences(image.bytes(), bytesOf(path)), QList<qsizetype>{pkmn1});
        QCOMPARE(int(std::uint8_t(bytesOf(path)[pkmn1])), 0x11);
    }

    // Each entry in keys is typed as one quick run, and selected holds the index expected after
    // it. The search starts behind the current item and goes round at the end, so "mew" on 0x15
    // moves on to 0x83, and "m" from 0xAD comes back to 0x00.
    void typedKeysSelect_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("keys"); // typed quickly; a pause before each next entry
        QTest::addColumn<QList<int>>("selected"); // after each entry
        QTest::newRow("mew") << "pkmn1" << 0x00 << QStringList{"mew"} << QList<int>{0x15};
        QTest::newRow("MEW") << "pkmn1" << 0x00 << QStringList{"MEW"} << QList<int>{0x15};
        // Pauses separate the letters, so each "m" starts a new search and moves to the next
        // match: 0x15, 0x29, 0x2A.
        QTest::newRow("m, m, m") << "pkmn1" << 0x00 << QStringList{"m", "m", "m"} << QList<int>{0x15, 0x29, 0x2A};
        QTest::newRow("mew on Mew moves on") << "pkmn1" << 0x15 << QStringList{"mew"} << QList<int>{0x83};
        QTest::newRow("m past the last M") << "pkmn1" << 0xAD << QStringList{"m"} << QList<int>{0x00};
        QTest::newRow("ma") << "pkmn1" << 0x00 << QStringList{"ma"} << QList<int>{0x29};
        QTest::newRow("m, pause, a") << "pkmn1" << 0x00 << QStringList{"m", "a"} << QList<int>{0x15, 0x2D};
        QTest::newRow("?") << "pkmn1" << 0x00 << QStringList{"?"} << QList<int>{0x1F};
        QTest::newRow("52") << "level1" << 0 << QStringList{"52"} << QList<int>{52};
        QTest::newRow("100") << "level1" << 0 << QStringList{"100"} << QList<int>{100};
        // After the pause the second 5 is a new search behind item 5 and finds 50, not 55. Typed
        // without a pause, the digits would join into one number.
        QTest::newRow("5, pause, 5") << "level1" << 0 << QStringList{"5", "5"} << QList<int>{5, 50};
        // A repeated key steps on only if the joined text fits no item. "11" does fit, so the
        // result is 11 and not 10, the next item starting with 1. Compare "mmm" below, which fits
        // nothing and therefore steps three times.
        QTest::newRow("11 spells Lv. 11") << "level1" << 0 << QStringList{"11"} << QList<int>{11};
        QTest::newRow("mmm steps") << "pkmn1" << 0x00 << QStringList{"mmm"} << QList<int>{0x2A};
        QTest::newRow("no match") << "pkmn1" << 0x07 << QStringList{"qx"} << QList<int>{0x07};
        QTest::newRow("no match on levels") << "level1" << 42 << QStringList{"x"} << QList<int>{42};
        // Keys that lead to no match leave the selection where the last match put it, here at
        // 0x15.
        QTest::newRow("mew, then no match") << "pkmn1" << 0x00 << QStringList{"mewx"} << QList<int>{0x15};
        QTest::newRow("no match, pause, mew") << "pkmn1" << 0x07 << QStringList{"x", "mew"} << QList<int>{0x07, 0x15};
    }

    void typedKeysSelect()
    {
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selected);
        PartyEditorForm& f = ui_.show("Form3");
        // The offset is needed twice: to give the box its starting value through the ROM, and to
        // check the single byte that Save may change.
        const std::int32_t offset = offsetOf(f, name);
        RomImage image;
        image.fillSlots().set(offset, std::uint8_t(start));
        const QString path = ui_.put("red.gb", image);
        ui_.open(f, path);
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        platform::ListCombo* c = listCombo(f, name);
        QCOMPARE(c->currentIndex(), start);
        c->setFocus();
        QVERIFY(c->hasFocus());

        for (qsizetype k = 0; k < keys.size(); ++k) {
            // The pause comes before every entry except the first. Without it the entries would
            // run together into one typed name.
            if (k > 0)
                pauseTyping();
            QTest::keyClicks(c, keys[k]);
            QCOMPARE(c->currentIndex(), selected[k]);
        }

        ui_.save(f);
        const QByteArray after = bytesOf(path);
        const int last = selected.constLast();
        // Rows whose search finds nothing end on the starting value, and saving must then change
        // no byte at all.
        QCOMPARE(differences(image.bytes(), after), last == start ? QList<qsizetype>{} : QList<qsizetype>{offset});
        QCOMPARE(int(std::uint8_t(after[offset])), last);
    }

    void sameKeyTypedQuicklySteps()
    {
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        platform::ListCombo* c = listCombo(f, "pkmn1");
        // The starting item is set after Open here, not through the ROM. Stepping must begin from
        // whatever is selected at the time: 0x15, 0x29, then 0x2A.
        c->setListIndex(0x00);
        c->setFocus();
        QTest::keyClicks(c, "mmm");
        QCOMPARE(c->currentIndex(), 0x2A);
    }

    // The keys are chosen so that the same key without a modifier could find a match, or at least
    // start with the item text. The selection staying put is then due to the modifier.
    void modifiedLetterIsNoSearch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<char>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+M on species") << "pkmn2" << 0x00 << 'm' << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+R on species") << "pkmn2" << 0x00 << 'r' << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+5 on levels") << "level1" << 42 << '5' << Qt::KeyboardModifiers(Qt::ControlModifier);
        // Every level item's text starts with an L.
        QTest::newRow("Ctrl+L on levels") << "level1" << 42 << 'l' << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+L on levels") << "level1" << 42 << 'l' << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void modifiedLetterIsNoSearch()
    {
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(char, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        PartyEditorForm& f = ui_.show("Form3");
        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        platform::ListCombo* c = listCombo(f, name);
        c->setListIndex(start);
        c->setFocus();
        QTest::keyClick(c, key, modifiers);
        QCOMPARE(c->currentIndex(), start);
        // Nor does it join the next keys to a name.
        const QString typed = name.startsWith(u"level") ? QStringLiteral("52") : QStringLiteral("mew");
        // No pause is made on purpose. If the modified key had been remembered, Ctrl+M followed by
        // "mew" would search for "mmew" and Ctrl+5 followed by "52" for "552", and neither exists.
        // The expected index comes from a fresh search from the top.
        QTest::keyClicks(c, typed);
        QCOMPARE(c->currentIndex(), c->findTyped(typed, 0));
    }

    void openListSearches()
    {
        PartyEditorForm& f = ui_.show("Form3");
        const QString path = ui_.put("red.gb", RomImage().fillSlots());
        ui_.open(f, path);
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        platform::ListCombo* c = listCombo(f, "pkmn4");
        c->setListIndex(0x00);
        c->setFocus();
        c->showPopup();
        // While the list is open, keys go to the view and not to the box, so the search has to
        // work there too.
        QAbstractItemView* list = c->view();
        QVERIFY(list->isVisible());
        QTest::keyClicks(list, "mew");
        // Typing moves the highlighted row in the list; Return then closes the list and makes that
        // row the selection of the box.
        QCOMPARE(list->currentIndex().row(), 0x15);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(c->currentIndex(), 0x15);
        c->hidePopup();
    }

    void openListShowsWholeItems_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width"); // 0: as designed
        QTest::newRow("Form3 pkmn1") << "Form3" << "pkmn1" << 0;
        QTest::newRow("Form4 level1") << "Form4" << "level1" << 0;
        // Narrower than the longest item, as a larger font would make it.
        QTest::newRow("Form3 pkmn8 narrowed") << "Form3" << "pkmn8" << 40;
        QTest::newRow("Form2 pkmn13 narrowed") << "Form2" << "pkmn13" << 40;
        QTest::newRow("Form4 level1 narrowed") << "Form4" << "level1" << 25;
    }

    void openListShowsWholeItems()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, width);
        PartyEditorForm& f = ui_.show(form);
        ui_.open(f, ui_.put("red.gb", RomImage().fillSlots()));
        platform::ListCombo* c = listCombo(f, name);
        // Zero keeps the designed width. Otherwise the box is made so narrow that its list must
        // become wider than the box to show the items.
        if (width > 0)
            c->resize(width, c->height());
        c->showPopup();
        const QAbstractItemView* list = c->view();
        // All measurements are taken while the list is visible, because its size is settled only
        // when it opens.
        const int widest = list->sizeHintForColumn(0);
        const int listWidth = list->width(), shown = list->viewport()->width();
        c->hidePopup();
        // Confirms that the narrowed rows test what they claim: the longest item really is wider
        // than the box.
        if (width > 0)
            QVERIFY2(widest > c->width(), qPrintable(QString::number(widest)));
        QVERIFY2(listWidth >= widest, qPrintable(QStringLiteral("%1 < %2").arg(listWidth).arg(widest)));
        // The viewport is what remains beside a scroll bar and the frame. The list as a whole
        // could be wide enough while the ends of the items are still covered.
        QVERIFY2(shown >= widest, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(widest)));
    }

    // The search starts at from itself, runs to the end and goes round once. "rhy" from 2
    // therefore comes back to 0x01, while the variant list has a match at 0x12 on the way.
    // Matching ignores case and the leading blank of an item, and gives -1 if nothing fits, if no
    // keys are given or if the list is empty.
    void findTyped_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        const QStringList species = SpeciesList::items();
        const QStringList levels = LevelList::items();
        QTest::newRow("rhy") << species << "rhy" << 0 << 0x01;
        QTest::newRow("rhy round again") << species << "rhy" << 2 << 0x01; // " Ryhorn" is spelled Ry
        QTest::newRow("rhy with Rhyhorn") << SpeciesList::items(SpeciesList::Rhyhorn) << "rhy" << 2 << 0x12;
        QTest::newRow("RhY") << species << "RhY" << 0 << 0x01;
        QTest::newRow("from is the first tried") << species << "mew" << 0x15 << 0x15;
        QTest::newRow("mew past Mew") << species << "mew" << 0x16 << 0x83;
        QTest::newRow("b round again") << species << "b" << 0xBE << 0x1C;
        // A start of -1, which is also the index of a box with no selection, must behave like the
        // top of the list.
        QTest::newRow("from before the list") << species << "m" << -1 << 0x00;
        QTest::newRow("?") << species << "?" << 0 << 0x1F;
        QTest::newRow("? past 0x20") << species << "?" << 0x21 << 0x32;
        QTest::newRow("trailing blank") << species << "gastly" << 0 << 0x19;
        QTest::newRow("trailing tab") << species << "farfetch'd" << 0 << 0x40;
        QTest::newRow("blank inside") << species << "mr. m" << 0 << 0x2A;
        QTest::newRow("zz") << species << "zz" << 0 << -1;
        QTest::newRow("no keys") << species << "" << 0 << -1;
        QTest::newRow("empty list") << QStringList() << "m" << 0 << -1;
        QTest::newRow("5") << levels << "5" << 0 << 5;
        QTest::newRow("5 past 5") << levels << "5" << 6 << 50;
        QTest::newRow("52") << levels << "52" << 0 << 52;
        QTest::newRow("100") << levels << "100" << 0 << 100;
        QTest::newRow("10 past 10") << levels << "10" << 11 << 100;
        QTest::newRow("0 round again") << levels << "0" << 1 << 0;
        // Level items match by their number alone. That is why "5" finds 5, and why the letters in
        // front of the number find nothing.
        QTest::newRow("lv") << levels << "lv" << 0 << -1;
    }

    void findTyped()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, keys);
        QFETCH(int, from);
        QFETCH(int, found);
        // No window, no focus and no typing delay are involved, so the search rule is tested by
        // itself on a box without a parent.
        const platform::ListCombo c(items, nullptr);
        QCOMPARE(c.findTyped(keys, from), found);
    }

    // A refusal names the file as it is: the real box shows plain text,
    // whatever markup the name holds.
    void refusedNameShownLiterally()
    {
        // The name mixes a tag with escaped characters, either of which would look different if
        // the box read it as rich text. The image is long enough for a valid tag but ends before
        // the slots, because only that sort of refusal names the file; an unknown tag gives the
        // fixed text.
        const QString bad = ui_.put(QStringLiteral("<font color=red size=7>big &lt;x&gt;.gb"),
                                    RomImage("POKEMON RED", 0x1000));
        PartyEditorForm& f = ui_.show("Form3");
        // Takes away the responder that normally answers and records messages, so a real
        // QMessageBox appears. cleanup puts the seams back afterwards.
        platform::setMessageResponder({});
        QString text = QStringLiteral("<no box>");
        bool plain = false;
        {
            // The script has to exist before Open, because the message box is modal and Open does
            // not return until it is closed. The step declines any dialog that is not a message
            // box by returning false.
            DialogScript script({[&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box)
                    return false;
                // Text and format are copied while the box is alive, and done then ends it. The
                // starting values make the checks below fail if no box ever appeared.
                text = box->text();
                plain = box->textFormat() == Qt::PlainText;
                box->done(QMessageBox::Ok);
                return true;
            }});
            ui_.open(f, bad);
        }
        QVERIFY2(text.contains(QDir::toNativeSeparators(bad)), qPrintable(text));
        QVERIFY(plain);
    }

    void noDescriptorLeftOpen()
    {
        const QString red = ui_.put("red.gb", RomImage().fillSlots());
        const QString tooShort = ui_.put("short.gb", RomImage("POKEMON RED", PartyBlocks::minimumImageLength() - 1));
        PartyEditorForm& f = ui_.show("Form4");
        // The first round may load fonts and the like; it only warms up.
        ui_.open(f, red);
        ui_.save(f);
        // The count is taken after one full round and compared with itself later, so descriptors
        // the process holds anyway do not matter.
        const int descriptors = openDescriptorCount();
        ui_.open(f, red);
        QCOMPARE(openDescriptorCount(), descriptors);
        ui_.save(f);
        QCOMPARE(openDescriptorCount(), descriptors);
        // The refusal path matters most here, since it leaves the loading code early with the file
        // already opened.
        ui_.open(f, tooShort);
        QCOMPARE(openDescriptorCount(), descriptors);
        // Besides system descriptors the runtime has its own file numbers. Getting 1 as the next
        // free number shows that none of the rounds above has kept one.
        QCOMPARE(platform::FileNumbers::FreeFile(), 1);
    }
};

// Creates the QApplication that widgets need and runs the tests. The class is declared in a source
// file and not in a header, so its moc output has to be included after it, at the end.
QTEST_MAIN(TestEditorWindows)
#include "tst_editor_windows.moc"
