/*
 * Checks the rules that settle a recipe's bait type and usage purpose, the fingerprint of its
 * content, and the mark of a lab recipe. The functions are called directly on recipes built in
 * place, so no state passes between tests. Type and purpose depend on each other: the type is
 * settled first, and a purpose is kept just for a boilie. Most tests are driven by tables, where a
 * slot ending in _data supplies the rows for the slot of the same name.
 */
#include "workbench/InsightsRecipeRules.h"

#include "analysis/results/InsightConfig.h"
#include "core/BaitType.h"

#include <QtTest>

using namespace InsightsRecipeRules;

class TestInsightsRecipeRules : public QObject
{
    Q_OBJECT

private slots:
    void effectiveBaitType_data();
    void effectiveBaitType();
    void usagePurposeOfBoilieOnly_data();
    void usagePurposeOfBoilieOnly();
    void configPurposeFollowsBaitCode_data();
    void configPurposeFollowsBaitCode();
    void fingerprintGolden_data();
    void fingerprintGolden();
    void fingerprintSeesEveryField();
    void labPrefixIsCaseSensitive_data();
    void labPrefixIsCaseSensitive();
};

// The stored type is tried first and the name is a fallback for an empty or unreadable type; a
// name without a mark gives a boilie. The expected type is text because a readable spelling is
// kept as stored, while the kind shows how that text is read.
void TestInsightsRecipeRules::effectiveBaitType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("expectedType");
    QTest::addColumn<QString>("expectedPurpose");
    QTest::addColumn<int>("kind");

    // A stored type the one rule reads wins over the name.
    QTest::addRow("stored boilie named Pop-Up Special stays a boilie with its purpose")
        << "Pop-Up Special" << "boilie" << "Hookbait" << "boilie" << "Hookbait" << int(BaitType::Boilie);
    QTest::addRow("stored wafter keeps its type although the name says popup")
        << "Popup wafter base" << "wafter" << "" << "wafter" << "" << int(BaitType::Wafter);
    // When the name holds both words, the pop-up wins although wafter comes first in the text.
    QTest::addRow("empty type, name with both words gives a pop-up")
        << "Wafter and popup test" << "" << "" << "popup" << "" << int(BaitType::Popup);
    QTest::addRow("empty type with wafter in the name becomes a wafter")
        << "Krill wafter" << "" << "Hookbait" << "wafter" << "" << int(BaitType::Wafter);
    // A type made of blanks counts as empty, and the purpose loses its trailing blank.
    QTest::addRow("empty type without a mark becomes a boilie")
        << "Plain mix" << "  " << "Hookbait " << "boilie" << "Hookbait" << int(BaitType::Boilie);
    // Spellings such as pop-up, pop_up and BOIL are understood but not rewritten. A type taken
    // from the name is written in the standard form, popup, wafter or boilie.
    QTest::addRow("stored pop-up spelling is kept and read as a pop-up")
        << "Sweet mix" << "pop-up" << "" << "pop-up" << "" << int(BaitType::Popup);
    QTest::addRow("stored pop_up spelling is kept and read as a pop-up")
        << "Sweet mix" << "pop_up" << "Hookbait" << "pop_up" << "" << int(BaitType::Popup);
    QTest::addRow("stored boil stays a boilie although the name says pop_up")
        << "Pop_up trial" << "BOIL" << "" << "BOIL" << "" << int(BaitType::Boilie);
    QTest::addRow("boilie in upper case without mark keeps its text")
        << "Fishmeal classic" << "Boilie" << "Hard hookbait" << "Boilie" << "Hard hookbait" << int(BaitType::Boilie);
    // The purpose is matched with its exact case, so this one is dropped although the type allows
    // a purpose.
    QTest::addRow("lower-case feeding boilie purpose is not a stored value")
        << "Fishmeal classic" << "boilie" << "feeding boilie" << "boilie" << "" << int(BaitType::Boilie);
    QTest::addRow("empty type, wafter only at the start of the name still counts")
        << "wafterbase" << "" << "" << "wafter" << "" << int(BaitType::Wafter);
    // Here the stored text is replaced, because it can't be read. The purpose goes too, since the
    // name makes this a pop-up.
    QTest::addRow("unreadable type takes the kind the name marks")
        << "Krill popup" << "dough" << "Hookbait" << "popup" << "" << int(BaitType::Popup);
    QTest::addRow("unreadable type without a mark becomes a boilie")
        << "Plain mix" << "dough" << "Hookbait" << "boilie" << "Hookbait" << int(BaitType::Boilie);
}

void TestInsightsRecipeRules::effectiveBaitType()
{
    // The names and types given to QFETCH must match the columns of the table, or the test fails
    // at run time.
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, purpose);
    QFETCH(QString, expectedType);
    QFETCH(QString, expectedPurpose);
    QFETCH(int, kind);

    Recipe recipe;
    recipe.name = name;
    recipe.baitType = stored;
    recipe.usagePurpose = purpose;
    const Recipe working = recipeWithEffectiveBaitType(recipe);
    QCOMPARE(working.baitType, expectedType);
    QCOMPARE(working.usagePurpose, expectedPurpose);
    // The kind is detected from the returned copy, so this also proves that the type written there
    // is read back as intended.
    QCOMPARE(int(detectBaitType(working)), kind);
    // The recipe handed in is never changed.
    QCOMPARE(recipe.baitType, stored);
    QCOMPARE(recipe.usagePurpose, purpose);
}

// For a boilie a missing or unknown purpose is shown as Feeding boilie, so the label is never
// blank there. Pop-ups and wafters get an empty label, even with a purpose stored.
void TestInsightsRecipeRules::usagePurposeOfBoilieOnly_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("label");

    QTest::addRow("boilie without purpose") << "boilie" << "" << "Feeding boilie";
    QTest::addRow("boilie with hookbait and a blank") << "boilie" << "Hookbait " << "Hookbait";
    QTest::addRow("boilie with an unknown purpose") << "boilie" << "Bottom bait" << "Feeding boilie";
    QTest::addRow("pop-up") << "popup" << "Hookbait" << "";
    QTest::addRow("wafter") << "wafter" << "" << "";
}

void TestInsightsRecipeRules::usagePurposeOfBoilieOnly()
{
    QFETCH(QString, type);
    QFETCH(QString, purpose);
    QFETCH(QString, label);
    Recipe recipe;
    // The name holds no bait word, so the stored type alone decides.
    recipe.name = QStringLiteral("Trial");
    recipe.baitType = type;
    recipe.usagePurpose = purpose;
    QCOMPARE(usagePurposeDisplayLabel(recipe), label);
}

// The codes are 0 for a boilie, 1 for a wafter and 2 for a pop-up. A valid purpose is trimmed and
// kept for code 0; a wrong first letter is enough to drop it.
void TestInsightsRecipeRules::configPurposeFollowsBaitCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("expected");

    QTest::addRow("boilie keeps a valid purpose") << 0 << " Hard hookbait" << "Hard hookbait";
    QTest::addRow("boilie drops an invalid purpose") << 0 << "hard hookbait" << "";
    QTest::addRow("wafter drops any purpose") << 1 << "Hookbait" << "";
    QTest::addRow("pop-up drops any purpose") << 2 << "Hookbait" << "";
}

void TestInsightsRecipeRules::configPurposeFollowsBaitCode()
{
    QFETCH(int, code);
    QFETCH(QString, purpose);
    QFETCH(QString, expected);
    Recipe recipe;
    recipe.usagePurpose = purpose;
    InsightConfig config;
    // Starts with a leftover value to prove that the call overwrites it, also when the result is
    // empty. The recipe's own type stays unset, so the code passed in decides.
    config.usagePurpose = QStringLiteral("stale");
    applyUsagePurposeToConfig(config, recipe, code, QStringLiteral("display_only"));
    QCOMPARE(config.usagePurpose, expected);
}

// These digests pin the text format itself: field order, separators, three decimals and UTF-8. Any
// change to one of them alters the digest of a recipe that did not change, and the rows here must
// then be worked out again.
void TestInsightsRecipeRules::fingerprintGolden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<QString>("sha1");

    // Digests of the texts "Golden|boilie|Hookbait|8.000|55.000|120.500|dry=Fishmeal:400.000;liquid=Salmon
    // oil:30.250;", the same with "Gölden" (UTF-8), and "Empty|wafter||0.000|0.000|0.000|".
    QTest::addRow("two lines") << "Golden" << "boilie" << true << "4bf9d317da0233f584e148ad591b1be336135750";
    QTest::addRow("name outside ASCII") << QString::fromUtf8("Gölden") << "boilie" << true
                                        << "551ebee6baba36f5cfc12877ab8a304657e12b0c";
    QTest::addRow("no lines") << "Empty" << "wafter" << false << "5936e4edac8b7a6def227f6ee7e521d2056fa80a";
}

void TestInsightsRecipeRules::fingerprintGolden()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, withLines);
    QFETCH(QString, sha1);
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = type;
    // Without lines the purpose and the three amounts keep their defaults, which appear in the
    // text as an empty field and 0.000.
    if (withLines) {
        recipe.usagePurpose = QStringLiteral("Hookbait");
        recipe.eggsPerKg = 8.0;
        recipe.mlPerEgg = 55.0;
        recipe.extraWaterMlPerKg = 120.5;
        // The leading 3 and -1 and the last field, fm or empty, do not occur in the digested text.
        // Of a line, just type, name and grams count, so 30.25 appears as liquid=Salmon
        // oil:30.250.
        recipe.items = {RecipeLine{3, QStringLiteral("Fishmeal"), QStringLiteral("dry"), 400.0, QStringLiteral("fm")},
                        RecipeLine{-1, QStringLiteral("Salmon oil"), QStringLiteral("liquid"), 30.25, QString()}};
    }
    QCOMPARE(recipeDisplayFingerprint(recipe), sha1);
}

void TestInsightsRecipeRules::fingerprintSeesEveryField()
{
    Recipe base;
    base.name = QStringLiteral("Base");
    base.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), QStringLiteral("dry"), 400.0, QString()},
                  RecipeLine{-1, QStringLiteral("Semolina"), QStringLiteral("dry"), 600.0, QString()}};
    const QString reference = recipeDisplayFingerprint(base);

    QList<Recipe> changed;
    // Each variant starts again from base and differs in one point, so a failure can be traced to
    // a single field.
    Recipe r = base;
    r.items[0].gramsPerKg = 400.0004; // below the third decimal: no change
    QCOMPARE(recipeDisplayFingerprint(r), reference);
    r = base;
    // One step in the third decimal is the smallest change that shows: 400.0004 is still written
    // as 400.000, but this as 400.001.
    r.items[0].gramsPerKg = 400.001;
    changed << r;
    r = base;
    // The same two lines in another order give another fingerprint, because the text follows the
    // list order.
    std::swap(r.items[0], r.items[1]);
    changed << r;
    r = base;
    r.extraWaterMlPerKg = 1.0;
    changed << r;
    r = base;
    r.usagePurpose = QStringLiteral("Hookbait");
    changed << r;
    r = base;
    r.items[1].type = QStringLiteral("liquid");
    changed << r;
    // as_const keeps the loop from detaching the Qt list, which would copy the recipes if the list
    // were shared.
    for (const Recipe &variant : std::as_const(changed))
        QVERIFY(recipeDisplayFingerprint(variant) != reference);
}

// The mark is the exact text [Lab] followed by a blank, at the very start of the name. The rows
// break one condition at a time: the case, the blank and the position.
void TestInsightsRecipeRules::labPrefixIsCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("lab");
    QTest::addRow("lab prefix") << "[Lab] Krill" << true;
    QTest::addRow("lower-case prefix") << "[lab] Krill" << false;
    QTest::addRow("prefix without blank") << "[Lab]Krill" << false;
    QTest::addRow("prefix later in the name") << "Krill [Lab] " << false;
}

void TestInsightsRecipeRules::labPrefixIsCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(bool, lab);
    QCOMPARE(isLabRecipeName(name), lab);
}

QTEST_GUILESS_MAIN(TestInsightsRecipeRules)
#include "TestInsightsRecipeRules.moc"
