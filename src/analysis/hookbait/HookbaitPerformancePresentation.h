#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "core/HookbaitSetupSnapshot.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

struct HookbaitEvidenceShares;

struct ReferenceProfile;

/** A hook-bait diagnosis and the hook-bait target to show it against, if any. */
struct HookbaitPerformanceInput
{
    HookbaitSetupSnapshot snapshot;
    std::optional<MetricTarget> target;
};

/** The qualitative hook-bait verdict the cards, the production sheet and the batch commit show. */
struct HookbaitPerformancePresentation
{
    /** 1 when built for a pop-up or wafter, else 0. */
    int applicable = 0;
    /** A `BaitType` value. */
    int baitKind = 0;
    QString typeLabel;
    QString behaviourTitle;
    QString behaviourValue;
    QString behaviourDetail;
    double buoyancy01 = 0.0;
    bool buoyancyKnown = false;
    bool targetShown = false;
    double targetLower01 = 0.0;
    double targetUpper01 = 0.0;
    bool targetLowerKnown = false;
    bool targetUpperKnown = false;
    QString targetSource;
    MetricStatus buoyancyStatus;
    QString targetCompatibility;
    /** A `HookbaitLiftClass` value. */
    int liftClass = 0;
    QString liftClassLabel;
    QString liftSupportText;
    /** A `HookbaitPhysicsConfidence` value. */
    int physicsConfidence = 0;
    QString confidenceLabel;
    QString confidenceText;
    QString evidenceText;
    QString limitationsSummary;
    QStringList limitationTexts;
    QString accessibleText;
    QString sourceRevision;
    QString effectiveType;
    QString versionLabel;
};

/**
 * The hook-bait target of a reference profile: its first "buoyancy" property
 * as a range on 0..1 (a "score100" unit divided by 100), or a point target
 * for a prefer-near property without both bounds. Empty when the profile has
 * no such property or the target is not valid.
 */
std::optional<MetricTarget> hookbaitTargetFromReferenceProfile(const ReferenceProfile &profile);

/** Builds the hook-bait performance presentation. Texts in context "HookbaitPerformancePresentationBuilder". */
struct HookbaitPerformancePresentationBuilder
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitPerformancePresentationBuilder)

public:
    /**
     * The presentation of the input's snapshot; not applicable (only the
     * revision, type and version copied) unless the snapshot is a hook bait.
     * The target is shown only when valid and the snapshot's overlay is available.
     */
    static HookbaitPerformancePresentation build(const HookbaitPerformanceInput &input);

    /** One sentence per limitation bit, in bit order; "Qualitative prediction only." without any. */
    static QStringList limitationTexts(int limitationFlags);

    /** "Qualitative prediction" and, with bit 4 or 8, "hook and diameter are not modelled", joined by " · ". */
    static QString limitationsSummary(int limitationFlags);

    /**
     * The physics evidence as the recipe's hook-bait card and the compare tab name it:
     * "Explicit N% · Estimated N% · Missing N%", or "Evidence unavailable" for shares that
     * are not valid (no relevant line).
     */
    static QString evidenceLegend(const HookbaitEvidenceShares &shares);
};
