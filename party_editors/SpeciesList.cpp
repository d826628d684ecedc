#include "SpeciesList.h"

namespace SpeciesList {
namespace {

// Item k names the species whose code in the game is k. The blanks and the
// TAB belong to the texts as the program has always shown them.
constexpr std::array<const char*, Count> Texts{
    " Missingno", // 0x00
    " Rhydon", // 0x01
    " Kangaskhan", // 0x02
    " Nidoran M", // 0x03
    " Clefairy", // 0x04
    " Spearow", // 0x05
    " Voltorb", // 0x06
    " Nidoking", // 0x07
    " Slowbro", // 0x08
    " Ivysaur", // 0x09
    " Exeggcutor", // 0x0A
    " Licktung", // 0x0B
    " Exegute", // 0x0C
    " Grimer", // 0x0D
    " Gengar", // 0x0E
    " Nidoran F", // 0x0F
    " Nidoqueen", // 0x10
    " Cubone", // 0x11
    " Ryhorn", // 0x12
    " Lapras", // 0x13
    " Arcanine", // 0x14
    " Mew", // 0x15
    " Gyarados", // 0x16
    " Shellder", // 0x17
    " Tentacool", // 0x18
    " Gastly ", // 0x19
    " Scyther", // 0x1A
    " Staryu", // 0x1B
    " Blastoise", // 0x1C
    " Pinser", // 0x1D
    " Tangela", // 0x1E
    " ?", // 0x1F
    " ?", // 0x20
    " Growlithe", // 0x21
    " Onix", // 0x22
    " Fearow", // 0x23
    " Pidgey", // 0x24
    " Slowpoke", // 0x25
    " Kadabra", // 0x26
    " Graveler", // 0x27
    " Chansey", // 0x28
    " Machoke", // 0x29
    " Mr. Mime", // 0x2A
    " Hitmonlee", // 0x2B
    " Hitmonchan", // 0x2C
    " Arbok ", // 0x2D
    " Parasect ", // 0x2E
    " Psyduck", // 0x2F
    " Drowzee", // 0x30
    " Golem ", // 0x31
    " ?", // 0x32
    " Magmar", // 0x33
    " ?", // 0x34
    " Electabuzz", // 0x35
    " Magneton", // 0x36
    " Koffing", // 0x37
    " ?", // 0x38
    " Mankey", // 0x39
    " Seel ", // 0x3A
    " Digglett", // 0x3B
    " Tauros", // 0x3C
    " ?", // 0x3D
    " ?", // 0x3E
    " ?", // 0x3F
    " Farfetch'd\t", // 0x40
    " Venonat", // 0x41
    " Dragonite", // 0x42
    " ?", // 0x43
    " ?", // 0x44
    " ?", // 0x45
    " Doduo ", // 0x46
    " Poliwag", // 0x47
    " Jynx ", // 0x48
    " Moltres", // 0x49
    " Articuno", // 0x4A
    " Zapdos ", // 0x4B
    " Ditto  ", // 0x4C
    " Meowth", // 0x4D
    " Krabby", // 0x4E
    " ?", // 0x4F
    " ?", // 0x50
    " ?", // 0x51
    " Vulpix  ", // 0x52
    " Ninetails", // 0x53
    " Pikachu", // 0x54
    " Raichu", // 0x55
    " ?", // 0x56
    " ?", // 0x57
    " Dratini ", // 0x58
    " Dragonair", // 0x59
    " Kabuto", // 0x5A
    " Kabutops", // 0x5B
    " Horsea", // 0x5C
    " Seadra", // 0x5D
    " ?", // 0x5E
    " ?", // 0x5F
    " Sandshrew", // 0x60
    " Sandslash", // 0x61
    " Omanyte", // 0x62
    " Omaster", // 0x63
    " Jigglypuff", // 0x64
    " Wigglytuff", // 0x65
    " Eevee  ", // 0x66
    " Flareon", // 0x67
    " Jolteon", // 0x68
    " Vaporeon", // 0x69
    " Machop", // 0x6A
    " Zubat  ", // 0x6B
    " Ekans", // 0x6C
    " Paras ", // 0x6D
    " Poliwhirl  ", // 0x6E
    " Poliwrath", // 0x6F
    " Weedle", // 0x70
    " Kakuna", // 0x71
    " Beedril", // 0x72
    " ?", // 0x73
    " Dodrio ", // 0x74
    " Primeape", // 0x75
    " Dugtrio", // 0x76
    " Venomoth", // 0x77
    " Dewgong", // 0x78
    " ?", // 0x79
    " ?", // 0x7A
    " Caterpie", // 0x7B
    " Metapod", // 0x7C
    " Butterfree", // 0x7D
    " Machamp", // 0x7E
    " ?", // 0x7F
    " Golduck", // 0x80
    " Hypno ", // 0x81
    " Golbat ", // 0x82
    " Mewtwo", // 0x83
    " Snorlax", // 0x84
    " Magikarp", // 0x85
    " ?", // 0x86
    " ?", // 0x87
    " Muk ", // 0x88
    " ?", // 0x89
    " Kingler", // 0x8A
    " Cloyster", // 0x8B
    " ?", // 0x8C
    " Electrode", // 0x8D
    " Clefable", // 0x8E
    " Weezing", // 0x8F
    " Persian", // 0x90
    " Marowak", // 0x91
    " ?", // 0x92
    " Haunter", // 0x93
    " Abra    ", // 0x94
    " Alakazam", // 0x95
    " Pidgeotto", // 0x96
    " Pidgeot", // 0x97
    " Starmie", // 0x98
    " Bulbasaur", // 0x99
    " Venusaur", // 0x9A
    " Tentacruel", // 0x9B
    " ?", // 0x9C
    " Goldeen", // 0x9D
    " Seaking", // 0x9E
    " ?", // 0x9F
    " ?", // 0xA0
    " ?", // 0xA1
    " ?", // 0xA2
    " Ponyta", // 0xA3
    " Rapidash", // 0xA4
    " Rattata", // 0xA5
    " Ratticate", // 0xA6
    " Nidorino", // 0xA7
    " Nidorina", // 0xA8
    " Geodude", // 0xA9
    " Porygon ", // 0xAA
    " Areodactyl", // 0xAB
    " ?", // 0xAC
    " Magnemite ", // 0xAD
    " ?", // 0xAE
    " ?", // 0xAF
    " Charmander ", // 0xB0
    " Squirtle", // 0xB1
    " Charmeleon", // 0xB2
    " Wartortle", // 0xB3
    " Charizard", // 0xB4
    " ?", // 0xB5
    " ?", // 0xB6
    " ?", // 0xB7
    " ?", // 0xB8
    " Oddish", // 0xB9
    " Gloom", // 0xBA
    " Vileplume", // 0xBB
    " Bellsprout", // 0xBC
    " Weepinbell", // 0xBD
    " Victreebell", // 0xBE
};

} // namespace

QString item(int code)
{
    return code >= 0 && code < Count ? QString::fromLatin1(Texts[size_t(code)]) : QString();
}

QStringList items()
{
    QStringList list;
    list.reserve(Count);
    for (const char* text : Texts)
        list << QString::fromLatin1(text);
    return list;
}

QStringList items(const std::optional<Variant>& variant)
{
    QStringList list = items();
    if (variant)
        list[variant->code] = QString::fromLatin1(variant->text);
    return list;
}

} // namespace SpeciesList
