#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** Which hook-bait target profile was evaluated. */
enum class HookbaitTargetProfileKind : qint32 {
    Balanced = 0,
    Hnv = 1,
};

/** How far a recipe meets a target profile. */
enum class HookbaitReadiness : qint32 {
    InsufficientEvidence = 0,
    DoesNotMeetMandatoryGates = 1,
    PartiallyAligned = 2,
    Aligned = 3,
};

/** Where a value lies against its target. */
enum class HookbaitTargetStatus : qint32 {
    BelowTarget = 0,
    WithinTarget = 1,
    AboveTarget = 2,
    Unavailable = 3,
};

/** The evaluation of one target. */
struct HookbaitTargetResult
{
    QString id;
    double value = 0.0;
    HookbaitTargetStatus status = HookbaitTargetStatus::Unavailable;
    bool mandatory = false;
    bool available = false;
    bool confidenceLimited = false;
    double minimum = 0.0;
    double maximum = 1.0;
};

/** A recipe evaluated against one hook-bait target profile. */
struct HookbaitTargetProfileResult
{
    HookbaitTargetProfileKind kind = HookbaitTargetProfileKind::Balanced;
    HookbaitReadiness readiness = HookbaitReadiness::InsufficientEvidence;
    QList<HookbaitTargetResult> targets;
    bool mandatoryPassed = false;
    bool evidenceConfidenceSufficient = false;
    double confidence = 0.0;
    QStringList failedGates;
    QStringList limitations;
    QString methodology = QStringLiteral("hookbait_target_profiles_4.10c.1");
    QString releaseEvidenceMethodology;
    QString fingerprint;
};
