#pragma once

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/** What the headline score of one bait type is called and made of. All texts translated. */
struct ScoreDescriptor
{
    QString title;
    QString subtitle;
    /** Long explanation; the tooltip of the score. */
    QString description;
    QString scoreName;
    QStringList componentLabels;
    /** Components analysed separately and not part of this score (wafters only). */
    QStringList excludedComponentLabels;
};

/**
 * The score vocabulary every view shares: calibrated 0..100 display scores,
 * score descriptors per bait type, bait-type text normalisation and the fixed
 * notes placed next to a score. Pure functions.
 */
struct ScorePresentation
{
    Q_DECLARE_TR_FUNCTIONS(ScorePresentation)

public:
    /**
     * Raw quality index (0..100) → calibrated display score 0..100 by the
     * calibration table; 0 and below show 10, a non-finite raw shows 0.
     */
    static double calibratedQualityScore(double raw);

    /** Whole-number form of a 0..100 display score: floor, but 100 within 1e-9 of 100; NaN gives 0. */
    static int displayPercent(double score);

    /** Band edges 0, 0.40, 0.60, 0.75, 0.90, 1.00 of the display scales (fractions). */
    static QList<double> displayBandEdges();

    /** Descriptor of the headline score of `type`; empty texts for an unknown type. */
    static ScoreDescriptor scoreDescriptor(BaitType type);


    static QString crossTypeComparisonNote();
    static QString crossTypeComparisonMode();
    static QString referenceProfileAdvisoryNote();
    static QString hookbaitNutritionNote();
    /** The water-instead-of-eggs note naming the headline score of `type`. */
    static QString waterInsteadOfEggsNote(BaitType type);

    /**
     * Wafter balanced-release band of a 0..1 leakage: 0 no data (not finite),
     * 1 below 0.345, 2 within 0.345..0.535 (both included), 3 above.
     */
    static int wafterLeakageBand(double leakage01);

    /**
     * The note of the wafter leakage band. `contribution` is the weighted
     * leakage points of the score; above the band, |contribution| < 0.05 gives
     * the "does not increase" wording.
     */
    static QString wafterLeakageNote(double leakage01, double contribution);
};

/** Quality band words (context "RecipeQualityDisplay"). */
struct RecipeQualityDisplay
{
    Q_DECLARE_TR_FUNCTIONS(RecipeQualityDisplay)

public:
    /** Band of a calibrated score: ≥ 90 "Elite", ≥ 75 "Very Good", ≥ 60 "Good", ≥ 40 "Average", else "Problematic". */
    static QString bandLabel(double score);

    /**
     * Band of a raw performance score, strict: > 70 "Elite", > 65 "Very Good",
     * > 58 "Good", > 48 "Average", else "Problematic".
     */
    static QString bandLabelInsights(double score);
};

/** Carp attraction display (context "CarpAttractionDisplay"). */
struct CarpAttractionDisplay
{
    Q_DECLARE_TR_FUNCTIONS(CarpAttractionDisplay)

public:
    /** Raw attraction 0..1 → display score 0..100 by the calibration table; non-finite gives 0. */
    static double displayScore(double raw);

    /** The display score truncated towards zero (78.5 gives 78). */
    static int score100(double raw);

    /** ≥ 90 → 4, ≥ 75 → 3, ≥ 60 → 2, ≥ 40 → 1, else 0. */
    static int bandIndex(double score);

    /** "Weak", "Moderate", "Strong", "Very Strong", "Exceptional" by `bandIndex` of a display score. */
    static QString bandLabel(double score);

    /** Band label of the display score of a raw attraction value. */
    static QString bandLabelForScore(double raw);
};
