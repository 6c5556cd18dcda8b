#pragma once

#include "analysis/results/HookbaitMetricEvidence.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>
#include <QStringList>

struct BaitPhysicsEstimate;
struct HookbaitReleaseEvidence;
struct RecipeCompositionInsight;

/*
 * The eight evidence groups of the hook-bait performance: four mechanical and
 * four biological. Each evaluator reads a few analysis values, appends one
 * evidence metric per value and its strength and limiting-factor codes (each
 * code once), and returns its score clamped to 0..1. Missing inputs give a score
 * of 0; non-finite values count as 0. Pure and reentrant.
 */

/** Amino values that replace the insight's coverage and confidence in the nutritional group. */
struct HookbaitAminoRouteOverride
{
    bool present = false;
    double aminoCoverage01 = 0.0;
    double aminoConfidence01 = 0.0;
};

/** The four biological group scores with their soluble sub-signals and evidence. */
struct HookbaitBiologicalGroupScores
{
    double solubleBiologicalSignal01 = 0.0;
    double naturalAttraction01 = 0.0;
    double nutritionalAminoQuality01 = 0.0;
    double releaseAvailability01 = 0.0;
    double freeAminoSignal01 = 0.0;
    double hydrolysateSignal01 = 0.0;
    double yeastNucleotideSignal01 = 0.0;
    double solubleFoodSignal01 = 0.0;
    QList<HookbaitMetricEvidence> evidence;
    QStringList strengths;
    QStringList limitingFactors;
    bool incompleteAminoEvidence = false;
    /** Set once the four groups ran. */
    bool computed = false;
};

/** Appends one metric; value and points are clamped (0..1, 0..100) with non-finite values stored as 0. */
void appendHookbaitMetricEvidence(QList<HookbaitMetricEvidence> &evidence, const QString &evidenceId,
                                  const QString &groupId, const QString &sourceKey, double value01,
                                  double contributionPoints, qint32 effect, qint32 basis, bool fallbackUsed,
                                  const QString &metricId);

/**
 * Lift and stability of a pop-up, or balance and density relation of a wafter or
 * boilie. Fires its gate (with a reason code) for a weak lift, weak stability or an
 * unsuitable balance. Without a physics estimate: score 0, nothing appended.
 */
double evaluatePhysicsSuitabilityGroup(BaitType baitKind, const BaitPhysicsEstimate *physics,
                                       const RecipeCompositionInsight *insight, QList<HookbaitMetricEvidence> &evidence,
                                       QStringList &strengths, QStringList &limitingFactors, bool *gateFired,
                                       QString *gateReason);

/** The matrix integrity of the insight. */
double evaluateStructuralMatrixGroup(const RecipeCompositionInsight *insight, QList<HookbaitMetricEvidence> &evidence,
                                     QStringList &strengths, QStringList &limitingFactors);

/** Retention against breakdown risk; fires its gate for an elevated risk or weak retention. */
double evaluateRetentionBreakdownControlGroup(const HookbaitReleaseEvidence &release,
                                              QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                              QStringList &limitingFactors, bool *gateFired, QString *gateReason);

/** The soluble release potential as mechanical compatibility. */
double evaluateReleaseCompatibilityGroup(const HookbaitReleaseEvidence &release,
                                         QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                         QStringList &limitingFactors);

/** Free-amino, hydrolysate, yeast/nucleotide and soluble-food signals; returns them through the out-parameters. */
double evaluateSolubleBiologicalSignalGroup(const HookbaitReleaseEvidence &release,
                                            const RecipeCompositionInsight *insight,
                                            QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                            QStringList &limitingFactors, double *freeAmino, double *hydrolysate,
                                            double *yeastNucleotide, double *solubleFood);

/** Natural signal plus flavour attraction, the flavour part capped at 0.2. */
double evaluateNaturalAttractionGroup(const RecipeCompositionInsight *insight, const HookbaitReleaseEvidence &release,
                                      QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                      QStringList &limitingFactors);

/** Protein, amino coverage and confidence (or the override), digestibility. */
double evaluateNutritionalAminoQualityGroup(const RecipeCompositionInsight *insight,
                                            const HookbaitAminoRouteOverride *aminoOverride,
                                            QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                            QStringList &limitingFactors, bool *incompleteAminoEvidence);

/** Release quality supported by retention and held back by breakdown risk. */
double evaluateReleaseAvailabilityGroup(const HookbaitReleaseEvidence &release,
                                        QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                        QStringList &limitingFactors);

/** The four biological groups in order, into one record; `aminoOverride` may be null. */
HookbaitBiologicalGroupScores computeHookbaitBiologicalGroups(const HookbaitReleaseEvidence &release,
                                                              const RecipeCompositionInsight *insight,
                                                              const HookbaitAminoRouteOverride *aminoOverride);
