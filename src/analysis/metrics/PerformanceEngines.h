#pragma once

#include <QCoreApplication>
#include <QString>

struct Recipe;
struct RecipeCompositionInsight;

/**
 * Four fishing words for a boilie (context "BoiliePerformanceEngine"). Its hardness is the
 * analysis's own hardness label: a second word worked out from binding and solubility read
 * "Medium" beside a hardness row of "Hard".
 */
struct BoiliePerformanceProfile
{
    QString releaseSpeed;
    /** In the bands of the leakage score's label. */
    QString leakage;
    QString rating;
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
    /** All scores 0..1; out-of-range values are used as they are. */
    static BoiliePerformanceProfile describe(double binding, double solubility, double leakage, double oil,
                                             double digestibility);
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
