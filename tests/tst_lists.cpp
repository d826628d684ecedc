/*
 * Checks the texts that SpeciesList and LevelList offer, where the place of an item in its list is
 * its code or level. The species are compared with a table kept in this test, first as a whole and
 * then by properties stated apart from that table: which codes are unknown, and how blanks and the
 * TAB are placed. A slip made in both the program's list and the table can therefore still show.
 * Further tests cover the variants, which swap a single text, and the codes just outside each
 * list. The levels follow a simple pattern, so a loop builds their expected texts.
 */
#include "LevelList.h"
#include "SpeciesList.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <iterator>

namespace {

// The species as designed, code and text side by side, written out apart
// from the program's own list: the index of an item is the byte it writes,
// so two texts trading places must show here. Blanks and the TAB at the
// ends belong to the texts.
struct DesignedItem {
    // Written out rather than implied by the row's place, so that a missing or doubled row is
    // found by its code instead of shifting the texts after it.
    int code;
    // Compared character by character, so a blank at the end counts as much as a letter.
    const char* text;
};

// Covers 0x00 to 0xBE without gaps; codes with no species have a row too, with a question mark as
// text. The spellings are those of the plain list, and changing one here alone makes speciesItems
// fail. The other spellings of 0x12 and 0xAB belong to speciesVariants.
const DesignedItem DesignedSpecies[] = {
    {.code = 0x00, .text = " Missingno"}, {.code = 0x01, .text = " Rhydon"}, {.code = 0x02, .text = " Kangaskhan"},
    {.code = 0x03, .text = " Nidoran M"}, {.code = 0x04, .text = " Clefairy"}, {.code = 0x05, .text = " Spearow"},
    {.code = 0x06, .text = " Voltorb"}, {.code = 0x07, .text = " Nidoking"}, {.code = 0x08, .text = " Slowbro"},
    {.code = 0x09, .text = " Ivysaur"}, {.code = 0x0A, .text = " Exeggcutor"}, {.code = 0x0B, .text = " Licktung"},
    {.code = 0x0C, .text = " Exegute"}, {.code = 0x0D, .text = " Grimer"}, {.code = 0x0E, .text = " Gengar"},
    {.code = 0x0F, .text = " Nidoran F"}, {.code = 0x10, .text = " Nidoqueen"}, {.code = 0x11, .text = " Cubone"},
    {.code = 0x12, .text = " Ryhorn"}, {.code = 0x13, .text = " Lapras"}, {.code = 0x14, .text = " Arcanine"},
    {.code = 0x15, .text = " Mew"}, {.code = 0x16, .text = " Gyarados"}, {.code = 0x17, .text = " Shellder"},
    {.code = 0x18, .text = " Tentacool"}, {.code = 0x19, .text = " Gastly "}, {.code = 0x1A, .text = " Scyther"},
    {.code = 0x1B, .text = " Staryu"}, {.code = 0x1C, .text = " Blastoise"}, {.code = 0x1D, .text = " Pinser"},
    {.code = 0x1E, .text = " Tangela"}, {.code = 0x1F, .text = " ?"}, {.code = 0x20, .text = " ?"},
    {.code = 0x21, .text = " Growlithe"}, {.code = 0x22, .text = " Onix"}, {.code = 0x23, .text = " Fearow"},
    {.code = 0x24, .text = " Pidgey"}, {.code = 0x25, .text = " Slowpoke"}, {.code = 0x26, .text = " Kadabra"},
    {.code = 0x27, .text = " Graveler"}, {.code = 0x28, .text = " Chansey"}, {.code = 0x29, .text = " Machoke"},
    {.code = 0x2A, .text = " Mr. Mime"}, {.code = 0x2B, .text = " Hitmonlee"}, {.code = 0x2C, .text = " Hitmonchan"},
    {.code = 0x2D, .text = " Arbok "}, {.code = 0x2E, .text = " Parasect "}, {.code = 0x2F, .text = " Psyduck"},
    {.code = 0x30, .text = " Drowzee"}, {.code = 0x31, .text = " Golem "}, {.code = 0x32, .text = " ?"},
    {.code = 0x33, .text = " Magmar"}, {.code = 0x34, .text = " ?"}, {.code = 0x35, .text = " Electabuzz"},
    {.code = 0x36, .text = " Magneton"}, {.code = 0x37, .text = " Koffing"}, {.code = 0x38, .text = " ?"},
    {.code = 0x39, .text = " Mankey"}, {.code = 0x3A, .text = " Seel "}, {.code = 0x3B, .text = " Digglett"},
    {.code = 0x3C, .text = " Tauros"}, {.code = 0x3D, .text = " ?"}, {.code = 0x3E, .text = " ?"},
    {.code = 0x3F, .text = " ?"}, {.code = 0x40, .text = " Farfetch'd\t"}, {.code = 0x41, .text = " Venonat"},
    {.code = 0x42, .text = " Dragonite"}, {.code = 0x43, .text = " ?"}, {.code = 0x44, .text = " ?"},
    {.code = 0x45, .text = " ?"}, {.code = 0x46, .text = " Doduo "}, {.code = 0x47, .text = " Poliwag"},
    {.code = 0x48, .text = " Jynx "}, {.code = 0x49, .text = " Moltres"}, {.code = 0x4A, .text = " Articuno"},
    {.code = 0x4B, .text = " Zapdos "}, {.code = 0x4C, .text = " Ditto  "}, {.code = 0x4D, .text = " Meowth"},
    {.code = 0x4E, .text = " Krabby"}, {.code = 0x4F, .text = " ?"}, {.code = 0x50, .text = " ?"},
    {.code = 0x51, .text = " ?"}, {.code = 0x52, .text = " Vulpix  "}, {.code = 0x53, .text = " Ninetails"},
    {.code = 0x54, .text = " Pikachu"}, {.code = 0x55, .text = " Raichu"}, {.code = 0x56, .text = " ?"},
    {.code = 0x57, .text = " ?"}, {.code = 0x58, .text = " Dratini "}, {.code = 0x59, .text = " Dragonair"},
    {.code = 0x5A, .text = " Kabuto"}, {.code = 0x5B, .text = " Kabutops"}, {.code = 0x5C, .text = " Horsea"},
    {.code = 0x5D, .text = " Seadra"}, {.code = 0x5E, .text = " ?"}, {.code = 0x5F, .text = " ?"},
    {.code = 0x60, .text = " Sandshrew"}, {.code = 0x61, .text = " Sandslash"}, {.code = 0x62, .text = " Omanyte"},
    {.code = 0x63, .text = " Omaster"}, {.code = 0x64, .text = " Jigglypuff"}, {.code = 0x65, .text = " Wigglytuff"},
    {.code = 0x66, .text = " Eevee  "}, {.code = 0x67, .text = " Flareon"}, {.code = 0x68, .text = " Jolteon"},
    {.code = 0x69, .text = " Vaporeon"}, {.code = 0x6A, .text = " Machop"}, {.code = 0x6B, .text = " Zubat  "},
    {.code = 0x6C, .text = " Ekans"}, {.code = 0x6D, .text = " Paras "}, {.code = 0x6E, .text = " Poliwhirl  "},
    {.code = 0x6F, .text = " Poliwrath"}, {.code = 0x70, .text = " Weedle"}, {.code = 0x71, .text = " Kakuna"},
    {.code = 0x72, .text = " Beedril"}, {.code = 0x73, .text = " ?"}, {.code = 0x74, .text = " Dodrio "},
    {.code = 0x75, .text = " Primeape"}, {.code = 0x76, .text = " Dugtrio"}, {.code = 0x77, .text = " Venomoth"},
    {.code = 0x78, .text = " Dewgong"}, {.code = 0x79, .text = " ?"}, {.code = 0x7A, .text = " ?"},
    {.code = 0x7B, .text = " Caterpie"}, {.code = 0x7C, .text = " Metapod"}, {.code = 0x7D, .text = " Butterfree"},
    {.code = 0x7E, .text = " Machamp"}, {.code = 0x7F, .text = " ?"}, {.code = 0x80, .text = " Golduck"},
    {.code = 0x81, .text = " Hypno "}, {.code = 0x82, .text = " Golbat "}, {.code = 0x83, .text = " Mewtwo"},
    {.code = 0x84, .text = " Snorlax"}, {.code = 0x85, .text = " Magikarp"}, {.code = 0x86, .text = " ?"},
    {.code = 0x87, .text = " ?"}, {.code = 0x88, .text = " Muk "}, {.code = 0x89, .text = " ?"},
    {.code = 0x8A, .text = " Kingler"}, {.code = 0x8B, .text = " Cloyster"}, {.code = 0x8C, .text = " ?"},
    {.code = 0x8D, .text = " Electrode"}, {.code = 0x8E, .text = " Clefable"}, {.code = 0x8F, .text = " Weezing"},
    {.code = 0x90, .text = " Persian"}, {.code = 0x91, .text = " Marowak"}, {.code = 0x92, .text = " ?"},
    {.code = 0x93, .text = " Haunter"}, {.code = 0x94, .text = " Abra    "}, {.code = 0x95, .text = " Alakazam"},
    {.code = 0x96, .text = " Pidgeotto"}, {.code = 0x97, .text = " Pidgeot"}, {.code = 0x98, .text = " Starmie"},
    {.code = 0x99, .text = " Bulbasaur"}, {.code = 0x9A, .text = " Venusaur"}, {.code = 0x9B, .text = " Tentacruel"},
    {.code = 0x9C, .text = " ?"}, {.code = 0x9D, .text = " Goldeen"}, {.code = 0x9E, .text = " Seaking"},
    {.code = 0x9F, .text = " ?"}, {.code = 0xA0, .text = " ?"}, {.code = 0xA1, .text = " ?"},
    {.code = 0xA2, .text = " ?"}, {.code = 0xA3, .text = " Ponyta"}, {.code = 0xA4, .text = " Rapidash"},
    {.code = 0xA5, .text = " Rattata"}, {.code = 0xA6, .text = " Ratticate"}, {.code = 0xA7, .text = " Nidorino"},
    {.code = 0xA8, .text = " Nidorina"}, {.code = 0xA9, .text = " Geodude"}, {.code = 0xAA, .text = " Porygon "},
    {.code = 0xAB, .text = " Areodactyl"}, {.code = 0xAC, .text = " ?"}, {.code = 0xAD, .text = " Magnemite "},
    {.code = 0xAE, .text = " ?"}, {.code = 0xAF, .text = " ?"}, {.code = 0xB0, .text = " Charmander "},
    {.code = 0xB1, .text = " Squirtle"}, {.code = 0xB2, .text = " Charmeleon"}, {.code = 0xB3, .text = " Wartortle"},
    {.code = 0xB4, .text = " Charizard"}, {.code = 0xB5, .text = " ?"}, {.code = 0xB6, .text = " ?"},
    {.code = 0xB7, .text = " ?"}, {.code = 0xB8, .text = " ?"}, {.code = 0xB9, .text = " Oddish"},
    {.code = 0xBA, .text = " Gloom"}, {.code = 0xBB, .text = " Vileplume"}, {.code = 0xBC, .text = " Bellsprout"},
    {.code = 0xBD, .text = " Weepinbell"}, {.code = 0xBE, .text = " Victreebell"},
};

} // namespace

// Has no fields, so no test depends on what another one left behind. speciesItems settles the
// length and every text of the species list; the other species tests index into that list and are
// easiest to read once it passes.
class TestLists : public QObject {
    Q_OBJECT

private slots:
    // Proves the table sound before using it: 191 rows, each code in range and each seen once,
    // leave no room for a gap or a double. Then both ways of reading the program's list, whole and
    // item by item, have to give the same texts.
    void speciesItems()
    {
        const int count = int(std::size(DesignedSpecies));
        // The highest code is 0xBE, which is 190, and counting starts at 0.
        QCOMPARE(count, 191);
        QList<int> listed(count, 0);
        QStringList designed(count);
        for (const DesignedItem& row : DesignedSpecies) {
            // Has to come before the two lines that index by code, since a code out of range would
            // reach past the lists.
            QVERIFY2(row.code >= 0 && row.code < count, qPrintable(QString::number(row.code, 16)));
            ++listed[row.code];
            designed[row.code] = QString::fromLatin1(row.text);
        }
        // A doubled code would show as 2 here and the code it displaced as 0.
        QCOMPARE(listed, QList<int>(count, 1));

        // A list comparison names the first code whose text differs.
        QCOMPARE(SpeciesList::items(), designed);
        QStringList byItem;
        for (int code = 0; code < count; ++code)
            byItem << SpeciesList::item(code);
        QCOMPARE(byItem, designed);
    }

    // Compares two yes-or-no answers for each code, so it fails in both directions: when a listed
    // code has a name, and when a code not listed has the question mark. The codes are written out
    // again instead of being taken from the table above, which keeps this a second opinion.
    void speciesUnknownCodes()
    {
        const QSet<int> unknown{0x1F, 0x20, 0x32, 0x34, 0x38, 0x3D, 0x3E, 0x3F, 0x43, 0x44, 0x45, 0x4F, 0x50,
                                0x51, 0x56, 0x57, 0x5E, 0x5F, 0x73, 0x79, 0x7A, 0x7F, 0x86, 0x87, 0x89, 0x8C,
                                0x92, 0x9C, 0x9F, 0xA0, 0xA1, 0xA2, 0xAC, 0xAE, 0xAF, 0xB5, 0xB6, 0xB7, 0xB8};
        // A set drops doubles, so a code typed twice would make this smaller than 39. The other
        // 152 of the 191 codes have names.
        QCOMPARE(unknown.size(), 39);
        const QStringList items = SpeciesList::items();
        for (int code = 0; code < items.size(); ++code)
            QVERIFY2((items[code] == " ?") == unknown.contains(code), qPrintable(QString::number(code, 16)));
    }

    // Checks each text for one leading blank, printable ASCII and the exact number of blanks at
    // its end. An editor that strips or adds blanks would change the texts without a visible
    // trace, and this test names the code where that happened.
    void speciesTextShape()
    {
        // The blanks at the end belong to the texts; everything else is trimmed.
        QMap<int, int> trailing;
        // Codes with one blank at the end, such as 0x19, Gastly. A code that is in none of these
        // groups is expected to have none.
        for (int code : {0x19, 0x2D, 0x2E, 0x31, 0x3A, 0x46, 0x48, 0x4B, 0x58, 0x6D, 0x74, 0x81, 0x82, 0x88, 0xAA,
                         0xAD, 0xB0})
            trailing[code] = 1;
        for (int code : {0x4C, 0x52, 0x66, 0x6B, 0x6E})
            trailing[code] = 2;
        trailing[0x94] = 4;

        const QStringList items = SpeciesList::items();
        for (int code = 0; code < items.size(); ++code) {
            const QString& text = items[code];
            // The message for a failure: the code in hex and the text in quotes, so that blanks at
            // the end can be seen. It is a local variable because the checks below take a pointer
            // into it.
            const QByteArray where = QByteArray::number(code, 16) + ": \"" + text.toLatin1() + '"';
            // The shortest text is a blank and a question mark, 2 characters; the longest have 12.
            // This also has to run before the next check, which reads the second character.
            QVERIFY2(text.size() >= 2 && text.size() <= 12, where.constData());
            QVERIFY2(text.startsWith(' ') && text[1] != ' ', where.constData());
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t c = text[i].unicode();
                // The TAB is allowed in one place, as the last character of 0x40. Elsewhere it
                // falls outside 0x20 to 0x7E and fails.
                const bool tab = code == 0x40 && i == text.size() - 1 && c == '\t';
                QVERIFY2(tab || (c >= 0x20 && c <= 0x7E), where.constData());
            }
            qsizetype blanks = 0;
            // Counts back from the end until another character turns up: for 0x94, Abra, it stops
            // at the last letter with 4. The TAB of 0x40 is not a blank, so that code counts 0.
            // The size is tested first so that the index cannot go below 0.
            while (blanks < text.size() && text[text.size() - 1 - blanks] == ' ')
                ++blanks;
            QVERIFY2(blanks == trailing.value(code, 0), where.constData());
        }
        // One blank, the ten characters of the name and the TAB make 12.
        QCOMPARE(items[0x40].size(), 12);
        QVERIFY(items[0x40].endsWith(QStringLiteral("'d\t")));
    }

    // Asking for a variant changes one text and no other: for 0x12, Ryhorn becomes Rhyhorn, while
    // the remaining 190 texts equal the plain list. Passing no variant gives the same list as
    // passing nullopt.
    void speciesVariants()
    {
        const QStringList plain = SpeciesList::items();
        QCOMPARE(SpeciesList::items(std::nullopt), plain);
        const struct {
            SpeciesList::Variant variant;
            int code;
            const char* text;
        } cases[] = {{SpeciesList::Rhyhorn, 0x12, " Rhyhorn"}, {SpeciesList::Aerodactyl, 0xAB, " Aerodactyl"}};
        for (const auto& c : cases) {
            const QStringList changed = SpeciesList::items(c.variant);
            // Checked before the indexing below, which relies on both lists having the same
            // length.
            QCOMPARE(changed.size(), plain.size());
            QCOMPARE(changed[c.code], QString::fromLatin1(c.text));
            for (int k = 0; k < plain.size(); ++k) {
                if (k != c.code)
                    QCOMPARE(changed[k], plain[k]);
            }
        }
        QCOMPARE(SpeciesList::items(), plain); // the plain list is left as it was
    }

    // Tries the codes right beside the valid range of 0 to 190. isNull is stricter than isEmpty: a
    // string that is empty but not null would fail.
    void speciesItemOutOfRange()
    {
        QVERIFY(SpeciesList::item(-1).isNull());
        QVERIFY(SpeciesList::item(191).isNull());
    }

    // Level k stands at index k, from 0 to 100, so there are 101 items. Unlike the species, these
    // texts have no leading blank.
    void levelItems()
    {
        const QStringList items = LevelList::items();
        QCOMPARE(items.size(), 101);
        for (int k = 0; k < items.size(); ++k) {
            QCOMPARE(items[k], QStringLiteral("Lv. ") + QString::number(k));
            QCOMPARE(LevelList::item(k), items[k]);
            QVERIFY(!items[k].startsWith(' '));
            // The prefix takes 4 characters and the longest number, 100, takes 3.
            QVERIFY(items[k].size() <= 7);
        }
        // Full texts at both ends and in the middle, which stay right even if the pattern in the
        // loop were wrong.
        QCOMPARE(items[0], QStringLiteral("Lv. 0"));
        QCOMPARE(items[52], QStringLiteral("Lv. 52"));
        QCOMPARE(items[100], QStringLiteral("Lv. 100"));
        QVERIFY(LevelList::item(-1).isNull());
        QVERIFY(LevelList::item(101).isNull());
    }
};

// No application with windows is started, because the lists hold plain text and need no display.
QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
