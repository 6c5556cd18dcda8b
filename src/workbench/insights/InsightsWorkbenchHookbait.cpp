// The hook-bait section of a wafter or pop-up: its own analysis, and the
// biological comparison with a feeding boilie the user chose for it.
#include "workbench/insights/InsightsWorkbench.h"

#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "advisor/wafter/HookbaitExplanationEntries.h"
#include "presentation/diagnosis/PhysicalEvidence.h"
#include "presentation/hookbait/HookbaitWhyResultSummary.h"
#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "platform/DiagnosticSwitches.h"
#include "workbench/insights/hookbait/InsightsAdvisorLiveDump.h"
#include "workbench/insights/hookbait/InsightsHookbaitFeed.h"
#include "workbench/insights/InsightsLog.h"

#include <QJsonDocument>

// Keeps one chosen boilie for each hook bait, keyed by session id. An empty feed id removes the
// entry, which buildHookbaitPresentation reads as no comparison wanted.
void InsightsWorkbench::setHookbaitFeedSelection(const QString &feedSessionId)
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return;
    const QString hookbait = ensureRecipeSessionId(&m_recipes[index]);
    if (feedSessionId.isEmpty())
        m_hookbaitFeedSessions.remove(hookbait);
    else
        m_hookbaitFeedSessions.insert(hookbait, feedSessionId);
    // Forces a new comparison even if the same boilie is chosen again: a built key contains three
    // separators, so it can never equal the cleared one.
    m_signalAdvantageKey.clear();
    // During a running update the choice is only stored, which keeps updateInsights from being
    // entered a second time.
    if (!m_updating)
        updateInsights();
}

// Settles the optional feed comparison first, then hands the same evidence pointers to the
// presentation and to the explanations. Expects data.insight, data.cards, data.workingCopy and
// data.sessionId to be filled already.
void InsightsWorkbench::buildHookbaitPresentation(InsightsDisplayData &data, const InsightConfig &config)
{
    const RecipeCompositionInsight &insight = data.insight;
    const int code = int(data.baitKind);
    const QString hookbait = data.sessionId.trimmed();
    data.feedOptions = insightsFeedBoilieOptions(m_recipes, hookbait);
    QString feed = m_hookbaitFeedSessions.value(hookbait);

    // Stays null when no boilie is chosen, the inventory rows are absent or the chosen boilie is
    // gone; the rest of the section is built all the same.
    const HookbaitSignalAdvantage *comparison = nullptr;
    QString feedLabel;
    if (!feed.isEmpty() && m_inventoryRows) {
        const Recipe *feedRecipe = nullptr;
        for (const Recipe &recipe : std::as_const(m_recipes)) {
            // The type is tested too, so a recipe that kept its session id but is no longer a
            // boilie counts as gone.
            if (recipe.runtimeSessionId.trimmed() == feed && recipe.baitType == BaitType::Boilie) {
                feedRecipe = &recipe;
                break;
            }
        }
        if (!feedRecipe) {
            // The chosen boilie left the list: the comparison goes with it.
            m_hookbaitFeedSessions.remove(hookbait);
            m_signalAdvantageKey.clear();
            feed.clear();
        } else {
            feedLabel = feedRecipe->name;
            // Names both recipes and their contents. With sessions h1 and f1 and fingerprints A
            // and B the key is h1|f1|A|B; editing the boilie to fingerprint C gives h1|f1|A|C, and
            // the comparison runs again.
            const QString key = hookbait + QLatin1Char('|') + feed + QLatin1Char('|')
                                + recipeContentFingerprint(data.workingCopy) + QLatin1Char('|')
                                + recipeContentFingerprint(*feedRecipe);
            if (key != m_signalAdvantageKey || !m_signalAdvantage) {
                // The config was made for the hook bait, so its usage purpose is cleared before
                // the boilie is analysed. The audit tag shows where the run came from: a tag X
                // becomes X|hookbaitFeed.
                InsightConfig feedConfig = config;
                feedConfig.usagePurpose.clear();
                feedConfig.auditCallerTag = config.auditCallerTag.isEmpty()
                                                ? QStringLiteral("Insights.HookbaitFeedCompare")
                                                : config.auditCallerTag + QStringLiteral("|hookbaitFeed");
                const RecipeCompositionInsight feedInsight = m_analyzer(*feedRecipe, *m_inventoryRows, feedConfig);
                // Counts real analyses of a boilie; a refresh that finds its key unchanged does
                // not raise it.
                ++m_feedAnalysisCount;
                // Each snapshot carries its own recipe's data confidence.
                const double hookbaitConfidence = data.cards.confidence.overall;
                const double feedConfidence = RecipeConfidence::evaluate(*feedRecipe, feedInsight, feedConfig).overall;
                HookbaitBiologicalSnapshotInput hookbaitInput;
                hookbaitInput.baitKind = code;
                hookbaitInput.insight = &insight;
                hookbaitInput.releaseEvidence = insight.hookbaitReleaseEvidence ? &*insight.hookbaitReleaseEvidence : nullptr;
                hookbaitInput.recipeConfidence = &hookbaitConfidence;
                HookbaitBiologicalSnapshotInput feedInput;
                // 0 is the boilie code here, and the search above accepts nothing but boilies. The
                // hook bait's snapshot uses its own code instead.
                feedInput.baitKind = 0;
                feedInput.insight = &feedInsight;
                feedInput.releaseEvidence =
                    feedInsight.hookbaitReleaseEvidence ? &*feedInsight.hookbaitReleaseEvidence : nullptr;
                feedInput.recipeConfidence = &feedConfidence;
                feedInput.boilieAuditEnabled = true;
                HookbaitSignalComparisonInput request;
                request.hookbait = buildHookbaitBiologicalSnapshot(hookbaitInput);
                request.feed = buildHookbaitBiologicalSnapshot(feedInput);
                request.context = SignalComparisonContext::ExplicitFeedRecipe;
                // Without a dual performance result the mechanical fields of the request keep
                // their defaults, and the comparison still runs.
                if (insight.hookbaitDualPerformance) {
                    const HookbaitPerformanceDimension &mechanical = insight.hookbaitDualPerformance->mechanical;
                    request.mechanicalAvailability = mechanical.availability;
                    request.mechanicalAdjusted = !mechanical.adjustments.isEmpty();
                    request.mechanicalScore100 = mechanical.score100;
                }
                // Result and key are stored together; a key without its matching result would let
                // a later refresh show the wrong comparison.
                m_signalAdvantage = compareHookbaitSignalAdvantage(request);
                m_signalAdvantageKey = key;
                if (lcInsightsHookbait().isDebugEnabled()) {
                    qCDebug(lcInsightsHookbait).noquote().nospace()
                        << "[QVN_HOOKBAIT_ANALYSIS_UI_DEBUG] event=signal_advantage_compare hookbaitSession="
                        << hookbait.left(12) << " feedSession=" << feed.left(12)
                        << " status=" << signalAdvantageLevelName(int(m_signalAdvantage->status));
                }
            }
            // Points into the member, not into a local of the branch above, so it remains valid
            // for the calls below on a cache hit and on a miss.
            comparison = &*m_signalAdvantage;
        }
    }
    // Written after the lookup, so a boilie that left the list is reported as no selection.
    data.feedSessionId = feed;

    // Absent evidence is passed as a null pointer. The others point into data.insight, which must
    // not be replaced before the last build call below.
    HookbaitAnalysisInput input;
    input.sourceBaitType = code;
    input.hookbaitType = code;
    // Everything that is not a pop-up is treated as a wafter, so this method is not meant for
    // other bait types.
    input.context = data.baitKind == BaitType::Popup ? HookbaitPresentationContext::NativePopup
                                                     : HookbaitPresentationContext::NativeWafter;
    input.releaseEvidence = insight.hookbaitReleaseEvidence ? &*insight.hookbaitReleaseEvidence : nullptr;
    input.balancedTarget = insight.hookbaitTargetBalanced ? &*insight.hookbaitTargetBalanced : nullptr;
    input.hnvTarget = insight.hookbaitTargetHnv ? &*insight.hookbaitTargetHnv : nullptr;
    input.dualPerformance = insight.hookbaitDualPerformance ? &*insight.hookbaitDualPerformance : nullptr;
    input.timeModel = insight.hookbaitTimeModel ? &*insight.hookbaitTimeModel : nullptr;
    input.signalAdvantage = comparison;
    input.feedLabel = feedLabel;
    data.hookbait = HookbaitAnalysisPresentation::build(input);

    HookbaitExplanationInput why;
    why.context = data.baitKind == BaitType::Popup ? HookbaitExplanationContext::NativePopupCurrent
                                                   : HookbaitExplanationContext::NativeWafterCurrent;
    why.baitType = code;
    if (insight.hookbaitDualPerformance) {
        why.mechanical = &insight.hookbaitDualPerformance->mechanical;
        why.biological = &insight.hookbaitDualPerformance->biological;
    }
    // Taken from the presentation input so that the explanations and the figures rest on the same
    // evidence.
    why.releaseEvidence = input.releaseEvidence;
    why.balancedProfile = input.balancedTarget;
    why.hnvProfile = input.hnvTarget;
    why.timeModel = input.timeModel;
    why.signalAdvantage = comparison;
    data.hookbaitExplanations = buildHookbaitExplanations(why);
    data.hookbaitWhySummary = buildHookbaitWhyResultSummary(
        {why.mechanical, why.biological, why.releaseEvidence, why.balancedProfile, why.hnvProfile});
}

void InsightsWorkbench::setWafterCandidateOptIn(bool optIn)
{
    const int index = currentRecipeIndex();
    if (index < 0)
        return;
    const QString id = ensureRecipeSessionId(&m_recipes[index]);
    // An empty id would become one entry shared by all recipes without an id.
    if (id.isEmpty())
        return;
    m_wafterCandidateOptIn.insert(id, optIn);
    // Dropped on every call, even if the value did not change, so the next refresh with the opt-in
    // set analyses the recipe afresh.
    m_wafterCandidateCache.valid = false;
    qCDebug(lcInsightsWafter).noquote().nospace() << "[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] event=opt_in_toggle sessionId="
                                                  << id.left(24) << " optIn=" << optIn;
    if (!m_updating)
        updateInsights();
}

// Marks the recipe as eligible in any case, but fills the candidate, its presentation and the
// advice only after the user has opted in. The analysis is cached; the presentation, explanations
// and advice are built anew on each refresh.
void InsightsWorkbench::buildWafterCandidate(InsightsDisplayData &data, const InsightConfig &config)
{
    data.wafterCandidateEligible = true;
    const QString id = data.sessionId.trimmed();
    // A recipe without an entry counts as not opted in.
    data.wafterCandidateOptIn = m_wafterCandidateOptIn.value(id, false);
    if (!data.wafterCandidateOptIn || !m_inventoryRows) {
        m_wafterCandidateCache.valid = false;
        return;
    }
    const QString fingerprint = recipeContentFingerprint(data.workingCopy);
    // The cache holds a single recipe. Going from opted-in recipe A to opted-in B and back to A
    // misses both times, because B has overwritten the entry. An edit also misses, since it
    // changes the fingerprint.
    const bool hit = m_wafterCandidateCache.valid && m_wafterCandidateCache.sessionId == id
                     && m_wafterCandidateCache.fingerprint == fingerprint;
    if (!hit) {
        BoilieWafterCandidateInput input;
        input.recipe = &data.workingCopy;
        input.ingredientRows = m_inventoryRows;
        input.config = &config;
        // Stored even when it turns out not to apply, because the code below reads the result from
        // the cache in either case.
        m_wafterCandidateCache.result = analyzeBoilieAsWafterCandidate(input);
        m_wafterCandidateCache.sessionId = id;
        m_wafterCandidateCache.fingerprint = fingerprint;
        // A reading that did not apply is tried again on the next refresh.
        m_wafterCandidateCache.valid = m_wafterCandidateCache.result.applicable;
    }
    // A reference into the cache, and the inputs below point into it, so the cached result must
    // not be replaced before the method ends.
    const BoilieWafterCandidateAnalysis &candidate = m_wafterCandidateCache.result;
    qCDebug(lcInsightsWafter).noquote().nospace()
        << "[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] ui=candidate_refresh sessionId=" << id.left(24)
        << " cache=" << (hit ? "hit" : "miss") << " applicable=" << (candidate.applicable ? 1 : 0)
        << " availability=" << hookbaitAvailabilityName(int(candidate.availability));
    data.wafterCandidate = candidate;

    HookbaitAnalysisInput input;
    // Source and target differ here: the recipe is a boilie (0) judged as a wafter (1). For a
    // native hook bait both fields carry the same code.
    input.sourceBaitType = 0;
    input.hookbaitType = 1;
    input.context = HookbaitPresentationContext::BoilieWafterCandidate;
    input.releaseEvidence = candidate.releaseEvidence ? &*candidate.releaseEvidence : nullptr;
    input.balancedTarget = candidate.balancedProfile ? &*candidate.balancedProfile : nullptr;
    input.hnvTarget = candidate.hnvProfile ? &*candidate.hnvProfile : nullptr;
    input.dualPerformance = candidate.dualPerformance ? &*candidate.dualPerformance : nullptr;
    input.timeModel = candidate.timeModel ? &*candidate.timeModel : nullptr;
    // No signal advantage or feed label is set, since a candidate is not compared with a feeding
    // boilie.
    data.wafterCandidatePresentation = HookbaitAnalysisPresentation::build(input);

    // The candidate's buoyancy rests on the boilie's density and buoyancy evidence.
    data.wafterCandidateTrustText = physicalPredictionTrustText(data.metricEvidence.value(QStringLiteral("density")),
                                                                data.metricEvidence.value(QStringLiteral("buoyancy")));
    HookbaitExplanationInput why;
    why.context = HookbaitExplanationContext::BoilieWafterCandidateCurrent;
    why.baitType = 1;
    if (candidate.dualPerformance) {
        why.mechanical = &candidate.dualPerformance->mechanical;
        why.biological = &candidate.dualPerformance->biological;
    }
    why.releaseEvidence = input.releaseEvidence;
    why.balancedProfile = input.balancedTarget;
    why.hnvProfile = input.hnvTarget;
    why.timeModel = input.timeModel;
    // Takes the place of the signal advantage that a native hook bait passes, so the explanations
    // can draw on the whole candidate analysis.
    why.candidateAnalysis = &candidate;
    data.wafterCandidateExplanations = buildHookbaitExplanations(why);

    BoilieToWafterAdviceRequest advice;
    advice.recipe = &data.workingCopy;
    advice.candidate = &candidate;
    advice.catalog = m_catalog;
    advice.ingredientRows = m_inventoryRows;
    advice.config = &config;
    // Can be a constant because the method has already returned for a recipe that is not opted in.
    advice.optIn = true;
    data.wafterAdvice = adviseBoilieToWafter(advice);
    // Needs both an installed writer and the diagnostic switch, so the dump is not assembled
    // otherwise. It comes after the advice because it includes it.
    if (m_advisorDumpWriter && diagnosticSwitchOn("QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG")) {
        InsightsAdvisorDumpInput dump;
        dump.recipe = &data.workingCopy;
        dump.config = &config;
        dump.catalog = m_catalog;
        dump.inventoryRows = m_inventoryRows;
        dump.candidate = &candidate;
        dump.advice = &data.wafterAdvice;
        m_advisorDumpWriter(QJsonDocument(insightsAdvisorLiveDump(dump)).toJson(QJsonDocument::Indented));
    }
}
