/*
 * Runs runCompositionCore on small recipes built in code and compares scores, trace members and
 * texts with values worked out by hand. Most tests share one recipe and one knowledge snapshot, so
 * a changed rule shows up both in a final score and in the trace term behind it. The data flows
 * one way: recipe and snapshot go in through the config, an insight and a trace come out, and the
 * tests read both. Other tests vary the recipe to pin scaling, merging, capping, bad input, the
 * reduced pass and the log switches, and the last one goes through analyzeComposition. No test
 * depends on an earlier one.
 */
#include "analysis/insights/BehaviourTimeline.h"
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/RecipeInsightsService.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>
#include <limits>

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// The worked example: 600 g semolina and 400 g whey protein, no eggs, no
// liquids, no catalog, against a two-record knowledge snapshot. Every
// expected value below was worked out by hand from the rules.
SharedAnalysisDataSnapshot::Ptr workedSnapshot()
{
    // The numbers reach the scores as weight times record value. Semolina weighs 0.315 and whey
    // 0.35, so the first argument gives 0.315 × 0.6 + 0.35 × 0.3 = 0.294, the binding effect sum,
    // and the second gives 0.315 × 0.2 + 0.35 × 0.8 = 0.343, the weighted solubility. Changing one
    // record value therefore moves many expectations in this file.
    IngredientIntelligenceMap map;
    IngredientIntelligence semolina = knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QStringLiteral("Cereal"),
                                                QStringLiteral("cereal"));
    // Gluten has to be on the record before insert stores it in the map.
    semolina.gluten = 0.2;
    map.insert(QStringLiteral("semolina"), semolina);
    map.insert(QStringLiteral("whey_protein"),
               knowledge(0.3, 0.8, 0.85, 0.05, 0.5, -1.0, 0.5, 0.3, QStringLiteral("Milk Protein"),
                         QStringLiteral("milk, protein")));
    return SharedAnalysisDataSnapshot::create(map);
}

Recipe workedRecipe()
{
    // The dry lines add up to exactly 1000 g, so scaling to one kilogram leaves them unchanged and
    // the shares are simply 0.6 and 0.4.
    return makeRecipe({{"semolina", "Semolina", "dry", 600}, {"whey_protein", "Whey Protein", "dry", 400}});
}

bool near(double actual, double expected, double tolerance = 1e-4)
{
    // The limit is inclusive. A NaN on either side makes the comparison false, so a NaN score
    // fails the check instead of slipping through.
    return std::abs(actual - expected) <= tolerance;
}

QString pair(double actual, double expected)
{
    // Nine significant digits show a deviation just past the 1e-4 tolerance even for scores around
    // 40, where a default six-digit format would hide most of it.
    return QStringLiteral("actual %1, expected %2").arg(actual, 0, 'g', 9).arg(expected, 0, 'g', 9);
}

// This is a macro so that QVERIFY2 can return from the test function itself and report the line of
// the failing check. QCOMPARE would be too strict here, as its relative tolerance for doubles is
// far finer than the six decimals of the hand-worked values. Both arguments appear twice in the
// expansion, so they must have no side effects.
#define QCOMPARE_NEAR(actual, expected)                                                                              \
    QVERIFY2(near((actual), (expected)), qPrintable(pair((actual), (expected))))

bool allFinite(const RecipeCompositionInsight &i)
{
    // Covers just the scores listed here. A new score has to be added to the list before a NaN or
    // an infinity in it is noticed.
    for (double v : {i.bindingScore, i.solubilityScore, i.digestibilityScore, i.hardnessScore, i.leakageScore,
                     i.oilScore, i.porosityScore, i.attractionScore, i.structureScore, i.synergyScore,
                     i.digestibilityConfidence, i.waterAbsorptionScore, i.hydrationDemand})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

class TestCompositionCore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots in order of declaration and pairs a slot with the one of the same
    // name ending in _data, which fills its rows. Both have to be slots, or the rows are not
    // found.
    void workedExampleScores();
    void workedExampleTexts();
    void scoreTraces_data();
    void scoreTraces();
    void timelineReadsTheRecipesEggs_data();
    void timelineReadsTheRecipesEggs();
    void dryMixIsScaledToOneKilogram();
    void recipesWithoutDryMixGiveTheDefault_data();
    void recipesWithoutDryMixGiveTheDefault();
    void linesOfOneIngredientMerge();
    void influenceWeightIsCapped();
    void heavilyPenalisedRecipeStaysFinite();
    void structureOnlyPass();
    void diagnosticLinesFollowTheirSwitch();
    void entryRunsTheCoreForBoilies();
};

void TestCompositionCore::workedExampleScores()
{
    // The flags true and false select the full boilie pass; structureOnlyPass swaps them to get
    // the reduced one.
    const CoreAnalysisResult result =
        runCompositionCore(workedRecipe(), {}, configFor(workedSnapshot()), true, false);
    // Checked first because a recipe without dry mix returns a default insight with this flag
    // false, and the score checks would then fail without showing the cause.
    QVERIFY(result.traceWritten);
    const RecipeCompositionInsight &i = result.insight;
    // Two trace terms make this score: 0.24 × 0.294 = 0.07056 from the binding effects and 0.5 ×
    // 0.3426 = 0.1713 from the structural base. The egg term is zero, as the recipe has no eggs.
    QCOMPARE_NEAR(i.bindingScore, 0.24186);
    QCOMPARE_NEAR(i.hardnessScore, 0.64873);
    QCOMPARE_NEAR(i.digestibilityScore, 0.720774);
    QCOMPARE_NEAR(i.digestibilityConfidence, 0.9);
    QCOMPARE_NEAR(i.solubilityScore, 0.19685);
    QCOMPARE_NEAR(i.porosityScore, 0.267683);
    QCOMPARE_NEAR(i.leakageScore, 0.252246);
    QCOMPARE_NEAR(i.oilScore, 5.2 / 15.0);
    QCOMPARE_NEAR(i.waterAbsorptionScore, 0.231);
    QCOMPARE_NEAR(i.hydrationDemand, 0.36);
    // On a scale of 0 to 100, unlike the scores above. The weighted parts are about 18.16 from
    // hardness, 10.64 from binding, 7.12 from density, 1.85 from water absorption and 2.01 from
    // low solubility, together about 39.78. structureOnlyPass spells the formula out.
    QCOMPARE_NEAR(i.structureScore, 39.7810);
    QCOMPARE_NEAR(i.ingredientDensityIndex, 0.3955);
    // The expected value is given to three decimals, which is coarser than the 1e-4 of
    // QCOMPARE_NEAR, so this check brings its own tolerance.
    QVERIFY2(near(i.attractionScore, 29.460, 0.002), qPrintable(pair(i.attractionScore, 29.460)));
    QCOMPARE_NEAR(i.synergyScore, 0.03);
    QCOMPARE(i.bindingText, QStringLiteral("Low"));
    QCOMPARE(i.solubilityText, QStringLiteral("Low"));
    QCOMPARE(i.digestibilityText, QStringLiteral("High"));
    QCOMPARE(i.digestibilityConfidenceText, QStringLiteral("High"));
    QCOMPARE(i.hardnessText, QStringLiteral("Firm"));
    QCOMPARE(i.leakageText, QStringLiteral("Low"));
    QCOMPARE(i.oilText, QStringLiteral("Low"));
    QCOMPARE(i.porosityText, QStringLiteral("Low"));
    QCOMPARE(i.baitStyleId, QStringLiteral("milk_protein"));
    QCOMPARE(i.fishmealShare, 0.0);

    // Semolina counts in two groups: its 60 % splits into 0.35 × 60 = 21 for binder and 0.65 × 60
    // = 39 for cereal. Whey keeps its 40 undivided, and the three add up to 100.
    QCOMPARE(i.roleGroupPercentages.size(), 3);
    const QList<InsightShare> roles = i.roleGroupPercentages;
    QCOMPARE(roles.at(0).first, QStringLiteral("binder"));
    QCOMPARE_NEAR(roles.at(0).second, 21.0);
    QCOMPARE_NEAR(roles.at(1).second, 39.0);
    QCOMPARE_NEAR(roles.at(2).second, 40.0);

    // Sorted by share, largest first: whey hits the 0.35 cap, semolina 0.315.
    QCOMPARE(i.ingredientShares.size(), 2);
    QCOMPARE(i.ingredientShares.at(0).first, QStringLiteral("whey_protein"));
    QCOMPARE_NEAR(i.ingredientShares.at(0).second, 35.0);
    QCOMPARE_NEAR(i.ingredientShares.at(1).second, 31.5);

    const DoughStructureAssessment &dough = i.doughStructure;
    QVERIFY(dough.evaluated);
    // The raw dough sums are the same numbers as the cohesion and thermal sums in the hardness
    // trace, 0.3096 and 0.3456, so a rule change there must be carried into both expectations.
    QCOMPARE_NEAR(dough.cohesionRaw, 0.3096);
    QCOMPARE_NEAR(dough.thermalSetRaw, 0.3456);
    QCOMPARE_NEAR(dough.elasticityRaw, 0.0144);
    QCOMPARE_NEAR(dough.confidence, 0.868);
    QCOMPARE(doughWord(dough.cohesionState), QStringLiteral("moderate_cohesion"));
    QCOMPARE(doughWord(dough.thermalSetState), QStringLiteral("moderate_thermal_set"));
    QCOMPARE(doughWord(dough.hydrationState), QStringLiteral("too_dry"));
    QCOMPARE(doughWord(dough.textureState), QStringLiteral("firm_dry"));
    QCOMPARE(doughWord(dough.structureState), QStringLiteral("weak"));
    QCOMPARE_NEAR(dough.structureStrength, 0.298352);
    // The mean of four parts: 1.0, then three values each divided by a reference, about 0.948,
    // 0.746 and 0.956. The result is about 0.912. Written out this way, the expectation shows
    // which part has moved.
    QCOMPARE_NEAR(dough.structureBalance, (1.0 + 0.360167 / 0.38 + 0.298352 / 0.4 + 0.267683 / 0.28) / 4.0);
    QCOMPARE(dough.contributions.first().id, QStringLiteral("semolina"));
    QCOMPARE(doughWord(dough.contributions.first().kind), QStringLiteral("thermal_set"));

    const StyleArchetypeSuitability &fit = i.styleArchetypeSuitability;
    QVERIFY(fit.computed);
    QCOMPARE(fit.fitPoints, 10.0);
    // The 40 % of whey lies inside the range of 30 to 55 that the reason names.
    QCOMPARE(fit.styleFitReasons, QStringList{QStringLiteral("milk_preferred_share_30_55")});
    QCOMPARE(fit.legacyStyleFactor, 1.05);
}

void TestCompositionCore::workedExampleTexts()
{
    const RecipeCompositionInsight i =
        runCompositionCore(workedRecipe(), {}, configFor(workedSnapshot()), true, false).insight;
    // Whole lists are compared, so wording, order and number of lines are all fixed. The extra
    // parentheses around lists of several strings are needed because the preprocessor would take
    // the commas inside the braces as separators between macro arguments.
    QCOMPARE(i.warnings, (QStringList{"Mix lacks strong binder", "Weak point detected: Soluble trigger density is very low",
                                      "Weak point detected: Energy density is low which may limit feeding duration"}));
    QCOMPARE(i.performanceWarnings, QStringList{"Attraction release is slow. Signal release may take longer."});
    QCOMPARE(i.formulationSuggestions,
             (QStringList{"Protein sources dominate the mix. Adding birdfood or semolina may improve texture",
                          "Non-fishmeal profile detected. Marine proteins could add amino complexity, but are "
                          "optional for this bait style.",
                          "Milk protein mixes usually require structural binders such as semolina"}));
    // The solubility of 0.19685 is about 0.15 below the 0.35 at which this suggestion stops, which
    // agrees with the 15 % in the text.
    QCOMPARE(i.optimizationSuggestions,
             (QStringList{"Increase soluble ingredients by approximately 15% (yeast extract, liver powder, hydrolysates)",
                          "Energy density is low. Consider adding 3% fish oil or salmon oil"}));
    QVERIFY(i.ingredientConflicts.isEmpty());
    QCOMPARE(i.behaviourInsights,
             (QStringList{"Seasonal performance: Good all-season bait (spring / autumn)",
                          "Feeding strategy: Balanced bait profile",
                          "Water type suitability: Versatile bait suitable for most waters",
                          "Release profile: Attraction release is slow. Durable structure may hold signals longer.",
                          "Bait style the scores are calibrated for: Milk Protein", "0 min → Initial water contact",
                          "30 min → Slow initial leakage", "2 h → Controlled attraction release",
                          "6 h → Significant softening", "12 h → Advanced softening / partial breakdown risk",
                          "24 h+ → May lose structure depending on conditions",
                          // The section holds twelve lines; the rolling behaviour falls off the end.
                          "Timeline estimates attraction release and softening, not guaranteed physical "
                          "disintegration."}));
    QCOMPARE(i.attractionDetails,
             (QStringList{"Whey Protein contributes to solubility", "Attraction diffusion: Slow attraction diffusion",
                          "Soluble trigger density: Low soluble trigger density",
                          "Consider soluble ingredients to improve leakage (e.g. liver powder, yeast, hydrolysates)"}));
    QCOMPARE(i.nutritionDetails,
             (QStringList{"Whey Protein supports digestible protein content", "Protein base of the mix is strong",
                          "Energy profile: Moderate energy foodbait",
                          "Protein base: Milk proteins dominate the nutritional base",
                          "Energy density: Low energy density bait", "Milk protein synergy improves digestibility"}));
    // The two influence lines relate each capped weight to their sum: 0.35 / 0.665 = 52.6 % for
    // whey and 0.315 / 0.665 = 47.4 % for semolina. Whey leads although the recipe holds more
    // semolina.
    QCOMPARE(i.structureDetails,
             (QStringList{"Binder base: light", "Boilie firmness after boiling: Firm", "Recommended eggs: 7.2 (~398 ml liquid phase)",
                          "Boilie recommendation: structural baseline (~7 eggs) with small hydration adjustment and "
                          "dry-mix load (binder/cereal, protein, birdfood, fiber); light binding/oil trim → 7.2 eggs "
                          "(~398 ml liquid phase).",
                          "Binding & matrix: Dough Moderate cohesion · Heat set Moderate · Finished matrix Weak",
                          "Primary dough cohesion: Semolina, Whey Protein",
                          "Primary heat-set support: Semolina, Whey Protein",
                          "Suggested binders: egg albumin, wheat gluten, blood plasma",
                          "whey protein drives 52.6% of recipe functional influence",
                          "semolina drives 47.4% of recipe functional influence"}));
    QCOMPARE(i.nutritionNotes,
             QStringList{"Soluble trigger level is low. Consider yeast extract, liver powder or hydrolysates."});
    // The run gets an empty inventory, so a suggested ingredient is also reported as missing, and
    // there are no prices from which cost shares could be made.
    QCOMPARE(i.suggestedIngredients, QStringList{"Brewers Yeast"});
    QCOMPARE(i.missingInventoryIngredients, QStringList{"Brewers Yeast"});
    QVERIFY(i.costShares.isEmpty());
}

void TestCompositionCore::scoreTraces_data()
{
    QTest::addColumn<QString>("section");
    // An index into the array of the named section. scoreTraces builds an array in the same order,
    // so a member added or moved here must be added or moved there too.
    QTest::addColumn<int>("member");
    QTest::addColumn<double>("expected");
    // Binding: effect sum, structural base, shares, eggs, release, penalty, terms, score.
    const double binding[] = {0.294, 0.3426, 0.21, 0.39, 0.0, 0.0, 0.0, 0.0, 0.0, 0.07056, 0.1713, 0.0, 0.24186, 0.24186};
    // The bound equals the number of entries in the array above, as do the bounds of the loops
    // below. A larger bound would read past the end here and in scoreTraces.
    for (int m = 0; m < 14; ++m)
        QTest::addRow("binding %d", m) << "binding" << m << binding[m];
    // The last member is the sum of the two before it: 0.0768 + 0.12005 = 0.19685, where 0.12005
    // is 0.35 × the weighted sum 0.343. The signal members are zero for this recipe.
    const double solubility[] = {0.343, 0.0, 0.0, 0.0, 0.0, 0.0768, 0.12005, 0.19685};
    for (int m = 0; m < 8; ++m)
        QTest::addRow("solubility %d", m) << "solubility" << m << solubility[m];
    // Penalties are stored with their minus sign, so the first six members simply add up: 0.22658
    // − 0.053704 − 0.011379 = 0.161497. The final score is larger because the clamped sum is still
    // mapped to a curve afterwards.
    const double leakage[] = {0.066929, 0.05236, 0.074951, 0.03234, -0.053704, -0.011379, 0.161497, 0.161497, 0.252246};
    for (int m = 0; m < 9; ++m)
        QTest::addRow("leakage %d", m) << "leakage" << m << leakage[m];
    // Members 6, 7, 9 and 10 form the raw value: 0.080598 + 0.145088 + 0.03426 + 0.0198 =
    // 0.279746. It appears twice, once before and once after the score derived from it, because
    // the trace records both clamping steps.
    const double hardness[] = {0.3096,   0.360167, 0.3456,   0.385887, 0.0, 0.3426, 0.080598, 0.145088, 0.0,
                               0.03426, 0.0198,   0.0,      0.0,      0.6, 0.279746, 0.64873, 0.279746};
    for (int m = 0; m < 17; ++m)
        QTest::addRow("hardness %d", m) << "hardness" << m << hardness[m];
    // The mean of 0.757895 and the adjustment of −0.035316 give the raw value 0.722579; the score
    // ends slightly below it at 0.720774.
    const double digestibility[] = {0.757895, -0.035316, 1.0, 0.722579, 0.720774, 0.9};
    for (int m = 0; m < 6; ++m)
        QTest::addRow("digestibility %d", m) << "digestibility" << m << digestibility[m];
}

void TestCompositionCore::scoreTraces()
{
    QFETCH(QString, section);
    QFETCH(int, member);
    QFETCH(double, expected);
    const CoreScoreTrace t =
        runCompositionCore(workedRecipe(), {}, configFor(workedSnapshot()), true, false).trace;
    // Digestibility is an optional part of the trace. A failed check returns here, before the last
    // branch dereferences it.
    QVERIFY(t.digestibility.has_value());
    // Starting from NaN makes the final comparison fail if a branch were to leave the value unset.
    double actual = std::numeric_limits<double>::quiet_NaN();
    if (section == QLatin1String("binding")) {
        const BindingTrace &b = t.binding;
        // Same order as the binding array in scoreTraces_data; the position is the sole link
        // between a traced member and its expected value.
        const double v[] = {b.bindingEffectSum, b.structuralBase, b.binderShare,   b.cerealShare,   b.fiberShare,
                            b.eggContribution,  b.eggFactor,      b.liquidRelease, b.liquidPenalty, b.bindingTerm,
                            b.structureTerm,    b.eggTerm,        b.termsClamped,  b.bindingScore};
        actual = v[member];
    } else if (section == QLatin1String("solubility")) {
        const SolubilityTrace &s = t.solubility;
        const double v[] = {s.weightedSum,  s.solubleSignal,       s.attractorTerm, s.microAttractorTerm,
                            s.signalBlend, s.digestiveSignalTerm, s.baseBlend,     s.solubilityScore};
        actual = v[member];
    } else if (section == QLatin1String("leakage")) {
        const LeakageTrace &l = t.leakage;
        const double v[] = {l.solubilityTerm,   l.leakageSumTerm, l.porosityTerm,    l.waterAbsorptionTerm, l.structurePenalty,
                            l.oilPenalty,       l.rawClamped,     l.rawClampedAgain, l.leakageScore};
        actual = v[member];
    } else if (section == QLatin1String("hardness")) {
        const HardnessTrace &h = t.hardness;
        const double v[] = {h.cohesionSum, h.cohesionRatio, h.thermalSum,   h.thermalRatio,           h.eggContribution,
                            h.structuralBase, h.cohesionTerm, h.thermalTerm, h.eggTerm,               h.baseTerm,
                            h.ingredientHardnessTerm, h.liquidPenalty, h.liquidLoad, h.hardnessGramsShare,
                            h.rawClamped, h.hardnessScore, h.rawClampedAgain};
        actual = v[member];
    } else {
        // This branch takes every section name not matched above. Its extra checks on label and
        // sources run again for each of the six digestibility rows.
        const DigestibilityTrace &d = *t.digestibility;
        const double v[] = {d.meanDigestibility,  d.meanAdjustment,       d.cerealFactor,
                            d.rawClamped,          d.digestibilityScore,   d.digestibilityConfidence};
        actual = v[member];
        QCOMPARE(d.confidenceLabel, QStringLiteral("High"));
        // One source for each ingredient line of the recipe.
        QCOMPARE(d.sources.size(), 2);
        // The contributions are rescaled to add up to the score.
        QCOMPARE_NEAR(d.sources.at(0).contribution + d.sources.at(1).contribution, 0.720774);
        QCOMPARE(d.sources.at(0).source, QStringLiteral("EXPLICIT"));
    }
    QCOMPARE_NEAR(actual, expected);
}

// The core hands the timeline the egg system it found for the scores; the
// egg and dough lines must be those of the recipe's own eggs.
void TestCompositionCore::timelineReadsTheRecipesEggs_data()
{
    // The rows cover eggs given per kilogram, eggs given as a dry powder line, both together and
    // neither, so each way of finding the egg system is exercised.
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<bool>("eggPowder");
    QTest::addRow("no eggs") << 0.0 << false;
    QTest::addRow("six fresh eggs") << 6.0 << false;
    QTest::addRow("egg powder") << 0.0 << true;
    QTest::addRow("fresh eggs and egg powder") << 4.0 << true;
}

void TestCompositionCore::timelineReadsTheRecipesEggs()
{
    QFETCH(double, eggsPerKg);
    QFETCH(bool, eggPowder);
    // The 40 g of egg powder replace 40 g of semolina. The dry mix stays at 1000 g in both
    // variants, so no scaling comes into play.
    Recipe recipe = eggPowder ? makeRecipe({{"semolina", "Semolina", "dry", 560},
                                            {"whey_protein", "Whey Protein", "dry", 400},
                                            {"whole_egg_powder", "Whole egg powder", "dry", 40}},
                                           eggsPerKg)
                              : makeRecipe({{"semolina", "Semolina", "dry", 600},
                                            {"whey_protein", "Whey Protein", "dry", 400}},
                                           eggsPerKg);
    const InsightConfig config = configFor(workedSnapshot());
    const CoreAnalysisResult result = runCompositionCore(recipe, {}, config, true, false);
    const RecipeCompositionInsight &analysed = result.insight;
    // The copy keeps the finished scores, so the timeline called on its own starts from the same
    // numbers as inside the core. The two lists are cleared to leave just the lines that this call
    // writes.
    RecipeCompositionInsight alone = analysed;
    alone.behaviourInsights.clear();
    alone.structureDetails.clear();
    buildBehaviourTimeline(alone, recipe, {}, config, QString());
    // Without this check an empty list would let the loop below pass without comparing anything.
    QVERIFY(!alone.structureDetails.isEmpty());
    // The test asks for containment, not equality, because the core adds further structure lines,
    // such as the influence shares. std::as_const keeps the range loop from detaching the shared
    // list.
    for (const QString &line : std::as_const(alone.structureDetails))
        QVERIFY2(analysed.structureDetails.contains(line),
                 qPrintable(line + QStringLiteral("\n---\n") + analysed.structureDetails.join(QLatin1Char('\n'))));
}

void TestCompositionCore::dryMixIsScaledToOneKilogram()
{
    const SharedAnalysisDataSnapshot::Ptr snapshot = workedSnapshot();
    Recipe full = makeRecipe({{"semolina", "Semolina", "dry", 600},
                              {"whey_protein", "Whey Protein", "dry", 400},
                              {"fish_oil", "Fish Oil", "liquid", 30}});
    // 510 + 340 = 850 g of dry mix. Scaled by 1000 / 850 the lines become 600 and 400 g, the same
    // as in the full recipe.
    Recipe scaled = makeRecipe({{"semolina", "Semolina", "dry", 510},
                                {"whey_protein", "Whey Protein", "dry", 340},
                                {"fish_oil", "Fish Oil", "liquid", 30}});
    const CoreAnalysisResult a = runCompositionCore(full, {}, configFor(snapshot), true, false);
    const CoreAnalysisResult b = runCompositionCore(scaled, {}, configFor(snapshot), true, false);
    // Scores and one trace member are compared between the two runs, not with fixed numbers, so
    // the tolerance can be as tight as 1e-9 and just absorbs rounding from the scaling.
    const std::initializer_list<std::pair<double, double>> values = {
        {a.insight.bindingScore, b.insight.bindingScore},
                               {a.insight.hardnessScore, b.insight.hardnessScore},
                               {a.insight.leakageScore, b.insight.leakageScore},
                               {a.insight.solubilityScore, b.insight.solubilityScore},
                               {a.insight.digestibilityScore, b.insight.digestibilityScore},
                               {a.insight.attractionScore, b.insight.attractionScore},
                               {a.trace.binding.liquidRelease, b.trace.binding.liquidRelease}};
    for (const auto &[x, y] : values)
        QVERIFY2(near(x, y, 1e-9), qPrintable(pair(y, x)));
    QCOMPARE(a.insight.structureDetails, b.insight.structureDetails);
    // The liquid line keeps its 30 g: 0.35 × 30 / 1000 with the fish oil's id.
    QCOMPARE_NEAR(b.trace.binding.liquidRelease, 0.0105);
}

void TestCompositionCore::recipesWithoutDryMixGiveTheDefault_data()
{
    // The word is turned into a line type for the first line. The row without lines ignores it.
    QTest::addColumn<QString>("firstKind");
    QTest::addColumn<bool>("withLines");
    QTest::addRow("no lines") << "dry" << false;
    QTest::addRow("liquids only") << "liquid" << true;
    QTest::addRow("flavours and liquids only") << "flavour" << true;
}

void TestCompositionCore::recipesWithoutDryMixGiveTheDefault()
{
    QFETCH(QString, firstKind);
    QFETCH(bool, withLines);
    Recipe recipe;
    if (withLines) {
        // The recipe starts with a dry line, and the type is replaced afterwards. The 600 g thus
        // stay in the recipe but no longer count as dry mix.
        recipe = makeRecipe({{"semolina", "Semolina", "dry", 600}, {"whey_protein", "Whey Protein", "liquid", 40}});
        recipe.items[0].type = recipeLineTypeFromWord(firstKind);
    }
    const CoreAnalysisResult result =
        runCompositionCore(recipe, {}, configFor(workedSnapshot()), true, false);
    QVERIFY(!result.traceWritten);
    QCOMPARE(result.insight.bindingScore, 0.0);
    // The default demand is 0.55, not zero, and differs from the 0.36 of the worked example, so it
    // shows that the early return left the insight untouched.
    QCOMPARE(result.insight.hydrationDemand, 0.55);
    QVERIFY(result.insight.behaviourInsights.isEmpty());
    QVERIFY(result.insight.ingredientShares.isEmpty());
}

void TestCompositionCore::linesOfOneIngredientMerge()
{
    const SharedAnalysisDataSnapshot::Ptr snapshot = workedSnapshot();
    // The semolina lines add up to the 600 g of the worked example. Their names differ, so the
    // merge has to go by ingredient id and line type.
    const Recipe split = makeRecipe({{"semolina", "Semolina", "dry", 400},
                                     {"whey_protein", "Whey Protein", "dry", 400},
                                     {"semolina", "Semolina (second bag)", "dry", 200},
                                     {"whey_protein", "Whey Protein", "liquid", 20}});
    const RecipeCompositionInsight i =
        runCompositionCore(split, {}, configFor(snapshot), true, false).insight;
    // Two dry semolina lines make one analysed line; dry and liquid whey stay apart.
    QCOMPARE(i.ingredientShares.size(), 3);
    // Stays at zero if no share carries the id, which then fails the comparison below.
    double semolina = 0.0;
    for (const InsightShare &share : i.ingredientShares) {
        if (share.first == QLatin1String("semolina"))
            semolina = share.second;
    }
    // The 20 g of liquid whey count with 0.7 of their weight, so the total is 1000 + 14 g, or
    // 1.014. The share is then 0.6 / 1.014, times the factors 0.75 and 0.7, giving about 31.07 %.
    // In the worked example, without the liquid, the same factors give 31.5 %.
    QCOMPARE_NEAR(semolina, 0.6 / 1.014 * 0.75 * 0.7 * 100.0);

    // With empty ids the key comes from the name. Upper case, space and hyphen are evened out, so
    // both spellings become hemp_seed and merge into one line.
    const Recipe byName = makeRecipe({{"", "Hemp Seed", "dry", 500}, {"", "hemp-seed", "dry", 500}});
    const RecipeCompositionInsight hemp =
        runCompositionCore(byName, {}, configFor(snapshot), true, false).insight;
    QCOMPARE(hemp.ingredientShares.size(), 1);
    QCOMPARE(hemp.ingredientShares.first().first, QStringLiteral("hemp_seed"));
}

void TestCompositionCore::influenceWeightIsCapped()
{
    // Neither ingredient is known: no tags, so every factor is 1.
    const Recipe recipe = makeRecipe({{"unknown_a", "Unknown A", "dry", 500},
                                      {"unknown_b", "Unknown B", "dry", 500},
                                      {"unknown_c", "Unknown C", "liquid", 50}});
    const RecipeCompositionInsight i =
        runCompositionCore(recipe, {}, configFor(SharedAnalysisDataSnapshot::create({})), true, false)
            .insight;
    QCOMPARE(i.ingredientShares.size(), 3);
    // Uncapped, each dry line would hold 500 / 1035 = 48.3 %; the cap of 0.35 brings both down to
    // the same value.
    QCOMPARE_NEAR(i.ingredientShares.at(0).second, 35.0);
    QCOMPARE_NEAR(i.ingredientShares.at(1).second, 35.0);
    // The 50 g of liquid count as 0.7 × 50 = 35 g, in the share as well as in the total of 1035 g.
    // The result of about 3.4 % is far below the cap.
    QCOMPARE_NEAR(i.ingredientShares.at(2).second, 35.0 / 1035.0 * 100.0);
}

void TestCompositionCore::heavilyPenalisedRecipeStaysFinite()
{
    // Oil-soaked, liquid-heavy, binderless, with a line of NaN grams from a damaged file.
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("salmon_oil"), knowledge(0.0, 0.0, 0.0, 1.0, 0.0, -1, 0.9, 0.0, QString(), QStringLiteral("oil")));
    map.insert(QStringLiteral("husk"), knowledge(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.0, QString(), QStringLiteral("fiber")));
    Recipe recipe = makeRecipe({{"husk", "Husk", "dry", 1000},
                                {"salmon_oil", "Salmon Oil", "liquid", 900},
                                {"mystery", "Mystery", "dry", 100}});
    // NaN spreads through every sum it enters, and a clamp does not remove it. Finite scores at
    // the end therefore mean that the damaged line was kept out of the sums.
    recipe.items[2].gramsPerKg = std::numeric_limits<double>::quiet_NaN();
    const CoreAnalysisResult result = runCompositionCore(recipe, {}, configFor(SharedAnalysisDataSnapshot::create(map)),
                                                         true, false);
    const RecipeCompositionInsight &i = result.insight;
    QVERIFY(allFinite(i));
    QVERIFY(i.attractionScore >= 0.0);
    QVERIFY(i.bindingScore >= 0.0 && i.bindingScore <= 1.0);
    // Both known records have zero binding, so the score sits exactly on its lower limit and must
    // not go below it under the liquid and oil load.
    QCOMPARE(i.bindingScore, 0.0);
    QVERIFY(i.warnings.contains(QStringLiteral("Low binding may cause crumbly boilies")));
    QVERIFY(std::isfinite(result.trace.hardness.hardnessScore));
}

void TestCompositionCore::structureOnlyPass()
{
    Recipe popup = workedRecipe();
    // The bait type is changed on the recipe too, so that recipe and pass flags agree.
    popup.baitType = BaitType::Popup;
    const RecipeCompositionInsight i = runCompositionCore(popup, {}, configFor(workedSnapshot()), false, true).insight;
    QCOMPARE_NEAR(i.bindingScore, 0.24186);
    // The same weighted sum as for boilies. Hardness and solubility are taken from this run, while
    // binding 0.24186, density 0.3955 and water absorption 0.231 are the worked values.
    QCOMPARE_NEAR(i.structureScore, 100.0 * (0.28 * i.hardnessScore + 0.44 * 0.24186 + 0.18 * 0.3955 + 0.08 * 0.231
                                             + 0.025 * (1.0 - i.solubilityScore)));
    // The pop-up pass has no porosity, so the leakage differs from the boilie's.
    QCOMPARE(i.porosityScore, 0.0);
    QVERIFY(i.porosityText.isEmpty());
    QVERIFY(i.doughStructure.evaluated);
    QVERIFY(!doughWord(i.doughStructure.structureState).isEmpty());
    QCOMPARE(i.attractionScore, 0.0);
    // The reduced pass fills scores and the dough assessment but writes no texts. The list holds
    // pointers, so no string list is copied.
    for (const QStringList *list : {&i.warnings, &i.behaviourInsights, &i.attractionDetails, &i.nutritionDetails,
                                    &i.structureDetails, &i.performanceWarnings, &i.formulationSuggestions,
                                    &i.optimizationSuggestions, &i.ingredientConflicts})
        QVERIFY(list->isEmpty());
}

void TestCompositionCore::diagnosticLinesFollowTheirSwitch()
{
    const InsightConfig config = configFor(workedSnapshot());
    {
        // Capture and switches live inside a block, so this quiet run cannot affect the loud run
        // that follows.
        AnalysisLogCapture capture;
        const ScopedSwitch verbose("QVN_VERBOSE_INGREDIENT_INSIGHTS");
        const ScopedSwitch audit("QVN_DEBUG_SCORE_AUDIT", "");
        runCompositionCore(workedRecipe(), {}, config, true, false);
        QVERIFY(capture.containing(QStringLiteral("Analyzing ingredient:")).isEmpty());
        QVERIFY(capture.containing(QStringLiteral("[INGREDIENT_SCORE_CLASSIFY]")).isEmpty());
        QVERIFY(capture.containing(QStringLiteral("[WARNING_GATE_SOLUBLE]")).isEmpty());
    }
    {
        AnalysisLogCapture capture;
        {
            // The switches end with the inner block, while the capture lives on in the outer one
            // so that its lines can be read afterwards.
            const ScopedSwitch verbose("QVN_VERBOSE_INGREDIENT_INSIGHTS", "1");
            const ScopedSwitch audit("QVN_DEBUG_SCORE_AUDIT", "1");
            runCompositionCore(workedRecipe(), {}, config, true, false);
        }
        // One line for each analysed ingredient, so semolina and whey give two.
        QCOMPARE(capture.containing(QStringLiteral("Analyzing ingredient:")).size(), 2);
        const QStringList classify = capture.containing(QStringLiteral("[INGREDIENT_SCORE_CLASSIFY]"));
        QCOMPARE(classify.size(), 2);
        QVERIFY2(classify.first().contains(QStringLiteral("resolvedCatalogName=(no_catalog_row)")),
                 qPrintable(classify.first()));
        const QStringList gate = capture.containing(QStringLiteral("[WARNING_GATE_SOLUBLE]"));
        QCOMPARE(gate.size(), 1);
        // The gate line is written whatever the decision was. Here it records that the warning
        // stays off, which fits the texts of the worked example, where the low solubility warning
        // is absent.
        QVERIFY2(gate.first().contains(QStringLiteral("showLowSolubleWarning=false")), qPrintable(gate.first()));
        QCOMPARE(capture.containing(QStringLiteral("[WARNING_GATE_ENERGY]")).size(), 1);
        QCOMPARE(capture.containing(QStringLiteral("[CATALOG_SCORE_DEPENDENCY_CHECK]")).size(), 2);
    }
}

void TestCompositionCore::entryRunsTheCoreForBoilies()
{
    InsightConfig config = configFor(workedSnapshot());
    // Enters one level higher than the other tests. The same scores must come out, and the trace
    // getters must find the trace that belongs to this insight.
    const RecipeCompositionInsight i = analyzeComposition(workedRecipe(), {}, config, false);
    QCOMPARE_NEAR(i.bindingScore, 0.24186);
    QCOMPARE_NEAR(i.leakageScore, 0.252246);
    QCOMPARE_NEAR(lastBindingTrace(i).bindingScore, 0.24186);
    QCOMPARE_NEAR(lastHardnessTrace(i).hardnessScore, 0.64873);
    QCOMPARE_NEAR(lastSolubilityTrace(i).solubilityScore, 0.19685);
    QCOMPARE_NEAR(lastLeakageTrace(i).leakageScore, 0.252246);
    QVERIFY(lastDigestibilityTrace(i).has_value());
    QCOMPARE_NEAR(lastDigestibilityTrace(i)->digestibilityScore, 0.720774);

    // Without post-score stages the influence lines are left out.
    config.skipPostScore = true;
    const RecipeCompositionInsight skipped = analyzeComposition(workedRecipe(), {}, config, false);
    for (const QString &line : skipped.structureDetails)
        QVERIFY2(!line.contains(QStringLiteral("functional influence")), qPrintable(line));
}

// The guiless main creates no GUI application, so the tests need no display. The moc include has
// to follow the class because its Q_OBJECT is in this source file.
QTEST_GUILESS_MAIN(TestCompositionCore)
#include "TestCompositionCore.moc"
