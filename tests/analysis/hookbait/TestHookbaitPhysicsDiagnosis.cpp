/*
 * Runs the hookbait physics diagnosis on small hand-built recipes and checks the snapshot it
 * returns. Most tests take one path: recipeWith() makes a recipe, diagnose() collects catalog
 * entries for it from physicsKnowledge(), and diagnoseHookbaitPhysics() judges recipe, catalog and
 * context together. The catalog collection and the rounding of evidence counts to percentages are
 * also tested on their own. The tests share no mutable state, since the knowledge map and the
 * context are built afresh for each use.
 */
#include "analysis/physics/BaitPhysics.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

// QtTest stores data columns through the meta-type system, so Recipe is registered here before
// addColumn<Recipe>() and QFETCH use it.
Q_DECLARE_METATYPE(Recipe)

namespace {

/** A line "key:grams" per entry, all dry, id = key. */
Recipe recipeWith(const QString &baitType, const QStringList &lines, const QString &name = QStringLiteral("Mix"))
{
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(baitType);
    for (const QString &spec : lines) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        recipe.items << TestSupport::recipeLine(parts[0], parts[1].toDouble(), QStringLiteral("dry"), parts[0]);
    }
    return recipe;
}

// A density is set on every entry, even one that states no buoyancy. With the default arguments
// such an entry carries density 0.6 and factor 0.0, and physicsCatalogCollection() relies on that
// to show that this density is not taken over.
IngredientIntelligence physicsEntry(const QString &tags, bool statesBuoyancy, double factor = 0.0,
                                    double density = 0.6)
{
    IngredientIntelligence e;
    e.tags = tags;
    e.hasBuoyancyFactor = statesBuoyancy;
    e.buoyancyFactor = factor;
    e.density = density;
    e.hasDensity = true;
    return e;
}

/**
 * cork_dust: explicit factor 0.30, a pop-up base (explicit lift support);
 * fish_meal: explicit factor 0, no buoyancy role; microballoons and airball:
 * recognised buoyancy aids without data (microballoons is high buoyancy);
 * wheat_flour: known to the knowledge file but without physics data.
 */
IngredientIntelligenceMap physicsKnowledge()
{
    // Keys such as mystery_a are left out on purpose of this map, so recipe lines using them count
    // as missing evidence. Adding an entry here can shift the expected counts in several tests.
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("cork_dust"), physicsEntry(QStringLiteral("popup_base"), true, 0.30, 0.24));
    map.insert(QStringLiteral("fish_meal"), physicsEntry(QStringLiteral("protein,marine"), true, 0.0, 0.65));
    map.insert(QStringLiteral("microballoons"), physicsEntry(QStringLiteral("microballoons"), false));
    map.insert(QStringLiteral("airball"), physicsEntry(QStringLiteral("airball"), false));
    map.insert(QStringLiteral("wheat_flour"), physicsEntry(QStringLiteral("binder"), false));
    return map;
}

// Both switches are on, so a test that wants one off has to change its own copy, as diagnosis()
// does with the overlay.
HookbaitSetupContext cardContext()
{
    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    return context;
}

// The map is a local and is handed over by address, so it has to live until the collection has
// returned. Recipe and catalog must belong together, which is why the catalog is collected here
// from the same recipe that is diagnosed.
HookbaitSetupSnapshot diagnose(const Recipe &recipe, const HookbaitSetupContext &context = cardContext())
{
    const IngredientIntelligenceMap map = physicsKnowledge();
    return diagnoseHookbaitPhysics(recipe, collectHookbaitCatalogIngredients(recipe, &map), context);
}

// The four low bits, 15 in total, are expected in every row of diagnosis_data(). Rows add 16, 32
// or 64 on top, so a result of 79 means 15 + 64. A boilie gets none of them.
constexpr int kAlwaysLimited = 1 + 2 + 4 + 8;

} // namespace

// QtTest runs the private slots as test functions and pairs each with the slot of the same name
// ending in _data, which is called first to supply the rows. Renaming one of a pair without the
// other breaks the link.
class TestHookbaitPhysicsDiagnosis : public QObject
{
    Q_OBJECT
private slots:
    void diagnosis_data();
    void diagnosis();
    void boilieHasNoHookbaitVerdict();
    void buoyancyFromAnalysisOrEstimate();
    void targetBlock();
    void physicsCatalogCollection();
    void evidencePercentages_data();
    void evidencePercentages();
};

void TestHookbaitPhysicsDiagnosis::diagnosis_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<int>("liftClass");
    QTest::addColumn<QList<int>>("counts"); // explicit, estimated, missing, relevant
    QTest::addColumn<double>("explicitShare");
    QTest::addColumn<double>("coveredShare");
    QTest::addColumn<int>("confidence");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("buoyancyKnown");

    const auto popup = [](const QStringList &lines) { return recipeWith(QStringLiteral("popup"), lines); };
    // Neither key is in the knowledge map, so both lines are missing and both shares are 0 / 2 =
    // 0. With no physics matched, buoyancy is expected to be unknown rather than zero.
    QTest::addRow("pop-up, nothing in the catalog")
        << popup({"mystery_a:500", "mystery_b:500"}) << true << int(HookbaitLiftClass::Unknown)
        << QList<int>{0, 0, 2, 2} << 0.0 << 0.0 << int(HookbaitPhysicsConfidence::Low) << "no_matched_physics"
        << kAlwaysLimited + 16 << false;
    QTest::addRow("four-line pop-up, half explicit")
        << popup({"cork_dust:100", "fish_meal:400", "mystery_a:300", "mystery_b:200"}) << true
        << int(HookbaitLiftClass::Moderate) << QList<int>{2, 0, 2, 4} << 0.5 << 0.5
        << int(HookbaitPhysicsConfidence::Low) << "mixed_coverage" << kAlwaysLimited << true;
    // Same recipe as the row before plus two buoyancy aids of 0 g and 0.000000001 g. The relevant
    // count stays 4, so the cutoff for a line lies above that tiny weight and not merely at zero.
    // Had they counted, both would have raised the estimated count.
    QTest::addRow("zero-gram lines are ignored")
        << popup({"cork_dust:100", "fish_meal:400", "mystery_a:300", "mystery_b:200", "microballoons:0",
                  "airball:0.000000001"})
        << true << int(HookbaitLiftClass::Moderate) << QList<int>{2, 0, 2, 4} << 0.5 << 0.5
        << int(HookbaitPhysicsConfidence::Low) << "mixed_coverage" << kAlwaysLimited << true;
    // fish_meal states a factor of 0.0 and still counts as explicit: a stated zero is evidence,
    // unlike an absent value. That gives 2 / 2 = 1.0 and high confidence.
    QTest::addRow("all explicit") << popup({"cork_dust:100", "fish_meal:900"}) << true
                                  << int(HookbaitLiftClass::Moderate) << QList<int>{2, 0, 0, 2} << 1.0 << 1.0
                                  << int(HookbaitPhysicsConfidence::High) << "explicit_dominant" << kAlwaysLimited
                                  << true;
    // Shares count lines, not grams. The explicit lines hold 900 of 1000 g, yet the expected share
    // is 2 / 3. Compared with the half explicit row, the code is the same but the confidence rises
    // from Low to Medium.
    QTest::addRow("two of three explicit") << popup({"cork_dust:100", "fish_meal:800", "mystery_a:100"}) << true
                                           << int(HookbaitLiftClass::Moderate) << QList<int>{2, 0, 1, 3}
                                           << 2.0 / 3.0 << 2.0 / 3.0 << int(HookbaitPhysicsConfidence::Medium)
                                           << "mixed_coverage" << kAlwaysLimited << true;
    // wheat_flour is in the knowledge map but states no buoyancy and has no buoyancy role, so it
    // is missing like the two mystery lines: 1 explicit + 3 missing = 4, share 0.25.
    QTest::addRow("sparse metadata, no lift aid")
        << popup({"fish_meal:400", "mystery_a:200", "mystery_b:200", "wheat_flour:200"}) << true
        << int(HookbaitLiftClass::Weak) << QList<int>{1, 0, 3, 4} << 0.25 << 0.25
        << int(HookbaitPhysicsConfidence::Low) << "sparse_metadata" << kAlwaysLimited + 16 << true;
    // microballoons and airball are estimated from their role, fish_meal is explicit. Covered is
    // (1 + 2) / 3 = 1.0 while explicit is 1 / 3, so full coverage alone does not lift the
    // confidence above Low.
    QTest::addRow("wafter leaning on estimates")
        << recipeWith(QStringLiteral("wafter"), {"microballoons:50", "airball:50", "fish_meal:900"}) << true
        << int(HookbaitLiftClass::Strong) << QList<int>{1, 2, 0, 3} << 1.0 / 3.0 << 1.0
        << int(HookbaitPhysicsConfidence::Low) << "heuristic_dominant" << kAlwaysLimited + 32 << true;
    // The recipe of the all explicit row with the overlay off. Only the flags differ, 15 + 64 =
    // 79, so the switch must not influence lift class, counts or confidence.
    QTest::addRow("no target overlay, no selection")
        << popup({"cork_dust:100", "fish_meal:900"}) << false << int(HookbaitLiftClass::Moderate)
        << QList<int>{2, 0, 0, 2} << 1.0 << 1.0 << int(HookbaitPhysicsConfidence::High) << "explicit_dominant"
        << kAlwaysLimited + 64 << true;
}

void TestHookbaitPhysicsDiagnosis::diagnosis()
{
    QFETCH(Recipe, recipe);
    QFETCH(bool, overlay);
    QFETCH(int, liftClass);
    QFETCH(QList<int>, counts);
    QFETCH(double, explicitShare);
    QFETCH(double, coveredShare);
    QFETCH(int, confidence);
    QFETCH(QString, code);
    QFETCH(int, flags);
    QFETCH(bool, buoyancyKnown);

    HookbaitSetupContext context = cardContext();
    context.targetOverlayEnabled = overlay;
    const HookbaitSetupSnapshot s = diagnose(recipe, context);
    QVERIFY(s.isHookbait);
    QCOMPARE(s.physicsApplicable, s.isHookbait);
    QCOMPARE(s.liftClass, liftClass);
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE((QList<int>{s.explicitCount, s.estimatedCount, s.missingCount, s.relevantCount}), counts);
    // Shares such as 2 / 3 have no exact binary form, hence a tolerance instead of an exact
    // comparison.
    QVN_COMPARE_NEAR(s.explicitShare, explicitShare, 1e-12);
    QVN_COMPARE_NEAR(s.coveredShare, coveredShare, 1e-12);
    QCOMPARE(s.physicsConfidence, confidence);
    QCOMPARE(s.diagnosisCode, code);
    QCOMPARE(s.limitationFlags, flags);
    QCOMPARE(s.limitationsCode, QStringLiteral("hookbait_qualitative_limitations"));
    QCOMPARE(s.buoyancyKnown, buoyancyKnown);
    // Every row expects both values to be known or unknown together, so one column serves for the
    // two checks.
    QCOMPARE(s.densityKnown, buoyancyKnown);
}

void TestHookbaitPhysicsDiagnosis::boilieHasNoHookbaitVerdict()
{
    Recipe recipe = recipeWith(QStringLiteral("boilie"), {"cork_dust:100", "fish_meal:900", "mystery_a:100"});
    // An active selection, together with the switches cardContext() turns on, gives the diagnosis
    // everything a target block needs. The empty target fields below therefore come from the bait
    // type and not from missing input.
    recipe.referenceProfileSelection.profileId = QStringLiteral("club");
    recipe.referenceProfileSelection.status = ReferenceSelectionStatus::Active;
    const HookbaitSetupSnapshot s = diagnose(recipe);
    QCOMPARE(s.effectiveType, QStringLiteral("boilie"));
    QVERIFY(!s.isHookbait);
    QVERIFY(!s.physicsApplicable);
    // The evidence is still counted for every bait kind.
    QCOMPARE(s.explicitCount, 2);
    QCOMPARE(s.missingCount, 1);
    QCOMPARE(s.relevantCount, 3);
    QCOMPARE(s.liftClass, int(HookbaitLiftClass::NotApplicable));
    QCOMPARE(s.physicsConfidence, int(HookbaitPhysicsConfidence::Unknown));
    QCOMPARE(s.diagnosisCode, QStringLiteral("not_hookbait"));
    QCOMPARE(s.limitationFlags, 0);
    QVERIFY(s.limitationsCode.isEmpty());
    // The context asked for the overlay, but the snapshot reports it as off for a bait that is not
    // a hookbait.
    QVERIFY(!s.targetOverlayEnabled);
    QVERIFY(!s.targetSelected);
    QVERIFY(s.targetProfileId.isEmpty());
    QVERIFY(s.targetSource.isEmpty());
    QVERIFY(!s.overlayAvailable && !s.selectionAvailable && !s.wafterDiagnosisAvailable);
}

void TestHookbaitPhysicsDiagnosis::buoyancyFromAnalysisOrEstimate()
{
    const Recipe recipe = recipeWith(QStringLiteral("popup"), {"cork_dust:300", "fish_meal:700"});
    RecipeCompositionInsight insight;
    insight.buoyancyScore = 72.0;
    insight.densityScore = 140.0;
    HookbaitSetupContext context = cardContext();
    // The context holds a pointer, so the edits to insight further down reach the next diagnose()
    // call without setting it again. insight has to outlive those calls.
    context.insight = &insight;
    HookbaitSetupSnapshot s = diagnose(recipe, context);
    // Scores run to 100 and are scaled to 0..1: 72 becomes 0.72, while 140 would be 1.4 and is
    // capped at 1.0.
    QVN_COMPARE_NEAR(s.buoyancy01, 0.72, 1e-12);
    QVN_COMPARE_NEAR(s.density01, 1.0, 1e-12);

    // A score the analysis did not compute sends the diagnosis to the physics estimate.
    insight.densityScore = -1.0;
    s = diagnose(recipe, context);
    const IngredientIntelligenceMap map = physicsKnowledge();
    const BaitPhysics::PhysicsTable catalog = collectHookbaitCatalogIngredients(recipe, &map);
    const BaitPhysicsEstimate estimate = BaitPhysics::estimate(recipe, &catalog);
    // buoyancyScore is still 72 here, yet the buoyancy is expected from the estimate as well. One
    // uncomputed score discards the pair, so analysis and estimate are not mixed in a snapshot.
    QVN_COMPARE_NEAR(s.buoyancy01, estimate.liftScore / 100.0, 1e-12);
    QVN_COMPARE_NEAR(s.density01, estimate.densityScore / 100.0, 1e-12);
    QVERIFY(s.buoyancyKnown && s.densityKnown);

    // NaN compares false with everything, so a test for negative scores alone would let it
    // through. The density score is valid again, which leaves the NaN as the sole reason for
    // falling back.
    insight.buoyancyScore = std::numeric_limits<double>::quiet_NaN();
    insight.densityScore = 50.0;
    QVN_COMPARE_NEAR(diagnose(recipe, context).buoyancy01, estimate.liftScore / 100.0, 1e-12);
}

void TestHookbaitPhysicsDiagnosis::targetBlock()
{
    Recipe popup = recipeWith(QStringLiteral("popup"), {"cork_dust:100"}, QStringLiteral("Night"));
    popup.referenceProfileSelection.profileId = QStringLiteral("club");
    popup.referenceProfileSelection.status = ReferenceSelectionStatus::Active;
    HookbaitSetupContext context = cardContext();
    context.versionLabel = QStringLiteral("3");
    context.sourceRevision = QStringLiteral("17");
    HookbaitSetupSnapshot s = diagnose(popup, context);
    QCOMPARE(s.recipeLabel, QStringLiteral("Night"));
    QCOMPARE(s.versionLabel, QStringLiteral("3"));
    QCOMPARE(s.sourceRevision, QStringLiteral("17"));
    // The target profile follows the bait type, while the id of the recipe's selection, "club",
    // appears as the source.
    QCOMPARE(s.targetProfileId, QStringLiteral("popup"));
    QVERIFY(s.targetSelected && s.selectionAvailable);
    QCOMPARE(s.targetSource, QStringLiteral("club"));
    QVERIFY(s.overlayAvailable);
    QVERIFY(s.wafterDiagnosisCode.isEmpty());
    QVERIFY(!s.wafterDiagnosisAvailable);

    context.selectedProfileId = QStringLiteral("mine");
    context.recipeLabel = QStringLiteral("Card title");
    // profileId stays "club" in the recipe; without the active status it is neither reported as
    // the source nor counted as a selection.
    popup.referenceProfileSelection.status = ReferenceSelectionStatus::None;
    s = diagnose(popup, context);
    QCOMPARE(s.recipeLabel, QStringLiteral("Card title"));
    QCOMPARE(s.targetSource, QStringLiteral("mine"));
    QVERIFY(!s.targetSelected); // the id alone is no selection

    // cardContext() enables the wafter diagnosis for pop-ups too, but they get an empty code
    // above. It takes the wafter type to fill it.
    const HookbaitSetupSnapshot wafter = diagnose(recipeWith(QStringLiteral("wafter"), {"fish_meal:500"}));
    QCOMPARE(wafter.targetProfileId, QStringLiteral("wafter"));
    QCOMPARE(wafter.wafterDiagnosisCode, QStringLiteral("wafter_diagnosis"));
    QVERIFY(wafter.wafterDiagnosisEnabled && wafter.wafterDiagnosisAvailable);
}

void TestHookbaitPhysicsDiagnosis::physicsCatalogCollection()
{
    const IngredientIntelligenceMap map = physicsKnowledge();
    Recipe recipe = recipeWith(QStringLiteral("popup"), {"cork_dust:100", "microballoons:50", "fish_meal:0"});
    // A line whose own id is unknown is found under its name's key, and kept under its own key.
    recipe.items << TestSupport::recipeLine(QStringLiteral("Wheat Flour"), 200, QStringLiteral("dry"),
                                            QStringLiteral("my_flour_2024"));
    const BaitPhysics::PhysicsTable catalog = collectHookbaitCatalogIngredients(recipe, &map);
    // fish_meal is known but weighs 0 g, so it is left out. The expected keys are listed in
    // ascending order, which the comparison depends on.
    QCOMPARE(catalog.keys(), (QStringList{"cork_dust", "microballoons", "my_flour_2024"}));

    const Ingredient &cork = catalog.value(QStringLiteral("cork_dust"));
    QVERIFY(cork.buoyancyFactorExplicit);
    QVN_COMPARE_NEAR(cork.buoyancyFactor, 0.30, 1e-12);
    QVERIFY(cork.density.isSet());
    QVN_COMPARE_NEAR(cork.density.valueOr(0.0), 0.24, 1e-12);
    // A density beside no stated buoyancy is the file's default, not physics evidence.
    QVERIFY(!catalog.value(QStringLiteral("microballoons")).density.isSet());
    QCOMPARE(catalog.value(QStringLiteral("my_flour_2024")).name, QStringLiteral("Wheat Flour"));

    // cork_dust is explicit, microballoons estimated and the flour missing, 1 + 1 + 1 = 3. The 0 g
    // fish_meal line is not relevant.
    const HookbaitSetupSnapshot s = diagnoseHookbaitPhysics(recipe, catalog, cardContext());
    QCOMPARE(s.relevantCount, 3);
    QCOMPARE(s.explicitCount, 1);
    QCOMPARE(s.estimatedCount, 1);
    QCOMPARE(s.missingCount, 1); // the flour is matched but has no physics data

    // A null map and an empty one are both accepted and give an empty catalog.
    QVERIFY(collectHookbaitCatalogIngredients(recipe, nullptr).isEmpty());
    const IngredientIntelligenceMap empty;
    QVERIFY(collectHookbaitCatalogIngredients(recipe, &empty).isEmpty());
}

void TestHookbaitPhysicsDiagnosis::evidencePercentages_data()
{
    QTest::addColumn<QList<int>>("counts"); // explicit, estimated, missing, relevant
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<bool>("valid");

    // Each share is 33.33, so rounding down gives 99. The point left over goes to the first of the
    // equal remainders, which makes 34, 33, 33 and keeps the sum at 100.
    QTest::addRow("1/1/1") << QList<int>{1, 1, 1, 3} << QList<int>{34, 33, 33} << true;
    QTest::addRow("2/1/0") << QList<int>{2, 1, 0, 3} << QList<int>{67, 33, 0} << true;
    // 1, 2 and 4 of 7 are 14.29, 28.57 and 57.14. Rounded down they sum to 99, and the missing
    // point goes to the largest remainder, .57, so 28 becomes 29.
    QTest::addRow("1/2/4, largest remainder") << QList<int>{1, 2, 4, 7} << QList<int>{14, 29, 57} << true;
    QTest::addRow("negative count as 0") << QList<int>{-1, 1, 1, 2} << QList<int>{0, 50, 50} << true;
    QTest::addRow("nothing relevant") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0} << false;
    // Validity depends on the relevant count, not on the others. With 0 relevant lines there is
    // nothing to divide by, and an explicit count of 1 still yields zeros.
    QTest::addRow("counts without relevant lines") << QList<int>{1, 0, 0, 0} << QList<int>{0, 0, 0} << false;
}

void TestHookbaitPhysicsDiagnosis::evidencePercentages()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, percents);
    QFETCH(bool, valid);
    HookbaitSetupSnapshot s;
    s.explicitCount = counts[0];
    s.estimatedCount = counts[1];
    s.missingCount = counts[2];
    s.relevantCount = counts[3];
    const HookbaitEvidenceShares shares = hookbaitEvidencePercentages(s);
    QCOMPARE(shares.valid, valid);
    QCOMPARE((QList<int>{shares.explicitPercent, shares.estimatedPercent, shares.missingPercent}), percents);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output included
// after it needs the complete class definition above, because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestHookbaitPhysicsDiagnosis)
#include "TestHookbaitPhysicsDiagnosis.moc"
