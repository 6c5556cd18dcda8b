/*
 * Feeds hand-made catalog rows to the ingredient classifier and compares its complete answer as
 * text, so that lane, evidence level, weight, provenance, issue code and order are all fixed
 * together. The steps behind that answer are also tested singly: exact id rules, the primary key,
 * character tags and the merging of assignments. Two further parts cover how far an ingredient
 * takes part in each lane group and which words mean a liquid measure. The registry and the
 * taxonomy rules are process-wide and are loaded once before the other slots run.
 */
#include "CharacterFixture.h"

#include "analysis/character/IngredientCharacterClassifier.h"
#include "platform/InstallDataPath.h"

#include <QtTest>

using CharacterFixture::describe;
using CharacterFixture::row;

class TestIngredientCharacterClassifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classification_data();
    void classification();
    void exactRulesMatchCaseSensitively();
    void primaryKeyFallsBackToCategoryWords_data();
    void primaryKeyFallsBackToCategoryWords();
    void characterTagsFromTagTexts();
    void mergeKeepsTheStrongerAssignment_data();
    void mergeKeepsTheStrongerAssignment();
    void participation_data();
    void participation();
    void liquidMeasure_data();
    void liquidMeasure();
};

// Qt Test calls this slot before the others. A failed QVERIFY inside the helper returns from the
// helper alone, but the failure is recorded and Qt Test then runs none of the test slots.
void TestIngredientCharacterClassifier::initTestCase()
{
    setInstallDataDirOverride(TestPaths::buildDataDir());
    CharacterFixture::loadShippedCategories();
}

// An expected entry such as "base_identity|cereal_seed|1|0.85|primary:CEREAL|" reads: evidence
// level 1, weight 0.85, taken from the primary category, no issue code. Neighbouring literals
// without a comma between them form one entry, so a comma lost or added changes the number of
// entries. The rows follow the stages from the id check through exact rules, secondary and primary
// category down to the unknown answers.
void TestIngredientCharacterClassifier::classification_data()
{
    QTest::addColumn<Ingredient>("ingredient");
    QTest::addColumn<QStringList>("expected");

    // An id of blanks counts as missing, and that check comes before everything else: the known
    // categories and the SWEET tag of this row add nothing.
    Ingredient blankId = row(QStringLiteral("   "), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"), {"SWEET"});
    QTest::addRow("id of spaces") << blankId
                                  << QStringList{"base_identity|unknown|3|1|missing_ingredient_id|unknown_ingredient"};

    // An exact rule ends classification: neither the sweet nor the hydrolysed tag adds a late lane.
    QTest::addRow("lt94_ prefix takes the fishmeal rule")
        << row(QStringLiteral("lt94_superprime"), QStringLiteral("MARINE"), QStringLiteral("KRILL"),
               {"SWEET", "HYDROLYSED"})
        << QStringList{"base_identity|fishmeal|0|1|id_rule:lt94_superprime|processing_classification_pending_phase8",
                       "sensory_direction|marine_signal|1|0.35|id_rule:lt94_superprime|"
                       "processing_classification_pending_phase8",
                       "functional_technical|natural_food_base|1|0.55|id_rule:lt94_superprime|"};
    // The id decides here too: the ADDITIVE primary and the SWEET tag leave no trace. Unlike the
    // fishmeal rule, this one gives no functional lane.
    QTest::addRow("yeast rule")
        << row(QStringLiteral("autolysed_yeast"), QStringLiteral("ADDITIVE"), QStringLiteral("YEAST_ADDITIVE"),
               {"SWEET"})
        << QStringList{"base_identity|yeast_fermented|0|0.8|id_rule:autolysed_yeast|"
                       "yeast_processing_classification_uncertain",
                       "sensory_direction|yeast_signal|1|0.45|id_rule:autolysed_yeast|"
                       "yeast_processing_classification_uncertain"};
    // The secondary category outranks the tag, so the INSECT tag neither changes the base lane nor
    // adds a second one.
    QTest::addRow("KRILL with an INSECT tag stays crustacean")
        << row(QStringLiteral("test_krill"), QStringLiteral("MARINE"), QStringLiteral("KRILL"), {"INSECT"})
        << QStringList{"base_identity|crustacean|0|1|secondary:KRILL|",
                       "sensory_direction|shellfish_signal|0|0.55|secondary:KRILL|",
                       "functional_technical|natural_food_base|1|0.55|secondary:KRILL|"};
    // Oily has the stronger evidence and the larger weight but stands after nutty, so entries
    // within a group are not ordered by strength.
    QTest::addRow("SEED_OIL is nutty and oily")
        << row(QStringLiteral("test_seed_oil"), QStringLiteral("OIL"), QStringLiteral("SEED_OIL"), {"HIGH_OIL"})
        << QStringList{"base_identity|cereal_seed|0|0.8|secondary:SEED_OIL|",
                       "sensory_direction|nutty|1|0.35|secondary:SEED_OIL|",
                       "sensory_direction|oily|0|0.4|secondary:SEED_OIL|"};
    // Base and nutty entries equal those of SEED_OIL apart from the provenance; the oily lane
    // belongs to the oil alone.
    QTest::addRow("NUT_MEAL is not oily")
        << row(QStringLiteral("test_nut_meal"), QStringLiteral("PLANT_PROTEIN"), QStringLiteral("NUT_MEAL"),
               {"HIGH_PROTEIN"})
        << QStringList{"base_identity|cereal_seed|0|0.8|secondary:NUT_MEAL|",
                       "sensory_direction|nutty|1|0.35|secondary:NUT_MEAL|"};
    // The late sweet rule adds nothing: the lane is there and the primary is FLAVOUR.
    QTest::addRow("FLAVOUR with a direction tag")
        << row(QStringLiteral("test_sweet_flavour"), QStringLiteral("FLAVOUR"), QStringLiteral("POWDER_FLAVOUR"),
               {"SWEET"})
        << QStringList{"base_identity|unknown|3|0.8|primary:FLAVOUR|missing_character_metadata",
                       "sensory_direction|sweet|0|0.9|tag:SWEET|no_potency_metadata",
                       "functional_technical|high_signal_low_food|0|0.7|primary:FLAVOUR|no_potency_metadata"};
    // SOLUBLE names no direction, so the sensory lane drops to unknown at level 3 with weight 0.5,
    // against sweet at level 0 with 0.9 in the row before. The base and functional entries stay
    // the same.
    QTest::addRow("FLAVOUR without a direction tag")
        << row(QStringLiteral("test_plain_flavour"), QStringLiteral("FLAVOUR"), QStringLiteral("LIQUID_FLAVOUR"),
               {"SOLUBLE"})
        << QStringList{"base_identity|unknown|3|0.8|primary:FLAVOUR|missing_character_metadata",
                       "sensory_direction|unknown|3|0.5|adapter_rule:flavour_without_direction_tag|"
                       "missing_sensory_usage_range",
                       "functional_technical|high_signal_low_food|0|0.7|primary:FLAVOUR|no_potency_metadata"};
    // No unknown base lane is filled in for a plain oil. Code that reads a classification must not
    // count on finding a base entry in a list that is not empty.
    QTest::addRow("OIL alone has no base lane")
        << row(QStringLiteral("test_plain_oil"), QStringLiteral("OIL"))
        << QStringList{"sensory_direction|oily|1|0.55|primary:OIL|"};
    // Entries from both categories stand side by side: cereal at 0.85 from the primary, egg at 0.4
    // and the structural lane from the secondary. A secondary match therefore does not always end
    // the search.
    QTest::addRow("CEREAL with an EGG secondary after merging")
        << row(QStringLiteral("test_egg_cereal"), QStringLiteral("CEREAL"), QStringLiteral("EGG_BINDER"), {"BINDER"})
        << QStringList{"base_identity|cereal_seed|1|0.85|primary:CEREAL|",
                       "base_identity|egg|1|0.4|secondary:EGG_BINDER|",
                       "sensory_direction|neutral_sensory|2|0.35|primary:CEREAL|",
                       "functional_technical|structural_base|0|0.75|secondary:EGG_BINDER|"};
    // The secondary id begins with EGG, like EGG_BINDER above, but belongs to birdfood. A test for
    // that beginning alone would wrongly add an egg lane.
    QTest::addRow("EGG_BIRDFOOD has no egg lane")
        << row(QStringLiteral("test_eggfood"), QStringLiteral("BIRDFOOD"), QStringLiteral("EGG_BIRDFOOD"),
               {"HIGH_ENERGY"})
        << QStringList{"base_identity|birdfood|0|1|secondary:EGG_BIRDFOOD|"};
    // The row has no SPICY tag; the lane follows from the secondary category. It weighs 0.7 at
    // level 0, more than the 0.5 at level 1 that a SPICY tag gives a plant protein further down.
    QTest::addRow("spiced birdfood")
        << row(QStringLiteral("test_spiced"), QStringLiteral("BIRDFOOD"), QStringLiteral("SPICED_BIRDFOOD"),
               {"HIGH_ENERGY"})
        << QStringList{"base_identity|birdfood|0|1|secondary:SPICED_BIRDFOOD|",
                       "sensory_direction|spicy|0|0.7|adapter_rule:birdfood_spice|"};
    // Fishmeal is weaker here, level 1 and weight 0.55, than for a FISHMEAL secondary, which gives
    // level 0 and weight 1. The HYDROLYSED tag leaves no second hydrolysate_rich entry: one
    // remains, with the secondary category as its provenance.
    QTest::addRow("hydrolysate keeps the stronger functional weight")
        << row(QStringLiteral("test_hydro"), QStringLiteral("MARINE"), QStringLiteral("MARINE_HYDROLYSATE"),
               {"HYDROLYSED"})
        << QStringList{"base_identity|fishmeal|1|0.55|secondary:MARINE_HYDROLYSATE|hydrolysate_classification_uncertain",
                       "sensory_direction|marine_signal|1|0.7|secondary:MARINE_HYDROLYSATE|"
                       "hydrolysate_classification_uncertain",
                       "functional_technical|hydrolysate_rich|1|0.8|secondary:MARINE_HYDROLYSATE|"
                       "hydrolysate_classification_uncertain",
                       "functional_technical|open_release_oriented|2|0.4|secondary:MARINE_HYDROLYSATE|"
                       "open_release_not_leakage_score"};
    // savoury_umami is lane 15, the first sensory number, yet it comes after liver_signal, so the
    // list is not sorted by lane number either. As text, liver_signal sorts before savoury_umami.
    QTest::addRow("row 5 order")
        << row(QStringLiteral("test_liver"), QStringLiteral("ANIMAL"), QStringLiteral("LIQUID_LIVER"),
               {"NATURAL_ATTRACTOR"})
        << QStringList{"base_identity|liver_meat|0|0.9|secondary:LIQUID_LIVER|",
                       "sensory_direction|liver_signal|0|0.65|secondary:LIQUID_LIVER|",
                       "sensory_direction|savoury_umami|1|0.45|secondary:LIQUID_LIVER|"};
    // The SOY secondary contributes no entry, so the base lane comes from the primary category.
    // The two tags then add their lanes at 0.5, which they could not do after an exact id rule.
    QTest::addRow("primary stage with late tags")
        << row(QStringLiteral("test_fruit_meal"), QStringLiteral("PLANT_PROTEIN"), QStringLiteral("SOY"),
               {"FRUITY", "SPICY"})
        << QStringList{"base_identity|plant_protein|1|0.9|primary:PLANT_PROTEIN|",
                       "sensory_direction|fruity|1|0.5|tag:FRUITY|", "sensory_direction|spicy|1|0.5|tag:SPICY|"};

    // The same ingredient is used for two rows that differ in `userAdded` alone, to show what the
    // flag changes: provenance, issue code and a weight of 1 instead of 0.8.
    Ingredient userAdded = row(QStringLiteral("my_mystery_mix"), QStringLiteral("LIQUID_FOOD"), QStringLiteral("CSL"),
                               {"SOLUBLE"});
    userAdded.userAdded = true;
    QTest::addRow("user-added and unmapped")
        << userAdded
        << QStringList{"base_identity|unknown|3|1|unresolved_or_custom|custom_ingredient_unmapped"};
    // The table stores a copy of the ingredient, so changing the flag now does not touch the row
    // added above.
    userAdded.userAdded = false;
    QTest::addRow("catalog row without a character family")
        << userAdded << QStringList{"base_identity|unknown|3|0.8|primary:LIQUID_FOOD|missing_character_metadata"};
    // An unresolved category gets the same answer as an unmapped ingredient added by the user,
    // down to the issue code.
    Ingredient unresolved = row(QStringLiteral("odd_thing"), QString());
    unresolved.category = QStringLiteral("Strange Things");
    unresolved.categoryUnresolved = true;
    QTest::addRow("unresolved category")
        << unresolved << QStringList{"base_identity|unknown|3|1|unresolved_or_custom|custom_ingredient_unmapped"};
}

// The lists are compared as a whole, so an extra, missing or reordered entry fails as surely as a
// wrong weight.
void TestIngredientCharacterClassifier::classification()
{
    QFETCH(Ingredient, ingredient);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(RecipeCharacter::classifyIngredient(ingredient)), expected);
}

// `exactIdRules` reports by its return value whether a rule applied and writes the assignments to
// `out`. A miss must leave `out` untouched, because classification goes on with the later stages.
void TestIngredientCharacterClassifier::exactRulesMatchCaseSensitively()
{
    // One list serves all three calls. That it is still empty after the two misses makes the count
    // of 3 further down the work of the last call.
    IngredientCharacterClassification out;
    QVERIFY(!RecipeCharacter::exactIdRules(QStringLiteral("LT94_FISHMEAL"), out));
    QVERIFY(!RecipeCharacter::exactIdRules(QStringLiteral("Autolysed_Yeast"), out));
    QVERIFY(out.isEmpty());

    // Written in capitals the id goes through the catalog stages instead.
    const Ingredient upper = row(QStringLiteral("LT94_FISHMEAL"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"),
                                 {"MARINE_SOURCE"});
    // Lanes, levels and weights are the same as the lt94_ rule gives. Just the provenance and the
    // missing issue code show which path was taken, so a check of lanes alone would not notice a
    // rule that ignored case.
    QCOMPARE(describe(RecipeCharacter::classifyIngredient(upper)),
             (QStringList{"base_identity|fishmeal|0|1|secondary:FISHMEAL|",
                          "sensory_direction|marine_signal|1|0.35|secondary:FISHMEAL|",
                          "functional_technical|natural_food_base|1|0.55|secondary:FISHMEAL|"}));

    QVERIFY(RecipeCharacter::exactIdRules(QStringLiteral("lt94_fishmeal"), out));
    QCOMPARE(out.size(), 3);
    // The provenance names the full id that matched, not the prefix that led to the rule.
    QCOMPARE(out.first().provenanceTag, QStringLiteral("id_rule:lt94_fishmeal"));
}

// The key is the stored category id, trimmed and in capitals. Without one it is worked out from
// the free category text, first as a registry alias and then by keywords.
void TestIngredientCharacterClassifier::primaryKeyFallsBackToCategoryWords_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");
    // The two sources disagree on purpose: " cereal " must win over a category text that would
    // give MARINE.
    QTest::addRow("stored id wins") << " cereal " << "Marine Protein" << "CEREAL";
    QTest::addRow("registry alias") << "" << "Marine Protein" << "MARINE";
    QTest::addRow("keyword in free text") << "" << "Home-made Birdfood blend" << "BIRDFOOD";
    // Two keywords occur in this text, so the result depends on which is tried first. Changing the
    // order of the keywords can move ingredients to another family.
    QTest::addRow("keyword order: marine before oil") << "" << "my marine oil" << "MARINE";
    // Either spelling has to lead to the one key FLAVOUR, which the later stages compare against.
    QTest::addRow("american flavor") << "" << "Strawberry flavor drops" << "FLAVOUR";
    // An unknown text yields an empty key, not a nearest guess, so callers have to handle an empty
    // answer.
    QTest::addRow("nothing known") << "" << "Mystery" << "";
}

void TestIngredientCharacterClassifier::primaryKeyFallsBackToCategoryWords()
{
    QFETCH(QString, primary);
    QFETCH(QString, category);
    QFETCH(QString, key);
    Ingredient i = row(QStringLiteral("x"), primary);
    i.category = category;
    QCOMPARE(RecipeCharacter::primaryCategoryKey(i), key);
}

void TestIngredientCharacterClassifier::characterTagsFromTagTexts()
{
    Ingredient i = row(QStringLiteral("x"), QString());
    // The texts are split at the bars, then trimmed and put in capitals: "sweet| spicy |protein"
    // gives SWEET and SPICY, while "protein" is dropped because it names no character. The other
    // text adds FRUITY and MARINE to the same set.
    i.functionalTags = QStringLiteral("sweet| spicy |protein");
    i.intelligenceTags = QStringLiteral("Fruity|marine");
    QCOMPARE(RecipeCharacter::characterTags(i),
             (QSet<QString>{"SWEET", "SPICY", "FRUITY", "MARINE"}));

    // Registry tags, when present, are the answer as they are.
    i.tagIds = {QStringLiteral("HIGH_OIL")};
    // Both tag texts are still set on `i`. An answer of HIGH_OIL alone shows that they are
    // ignored, not merged in.
    QCOMPARE(RecipeCharacter::characterTags(i), QSet<QString>{QStringLiteral("HIGH_OIL")});
}

// Two assignments for one lane are settled in three steps: the stronger evidence wins, then the
// larger weight, then the tag that sorts first as text. The rows put the steps against each other
// so that a change in their order shows.
void TestIngredientCharacterClassifier::mergeKeepsTheStrongerAssignment_data()
{
    using RecipeCharacter::makeAssignment;
    // Group and lane are the same in every row, since assignments for different lanes are not
    // rivals and would both be kept.
    const int s = CharacterLaneGroup::SensoryDirection;
    const int sweet = CharacterLane::Sweet;
    QTest::addColumn<CharacterLaneAssignment>("first");
    QTest::addColumn<CharacterLaneAssignment>("later");
    QTest::addColumn<QString>("keptTag");
    // Weight 0.1 beats 0.9 here, because weights count only between assignments of equal evidence.
    QTest::addRow("stronger evidence wins over weight")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.9, "a")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::DetailedProfile, 0.1, "b") << "b";
    QTest::addRow("weaker evidence never replaces")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::DetailedProfile, 0.1, "b")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::Estimated, 0.9, "a") << "b";
    // "z" sorts after "b" and still wins: the weight is looked at before the tag.
    QTest::addRow("equal evidence, larger weight")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.5, "b")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.6, "z") << "z";
    QTest::addRow("equal weight, earlier tag")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.5, "tag:SWEET")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.5 + 1e-13, "primary:X") << "primary:X";
    // The tie is settled by text, where "primary:X" sorts before "tag:SWEET". With the row above,
    // this shows the same tag kept whichever assignment comes first, so the result does not hang
    // on the order of the rules.
    QTest::addRow("equal weight, later tag kept out")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.5, "primary:X")
        << makeAssignment(s, sweet, CharacterEvidenceLevel::CatalogMatch, 0.5, "tag:SWEET") << "primary:X";
}

void TestIngredientCharacterClassifier::mergeKeepsTheStrongerAssignment()
{
    QFETCH(CharacterLaneAssignment, first);
    QFETCH(CharacterLaneAssignment, later);
    QFETCH(QString, keptTag);
    // This unrelated entry is placed between the two rivals, so they must be matched even when
    // they are not neighbours. Its evidence is the weakest level and it still ends up first, which
    // shows that the group decides the order and strength does not.
    const CharacterLaneAssignment other = RecipeCharacter::makeAssignment(
        CharacterLaneGroup::BaseIdentity, CharacterLane::Birdfood, CharacterEvidenceLevel::Limited, 0.2, "other");
    const IngredientCharacterClassification merged = RecipeCharacter::normalizeAssignments({first, other, later});
    QCOMPARE(merged.size(), 2);
    QCOMPARE(merged.at(0).provenanceTag, QStringLiteral("other")); // base group first
    QCOMPARE(merged.at(1).provenanceTag, keptTag);
}

// `levels` holds the base, sensory and functional level in that order, and `flags` follows the
// order in which the test reads the fields. Water gets 0 in all three groups; 3 is the highest
// level in the table. Many rows come in near pairs, where one word or one category makes the
// difference.
void TestIngredientCharacterClassifier::participation_data()
{
    QTest::addColumn<Ingredient>("ingredient");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<bool>>("flags"); // technical, water, colour or hook-bait material, sensory additive

    using L = QList<int>;
    using F = QList<bool>;
    // The ingredient is taken by value, so the caller's row is not altered. The tag texts are set
    // beside the registry tags because participation reads them even when registry tags are
    // present, unlike `characterTags`.
    const auto with = [](Ingredient i, const QString &functionalTags, const QString &intelligenceTags = QString()) {
        i.functionalTags = functionalTags;
        i.intelligenceTags = intelligenceTags;
        return i;
    };
    // The id alone makes this water. With the same categories and tag, test_csl on a liquid line
    // gets 2, 3, 2 further down.
    QTest::addRow("water") << row("water", "LIQUID_FOOD", "CSL", {"SOLUBLE"}) << "liquid" << L{0, 0, 0}
                           << F{true, true, false, false};
    QTest::addRow("spring_water is water") << row("spring_water", "LIQUID_FOOD", "CSL", {"SOLUBLE"}) << "liquid"
                                           << L{0, 0, 0} << F{true, true, false, false};
    QTest::addRow("water as a tag word") << with(row("test_dip", "LIQUID_FOOD", "CSL", {"SOLUBLE"}), "soluble|water")
                                         << "liquid" << L{0, 0, 0} << F{true, true, false, false};
    // The id begins with "water", so a prefix test would wipe out a strong flavour. It must come
    // out at 0, 3, 2 with the water flag off.
    QTest::addRow("watermelon_flavour is a flavour")
        << row("watermelon_flavour", "FLAVOUR", "LIQUID_FLAVOUR", {"FRUITY"}) << "flavour" << L{0, 3, 2}
        << F{true, false, false, true};
    // Tag texts are likewise compared word by word between the bars, never by a part of a word.
    QTest::addRow("watery word inside a tag is no water")
        << with(row("test_melon", "FLAVOUR", "LIQUID_FLAVOUR", {"FRUITY"}), "watermelon|fruity") << "flavour"
        << L{0, 3, 2} << F{true, false, false, true};
    QTest::addRow("hook-bait material") << row("test_cork", "HOOKBAIT_TECH", "CORK", {"BUOYANT"}) << "dry"
                                        << L{1, 0, 3} << F{true, false, true, false};
    // The secondary id contains HOOKBAIT, but the primary is BINDER. The row must keep base level
    // 2 and no technical flag, where the cork above gets level 1 and two flags.
    QTest::addRow("a hardener is no hook-bait material")
        << row("test_hardener", "BINDER", "HOOKBAIT_HARDENER", {"BINDER"}) << "dry" << L{2, 0, 3}
        << F{false, false, false, false};
    // Both roles apply and both flags are set, but the levels are those of a sensory additive, 0,
    // 3, 2, and not the 0, 0, 1 of the plain colour below. The sweetener must therefore be judged
    // first.
    QTest::addRow("sweetener that is also a colour")
        << with(row("test_sweet_red", "ADDITIVE", "SWEETENER", {"SWEET"}), "colour") << "dry" << L{0, 3, 2}
        << F{true, false, true, true};
    QTest::addRow("colour") << with(row("test_red", "ADDITIVE", "COLOUR_ADDITIVE", {"PREMIUM"}), "color") << "dry"
                            << L{0, 0, 1} << F{true, false, true, false};
    // The preservative tag takes precedence over the salt: the same id gets 0, 0, 1 here and 0, 2,
    // 0 in the next row, where the tag is absent.
    QTest::addRow("salt with a preservative tag")
        << with(row("sea_salt", "ADDITIVE", "SALT", {"PRESERVATIVE"}), "preservative") << "dry" << L{0, 0, 1}
        << F{true, false, false, false};
    QTest::addRow("salt") << row("sea_salt", "ADDITIVE", "SALT", {"PREMIUM"}) << "dry" << L{0, 2, 0}
                          << F{true, false, false, false};
    QTest::addRow("humectant stem") << with(row("test_gly", "ADDITIVE", "HUMECTANT_ADDITIVE", {"PREMIUM"}), "", "glycerine")
                                    << "liquid" << L{0, 0, 1} << F{true, false, false, false};
    QTest::addRow("acid") << row("test_acid", "ADDITIVE", "ACIDIFIER_ADDITIVE", {"PREMIUM"}) << "dry" << L{0, 2, 0}
                          << F{true, false, false, false};
    // ACID_CASEIN contains the word ACID but is a milk protein. Looking for that word alone would
    // make it technical and take its base level from 3 to 0.
    QTest::addRow("acid casein is no acid") << row("test_casein", "MILK", "ACID_CASEIN", {"HIGH_PROTEIN"}) << "dry"
                                            << L{3, 2, 2} << F{false, false, false, false};
    QTest::addRow("oil") << row("test_oil", "OIL", "FISH_OIL", {"HIGH_OIL"}) << "liquid" << L{2, 3, 2}
                         << F{false, false, false, false};
    // Neither category mentions egg, so the id has to supply it. The levels equal those of the
    // binder above.
    QTest::addRow("egg by id") << row("egg_albumin", "ANIMAL", "ANIMAL_PROTEIN", {"HIGH_PROTEIN"}) << "dry" << L{2, 0, 3}
                               << F{false, false, false, false};
    QTest::addRow("cereal") << row("test_semolina", "CEREAL", "SEMOLINA", {"BINDER"}) << "dry" << L{3, 2, 3}
                            << F{false, false, false, false};
    // The padded, capitalised word also checks that `recipeLineTypeFromWord` trims and ignores
    // case. The next row has the same ingredient on a dry line and gets 3, 2, 2 instead of 2, 3,
    // 2: the levels depend on the recipe line as well as on the ingredient.
    QTest::addRow("liquid food on a liquid line") << row("test_csl", "LIQUID_FOOD", "CSL", {"SOLUBLE"}) << " Liquid "
                                                  << L{2, 3, 2} << F{false, false, false, false};
    QTest::addRow("liquid food on a dry line") << row("test_csl", "LIQUID_FOOD", "CSL", {"SOLUBLE"}) << "dry"
                                               << L{3, 2, 2} << F{false, false, false, false};
    QTest::addRow("fishmeal") << row("test_fishmeal", "MARINE", "FISHMEAL", {"MARINE_SOURCE"}) << "dry" << L{3, 2, 2}
                              << F{false, false, false, false};
}

void TestIngredientCharacterClassifier::participation()
{
    QFETCH(Ingredient, ingredient);
    QFETCH(QString, kind);
    QFETCH(QList<int>, levels);
    QFETCH(QList<bool>, flags);
    const IngredientCharacterParticipation p = RecipeCharacter::technicalExclusion(ingredient, recipeLineTypeFromWord(kind));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The fields must stay in the order used by the data table.
    QCOMPARE((QList<int>{p.baseLevel, p.sensoryLevel, p.functionalLevel}), levels);
    QCOMPARE((QList<bool>{p.technical, p.water, p.colourOrHookbaitMaterial, p.sensoryAdditive}), flags);
}

// The whole text must match after trimming and without regard to case. Units and line type words
// are both accepted, so one function can be asked about either.
void TestIngredientCharacterClassifier::liquidMeasure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("liquid");
    QTest::addRow("ml in capitals with spaces") << "  ML " << true;
    QTest::addRow("L") << "L" << true;
    QTest::addRow("Flavor") << "Flavor" << true;
    QTest::addRow("flavour") << "flavour" << true;
    QTest::addRow("liquid") << "liquid" << true;
    QTest::addRow("g") << "g" << false;
    // Beginning with a liquid unit is not enough: "mls" and the ratio "ml/kg" are both refused.
    QTest::addRow("begins with ml") << "mls" << false;
    QTest::addRow("ml per kg") << "ml/kg" << false;
    QTest::addRow("empty") << "" << false;
}

void TestIngredientCharacterClassifier::liquidMeasure()
{
    QFETCH(QString, text);
    QFETCH(bool, liquid);
    QCOMPARE(RecipeCharacter::isLiquidMeasure(text), liquid);
}

// Classification needs no window, so the main function creates a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestIngredientCharacterClassifier)
#include "TestIngredientCharacterClassifier.moc"
