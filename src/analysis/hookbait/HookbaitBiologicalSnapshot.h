#pragma once

#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitMetricEvidence.h"

#include <QList>
#include <QString>

struct HookbaitBiologicalGroupScores;
struct HookbaitReleaseEvidence;
struct RecipeCompositionInsight;

/** What the biological snapshot reads; every pointer is borrowed and may be null. */
struct HookbaitBiologicalSnapshotInput
{
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int baitKind = 0;
    const RecipeCompositionInsight *insight = nullptr;
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    /** The recipe confidence's overall value, 0..1; null when none was evaluated. */
    const double *recipeConfidence = nullptr;
    /** Evaluate a boilie (the feeding boilie of a comparison). */
    bool boilieAuditEnabled = false;
};

/**
 * The unweighted biological side of a recipe: the four biological group scores
 * and the four soluble sub-signals, for a group-by-group comparison of two
 * recipes. No weights, no gate, no total.
 */
struct HookbaitBiologicalSnapshot
{
    double solubleBiologicalSignal01 = 0.0;
    double naturalAttraction01 = 0.0;
    double nutritionalAminoQuality01 = 0.0;
    double releaseAvailability01 = 0.0;
    double freeAminoSignal01 = 0.0;
    double hydrolysateSignal01 = 0.0;
    double yeastNucleotideSignal01 = 0.0;
    double solubleFoodSignal01 = 0.0;
    /** The recipe confidence; 0 when none was given. */
    double confidence = 0.0;
    HookbaitAvailability availability = HookbaitAvailability::NotApplicable;
    QList<HookbaitMetricEvidence> evidence;
    QList<HookbaitPerformanceIssue> issues;
    QString methodologyId = QStringLiteral("hookbait_dual_performance_4.10d.1");
    /** Empty unless the snapshot was evaluated. */
    QString fingerprint;
};

/**
 * The biological snapshot of a recipe. Evaluated only with evaluated release
 * evidence, a recipe confidence of at least 0.42 and amino or protein data;
 * otherwise insufficient_evidence with one issue (not_applicable for a bait kind
 * the models do not serve). Never fails; pure.
 */
HookbaitBiologicalSnapshot buildHookbaitBiologicalSnapshot(const HookbaitBiologicalSnapshotInput &input);

/** The methodology, the eight values (eight decimals), the confidence (six) and the availability, hashed. */
QString hookbaitBiologicalSnapshotFingerprint(const HookbaitBiologicalGroupScores &scores, int availability,
                                              double confidence);
