#pragma once

#include <QCoreApplication>
#include <QString>

struct Recipe;
struct RecipeCompositionInsight;

/**
 * The fishing words of a boilie that no other figure gives (context "BoiliePerformanceEngine").
 * Its hardness, leakage and cold-water words are those figures' own (the hardness and leakage
 * labels of the analysis, `FishingPerformance::coldWaterLabel`): a second word worked out by a
 * formula of its own read "Medium" beside a hardness row of "Hard", "Balanced leakage" beside a
 * leakage of "Medium", and "Good" for cold water beside a cold-water suitability of "Poor".
 */
struct BoiliePerformanceProfile
{
    /** The word of the analysis's attraction release (`releaseBand`); "—" without one. */
    QString releaseSpeed;
    QString stability;
};

/**
 * Fishing-oriented sub-scores (0..1 nominal) and their words (context "FishingPerformanceEngine").
 * The leakage speed has no word of its own: it is the leakage score, which the analysis labels.
 */
struct FishingPerformance
{
    double attractionStrength = 0.0;
    /** The leakage as given, not clamped. */
    double leakageSpeed = 0.0;
    /** Not clamped. */
    double sessionLongevity = 0.0;
    double coldWaterSuitability = 0.0;
    double nutritionalSignal = 0.0;
    QString attractionLabel;
    QString longevityLabel;
    QString coldWaterLabel;
    QString nutritionLabel;
};

/** Words for a boilie from its base scores. Pure. */
struct BoiliePerformanceEngine
{
    Q_DECLARE_TR_FUNCTIONS(BoiliePerformanceEngine)

public:
    /**
     * `attractionRelease` is the analysis's (`RecipeCompositionInsight::attractionRelease`), the
     * other scores 0..1; out-of-range values are used as they are.
     */
    static BoiliePerformanceProfile describe(double attractionRelease, double binding, double oil);

    /**
     * The band of an attraction release (0..1): 0 slow up to 0.4, 1 moderate up to 0.65, 2 fast
     * above. The one band table of the release figure: the "Release profile" line and the
     * behaviour card's "Release Speed" both read it.
     */
    static int releaseBand(double attractionRelease);
};

/** The fishing sub-scores and the carp attraction (fishing) score of an analysis. Pure. */
struct FishingPerformanceEngine
{
    Q_DECLARE_TR_FUNCTIONS(FishingPerformanceEngine)

public:
    static FishingPerformance evaluate(double solubility, double leakage, double oil, double digestibility,
                                       double binding);

    /** Fishing score 0..1 from the insight's base scores, with the elite-boilie floor. */
    static double fishingScore(const RecipeCompositionInsight &insight, const Recipe &recipe);

    /** 100 × the fishing score, truncated toward zero. */
    static int fishingScorePercent(const RecipeCompositionInsight &insight, const Recipe &recipe);
    /** 100 × `score`, truncated toward zero (0.729 gives 72). */
    static int fishingScorePercent(double score);

    /**
     * Raises `score` to 0.72 for an elite boilie: bait type boilie, bait-type
     * text "boilie" in any case (not trimmed), quality ≥ 88, solubility ≥ 0.65,
     * leakage ≥ 0.58 and digestibility ≥ 0.9. Logs the raise.
     */
    static double applyCarpAttractionEliteFloor(double score, const RecipeCompositionInsight &insight,
                                                const Recipe &recipe);
};
