#pragma once

#include <QString>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/*
 * The recipe quality score of a boilie: a weighted base of six profile
 * scores, then a fixed sequence of bonuses, penalties, compressions and
 * clamps, each recorded as a stage of the insight's performance breakdown so
 * that the rows add up to the stored score. The pieces with edges worth
 * pinning are pure functions; `applyBoilieQualityScore` runs them in order.
 */

/** What the boilie score reads of one core analysis. Shares are fractions of the dry mix. */
struct BoilieScoreInputs
{
    // Profile scores, 0..100.
    double nutritionScore = 0.0;
    double structureScore = 0.0;
    double attractionScore = 0.0;
    double energyScore = 0.0;
    double shelfStabilityScore = 0.0;

    double cerealShare = 0.0;
    double binderShare = 0.0;
    double proteinShare = 0.0;
    double solubleShare = 0.0;
    double birdfoodShare = 0.0;
    /** Liquid oil grams plus the "oil" group, over the dry grams. */
    double oilShare = 0.0;
    /** Millilitres of oil per kilogram, as the style rules read it. */
    double oilPerMille = 0.0;

    // Influence weights summed over the lines with those tags.
    double milkWeight = 0.0;
    double yeastWeight = 0.0;
    double hydrolysateWeight = 0.0;
    double krillWeight = 0.0;
    double marineWeight = 0.0;

    // Recipe-level tag factors (weighted means) with their weight sums.
    double aminoSignalFactor = 0.0;
    double aminoSignalWeight = 0.0;
    double feedingSignalFactor = 0.0;
    double feedingSignalWeight = 0.0;
    /** 0 when its weight sum is not above 1e-9. */
    double nutritionFactor = 0.0;

    // Physical scores of the insight, 0..1 (density 0..100).
    double bindingScore = 0.0;
    double solubilityScore = 0.0;
    double digestibilityScore = 0.0;
    double leakageScore = 0.0;
    double oilScore = 0.0;
    double hardnessScore = 0.0;
    double densityScore = 0.0;
    /** The working digestibility value of the core, for the audit line. */
    double workingDigestibility = 0.0;

    double synergyScore = 0.0;
    /** 100 × (yeast weight + hydrolysate weight). */
    double solubleTriggerDensity = 0.0;
    bool nonFishBirdfoodProfile = false;
    QString baitStyleId;
    /** Lines of the analysed recipe, every kind. */
    int lineCount = 0;

    // For the audit lines only.
    double cerealGroup = 0.0;
    double dryAttractorLoad = 0.0;
    double dryGrams = 0.0;
};

/** The quality movement layer of one analysis (see `qualityMovement`). */
struct QualityMovement
{
    double attractionBonus = 0.0;
    double solubleBonus = 0.0;
    double rawSum = 0.0;
    /** rawSum × 2.2, capped. */
    double total = 0.0;
    /** 3.8 for a non-fish birdfood mix with little hydrolysate, else 8.8. */
    double cap = 8.8;
    /** The change of the score: max(−3, total), a negative one × 0.6. */
    double delta = 0.0;
};

/** The compression of a score above 85. */
struct TailCompression
{
    double after = 0.0;
    double stretch = 0.45;
    bool eliteRecipe = false;
    bool relaxed = false;
};

/** A soluble-trigger correction: the points it removes and why ("" when none). */
struct SolubleCorrection
{
    double amount = 0.0;
    QString reason;
};

namespace RecipeInsightsService {

/**
 * The balance component before its clamp: 100, or 110 in the cereal band and
 * 90 outside it, moved by protein, soluble, birdfood, oil, binder, energy and
 * leakage rules.
 */
double balanceScoreRaw(const BoilieScoreInputs &in);

/** `balanceScoreRaw` clamped to 0..100. */
double balanceScore(const BoilieScoreInputs &in);

/** The protein bonus of nutrition score `nut`, nutrition factor `pq` and milk weight `milk` (0..1). */
double proteinBonus(double nut, double pq, double milk);

/** The movement layer; all 0 with the default (zero) movement strengths. */
QualityMovement qualityMovement(const BoilieScoreInputs &in, double proteinBonus, double movementStrength,
                                double proteinMovementWeight);

/** max(−3, total), a negative result × 0.6. */
double movementDelta(double total);

/** The soluble-trigger correction of `mode` (0 legacy density, 1 none, 2 multi-signal). */
SolubleCorrection solubleCorrection(const BoilieScoreInputs &in, int mode, double eggsPerKg,
                                    double extraWaterMlPerKg);

/** Compression of `score` above 85 (unchanged at or below it). */
TailCompression tailCompression(double score, double digestibility, double solubility, double leakage,
                                double totalPenalty);

/** Above 92 only 40 % of the excess is kept. */
double premiumDamper(double score);

/** The score lifted to 57 when the floor is enabled and the recipe passes its gates. */
double qualityFloor(double score, const BoilieScoreInputs &in, bool floorDisabled);

/** "Elite" above 90, "Very Good" above 75, "Good" above 60, "Average" above 45, else "Problematic". */
QString boilieQualityLabel(double score);

/**
 * Scores the boilie `insight` (its warnings and conflicts already filed):
 * starts its breakdown for "Boilie", records the six weighted rows and every
 * stage, stores the rounded score as `recipeQualityScore` and
 * `performanceScore`, finishes the breakdown and sets `qualityLabel`. A
 * score that the penalties drive below 0 is carried into the compression as
 * 0, inside that stage's recorded change. Returns the total penalty.
 */
double applyBoilieQualityScore(const BoilieScoreInputs &in, const InsightConfig &config, const Recipe &recipe,
                               RecipeCompositionInsight &insight);

} // namespace RecipeInsightsService
