#pragma once

#include "analysis/results/HookbaitMetricEvidence.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

/** Whether a hook-bait score could be given. */
enum class HookbaitAvailability : qint32 {
    Available = 0,
    ConfidenceLimited = 1,
    InsufficientEvidence = 2,
    NotApplicable = 3,
};

/** One weighted group of a performance dimension. */
struct HookbaitGroupContribution
{
    QString groupId;
    double score01 = 0.0;
    double effectiveScore01 = 0.0;
    double localCap01 = 1.0;
    bool localCapApplied = false;
    double weight = 0.0;
    /** score01 × weight × 100. */
    double contributionPoints = 0.0;
};

/** A gate or cap applied to a dimension score. */
struct HookbaitScoreAdjustment
{
    QString adjustmentId;
    /** 0 viability gate, 1 global cap, 2 confidence cap, 3 availability suppression. */
    qint32 kind = 0;
    double before = 0.0;
    double after = 0.0;
    double delta = 0.0;
    QString reasonCode;
};

/** A problem found while scoring a dimension. */
struct HookbaitPerformanceIssue
{
    QString code;
    qint32 severity = 0;
    QString messageKey;
    QString detail;
    QStringList relatedIds;
};

/** The mechanical or the biological performance of a hook bait. */
struct HookbaitPerformanceDimension
{
    double score01 = 0.0;
    /** 0..100. */
    double score100 = 0.0;
    HookbaitAvailability availability = HookbaitAvailability::NotApplicable;
    double confidence = 0.0;
    std::array<double, 4> groupScores100{};
    double preAdjustmentScore = 0.0;
    QList<HookbaitGroupContribution> contributions;
    QList<HookbaitScoreAdjustment> adjustments;
    /** The metrics of the four groups, in group order. */
    QList<HookbaitMetricEvidence> evidence;
    QList<HookbaitPerformanceIssue> issues;
    QStringList strengths;
    QStringList limitingFactors;
    double residual = 0.0;
    QString methodologyId = QStringLiteral("hookbait_dual_performance_4.10d.1");
    QString note;
    /**
     * The biological dimension's amino route ("BIO_ROUTE_…"); empty for the
     * mechanical one and when no route was chosen (not applicable, too little evidence).
     */
    QString aminoRouteId;
};

/** Mechanical and biological performance of a wafter or pop-up. */
struct HookbaitDualPerformance
{
    HookbaitPerformanceDimension mechanical;
    HookbaitPerformanceDimension biological;
    qint32 balancedReadiness = 0;
    qint32 hnvReadiness = 0;
    bool balancedMandatoryPassed = false;
    bool hnvMandatoryPassed = false;
    bool applicable = false;
    QString methodologyId = QStringLiteral("hookbait_dual_performance_4.10d.1");
    QString fingerprint;
};
