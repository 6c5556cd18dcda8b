/*
 * Builds the explanation set for hook-bait results: sources are collected, results missing from
 * the input are borrowed from the candidate analysis, and topic builders append items to one list.
 * That list is then sorted, cut to the maximum with certain ids pinned, and finalized. Finalizing
 * counts and fingerprints what was kept, so it has to come after the cap. The cap, pin and
 * finalize steps also serve the wafter advice explanations.
 */
#include "HookbaitExplanationEntries.h"

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "presentation/hookbait/HookbaitModelExplanations.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "presentation/hookbait/HookbaitPerformanceExplanations.h"

#include <algorithm>

namespace {

void addSource(QStringList &sources, const QString &source)
{
    if (!source.isEmpty() && !sources.contains(source))
        sources << source;
}

bool containsId(const QList<HookbaitExplanationItem> &items, const QString &id)
{
    return std::any_of(items.begin(), items.end(),
                       [&](const HookbaitExplanationItem &item) { return item.explanationId == id; });
}

// Runs at the end of finalizing, when the counts and fingerprints it prints are already set.
void writeDiagnostics(const HookbaitExplanationSet &set)
{
    if (!lcHookbaitExplanation().isDebugEnabled())
        return;
    qCInfo(lcHookbaitExplanation).noquote().nospace()
        << "[QVN_HOOKBAIT_EXPLANATION_DEBUG] context=" << hookbaitExplanationContextName(int(set.context))
        << " applicable=" << (set.applicable ? "true" : "false") << " count=" << set.items.size()
        << " suppressed=" << set.suppressedNoiseCount << " tradeOffs=" << set.tradeOffCount
        << " unchanged=" << set.unchangedAreaCount << " fp=" << set.fingerprint;
    for (const HookbaitExplanationItem &item : set.items) {
        qCInfo(lcHookbaitExplanation).noquote().nospace()
            << "[QVN_HOOKBAIT_EXPLANATION_DEBUG] id=" << item.explanationId
            << " kind=" << hookbaitExplanationKindName(int(item.kind))
            << " severity=" << hookbaitExplanationSeverityName(int(item.severity)) << " priority=" << item.priority
            << " fp=" << item.fingerprint;
    }
}

} // namespace

// Reads the caller's input, not the version filled from the candidate. Results borrowed from a
// candidate are therefore represented by the candidate's own fingerprint and not listed one by
// one.
void collectHookbaitExplanationSources(HookbaitExplanationSet &set, const HookbaitExplanationInput &input)
{
    for (const QString &source : input.extraSources)
        addSource(set.sources, source);
    if (input.releaseEvidence)
        addSource(set.sources, input.releaseEvidence->fingerprint);
    if (input.balancedProfile)
        addSource(set.sources, input.balancedProfile->fingerprint);
    if (input.hnvProfile)
        addSource(set.sources, input.hnvProfile->fingerprint);
    if (input.timeModel) {
        // A time model contributes two sources, one for its trajectory and one for its semantics.
        addSource(set.sources, input.timeModel->trajectoryFingerprint);
        addSource(set.sources, input.timeModel->semanticFingerprint);
    }
    if (input.signalAdvantage)
        addSource(set.sources, input.signalAdvantage->fingerprint);
    if (input.candidateAnalysis)
        addSource(set.sources, input.candidateAnalysis->fingerprint);
}

// Topic builders run in a fixed order, but that is not the final order, since the cap sorts the
// list.
HookbaitExplanationSet buildHookbaitExplanations(const HookbaitExplanationInput &input)
{
    HookbaitExplanationSet set;
    set.context = input.context;
    collectHookbaitExplanationSources(set, input);

    // Results left out of the input are read from the candidate; the input's own win.
    HookbaitExplanationInput effective = input;
    QList<HookbaitExplanationItem> built;
    if (const BoilieWafterCandidateAnalysis *candidate = input.candidateAnalysis) {
        // Mechanical and biological are filled separately, so a caller can give one and take the
        // other from the candidate.
        if (candidate->dualPerformance) {
            if (!effective.mechanical)
                effective.mechanical = &candidate->dualPerformance->mechanical;
            if (!effective.biological)
                effective.biological = &candidate->dualPerformance->biological;
        }
        if (!effective.releaseEvidence && candidate->releaseEvidence)
            effective.releaseEvidence = &*candidate->releaseEvidence;
        if (!effective.timeModel && candidate->timeModel)
            effective.timeModel = &*candidate->timeModel;
        if (!effective.balancedProfile && candidate->balancedProfile)
            effective.balancedProfile = &*candidate->balancedProfile;
        if (!effective.hnvProfile && candidate->hnvProfile)
            effective.hnvProfile = &*candidate->hnvProfile;
        // Added whenever a candidate is given, in any context; the context decides only whether it
        // is pinned further down.
        addCandidateNotConversionExplanation(built, *candidate);
    }

    if (effective.mechanical)
        addMechanicalPerformanceExplanations(built, *effective.mechanical, input.context,
                                             baitTypeFromInt(input.baitType));
    if (effective.biological)
        addBiologicalPerformanceExplanations(built, *effective.biological);
    if (effective.releaseEvidence)
        addReleaseVsBreakdownExplanations(built, *effective.releaseEvidence);

    // In a context for one profile the other one is left out, even if the caller or the candidate
    // supplies it. Other contexts explain both.
    const bool balancedOnly = input.context == HookbaitExplanationContext::BalancedProfileCurrent;
    const bool hnvOnly = input.context == HookbaitExplanationContext::HnvProfileCurrent;
    if (effective.balancedProfile && !hnvOnly)
        addProfileReadinessExplanations(built, *effective.balancedProfile);
    if (effective.hnvProfile && !balancedOnly)
        addProfileReadinessExplanations(built, *effective.hnvProfile);

    if (effective.timeModel)
        addTimeModelTrajectoryExplanation(built, *effective.timeModel);
    // A result that is not applicable is explained only in the comparison context, where it is the
    // subject; elsewhere it would just take up a place.
    if (effective.signalAdvantage
        && (input.context == HookbaitExplanationContext::SignalAdvantageComparison
            || effective.signalAdvantage->availability != HookbaitAvailability::NotApplicable))
        addSignalAdvantageExplanation(built, *effective.signalAdvantage);

    // Taken from the list before the cap, so applicability means that something was built.
    set.applicable = !built.isEmpty();

    // Ids are pinned by the presence of a result, without checking that an item was built; the pin
    // step skips ids it cannot find.
    QStringList pinned;
    if (effective.releaseEvidence)
        pinned << QStringLiteral("release_vs_breakdown_distinction");
    if (effective.timeModel)
        pinned << QStringLiteral("time_model_checkpoint_trajectory");
    if (input.context == HookbaitExplanationContext::BoilieWafterCandidateCurrent)
        pinned << QStringLiteral("candidate_analysis_not_conversion");

    // Also writes the suppressed count, which is part of the set fingerprint, so this must come
    // before finalizing.
    set.items = capHookbaitExplanations(built, pinned, kHookbaitExplanationMaxItems, set.suppressedNoiseCount);
    finalizeHookbaitExplanationSet(set);
    return set;
}

// Expects `kept` sorted with the most important items first, because items are given up from its
// end.
void pinHookbaitExplanations(QList<HookbaitExplanationItem> &kept, const QList<HookbaitExplanationItem> &fullItems,
                             const QStringList &pinnedIds, int maximum)
{
    for (const QString &id : pinnedIds) {
        if (containsId(kept, id))
            continue;
        const auto found = std::find_if(fullItems.begin(), fullItems.end(),
                                        [&](const HookbaitExplanationItem &item) { return item.explanationId == id; });
        if (found == fullItems.end())
            continue;
        if (kept.size() < maximum) {
            kept.append(*found);
            continue;
        }
        // Reached only when `maximum` is zero or less; there is no item to replace.
        if (kept.isEmpty())
            continue;
        // Starts at the last item as the fallback for when all kept items are pinned.
        qsizetype victim = kept.size() - 1;
        // Looks from the end for an item that is not pinned. With maximum 3, kept A, B, P and pins
        // P and Q, P is passed over and B gives way to Q. Q is then protected from later pins,
        // being in the pinned list itself.
        for (qsizetype i = kept.size() - 1; i >= 0; --i) {
            if (!pinnedIds.contains(kept.at(i).explanationId)) {
                victim = i;
                break;
            }
        }
        kept[victim] = *found;
    }
    // A pinned item takes the slot of the one it replaces, which may not be its rank, so the order
    // is restored here.
    sortHookbaitExplanations(kept);
}

QList<HookbaitExplanationItem> capHookbaitExplanations(const QList<HookbaitExplanationItem> &built,
                                                       const QStringList &pinnedIds, int maximum, int &suppressed)
{
    QList<HookbaitExplanationItem> kept = built;
    // Sorting before the cut makes the lowest-ranked items the ones to go.
    sortHookbaitExplanations(kept);
    if (kept.size() > maximum)
        kept.resize(maximum);
    // Gets the full list, since a pinned item may just have been cut from `kept`.
    pinHookbaitExplanations(kept, built, pinnedIds, maximum);
    if (kept.size() > maximum)
        kept.resize(maximum);
    // Pinning swaps items without changing the count: nine built and six kept give 3, whichever
    // items were pinned.
    suppressed = std::max(0, int(built.size() - kept.size()));
    return kept;
}

void finalizeHookbaitExplanationSet(HookbaitExplanationSet &set)
{
    // Counters restart at zero, so finalizing a set again does not add up. They cover the kept
    // items, not those cut.
    set.tradeOffCount = 0;
    set.unchangedAreaCount = 0;
    for (HookbaitExplanationItem &item : set.items) {
        if (item.kind == HookbaitExplanationKind::TradeOff)
            ++set.tradeOffCount;
        else if (item.kind == HookbaitExplanationKind::UnchangedArea)
            ++set.unchangedAreaCount;
        // A fingerprint that is already there is kept, so an item changed afterwards must have it
        // cleared to get a new one.
        if (item.fingerprint.isEmpty())
            item.fingerprint = hookbaitExplanationItemFingerprint(item);
    }
    // Hashes the item fingerprints and both counters, so it has to follow the loop.
    set.fingerprint = hookbaitExplanationSetFingerprint(set);
    writeDiagnostics(set);
}

QString hookbaitExplanationSetFingerprint(const HookbaitExplanationSet &set)
{
    // Each value carries a label, so equal numbers in different fields cannot be mistaken for each
    // other. The suppressed count is included: the same kept items with a different number cut
    // give another fingerprint.
    QStringList lines{QStringLiteral("methodology=") + set.methodology,
                      QStringLiteral("context=") + hookbaitExplanationContextName(int(set.context)),
                      QStringLiteral("applicable=") + (set.applicable ? QLatin1Char('1') : QLatin1Char('0')),
                      QStringLiteral("suppressedNoiseCount=") + QString::number(set.suppressedNoiseCount),
                      QStringLiteral("tradeOffCount=") + QString::number(set.tradeOffCount),
                      QStringLiteral("unchangedAreaCount=") + QString::number(set.unchangedAreaCount)};
    for (const QString &source : set.sources)
        lines << QStringLiteral("source=") + source;
    for (const HookbaitExplanationItem &item : set.items)
        lines << QStringLiteral("item=") + item.fingerprint;
    return hookbaitLinesFingerprint(std::move(lines));
}
