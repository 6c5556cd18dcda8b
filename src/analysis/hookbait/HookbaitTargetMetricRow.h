#pragma once

#include <QString>

/** What a hook-bait target metric row shows. */
enum class HookbaitTargetDisplayStatus : int {
    InTarget = 0,
    AdvisoryOutsideTarget = 1,
    MandatoryGateFailure = 2,
    ConfidenceLimited = 3,
    Unavailable = 4,
};

/** Where a row's value sits against its target band. */
enum class HookbaitTargetBandPosition : int {
    WithinTarget = 0,
    OutsideLow = 1,
    OutsideHigh = 2,
    Unknown = 3,
};

/** Which bound of a target a row shows. */
enum class HookbaitTargetBoundKind : int {
    Range = 0,
    AtLeast = 1,
    NoMoreThan = 2,
    None = 3,
};

/** One target metric of a hook-bait target profile, as the target band widget shows it. */
struct HookbaitTargetMetricRow
{
    /** The model's metric id, e.g. "physics_balance". */
    QString metricId;
    /** Label key, e.g. "metric_physics_balance"; an unknown id is its own key. */
    QString labelKey;
    /** A mandatory gate of the profile. */
    bool mandatory = false;
    bool evidenceAvailable = false;
    bool confidenceLimited = false;
    /** The metric value as the model gives it, a 0..1 fraction. */
    double value = 0.0;
    /** The target bounds as the evaluation carries them. */
    double targetMin = 0.0;
    double targetMax = 1.0;
    /** The model's status: 0 below, 1 within, 2 above target, 3 unavailable. */
    int resultStatus = 3;
    /** A `HookbaitTargetDisplayStatus` value. */
    int displayStatus = int(HookbaitTargetDisplayStatus::Unavailable);
    /** A `HookbaitTargetBandPosition` value. */
    int bandPosition = int(HookbaitTargetBandPosition::Unknown);
    /** A `HookbaitTargetBoundKind` value. */
    int boundKind = int(HookbaitTargetBoundKind::None);
    /** `value` clamped to 0..1 (0 when not finite): the marker position. */
    double normalizedValue = 0.0;
    /** Normalised edges of the target band. */
    double bandLow = 0.0;
    double bandHigh = 1.0;
    /** `bandLow` and `bandHigh` describe a real target. */
    bool hasTargetBand = false;
};
