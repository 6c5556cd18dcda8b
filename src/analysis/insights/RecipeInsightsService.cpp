#include "analysis/insights/RecipeInsightsService.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/amino/AminoLimitingModel.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/insights/AnalysisLineResolution.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/FinishedBaitStage.h"
#include "analysis/insights/HookbaitReleaseAudit.h"
#include "analysis/insights/HookbaitScorers.h"
#include "analysis/insights/KnowledgeAttachments.h"
#include "analysis/insights/InsightStageLog.h"
#include "analysis/insights/PreservationPerformanceCopy.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/insights/UsagePurposeWarnings.h"
#include "analysis/results/PerformanceAttribution.h"
#include "platform/AuditThreadDepth.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace {

thread_local int t_depth = 0;

/** Keeps the thread's analysis depth right on every exit. */
class DepthGuard
{
public:
    DepthGuard() { ++t_depth; }
    ~DepthGuard() { --t_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;
};

double roundTwoDecimals(double x)
{
    return std::round(x * 100.0) / 100.0;
}

QString baitTypeName(BaitType baitType)
{
    switch (baitType) {
    case BaitType::Wafter:
        return QStringLiteral("Wafter");
    case BaitType::Popup:
        return QStringLiteral("Popup");
    case BaitType::Boilie:
        break;
    }
    return QStringLiteral("Boilie");
}

void logInsightTrace(const RecipeCompositionInsight &insight)
{
    qCDebug(lcAnalysis).noquote().nospace()
        << "[INSIGHT_TRACE]" << " quality=" << insight.recipeQualityScore << " binding=" << insight.bindingScore
        << " solubility=" << insight.solubilityScore << " digestibility=" << insight.digestibilityScore << " leakage="
        << insight.leakageScore << " attraction=" << insight.attractionScore;
}

void applyHeadlineScoresFromTrace(RecipeCompositionInsight &insight, const CoreScoreTrace &trace)
{
    insight.bindingScore = trace.binding.bindingScore;
    insight.hardnessScore = trace.hardness.hardnessScore;
    insight.leakageScore = trace.leakage.leakageScore;
}

QString callStackText()
{
#if defined(__GLIBC__)
    void *frames[24];
    const int count = backtrace(frames, 24);
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(reinterpret_cast<quintptr>(frames[i]), 16);
    return parts.join(QLatin1Char(' '));
#else
    return QString();
#endif
}

bool postScoreStagesRun(const InsightConfig &config)
{
    if (RecipeInsightsService::postScoreGateOpen(config))
        return true;
    if (const AdviceStage *stage = installedAdviceStage())
        stage->countSkippedPostScoreAnalysis(config);
    return false;
}

bool cancelled(const InsightConfig &config)
{
    return config.cancelFlag && config.cancelFlag->load(std::memory_order_relaxed);
}

/**
 * The options an analysis entry works with: effective revisions and the
 * catalog's preparation, so the stages and nested analyses neither
 * fingerprint the catalog again nor rebuild its tables.
 */
InsightConfig workingOptionsOf(const InsightConfig &config)
{
    InsightConfig working = config;
    // Bound for the analysis's own lines; a caller's list is never read.
    working.resolvedLines.reset();
    // The entry's own scoring is always whole (its result may be cached); only
    // its performance copy is scored for the scores alone.
    working.scoresOnly = false;
    working.catalogRevision = effectiveCatalogRevision(config.catalogRevision, config.catalog);
    if (working.catalog)
        working.preparedCatalog = RecipeInsightsService::preparedCatalogFor(working);
    return working;
}

/** The post-score stages behind the gate, after the finished-bait values. */
void runGatedStages(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                    const InsightConfig &config, BaitType baitType, RecipeCompositionInsight &insight, bool amino,
                    bool cacheHit)
{
    if (amino) {
        insight.aminoLimiting = AminoLimitingModel::analyze(analysisCopy, inventoryRows, config);
        insight.freeAminoSignal = AminoLimitingModel::freeAminoSignal(analysisCopy, inventoryRows, config);
    }
    // A hit holds the advice of its key: every input of the advice is in the
    // key but ingredient hints, which change the amino results it reads.
    const bool storedAdviceStands = cacheHit && !amino;
    const AdviceStage *adviceStage = installedAdviceStage();
    if (!config.omitAdvice && !storedAdviceStands && adviceStage) {
        std::unique_ptr<GuiFreezeAuditScope> adviceScope;
        if (GuiFreezeAudit::isEnabled())
            adviceScope = std::make_unique<GuiFreezeAuditScope>(
                cacheHit ? QStringLiteral("analyzeComposition buildRecipeImprovementAdvice (cache hit)")
                         : QStringLiteral("analyzeComposition buildRecipeImprovementAdvice"),
                RecipeInsightsService::buildAdviceAuditContext(analysisCopy, config, false));
        insight.improvementAdvice = adviceStage->buildAdvice(analysisCopy, inventoryRows, insight, config);
    }
    // Pop-ups, wafters and cache entries stored without them get the knowledge
    // results here; what the boilie core attached stays.
    RecipeInsightsService::attachExplainability(insight, analysisCopy);
    insight.usagePurposeWarnings.clear();
    RecipeInsightsService::applyUsagePurposeWarnings(analysisCopy, config, insight);
    // A stored audit stands: every input of the chain is in the cache key except
    // the free-amino signal, which changes only with ingredient hints. An entry
    // without one (a boilie stored before the audit switch was turned on) gets it.
    if (!cacheHit || amino || !insight.hookbaitReleaseEvidence)
        RecipeInsightsService::auditHookbaitRelease(insight, analysisCopy, config, baitType);
    RecipeInsightsService::suppressLowBindingAdvice(insight);
}

} // namespace

namespace RecipeInsightsService {

bool postScoreGateOpen(const InsightConfig &config)
{
    // A recommendation simulation only compares scores; its post-score stages
    // would cost a full advice pass per trial.
    return config.forcePostScore || (!config.skipPostScore && !recommendationSimulationActive());
}

SolubilityTrace lastSolubilityTrace(const RecipeCompositionInsight &insight)
{
    return insight.scoreTrace.solubility;
}

LeakageTrace lastLeakageTrace(const RecipeCompositionInsight &insight)
{
    return insight.scoreTrace.leakage;
}

BindingTrace lastBindingTrace(const RecipeCompositionInsight &insight)
{
    return insight.scoreTrace.binding;
}

HardnessTrace lastHardnessTrace(const RecipeCompositionInsight &insight)
{
    return insight.scoreTrace.hardness;
}

std::optional<DigestibilityTrace> lastDigestibilityTrace(const RecipeCompositionInsight &insight)
{
    return insight.scoreTrace.digestibility;
}

int analysisDepth()
{
    return t_depth;
}

QJsonObject buildAuditContext(const Recipe &recipe, const InsightConfig &config, bool useCache)
{
    QJsonObject context;
    context.insert(QStringLiteral("auditCallerTag"), config.effectiveCallerTag());
    context.insert(QStringLiteral("recipe"), recipe.name);
    context.insert(QStringLiteral("runtimeSessionId"), recipe.runtimeSessionId);
    context.insert(QStringLiteral("omitAdvice"), config.omitAdvice);
    context.insert(QStringLiteral("deferSolHard"), config.deferSolHard);
    context.insert(QStringLiteral("deferBinding"), config.deferBinding);
    context.insert(QStringLiteral("skipPostScore"), config.skipPostScore);
    context.insert(QStringLiteral("useCache"), useCache);
    context.insert(QStringLiteral("analyzeDepth"), t_depth);
    context.insert(QStringLiteral("itemCount"), int(recipe.items.size()));
    context.insert(QStringLiteral("nestedMutation"), recommendationSimulationActive());
    context.insert(QStringLiteral("shelfEstimateDepth"), AuditThreadDepth::current());
    if (GuiFreezeAudit::isGuiThread() && !config.omitAdvice && !config.deferSolHard && !config.skipPostScore)
        context.insert(QStringLiteral("stackPcs"), callStackText());
    return context;
}

QJsonObject buildAdviceAuditContext(const Recipe &recipe, const InsightConfig &config, bool useCache)
{
    QJsonObject context = buildAuditContext(recipe, config, useCache);
    context.insert(QStringLiteral("pfs8"), true);
    return context;
}

void suppressLowBindingAdvice(RecipeCompositionInsight &insight)
{
    const auto &evidence = insight.hookbaitReleaseEvidence;
    if (!evidence || !evidence->evaluated || evidence->structuralBreakdownRisk01 > 0.05
        || evidence->structuralRetentionEvidence01 < 0.5)
        return;
    auto &items = insight.improvementAdvice.items;
    items.removeIf([](const RecipeImprovementItem &item) {
        return item.ruleKey == QLatin1String("improve.low_binding");
    });
}

RecipeCompositionInsight scoreComposition(const Recipe &analysisCopy,
                                          const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config, bool useCache)
{
    const BaitType baitType = analysisCopy.baitType;
    if (baitType == BaitType::Wafter)
        return scoreWafter(analysisCopy, inventoryRows, config, useCache);
    if (baitType == BaitType::Popup) {
        qCDebug(lcAnalysisScore).noquote() << "[POPUP_PATH] entered_popup_scoring=true";
        return scorePopup(analysisCopy, inventoryRows, config, useCache);
    }
    return analyzeCompositionCore(analysisCopy, inventoryRows, config, useCache, true, false);
}

void runPostScoreStages(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                        const InsightConfig &config, BaitType baitType, RecipeCompositionInsight &insight)
{
    if (!postScoreStagesRun(config))
        return;
    const FinishedBaitMoisture moisture = finishedBaitMoisture(analysisCopy, inventoryRows, config);
    applyFinishedBaitModel(insight, analysisCopy, inventoryRows, config, moisture);
    finishedBaitProblems(insight, analysisCopy, inventoryRows, config, moisture);
    runGatedStages(analysisCopy, inventoryRows, config, baitType, insight, true, false);
}

void refreshCachedInsight(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                          const InsightConfig &config, BaitType baitType, RecipeCompositionInsight &insight)
{
    // Every input of the finished-bait stage is in the key, so stored values
    // stand; an entry stored without them (post-score stages skipped) gets them.
    if (insight.finishedMoisturePct < 0.0) {
        const FinishedBaitMoisture moisture = finishedBaitMoisture(analysisCopy, inventoryRows, config);
        applyFinishedBaitModel(insight, analysisCopy, inventoryRows, config, moisture);
        finishedBaitProblems(insight, analysisCopy, inventoryRows, config, moisture);
    }
    if (!postScoreStagesRun(config))
        return;
    // Every input of the amino stages is in the key except ingredient hints, so
    // the stored results stand unless hints are given.
    runGatedStages(analysisCopy, inventoryRows, config, baitType, insight, config.ingredientHints != nullptr, true);
}

void checkPreservationScoreNeutrality(const Recipe &analysisCopy, const InsightConfig &config,
                                      const QList<InventoryIngredientRow> &inventoryRows, BaitType baitType,
                                      const RecipeCompositionInsight &insight)
{
    // The nested analysis returns its own score trace inside its own result,
    // so nothing of this analysis needs saving around it.
    const PreservationSignals agents = shelfSignalsForCacheKey(analysisCopy, config.catalog);
    const bool hookbait = isHookbaitType(baitType);
    const double shown = hookbait ? insight.performanceScore : insight.recipeQualityScore;

    InsightConfig raw = config;
    raw.preservationPerformanceCopy = false;
    const QLatin1String tag("Other.PreservationScoreNeutrality");
    raw.auditCallerTag = raw.auditCallerTag.isEmpty() ? QString(tag) : raw.auditCallerTag + QLatin1Char('|') + tag;
    const RecipeCompositionInsight nested = analyzeComposition(analysisCopy, inventoryRows, raw, false);
    const double rawScore = hookbait ? nested.performanceScore : nested.recipeQualityScore;

    qCDebug(lcAnalysisPreservationNeutrality).noquote().nospace()
        << "[PRESERVATION_SCORE_NEUTRALITY]" << " recipe=" << analysisCopy.name
        << " baitType=" << baitTypeWord(analysisCopy.baitType) << " preservationProfile=" << config.preservationProfile
        << " baselinePerformanceScore=" << shown << " prePreservationPerformanceScore=" << shown
        << " postPreservationRawScore=" << rawScore << " displayedScore=" << shown
        << " rawDropIgnored=" << (shown > rawScore + 0.01 ? 1 : 0) << " pgMl=" << agents.pgMl
        << " sorbateG=" << agents.sorbateG << " saltG=" << agents.saltG << " eggsPerKg=" << analysisCopy.eggsPerKg
        << " extraWaterMlPerKg=" << analysisCopy.extraWaterMlPerKg;
}

RecipeCompositionInsight analyzeComposition(const Recipe &recipe,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const InsightConfig &config, bool useCache)
{
    DepthGuard depth;
    const bool audit = GuiFreezeAudit::isEnabled();
    std::unique_ptr<GuiFreezeAuditScope> auditScope;
    QElapsedTimer timer;
    if (audit) {
        auditScope = std::make_unique<GuiFreezeAuditScope>(QStringLiteral("PFSR AC analyzeComposition entry"),
                                                           buildAuditContext(recipe, config, useCache));
        timer.start();
    }

    // The working options carry effective revisions and the catalog's
    // preparation, so the stages and nested analyses neither fingerprint the
    // catalog again nor rebuild its tables.
    InsightConfig working = workingOptionsOf(config);
    // The physical models are handed the catalog alone; this lets their
    // lookups use the same preparation instead of scanning the catalog.
    const PreparedCatalogScope catalogScope(working.preparedCatalog);

    Recipe copy = recipe;
    copy.items = analysisLinesOf(recipe.items, working.catalog, working.preparedCatalog);
    const qint64 normalizeMs = audit ? timer.restart() : 0;

    if (copy.items.isEmpty()) {
        const RecipeCompositionInsight empty;
        logInsightTrace(empty);
        return empty;
    }

    // A failed load leaves the intelligence defaults; the core reports it.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    const SharedAnalysisDataSnapshot::ScopedPin pin(working.snapshot);

    const BaitType baitType = copy.baitType;
    qCDebug(lcAnalysis).noquote() << "[BAIT_TYPE_DEBUG] baitType=" + baitTypeName(baitType);

    const bool debugCache = lcAnalysisCache().isDebugEnabled();
    // The advice's changed copies keep their entries apart, so that they do not
    // push the user's own analyses out.
    InsightCache &cache = recommendationSimulationActive() ? simulationInsightCache() : insightCache();
    InsightCacheKey key;
    if (useCache || debugCache) {
        const SharedAnalysisDataSnapshot::Ptr pinned = SharedAnalysisDataSnapshot::pinned();
        const quint64 generation = pinned ? pinned->generation() : 0;
        key = cacheKey(copy, working, baitType, generation, inventoryRows);
        if (useCache)
            cache.prepare(generation, key.catalogRevision);
        if (debugCache)
            qCDebug(lcAnalysis).noquote().nospace()
                << "[INSIGHT_CACHE_KEY]" << " useCache=" << useCache << " hash="
                << QString::number(quint64(qHash(key)), 16) << " items=" << copy.items.size();
    }

    if (useCache) {
        if (const std::shared_ptr<const RecipeCompositionInsight> hit = cache.find(key)) {
            if (debugCache)
                qCDebug(lcAnalysis).noquote() << "[INSIGHT_CACHE_HIT]" << QString::number(quint64(qHash(key)), 16);
            // The stored insight carries the trace of its own analysis; the
            // entry stays as stored, the refresh below changes this copy.
            RecipeCompositionInsight insight = *hit;
            // The stored insight already holds the post-score results and the advice:
            // every input of those stages is in the key (lines, catalog, inventory,
            // snapshot, language, names, whether they run, the advice's options).
            // Ingredient hints are not, so with hints they run again.
            refreshCachedInsight(copy, inventoryRows, working, baitType, insight);
            applyAsWrittenFinishedNutrition(insight, recipe, inventoryRows, working);
            insight.recipeQualityScore = roundTwoDecimals(insight.recipeQualityScore);
            insight.performanceScore = roundTwoDecimals(insight.performanceScore);
            if (audit) {
                QJsonObject fields;
                fields.insert(QStringLiteral("recipe"), recipe.name);
                fields.insert(QStringLiteral("normalizeMs"), normalizeMs);
                fields.insert(QStringLiteral("itemCount"), int(copy.items.size()));
                GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD AC insight-cache-hit"), normalizeMs + timer.elapsed(),
                                         fields);
            }
            logInsightTrace(insight);
            return insight;
        }
    }

    if (audit)
        timer.restart();
    // Each line is bound to its catalog row and knowledge once, for every stage.
    working.resolvedLines = resolvedLinesFor(copy, working, SharedAnalysisDataSnapshot::pinnedIntelligence());
    RecipeCompositionInsight insight = scoreComposition(copy, inventoryRows, working, useCache);
    if (baitType == BaitType::Boilie)
        applyHeadlineScoresFromTrace(insight, insight.scoreTrace);
    // The signals decide whether a copy is scored and make it: taken once.
    const PreservationSignals agents = working.preservationPerformanceCopy
                                           ? shelfSignalsForCacheKey(copy, working.catalog)
                                           : PreservationSignals();
    const bool usePreservationCopy = wantsPreservationPerformanceCopy(agents, working);
    if (usePreservationCopy) {
        // Only the scores come from the copy; its trace stays in its own result.
        // What the post-score gate adds to a scoring (influence lines,
        // knowledge results) comes after the scores, so the copy is scored
        // without it.
        const Recipe performanceCopy = makePreservationPerformanceCopy(copy, working, agents);
        InsightConfig scoresOnly = working;
        scoresOnly.forcePostScore = false;
        scoresOnly.skipPostScore = true;
        scoresOnly.scoresOnly = true;
        scoresOnly.resolvedLines = resolvedLinesFor(performanceCopy, scoresOnly,
                                                    SharedAnalysisDataSnapshot::pinnedIntelligence(),
                                                    working.resolvedLines.get());
        RecipeCompositionInsight scored =
            scoreComposition(performanceCopy, inventoryRows, scoresOnly, useCache);
        insight.recipeQualityScore = scored.recipeQualityScore;
        insight.performanceScore = scored.performanceScore;
        insight.performanceBreakdown = std::move(scored.performanceBreakdown);
    }
    const qint64 scoreMs = audit ? timer.restart() : 0;

    if (lcAnalysisWafterAudit().isDebugEnabled()) {
        qCInfo(lcAnalysis).noquote() << "[QVN_BOILIE_WAFTER_AUDIT]" << "recipe=" + recipe.name
                                     << "branch=" + baitTypeName(baitType)
                                     << "items=" + QString::number(copy.items.size())
                                     << "eggs=" + QString::number(copy.eggsPerKg)
                                     << "extraWater=" + QString::number(copy.extraWaterMlPerKg)
                                     << "quality=" + QString::number(insight.recipeQualityScore)
                                     << "performance=" + QString::number(insight.performanceScore)
                                     << "breakdownValid=" + QString::number(insight.breakdownValid() ? 1 : 0)
                                     << "contribs=" + QString::number(insight.performanceContributions().size());
    }

    // A full extra analysis per scoring, so it runs only while its log is read.
    if (usePreservationCopy && lcAnalysisPreservationNeutrality().isDebugEnabled())
        checkPreservationScoreNeutrality(copy, working, inventoryRows, baitType, insight);

    if (baitType != BaitType::Boilie)
        insight.recipeQualityScore = insight.performanceScore;
    insight.recipeQualityScore = roundTwoDecimals(insight.recipeQualityScore);
    insight.performanceScore = roundTwoDecimals(insight.performanceScore);
    if (insight.breakdownValid()) {
        insight.performanceBreakdown.finalScore = insight.recipeQualityScore;
        PerformanceAttribution::finalize(&insight.performanceBreakdown);
    }

    // The post-score stages may run nested analyses; each returns its own
    // trace, so this insight's trace and headline values stay this recipe's.
    runPostScoreStages(copy, inventoryRows, working, baitType, insight);
    const qint64 postScoreMs = audit ? timer.elapsed() : 0;

    if (audit) {
        QJsonObject fields;
        fields.insert(QStringLiteral("recipe"), recipe.name);
        fields.insert(QStringLiteral("normalizeMs"), normalizeMs);
        fields.insert(QStringLiteral("scoreMs"), scoreMs);
        fields.insert(QStringLiteral("postScoreMs"), postScoreMs);
        fields.insert(QStringLiteral("itemCount"), int(copy.items.size()));
        fields.insert(QStringLiteral("usePreservationCopy"), usePreservationCopy);
        fields.insert(QStringLiteral("omitAdvice"), working.omitAdvice);
        fields.insert(QStringLiteral("auditCallerTag"), working.auditCallerTag);
        GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD AC analyzeComposition miss"),
                                 normalizeMs + scoreMs + postScoreMs, fields);
    }

    if (baitType == BaitType::Boilie) {
        const CoreScoreTrace &trace = insight.scoreTrace;
        applyHeadlineScoresFromTrace(insight, trace);
        insight.solubilityScore = trace.solubility.solubilityScore;
        if (trace.digestibility) {
            insight.digestibilityScore = trace.digestibility->digestibilityScore;
            insight.digestibilityConfidence = trace.digestibility->digestibilityConfidence;
            insight.digestibilityConfidenceText = trace.digestibility->confidenceLabel;
        }
    }

    logInsightTrace(insight);
    // Only results without ingredient hints are kept, so a hit never returns
    // hint-based amino results; nor an advice whose searches were cancelled.
    if (useCache && !working.ingredientHints && !cancelled(working))
        cache.store(key, insight);
    // After the store: the cache holds the kilogram copy's results, which other recipes share.
    applyAsWrittenFinishedNutrition(insight, recipe, inventoryRows, working);
    return insight;
}

RecipeCompositionInsight analyzeStructureScores(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config)
{
    // The bait type reads the recipe's type and name only: a hookbait goes to the
    // full analysis before any of the entry's preparation is done here as well.
    if (recipe.baitType != BaitType::Boilie)
        return analyzeComposition(recipe, inventoryRows, config, true);
    const InsightConfig working = workingOptionsOf(config);
    const PreparedCatalogScope catalogScope(working.preparedCatalog);
    Recipe copy = recipe;
    copy.items = analysisLinesOf(recipe.items, working.catalog, working.preparedCatalog);
    if (copy.items.isEmpty())
        return RecipeCompositionInsight();
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    const SharedAnalysisDataSnapshot::ScopedPin pin(working.snapshot);

    // As in the entry, nothing made with ingredient hints is remembered.
    const bool cached = !working.ingredientHints;
    InsightCache &cache = recommendationSimulationActive() ? simulationInsightCache() : insightCache();
    InsightCacheKey key;
    if (cached) {
        const SharedAnalysisDataSnapshot::Ptr pinned = SharedAnalysisDataSnapshot::pinned();
        const quint64 generation = pinned ? pinned->generation() : 0;
        key = cacheKey(copy, working, BaitType::Boilie, generation, inventoryRows);
        key.structureScoresOnly = true;
        cache.prepare(generation, key.catalogRevision);
        if (const std::shared_ptr<const RecipeCompositionInsight> hit = cache.find(key))
            return *hit;
    }
    // The base scores write these traces before anything the structure pass
    // skips, and the full analysis takes its headline values from them.
    CoreAnalysisResult core = runStructureScoreCore(copy, inventoryRows, working);
    RecipeCompositionInsight insight = std::move(core.insight);
    if (core.traceWritten)
        insight.scoreTrace = std::move(core.trace);
    applyHeadlineScoresFromTrace(insight, insight.scoreTrace);
    insight.solubilityScore = insight.scoreTrace.solubility.solubilityScore;
    if (cached)
        cache.store(key, insight);
    return insight;
}

} // namespace RecipeInsightsService
