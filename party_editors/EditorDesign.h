#pragma once

#include "FormColor.h"
#include "PartyBlock.h"
#include "SpeciesList.h"
#include "Twips.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What one editor window adds to the shared design. Sizes are in twips;
// a control inside a frame is placed relative to the frame.
struct TrainerFrameDesign {
    QString name;
    QString caption;
    platform::FormColor captionColor;
    platform::TwipsRect geometry; // left, top, width, height
    Trainer trainer;
    std::vector<int> rowTops; // one row, one party slot
    int speciesWidth;
};

struct SpeciesVariantDesign {
    int comboNumber; // the N of pkmnN
    SpeciesList::Variant variant;
};

struct EditorDesign {
    QString formName;
    QString caption;
    int clientWidth;
    int clientHeight;

    QString fileMenuCaption;
    QString openCaption;

    QString infoFrameName;
    QString label1Caption;
    int label1Width;
    int headrWidth;

    std::vector<TrainerFrameDesign> trainerFrames; // in window order
    int levelLeft; // of every level combo box
    // Disabled themselves, not only by their frame, until Open ROM.
    bool combosDisabledAtLoad;
    std::optional<SpeciesVariantDesign> speciesVariant;

    // Open ROM names the version before enabling the controls, or after.
    bool captionBeforeEnabling;

    // Control names in rising tab index: the tab index is the position.
    QStringList tabOrder;
};

// The layout every editor window shares.
namespace EditorLayout {
inline constexpr platform::TwipsRect InfoFrame{3600, 120, 3255, 615};
inline constexpr int LabelLeft = 120, HeadrLeft = 1200, LabelTop = 240, LabelHeight = 255;
inline constexpr int SpeciesLeft = 120, LevelWidth = 855, ComboHeight = 315;
} // namespace EditorLayout
