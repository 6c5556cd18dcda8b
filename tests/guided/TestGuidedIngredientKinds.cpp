/*
 * Pins down how ingredients are sorted into marine kinds, base mix slots, cereal kinds, group
 * headings and role labels from their words, form and flags. Most tests build an Ingredient, turn
 * it into a search text with guidedIngredientSearchText and hand both to the classifier, while
 * some pass a bare text directly. Many rows hold two competing keywords, so they fix the order in
 * which rules are tried as well as the rules themselves. Kinds, slots and scores are compared as
 * plain numbers, so renumbering an enum shows up here as a failure.
 */
#include "catalog/IngredientKeywordRules.h"
#include "core/Ingredient.h"
#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedCerealKinds.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedSuggestionTexts.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

namespace {

// Builds the smallest ingredient the classifiers can read. The id is derived from the name, so
// "Krill Meal" gets "krill_meal"; tests that must not have the name's words repeated in the id
// overwrite or clear it afterwards.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"), const QString &description = {})
{
    Ingredient ingredient;
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    // The tab text goes through the same conversion the slot tests use, so spelling variants of a
    // form are resolved there and not in this helper.
    ingredient.form = knownRecipeLineType(tab);
    ingredient.description = description;
    return ingredient;
}

} // namespace

Q_DECLARE_METATYPE(IngredientCatalog)

class TestGuidedIngredientKinds : public QObject
{
    Q_OBJECT

private slots:
    // Each row checks five functions on one ingredient, which shows where they disagree: a name
    // can have a marine kind without a role, or a role without a marine kind.
    void marineKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("lt94");
        QTest::addRow("dry krill meal") << QStringLiteral("Krill Meal") << QStringLiteral("dry") << 5 << 3 << 900 << false;
        QTest::addRow("dry CPSP 90") << QStringLiteral("CPSP 90") << QStringLiteral("dry") << 3 << 2 << 1000 << false;
        // The hyphenated spelling is not taken as LT94: it scores 800 like ordinary fishmeal and
        // the flag stays false, whereas "LT94 Low Temperature" further down reaches kind 1 and
        // 1000.
        QTest::addRow("LT-94 fishmeal") << QStringLiteral("LT-94 fishmeal") << QStringLiteral("dry") << 4 << 1 << 800
                                        << false;
        // Runs of blanks do not hide the phrase from the LT94 test, so the flag is true, yet kind
        // and score stay at the ordinary 4 and 800. The flag therefore cannot be derived from the
        // kind.
        QTest::addRow("blanks inside the name")
            << QStringLiteral("Low  Temperature   Fishmeal") << QStringLiteral("dry") << 4 << 1 << 800 << true;
        // The kind is read from the text alone and is still 5, but the role and score functions
        // also receive the ingredient and return 0 for this liquid.
        QTest::addRow("liquid krill hydrolysate protein")
            << QStringLiteral("Krill Hydrolysate Protein") << QStringLiteral("liquid") << 5 << 0 << 0 << false;
        QTest::addRow("white fishmeal") << QStringLiteral("White Fishmeal") << QStringLiteral("dry") << 4 << 1 << 850
                                        << false;
        QTest::addRow("lt94 and low temperature")
            << QStringLiteral("LT94 Low Temperature Fishmeal") << QStringLiteral("dry") << 1 << 1 << 1000 << true;
        QTest::addRow("salmon fishmeal") << QStringLiteral("Salmon Fishmeal") << QStringLiteral("dry") << 4 << 3 << 700
                                         << false;
        // The species word is not enough; "Krill Meal" in the first row gets kind 5 and score 900,
        // while plain "Krill" gets nothing.
        QTest::addRow("krill alone") << QStringLiteral("Krill") << QStringLiteral("dry") << 0 << 0 << 0 << false;
        // Role 4 and score 600 with kind 0: an ingredient can count as an attractor without being
        // a marine protein.
        QTest::addRow("liver powder is an attractor") << QStringLiteral("Liver Powder") << QStringLiteral("dry") << 0
                                                      << 4 << 600 << false;
        // Whole word: "insoluble" names no soluble attractor.
        QTest::addRow("insoluble fibre") << QStringLiteral("Insoluble Fibre") << QStringLiteral("dry") << 0 << 0 << 0
                                         << false;
        QTest::addRow("nothing") << QStringLiteral("Semolina") << QStringLiteral("dry") << 0 << 0 << 0 << false;
    }

    void marineKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(int, kind);
        QFETCH(int, role);
        QFETCH(int, score);
        QFETCH(bool, lt94);
        Ingredient ingredient = make(name, tab);
        // Replaces the id made from the name, so that the words under test reach the classifiers
        // through the name only.
        ingredient.id = QStringLiteral("x");
        const QString text = guidedIngredientSearchText(ingredient);
        QCOMPARE(guidedMarineProteinKind(text), kind);
        // The yes/no function must agree with the numbered one for every row, so a new kind has to
        // be made known to both.
        QCOMPARE(guidedIsMarineProtein(text), kind != 0);
        // The role column is checked against the attractor function and the score column against
        // the meal function on the next line; the column names differ from the function names.
        QCOMPARE(guidedSolubleAttractorKind(ingredient, text), role);
        QCOMPARE(guidedMarineMealKind(ingredient, text), score);
        QCOMPARE(guidedIsLt94Fishmeal(ingredient, text), lt94);
    }

    // Slot and score are listed together because both functions classify the same text and have to
    // agree on precedence: where the slot is 0, 10 or 11, the score is 0.
    void baseMixSlots_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("score");
        // Blanks and case around the form are ignored, so this counts as liquid and the fishmeal
        // word no longer matters.
        QTest::addRow("liquid form with fishmeal") << QStringLiteral(" LIQUID ") << QStringLiteral("fishmeal") << 0 << 0;
        // Only the plain liquid form is shut out. "liquid food" is a different form and falls
        // through to the word rules, giving slot 1 and 800.
        QTest::addRow("liquid food form is classified by words") << QStringLiteral("liquid food")
                                                                 << QStringLiteral("fishmeal") << 1 << 800;
        // Salt and amino words are tried before the marine ones. If fishmeal came first, a salted
        // or amino product would land in slot 1 and compete with real base meals.
        QTest::addRow("salt beats fishmeal") << QStringLiteral("dry") << QStringLiteral("salt fishmeal") << 11 << 0;
        QTest::addRow("amino beats fishmeal") << QStringLiteral("dry") << QStringLiteral("amino fishmeal") << 10 << 0;
        QTest::addRow("lt94") << QStringLiteral("dry") << QStringLiteral("lt94 fishmeal") << 1 << 950;
        // Word order does not matter, and both marks together add up to a better match: "lt94"
        // alone scores 950, with "low temperature" it scores 1000.
        QTest::addRow("lt94 low temperature") << QStringLiteral("dry")
                                              << QStringLiteral("low temperature fishmeal lt94") << 1 << 1000;
        QTest::addRow("white fishmeal") << QStringLiteral("dry") << QStringLiteral("white fishmeal") << 1 << 850;
        QTest::addRow("fish meal") << QStringLiteral("dry") << QStringLiteral("fish meal") << 1 << 800;
        QTest::addRow("krill meal") << QStringLiteral("dry") << QStringLiteral("krill meal") << 3 << 900;
        // Krill takes the product to slot 3 even when "fishmeal" is present, but at 700, so a true
        // krill meal at 900 is preferred.
        QTest::addRow("krill with fishmeal") << QStringLiteral("dry") << QStringLiteral("krill fishmeal") << 3 << 700;
        QTest::addRow("lt94 krill without meal") << QStringLiteral("dry") << QStringLiteral("lt94 krill") << 0 << 0;
        QTest::addRow("cpsp 90") << QStringLiteral("dry") << QStringLiteral("cpsp 90") << 2 << 1000;
        QTest::addRow("cpsp") << QStringLiteral("dry") << QStringLiteral("cpsp") << 2 << 950;
        QTest::addRow("full fat soya") << QStringLiteral("dry") << QStringLiteral("soya full fat") << 7 << 950;
        // "defatted" contains "fat", so this row keeps it apart from "full fat": 900 against 950,
        // with plain soya at 850.
        QTest::addRow("defatted soya") << QStringLiteral("dry") << QStringLiteral("soya defatted") << 7 << 900;
        QTest::addRow("soya") << QStringLiteral("dry") << QStringLiteral("soya") << 7 << 850;
        QTest::addRow("clove is no birdfood") << QStringLiteral("dry") << QStringLiteral("clove powder") << 0 << 0;
        QTest::addRow("clo birdfood") << QStringLiteral("dry") << QStringLiteral("clo") << 9 << 900;
    }

    void baseMixSlots()
    {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(int, slot);
        QFETCH(int, score);
        // Only the form is set; name, id and description stay empty, so the words come solely from
        // the text argument.
        Ingredient ingredient;
        ingredient.form = knownRecipeLineType(tab);
        QCOMPARE(int(guidedBaseMixSlotOf(ingredient, text)), slot);
        QCOMPARE(guidedBaseMixPreferenceScore(ingredient, text), score);
    }

    // Covers the number-to-key tables and their edges: numbers outside the known range give "none"
    // or a last-place order and do not fail.
    void slotKeysOrdersAndFamilies()
    {
        QCOMPARE(guidedBaseMixSlotKey(3), QStringLiteral("marineSupportMeal"));
        QCOMPARE(guidedBaseMixSlotKey(12), QStringLiteral("none"));
        QCOMPARE(guidedBaseMixSlotKey(-1), QStringLiteral("none"));
        QCOMPARE(guidedBaseMixSlotOrder(7), 3);
        // Slots 10 and 11 are real ones, used for amino and salt products above, yet they share
        // order 50 with slot 0 and with invalid numbers, so they sort behind slot 7 at order 3.
        for (int slot : {0, 10, 11, 12, -3})
            QCOMPARE(guidedBaseMixSlotOrder(slot), 50);
        QCOMPARE(guidedMarineRoleKey(3), QStringLiteral("marineMealSupport"));
        QCOMPARE(guidedMarineRoleKey(0), QStringLiteral("none"));
        QCOMPARE(guidedMarineRoleKey(5), QStringLiteral("none"));
        // The pairs here show that one word is too little: "maize" needs "meal" to be a cereal
        // binder and "whey" needs "protein" to be milk.
        QCOMPARE(guidedBaseFamilyOf(QStringLiteral("maize meal")), QStringLiteral("cereal_binder"));
        QCOMPARE(guidedBaseFamilyOf(QStringLiteral("maize")), QStringLiteral("other"));
        QCOMPARE(guidedBaseFamilyOf(QStringLiteral("whey protein")), QStringLiteral("milk"));
        QCOMPARE(guidedBaseFamilyOf(QStringLiteral("whey")), QStringLiteral("other"));
        // A lower number sorts earlier, and texts without a known family go to the end: sugar gets
        // 4, after marine meal at 0 and soy at 2.
        QCOMPARE(guidedBaseFamilyOrder(QStringLiteral("krill meal")), 0);
        QCOMPARE(guidedBaseFamilyOrder(QStringLiteral("full fat soy")), 2);
        QCOMPARE(guidedBaseFamilyOrder(QStringLiteral("sugar")), 4);
    }

    // Each text has two priorities, one for the milk_protein style and one for other styles. They
    // differ only for the milk kinds, such as whey protein with 880 against 680.
    void cerealKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("milkStylePriority");
        QTest::addColumn<int>("otherPriority");
        // Both words match a kind; the semolina rule is tried first and wins, so moving the wheat
        // flour rule up would break this row.
        QTest::addRow("semolina before wheat flour") << QStringLiteral("semolina wheat flour") << 1
                                                     << QStringLiteral("Semolina") << 900 << 900;
        QTest::addRow("whole wheat flour") << QStringLiteral("whole wheat flour") << 3
                                           << QStringLiteral("WholemealFlour") << 840 << 840;
        QTest::addRow("soya meal") << QStringLiteral("soya meal") << 6 << QStringLiteral("SoyFlour") << 860 << 860;
        QTest::addRow("whey protein concentrate") << QStringLiteral("whey protein concentrate") << 8
                                                  << QStringLiteral("WheyProtein") << 880 << 680;
        QTest::addRow("calf milk replacer") << QStringLiteral("calf milk replacer") << 10
                                            << QStringLiteral("Vitamealo") << 830 << 610;
        QTest::addRow("acid casein") << QStringLiteral("acid casein") << 7 << QStringLiteral("AcidCasein") << 920 << 700;
        // Whole word "clo": cloves and "include" are no birdfood.
        QTest::addRow("clove") << QStringLiteral("with cloves, include enclosed") << 0 << QStringLiteral("None") << 0
                               << 0;
        QTest::addRow("clo") << QStringLiteral("clo mix") << 11 << QStringLiteral("BirdfoodBase") << 560 << 560;
        // "goat" contains "oat", so a plain substring test for oats would catch this milk powder
        // before or instead of the milk rule.
        QTest::addRow("goat milk powder is milk, no oat") << QStringLiteral("goat milk powder") << 9
                                                          << QStringLiteral("MilkPowder") << 840 << 620;
    }

    void cerealKinds()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(int, milkStylePriority);
        QFETCH(int, otherPriority);
        QCOMPARE(int(guidedCerealBaseKind(text)), kind);
        QCOMPARE(guidedCerealBaseKindKey(guidedCerealBaseKind(text)), key);
        QCOMPARE(guidedHasCerealBaseKind(text), kind != 0);
        QCOMPARE(guidedCerealBasePriority(text, QStringLiteral("milk_protein")), milkStylePriority);
        // The style key is compared with exact case. "Milk_Protein" is not recognised and so
        // serves as the "other style" input for the second priority column.
        QCOMPARE(guidedCerealBasePriority(text, QStringLiteral("Milk_Protein")), otherPriority);
    }

    void birdfoodStylePriority()
    {
        // The birdfood style lifts "red factor" to 900; under the styles of the table above, a
        // birdfood text such as "clo mix" gets only 560.
        QCOMPARE(guidedCerealBasePriority(QStringLiteral("red factor"), QStringLiteral("birdfood_mix")), 900);
        // The highest kind in the table is 11, so 12 is a value without a key; the cast checks
        // that the lookup answers "None" for it.
        QCOMPARE(guidedCerealBaseKindKey(GuidedCerealBaseKind(12)), QStringLiteral("None"));
    }

    // In the last two columns true means excluded. The two filters are listed side by side because
    // they part ways on salted ingredients.
    void foundationFilters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("foundation");
        QTest::addColumn<bool>("fromSlots");
        QTest::addRow("cork in a boilie") << QStringLiteral("Cork Dust") << QStringLiteral("dry") << 0 << true << true;
        // Cork is excluded for a boilie but allowed by both filters for type 2, so the bait type
        // has to be passed on to them.
        QTest::addRow("cork in a pop-up") << QStringLiteral("Cork Dust") << QStringLiteral("dry") << 2 << false << false;
        QTest::addRow("liquid") << QStringLiteral("CSL") << QStringLiteral("liquid") << 0 << true << true;
        // Salted semolina and salted fish meal are mirror images. The foundation filter spares the
        // semolina and excludes the fish meal, while the slot filter does the opposite, so the two
        // cannot be merged into one check.
        QTest::addRow("salted semolina keeps its base kind") << QStringLiteral("Semolina with salt")
                                                             << QStringLiteral("dry") << 0 << false << true;
        QTest::addRow("salted fishmeal keeps its marine kind") << QStringLiteral("Salted fish meal")
                                                               << QStringLiteral("dry") << 0 << true << false;
        QTest::addRow("plain sorbate") << QStringLiteral("Potassium Sorbate") << QStringLiteral("dry") << 0 << true
                                       << true;
        QTest::addRow("semolina") << QStringLiteral("Semolina") << QStringLiteral("dry") << 0 << false << false;
    }

    void foundationFilters()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(int, type);
        QFETCH(bool, foundation);
        QFETCH(bool, fromSlots);
        const Ingredient ingredient = make(name, tab);
        const QString text = guidedIngredientSearchText(ingredient);
        QCOMPARE(guidedExcludedFromFoundation(ingredient, text, type), foundation);
        QCOMPARE(guidedExcludedFromBaseMixSlots(ingredient, text, type), fromSlots);
    }

    void firstDryBaseForKeywords()
    {
        // The order of this list matters, since the results below are positions in it: 0 is a
        // liquid with the right word, 1 matches only the second keyword, 2 and 3 both contain
        // "semolina".
        const IngredientCatalog catalog{make(QStringLiteral("Semolina Brine"), QStringLiteral("liquid")),
                                        make(QStringLiteral("Maize Flour")),
                                        make(QStringLiteral("Pre-cooked Semolina")),
                                        make(QStringLiteral("Semolina"))};
        const GuidedCatalog guided = GuidedCatalog::of(&catalog, 0);
        // Keywords rank before catalog order: maize sits at 1, but semolina is asked for first.
        // Position 0 is passed over as a liquid, so the first dry semolina, 2, is returned even
        // though 3 has the exact name.
        QCOMPARE(guidedFirstDryBaseForKeywords(guided, nullptr, 0,
                                               {QStringLiteral("semolina"), QStringLiteral("maize")}), 2);
        const QSet<int> excluded{2};
        // With 2 excluded the search moves on to 3. The keyword is trimmed and matched without
        // regard to case.
        QCOMPARE(guidedFirstDryBaseForKeywords(guided, &excluded, 0, {QStringLiteral(" Semolina ")}), 3);
        // A blank keyword must be skipped; taken as a substring it would match the first dry item
        // and return 1 instead of -1.
        QCOMPARE(guidedFirstDryBaseForKeywords(guided, nullptr, 0, {QStringLiteral("  "), QStringLiteral("")}), -1);
        QCOMPARE(guidedFirstDryBaseForKeywords(GuidedCatalog{}, nullptr, 0, {QStringLiteral("semolina")}), -1);
    }

    // The function under test returns the heading itself and can name other groups than the dry
    // functional one, despite its name.
    void groupHeadings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("heading");
        QTest::addRow("blank name") << QStringLiteral("  ") << QStringLiteral("dry") << 0 << QString()
                                    << QStringLiteral("Dry Functional Suggestions");
        // The liquid form is decided before the preservative word, so a sorbate solution stays
        // with the liquids and does not move to the shelf group.
        QTest::addRow("liquid sorbate") << QStringLiteral("Sorbate Solution") << QStringLiteral("liquid") << 0
                                        << QString() << QStringLiteral("Liquid Suggestions");
        // The bare word "salt" stays in the general group, whereas "Sea Salt" in the next row goes
        // to the shelf group.
        QTest::addRow("just salt") << QStringLiteral("salt") << QStringLiteral("dry") << 0 << QString()
                                   << QStringLiteral("Dry Functional Suggestions");
        QTest::addRow("sea salt") << QStringLiteral("Sea Salt") << QStringLiteral("dry") << 0 << QString()
                                  << QStringLiteral("Shelf / Support Suggestions");
        // The same cork with the same type gives two headings; only the usage purpose differs
        // between this row and the next.
        QTest::addRow("cork for a hook-bait boilie") << QStringLiteral("Cork Dust") << QStringLiteral("dry") << 0
                                                     << QStringLiteral("Hook bait") 
                                                     << QStringLiteral("Hookbait / Buoyancy Suggestions");
        QTest::addRow("cork for a feeding boilie") << QStringLiteral("Cork Dust") << QStringLiteral("dry") << 0
                                                   << QString() << QStringLiteral("Dry Functional Suggestions");
        QTest::addRow("boilie dry attractor") << QStringLiteral("Fishmeal Hydrolysate Powder") << QStringLiteral("dry")
                                              << 0 << QString() << QStringLiteral("Dry Functional Suggestions");
        // Same powder as the row above, but type 2 instead of 0 turns it from a functional
        // suggestion into a base mix one.
        QTest::addRow("pop-up dry attractor") << QStringLiteral("Fishmeal Hydrolysate Powder") << QStringLiteral("dry")
                                              << 2 << QString() << QStringLiteral("Dry Base Mix Suggestions");
        QTest::addRow("krill meal") << QStringLiteral("Krill Meal") << QStringLiteral("dry") << 0 << QString()
                                    << QStringLiteral("Dry Base Mix Suggestions");
        // For a boilie, "hydrolysate" outweighs "krill meal": the plain meal above is base mix,
        // this one is functional.
        QTest::addRow("krill meal hydrolysate") << QStringLiteral("Krill Meal Hydrolysate") << QStringLiteral("dry") << 0
                                                << QString() << QStringLiteral("Dry Functional Suggestions");
    }

    void groupHeadings()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        QFETCH(int, type);
        QFETCH(QString, purpose);
        QFETCH(QString, heading);
        const Ingredient ingredient = make(name, tab);
        QCOMPARE(guidedDryFunctionalSuggestions(ingredient, guidedIngredientSearchText(ingredient), type, QString(),
                                                purpose, {}),
                 heading);
    }

    // Rows vary one input at a time, name, description, humectant flag, type or primary strategy,
    // to show which of them decides the label.
    void roleLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("humectant");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("label");
        QTest::addRow("blank") << QString() << QString() << false << 0 << QString()
                               << QStringLiteral("Suggested Ingredient");
        // Cork and salt compete here. For a pop-up the structure label wins; for a boilie the same
        // words give the mineral label in the next row.
        QTest::addRow("pop-up cork with salt") << QStringLiteral("Cork") << QStringLiteral("salt") << false << 2
                                               << QString() << QStringLiteral("Pop-up Structure");
        QTest::addRow("boilie cork with salt") << QStringLiteral("Cork") << QStringLiteral("salt") << false << 0
                                               << QString() << QStringLiteral("Shelf Support / Mineral");
        // The primary strategy can change the wording: with "Shelf stable" the salt label loses
        // its "/ Mineral" part.
        QTest::addRow("shelf stable salt") << QStringLiteral("Rock Salt") << QString() << false << 0
                                           << QStringLiteral("Shelf stable") << QStringLiteral("Shelf Support");
        // Neither name nor description holds a keyword, so the flag alone has to produce the
        // humectant label.
        QTest::addRow("humectant flag") << QStringLiteral("Mystery") << QString() << true << 0 << QString()
                                        << QStringLiteral("Shelf Support / Humectant");
        QTest::addRow("cpsp by keyword") << QStringLiteral("Marine Powder X") << QStringLiteral("cpsp") << false << 0
                                         << QString() << QStringLiteral("Protein / Food Base");
        // "soluble" has a meaning only under the winter strategy; without it the next row falls
        // back to the general label.
        QTest::addRow("soluble under winter bait") << QStringLiteral("Mystery") << QStringLiteral("soluble") << false
                                                   << 0 << QStringLiteral("Winter bait")
                                                   << QStringLiteral("Cold-water Signal");
        QTest::addRow("soluble otherwise") << QStringLiteral("Mystery") << QStringLiteral("soluble") << false << 0
                                           << QString() << QStringLiteral("Suggested Ingredient");
        // Whole words: a boilie mentioned in the notes is no oil.
        QTest::addRow("boilie is no oil") << QStringLiteral("Mystery") << QStringLiteral("for boilies") << false << 0
                                          << QString() << QStringLiteral("Suggested Ingredient");
        QTest::addRow("oil") << QStringLiteral("Mystery") << QStringLiteral("an oil") << false << 0 << QString()
                             << QStringLiteral("Oil / Leakage");
        QTest::addRow("clove powder is no birdfood") << QStringLiteral("Clove Powder") << QString() << false << 0
                                                     << QString() << QStringLiteral("Suggested Ingredient");
    }

    void roleLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, humectant);
        QFETCH(int, type);
        QFETCH(QString, primary);
        QFETCH(QString, label);
        Ingredient ingredient = make(name, QString(), description);
        // Clearing the id leaves name, description and flag as the only carriers of a match, which
        // also makes the blank row truly blank.
        ingredient.id.clear();
        ingredient.isHumectant = humectant;
        QCOMPARE(guidedSuggestIngredient(ingredient, guidedIngredientSearchText(ingredient), type, primary), label);
    }

    // The names pair "oil" with a marine word, one for each bait type, so a marine rule tried
    // before the oil rule would give the wrong label.
    void oilsAreLabelledOils_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addRow("fish oil for a wafter") << QStringLiteral("Fish Oil") << 1;
        QTest::addRow("krill oil for a pop-up") << QStringLiteral("Krill Oil") << 2;
        QTest::addRow("salmon oil for a boilie") << QStringLiteral("Salmon Oil") << 0;
    }

    void oilsAreLabelledOils()
    {
        // As the catalog reads them: the oil flag comes from the name.
        QFETCH(QString, name);
        QFETCH(int, type);
        Ingredient oil = make(name, QStringLiteral("liquid"));
        // Sets isOil from the name. The QVERIFY after it makes sure the label is tested with the
        // flag on, and not reached through the text alone.
        IngredientKeywordRules::detectHumectantOrOil(oil);
        QVERIFY(oil.isOil);
        QCOMPARE(guidedSuggestIngredient(oil, guidedIngredientSearchText(oil), type, QString()),
                 QStringLiteral("Oil / Leakage"));
    }

    // A category guess must leave one trace line, a keyword match none. The count covers the whole
    // capture, so it is 1 after casein and still 1 after the cpsp item.
    void roleSourceLineOnlyForTheCategoryGuess()
    {
        // Both helpers are named locals and so last until the function ends; unnamed temporaries
        // would be destroyed before the first classifier call.
        ScopedSwitch on("QVN_DEBUG_GUIDED_BUILDER", QByteArray("1"));
        LogCapture log("qvn.guided.builder");
        const Ingredient casein = make(QStringLiteral("Casein"));
        QCOMPARE(guidedSuggestIngredient(casein, guidedIngredientSearchText(casein), 0, QString()),
                 QStringLiteral("Protein / Food Base"));
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_ROLE_SOURCE]")).size(), 1);
        Ingredient cpsp = make(QStringLiteral("Marine X"), QString(), QStringLiteral("cpsp"));
        // Without its id, this item has only its name and the "cpsp" description to be classified
        // by.
        cpsp.id.clear();
        guidedSuggestIngredient(cpsp, guidedIngredientSearchText(cpsp), 0, QString());
        QCOMPARE(log.linesContaining(QStringLiteral("[LAB_GUIDED_ROLE_SOURCE]")).size(), 1);
    }

    // Single checks that need no table: mostly pairs where one word or its absence flips the
    // answer.
    void smallTests()
    {
        Ingredient whey = make(QStringLiteral("Whey"));
        QVERIFY(guidedIsMilkProteinName(whey, guidedIngredientSearchText(whey), QString()));
        Ingredient plain = make(QStringLiteral("Thing"));
        // The search text is left empty, so the match must come from the third argument, in upper
        // case.
        QVERIFY(guidedIsMilkProteinName(plain, QString(), QStringLiteral("GOAT MILK extra")));
        // "float" contains "oat", and "goat milk" above does too; the letters alone must not make
        // a milk protein.
        QVERIFY(!guidedIsMilkProteinName(plain, QString(), QStringLiteral("float aid")));
        QCOMPARE(guidedAttractorPowderKind(QStringLiteral("Krill Powder")), 3);
        // The added word "meal" takes a powder out of the attractor kinds: 3 becomes 0.
        QCOMPARE(guidedAttractorPowderKind(QStringLiteral("krill powder meal")), 0);
        QCOMPARE(guidedAttractorPowderKind(QStringLiteral("yeast extract")), 2);
        // Intent in the second argument is enough by itself, whatever its case; with both empty
        // the answer is no.
        QVERIFY(guidedIsHighAttractionIntent(QString(), QStringLiteral("INSTANT action")));
        QVERIFY(!guidedIsHighAttractionIntent(QString(), QString()));
        // Outer blanks, capitals and the hyphen must not keep the warm water phrase from being
        // found.
        QVERIFY(guidedTextHasAttractionOrWarmWater(QStringLiteral(" Warm-water ")));
        QVERIFY(guidedIsMarineMealText(QStringLiteral("mussel meal")));
        QVERIFY(!guidedIsMarineMealText(QStringLiteral("mussel")));
    }
};

// Defines its own main(), so this test has to be built as an executable separate from the dialog
// rules test.
QTEST_GUILESS_MAIN(TestGuidedIngredientKinds)
#include "TestGuidedIngredientKinds.moc"
