/*
 * Holds the fixed data from which the three editor windows are built: sizes, captions, colours,
 * trainers, row positions and tab order. Each public function fills one EditorDesign on its first
 * call and returns the same object from then on. The helpers spell out numbered control names for
 * the tab order, and the shared row lists place the combo boxes inside the frames. The parts of a
 * design depend on each other: a row added to a frame needs its pair of names in tabOrder and a
 * slot in the trainer's party block.
 */
#include "EditorDesigns.h"

namespace EditorDesigns {
namespace {

using platform::FormColor;

// Both ends are included, so run("pkmn", 1, 2) gives pkmn1 and pkmn2, and a last below first gives
// an empty list. The prefix goes in before the number, so it must not hold a place marker such as
// %1 itself.
QStringList run(const char* prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
    return names;
}

QStringList frames(int first, int last) { return run("Frame", first, last); }
QStringList pkmn(int first, int last) { return run("pkmn", first, last); }
QStringList level(int first, int last) { return run("level", first, last); }

// Rows in these shared lists lie 480 twips apart, and a combo box is 315 high, which leaves a gap
// of 165. The lists are built during static initialisation and copied into a design on its first
// call, so a design must not be requested from another file's static initialiser.
const std::vector<int> TwoRows{480, 960};
const std::vector<int> ThreeRows{360, 840, 1320};
const std::vector<int> FourRows{360, 840, 1320, 1800};
const std::vector<int> FiveRows{360, 840, 1320, 1800, 2280};

} // namespace

// Four frames with 2 + 2 + 3 + 3 rows make ten slots, so the names run to pkmn10 and level10. For
// each frame the tab order visits the species boxes first, then the level boxes. The two columns
// span 120 to 3375 and 3600 to 6855, which leaves a margin of 120 in a window 6975 wide.
const EditorDesign& GymLeaders1to4()
{
    // Static, because PartyEditorForm keeps a reference to its design, not a copy. The
    // initialisers must follow the member order of EditorDesign, as C++ requires.
    static const EditorDesign design{
        .formName = QStringLiteral("Form3"),
        .caption = QStringLiteral("Gym Leaders 1-4"),
        .clientWidth = 6975,
        .clientHeight = 4560,
        .fileMenuCaption = QStringLiteral("&File"),
        .openCaption = QStringLiteral("Open ROM..."),
        .infoFrameName = QStringLiteral("Frame5"),
        .label1Caption = QStringLiteral("Loaded ROM:"),
        .label1Width = 1095,
        .headrWidth = 1455,
        .trainerFrames = {
            {.name = QStringLiteral("Frame1"),
             .caption = QStringLiteral("Pewter City - Brock's Gym"),
             // The palette has no workspace colour; Dark is what Qt paints a workspace with.
             .captionColor = FormColor::system(QPalette::Dark),
             .geometry = {120, 960, 3255, 1455},
             .trainer = Trainer::Brock,
             .rowTops = TwoRows,
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame2"),
             .caption = QStringLiteral("Cerulean City - Misty's Gym"),
             .captionColor = FormColor::system(QPalette::Highlight),
             .geometry = {3600, 960, 3255, 1455},
             .trainer = Trainer::Misty,
             .rowTops = TwoRows,
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame3"),
             .caption = QStringLiteral("Vermillion City - Lt.Surge"),
             .captionColor = FormColor::rgb(192, 192, 0),
             .geometry = {120, 2640, 3255, 1815},
             .trainer = Trainer::LtSurge,
             .rowTops = ThreeRows,
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame4"),
             .caption = QStringLiteral("Celadon City - Erica's Gym"),
             .captionColor = FormColor::rgb(0, 128, 0),
             .geometry = {3600, 2640, 3255, 1815},
             .trainer = Trainer::Erika,
             .rowTops = ThreeRows,
             .speciesWidth = 1455},
        },
        .levelLeft = 2160,
        .combosDisabledAtLoad = false,
        .speciesVariant = std::nullopt,
        .captionBeforeEnabling = false,
        .tabOrder = frames(1, 4)
            + pkmn(1, 2) + level(1, 2)
            + pkmn(3, 4) + level(3, 4)
            + pkmn(5, 7) + level(5, 7)
            + pkmn(8, 10) + level(8, 10)
            + QStringList{"Frame5", "Label1", "headr"},
    };
    return design;
}

// The rows add up to 4 + 4 + 4 + 5 = 17, so combo 13, the one with the species variant, is the
// first row of Giovanni's frame. Blaine has his own row tops, 600 apart, which spread four rows
// over a frame as high as the five-row one beside it. In the tab order the information frame and
// its labels come between pkmn12 and level9.
const EditorDesign& GymLeaders5to8()
{
    static const EditorDesign design{
        .formName = QStringLiteral("Form2"),
        .caption = QStringLiteral("Gym Leaders 5-8"),
        .clientWidth = 6975,
        .clientHeight = 6345,
        .fileMenuCaption = QStringLiteral("File"),
        .openCaption = QStringLiteral("Open ROM..."),
        .infoFrameName = QStringLiteral("Frame5"),
        .label1Caption = QStringLiteral("Loaded ROM:"),
        .label1Width = 1095,
        .headrWidth = 1335,
        .trainerFrames = {
            {.name = QStringLiteral("Frame1"),
             .caption = QStringLiteral("Fuchsia City - Koga's Gym"),
             .captionColor = FormColor::rgb(255, 0, 255),
             .geometry = {120, 960, 3255, 2295},
             .trainer = Trainer::Koga,
             .rowTops = FourRows,
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame2"),
             .caption = QStringLiteral("Saffron City - Sabrina's Gym"),
             .captionColor = FormColor::rgb(255, 128, 255),
             .geometry = {3600, 960, 3255, 2295},
             .trainer = Trainer::Sabrina,
             .rowTops = FourRows,
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame3"),
             .caption = QStringLiteral("Cinnabar Island - Blaine's Gym"),
             .captionColor = FormColor::rgb(255, 128, 0),
             .geometry = {120, 3480, 3255, 2775},
             .trainer = Trainer::Blaine,
             .rowTops = {360, 960, 1560, 2160},
             .speciesWidth = 1575},
            {.name = QStringLiteral("Frame4"),
             .caption = QStringLiteral("Viridian City - Giovanni's Gym"),
             .captionColor = FormColor::rgb(64, 64, 64),
             .geometry = {3600, 3480, 3255, 2775},
             .trainer = Trainer::Giovanni,
             .rowTops = FiveRows,
             .speciesWidth = 1575},
        },
        .levelLeft = 2160,
        .combosDisabledAtLoad = true,
        .speciesVariant = SpeciesVariantDesign{.comboNumber = 13, .variant = SpeciesList::Rhyhorn},
        .captionBeforeEnabling = true,
        .tabOrder = frames(1, 4)
            + pkmn(1, 4) + level(1, 4)
            + pkmn(5, 8) + level(5, 8)
            + pkmn(9, 12) + QStringList{"Frame5", "Label1", "headr"} + level(9, 12)
            + pkmn(13, 17) + level(13, 17),
    };
    return design;
}

// The information frame is Frame1 here, not Frame5, so the trainers start at Frame2. Four frames
// of five rows make 20 slots, and combo 19, the one with the species variant, is the fourth row of
// Lance's frame (16 to 20). In the tab order pkmn6 and level6 come as a pair before the rest of
// Bruno's boxes. The last row ends at 2280 + 315 = 2595, inside a frame 2775 high.
const EditorDesign& Elite4()
{
    static const EditorDesign design{
        .formName = QStringLiteral("Form4"),
        .caption = QStringLiteral("Elite 4"),
        .clientWidth = 6975,
        .clientHeight = 6930,
        .fileMenuCaption = QStringLiteral("File"),
        .openCaption = QStringLiteral("Open ROM"),
        .infoFrameName = QStringLiteral("Frame1"),
        .label1Caption = QStringLiteral("Loaded Rom: "),
        .label1Width = 975,
        .headrWidth = 1455,
        .trainerFrames = {
            {.name = QStringLiteral("Frame2"),
             .caption = QStringLiteral("Lorelei"),
             .captionColor = FormColor::rgb(0, 192, 192),
             .geometry = {120, 960, 3255, 2775},
             .trainer = Trainer::Lorelei,
             .rowTops = FiveRows,
             .speciesWidth = 1455},
            {.name = QStringLiteral("Frame3"),
             .caption = QStringLiteral("Bruno"),
             .captionColor = FormColor::rgb(128, 128, 128),
             .geometry = {3600, 960, 3255, 2775},
             .trainer = Trainer::Bruno,
             .rowTops = FiveRows,
             .speciesWidth = 1455},
            {.name = QStringLiteral("Frame4"),
             .caption = QStringLiteral("Agatha"),
             .captionColor = FormColor::rgb(192, 0, 192),
             .geometry = {120, 3960, 3255, 2775},
             .trainer = Trainer::Agatha,
             .rowTops = FiveRows,
             .speciesWidth = 1455},
            {.name = QStringLiteral("Frame5"),
             .caption = QStringLiteral("Lance"),
             .captionColor = FormColor::rgb(128, 64, 0),
             .geometry = {3600, 3960, 3255, 2775},
             .trainer = Trainer::Lance,
             .rowTops = FiveRows,
             .speciesWidth = 1455},
        },
        .levelLeft = 2040,
        .combosDisabledAtLoad = false,
        .speciesVariant = SpeciesVariantDesign{.comboNumber = 19, .variant = SpeciesList::Aerodactyl},
        .captionBeforeEnabling = false,
        .tabOrder = QStringList{"Frame1", "Label1", "headr"}
            + QStringList{"Frame2"} + pkmn(1, 5) + frames(3, 5) + level(1, 5)
            + QStringList{"pkmn6", "level6"} + pkmn(7, 10) + level(7, 10)
            + pkmn(11, 15) + level(11, 15)
            + pkmn(16, 20) + level(16, 20),
    };
    return design;
}

} // namespace EditorDesigns
