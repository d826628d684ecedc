/*
 * Holds the data that makes three different editors out of one window class. Each function builds
 * a static design on its first call and returns a reference that stays valid while the program
 * runs. EditorWindow numbers the combo boxes through the frames in list order, one pair per row,
 * so moving a frame or row renumbers pkmnN and levelN. The tab order and the species variant refer
 * to those numbers and must be changed along with them.
 */
#include "EditorDesigns.h"

namespace EditorDesigns {
namespace {

using platform::FormColor;

// Both ends are included: run("pkmn", 5, 7) gives pkmn5, pkmn6 and pkmn7. A last below first gives
// an empty list.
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

// Row tops in twips, measured inside the frame; the number of entries has to equal the trainer's
// slot count. The design functions copy these vectors while building, so they must not be called
// from another source file's static initialisers, which may run before the vectors exist.
const std::vector<int> TwoRows{480, 960};
// Rows lie 480 twips apart, which leaves 165 between combo boxes that are 315 high.
const std::vector<int> ThreeRows{360, 840, 1320};
const std::vector<int> FourRows{360, 840, 1320, 1800};
const std::vector<int> FiveRows{360, 840, 1320, 1800, 2280};

} // namespace

// With 2, 2, 3 and 3 rows, the frames get combo pairs 1-2, 3-4, 5-7 and 8-10, the same runs the
// tab order is put together from.
const EditorDesign& GymLeaders1to4()
{
    // Values are matched to the EditorDesign members by position. After the frame list come
    // levelLeft, combosDisabledAtLoad, speciesVariant, captionBeforeEnabling and tabOrder, so a
    // member added to the struct needs its value at the same place in all three designs.
    static const EditorDesign design{
        QStringLiteral("Form3"), QStringLiteral("Gym Leaders 1-4"), 6975, 4560,
        QStringLiteral("&File"), QStringLiteral("Open ROM..."),
        QStringLiteral("Frame5"), QStringLiteral("Loaded ROM:"), 1095, 1455,
        {
            {QStringLiteral("Frame1"), QStringLiteral("Pewter City - Brock's Gym"),
             // The palette has no workspace colour; Dark is what Qt paints a workspace with.
             FormColor::system(QPalette::Dark), {120, 960, 3255, 1455}, Trainer::Brock, TwoRows, 1575},
            {QStringLiteral("Frame2"), QStringLiteral("Cerulean City - Misty's Gym"),
             FormColor::system(QPalette::Highlight), {3600, 960, 3255, 1455}, Trainer::Misty, TwoRows, 1575},
            {QStringLiteral("Frame3"), QStringLiteral("Vermillion City - Lt.Surge"),
             FormColor::rgb(192, 192, 0), {120, 2640, 3255, 1815}, Trainer::LtSurge, ThreeRows, 1575},
            {QStringLiteral("Frame4"), QStringLiteral("Celadon City - Erica's Gym"),
             FormColor::rgb(0, 128, 0), {3600, 2640, 3255, 1815}, Trainer::Erika, ThreeRows, 1455},
        },
        2160, false, std::nullopt, false,
        frames(1, 4) + pkmn(1, 2) + level(1, 2) + pkmn(3, 4) + level(3, 4) + pkmn(5, 7) + level(5, 7)
            + pkmn(8, 10) + level(8, 10) + QStringList{"Frame5", "Label1", "headr"},
    };
    return design;
}

// Three frames of four rows take numbers 1 to 12, so the variant list of combo 13 belongs to
// Giovanni's first slot.
const EditorDesign& GymLeaders5to8()
{
    // Blaine's rows are 600 twips apart instead of 480 and are therefore written out. The info
    // frame's names sit between pkmn12 and level9 in the tab order.
    static const EditorDesign design{
        QStringLiteral("Form2"), QStringLiteral("Gym Leaders 5-8"), 6975, 6345,
        QStringLiteral("File"), QStringLiteral("Open ROM..."),
        QStringLiteral("Frame5"), QStringLiteral("Loaded ROM:"), 1095, 1335,
        {
            {QStringLiteral("Frame1"), QStringLiteral("Fuchsia City - Koga's Gym"),
             FormColor::rgb(255, 0, 255), {120, 960, 3255, 2295}, Trainer::Koga, FourRows, 1575},
            {QStringLiteral("Frame2"), QStringLiteral("Saffron City - Sabrina's Gym"),
             FormColor::rgb(255, 128, 255), {3600, 960, 3255, 2295}, Trainer::Sabrina, FourRows, 1575},
            {QStringLiteral("Frame3"), QStringLiteral("Cinnabar Island - Blaine's Gym"),
             FormColor::rgb(255, 128, 0), {120, 3480, 3255, 2775}, Trainer::Blaine, {360, 960, 1560, 2160}, 1575},
            {QStringLiteral("Frame4"), QStringLiteral("Viridian City - Giovanni's Gym"),
             FormColor::rgb(64, 64, 64), {3600, 3480, 3255, 2775}, Trainer::Giovanni, FiveRows, 1575},
        },
        2160, true, SpeciesVariantDesign{13, SpeciesList::Rhyhorn}, true,
        frames(1, 4) + pkmn(1, 4) + level(1, 4) + pkmn(5, 8) + level(5, 8) + pkmn(9, 12)
            + QStringList{"Frame5", "Label1", "headr"} + level(9, 12) + pkmn(13, 17) + level(13, 17),
    };
    return design;
}

// The info frame is Frame1 here, not Frame5, so the trainers use Frame2 to Frame5. Four frames of
// five rows give 20 pairs, and the variant's combo 19 is Lance's fourth slot (15 + 4).
const EditorDesign& Elite4()
{
    static const EditorDesign design{
        QStringLiteral("Form4"), QStringLiteral("Elite 4"), 6975, 6930,
        QStringLiteral("File"), QStringLiteral("Open ROM"),
        QStringLiteral("Frame1"), QStringLiteral("Loaded Rom: "), 975, 1455,
        {
            {QStringLiteral("Frame2"), QStringLiteral("Lorelei"),
             FormColor::rgb(0, 192, 192), {120, 960, 3255, 2775}, Trainer::Lorelei, FiveRows, 1455},
            {QStringLiteral("Frame3"), QStringLiteral("Bruno"),
             FormColor::rgb(128, 128, 128), {3600, 960, 3255, 2775}, Trainer::Bruno, FiveRows, 1455},
            {QStringLiteral("Frame4"), QStringLiteral("Agatha"),
             FormColor::rgb(192, 0, 192), {120, 3960, 3255, 2775}, Trainer::Agatha, FiveRows, 1455},
            {QStringLiteral("Frame5"), QStringLiteral("Lance"),
             FormColor::rgb(128, 64, 0), {3600, 3960, 3255, 2775}, Trainer::Lance, FiveRows, 1455},
        },
        2040, false, SpeciesVariantDesign{19, SpeciesList::Aerodactyl}, false,
        QStringList{"Frame1", "Label1", "headr", "Frame2"} + pkmn(1, 5) + frames(3, 5) + level(1, 5)
            + QStringList{"pkmn6", "level6"} + pkmn(7, 10) + level(7, 10) + pkmn(11, 15) + level(11, 15)
            + pkmn(16, 20) + level(16, 20),
    };
    return design;
}

} // namespace EditorDesigns
