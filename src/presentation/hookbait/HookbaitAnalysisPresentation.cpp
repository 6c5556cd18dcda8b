/*
 * Converts the results of the hookbait analysis into view values made of text keys, numbers and
 * rows, without computing any score itself. build() picks the banner keys by context, lets one
 * helper per area fill its view, then derives visibility and a combined fingerprint from the
 * finished views. Inputs are optional pointers: a missing or unusable result gives a view with its
 * default values, not an error. Each helper also sets a fingerprint once its view is filled, and
 * build() joins these, so the joining has to come after all of them.
 */
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"

#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "presentation/hookbait/HookbaitPresentationKeys.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/results/HookbaitTimeModel.h"

namespace {

// Scores, confidences, contributions and deltas in the performance fingerprints all take this
// form, so a change of the digit count reaches every one of them.
QString f6(double value)
{
    return hookbaitFixed(value, 6);
}

// Finds the first target row of the metric that has a usable status. A missing profile gives null
// just like a missing row, so callers need not tell them apart. The pointer refers into the
// profile's own list and must not outlive it.
const HookbaitTargetResult *firstEvaluable(const HookbaitTargetProfileResult *result, const QString &metricId)
{
    if (!result)
        return nullptr;
    for (const HookbaitTargetResult &target : result->targets) {
        // An unavailable evaluation is passed over: a later row of the same id may still count.
        if (target.id == metricId && target.available && target.status != HookbaitTargetStatus::Unavailable)
            return &target;
    }
    return nullptr;
}

void logPresentation(const HookbaitAnalysisPresentation &p)
{
    // The debug switch of the category guards a message sent at info level. With debug off the
    // function returns before any of the text is put together.
    if (!lcHookbaitPresentation().isDebugEnabled())
        return;
    qCInfo(lcHookbaitPresentation).noquote().nospace()
        << "[QVN_HOOKBAIT_ANALYSIS_UI_DEBUG]" << " event=presentation_build" << " context="
        << hookbaitPresentationContextKey(int(p.context)) << " visible=" << (p.visible ? 1 : 0)
        << " mech=" << p.mechanical.score100 << " bio=" << p.biological.score100 << " fp=" << p.fingerprint;
}

} // namespace

// The views and the combined result all get their fingerprints through this one call, so they
// share a single format.
QString hookbaitShortFingerprint(const QString &text)
{
    return hookbaitFingerprint(text);
}

HookbaitAnalysisPresentation HookbaitAnalysisPresentation::build(const HookbaitAnalysisInput &input)
{
    HookbaitAnalysisPresentation p;
    p.context = input.context;
    p.sourceBaitType = input.sourceBaitType;
    p.hookbaitType = input.hookbaitType;
    // These two keys are set for every context, whether or not the signal view ends up blocked.
    p.separateDimensionsKey = QStringLiteral("explain_separate_dimensions");
    p.candidateSignalBlockedKey = QStringLiteral("candidate_sa_blocked_same_composition");

    // There is no default case: a new context needs its own branch here, otherwise its banner keys
    // stay at their defaults.
    switch (input.context) {
    case HookbaitPresentationContext::NativeWafter:
        p.bannerTitleKey = QStringLiteral("banner_title_hookbait_analysis");
        p.bannerContextKey = QStringLiteral("banner_context_native_wafter");
        p.bannerExplainKey = QStringLiteral("banner_explain_native_wafter");
        break;
    case HookbaitPresentationContext::NativePopup:
        p.bannerTitleKey = QStringLiteral("banner_title_hookbait_analysis");
        p.bannerContextKey = QStringLiteral("banner_context_native_popup");
        p.bannerExplainKey = QStringLiteral("banner_explain_native_popup");
        break;
    case HookbaitPresentationContext::BoilieWafterCandidate:
        p.bannerTitleKey = QStringLiteral("banner_title_wafter_candidate");
        p.bannerContextKey = QStringLiteral("banner_context_boilie_candidate");
        p.bannerExplainKey = QStringLiteral("banner_explain_boilie_candidate");
        // Only the candidate context fills the detail keys; the two native contexts leave the list
        // as it was.
        p.bannerDetailKeys = {QStringLiteral("banner_detail_original_remains_boilie"),
                              QStringLiteral("banner_detail_rq_unchanged"),
                              QStringLiteral("banner_detail_no_convert_duplicate")};
        break;
    }

    // The pointers refer to members of the same result, so neither can be null inside this block.
    // When the result is missing or not applicable, both performance views keep their defaults and
    // their fingerprints add nothing to the combined one.
    if (input.dualPerformance && input.dualPerformance->applicable) {
        const HookbaitPerformanceDimension *mech = &input.dualPerformance->mechanical;
        const HookbaitPerformanceDimension *bio = &input.dualPerformance->biological;
        p.mechanical = buildPerformanceView(true, mech, bio, input.hookbaitType);
        p.biological = buildPerformanceView(false, mech, bio, input.hookbaitType);
    }
    p.releaseStructure = buildReleaseStructureView(input.releaseEvidence, input.balancedTarget, input.hnvTarget);
    p.targets = HookbaitTargetPresentation::build(input.hookbaitType, input.balancedTarget, input.hnvTarget);
    p.time = buildTimeView(input.timeModel, input.hookbaitType);
    // A boilie candidate counts as blocked for the signal view even when the input does not say
    // so.
    const bool candidate = input.context == HookbaitPresentationContext::BoilieWafterCandidate;
    // A feed counts as chosen only when there is both a result and a non-empty label; either one
    // alone leads to the no-feed view.
    p.signalAdvantage = buildSignalAdvantageView(input.signalAdvantage,
                                                 input.signalAdvantage && !input.feedLabel.isEmpty(),
                                                 input.feedLabel, input.signalBlocked || candidate);

    // A candidate is visible even if no view has data, so its banner still appears. The signal
    // view is not part of this test and cannot make the presentation visible by itself.
    p.visible = p.mechanical.available || p.biological.available || p.releaseStructure.available
                || p.time.available || p.targets.visible || candidate;

    // The context key stands for the banner, which depends on nothing else. The parts are joined
    // in a fixed order with a bar after each, so an empty part still holds its place and cannot be
    // confused with its neighbour. Reordering them would change the fingerprint for the same data.
    const QLatin1Char bar('|');
    p.fingerprint = hookbaitShortFingerprint(hookbaitPresentationContextKey(int(p.context)) + bar
                                             + p.mechanical.fingerprint + bar + p.biological.fingerprint + bar
                                             + p.releaseStructure.fingerprint + bar + p.targets.combinedFingerprint
                                             + bar + p.time.fingerprint + bar + p.signalAdvantage.fingerprint);
    // Comes last because it prints the visibility and the fingerprint set just above.
    logPresentation(p);
    return p;
}

// Builds the view of one half of the dual performance. Both halves are passed in and the flag
// selects the one to read; it also selects the title, the group labels, the disclaimers and the
// prefix of the fingerprint text.
HookbaitPerformanceView HookbaitAnalysisPresentation::buildPerformanceView(
    bool mechanical, const HookbaitPerformanceDimension *mechanicalHalf,
    const HookbaitPerformanceDimension *biologicalHalf, int hookbaitType)
{
    HookbaitPerformanceView view;
    const HookbaitPerformanceDimension *half = mechanical ? mechanicalHalf : biologicalHalf;
    // Just the selected half needs to exist; if it is null, the default view goes back without a
    // fingerprint.
    if (!half)
        return view;
    view.available = true;
    view.titleKey = mechanical ? QStringLiteral("title_mechanical_performance")
                               : QStringLiteral("title_biological_performance");
    view.score100 = half->score100;
    view.preAdjustmentScore100 = half->preAdjustmentScore;
    view.confidence01 = half->confidence;
    view.availabilityKey = hookbaitAvailabilityKey(int(half->availability));
    // The bait type matters to the mechanical text alone: popups get their own key and every other
    // type gets the wafter one.
    if (mechanical) {
        // A wafter candidate is evaluated as a wafter, so it gets the wafter text.
        view.contextKey = baitTypeFromInt(hookbaitType) == BaitType::Popup ? QStringLiteral("context_popup_mechanical")
                                                             : QStringLiteral("context_wafter_mechanical");
    } else {
        view.contextKey = QStringLiteral("context_biological");
    }
    for (const HookbaitGroupContribution &group : half->contributions) {
        HookbaitPerformanceGroupRow row;
        row.groupId = group.groupId;
        // The label lookup depends on the half, so a group id has to be known to the lookup of the
        // half it belongs to.
        row.labelKey = mechanical ? hookbaitMechanicalGroupKey(group.groupId) : hookbaitBiologicalGroupKey(group.groupId);
        row.score01 = group.score01;
        row.weight = group.weight;
        row.contributionPoints = group.contributionPoints;
        // The cap factor is copied even when no cap was applied, so read it together with this
        // flag.
        row.localCapApplied = group.localCapApplied;
        row.localCapFactor = group.localCap01;
        view.groups.append(row);
    }
    // The rows keep the order of the model, which is also the order in which the fingerprint below
    // lists them.
    for (const HookbaitScoreAdjustment &adjustment : half->adjustments) {
        HookbaitPerformanceAdjustmentRow row;
        row.adjustmentId = adjustment.adjustmentId;
        row.kindKey = hookbaitAdjustmentKindKey(adjustment.kind);
        // The reason code serves directly as the text key, unlike the kind, which goes through a
        // lookup.
        row.reasonKey = adjustment.reasonCode;
        row.scoreBefore = adjustment.before;
        row.scoreAfter = adjustment.after;
        row.deltaPoints = adjustment.delta;
        view.adjustments.append(row);
    }
    view.strengthKeys = half->strengths;
    view.limitingFactorKeys = half->limitingFactors;
    if (mechanical) {
        view.disclaimerKeys = {QStringLiteral("disclaimer_provisional_mechanical")};
    } else {
        view.disclaimerKeys = {QStringLiteral("disclaimer_not_catch_probability"),
                               QStringLiteral("disclaimer_flavour_capped"),
                               QStringLiteral("disclaimer_release_without_content"),
                               QStringLiteral("disclaimer_content_without_release")};
    }

    const QLatin1Char bar('|');
    const QLatin1Char eq('=');
    // The text has the form
    // "mech|score|availability|confidence|groupId=points|adjustmentId=delta", with one entry for
    // each row. The prefix keeps the two halves apart when their numbers agree. Weights, caps,
    // strengths and limiting factors are not in it, so a change to these alone leaves the
    // fingerprint as it was.
    QString text = (mechanical ? QStringLiteral("mech|") : QStringLiteral("bio|")) + f6(view.score100) + bar
                   + view.availabilityKey + bar + f6(view.confidence01);
    for (const HookbaitPerformanceGroupRow &row : view.groups)
        text += bar + row.groupId + eq + f6(row.contributionPoints);
    for (const HookbaitPerformanceAdjustmentRow &row : view.adjustments)
        text += bar + row.adjustmentId + eq + f6(row.deltaPoints);
    view.fingerprint = hookbaitShortFingerprint(text);
    return view;
}

// Builds the release view as five metric rows in a fixed order, each with its own value, level and
// direction text. Evidence that is missing or not evaluated gives the default view, so no row ever
// shows a value that was not worked out.
HookbaitReleaseStructureView HookbaitAnalysisPresentation::buildReleaseStructureView(
    const HookbaitReleaseEvidence *evidence, const HookbaitTargetProfileResult *balanced,
    const HookbaitTargetProfileResult *hnv)
{
    HookbaitReleaseStructureView view;
    if (!evidence || !evidence->evaluated)
        return view;
    view.available = true;
    view.semanticsKey = QStringLiteral("release_semantics_absolute_vs_target");
    // The second argument is more than a row name: resolveTargetAgreement compares it with the
    // target ids of both profiles. Renaming it on one side alone would silently turn the agreement
    // into 0.
    addReleaseMetricRow(view, QStringLiteral("soluble_release_potential"),
                        QStringLiteral("metric_soluble_release_potential"),
                        QStringLiteral("explain_soluble_release_potential"),
                        QStringLiteral("direction_higher_more_release"), evidence->solubleReleasePotential01,
                        int(evidence->solubleReleaseLevel), balanced, hnv);
    addReleaseMetricRow(view, QStringLiteral("structural_breakdown_risk"),
                        QStringLiteral("metric_structural_breakdown_risk"),
                        QStringLiteral("explain_structural_breakdown_risk"),
                        QStringLiteral("direction_higher_more_risk"), evidence->structuralBreakdownRisk01,
                        int(evidence->structuralBreakdownLevel), balanced, hnv);
    addReleaseMetricRow(view, QStringLiteral("structural_retention_evidence"),
                        QStringLiteral("metric_structural_retention_evidence"),
                        QStringLiteral("explain_structural_retention_evidence"),
                        QStringLiteral("direction_higher_more_retention"), evidence->structuralRetentionEvidence01,
                        int(evidence->structuralRetentionLevel), balanced, hnv);
    addReleaseMetricRow(view, QStringLiteral("release_quality"), QStringLiteral("metric_release_quality"),
                        QStringLiteral("explain_release_quality"),
                        QStringLiteral("direction_balance_release_structure"), evidence->releaseQuality01,
                        int(evidence->releaseQualityLevel), balanced, hnv);
    // The confidence is always evaluated, so it always has a level on the same bands.
    addReleaseMetricRow(view, QStringLiteral("evidence_confidence"), QStringLiteral("metric_evidence_confidence"),
                        QStringLiteral("explain_evidence_confidence"),
                        QStringLiteral("direction_higher_more_confidence"), evidence->confidence01,
                        releaseEvidenceLevel(evidence->confidence01, true), balanced, hnv);
    view.strengthKeys = evidence->strengths;
    // Reason and code are handled separately, so one issue may add to both lists, to one or to
    // neither. An issue with a code but no reason adds to issueKeys alone, so the same index in
    // the two lists need not mean the same issue. The title stands in when the code is empty.
    for (const HookbaitEvidenceLimitation &issue : evidence->limitations) {
        if (!issue.reason.isEmpty())
            view.limitationKeys.append(issue.reason);
        if (!issue.code.isEmpty())
            view.issueKeys.append(issue.code);
        else if (!issue.title.isEmpty())
            view.issueKeys.append(issue.title);
    }
    // Relies on the fingerprint the evidence brings along and does not cover the target agreement
    // of the rows. The targets enter the combined fingerprint through their own presentation in
    // build().
    view.fingerprint = hookbaitShortFingerprint(QStringLiteral("rel|") + evidence->fingerprint + QLatin1Char('|')
                                                + view.semanticsKey);
    return view;
}

// Appends one row and, if the metric has a level, compares it with the target profiles. The row is
// added in either case, so the number of rows does not depend on the data.
void HookbaitAnalysisPresentation::addReleaseMetricRow(HookbaitReleaseStructureView &view, const QString &metricId,
                                                       const QString &labelKey, const QString &explanationKey,
                                                       const QString &directionKey, double value01, int level,
                                                       const HookbaitTargetProfileResult *balanced,
                                                       const HookbaitTargetProfileResult *hnv)
{
    HookbaitReleaseMetricRow row;
    row.metricId = metricId;
    row.labelKey = labelKey;
    row.explanationKey = explanationKey;
    row.directionKey = directionKey;
    row.value01 = value01;
    row.levelKey = releaseEvidenceLevelName(level);
    // The level name "unavailable" is the mark for a metric without a level. The value has been
    // copied by then, so check hasLevel before showing it. Such a row also skips the target lookup
    // and keeps the default agreement.
    row.hasLevel = row.levelKey != QLatin1String("unavailable");
    if (row.hasLevel)
        resolveTargetAgreement(row, balanced, hnv);
    view.metrics.append(row);
}

// Records how the two profiles judge the metric: 3 when both have a usable row with the same
// status, 1 when both have one but the statuses differ, 2 when just one profile has a row, and 0
// when none has. The numbers are codes, not a ranking, so do not compare them by size.
void HookbaitAnalysisPresentation::resolveTargetAgreement(HookbaitReleaseMetricRow &row,
                                                          const HookbaitTargetProfileResult *balanced,
                                                          const HookbaitTargetProfileResult *hnv)
{
    const HookbaitTargetResult *b = firstEvaluable(balanced, row.metricId);
    const HookbaitTargetResult *h = firstEvaluable(hnv, row.metricId);
    if (b && h) {
        if (b->status == h->status) {
            row.targetAgreement = 3;
            row.targetStatusKey = hookbaitTargetStatusName(int(b->status));
        } else {
            // With two different statuses there is no single one to show, so the status key and
            // the profile id are left unset.
            row.targetAgreement = 1;
        }
    } else if (b || h) {
        row.targetAgreement = 2;
        // Exactly one of the two pointers is set in this branch, so the choice cannot give null.
        row.targetStatusKey = hookbaitTargetStatusName(int((b ? b : h)->status));
        // The profile id is filled in this case alone, because here the status speaks for one
        // profile and the reader must know which.
        row.targetProfileId = b ? QStringLiteral("balanced") : QStringLiteral("hnv");
    } else {
        row.targetAgreement = 0;
    }
}

// Turns the time model into one row per checkpoint, with the wording chosen once for the whole
// view. The type argument counts as well as the model: it can switch the texts from balance to
// lift.
HookbaitTimeView HookbaitAnalysisPresentation::buildTimeView(const HookbaitTimeModel *model, int hookbaitType)
{
    HookbaitTimeView view;
    // Any number of checkpoints other than four rejects the whole model, so the view is either
    // complete or left at its defaults.
    if (!model || !model->applicable || model->checkpoints.size() != 4)
        return view;
    view.available = true;
    view.availabilityKey = hookbaitAvailabilityKey(int(model->availability));
    view.confidence01 = model->confidence;
    view.initialSuitability01 = model->initialBuoyancySuitability01;
    // Either condition is enough: a popup gets the lift wording whatever the model says, and
    // another type gets it when the basis is 1. The basis key and all suitability and retention
    // labels below follow this one flag, so they cannot contradict each other.
    const bool lift = baitTypeFromInt(hookbaitType) == BaitType::Popup || model->buoyancySemanticBasis == 1;
    view.initialSuitabilityLabelKey = lift ? QStringLiteral("label_initial_lift_stability_suitability")
                                           : QStringLiteral("label_initial_balance_suitability");
    view.basisKey = lift ? QStringLiteral("basis_popup_lift") : QStringLiteral("basis_wafter_balance");
    for (const HookbaitTimeCheckpoint &checkpoint : model->checkpoints) {
        HookbaitTimeCheckpointRow row;
        row.checkpointId = hookbaitCheckpointId(checkpoint.checkpoint);
        row.labelKey = hookbaitCheckpointLabelKey(checkpoint.checkpoint);
        row.surfaceKey = hookbaitSurfaceStateKey(checkpoint.surfaceClass);
        row.coreKey = hookbaitCoreStateKey(checkpoint.coreClass);
        row.releaseKey = hookbaitReleaseStateKey(checkpoint.releaseClass);
        row.usabilityKey = hookbaitUsabilityStateKey(checkpoint.structuralUse);
        row.retention01 = checkpoint.structuralRetention01;
        row.release01 = checkpoint.releaseIntensity01;
        row.remainingSignal01 = checkpoint.remainingRelease01;
        row.effectiveSuitability01 = checkpoint.effectiveBuoyancySuitability01;
        row.relativeRetentionDefined = checkpoint.relativeBuoyancyAvailable;
        // Without a relative value the row carries a note key and relativeRetention01 keeps its
        // default. Test relativeRetentionDefined first, or that default would read as a measured
        // retention.
        if (row.relativeRetentionDefined)
            row.relativeRetention01 = checkpoint.relativeBuoyancyRetention01;
        else
            row.relativeRetentionNoteKey = QStringLiteral("relative_retention_undefined_zero_baseline");
        row.effectiveLabelKey = lift ? QStringLiteral("label_effective_lift_stability_suitability")
                                     : QStringLiteral("label_effective_balance_suitability");
        row.relativeLabelKey = lift ? QStringLiteral("label_relative_lift_stability_retention")
                                    : QStringLiteral("label_relative_balance_retention");
        view.checkpoints.append(row);
    }
    // The disclaimers are the same for every usable model and do not depend on its confidence or
    // checkpoints.
    view.disclaimerKeys = {QStringLiteral("disclaimer_time_confidence_cap_55"),
                           QStringLiteral("disclaimer_time_not_field_calibrated"),
                           QStringLiteral("disclaimer_time_no_exact_duration"),
                           QStringLiteral("disclaimer_time_no_water_temp"),
                           QStringLiteral("disclaimer_time_no_hair_security"),
                           QStringLiteral("disclaimer_time_drying_density"),
                           QStringLiteral("disclaimer_time_no_fish_response")};
    // The model brings two fingerprints of its own. The basis key is added because it also depends
    // on the bait type, which is passed separately: the same model shown with lift instead of
    // balance wording gives a different text.
    view.fingerprint = hookbaitShortFingerprint(QStringLiteral("time|") + model->trajectoryFingerprint
                                                + QLatin1Char('|') + model->semanticFingerprint + QLatin1Char('|')
                                                + view.basisKey);
    return view;
}

// Builds the view that compares the hookbait with a chosen feed, or one of two empty views. The
// blocked state is tested first, so a candidate without a feed is reported as blocked, not as
// lacking a feed.
HookbaitSignalAdvantageView HookbaitAnalysisPresentation::buildSignalAdvantageView(const HookbaitSignalAdvantage *result,
                                                                                   bool hasFeed,
                                                                                   const QString &feedLabel,
                                                                                   bool blocked)
{
    HookbaitSignalAdvantageView view;
    view.blockedCandidate = blocked;
    if (blocked) {
        // The two empty states use different fixed texts, so moving from one to the other changes
        // the combined fingerprint although neither view holds data.
        view.fingerprint = hookbaitShortFingerprint(QStringLiteral("sa|blocked_candidate"));
        return view;
    }
    // build() has already folded the label and the result into hasFeed. The checks are repeated
    // because the code below dereferences the result and the function can be called with any mix
    // of arguments.
    if (!hasFeed || !result || feedLabel.isEmpty()) {
        view.fingerprint = hookbaitShortFingerprint(QStringLiteral("sa|no_feed"));
        return view;
    }
    view.available = true;
    view.feedSelected = true;
    view.feedLabel = feedLabel;
    view.statusKey = hookbaitSignalAdvantageStatusKey(int(result->status));
    view.index = result->advantageIndex;
    view.confidence01 = result->confidence;
    view.mechanicalLimited = result->mechanicalLimited;
    view.availabilityKey = hookbaitAvailabilityKey(int(result->availability));
    // The rows keep the order of the model. Each signal's level goes through the same key lookup
    // as the overall status, so both use one set of words.
    for (const HookbaitSignalComparison &comparison : result->signalComparisons) {
        HookbaitSignalComponentRow row;
        row.componentId = comparison.signalId;
        row.groupKey = hookbaitSignalGroupKey(comparison.signalId);
        row.hookbait01 = comparison.hookbaitValue;
        row.feed01 = comparison.feedValue;
        row.delta = comparison.delta;
        row.statusKey = hookbaitSignalAdvantageStatusKey(int(comparison.level));
        view.components.append(row);
    }
    view.reasonKeys = result->strengths;
    view.limitationKeys = result->limitations;
    view.disclaimerKeys = {QStringLiteral("disclaimer_sa_not_catch_probability"),
                           QStringLiteral("disclaimer_sa_not_guaranteed_performance"),
                           QStringLiteral("disclaimer_sa_mechanical_separate")};
    // Combines the result's own fingerprint with the status key shown to the user. The "sa|"
    // prefix is shared with the two empty states above.
    view.fingerprint = hookbaitShortFingerprint(QStringLiteral("sa|") + result->fingerprint + QLatin1Char('|')
                                                + view.statusKey);
    return view;
}
