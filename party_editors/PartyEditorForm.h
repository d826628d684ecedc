#pragma once

#include "EditorDesign.h"
#include "EditorWindow.h"
#include "FormInstance.h"
#include "SlotBaseline.h"
#include "SlotTable.h"
#include "VersionTag.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

// An editor window: one configuration of the shared design, with the ROM
// it last opened. The members outlive the window; the combo boxes, which
// hold the user's choices, do not.
class PartyEditorForm : public platform::FormInstance {
public:
    explicit PartyEditorForm(const EditorDesign& design);

    void cmdOpen_Click();
    void cmdSave_Click();
    void cmdExit_Click();

    // Writes one byte, the last two hex digits of Data ("7" is 0x07), at
    // Start. Errors are ignored; no file stays open.
    void Write1Byte(const QString& FilePath, std::int32_t Start, const QString& Data);

    const EditorDesign& design() const { return design_; }
    const SlotTable& slotTable() const { return slotTable_; }
    EditorWindow* editorWindow() const { return static_cast<EditorWindow*>(window()); }

    const QString& romPath() const { return RomPath; }
    const std::optional<::VersionTag>& versionTag() const { return VersionTag; }

protected:
    platform::FormWindow* Load() override;
    void CloseBox() override { cmdExit_Click(); }

private:
    void enableControls(EditorWindow* window);
    void showSlotBytes(EditorWindow* window, const QHash<std::int32_t, std::uint8_t>& bytes);

    const EditorDesign& design_;
    const SlotTable slotTable_;
    const std::vector<PartyBlock> blocks_;
    const QStringList enablingOrder_;
    // What the ROM at RomPath held at this window's slots when last read or written.
    SlotBaseline baseline_;

    QString RomPath;
    std::optional<::VersionTag> VersionTag;
    std::uint8_t SlotByte = 0;
};
