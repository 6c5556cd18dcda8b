#pragma once

#include "analysis/hookbait/HookbaitTargetMetricRow.h"

#include <QList>
#include <QString>

struct HookbaitTargetProfileResult;
struct HookbaitTargetResult;

/** One evaluated target profile as the target profile card shows it: keys, counts and rows. */
struct HookbaitTargetProfilePresentation
{
    /** 0 Balanced, 1 HNV. */
    int kind = 0;
    /** "balanced" or "hnv". */
    QString profileKey;
    /** "profile_balanced" or "profile_hnv". */
    QString titleKey;
    /** "intent_balanced" / "intent_hnv"; empty for a placeholder. */
    QString intentKey;
    /** "explain_balanced" / "explain_hnv"; empty for a placeholder. */
    QString explanationKey;
    /** 0 insufficient evidence, 1 mandatory gates not met, 2 partially aligned, 3 aligned. */
    int readiness = 0;
    QString readinessKey;
    int failedMandatoryCount = 0;
    /** Rows without available evidence. */
    int unavailableCount = 0;
    bool mandatoryPassed = false;
    /** In the evaluation's order; pop-up rows only for a pop-up. */
    QList<HookbaitTargetMetricRow> metrics;
    /** 16 lower-case hex characters; empty for a placeholder. */
    QString fingerprint;
};

/** The Balanced and HNV target profiles of a hook bait as one view model of keys, never texts. */
struct HookbaitTargetPresentation
{
    /** 0 boilie, 1 wafter, 2 pop-up, as passed to the builder. */
    int baitType = 0;
    /** A wafter or a pop-up. */
    bool applicable = false;
    /** Applicable and both evaluations were present. */
    bool visible = false;
    HookbaitTargetProfilePresentation balanced;
    HookbaitTargetProfilePresentation hnv;
    QString methodologyId = QStringLiteral("hookbait_target_presentation_4.10h.1");
    QString sourceMethodologyId = QStringLiteral("hookbait_target_profiles_4.10c.1");
    /** 16 lower-case hex characters over both profile fingerprints and the bait type. */
    QString combinedFingerprint;

    /**
     * The presentation of both evaluations for `baitType`. An absent evaluation
     * gives a placeholder profile (no rows, no fingerprint). Never fails; writes
     * its diagnostic lines when QVN_HOOKBAIT_TARGET_UI_DEBUG is on.
     */
    static HookbaitTargetPresentation build(int baitType, const HookbaitTargetProfileResult *balancedEvaluation,
                                            const HookbaitTargetProfileResult *hnvEvaluation);

    /** One profile: display status, band position, bound kind and normalised band per row. */
    static HookbaitTargetProfilePresentation buildProfile(const HookbaitTargetProfileResult &evaluation,
                                                          int baitType);

    /** The first 16 hex characters of the SHA-256 of the profile's header and rows (six decimals). */
    static QString profileFingerprint(const HookbaitTargetProfilePresentation &profile);
};

/** "in_target", "advisory_outside_target", "mandatory_gate_failure", "confidence_limited"; else "unavailable". */
QString hookbaitTargetDisplayStatusKey(int displayStatus);

/** "readiness_insufficient_evidence" (0 and unknown), "…_mandatory_not_met", "…_partially_aligned", "…_aligned". */
QString hookbaitTargetReadinessKey(int readiness);

/** The label key of an evaluation row by its metric id ("physics_balance" → "metric_physics_balance"); else the id. */
QString hookbaitTargetMetricLabelKey(const HookbaitTargetResult &row);
