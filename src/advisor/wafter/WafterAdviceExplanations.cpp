/*
 * Explains wafter advice in two forms: the status of a development path, and a single
 * recommendation compared with its baseline. Both fill a local list with items made from the
 * constant rows below, then pass it through the shared cap and finalize steps. For a
 * recommendation, metric changes are gathered first, because the main improvement and the
 * trade-off are both picked from that one list. The same rows supply the key list, so the texts
 * and the items come from one source.
 */
#include "WafterAdviceExplanations.h"

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "advisor/wafter/HookbaitExplanationEntries.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;

// The id is also the stem of both text keys: the headline and body keys are "headline_" and
// "body_" followed by it.
struct PathStatusRow
{
    const char *id;
    K kind;
    S severity;
    double confidence;
};

// Index = path status; "none" (0) also stands for any value outside the table.
constexpr PathStatusRow kPathStatus[] = {
    {"empty_path_none", K::UnchangedArea, S::Info, 1.0},
    {"empty_path_already_aligned", K::Strength, S::Info, 1.0},
    {"empty_path_no_safe_improvement", K::Limitation, S::Caution, 0.55},
    {"empty_path_insufficient_evidence", K::ConfidenceWarning, S::Caution, 0.0},
    {"empty_path_no_eligible_ingredient", K::Limitation, S::Material, 0.55},
    {"empty_path_mechanical_blocker", K::MandatoryBlocker, S::Critical, 0.55},
};

// Used in path sets whatever the status is, next to the status item.
constexpr HookbaitExplanationRow kNoInventedNeed{"empty_path_no_invented_need_for_change", K::UnsupportedClaim,
                                                 S::Info, "headline_no_invented_need_for_change",
                                                 "body_no_invented_need_for_change"};
// The id ends in an underscore because the goal id is handed over as its suffix.
constexpr HookbaitExplanationRow kGoal{"recommendation_goal_", K::Goal, S::Info, "headline_recommendation_goal",
                                       "body_recommendation_goal"};
// The change items use their own id as body key.
constexpr HookbaitExplanationRow kSingleOperation{"recommendation_single_operation", K::CausalChange, S::Material,
                                                  "headline_recommendation_single_operation",
                                                  "recommendation_single_operation"};
constexpr HookbaitExplanationRow kFormulationChanges{"recommendation_formulation_changes", K::CausalChange,
                                                     S::Material, "headline_recommendation_formulation_changes",
                                                     "recommendation_formulation_changes"};
// Completed with the id of the metric that improved most.
constexpr HookbaitExplanationRow kImprovement{"recommendation_main_projected_improvement_", K::ProjectedImprovement,
                                              S::Material, "headline_recommendation_projected_improvement",
                                              "body_recommendation_projected_improvement"};
constexpr HookbaitExplanationRow kGateChange{"recommendation_gate_change", K::GateChange, S::Material,
                                             "headline_recommendation_gate_change",
                                             "body_recommendation_gate_change"};
constexpr HookbaitExplanationRow kTradeOff{"recommendation_analytical_tradeoff", K::TradeOff, S::Caution,
                                           "headline_recommendation_tradeoff", "body_recommendation_tradeoff"};
// Counterpart of kTradeOff: a recommendation gets one of the two, so the question of a trade-off
// is answered either way.
constexpr HookbaitExplanationRow kNoTradeOff{"no_material_analytical_tradeoff", K::UnchangedArea, S::Info,
                                             "headline_no_material_analytical_tradeoff",
                                             "body_no_material_analytical_tradeoff"};
constexpr HookbaitExplanationRow kUnchangedBiological{"recommendation_unchanged_biological", K::UnchangedArea,
                                                      S::Info, "headline_unchanged_biological",
                                                      "body_unchanged_biological"};
constexpr HookbaitExplanationRow kConfidenceWarning{"recommendation_confidence_warning", K::ConfidenceWarning,
                                                    S::Caution, "headline_recommendation_confidence_warning",
                                                    "body_recommendation_confidence_warning"};
constexpr HookbaitExplanationRow kDisclaimer{"recommendation_preview_disclaimer", K::PreviewDisclaimer, S::Info,
                                             "headline_recommendation_preview_disclaimer",
                                             "body_recommendation_preview_disclaimer"};

// Read only when the keys are listed. A new row must be added here as well, or its texts will be
// missing from wafterAdviceExplanationKeys.
constexpr const HookbaitExplanationRow *kRecommendationRows[] = {
    &kNoInventedNeed, &kGoal,     &kSingleOperation, &kFormulationChanges, &kImprovement,     &kGateChange,
    &kTradeOff,       &kNoTradeOff, &kUnchangedBiological, &kConfidenceWarning, &kDisclaimer,
};

// Smallest change worth telling, on the 0 to 1 scale. For scores out of 100, which are divided by
// 100 first, it equals half a point.
constexpr double kMaterialChange = 0.005;

// Returns a reference into the table and not a copy; buildWafterPathExplanations compares its
// address to recognize the fallback row.
const PathStatusRow &pathStatusRow(int status)
{
    // Both ends are checked before indexing: with six rows, -1 and 6 give row 0, while 5 gives the
    // blocker row.
    if (status < 0 || status >= int(std::size(kPathStatus)))
        return kPathStatus[0];
    return kPathStatus[status];
}

// Judges the improvement, in which a positive value means better, not the raw difference. A change
// of exactly 0.005 counts, and a non-finite one does not.
bool isMaterial(const HookbaitMetricChange &change)
{
    return std::isfinite(change.improvement) && std::abs(change.improvement) >= kMaterialChange;
}

// `first` may stay empty: a rising breakdown names only the metric that got worse.
struct TradeOff
{
    bool found = false;
    QString first;
    QString second;
};

// Tries three patterns in order of preference: retention against soluble release, then a rising
// breakdown, then the best against the worst change. The first match wins, so a known conflict is
// named before a general one.
TradeOff findTradeOff(const QList<HookbaitMetricChange> &changes)
{
    bool retentionUp = false;
    bool retentionDown = false;
    bool solubleUp = false;
    bool solubleDown = false;
    TradeOff breakdown;
    for (const HookbaitMetricChange &change : changes) {
        // The first two patterns need the direction of the value itself, so the raw difference is
        // used here. NaN in either value makes it non-finite, and the change is skipped.
        const double raw = change.after - change.before;
        if (!std::isfinite(raw) || std::abs(raw) < kMaterialChange)
            continue;
        // Ids are matched by substring, so several metrics can set these flags, and both
        // directions may be set at once.
        if (change.metricId.contains(QLatin1String("retention")))
            (raw > 0 ? retentionUp : retentionDown) = true;
        if (change.metricId.contains(QLatin1String("soluble_release")))
            (raw < 0 ? solubleDown : solubleUp) = true;
        // If several breakdown metrics rise, the last one in the list is reported.
        if (change.metricId.contains(QLatin1String("breakdown")) && raw > 0)
            breakdown = {true, QString(), change.metricId};
    }
    // Retention from 0.50 to 0.58 with soluble release from 0.40 to 0.35 is such a conflict, as is
    // the reverse. The two general ids are returned, whichever metrics set the flags.
    if ((retentionUp && solubleDown) || (solubleUp && retentionDown))
        return {true, QStringLiteral("structural_retention_evidence"), QStringLiteral("soluble_release_potential")};
    if (breakdown.found)
        return breakdown;

    const HookbaitMetricChange *best = nullptr;
    const HookbaitMetricChange *worst = nullptr;
    for (const HookbaitMetricChange &change : changes) {
        if (!isMaterial(change))
            continue;
        // The strict comparison keeps the earlier metric on a tie. The pointers refer to elements
        // of `changes`, which is not modified here.
        if (change.improvement > 0 && (!best || change.improvement > best->improvement))
            best = &change;
        if (change.improvement < 0 && (!worst || change.improvement < worst->improvement))
            worst = &change;
    }
    // A trade-off needs both sides; gains alone or losses alone end in the empty result.
    if (best && worst)
        return {true, best->metricId, worst->metricId};
    return {};
}

// Substring search in the codes: "limitation_withhold_exact_ops", which the advisor puts on review
// recommendations, matches by "withhold".
bool limitationWarns(const QStringList &limitations)
{
    return std::any_of(limitations.begin(), limitations.end(), [](const QString &code) {
        return code.contains(QLatin1String("confidence")) || code.contains(QLatin1String("insufficient_evidence"))
               || code.contains(QLatin1String("withhold"));
    });
}

} // namespace

// Gives a status item and a fixed note that no need for change is invented. It reads the path's
// own fields and not its recommendations, which are explained one by one elsewhere.
HookbaitExplanationSet buildWafterPathExplanations(HookbaitExplanationContext context,
                                                   const WafterDevelopmentPath &path,
                                                   const QStringList &extraSources)
{
    HookbaitExplanationSet set;
    set.context = context;
    for (const QString &source : extraSources) {
        if (!source.isEmpty())
            set.sources << source;
    }
    if (!path.fingerprint.isEmpty())
        set.sources << path.fingerprint;

    const PathStatusRow &row = pathStatusRow(path.status);
    const QString id = QString::fromLatin1(row.id);
    // For status 2 the keys become "headline_empty_path_no_safe_improvement" and
    // "body_empty_path_no_safe_improvement".
    HookbaitExplanationItem status = makeHookbaitExplanationItem(
        id, row.kind, row.severity, QStringLiteral("headline_") + id, QStringLiteral("body_") + id, row.confidence);
    // Outside the table the status reads as "none", like its row.
    const int statusValue = &row == &kPathStatus[0] ? 0 : path.status;
    status.supportingGateIds = {wafterDevelopmentPathStatusName(statusValue)};
    switch (WafterDevelopmentPathStatus(statusValue)) {
    case WafterDevelopmentPathStatus::AlreadyAligned:
        // The readiness name joins the status name, as it is what the claim of alignment rests on.
        status.supportingGateIds << hookbaitReadinessName(path.currentReadiness);
        status.limitationIds = {QStringLiteral("no_change_required")};
        break;
    case WafterDevelopmentPathStatus::NoSafeImprovement:
        status.limitationIds = path.nonClaims + path.limitations;
        break;
    case WafterDevelopmentPathStatus::InsufficientEvidence:
    case WafterDevelopmentPathStatus::NoEligibleIngredient:
        status.limitationIds = path.nonClaims;
        break;
    case WafterDevelopmentPathStatus::MechanicalBlocker:
        // Limitations go first here because they hold the blocker itself; the no-improvement case
        // starts with the non-claims.
        status.limitationIds = path.limitations + path.nonClaims;
        break;
    case WafterDevelopmentPathStatus::None:
        break;
    }
    QList<HookbaitExplanationItem> built;
    appendHookbaitExplanationItem(built, std::move(status));

    // Made with confidence 1.0, since it is a statement about the advice and does not depend on
    // the evidence.
    HookbaitExplanationItem noInvented = makeHookbaitExplanationItem(kNoInventedNeed, QString(), QString(), 1.0);
    noInvented.limitationIds = {QStringLiteral("no_invented_need_for_change")};
    appendHookbaitExplanationItem(built, std::move(noInvented));

    set.applicable = statusValue != 0 || !built.isEmpty();
    set.items = capHookbaitExplanations(built, {}, kWafterAdviceExplanationMaxItems, set.suppressedNoiseCount);
    finalizeHookbaitExplanationSet(set);
    return set;
}

// Builds up to eight items: goal, change, main improvement, gate change, trade-off or its absence,
// unchanged biological score, confidence warning and disclaimer. The order of building is not the
// final order, as the cap sorts.
HookbaitExplanationSet buildWafterRecommendationExplanations(const WafterRecommendationExplanationInput &input)
{
    HookbaitExplanationSet set;
    set.context = input.context;
    const auto addSource = [&](const QString &source) {
        if (!source.isEmpty() && !set.sources.contains(source))
            set.sources << source;
    };
    for (const QString &source : input.extraSources)
        addSource(source);
    const WafterDevelopmentRecommendation *recommendation = input.recommendation;
    // No recommendation is a valid input: the set is finalized without items, so it still has a
    // fingerprint that covers the context and the extra sources.
    if (!recommendation) {
        set.applicable = false;
        finalizeHookbaitExplanationSet(set);
        return set;
    }
    const WafterDevelopmentRecommendation &rec = *recommendation;
    const WafterCandidateSnapshot &baseline = rec.baseline;
    const WafterCandidateSnapshot &projected = rec.projected;
    // The helper drops repeats, which matters for a review recommendation: its baseline and
    // projection are the same snapshot and give one source.
    addSource(rec.fingerprint);
    addSource(baseline.fingerprint);
    addSource(projected.fingerprint);

    const double confidence = rec.confidence01;
    QList<HookbaitExplanationItem> built;

    HookbaitExplanationItem goal = makeHookbaitExplanationItem(kGoal, rec.goalId, QString(), confidence);
    // With a goal id the body text is specific to the goal; without one the general body key of
    // the row stays.
    if (!rec.goalId.isEmpty())
        goal.bodyKey = rec.goalId;
    goal.supportingMetricIds = rec.focusMetricIds;
    appendHookbaitExplanationItem(built, std::move(goal));

    HookbaitExplanationItem change = makeHookbaitExplanationItem(
        rec.operations.size() <= 1 ? kSingleOperation : kFormulationChanges, QString(), QString(), confidence);
    change.supportingMetricIds = rec.focusMetricIds;
    // Each operation leaves its ingredient id among the metrics and its amounts as evidence, under
    // an id such as the ingredient id followed by "_amount".
    for (const WafterFormulationOperation &operation : rec.operations) {
        change.supportingMetricIds << operation.ingredientId;
        change.evidence << makeNormalizedChangeEvidence(operation.ingredientId + QStringLiteral("_amount"),
                                                        operation.currentAmount, operation.projectedAmount);
    }
    change.supportingGateIds = rec.reasonIds;
    change.limitationIds = rec.limitations;
    appendHookbaitExplanationItem(built, std::move(change));

    QList<HookbaitMetricChange> changes;
    // These deltas carry their own flag for whether the values are known; the fixed metrics below
    // are passed as known.
    for (const WafterMetricDelta &delta : projected.metricDeltas)
        addHookbaitMetricChange(changes, delta.metricId, delta.before, delta.after, delta.known);
    // Scores are brought to the 0 to 1 scale of the other metrics, so 62 to 65 becomes 0.62 to
    // 0.65 and one materiality threshold fits them all.
    addHookbaitMetricChange(changes, QStringLiteral("mechanical_score01"), baseline.mechanicalScore100 / 100.0,
                            projected.mechanicalScore100 / 100.0, true);
    addHookbaitMetricChange(changes, QStringLiteral("biological_score01"), baseline.biologicalScore100 / 100.0,
                            projected.biologicalScore100 / 100.0, true);
    addHookbaitMetricChange(changes, QStringLiteral("physics_balance"), baseline.physicsBalance01,
                            projected.physicsBalance01, true);
    addHookbaitMetricChange(changes, QStringLiteral("structural_retention_evidence"),
                            baseline.structuralRetentionEvidence01, projected.structuralRetentionEvidence01, true);
    addHookbaitMetricChange(changes, QStringLiteral("soluble_release_potential"), baseline.solubleReleasePotential01,
                            projected.solubleReleasePotential01, true);
    addHookbaitMetricChange(changes, QStringLiteral("structural_breakdown_risk"), baseline.structuralBreakdownRisk01,
                            projected.structuralBreakdownRisk01, true);
    addHookbaitMetricChange(changes, QStringLiteral("release_quality"), baseline.releaseQuality01,
                            projected.releaseQuality01, true);

    // Ties keep the metric that was added first. Without a material change the pointer stays null
    // and no item is made.
    const HookbaitMetricChange *main = nullptr;
    for (const HookbaitMetricChange &metric : changes) {
        if (isMaterial(metric) && (!main || metric.improvement > main->improvement))
            main = &metric;
    }
    if (main) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kImprovement, main->metricId, QString(), confidence);
        item.supportingMetricIds = {main->metricId};
        item.evidence = {makeNormalizedChangeEvidence(main->metricId, main->before, main->after)};
        appendHookbaitExplanationItem(built, std::move(item));
    }

    // A flip in either direction counts for both targets, so a gate that the projection loses is
    // shown just like one it gains.
    if (rec.gateImproved || baseline.balancedMandatoryPassed != projected.balancedMandatoryPassed
        || baseline.hnvMandatoryPassed != projected.hnvMandatoryPassed) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kGateChange, QString(), QString(), confidence);
        item.supportingGateIds = {QStringLiteral("mandatory_gate")};
        HookbaitExplanationEvidence gate;
        gate.id = QStringLiteral("mandatory_gate_passed");
        gate.hasCurrent = true;
        gate.current = baseline.balancedMandatoryPassed || baseline.hnvMandatoryPassed ? 1.0 : 0.0;
        gate.hasProjected = true;
        gate.projected = rec.gatePassed ? 1.0 : 0.0;
        gate.gateId = rec.gatePassed ? QStringLiteral("passed") : QStringLiteral("not_passed");
        item.evidence = {gate};
        appendHookbaitExplanationItem(built, std::move(item));
    }

    // Needs the complete change list, so it must come after the last metric was added.
    const TradeOff tradeOff = findTradeOff(changes);
    if (tradeOff.found) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kTradeOff, QString(), QString(), confidence);
        if (!tradeOff.first.isEmpty())
            item.supportingMetricIds << tradeOff.first;
        if (!tradeOff.second.isEmpty())
            item.supportingMetricIds << tradeOff.second;
        appendHookbaitExplanationItem(built, std::move(item));
    } else {
        appendHookbaitExplanationItem(built, makeHookbaitExplanationItem(kNoTradeOff, QString(), QString(), confidence));
    }

    // Below the threshold the biological score is called unchanged: 0.004 is, 0.005 is not. A
    // non-finite delta takes this branch too. The evidence still shows both scores.
    if (!std::isfinite(rec.biologicalDelta01) || std::abs(rec.biologicalDelta01) < kMaterialChange) {
        HookbaitExplanationItem item =
            makeHookbaitExplanationItem(kUnchangedBiological, QString(), QString(), confidence);
        item.supportingMetricIds = {QStringLiteral("biological_score01")};
        item.evidence = {makeNormalizedChangeEvidence(QStringLiteral("biological_score01"),
                                                      baseline.biologicalScore100 / 100.0,
                                                      projected.biologicalScore100 / 100.0)};
        appendHookbaitExplanationItem(built, std::move(item));
    }

    // Either reason is enough. Confidence 0.54 warns and 0.55 does not, but a review
    // recommendation warns at any confidence because of its withhold limitation.
    if (limitationWarns(rec.limitations) || confidence < 0.55) {
        HookbaitExplanationItem item = makeHookbaitExplanationItem(kConfidenceWarning, QString(), QString(), confidence);
        item.limitationIds = rec.limitations;
        item.evidence = {makeNormalizedEvidence(QStringLiteral("confidence01"), confidence)};
        appendHookbaitExplanationItem(built, std::move(item));
    }

    // Added without a condition and pinned below, so that the preview notice is not lost to
    // higher-ranked items.
    HookbaitExplanationItem disclaimer = makeHookbaitExplanationItem(kDisclaimer, QString(), QString(), confidence);
    disclaimer.limitationIds = {QStringLiteral("analytical_preview_only"), QStringLiteral("no_recipe_changes_applied")};
    appendHookbaitExplanationItem(built, std::move(disclaimer));

    set.applicable = true;
    // The disclaimer is listed first and so gets its place first. Of the two trade-off ids only
    // one was built; the other is not found and is skipped.
    set.items = capHookbaitExplanations(built,
                                        {QString::fromLatin1(kDisclaimer.idPrefix),
                                         QString::fromLatin1(kNoTradeOff.idPrefix),
                                         QString::fromLatin1(kTradeOff.idPrefix)},
                                        kWafterAdviceExplanationMaxItems, set.suppressedNoiseCount);
    finalizeHookbaitExplanationSet(set);
    return set;
}

QStringList wafterAdviceExplanationKeys()
{
    QStringList keys;
    // Builds the keys the same way as the status item does, two per row; a changed prefix must be
    // changed in both places.
    for (const PathStatusRow &row : kPathStatus) {
        keys << QStringLiteral("headline_") + QLatin1String(row.id) << QStringLiteral("body_") + QLatin1String(row.id);
    }
    for (const HookbaitExplanationRow *row : kRecommendationRows)
        appendHookbaitExplanationRowKeys(keys, *row);
    return keys;
}
