/*
 * Checks the species and level text lists against literal expectations. The species list is pinned
 * from several sides: data rows fix single texts, a set fixes which codes are unknown, and a shape
 * check covers length, characters and trailing blanks of every entry. The other tests cover the
 * variants, which replace one text each, the level texts, and indexes outside either list. The
 * tests share no state and fetch the lists afresh, so they can run in any order.
 */
#include "LevelList.h"
#include "SpeciesList.h"

#include <QMap>
#include <QSet>
#include <QTest>

class TestLists : public QObject {
    Q_OBJECT

private slots:
    void speciesItems_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0x00") << 0x00 << " Missingno";
        QTest::newRow("0x01") << 0x01 << " Rhydon";
        QTest::newRow("0x12") << 0x12 << " Ryhorn";
        QTest::newRow("0x40") << 0x40 << " Farfetch'd\t";
        QTest::newRow("0x94") << 0x94 << " Abra    ";
        QTest::newRow("0x99") << 0x99 << " Bulbasaur";
        QTest::newRow("0xAB") << 0xAB << " Areodactyl";
        QTest::newRow("0xBE") << 0xBE << " Victreebell";
    }

    void speciesItems()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        const QStringList items = SpeciesList::items();
        // Codes run from 0x00 to 0xBE, which makes 191 entries. The size comes first because a
        // failed QCOMPARE leaves the function before items[code] could index past the end.
        QCOMPARE(items.size(), 191);
        QCOMPARE(items[code], text);
        QCOMPARE(SpeciesList::item(code), text);
    }

    void speciesUnknownCodes()
    {
        const QSet<int> unknown{0x1F, 0x20, 0x32, 0x34, 0x38, 0x3D, 0x3E, 0x3F, 0x43, 0x44, 0x45, 0x4F, 0x50,
                                0x51, 0x56, 0x57, 0x5E, 0x5F, 0x73, 0x79, 0x7A, 0x7F, 0x86, 0x87, 0x89, 0x8C,
                                0x92, 0x9C, 0x9F, 0xA0, 0xA1, 0xA2, 0xAC, 0xAE, 0xAF, 0xB5, 0xB6, 0xB7, 0xB8};
        // A code listed twice above would be dropped by the set and show up here as a smaller
        // size.
        QCOMPARE(unknown.size(), 39);
        const QStringList items = SpeciesList::items();
        // Comparing the two booleans tests both directions: a code in the set must read " ?", and
        // a code outside it must not.
        for (int code = 0; code < items.size(); ++code)
            QVERIFY2((items[code] == " ?") == unknown.contains(code), qPrintable(QString::number(code, 16)));
    }

    void speciesTextShape()
    {
        // The blanks at the end belong to the texts; everything else is trimmed.
        QMap<int, int> trailing;
        for (int code : {0x19, 0x2D, 0x2E, 0x31, 0x3A, 0x46, 0x48, 0x4B, 0x58, 0x6D, 0x74, 0x81, 0x82, 0x88, 0xAA,
                         0xAD, 0xB0})
            trailing[code] = 1;
        for (int code : {0x4C, 0x52, 0x66, 0x6B, 0x6E})
            trailing[code] = 2;
        trailing[0x94] = 4;

        const QStringList items = SpeciesList::items();
        for (int code = 0; code < items.size(); ++code) {
            const QString& text = items[code];
            const QByteArray where = QByteArray::number(code, 16) + ": \"" + text.toLatin1() + '"';
            // The lower bound fits " ?", the upper one 0x40, where a blank, ten characters and a
            // tab make 12.
            QVERIFY2(text.size() >= 2 && text.size() <= 12, where.constData());
            QVERIFY2(text.startsWith(' ') && text[1] != ' ', where.constData());
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t c = text[i].unicode();
                const bool tab = code == 0x40 && i == text.size() - 1 && c == '\t';
                QVERIFY2(tab || (c >= 0x20 && c <= 0x7E), where.constData());
            }
            // Counts blanks back from the end, so " Abra    " gives 4. A code with no entry in
            // trailing must give 0, which makes a stray blank fail as well.
            qsizetype blanks = 0;
            while (blanks < text.size() && text[text.size() - 1 - blanks] == ' ')
                ++blanks;
            QVERIFY2(blanks == trailing.value(code, 0), where.constData());
        }
        QCOMPARE(items[0x40].size(), 12);
        QVERIFY(items[0x40].endsWith(QStringLiteral("'d\t")));
    }

    void speciesVariants()
    {
        const QStringList plain = SpeciesList::items();
        QCOMPARE(SpeciesList::items(std::nullopt), plain);
        const struct {
            SpeciesList::Variant variant;
            int code;
            const char* text;
        } cases[] = {{SpeciesList::Rhyhorn, 0x12, " Rhyhorn"}, {SpeciesList::Aerodactyl, 0xAB, " Aerodactyl"}};
        // A variant must change the text at its own code and leave the other 190 entries equal to
        // the plain list.
        for (const auto& c : cases) {
            const QStringList changed = SpeciesList::items(c.variant);
            QCOMPARE(changed.size(), plain.size());
            QCOMPARE(changed[c.code], QString::fromLatin1(c.text));
            for (int k = 0; k < plain.size(); ++k) {
                if (k != c.code)
                    QCOMPARE(changed[k], plain[k]);
            }
        }
        QCOMPARE(SpeciesList::items(), plain); // the plain list is left as it was
    }

    void speciesItemOutOfRange()
    {
        QVERIFY(SpeciesList::item(-1).isNull());
        // 191 is one past the last code, 0xBE. isNull is stricter than isEmpty: an empty but
        // non-null string would fail.
        QVERIFY(SpeciesList::item(191).isNull());
    }

    void levelItems()
    {
        const QStringList items = LevelList::items();
        QCOMPARE(items.size(), 101);
        for (int k = 0; k < items.size(); ++k) {
            QCOMPARE(items[k], QStringLiteral("Lv. ") + QString::number(k));
            QCOMPARE(LevelList::item(k), items[k]);
            QVERIFY(!items[k].startsWith(' '));
            // The longest text, "Lv. 100", has exactly 7 characters.
            QVERIFY(items[k].size() <= 7);
        }
        QCOMPARE(items[0], QStringLiteral("Lv. 0"));
        QCOMPARE(items[52], QStringLiteral("Lv. 52"));
        QCOMPARE(items[100], QStringLiteral("Lv. 100"));
        QVERIFY(LevelList::item(-1).isNull());
        QVERIFY(LevelList::item(101).isNull());
    }
};

QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
