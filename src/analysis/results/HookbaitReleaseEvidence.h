#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** Level of a release evidence value; 5 when not evaluated. */
enum class ReleaseEvidenceLevel : qint32 {
    VeryLow = 0,
    Low = 1,
    Moderate = 2,
    High = 3,
    VeryHigh = 4,
    Unavailable = 5,
};

/** One release signal or structural factor of the evidence. */
struct HookbaitEvidenceContribution
{
    QString id;
    QString label;
    double value01 = 0.0;
    double weight01 = 0.0;
    /** 0 keyword-tagged ingredients, 4 reused analysis score; 8 in an empty record. */
    qint32 sourceKind = 8;
    QString explanation;
    QStringList contributors;
};

/** One limitation or non-claim of the evidence. */
struct HookbaitEvidenceLimitation
{
    QString code;
    /** 0 non-claim, 1 lowers confidence, 2 evidence not evaluated. */
    qint32 severity = 0;
    QString title;
    QString detail;
    QString reason;
    QStringList affectedItems;
};

/** Release, breakdown risk, retention and release quality of a hook bait, each 0..1. */
struct HookbaitReleaseEvidence
{
    double solubleReleasePotential01 = 0.0;
    ReleaseEvidenceLevel solubleReleaseLevel = ReleaseEvidenceLevel::Unavailable;
    /** Higher is worse. */
    double structuralBreakdownRisk01 = 0.0;
    ReleaseEvidenceLevel structuralBreakdownLevel = ReleaseEvidenceLevel::Unavailable;
    double structuralRetentionEvidence01 = 0.0;
    ReleaseEvidenceLevel structuralRetentionLevel = ReleaseEvidenceLevel::Unavailable;
    double releaseQuality01 = 0.0;
    ReleaseEvidenceLevel releaseQualityLevel = ReleaseEvidenceLevel::Unavailable;
    double confidence01 = 0.0;
    bool evaluated = false;
    bool confidenceSufficient = false;
    QList<HookbaitEvidenceContribution> releaseSignals;
    QList<HookbaitEvidenceContribution> breakdownFactors;
    QList<HookbaitEvidenceContribution> retentionFactors;
    QList<HookbaitEvidenceLimitation> limitations;
    QStringList strengths;
    QString methodology = QStringLiteral("hookbait_release_evidence_4.10b.1");
    QString fingerprint;
};
