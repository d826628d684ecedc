/*
 * Runs one editor window: opening a ROM, showing its party bytes in the combo boxes and saving the
 * user's choices. cmdOpen_Click asks for a file, has RomOpener check it, and only then replaces
 * RomPath, VersionTag and baseline_, which must describe the same ROM. cmdSave_Click turns the
 * combo boxes back into offset and value pairs and passes them to RomSaver with that state. In
 * both directions slotTable_ links a combo box to its file offset.
 */
#include "PartyEditorForm.h"

#include "FileNumbers.h"
#include "HexFunctions.h"
#include "ListCombo.h"
#include "MessageBox.h"
#include "PartyBlocks.h"
#include "RomAccess.h"
#include "RomOpener.h"
#include "RomSaver.h"
#include "WindowHandles.h"
#include "clsCommonDialog.h"

#include <QAction>
#include <QLabel>

namespace {

const QString OpenTitle = QStringLiteral("Open Pokémon Red or Blue ROM...");
const QString RomFilter = QStringLiteral("GB ROMs (*.gb)|*.gb");
constexpr std::int32_t OpenFlags = 0x1804;

} // namespace

// design_ is a reference, so the design must outlive the form. The other three members initialised
// here are derived from it once and stay constant.
PartyEditorForm::PartyEditorForm(const EditorDesign& design)
    : design_(design)
    , slotTable_(slotTableOf(design))
    , blocks_(blocksOf(design))
    , enablingOrder_(enablingOrder(design))
{
}

platform::FormWindow* PartyEditorForm::Load()
{
    auto* window = new EditorWindow(design_);
    // The window is the context of each connection, so the lambdas, which hold this, are
    // disconnected when the window is destroyed.
    QObject::connect(window->cmdOpen(), &QAction::triggered, window, [this] { cmdOpen_Click(); });
    QObject::connect(window->cmdSave(), &QAction::triggered, window, [this] { cmdSave_Click(); });
    QObject::connect(window->cmdExit(), &QAction::triggered, window, [this] { cmdExit_Click(); });
    return window;
}

void PartyEditorForm::cmdOpen_Click()
{
    EditorWindow* window = editorWindow();
    if (!window)
        return;

    clsCommonDialog dialog;
    const QString chosen = dialog.ShowOpen(platform::handleOf(window), OpenTitle, QString(), RomFilter, OpenFlags);
    // A cancel keeps the ROM loaded before, so a later save still goes to it.
    if (chosen.isEmpty())
        return;

    const auto result = RomOpener::open(chosen, blocks_);
    if (const auto* refused = std::get_if<RomOpener::Refused>(&result)) {
        // The window keeps the ROM it had; nothing else is lost either.
        platform::MsgBox(RomOpener::message(*refused, chosen), window);
        return;
    }
    const auto& opened = std::get<RomOpener::Opened>(result);
    RomPath = chosen;
    VersionTag = opened.tag;
    baseline_.reset(opened.slotBytes);

    if (design_.captionBeforeEnabling)
        window->headr()->setText(gameCaption(*VersionTag->game()));
    enableControls(window);
    if (!design_.captionBeforeEnabling)
        window->headr()->setText(gameCaption(*VersionTag->game()));

    if (VersionTag->hasPartySlots())
        showSlotBytes(window, opened.slotBytes);
}

void PartyEditorForm::enableControls(EditorWindow* window)
{
    // cmdSave is a menu action, not a widget, so it needs its own branch. A name that matches no
    // control is passed over.
    for (const QString& name : enablingOrder_) {
        if (name == QLatin1String("cmdSave"))
            window->cmdSave()->setEnabled(true);
        else if (QWidget* control = window->control(name))
            control->setEnabled(true);
    }
}

void PartyEditorForm::showSlotBytes(EditorWindow* window, const QHash<std::int32_t, std::uint8_t>& bytes)
{
    for (const size_t position : readOrder(slotTable_)) {
        const SlotEntry& entry = slotTable_[position];
        Q_ASSERT(bytes.contains(entry.offset));
        SlotByte = bytes.value(entry.offset);
        platform::ListCombo* combo = window->combo(entry.combo);
        // List index and byte are the same number. A level box has 101 items, so byte 100 selects
        // "Lv. 100", while 101 has no item and appears as 0x65.
        if (SlotByte < combo->count()) {
            combo->setPlaceholderText(QString());
            combo->setListIndex(SlotByte);
        } else {
            // A byte no item stands for: shown as it is, and left as it is by Save.
            combo->setListIndex(-1);
            combo->setPlaceholderText(QStringLiteral("0x") + RomAccess::hexDigits(SlotByte));
        }
    }
}

void PartyEditorForm::cmdSave_Click()
{
    EditorWindow* window = editorWindow();
    // Without a VersionTag no ROM has been opened yet, so there is nothing to save to.
    if (!window || !VersionTag)
        return;

    if (!VersionTag->hasPartySlots()) {
        platform::MsgBox(QStringLiteral("The parties of a %1 ROM cannot be changed here. Nothing was written.")
                             .arg(gameCaption(*VersionTag->game())), window);
        return;
    }
    std::vector<RomSaver::Choice> choices;
    for (const SlotEntry& entry : slotTable_) {
        const int index = window->combo(entry.combo)->ListIndex();
        // No item selected means no byte to write: the file keeps its own.
        if (index >= 0)
            choices.push_back({.offset = entry.offset, .value = std::uint8_t(index)});
    }
    const RomSaver::Result result = RomSaver::save(RomPath, *VersionTag, blocks_, choices, baseline_);
    platform::MsgBox(RomSaver::message(result, RomPath), window);
}

void PartyEditorForm::cmdExit_Click()
{
    Unload();
}

void PartyEditorForm::Write1Byte(const QString& FilePath, std::int32_t Start, const QString& Data)
{
    using platform::FileNumbers;
    const int number = FileNumbers::FreeFile();
    if (FileNumbers::OpenForReadWrite(number, FilePath) != 0)
        return;
    // Padding first lets short text work: "7" becomes "007" and then "07", while "1F3" is cut to
    // "F3".
    const QString digits = (QStringLiteral("00") + Data).right(2);
    // Text that is not hex writes nothing, but the file is still closed below.
    if (const std::optional<std::uint8_t> value = HexFunctions::ParseHexPair(digits))
        FileNumbers::Put(number, Start, *value);
    FileNumbers::Close(number);
}
