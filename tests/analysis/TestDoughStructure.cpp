/*
 * Checks how a dry mix's dough structure is worked out: how ingredient shares, factors and fresh
 * eggs turn into cohesion, thermal set and elasticity figures, a confidence, contribution rows and
 * state words. The earlier tests fill an entry map and a frame by hand and pass both to
 * assessDoughStructure, so the arithmetic can be followed from the literals. Later ones start from
 * a Recipe and go through collectDoughStructureEntries or evaluateDoughStructure, which also
 * covers how the entries are built. The last bool argument selects quick mode, which gives the
 * numbers and rows but leaves the state words empty. Each test builds its own input, so no test
 * depends on another having run.
 */
#include "analysis/insights/DoughStructureEvaluation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// The key doubles as the name, so rows can be recognised by either. The four numbers after binding
// and gluten are, in order, the cohesion, elasticity and thermal factors and the profile
// confidence; all are plain doubles, so a swapped pair still compiles.
DoughStructureEntry entry(const QString &key, double grams, double binding, double gluten, double cohesionFactor,
                          double elasticityFactor, double thermalFactor, double confidence, const QString &mechanism)
{
    DoughStructureEntry e;
    e.key = key;
    e.name = key;
    e.grams = grams;
    e.binding = binding;
    e.gluten = gluten;
    e.cohesionFactor = cohesionFactor;
    e.elasticityFactor = elasticityFactor;
    e.thermalSetFactor = thermalFactor;
    e.profileConfidence = confidence;
    // Confidence has a floor of 0.2, the same value a new entry from doughEntryFor starts with, so
    // a profile confidence of 0 still yields 0.2.
    e.confidence = std::max(0.2, confidence);
    e.mechanism = mechanism;
    return e;
}

// Porosity, leakage, hydration band and water absorption keep their struct defaults here;
// structureStates sets them itself because its expected words depend on them.
DoughStructureFrame frame(double dryGrams, double eggs = 0.0)
{
    DoughStructureFrame f;
    f.totalDryGrams = dryGrams;
    f.freshEggsPerKg = eggs;
    f.baitType = BaitType::Boilie;
    return f;
}

// The tolerance is absolute, so it also works when the expected value is 0.0, where a relative
// comparison such as qFuzzyCompare would need an exact match.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

// Qt Test calls the private slots by name and pairs a slot with its table through the _data
// suffix, so both must be renamed together. The names and types in QFETCH must also match the
// addColumn calls, since a mismatch is found only at run time.
class TestDoughStructure : public QObject
{
    Q_OBJECT

private slots:
    void emptyDryMixIsNotEvaluated();
    void wheatGlutenAlone();
    void freshEggs_data();
    void freshEggs();
    void unresolvedMassLowersConfidence();
    void quickModeLeavesStatesEmpty();
    void contributionOrder();
    void structureStates_data();
    void structureStates();
    void bandScores_data();
    void bandScores();
    void entriesOfARecipe();
    void wheatGlutenFromTheCatalog();
    void hydrationStateFollowsTheWater_data();
    void hydrationStateFollowsTheWater();
};

// Shares are taken of the total dry grams, so a total of 0 must give an unevaluated result with
// zero figures and no rows, even though the map holds a 100 g entry.
void TestDoughStructure::emptyDryMixIsNotEvaluated()
{
    DoughStructureEntryMap entries;
    entries.insert(QStringLiteral("x"), entry(QStringLiteral("x"), 100, 1, 0, 1, 0, 1, 0.9, QStringLiteral("m")));
    const DoughStructureAssessment result = assessDoughStructure(entries, frame(0.0), false);
    QVERIFY(!result.evaluated);
    QVERIFY(result.contributions.isEmpty());
    QCOMPARE(result.cohesionRaw, 0.0);

    DoughStructureEntryMap created;
    // doughEntryFor creates the entry on first use and returns a reference into the map: the key
    // field stays empty for the caller to fill, and the 5 g written through the reference is found
    // again by the second lookup.
    DoughStructureEntry &fresh = doughEntryFor(created, QStringLiteral("k"));
    QCOMPARE(fresh.confidence, 0.2);
    QVERIFY(fresh.key.isEmpty());
    fresh.grams = 5;
    QCOMPARE(doughEntryFor(created, QStringLiteral("k")).grams, 5.0);
}

void TestDoughStructure::wheatGlutenAlone()
{
    DoughStructureEntryMap entries;
    entries.insert(QStringLiteral("wheat_gluten"), entry(QStringLiteral("wheat_gluten"), 1000, 1, 1, 1, 1, 0.72, 0.95,
                                                         QStringLiteral("explicit_wheat_gluten_network")));
    const DoughStructureAssessment r = assessDoughStructure(entries, frame(1000), false);
    QVERIFY(r.evaluated);
    QVN_COMPARE_NEAR(r.cohesionRaw, 1.0, 1e-9);
    // The normalised value levels off instead of growing in proportion: 1.0 / 1.55 fits raw / (raw
    // + 0.55), and so does the 0.75 noted in structureStates, where raw 1.6 gives 1.6 / 2.15 ≈
    // 0.744.
    QVN_COMPARE_NEAR(r.cohesion01, 1.0 / 1.55, 1e-9);
    QVN_COMPARE_NEAR(r.thermalSetRaw, 0.72, 1e-9);
    QVN_COMPARE_NEAR(r.elasticityRaw, 1.0, 1e-9);
    QVN_COMPARE_NEAR(r.ingredientCohesionRaw, 1.0, 1e-9);
    QCOMPARE(r.freshEggEffect, 0.0);
    QVN_COMPARE_NEAR(r.confidence, 0.95, 1e-9);
    QCOMPARE(r.contributions.size(), 3);
    QCOMPARE(r.contributions.first().confidenceBand, 3);
    QCOMPARE(doughWord(r.cohesionState), QStringLiteral("good_cohesion"));
    QCOMPARE(doughWord(r.thermalSetState), QStringLiteral("strong_thermal_set"));
    QCOMPARE(doughWord(r.hydrationState), QStringLiteral("workable"));
}

void TestDoughStructure::freshEggs_data()
{
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("effect");
    // Four eggs give 0.22, or 0.055 each; at that rate seven would give 0.385, so the next row
    // shows the limit of 0.36.
    QTest::addRow("4 eggs") << 4.0 << 0.22;
    QTest::addRow("7 eggs capped") << 7.0 << 0.36;
    QTest::addRow("no eggs") << 0.0 << 0.0;
}

void TestDoughStructure::freshEggs()
{
    QFETCH(double, eggs);
    QFETCH(double, effect);
    DoughStructureEntryMap entries;
    // All three factors are 0, so the maize adds nothing despite its binding of 0.3. Whatever
    // cohesion or elasticity appears below comes from the eggs alone.
    entries.insert(QStringLiteral("maize"), entry(QStringLiteral("maize"), 1000, 0.3, 0, 0, 0, 0, 0.3,
                                                  QStringLiteral("no_structural_mechanism_evidence")));
    const DoughStructureAssessment r = assessDoughStructure(entries, frame(1000, eggs), true);
    QVN_COMPARE_NEAR(r.freshEggEffect, effect, 1e-9);
    if (effect > 0) {
        // Eggs lift the confidence to at least 0.72, although the only dry ingredient has 0.3;
        // without eggs that 0.3 comes through unchanged.
        QVERIFY(r.confidence >= 0.72);
        QVN_COMPARE_NEAR(r.cohesionRaw, effect, 1e-9);
        QVN_COMPARE_NEAR(r.elasticityRaw, 0.2 * effect, 1e-9);
        QCOMPARE(r.contributions.size(), 3);
        QCOMPARE(r.contributions.at(0).id, QStringLiteral("egg_source:fresh"));
        QCOMPARE(r.contributions.at(0).name, QStringLiteral("Fresh eggs"));
        QCOMPARE(doughWord(r.contributions.at(2).kind), QStringLiteral("elasticity"));
        // The row's base holds the full egg effect, while the elasticity total takes only a fifth
        // of it: for 4 eggs, base 0.22 and elasticityRaw 0.044.
        QCOMPARE(r.contributions.at(2).base, effect);
        QCOMPARE(r.ingredientCohesionRaw, 0.0);
    } else {
        QVN_COMPARE_NEAR(r.confidence, 0.3, 1e-9);
        QVERIFY(r.contributions.isEmpty());
    }
}

void TestDoughStructure::unresolvedMassLowersConfidence()
{
    DoughStructureEntryMap entries;
    // Built without entry(), so its confidence is the struct's own default, which the 0.2 in the
    // expected average relies on.
    DoughStructureEntry unresolved;
    unresolved.grams = 500;
    unresolved.mechanism = QStringLiteral("missing_ingredient_id_fail_closed");
    entries.insert(QStringLiteral("__unresolved_1"), unresolved);
    entries.insert(QStringLiteral("egg_albumin"), entry(QStringLiteral("egg_albumin"), 500, 0.9, 0, 0.82, 0.18, 1.0,
                                                        0.95, QStringLiteral("explicit_albumin_heat_set")));
    const DoughStructureAssessment r = assessDoughStructure(entries, frame(1000), true);
    // Confidence is an average weighted by share of the dry mix: 0.5 × 0.2 + 0.5 × 0.95 = 0.575.
    // The unresolved half also dilutes cohesion, to 0.5 × 0.9 × 0.82 = 0.369.
    QVN_COMPARE_NEAR(r.confidence, 0.5 * 0.2 + 0.5 * 0.95, 1e-9);
    QVN_COMPARE_NEAR(r.cohesionRaw, 0.5 * 0.9 * 0.82, 1e-9);
    // No gluten: no elasticity row.
    QCOMPARE(r.contributions.size(), 2);
}

void TestDoughStructure::quickModeLeavesStatesEmpty()
{
    DoughStructureEntryMap entries;
    entries.insert(QStringLiteral("b"), entry(QStringLiteral("b"), 300, 0.8, 0.2, 0.45, 0.0, 0.15, 0.55,
                                              QStringLiteral("explicit_binder_fallback")));
    const DoughStructureAssessment r = assessDoughStructure(entries, frame(1000), true);
    QVERIFY(r.evaluated);
    QVERIFY(doughWord(r.cohesionState).isEmpty());
    QVERIFY(doughWord(r.structureState).isEmpty());
    QVERIFY(doughWord(r.hydrationState).isEmpty());
    QCOMPARE(r.structureStrength, 0.0);
    QCOMPARE(r.structureBalance, 0.0);
    // A confidence of 0.55 falls in band 2, while the 0.95 in wheatGlutenAlone falls in band 3.
    // The band is filled in quick mode too.
    QCOMPARE(r.contributions.first().confidenceBand, 2);
}

void TestDoughStructure::contributionOrder()
{
    // Binding 0.5 and factors 1 give equal cohesion and thermal rows for both ingredients.
    DoughStructureEntryMap entries;
    entries.insert(QStringLiteral("b_key"), entry(QStringLiteral("b_key"), 500, 0.5, 0.5, 1, 1, 1, 0.9, QStringLiteral("m")));
    // Inserted second but expected first, so the result must not depend on insertion order.
    entries.insert(QStringLiteral("a_key"), entry(QStringLiteral("a_key"), 500, 0.5, 0.5, 1, 1, 1, 0.9, QStringLiteral("m")));
    const DoughStructureAssessment quick = assessDoughStructure(entries, frame(1000), true);
    QCOMPARE(quick.contributions.at(0).id, QStringLiteral("a_key"));
    // In quick mode the tied rows are not grouped by kind: the thermal row comes directly after
    // the first cohesion row.
    QCOMPARE(doughWord(quick.contributions.at(1).kind), QStringLiteral("thermal_set"));

    const DoughStructureAssessment full = assessDoughStructure(entries, frame(1000), false);
    QStringList order;
    for (const DoughStructureContribution &row : full.contributions)
        order << doughWord(row.kind) + QLatin1Char('/') + row.id;
    // Each row is worth 0.5 × 0.5 × 1 = 0.25, so only the tie-break shows: full mode orders equal
    // rows by the kind's word, then by id.
    QCOMPARE(order, (QStringList{"dough_cohesion/a_key", "dough_cohesion/b_key", "elasticity/a_key",
                                 "elasticity/b_key", "thermal_set/a_key", "thermal_set/b_key"}));
}

// The same entry is used for every row, so differences in the expected words come only from bait
// type, porosity, leakage and hydration band. At 0.2 / 0.2 a boilie is too closed but a pop-up is
// balanced; at 0.4 / 0.4 a boilie is strong open but a wafter is balanced. Bands 0 and 4 also
// decide the texture word, ahead of the cohesion and elasticity reading that bands 2 and 3 give.
void TestDoughStructure::structureStates_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("porosity");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("structureState");
    QTest::addColumn<QString>("textureState");
    QTest::addColumn<QString>("hydrationState");
    QTest::addRow("boilie too closed") << "boilie" << 0.2 << 0.2 << 2 << "too_closed"
                                       << "high_cohesion_low_elasticity" << "workable";
    QTest::addRow("boilie strong open") << "boilie" << 0.4 << 0.4 << 3 << "strong_open"
                                        << "high_cohesion_low_elasticity" << "soft";
    // The spaces and mixed case check that baitTypeFromText trims its input and ignores case.
    QTest::addRow("popup never too closed") << " PopUp " << 0.2 << 0.2 << 0 << "balanced" << "firm_dry" << "too_dry";
    QTest::addRow("wafter wet") << "wafter" << 0.4 << 0.4 << 4 << "balanced" << "wet_sticky" << "wet_sticky";
}

void TestDoughStructure::structureStates()
{
    QFETCH(QString, baitType);
    QFETCH(double, porosity);
    QFETCH(double, leakage);
    QFETCH(int, band);
    QFETCH(QString, structureState);
    QFETCH(QString, textureState);
    QFETCH(QString, hydrationState);
    // Strong heat-set binder: cohesion01 ≈ 0.75, thermal01 ≈ 0.78, elasticity01 ≈ 0.12 → strength ≈ 0.6.
    DoughStructureEntryMap entries;
    entries.insert(QStringLiteral("egg_albumin"), entry(QStringLiteral("egg_albumin"), 1000, 1.0, 0.4, 1.6, 0.18, 2.0,
                                                        0.95, QStringLiteral("explicit_albumin_heat_set")));
    DoughStructureFrame f = frame(1000);
    f.baitType = baitTypeFromText(baitType);
    f.porosityScore = porosity;
    f.leakageScore = leakage;
    f.hydrationBand = band;
    f.waterAbsorption = 1.0;
    const DoughStructureAssessment r = assessDoughStructure(entries, f, false);
    QVERIFY2(r.structureStrength > 0.62 && r.structureStrength < 0.66, qPrintable(QString::number(r.structureStrength)));
    QCOMPARE(doughWord(r.structureState), structureState);
    QCOMPARE(doughWord(r.textureState), textureState);
    QCOMPARE(doughWord(r.hydrationState), hydrationState);
    QCOMPARE(doughWord(r.cohesionState), QStringLiteral("very_high_cohesion"));
    QCOMPARE(doughWord(r.thermalSetState), QStringLiteral("strong_thermal_set"));
}

void TestDoughStructure::bandScores_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("expected");
    QTest::addRow("inside") << 0.5 << 0.4 << 0.74 << 1.0;
    QTest::addRow("on low edge") << 0.4 << 0.4 << 0.74 << 1.0;
    // Below the band the score falls in proportion to the low edge: 0.2 / 0.4 = 0.5.
    QTest::addRow("below") << 0.2 << 0.4 << 0.74 << 0.5;
    // Above the band it falls in a straight line to 0 at x = 1: 1 − (0.87 − 0.74) / (1 − 0.74) =
    // 0.5.
    QTest::addRow("above") << 0.87 << 0.4 << 0.74 << 0.5;
    // x is raised to 0 first, which lies inside a band starting at 0, so no division by the zero
    // low edge is needed. The next row does the same for a high edge of 1, where 1 − high would be
    // 0.
    QTest::addRow("zero low") << -1.0 << 0.0 << 0.5 << 1.0;
    QTest::addRow("high at 1") << 1.0 << 0.2 << 1.0 << 1.0;
    // x is cut to 1 before scoring, giving 1 − 0.4 / 0.4 = 0; an unclamped 3.0 would give −5 by
    // the same formula.
    QTest::addRow("x above 1 clamped") << 3.0 << 0.2 << 0.6 << 0.0;
}

void TestDoughStructure::bandScores()
{
    QFETCH(double, x);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, expected);
    QVERIFY2(near(bandScore(x, low, high), expected), qPrintable(QString::number(bandScore(x, low, high))));
}

void TestDoughStructure::entriesOfARecipe()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("semolina"), knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QString(),
                                                     QStringLiteral("cereal")));
    // Lines sharing an id merge into one entry, with 300 + 200 = 500 g and the first line's name.
    // Lines with an empty id stay apart under numbered keys, and the number counts only such
    // lines, so Loose B gets 2 although it is the fourth line. The flavour line and the zero-gram
    // line produce no entry.
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 300},
                                {"", "Loose A", "dry", 100},
                                {"semolina", "Semolina again", "dry", 200},
                                {"", "Loose B", "dry", 50},
                                {"ignored", "A flavour line", "flavour", 100},
                                {"nothing", "Zero grams", "dry", 0}});
    const DoughStructureEntryMap entries = collectDoughStructureEntries(recipe, &map, InsightConfig{});
    QCOMPARE(entries.keys(), (QStringList{"__unresolved_1", "__unresolved_2", "semolina"}));
    const DoughStructureEntry &semolina = entries.value(QStringLiteral("semolina"));
    QCOMPARE(semolina.grams, 500.0);
    QCOMPARE(semolina.name, QStringLiteral("Semolina"));
    QCOMPARE(semolina.binding, 0.6);
    QCOMPARE(semolina.mechanism, QStringLiteral("explicit_cereal_starch_system"));
    QCOMPARE(semolina.confidence, 0.9);
    const DoughStructureEntry &loose = entries.value(QStringLiteral("__unresolved_2"));
    QCOMPARE(loose.name, QStringLiteral("Loose B"));
    QCOMPARE(loose.mechanism, QStringLiteral("missing_ingredient_id_fail_closed"));
    QCOMPARE(loose.binding, 0.0);
    QCOMPARE(loose.confidence, 0.2);
}

// Repeats the figures of wheatGlutenAlone, but here the factors 1, 1 and 0.72 are not supplied:
// they have to be derived from the catalog ingredient.
void TestDoughStructure::wheatGlutenFromTheCatalog()
{
    Ingredient gluten;
    gluten.id = QStringLiteral("wheat_gluten");
    gluten.name = QStringLiteral("Wheat Gluten");
    gluten.binding.set(1.0);
    gluten.gluten.set(1.0);
    const IngredientCatalog catalog{gluten};
    InsightConfig config;
    // The config holds only a pointer, so the catalog must outlive each evaluation that uses it.
    config.catalog = &catalog;
    const Recipe recipe = makeRecipe({{"wheat_gluten", "Gluten", "dry", 1000}});
    const DoughStructureAssessment r = evaluateDoughStructure(recipe, {}, config, RecipeCompositionInsight{}, 1000.0, true);
    QVN_COMPARE_NEAR(r.cohesionRaw, 1.0, 1e-9);
    QVN_COMPARE_NEAR(r.cohesion01, 1.0 / 1.55, 1e-9);
    QVN_COMPARE_NEAR(r.thermalSetRaw, 0.72, 1e-9);
    QVN_COMPARE_NEAR(r.elasticityRaw, 1.0, 1e-9);
    QCOMPARE(r.contributions.first().mechanism, QStringLiteral("explicit_wheat_gluten_network"));
    QVERIFY(!evaluateDoughStructure(recipe, {}, config, RecipeCompositionInsight{}, 0.0, true).evaluated);
}

// Water is given per kg of dry mix, so 520 ml on 1000 g is 52 percent. The limits depend on the
// bait: that amount is dry_firm for a boilie but already soft for a pop-up.
void TestDoughStructure::hydrationStateFollowsTheWater_data()
{
    QTest::addColumn<double>("water");
    QTest::addColumn<QString>("bait");
    QTest::addColumn<QString>("state");
    // addRow takes a printf-style format, so a literal percent sign in a row name would have to be
    // doubled.
    QTest::addRow("30 percent boilie") << 300.0 << "boilie" << "too_dry";
    QTest::addRow("52 percent boilie") << 520.0 << "boilie" << "dry_firm";
    QTest::addRow("56 percent boilie") << 560.0 << "boilie" << "workable";
    QTest::addRow("62 percent boilie") << 620.0 << "boilie" << "soft";
    QTest::addRow("70 percent boilie") << 700.0 << "boilie" << "wet_sticky";
    QTest::addRow("52 percent pop-up") << 520.0 << "popup" << "soft";
}

void TestDoughStructure::hydrationStateFollowsTheWater()
{
    QFETCH(double, water);
    QFETCH(QString, bait);
    QFETCH(QString, state);
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 1000}});
    recipe.extraWaterMlPerKg = water;
    recipe.baitType = baitTypeFromText(bait);
    const DoughStructureAssessment r =
        evaluateDoughStructure(recipe, {}, InsightConfig{}, RecipeCompositionInsight{}, 1000.0, false);
    QCOMPARE(doughWord(r.hydrationState), state);
}

// Supplies a main() with a QCoreApplication, so the tests need no display. The moc include after
// it is required because the Q_OBJECT class is defined in this .cpp, and it must come after the
// class definition.
QTEST_GUILESS_MAIN(TestDoughStructure)
#include "TestDoughStructure.moc"
