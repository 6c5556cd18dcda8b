#pragma once

#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/HookbaitTargetProfileResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** How a target bounds its value. A risk ceiling is evaluated exactly like a maximum. */
enum class HookbaitTargetKind : qint32 {
    Band = 0,
    Minimum = 1,
    Maximum = 2,
    RiskCeiling = 3,
};

/** One target of a profile; a mandatory target is a gate, the others are advisory. */
struct HookbaitTargetDefinition
{
    QString id;
    HookbaitTargetKind kind = HookbaitTargetKind::Band;
    double minimum = 0.0;
    double maximum = 1.0;
    bool minimumInclusive = true;
    bool maximumInclusive = true;
    bool mandatory = false;
    /** Where the band comes from. */
    QString provenance;
};

/** A target with both bounds inclusive. */
HookbaitTargetDefinition makeHookbaitTargetDefinition(const QString &id, HookbaitTargetKind kind, double minimum,
                                                      double maximum, bool mandatory, const QString &provenance);

/** A built-in target profile. */
struct HookbaitTargetProfile
{
    HookbaitTargetProfileKind kind = HookbaitTargetProfileKind::Balanced;
    /** "balanced" or "hnv". */
    QString id;
    /** In evaluation order. */
    QList<HookbaitTargetDefinition> targets;
    double minimumEvidenceConfidence = 0.42;
    QString methodology = QStringLiteral("hookbait_target_profiles_4.10c.1");
    /** Ids of the mandatory targets, in target order. */
    QStringList mandatoryTargetIds;
};

/** The evidence one profile evaluation reads. */
struct HookbaitTargetProfileInput
{
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int baitKind = 0;
    /** A copy of the analysis's release evidence; empty reads as all 0 and false. */
    std::optional<HookbaitReleaseEvidence> releaseEvidence;
    /** The physics balance score clamped to 0..100, / 100. */
    double physicsBalance01 = 0.0;
    double leakage01 = 0.0;
    /** The attraction score / 100. */
    double attraction01 = 0.0;
    /** The free-amino signal when the amino analysis found one. */
    std::optional<double> freeAminoSignal;
    /** Pop-up lift / 100 for a pop-up; −1 (no value) otherwise. */
    double popupLift01 = -1.0;
    /** Pop-up stability / 100 for a pop-up when known; −1 otherwise. */
    double popupStability01 = -1.0;
    /** Evaluate a boilie as a hook bait. */
    bool boilieAuditEnabled = false;
};

/**
 * Evaluates one profile (0 balanced, any other value HNV) against `input`: each
 * target's value and status, the failed mandatory gates, the HNV anti-patterns,
 * the readiness, limitation codes and a fingerprint. Never fails: an unsupported
 * bait kind, missing release evidence or low evidence confidence give
 * insufficient_evidence with a limitation code. Reentrant.
 */
HookbaitTargetProfileResult evaluateHookbaitTargetProfiles(int profileKind, const HookbaitTargetProfileInput &input);

/** The process-wide balanced profile, built once on first use (thread-safe). */
const HookbaitTargetProfile &balancedHookbaitTargetProfile();
/** The process-wide HNV profile, built once on first use (thread-safe). */
const HookbaitTargetProfile &hnvHookbaitTargetProfile();

/** "hnv" for 1, "balanced" for every other value. */
QString hookbaitTargetProfileKindName(int kind);
/** "insufficient_evidence", "does_not_meet_mandatory_gates", "partially_aligned", "aligned"; else the first. */
QString hookbaitReadinessName(int readiness);
/** "below_target", "within_target", "above_target"; every other value "unavailable". */
QString hookbaitTargetStatusName(int status);

/** The fingerprint of a profile result: kind, methodologies, readiness, gate flag and every target. */
QString hookbaitTargetProfileFingerprint(const HookbaitTargetProfileResult &result);
