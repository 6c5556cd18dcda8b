/*
 * Pins how canonicalIngredientKey turns ingredient text into a lower-case key joined by
 * underscores, and how RecipeMath::stripNonAlphanumeric makes a plain form joined by blanks. One
 * table of text and key pairs serves two tests: the mapping itself, and a second pass over the
 * expected key that must change nothing. The two forms treat brackets, accents and dashes
 * differently, so a row that holds for one says nothing about the other.
 */
#include "catalog/CanonicalIngredientKey.h"

#include <QtTest>

class TestCanonicalIngredientKey : public QObject
{
    Q_OBJECT
private slots:
    void canonicalKey_data();
    void canonicalKey();
    // Borrows the table of canonicalKey(), so a row added there is checked for stability as well.
    void keyIsIdempotent_data() { canonicalKey_data(); }
    void keyIsIdempotent();
    void separatorsCollapse_data();
    void separatorsCollapse();
    void plainWordForm_data();
    void plainWordForm();
};

void TestCanonicalIngredientKey::canonicalKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::addRow("plain words") << "Wheat Germ Meal" << "wheat_germ_meal";
    QTest::addRow("digits kept") << "Fishmeal LT94" << "fishmeal_lt94";
    QTest::addRow("remark removed") << "Corn Steep Liquor (CSL)" << "corn_steep_liquor";
    QTest::addRow("mixed separators") << "pop-up_base--mix" << "pop_up_base_mix";
    QTest::addRow("en dash and percent") << QStringLiteral("Betaine HCl \u2013 98%") << "betaine_hcl_98";
    QTest::addRow("slash") << "Egg Albumin / Egg White Protein" << "egg_albumin_egg_white_protein";
    QTest::addRow("spaced remark and outer blanks") << " Tiger Nut ( Ground ) Flour " << "tiger_nut_flour";
    QTest::addRow("unclosed bracket keeps words") << "Salmon oil (cold pressed" << "salmon_oil_cold_pressed";
    // The remark ends at the first closing bracket: "(b (c)" goes, "d" stays, and the second
    // bracket counts as mere punctuation.
    QTest::addRow("nested brackets close at first") << "a (b (c) d) e" << "a_d_e";
    QTest::addRow("edge underscores and symbols") << "__Squid & Octopus__" << "squid_octopus";
    QTest::addRow("no-break space") << QStringLiteral("Hemp\u00A0Seed") << "hemp_seed";
    QTest::addRow("precomposed accents kept") << QStringLiteral("Cr\u00E8me fra\u00EEche")
                                              << QStringLiteral("cr\u00E8me_fra\u00EEche");
    QTest::addRow("vulgar fraction kept, percent dropped") << QStringLiteral("Fish meal 2\u00BD %")
                                                           << QStringLiteral("fish_meal_2\u00BD");
    QTest::addRow("upper-case accent lowered") << QStringLiteral("\u00C9PI") << QStringLiteral("\u00E9pi");
    QTest::addRow("only brackets") << "(only brackets)" << "";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("white space only") << " \t\n " << "";
    QTest::addRow("punctuation only") << "!?.,;%" << "";
    // The accent is a character of its own here. It goes without leaving an underscore, while the
    // precomposed letters above count as letters and stay.
    QTest::addRow("combining accent dropped") << QStringLiteral("Cre\u0300me") << "creme";
    // The character takes two UTF-16 units in a QString. Both go and neither acts as a separator,
    // so x and y meet.
    QTest::addRow("astral character vanishes") << QStringLiteral("x\U0001F41Fy") << "xy";
    QTest::addRow("minus sign") << QStringLiteral("omega\u22123") << "omega_3";
    QTest::addRow("stray closing bracket") << "fish) meal" << "fish_meal";
}

void TestCanonicalIngredientKey::canonicalKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(canonicalIngredientKey(text), key);
}

void TestCanonicalIngredientKey::keyIsIdempotent()
{
    // Only the key column is read; rows with an empty key check that empty input stays empty.
    QFETCH(QString, key);
    QCOMPARE(canonicalIngredientKey(key), key);
}

void TestCanonicalIngredientKey::separatorsCollapse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("hyphen") << "A-B";
    QTest::addRow("underscore") << "A_B";
    QTest::addRow("space") << "A B";
    QTest::addRow("en dash with spaces") << QStringLiteral("A \u2013 B");
    QTest::addRow("comma and tab") << "A,\tB";
    QTest::addRow("spaced hyphen run") << "a  -  b";
}

void TestCanonicalIngredientKey::separatorsCollapse()
{
    QFETCH(QString, text);
    QCOMPARE(canonicalIngredientKey(text), QStringLiteral("a_b"));
}

void TestCanonicalIngredientKey::plainWordForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addRow("separators become spaces") << "Pop-Up_Base Mix!" << "pop up base mix";
    QTest::addRow("brackets dropped, words kept") << "Corn Steep Liquor (CSL)" << "corn steep liquor csl";
    // Unlike in the key, even precomposed accented letters are dropped, with no blank in their
    // place.
    QTest::addRow("accents vanish") << QStringLiteral("Cr\u00E8me fra\u00EEche") << "crme frache";
    QTest::addRow("em dash is not a separator") << QStringLiteral("Liver\u2014Powder") << "liverpowder";
    QTest::addRow("percent and runs of blanks") << "  Betaine   98 % " << "betaine 98";
    QTest::addRow("empty") << "" << "";
}

void TestCanonicalIngredientKey::plainWordForm()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(RecipeMath::stripNonAlphanumeric(text), plain);
}

// The Q_OBJECT class lives in this source file, so its generated moc code has to be included after
// it.
QTEST_GUILESS_MAIN(TestCanonicalIngredientKey)
#include "TestCanonicalIngredientKey.moc"
