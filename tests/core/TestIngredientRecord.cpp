/*
 * Tests the Ingredient record as a plain value, and the small functions that derive ids, keys,
 * tabs and limited percentages from raw input. The first tests fix what a new record holds, where
 * "not stated" has several forms: OptionalNumber keeps it apart from the number, while amino
 * values, the figures of the optional blocks and the egg powder percentage use -1. Later tests
 * check that copies do not affect each other and that a move brings nested parts along. The rest
 * are tables of input and expected result.
 */
#include "core/Ingredient.h"
#include "core/IngredientFieldRules.h"

#include <QtTest>

#include <cmath>
#include <utility>

class TestIngredientRecord : public QObject
{
    Q_OBJECT
private slots:
    void defaultHasNothingStated();
    void defaultKnowledgeBlocksAreAbsent();
    void defaultReferencePolicyBorrowsOnlyBehaviour();
    void optionalNumberDistinguishesUnsetFromZero();
    void copyIsIndependent();
    void moveTransfersEveryPart();
    void aminoKeysRoundTrip_data();
    void aminoKeysRoundTrip();
    void aminoValuePresence_data();
    void aminoValuePresence();
    void idFromName_data();
    void idFromName();
    void rowKeyLowerCasesThenTrims();
    void tabFromCategoryAndState_data();
    void tabFromCategoryAndState();
    void dryEggPowderPercentIsClamped_data();
    void dryEggPowderPercentIsClamped();
};

void TestIngredientRecord::defaultHasNothingStated()
{
    const Ingredient ing;
    QVERIFY(ing.id.isEmpty());
    QVERIFY(ing.name.isEmpty());
    QVERIFY(ing.tagIds.isEmpty());
    for (const OptionalNumber *n : {&ing.protein, &ing.fat, &ing.fiber, &ing.binding, &ing.density,
                                    &ing.solubility, &ing.digestibility, &ing.oilContent, &ing.usageMin,
                                    &ing.usageMax, &ing.bindingRating, &ing.attraction, &ing.gluten}) {
        QVERIFY(!n->isSet());
        // An unset number still reads as 0.0, so code that takes the value without asking isSet()
        // cannot tell it from a stated zero.
        QCOMPARE(n->value, 0.0);
    }
    int present = 0;
    for (double v : ing.aminoProfile) {
        QCOMPARE(v, -1.0);
        if (isAminoValuePresent(v))
            ++present;
    }
    QCOMPARE(present, 0);
    QCOMPARE(ing.aminoProfileConfidence, 0.0);
    // The defaults are not all zero: this factor starts at 1.0, the percentage below at -1 and the
    // next two factors at 0.0. Zero-filling a record would therefore change its meaning.
    QCOMPARE(ing.evaporationFactor, 1.0);
    QCOMPARE(ing.dryEggPowderPercent, -1);
    QCOMPARE(ing.buoyancyFactor, 0.0);
    QCOMPARE(ing.categoryFactor, 0.0);
    QCOMPARE(ing.usageCount, 0);
    QVERIFY(ing.lastUsedAt.isNull());
    QVERIFY(ing.createdAt.isNull());
    QVERIFY(ing.modifiedAt.isNull());
    QVERIFY(!ing.userAdded);
    QVERIFY(!ing.owned);
    QVERIFY(!ing.productSpecificSet);
    QVERIFY(!ing.hasReferenceAssignment);
    QVERIFY(!ing.hasIdentityMapping);
}

void TestIngredientRecord::defaultKnowledgeBlocksAreAbsent()
{
    const Ingredient ing;
    const IngredientLiquidComposition &lc = ing.liquidComposition;
    QVERIFY(!lc.present);
    // Zero can be a real figure for a percentage, so -1, which lies outside the range, marks an
    // unknown one.
    for (double v : {lc.moisturePct, lc.dryMatterPct, lc.ashPct, lc.saltPct, lc.ph, lc.kcalPer100g})
        QCOMPARE(v, -1.0);

    const IngredientPreservation &p = ing.preservation;
    QVERIFY(!p.present);
    QVERIFY(!p.requiresLowPh);
    for (double v : {p.activePct, p.targetUsePctMin, p.targetUsePctMax, p.awReductionStrength,
                     p.moldInhibitionStrength, p.yeastInhibitionStrength, p.bacteriaInhibitionStrength,
                     p.effectivePhMax})
        QCOMPARE(v, -1.0);

    const IngredientNutritionHandling &nh = ing.nutritionHandling;
    QVERIFY(!nh.present);
    // Even when the block is absent its weight is 1.0 and macros are displayed, so reading it
    // without checking the present flag gives these values.
    QCOMPARE(nh.bulkNutritionWeight, 1.0);
    QVERIFY(nh.displayMacros);
    QVERIFY(nh.mode.isEmpty());
    QVERIFY(nh.aminoScoringMode.isEmpty());
}

void TestIngredientRecord::defaultReferencePolicyBorrowsOnlyBehaviour()
{
    const ReferenceUsePolicy policy = Ingredient().referenceAssignment.policy;
    QVERIFY(policy.useAminoProfile);
    QVERIFY(policy.useSecondaryCategories);
    QVERIFY(policy.useFunctionalTags);
    QVERIFY(policy.useBehavioralMetadata);
    // These four must be switched on explicitly. Changing a default here alters every record whose
    // policy was left untouched.
    QVERIFY(!policy.usePrimaryCategory);
    QVERIFY(!policy.useNutrition);
    QVERIFY(!policy.useDensity);
    QVERIFY(!policy.useBuoyancy);

    const IdentityMapping mapping = Ingredient().identityMapping;
    QCOMPARE(mapping.confirmationSource, 0);
    QCOMPARE(mapping.confidenceAtConfirmation01, 0.0);
    QVERIFY(mapping.evidenceIds.isEmpty());
}

void TestIngredientRecord::optionalNumberDistinguishesUnsetFromZero()
{
    OptionalNumber unset;
    OptionalNumber zero(0.0);
    QVERIFY(!unset.isSet());
    QVERIFY(zero.isSet());
    // Both hold the number 0.0, so equality has to look at the set state as well.
    QVERIFY(unset != zero);
    QCOMPARE(unset.valueOr(42.0), 42.0);
    QCOMPARE(zero.valueOr(42.0), 0.0);

    zero.clear();
    // Clearing has to bring back the full initial state, or a cleared number would differ from one
    // that was never set.
    QVERIFY(zero == unset);
    unset.set(12.5);
    QVERIFY(unset.isSet());
    QCOMPARE(unset.value, 12.5);
}

void TestIngredientRecord::copyIsIndependent()
{
    Ingredient source;
    source.id = QStringLiteral("krill_meal");
    source.tagIds = {QStringLiteral("MARINE"), QStringLiteral("PROTEIN")};
    source.protein.set(60.0);
    source.setAminoValue(AminoAcid::Lysine, 7.1);
    source.referenceAssignment.policy.metadata.insert(QStringLiteral("k"), 1);
    source.identityMapping.evidenceIds = {QStringLiteral("e1")};

    // Qt containers share their data until one side writes. The changes below therefore touch a
    // set, a map and a list, besides plain numbers, and the source is checked afterwards.
    Ingredient copy = source;
    copy.tagIds.insert(QStringLiteral("ATTRACTOR"));
    copy.tagIds.remove(QStringLiteral("MARINE"));
    copy.protein.clear();
    copy.setAminoValue(AminoAcid::Lysine, -1.0);
    copy.referenceAssignment.policy.metadata.clear();
    copy.identityMapping.evidenceIds.append(QStringLiteral("e2"));

    QCOMPARE(source.tagIds, QSet<QString>({QStringLiteral("MARINE"), QStringLiteral("PROTEIN")}));
    QVERIFY(source.protein.isSet());
    QCOMPARE(source.aminoValue(AminoAcid::Lysine), 7.1);
    QCOMPARE(source.referenceAssignment.policy.metadata.size(), 1);
    QCOMPARE(source.identityMapping.evidenceIds, QStringList{QStringLiteral("e1")});
}

void TestIngredientRecord::moveTransfersEveryPart()
{
    Ingredient source;
    source.id = QStringLiteral("glycerol");
    source.isHumectant = true;
    // This and several other values are chosen to differ from their defaults (1.0 here, -1 for the
    // egg powder percentage, true for displayMacros), so a member left out of a move would show.
    source.evaporationFactor = 0.05;
    source.dryEggPowderPercent = 40;
    source.tagIds = {QStringLiteral("HUMECTANT")};
    source.preservation.present = true;
    source.preservation.awReductionStrength = 0.7;
    source.nutritionHandling.displayMacros = false;
    source.hasIdentityMapping = true;
    source.identityMapping.evidenceIds = {QStringLiteral("ev")};

    // Only the target is examined, as a moved-from object is valid but its content is unspecified.
    const Ingredient moved = std::move(source);
    QCOMPARE(moved.id, QStringLiteral("glycerol"));
    QVERIFY(moved.isHumectant);
    QCOMPARE(moved.evaporationFactor, 0.05);
    QCOMPARE(moved.dryEggPowderPercent, 40);
    QVERIFY(moved.tagIds.contains(QStringLiteral("HUMECTANT")));
    QVERIFY(moved.preservation.present);
    QCOMPARE(moved.preservation.awReductionStrength, 0.7);
    QVERIFY(!moved.nutritionHandling.displayMacros);
    QVERIFY(moved.hasIdentityMapping);
    QCOMPARE(moved.identityMapping.evidenceIds, QStringList{QStringLiteral("ev")});
}

void TestIngredientRecord::aminoKeysRoundTrip_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");

    // The order has to match the AminoAcid enumerators, because the position is cast to the enum.
    // The loop runs to kAminoAcidCount, so a larger count needs further entries here or it reads
    // past the array.
    const char *keys[] = {"lysine",  "methionine", "cysteine", "threonine",     "tryptophan", "arginine",
                          "leucine", "isoleucine", "valine",   "phenylalanine", "tyrosine",   "histidine"};
    for (int i = 0; i < kAminoAcidCount; ++i)
        QTest::addRow("%s", keys[i]) << i << QString::fromLatin1(keys[i]);
}

void TestIngredientRecord::aminoKeysRoundTrip()
{
    QFETCH(int, index);
    QFETCH(QString, key);

    const auto acid = static_cast<AminoAcid>(index);
    QCOMPARE(aminoAcidKey(acid), key);
    bool ok = false;
    // Lookup ignores case and outer blanks: " LYSINE" finds the same acid as "lysine".
    QCOMPARE(aminoAcidFromKey(QStringLiteral(" ") + key.toUpper(), &ok), acid);
    QVERIFY(ok);

    // The flag is still true from the lookup before, so this also shows that a failed one resets
    // it. A key with something appended must not match by its beginning.
    aminoAcidFromKey(key + QStringLiteral("_x"), &ok);
    QVERIFY(!ok);
}

void TestIngredientRecord::aminoValuePresence_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("present");

    QTest::addRow("unknown marker") << -1.0 << false;
    // A stated zero counts as absent, just like the -1 marker.
    QTest::addRow("zero") << 0.0 << false;
    // The comparison is strict: 1e-12 itself is absent, 2e-12 is present.
    QTest::addRow("at threshold") << 1e-12 << false;
    QTest::addRow("just above threshold") << 2e-12 << true;
    QTest::addRow("typical") << 4.2 << true;
}

void TestIngredientRecord::aminoValuePresence()
{
    QFETCH(double, value);
    QFETCH(bool, present);
    QCOMPARE(isAminoValuePresent(value), present);
}

void TestIngredientRecord::idFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");

    QTest::addRow("hyphen") << QStringLiteral("Chicken-Liver Powder") << QStringLiteral("chicken_liver_powder");
    QTest::addRow("brackets") << QStringLiteral("Krill Meal (Antarctic)") << QStringLiteral("krill_meal_antarctic");
    // Outer blanks are removed before the inner ones become underscores, otherwise the id would
    // begin and end with them.
    QTest::addRow("padded") << QStringLiteral("  Robin Red  ") << QStringLiteral("robin_red");
    // Each blank becomes an underscore while the slash and the percent sign vanish. The blanks on
    // both sides of the slash thus leave two underscores in a row, which are not merged.
    QTest::addRow("digits and symbols") << QStringLiteral("Fishmeal LT94 / 70%") << QStringLiteral("fishmeal_lt94__70");
    // The ö is dropped, not rewritten as o or oe, so names that differ only in such letters get
    // the same id.
    QTest::addRow("non-ascii letters dropped") << QStringLiteral("Weizenkeimöl") << QStringLiteral("weizenkeiml");
}

void TestIngredientRecord::idFromName()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(ingredientIdFromName(name), id);
}

void TestIngredientRecord::rowKeyLowerCasesThenTrims()
{
    QCOMPARE(ingredientRowKey(QStringLiteral("  Krill_Meal ")), QStringLiteral("krill_meal"));
}

void TestIngredientRecord::tabFromCategoryAndState_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("tab");

    // The category is looked at before the state, so a liquid flavour still goes to the flavour
    // tab.
    QTest::addRow("flavour wins over liquid") << QStringLiteral("Flavour") << QStringLiteral("liquid") << QStringLiteral("flavour");
    QTest::addRow("flavor spelling") << QStringLiteral("Sweet Flavor") << QStringLiteral("dry") << QStringLiteral("flavour");
    QTest::addRow("aroma") << QStringLiteral("Aroma") << QString() << QStringLiteral("flavour");
    QTest::addRow("liquid oil") << QStringLiteral("Oil") << QStringLiteral("liquid") << QStringLiteral("liquid");
    QTest::addRow("dry oil") << QStringLiteral("Oil") << QStringLiteral("dry") << QStringLiteral("dry");
    // Any state other than liquid seen here, powder included, leads to the dry tab.
    QTest::addRow("marine") << QStringLiteral("Marine Protein") << QStringLiteral("powder") << QStringLiteral("dry");
}

void TestIngredientRecord::tabFromCategoryAndState()
{
    QFETCH(QString, category);
    QFETCH(QString, state);
    QFETCH(QString, tab);
    // Two functions are tested as a chain: the first picks a form from category and state, the
    // second turns it into the word.
    QCOMPARE(recipeLineTypeWord(ingredientFormFor(category, state)), tab);
}

void TestIngredientRecord::dryEggPowderPercentIsClamped_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("stored");

    QTest::addRow("above range") << 140 << 100;
    QTest::addRow("unset") << -1 << -1;
    // The unset marker -1 is also the lower bound, so -20 becomes "unset" and not 0 percent.
    QTest::addRow("below unset") << -20 << -1;
    QTest::addRow("in range") << 35 << 35;
}

void TestIngredientRecord::dryEggPowderPercentIsClamped()
{
    QFETCH(int, input);
    QFETCH(int, stored);
    QCOMPARE(clampedDryEggPowderPercent(input), stored);
}

QTEST_GUILESS_MAIN(TestIngredientRecord)
#include "TestIngredientRecord.moc"
