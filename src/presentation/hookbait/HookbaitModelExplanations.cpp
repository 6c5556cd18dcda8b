/*
 * Turns finished hookbait analysis results into explanation items and appends them to a list owned
 * by the caller. The builders share no state: one takes a single result, fills in metric ids, gate
 * ids, limitation ids and evidence, and passes the item on by move. Fixed texts come from constant
 * rows, while the readiness, signal and release pattern texts get their keys by joining a prefix
 * and a name at run time. The key listing at the end repeats those joins, so a key changed in a
 * builder has to change there too. The builders may be called in any order, and that order decides
 * the order of the appended items.
 */
#include "HookbaitModelExplanations.h"

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/hookbait/HookbaitTimeModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;

// Rows whose id ends in an underscore are used with a second argument that tells the items apart,
// such as the profile id. Rows with a complete id, like this one, are passed an empty string
// there.
constexpr HookbaitExplanationRow kDistinction{"release_vs_breakdown_distinction", K::Limitation, S::Info,
                                              "headline_release_vs_breakdown_distinction",
                                              "body_release_vs_breakdown_distinction"};
constexpr HookbaitExplanationRow kFailedGates{"profile_failed_mandatory_gates_", K::MandatoryBlocker, S::Critical,
                                              "headline_profile_failed_mandatory_gates",
                                              "body_profile_failed_mandatory_gates"};
constexpr HookbaitExplanationRow kDeviation{"profile_largest_advisory_deviation_", K::Limitation, S::Caution,
                                            "headline_profile_advisory_deviation",
                                            "body_profile_advisory_deviation"};
// This row carries no body key. Its caller passes the limitation code as the third argument, where
// the callers of the other rows in this file pass an empty string.
constexpr HookbaitExplanationRow kProfileLimitation{"profile_limitation_", K::Limitation, S::Caution,
                                                    "headline_profile_limitation", nullptr};
constexpr HookbaitExplanationRow kTrajectory{"time_model_checkpoint_trajectory", K::Limitation, S::Info,
                                             "headline_time_model_trajectory", "body_time_model_trajectory"};
constexpr HookbaitExplanationRow kNotConversion{"candidate_analysis_not_conversion", K::Limitation, S::Caution,
                                                "headline_candidate_analysis_not_conversion",
                                                "body_candidate_analysis_not_conversion"};
// The headline is the same for all readiness values, while the body key is the prefix plus the
// readiness name. The signal pair below works the same way with the level name.
constexpr const char *kReadinessHeadline = "headline_profile_readiness";
constexpr const char *kReadinessBodyPrefix = "body_profile_readiness_";
constexpr const char *kSignalHeadline = "headline_signal_advantage";
constexpr const char *kSignalBodyPrefix = "body_signal_advantage_";

// One possible reading of release, breakdown and retention taken together. The id is used three
// times: as the item id, and behind "headline_" and "body_" as the text keys, so renaming it also
// renames both keys.
struct ReleasePattern
{
    const char *id;
    K kind;
    S severity;
};

// Checked in this order; the first that holds is the one item.
constexpr ReleasePattern kPatterns[] = {
    {"high_release_with_elevated_breakdown", K::TradeOff, S::Material},
    {"high_release_with_controlled_breakdown", K::Strength, S::Info},
    {"low_release_with_strong_retention", K::TradeOff, S::Caution},
    {"high_release_with_weak_retention", K::Limitation, S::Material},
    {"strong_retention_low_breakdown", K::Strength, S::Info},
};

// The two flags are independent. Both stay false for a middling measure, and both can be true when
// the number and the level point in different directions.
struct MeasureClass
{
    bool high = false;
    bool low = false;
};

// Either the number or the level is enough to set a flag. With a level that is neither high nor
// low, 0.60 gives high, 0.40 gives low and 0.50 gives neither. A value of 0.60 with level Low sets
// both flags. A NaN value fails both comparisons, so the level alone decides.
MeasureClass classify(double value, ReleaseEvidenceLevel level)
{
    return {value >= 0.55 || level == ReleaseEvidenceLevel::High || level == ReleaseEvidenceLevel::VeryHigh,
            value <= 0.45 || level == ReleaseEvidenceLevel::VeryLow || level == ReleaseEvidenceLevel::Low};
}

const QStringList &releaseMetricIds()
{
    // Built once on first use and then shared by the distinction item and the pattern item, so
    // both name the same three metrics in the same order.
    static const QStringList ids{QStringLiteral("soluble_release_potential"),
                                 QStringLiteral("structural_breakdown_risk"),
                                 QStringLiteral("structural_retention_evidence")};
    return ids;
}

// Codes that would rank the recipe; a profile reading makes no such statement.
bool isRankingCode(const QString &code)
{
    // The code is lowered first because the searches below are case-sensitive. They match anywhere
    // in the code, so a ranking word inside a longer code is enough to drop it.
    const QString lower = code.toLower();
    return lower.contains(QLatin1String("best")) || lower.contains(QLatin1String("winner"))
           || lower.contains(QLatin1String("recommended")) || lower.contains(QLatin1String("ideal"));
}

} // namespace

void addReleaseVsBreakdownExplanations(QList<HookbaitExplanationItem> &items, const HookbaitReleaseEvidence &evidence)
{
    // A retention level by itself does not keep the evidence alive here; it takes the evaluated
    // flag, a release level or a breakdown level.
    if (!evidence.evaluated && evidence.solubleReleaseLevel == ReleaseEvidenceLevel::Unavailable
        && evidence.structuralBreakdownLevel == ReleaseEvidenceLevel::Unavailable)
        return;
    const double confidence = evidence.confidence01;

    // Appended before the patterns are tested, so the reader gets the distinction even when none
    // of them holds.
    HookbaitExplanationItem distinction = makeHookbaitExplanationItem(kDistinction, QString(), QString(), confidence);
    distinction.supportingMetricIds = releaseMetricIds();
    distinction.limitationIds = {QStringLiteral("no_exact_mass_loss_claim"), QStringLiteral("no_exact_duration_claim")};
    distinction.evidence = {
        makeNormalizedEvidence(QStringLiteral("soluble_release_potential01"), evidence.solubleReleasePotential01),
        makeNormalizedEvidence(QStringLiteral("structural_breakdown_risk01"), evidence.structuralBreakdownRisk01),
        makeNormalizedEvidence(QStringLiteral("structural_retention_evidence01"),
                               evidence.structuralRetentionEvidence01)};
    appendHookbaitExplanationItem(items, std::move(distinction));

    const MeasureClass release = classify(evidence.solubleReleasePotential01, evidence.solubleReleaseLevel);
    const MeasureClass breakdown = classify(evidence.structuralBreakdownRisk01, evidence.structuralBreakdownLevel);
    const MeasureClass retention = classify(evidence.structuralRetentionEvidence01, evidence.structuralRetentionLevel);
    // Entry i belongs to kPatterns[i], and the loop below indexes both arrays with the length of
    // kPatterns. A pattern added, removed or moved there needs the same change here, or an item
    // would appear under the wrong id or the read would run past the end. Example with middling
    // levels: release 0.70, breakdown 0.60 and retention 0.30 make entries 0 and 3 true, and entry
    // 0 wins.
    const bool holds[] = {
        release.high && breakdown.high, release.high && breakdown.low, release.low && retention.high,
        release.high && retention.low,  breakdown.low && retention.high,
    };

    const auto explainReleasePattern = [&](const QString &patternId, K kind, S severity) {
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(patternId, kind, severity, QStringLiteral("headline_") + patternId,
                                        QStringLiteral("body_") + patternId, confidence);
        item.supportingMetricIds = releaseMetricIds();
        item.limitationIds = {QStringLiteral("no_exact_mass_loss_claim")};
        appendHookbaitExplanationItem(items, std::move(item));
    };
    for (size_t i = 0; i < std::size(kPatterns); ++i) {
        if (holds[i]) {
            explainReleasePattern(QString::fromLatin1(kPatterns[i].id), kPatterns[i].kind, kPatterns[i].severity);
            break;
        }
    }
}

// Appends the readiness item unconditionally, then up to one item for failed gates, up to one for
// the largest advisory deviation, and one per limitation code that does not rank the recipe. All
// of them carry the confidence of the profile.
void addProfileReadinessExplanations(QList<HookbaitExplanationItem> &items, const HookbaitTargetProfileResult &profile)
{
    const QString profileId = hookbaitTargetProfileKindName(int(profile.kind));
    const QString readiness = hookbaitReadinessName(int(profile.readiness));
    const double confidence = profile.confidence;

    const bool aligned = profile.readiness == HookbaitReadiness::Aligned;
    // Failed mandatory gates are the one critical case and an aligned profile is merely
    // informative. Any other readiness value falls to Material, including one added to the enum
    // later.
    const S severity = profile.readiness == HookbaitReadiness::DoesNotMeetMandatoryGates ? S::Critical
                       : aligned                                                        ? S::Info
                                                                                        : S::Material;
    HookbaitExplanationItem readinessItem = makeHookbaitExplanationItem(
        QStringLiteral("profile_readiness_") + profileId + QLatin1Char('_') + readiness,
        aligned ? K::Strength : K::Limitation, severity, QString::fromLatin1(kReadinessHeadline),
        QString::fromLatin1(kReadinessBodyPrefix) + readiness, confidence);
    readinessItem.supportingMetricIds = {profileId};
    readinessItem.supportingGateIds = {readiness};
    appendHookbaitExplanationItem(items, std::move(readinessItem));

    if (!profile.failedGates.isEmpty()) {
        // A single item covers the whole list of failed gates; the same ids serve as metrics,
        // gates and limitations.
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kFailedGates, profileId, QString(), confidence);
        item.supportingMetricIds = profile.failedGates;
        item.supportingGateIds = profile.failedGates;
        item.limitationIds = profile.failedGates;
        appendHookbaitExplanationItem(items, std::move(item));
    }

    // Points into profile.targets, which is not modified here, so it stays valid until the item is
    // built. It remains null when no advisory target misses its range.
    const HookbaitTargetResult *chosen = nullptr;
    double largest = 0.0;
    for (const HookbaitTargetResult &target : profile.targets) {
        // Mandatory targets are left out because this item is about advisory ones; a target
        // without an available value has nothing to measure.
        if (!target.available || target.mandatory)
            continue;
        double deviation = 0.0;
        // The status picks which bound counts, and any other status leaves the deviation at zero.
        // A minimum of 0.40 with a value of 0.31 gives 0.09; a maximum of 0.60 with a value of
        // 0.65 gives 0.05, so the first of these two is reported.
        if (target.status == HookbaitTargetStatus::BelowTarget)
            deviation = std::max(0.0, target.minimum - target.value);
        else if (target.status == HookbaitTargetStatus::AboveTarget)
            deviation = std::max(0.0, target.value - target.maximum);
        // Strictly greater, so the earlier target is kept on a tie and a zero deviation never
        // selects one.
        if (deviation > largest) {
            largest = deviation;
            chosen = &target;
        }
    }
    // A gap under 0.005 gives no item, for instance 0.400 against 0.396, and neither does an
    // infinite one.
    if (chosen && std::isfinite(largest) && largest >= 0.005) {
        const QString status = hookbaitTargetStatusName(int(chosen->status));
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kDeviation, profileId + QLatin1Char('_') + chosen->id, QString(), confidence);
        item.supportingMetricIds = {chosen->id};
        item.limitationIds = {status};
        // The bounds travel with the value, so the evidence shows how far outside its range the
        // target lies; the status name tells on which side.
        HookbaitExplanationEvidence value = makeNormalizedEvidence(chosen->id, chosen->value);
        value.hasRange = true;
        value.lo = chosen->minimum;
        value.hi = chosen->maximum;
        value.gateId = status;
        item.evidence = {value};
        appendHookbaitExplanationItem(items, std::move(item));
    }

    for (const QString &code : profile.limitations) {
        if (isRankingCode(code))
            continue;
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kProfileLimitation, profileId + QLatin1Char('_') + code, code, confidence);
        item.limitationIds = {code};
        appendHookbaitExplanationItem(items, std::move(item));
    }
}

void addSignalAdvantageExplanation(QList<HookbaitExplanationItem> &items, const HookbaitSignalAdvantage &advantage)
{
    // The level name ends up in both the item id and the body key. The severity stays Info for all
    // levels; only the kind changes, to a strength, a confidence warning or, by default, a
    // limitation.
    const QString level = signalAdvantageLevelName(int(advantage.status));
    K kind = K::Limitation;
    if (advantage.status == SignalAdvantageLevel::Advantage || advantage.status == SignalAdvantageLevel::StrongAdvantage)
        kind = K::Strength;
    else if (advantage.status == SignalAdvantageLevel::InsufficientEvidence)
        kind = K::ConfidenceWarning;
    HookbaitExplanationItem item = makeHookbaitExplanationItem(
        QStringLiteral("signal_advantage_") + level, kind, S::Info, QString::fromLatin1(kSignalHeadline),
        QString::fromLatin1(kSignalBodyPrefix) + level, advantage.confidence);
    item.supportingMetricIds = {QStringLiteral("advantage_index")};
    // Shifts a signed index onto the 0 to 1 scale: -1 becomes 0, 0 becomes 0.5, 0.2 becomes 0.6
    // and 1 becomes 1. A reading of 0.5 therefore means no advantage either way.
    item.evidence = {makeNormalizedEvidence(QStringLiteral("advantage_index"), (advantage.advantageIndex + 1.0) * 0.5)};
    for (const QString &code : advantage.limitations) {
        // A forbidden code is dropped by itself; the item is still appended with the remaining
        // codes.
        if (!isForbiddenHookbaitClaimCode(code))
            item.limitationIds << code;
    }
    appendHookbaitExplanationItem(items, std::move(item));
}

void addTimeModelTrajectoryExplanation(QList<HookbaitExplanationItem> &items, const HookbaitTimeModel &timeModel)
{
    if (!timeModel.applicable && timeModel.checkpoints.isEmpty())
        return;
    HookbaitExplanationItem item = makeHookbaitExplanationItem(kTrajectory, QString(), QString(), timeModel.confidence);
    // These four limits are stated whatever the model reports. The loop below adds the model's own
    // codes and skips those already present, so a code is not listed twice.
    item.limitationIds = {QStringLiteral("time_model_confidence_capped_55"),
                          QStringLiteral("time_model_not_field_calibrated"),
                          QStringLiteral("time_model_no_exact_duration"), QStringLiteral("time_model_no_fish_response")};
    for (const QString &code : timeModel.limitations) {
        if (!item.limitationIds.contains(code))
            item.limitationIds << code;
    }
    item.supportingMetricIds = {QStringLiteral("initial_buoyancy_suitability01"),
                                QStringLiteral("relative_buoyancy_retention01"),
                                QStringLiteral("effective_buoyancy_suitability01")};
    item.supportingGateIds = {hookbaitBuoyancyBasisName(timeModel.buoyancySemanticBasis)};
    // The initial suitability comes first, followed by the checkpoints in model order. The list
    // length varies: three checkpoints of which two have relative buoyancy give 1 + 3 + 2 = 6
    // entries.
    item.evidence << makeNormalizedEvidence(QStringLiteral("initial_buoyancy_suitability01"),
                                            timeModel.initialBuoyancySuitability01);
    for (const HookbaitTimeCheckpoint &checkpoint : timeModel.checkpoints) {
        const QString name = hookbaitTimeCheckpointName(checkpoint.checkpoint);
        item.evidence << makeNormalizedEvidence(name + QStringLiteral("_effective_buoyancy_suitability01"),
                                                checkpoint.effectiveBuoyancySuitability01);
        // Without this test a checkpoint that has no relative buoyancy would show its retention
        // number as if it had been determined.
        if (checkpoint.relativeBuoyancyAvailable)
            item.evidence << makeNormalizedEvidence(name + QStringLiteral("_relative_buoyancy_retention01"),
                                                    checkpoint.relativeBuoyancyRetention01);
    }
    appendHookbaitExplanationItem(items, std::move(item));
}

void addCandidateNotConversionExplanation(QList<HookbaitExplanationItem> &items,
                                          const BoilieWafterCandidateAnalysis &candidate)
{
    HookbaitExplanationItem item = makeHookbaitExplanationItem(kNotConversion, QString(), QString(), candidate.confidence);
    // The two fixed statements come first and are present even when the candidate brings no
    // non-claims of its own.
    item.limitationIds = QStringList{QStringLiteral("candidate_analysis_not_conversion"),
                                     QStringLiteral("no_recipe_conversion_implied")}
                         + candidate.nonClaims;
    appendHookbaitExplanationItem(items, std::move(item));
}

// Collects the keys in three groups: the constant rows, the release patterns, and the readiness
// and signal texts. A new row has to be added to the list below by hand, while a new entry in
// kPatterns is picked up by the loop.
QStringList hookbaitModelExplanationKeys()
{
    QStringList keys;
    for (const HookbaitExplanationRow *row : {&kDistinction, &kFailedGates, &kDeviation, &kProfileLimitation,
                                              &kTrajectory, &kNotConversion})
        appendHookbaitExplanationRowKeys(keys, *row);
    for (const ReleasePattern &pattern : kPatterns) {
        keys << QStringLiteral("headline_") + QLatin1String(pattern.id)
             << QStringLiteral("body_") + QLatin1String(pattern.id);
    }
    keys << QString::fromLatin1(kReadinessHeadline);
    // Counts through the enum values from 0 and relies on Aligned being the highest. A readiness
    // value placed after it would be missing from the keys. The signal loop below relies on
    // NotApplicable in the same way.
    for (int readiness = 0; readiness <= int(HookbaitReadiness::Aligned); ++readiness)
        keys << QString::fromLatin1(kReadinessBodyPrefix) + hookbaitReadinessName(readiness);
    keys << QString::fromLatin1(kSignalHeadline);
    for (int level = 0; level <= int(SignalAdvantageLevel::NotApplicable); ++level)
        keys << QString::fromLatin1(kSignalBodyPrefix) + signalAdvantageLevelName(level);
    return keys;
}
