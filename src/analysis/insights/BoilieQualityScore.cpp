/*
 * Computes the boilie quality score from the prepared inputs and records how it came about.
 * applyBoilieQualityScore forms a weighted base and sends it through a fixed sequence of bonuses,
 * penalties, compression, floor, movement, clamp and tail stages; the free functions before it
 * supply the amounts. ScoreRun keeps the running score and the recorded breakdown in step, so a
 * change to the score belongs in one of its methods. The order matters, because the power curve,
 * the floor, the clamp and the tail stages depend on the score reached so far. The result goes
 * into the insight, while the function returns the total penalty.
 */
#include "analysis/insights/BoilieQualityScore.h"

#include "analysis/AnalysisLog.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/PerformanceBreakdownFrame.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/ScoreCurves.h"
#include "analysis/results/PerformanceAttribution.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

QString num(double value)
{
    // QString::number without a format gives six significant digits, so logged values can be
    // coarser than the ones calculated with.
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/** The running score of the pipeline and the recorder that writes its stages. */
struct ScoreRun
{
    // Has to equal the recorder's running score whenever a stage is recorded;
    // applyBoilieQualityScore sets both to the base before the first stage.
    double score = 0.0;
    PerformanceAttribution recorder;

    /**
     * Records the move of the score to `after` under a stage of the given kind.
     * `label` is stored as it is, in English; the breakdown translates it where it shows it.
     */
    void moveTo(double after, const char *id, const char *label, const char *kind, const QString &note)
    {
        // Recorded before the assignment, since the stage needs the old score as its starting
        // value.
        recorder.recordStage(QLatin1String(id), QLatin1String(label), score, after, QLatin1String(kind), note);
        score = after;
    }
    void add(double points, const char *id, const char *label, const char *kind, const QString &note)
    {
        // Unlike applyScorePenalty, this records a stage even for 0 points, so a bonus that was
        // not earned still appears in the breakdown with its note.
        moveTo(score + points, id, label, kind, note);
    }
    /** Removes 0.8 × amount; an amount of 0 records nothing. */
    void applyScorePenalty(const char *id, const char *label, double amount, const char *note)
    {
        // The exact comparison is enough here: the amounts passed in are either a literal 0, a
        // count times a factor, or an excess cut off at 0.
        if (amount == 0.0)
            return;
        // An amount of 3.0 lowers the score by 2.4. The factor 0.8 is repeated in totalPenalty,
        // and the two have to stay equal.
        moveTo(score - 0.8 * amount, id, label, "penalty", QLatin1String(note));
    }
};

// Filled by position in weightsOf, so the order of the fields must match both initialiser lists
// there.
struct Weights
{
    double nutrition, structure, attraction, energy, balance, shelfLife;
};

Weights weightsOf(const InsightConfig &config)
{
    // Custom weights are taken as they are, without normalising: if they add up to 1.2, six
    // component scores of 60 give a base of 72.
    if (config.customBoilieWeights)
        return {config.nutritionWeight, config.structureWeight, config.attractionWeight,
                config.energyWeight,    config.balanceWeight,   config.shelfLifeWeight};
    // These add up to 1.00, so the base stays on the scale of the component scores: six scores of
    // 60 give 60.
    return {0.22, 0.32, 0.14, 0.09, 0.18, 0.05};
}

double roundTwo(double x)
{
    // std::round takes halves away from zero; 87.456 becomes 87.46.
    return std::round(x * 100.0) / 100.0;
}

} // namespace

namespace RecipeInsightsService {

// Starts from a level set by the cereal share and adds or subtracts points for each band. The
// blocks are independent, so one share can be counted several times, and the sum may leave 0..100;
// balanceScore cuts it off. Example: cereal 0.6, protein 0.3, soluble 0.1, birdfood 0.08, oil 20,
// binder 0.2, energy 60, leakage 0.4 and a low oil share give 110 + 12 + 15 + 6 + 6 - 14 = 135,
// which balanceScore returns as 100.
double balanceScoreRaw(const BoilieScoreInputs &in)
{
    const double c = in.cerealShare;
    const double p = in.proteinShare;
    const double s = in.solubleShare;
    const double b = in.birdfoodShare;
    const double o = in.oilPerMille;
    const double d = in.binderShare;
    const double e = in.energyScore;
    const double leak = in.leakageScore;

    double balance = 100.0;
    // Shares from 0.4 up to 0.5 and from above 0.7 to 0.8 keep the neutral 100.
    if (c >= 0.5 && c <= 0.7)
        balance = 110.0;
    else if (c < 0.4 || c > 0.8)
        balance = 90.0;
    // Works together with the separate check for protein below 0.3: a share of 0.25 gains 12 and
    // loses 8, while 0.10 loses 10 and 8.
    if (p >= 0.2 && p <= 0.4)
        balance += 12.0;
    else if (p < 0.15 || p > 0.55)
        balance -= 10.0;
    // Combined with the later soluble check, a share of 0.02 costs 8 + 5 = 13, 0.04 costs 5, 0.07
    // nets 15 - 3 = 12, and 0.12 keeps the full 15.
    if (s >= 0.05 && s <= 0.15)
        balance += 15.0;
    else if (s < 0.03)
        balance -= 8.0;
    if (b >= 0.05 && b <= 0.12)
        balance += 6.0;
    if (o >= 15.0 && o <= 30.0)
        balance += 6.0;
    if (o < 10.0 || o > 40.0)
        balance -= 4.0;
    if (p < 0.3)
        balance -= 8.0;
    if (d > 0.5)
        balance -= 5.0;
    if (s < 0.05)
        balance -= 5.0;
    else if (s < 0.1)
        balance -= 3.0;
    if (in.oilShare > 0.3)
        balance -= 6.0;
    // Steps on the sum of cereal and binder, from the highest limit down so that just one
    // deduction applies: 0.45 costs 4, 0.50 costs 9, 0.60 costs 14.
    if (c + d > 0.52)
        balance -= 14.0;
    else if (c + d > 0.48)
        balance -= 9.0;
    else if (c + d > 0.42)
        balance -= 4.0;
    if (e < 50.0)
        balance -= (50.0 - e) * 0.4;
    else if (e < 58.0)
        balance -= (58.0 - e) * 0.14;
    // Grows linearly below 0.34: a leakage of 0.14 costs 0.20 × 28 = 5.6 points.
    if (leak < 0.34)
        balance -= std::min((0.34 - leak) * 28.0, 12.0);
    return balance;
}

double balanceScore(const BoilieScoreInputs &in)
{
    return std::clamp(balanceScoreRaw(in), 0.0, 100.0);
}

// The tiers run from strictest to loosest and the first match wins; they do not add up. Nutrition
// 50 with a protein factor of 0.87 misses the first two tiers on the factor or the score and gets
// 0.5. From the fourth tier on, milk can stand in for the factor: nutrition 43, factor 0.5 and
// milk 0.04 give 0.35.
double proteinBonus(double nut, double pq, double milk)
{
    if (nut >= 52.0 && pq >= 0.96)
        return 1.0;
    if (nut >= 48.0 && pq >= 0.9)
        return 0.7;
    if (nut >= 45.0 && pq >= 0.86)
        return 0.5;
    if (nut >= 42.0 && (pq >= 0.84 || milk >= 0.04))
        return 0.35;
    if (nut >= 40.0 && milk >= 0.025)
        return 0.3;
    return 0.0;
}

// Gains pass unchanged, while losses are floored at -3 and then damped, so this layer takes off at
// most 1.8 points. A total of -2 becomes -1.2.
double movementDelta(double total)
{
    const double delta = std::max(-3.0, total);
    return delta < 0.0 ? delta * 0.6 : delta;
}

// Combines the protein bonus with attraction, leakage and solubility terms into one capped
// movement. Example with both strengths at 1: attraction 40 gives a bonus of 1.5 and a slope of 0,
// leakage 0.4 gives 0.1, no soluble bonus, protein bonus 0.5. The sum 2.1 rises to 2.25 with the
// 0.15 extra, solubility 0.5 adds 0.12, and 2.37 × 2.2 = 5.214. The cap of 8.8 leaves that alone;
// the cap of 3.8 cuts it to 3.8.
QualityMovement qualityMovement(const BoilieScoreInputs &in, double bonus, double movementStrength,
                                double proteinMovementWeight)
{
    QualityMovement m;
    const double attraction = in.attractionScore;
    // Rises from 0 at attraction 20 to 3.0 at attraction 60 and stays there.
    m.attractionBonus = std::clamp((attraction - 20.0) / 20.0, 0.0, 2.0) * 1.5;
    const double leakageTerm = (std::clamp(in.leakageScore, 0.0, 1.0) - 0.2) * 0.5;
    // Not clamped, so it turns negative below attraction 40 and can make the whole movement a
    // loss: attraction 10 contributes -2.4.
    const double slope = (attraction - 40.0) * 0.08;

    const double h = in.hydrolysateWeight;
    double soluble = 0.0;
    // The bonus climbs from 0.3 at a weight of 0.005 to 1.0 at 0.18 and drops back to 0.3 above
    // that. A weight of 0.105 gives 0.3 + 0.4 = 0.7.
    if (h > 0.18)
        soluble = 0.3;
    else if (h >= 0.005)
        soluble = 0.3 + std::min((h - 0.005) * 4.0, 0.7);
    // Yeast and the soluble share only raise the bonus to a minimum; they do not add to what the
    // hydrolysate already earned.
    if (in.yeastWeight >= 0.04)
        soluble = std::max(soluble, 0.4);
    if (in.solubleShare > 0.01 && h >= 0.01)
        soluble = std::max(soluble, 0.5);
    m.solubleBonus = std::min(soluble, 1.0);

    // Limits configured strengths to 0..1. With a movement strength of 0 only the protein bonus is
    // left in the sum.
    const double k1 = std::clamp(movementStrength, 0.0, 1.0);
    const double k2 = std::clamp(proteinMovementWeight, 0.0, 1.0);
    double x = bonus * k2 + (m.attractionBonus + slope + leakageTerm + m.solubleBonus) * k1;
    // Tested before the solubility term is added, so solubility has no say in whether the extra is
    // granted.
    if (x > 0.0)
        x += k1 * 0.15;
    m.rawSum = (in.solubilityScore - 0.2) * 0.4 * k1 + x;
    // The lower cap applies to the non-fish birdfood profile unless the hydrolysate weight is
    // above 0.02. applyBoilieQualityScore recognises it in its log by comparing with 8.8, so both
    // places have to change together.
    m.cap = in.nonFishBirdfoodProfile && !(h > 0.02) ? 3.8 : 8.8;
    // Only the upper side is limited here; movementDelta limits the lower one.
    m.total = std::min(m.rawSum * 2.2, m.cap);
    m.delta = movementDelta(m.total);
    return m;
}

// Returns the points to take off as a positive amount, with a reason for the log. Mode 2 asks for
// several weak signals at once, mode 0 goes by the soluble trigger density, and other modes return
// no correction.
SolubleCorrection solubleCorrection(const BoilieScoreInputs &in, int mode, double eggsPerKg,
                                    double extraWaterMlPerKg)
{
    if (mode == 2) {
        // All three must be low: solubility 0.30 and leakage 0.10 with attraction 30 still cost
        // nothing.
        if (in.solubilityScore < 0.38 && in.leakageScore < 0.12 && in.attractionScore < 28.0)
            return {3.0, QStringLiteral("multi_signal_inert")};
        return {};
    }
    if (mode == 0 && in.solubleTriggerDensity < 40.0) {
        // Shields recipes that have marine, hydrolysate and yeast ingredients, enough eggs and
        // little extra water, even when their solubility is below 0.58.
        const bool exempt = std::clamp(in.krillWeight + in.marineWeight, 0.0, 1.25) >= 0.05
            && in.hydrolysateWeight >= 0.018 && in.yeastWeight >= 0.015 && eggsPerKg >= 5.5
            && extraWaterMlPerKg <= 90.0;
        // Few eggs with much water bring the correction at good solubility too: density 30,
        // solubility 0.7, 2 eggs and 300 ml per kg give 4.0. This cannot coincide with the
        // exemption, which needs at least 5.5 eggs.
        const bool heavy = eggsPerKg <= 2.5 && extraWaterMlPerKg >= 260.0;
        if (!exempt && (in.solubilityScore < 0.58 || heavy))
            return {4.0, QStringLiteral("legacy_density_sol")};
    }
    return {};
}

// Squeezes the part of a score above 85; how much survives depends on the recipe's signals and the
// penalty total. A score of 95 becomes 89.5 normally and 92.2 for an elite recipe. The relaxed
// case adds 0.98 up to a ceiling of 92, so 90 becomes 90.98 but 95 drops to 92.
TailCompression tailCompression(double score, double digestibility, double solubility, double leakage,
                                double totalPenalty)
{
    TailCompression t;
    t.after = score;
    // Scores up to and including 85 come back unchanged, with both flags left at their defaults.
    if (!(score > 85.0))
        return t;
    const bool elite = digestibility >= 0.9 && solubility >= 0.65 && leakage >= 0.58;
    const bool ultra = digestibility >= 0.99 && solubility >= 0.75 && totalPenalty <= 10.5;
    // A penalty above 7 normally rules out elite treatment; the ultra thresholds stretch that
    // limit to 10.5.
    t.eliteRecipe = elite && (totalPenalty <= 7.0 || ultra);
    // Needs a penalty above 7, so an ultra recipe with a smaller penalty takes the 0.72 branch
    // instead.
    t.relaxed = ultra && totalPenalty > 7.0 && leakage >= 0.71;
    if (t.eliteRecipe && t.relaxed) {
        t.stretch = 1.0;
        t.after = std::min(92.0, score + 0.98);
    } else if (t.eliteRecipe) {
        t.stretch = 0.72;
        t.after = 85.0 + (score - 85.0) * 0.72;
    } else {
        t.stretch = 0.45;
        t.after = 85.0 + (score - 85.0) * 0.45;
    }
    return t;
}

// Keeps two fifths of what lies above 92: 94.5 becomes 93. Only the elite branch of
// tailCompression can deliver such a score, at most 95.8 for an input of 100, so the pipeline ends
// at 93.52 at the highest.
double premiumDamper(double score)
{
    return score > 92.0 ? 92.0 + (score - 92.0) * 0.4 : score;
}

// Lifts a low score to 57 when nutrition and structure pass and either attraction or binding does
// too; a score of 50 becomes 57 and 70 stays. It is a floor for this stage only, since the
// movement and the soluble correction run later and can take the score below 57 again.
double qualityFloor(double score, const BoilieScoreInputs &in, bool floorDisabled)
{
    if (!floorDisabled && in.nutritionScore > 43.0 && in.structureScore > 40.0
        && (in.attractionScore > 36.0 || in.bindingScore > 0.4))
        return std::max(score, 57.0);
    return score;
}

// The limits are exclusive: exactly 75 is still "Good".
QString boilieQualityLabel(double score)
{
    if (score > 90.0)
        return RecipeInsightsText::tr("Elite");
    if (score > 75.0)
        return RecipeInsightsText::tr("Very Good");
    if (score > 60.0)
        return RecipeInsightsText::tr("Good");
    if (score > 45.0)
        return RecipeInsightsText::tr("Average");
    return RecipeInsightsText::tr("Problematic");
}

// Expects the insight's warnings and ingredient conflicts to be complete, as their counts cost
// points here. Overwrites the quality score, performance score and label of the insight and fills
// its breakdown. The returned value is the scaled penalty total, not the score.
double applyBoilieQualityScore(const BoilieScoreInputs &in, const InsightConfig &config, const Recipe &recipe,
                               RecipeCompositionInsight &insight)
{
    // Guards the trace blocks so that their strings are not built when debug output for this
    // category is off.
    const bool trace = lcAnalysisScore().isDebugEnabled();
    const Weights w = weightsOf(config);
    const double balance = balanceScore(in);

    // Weighted base, added in the order the score has always been summed.
    double base = w.structure * in.structureScore + w.nutrition * in.nutritionScore;
    base += w.attraction * in.attractionScore;
    base += w.energy * in.energyScore;
    base += w.balance * balance;
    base += w.shelfLife * in.shelfStabilityScore;

    // A reference into the insight: the stages recorded below land directly in its breakdown,
    // which finishPerformanceBreakdown can then work on through the insight.
    RecipePerformanceBreakdown &breakdown = insight.performanceBreakdown;
    beginPerformanceBreakdown(&breakdown, BaitType::Boilie);
    breakdown.schemaVersion = 2;
    breakdown.recipeTypeModifierNotes.append(
        QStringLiteral("Boilie weights: nutrition %1, structure %2, attraction %3, energy %4, balance %5, "
                       "shelf life %6.")
            .arg(QString::number(w.nutrition, 'f', 3), QString::number(w.structure, 'f', 3),
                 QString::number(w.attraction, 'f', 3), QString::number(w.energy, 'f', 3),
                 QString::number(w.balance, 'f', 3), QString::number(w.shelfLife, 'f', 3)));

    ScoreRun run;
    run.recorder.startRecording(&breakdown);
    // The weighted components explain the base and are not moves of the score. They repeat the
    // products summed into base, so a changed weight or input has to be changed in both places.
    run.recorder.addWeightedComponent(QStringLiteral("nutrition_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Nutrition")),
                                      w.nutrition * in.nutritionScore,
                                      QStringLiteral("Nutrition component (includes digestibility)."), true);
    run.recorder.addWeightedComponent(QStringLiteral("structure_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Structure")),
                                      w.structure * in.structureScore, QStringLiteral("Structure component."), true);
    run.recorder.addWeightedComponent(QStringLiteral("attraction_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Attraction")),
                                      w.attraction * in.attractionScore,
                                      QStringLiteral("Attraction component (includes leakage signal)."), true);
    run.recorder.addWeightedComponent(QStringLiteral("energy_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Energy")),
                                      w.energy * in.energyScore, QStringLiteral("Fat/oil quality component."), true);
    run.recorder.addWeightedComponent(QStringLiteral("balance_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Balance")),
                                      w.balance * balance, QStringLiteral("Balance component."), true);
    run.recorder.addWeightedComponent(QStringLiteral("shelf_life_weighted"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("RecipePerformance", "Shelf life")),
                                      w.shelfLife * in.shelfStabilityScore, QStringLiteral("Shelf-life component."),
                                      true);
    // Both copies of the running score start from the base; without this the first recorded stage
    // would not connect to the weighted components.
    run.recorder.setRunningScore(base);
    run.score = base;

    if (trace) {
        if (in.nonFishBirdfoodProfile)
            qCDebug(lcAnalysisScore).noquote()
                << QStringLiteral("[DIGESTIBILITY_SCORE_SOURCE_FINAL] recipe=%1 nonFishBirdfoodNutProfile=true "
                                  "digestibilityUsedForScore=%2 digestibilityLocalVariable=%3 outMatchesLocalDigest=%4")
                       .arg(recipe.name, num(in.digestibilityScore), num(in.workingDigestibility),
                            flag(std::abs(in.digestibilityScore - in.workingDigestibility) < 1e-9));
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[SCORE_TRACE_BOILIE] stage=raw_components binding=%1 solubility=%2 digestibility=%3 "
                              "leakage=%4 hardness=%5 density=%6 oil=%7 protein=%8")
                   .arg(num(in.bindingScore), num(in.solubilityScore), num(in.digestibilityScore),
                        num(in.leakageScore), num(in.hardnessScore), num(in.densityScore), num(in.oilScore),
                        num(in.proteinShare * 100.0));
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[SCORE_TRACE_BOILIE] stage=base_before_penalties score=%1").arg(num(base));
    }

    // Attraction boost.
    if (!config.disableAttractionBoost && in.attractionScore > 43.0) {
        qCDebug(lcAnalysisScore).noquote() << "[INSIGHT_BOOST] attraction boost applied";
        run.add(1.0, "attraction_boost", QT_TRANSLATE_NOOP("RecipePerformance", "Attraction boost"), "bonus",
                QStringLiteral("Attraction above commercial baseline (+1.0 when applicable)."));
    }
    // On a 0..100 scale, and reused by the balance-zone check. Binding 0.85 gives an overbind of
    // 15 / 30 × 6 = 3.0, which costs 2.4 points once scaled.
    const double binding100 = in.bindingScore * 100.0;
    const double overbind = binding100 > 70.0 ? (binding100 - 70.0) / 30.0 * 6.0 : 0.0;
    // The historical style multipliers no longer rescale the score; the stage stays empty.
    run.moveTo(run.score, "style_multiplier_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Style multiplier"), "style_modifier",
               QStringLiteral("Style multipliers no longer rescale the universal score (the style's fit stays in "
                              "styleArchetypeSuitability)."));
    if (in.birdfoodShare > 0.08 && in.birdfoodShare < 0.25)
        run.add(1.2, "birdfood_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Birdfood bonus"), "bonus",
                QStringLiteral("Birdfood share in the moderate band (+1.2 when applicable)."));
    // Zero up to a share of 0.55, then 0.56 per percentage point: 0.65 gives 5.6, or 4.48 points
    // after scaling.
    const double proteinDensity = in.proteinShare > 0.55 ? (in.proteinShare - 0.55) * 56.0 : 0.0;

    // Each warning costs 0.35 × 0.8 = 0.28 points and each conflict 2.0 × 0.8 = 1.6. Only these
    // two lists count; entries in performanceWarnings do not touch the score.
    const int W = int(insight.warnings.size());
    const int C = int(insight.ingredientConflicts.size());
    if (trace) {
        for (const QString &warning : std::as_const(insight.warnings))
            qCDebug(lcAnalysisScore).noquote()
                << QStringLiteral("[SCORE_WARNING_TRACE] warning=%1 affectsScore=true penalty=0.35").arg(warning);
        for (const QString &conflict : std::as_const(insight.ingredientConflicts))
            qCDebug(lcAnalysisScore).noquote()
                << QStringLiteral("[SCORE_WARNING_TRACE] warning=%1 affectsScore=true penalty=2.0").arg(conflict);
    }

    // The steps add up: a factor of 0.7 earns 0.45 and 0.9 earns 1.10. Without any signal weight
    // the factor is ignored.
    double amino = 0.0;
    if (in.aminoSignalWeight > 0.0) {
        if (in.aminoSignalFactor > 0.6)
            amino += 0.45;
        if (in.aminoSignalFactor > 0.8)
            amino += 0.65;
    }
    run.add(amino, "amino_synergy_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Amino synergy"), "bonus",
            QStringLiteral("Amino-signal synergy bonuses when amino score is high."));
    // Same scheme with higher thresholds: a factor of 0.8 earns 0.45 and 0.95 earns 1.30.
    double feeding = 0.0;
    if (in.feedingSignalWeight > 0.0) {
        if (in.feedingSignalFactor > 0.7)
            feeding += 0.45;
        if (in.feedingSignalFactor > 0.9)
            feeding += 0.85;
    }
    run.add(feeding, "feeding_signal_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Feeding signal"), "bonus",
            QStringLiteral("Feeding-signal synergy bonuses when feed score is high."));

    const double energySolubility = in.energyScore > 70.0 && in.solubilityScore < 0.4 ? 3.0 : 0.0;
    // Runs from 0 at nutrition 75 to 5 at 100; a score of 90 gives 3.0.
    const double proteinExcess = std::max(in.nutritionScore - 75.0, 0.0) / 25.0 * 5.0;
    // The sum of the six penalties applied one by one below. One warning and one conflict alone
    // give 2.35 × 0.8 = 1.88. tailCompression judges the recipe by this total, so a penalty added
    // below must be added here too if it is to count there.
    const double totalPenalty =
        (0.35 * W + 2.0 * C + proteinExcess + energySolubility + overbind + proteinDensity) * 0.8;
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[SCORE_TRACE_BOILIE] stage=penalties totalPenalty=%1").arg(num(totalPenalty));

    run.applyScorePenalty("conflicts_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Conflicts"),
                          2.0 * C, "Conflict count ×2.0, then ×0.8 scale.");
    run.applyScorePenalty("warnings_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Warnings"),
                          0.35 * W, "Warning count ×0.35, then ×0.8 scale.");
    run.applyScorePenalty("protein_excess_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Protein excess"), proteinExcess,
                          "NutritionScore above 75 excess penalty, ×0.8 scale.");
    run.applyScorePenalty("energy_low_solubility_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Energy/solubility"), energySolubility,
                          "EnergyScore>70 with solubility<0.4 (−3 raw), ×0.8 scale.");
    run.applyScorePenalty("overbind_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Overbind"),
                          overbind, "BindingScore>70 overbind penalty, ×0.8 scale.");
    run.applyScorePenalty("protein_density_penalty",
                          QT_TRANSLATE_NOOP("RecipePerformance", "Protein density"), proteinDensity,
                          "Protein ratio >0.55 density penalty, ×0.8 scale.");

    const double premium = 0.22 * softCap(in.krillWeight, 0.08) + 0.18 * softCap(in.hydrolysateWeight, 0.07)
        + 0.22 * softCap(in.yeastWeight, 0.08) + 0.28 * softCap(in.milkWeight, 0.12);
    run.add(premium, "premium_saturation_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Premium saturation"), "bonus",
            QStringLiteral("Premium ingredient saturation curves."));
    // Worth at most 0.15 × 5.5 = 0.825 points; a negative synergy score adds nothing.
    run.add(std::clamp(in.synergyScore, 0.0, 0.15) * 5.5, "synergy_bonus",
            QT_TRANSLATE_NOOP("RecipePerformance", "Synergy"), "bonus",
            QStringLiteral("synergyScore bonus (clamped)."));

    // A score the penalties drove below 0 enters the power as 0 (a negative
    // base has no real power); the clamp is part of this stage's change.
    run.moveTo(std::pow(std::max(run.score, 0.0) / 100.0, 0.97) * 100.0, "normalization_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Score compression"), "normalization",
               QStringLiteral("pow(score/100, 0.97)×100 mid-band compression."));

    // The next stage leaves the score as it is, so the log line prints the same number before and
    // after.
    const double beforeReference = run.score;
    run.moveTo(run.score, "reference_fit_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Reference fit"), "style_modifier",
               QStringLiteral("The style's reference fit does not change the universal score."));
    qCDebug(lcAnalysisScore).noquote() << QStringLiteral("[QUALITY_STYLE_CALIBRATION] styleId=%1 before=%2 after=%3")
                                              .arg(in.baitStyleId, num(beforeReference), num(run.score));

    // Counts only the lines beyond 18: 25 lines cost 7 × 0.12 = 0.84. This penalty is not part of
    // totalPenalty and so does not affect the tail compression.
    if (in.lineCount > 18)
        run.add(-(in.lineCount - 18) * 0.12, "ingredient_count_penalty",
                QT_TRANSLATE_NOOP("RecipePerformance", "Ingredient count"), "penalty",
                QStringLiteral("Long ingredient-list penalty when count > 18."));

    // Placed after the penalties above so that it can catch their result, and before the movement
    // so that bonuses still count on top of the floor.
    run.moveTo(qualityFloor(run.score, in, config.disableQualityFloor), "quality_floor_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Quality floor"),
               "clamp",
               config.disableQualityFloor ? QStringLiteral("Hard floor disabled (RQ post-stage cleanup).")
                                          : QStringLiteral("Legacy recipe quality floor (≥57 when gates pass)."));

    // Movement layer.
    const double bonus = proteinBonus(in.nutritionScore, in.nutritionFactor, in.milkWeight);
    // The nutrition factor serves as the protein quality argument of proteinBonus; its result is
    // scaled by the protein movement weight and not by the movement strength.
    const QualityMovement movement =
        qualityMovement(in, bonus, config.qualityMovementStrength, config.proteinMovementWeight);
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[SCORE_CAP_FOUND] location=RecipeInsightsService::analyzeComposition capValue=%1 "
                          "reason=quality_movement_layer_cap nonFishBirdfoodNutMovementCap=%2")
               .arg(num(movement.cap), flag(movement.cap < 8.8));
    const double beforeMovement = run.score;
    run.add(movement.delta, "quality_movement_adjustment",
            QT_TRANSLATE_NOOP("RecipePerformance", "Quality movement"), "bonus",
            QStringLiteral("Quality movement layer with soft floor damping."));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[QUALITY_MOVEMENT] proteinBonus=%1 attractionBonus=%2 solubleBonus=%3 rawSum=%4 total=%5 "
                          "before=%6 after=%7")
               .arg(num(bonus), num(movement.attractionBonus), num(movement.solubleBonus), num(movement.rawSum),
                    num(movement.total), num(beforeMovement), num(run.score));

    // Zone bonuses on the 0..100 scale.
    const double digest = in.digestibilityScore * 100.0;
    // The zone checks compare percentages, while the inputs hold fractions.
    const double solubility = in.solubilityScore * 100.0;
    const double protein = in.proteinShare * 100.0;
    double nutritional = 0.0;
    if (!config.disableNutritionalZoneBonus) {
        // The second condition implies the first, so digestibility 82 with protein 33 earns 3 + 2
        // = 5, and digestibility 75 with the same protein earns 3. When the bonus is disabled, the
        // stage is still recorded with 0 points.
        if (digest >= 70.0 && protein >= 30.0)
            nutritional += 3.0;
        if (digest >= 80.0 && protein >= 32.0)
            nutritional += 2.0;
        nutritional = std::min(nutritional, 5.0);
    }
    run.add(nutritional, "nutritional_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Nutritional bonus"), "bonus",
            config.disableNutritionalZoneBonus
                ? QStringLiteral("Nutritional-zone bonus disabled (duplicate of Nutrition weight).")
                : QStringLiteral("Digestibility/protein nutritional baseline bonus."));
    qCDebug(lcAnalysisScore).noquote() << QStringLiteral("[NUTRITION_BASELINE_BONUS] digest=%1 protein=%2 bonus=%3")
                                              .arg(num(digest), num(protein), num(nutritional));
    double balanceZone = 0.0;
    if (!config.disableBalanceZoneBonus) {
        // Both ranges include their ends. Binding 60 with solubility 50 earns 2, and a
        // digestibility of at least 70 adds 1 even outside those ranges.
        if (binding100 >= 50.0 && binding100 <= 75.0 && solubility >= 45.0 && solubility <= 70.0)
            balanceZone += 2.0;
        if (digest >= 70.0)
            balanceZone += 1.0;
        balanceZone = std::min(balanceZone, 3.0);
    }
    run.add(balanceZone, "balance_zone_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Balance zone"), "bonus",
            config.disableBalanceZoneBonus
                ? QStringLiteral("Balance-zone bonus disabled (duplicate of weighted axes).")
                : QStringLiteral("Binding/solubility/digestibility balance-zone bonus."));
    if (trace) {
        qCDebug(lcAnalysisScore).noquote() << QStringLiteral("[BALANCE_ZONE_BONUS] bonus=%1").arg(num(balanceZone));
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[SCORE_TRACE_BOILIE] stage=bonuses nutritionalBonus=%1 balanceBonus=%2")
                   .arg(num(nutritional), num(balanceZone));
    }

    // Soluble-trigger correction.
    const int mode = config.solubleCorrectionMode;
    const SolubleCorrection correction =
        solubleCorrection(in, mode, recipe.eggsPerKg, recipe.extraWaterMlPerKg);
    if (trace) {
        const QString values = QStringLiteral("density=%1 solubility=%2 leakage=%3 attraction=%4")
                                   .arg(num(in.solubleTriggerDensity), num(in.solubilityScore),
                                        num(in.leakageScore), num(in.attractionScore));
        if (correction.amount != 0.0)
            qCDebug(lcAnalysisScore).noquote()
                << QStringLiteral("[SOLUBLE_CORRECTION] mode=%1 reason=%2 ").arg(mode).arg(correction.reason) + values;
        else
            qCDebug(lcAnalysisScore).noquote() << QStringLiteral("[SOLUBLE_CORRECTION_SKIP] mode=%1 ").arg(mode) + values;
    }
    // The note follows the configured mode, not the outcome; it is recorded with 0 points too when
    // no correction applied.
    QString correctionNote;
    if (mode == 2)
        correctionNote = QStringLiteral(
            "Multi-signal inert deficiency (−3 when sol<0.38 AND leak<0.12 AND attraction<28).");
    else if (mode == 1)
        correctionNote = QStringLiteral("Soluble-trigger penalty disabled.");
    else
        correctionNote = QStringLiteral("Legacy low soluble-trigger density correction (−4.0).");
    // The amount is positive, hence the sign change. It comes after the 0.8 scaling and outside
    // totalPenalty, so 4.0 takes off the full 4 points.
    run.add(-correction.amount, "soluble_trigger_penalty",
            QT_TRANSLATE_NOOP("RecipePerformance", "Soluble trigger"), "penalty", correctionNote);

    // Elite bonus.
    double elite = 0.0;
    if (in.digestibilityScore >= 0.95 && in.solubilityScore >= 0.65 && in.leakageScore >= 0.58)
        elite += 3.0;
    // Mixes scales: the oil score is a fraction, while protein is the percentage computed above.
    if (in.oilScore >= 0.75 && protein >= 45.0 && protein <= 65.0)
        elite += 2.0;
    elite = std::min(elite, 5.0);
    run.add(elite, "elite_performance_bonus", QT_TRANSLATE_NOOP("RecipePerformance", "Elite bonus"), "bonus",
            QStringLiteral("Elite digestibility/solubility/leakage/oil bonus."));
    if (trace) {
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[ELITE_PERFORMANCE_BONUS] bonus=%1 digest=%2 solubility=%3 leakage=%4 oil=%5 protein=%6")
                   .arg(num(elite), num(in.digestibilityScore), num(in.solubilityScore), num(in.leakageScore),
                        num(in.oilScore), num(protein));
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[SCORE_TRACE_BOILIE] stage=before_final_clamp score=%1").arg(num(run.score));
    }

    // The tail stage relies on this limit: the bonuses can push the score past 100, and the
    // stretch would carry the excess on.
    run.moveTo(std::clamp(run.score, 0.0, 100.0), "clamp_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Score clamp"), "clamp",
               QStringLiteral("Clamp score to [0, 100]."));

    // At 85 or below no tail stage is recorded at all, whereas the premium cap stage below is
    // recorded even when it changes nothing.
    if (run.score > 85.0) {
        const double beforeTail = run.score;
        const TailCompression tail = tailCompression(run.score, in.digestibilityScore, in.solubilityScore,
                                                     in.leakageScore, totalPenalty);
        run.moveTo(tail.after, "tail_compression_adjustment",
                   QT_TRANSLATE_NOOP("RecipePerformance", "Tail compression"), "normalization",
                   QStringLiteral("High-score tail compression above 85."));
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[TAIL_COMPRESSION] eliteRecipe=%1 ultraMarineRelaxedPenalty=%2 tailStretch=%3 "
                              "before=%4 after=%5 digest=%6 solubility=%7 leakage=%8 totalPenalty=%9")
                   .arg(flag(tail.eliteRecipe), flag(tail.relaxed), num(tail.stretch), num(beforeTail),
                        num(tail.after), num(in.digestibilityScore), num(in.solubilityScore), num(in.leakageScore),
                        num(totalPenalty));
    }
    if (run.score > 92.0)
        qCDebug(lcAnalysisScore).noquote() << "[SCORE_CAP_FOUND] location=RecipeInsightsService::analyzeComposition "
                                              "capValue=92.0 reason=premium_inflation_damper";
    run.moveTo(premiumDamper(run.score), "premium_cap_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Premium cap"), "clamp",
               QStringLiteral("Premium inflation damper above 92."));

    // Kept unrounded for the label further down.
    const double score = run.score;
    if (trace) {
        // The first arg call fills %1 to %9 and the chained one %10 and %11. Qt reads up to two
        // digits after the percent sign, so %10 is not mistaken for %1 followed by a 0.
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[QUALITY_SCORE_AUDIT] styleId=%1 protein=%2 binding=%3 solubility=%4 digestibility=%5 "
                              "leakage=%6 attraction=%7 cereal=%8 nutrition=%9 structure=%10 finalRecipeQuality=%11")
                   .arg(in.baitStyleId, num(in.nutritionFactor), num(in.bindingScore), num(in.solubilityScore),
                        num(in.digestibilityScore), num(in.leakageScore), num(in.attractionScore),
                        num(in.cerealGroup), num(in.nutritionScore))
                   .arg(num(in.structureScore), num(score));
        qCDebug(lcAnalysisScore).noquote() << QStringLiteral("[QUALITY_FINAL_ASSIGN] styleId=%1 finalRecipeQuality=%2")
                                                  .arg(in.baitStyleId, num(score));
        // The marker %3 stands twice in the text, so the one score fills both the before and the
        // after value.
        qCDebug(lcAnalysisScore).noquote()
            << QStringLiteral("[SCORE_PROFILE_TRACE] profile=%1 baitType=%2 scoreBeforeProfile=%3 scoreAfterProfile=%3")
                   .arg(QString::number(config.profile), baitTypeWord(recipe.baitType), num(score));
    }
    breakdown.recipeTypeModifierNotes.append(QStringLiteral(
        "Boilie path stages recorded exactly: style multipliers, bonuses, penalties, reference fit, movement, "
        "clamps, tail."));

    // The same rounded value goes into both score fields, the last stage and the closing call, so
    // the breakdown ends on exactly the number stored in the insight.
    const double rounded = roundTwo(score);
    insight.recipeQualityScore = rounded;
    insight.performanceScore = rounded;
    run.moveTo(rounded, "final_rounding_adjustment",
               QT_TRANSLATE_NOOP("RecipePerformance", "Final rounding"), "normalization",
               QStringLiteral("Round to two decimal places for display score."));
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[SCORE_TRACE_BOILIE] stage=final recipeQualityScore=%1").arg(num(rounded));
    // Called after the final rounding stage, so that the recorded stages already lead up to the
    // value passed here.
    finishPerformanceBreakdown(insight, recipe, rounded);
    // Uses the unrounded score: 90.004 is stored as 90.00 but labelled "Elite".
    insight.qualityLabel = boilieQualityLabel(score);
    return totalPenalty;
}

} // namespace RecipeInsightsService
