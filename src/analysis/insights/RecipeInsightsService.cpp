#include "analysis/insights/RecipeInsightsService.h"

#include "analysis/AnalysisLines.h"
#include "analysis/AnalysisLog.h"
#include "analysis/RecipeLineIdentity.h"
#include "analysis/amino/AminoLimitingModel.h"
#include "analysis/insights/BaitType.h"
#include "analysis/insights/CatalogRevision.h"
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "platform/AuditThreadDepth.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/DiagnosticSwitch.h"
#include "core/Recipe.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cmath>
#include <memory>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace {

thread_local int t_depth = 0;
thread_local CoreScoreTrace t_trace;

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

QString baitTypeName(qint32 baitType)
{
    switch (baitType) {
    case 1:
        return QStringLiteral("Wafter");
    case 2:
        return QStringLiteral("Popup");
    default:
        return QStringLiteral("Boilie");
    }
}

void logInsightTrace(const RecipeCompositionInsight &insight)
{
    qCDebug(lcAnalysis).noquote() << "[INSIGHT_TRACE]" << "quality=" << insight.recipeQualityScore
                                  << "binding=" << insight.bindingScore << "solubility=" << insight.solubilityScore
                                  << "digestibility=" << insight.digestibilityScore
                                  << "leakage=" << insight.leakageScore << "attraction=" << insight.attractionScore;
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

} // namespace

namespace RecipeInsightsService {

QString itemsSignature(const Recipe &recipe)
{
    QStringList parts;
    parts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items)
        parts << line.name.toLower().trimmed() + QLatin1Char('_') + QString::number(line.gramsPerKg, 'f', 2);
    parts.sort();
    return parts.join(QLatin1Char('|'));
}

QString recipeFingerprint(const Recipe &recipe)
{
    QStringList parts;
    parts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString identity
            = (line.ingredientId.trimmed().isEmpty() ? line.name : line.ingredientId).trimmed().toLower();
        parts << QStringLiteral("%1|%2|%3")
                     .arg(line.type.trimmed().toLower(), identity, QString::number(line.gramsPerKg, 'f', 3));
    }
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

QString cacheKey(const Recipe &copy, const InsightConfig &config, qint32 baitType, quint64 snapshotGeneration,
                 const QString &catalogRevisionText, const QString &inventoryRevisionText)
{
    QString key = itemsSignature(copy) + QLatin1Char('|') + QString::number(baitType);
    key += QStringLiteral("|egg=") + QString::number(roundTwoDecimals(config.eggLiquidMl), 'f', 2);
    // The catalog's contents, not only whether there is one: an edited row
    // must not be answered with an analysis of the old row.
    key += QLatin1Char('|') + catalogRevisionText;
    key += QStringLiteral("|mix=") + QString::number(copy.eggsPerKg, 'f', 3) + QLatin1Char('|')
           + QString::number(copy.mlPerEgg, 'f', 3) + QLatin1Char('|')
           + QString::number(copy.extraWaterMlPerKg, 'f', 3);
    // The egg system follows a chosen egg source mode instead of inferring it.
    key += QStringLiteral("|eggsrc=") + (copy.eggSourceModeSet ? QString::number(int(copy.eggSourceMode)) : QStringLiteral("-"))
           + (copy.eggSourceExplicitlySelected ? QLatin1Char('e') : QLatin1Char('i'));
    key += QStringLiteral("|rbt=") + copy.baitType.trimmed().toLower();
    key += QStringLiteral("|pw=") + (config.useProfileWeights ? QLatin1Char('1') : QLatin1Char('0'));
    key += QStringLiteral("|prof=") + QString::number(config.profile);
    key += QStringLiteral("|pres=") + QString::number(config.preservationProfile);
    key += QStringLiteral("|pPerf=") + (config.preservationPerformanceCopy ? QLatin1Char('1') : QLatin1Char('0'));
    key += QStringLiteral("|gen=") + QString::number(snapshotGeneration);
    // The core writes the influence lines only when the post-score stages run,
    // so an analysis stored without them must not answer one that wants them.
    key += QStringLiteral("|infl=") + (config.forcePostScore || !config.skipPostScore ? QLatin1Char('1') : QLatin1Char('0'));
    // A line without id is known by its inventory row or catalog index; the
    // role groups also read the category map.
    key += QStringLiteral("|cmap=") + categoryMapRevision(config.catalogCategoryMap);
    key += QStringLiteral("|inv=") + inventoryRevisionText;
    key += QStringLiteral("|idx=");
    for (const RecipeLine &line : copy.items)
        key += QString::number(line.ingredientIndex) + QLatin1Char(',');
    // The role-group shares leave the egg-system lines out in one mode.
    key += QStringLiteral("|mass=") + QString::number(int(copy.massAccountingMode));
    key += QStringLiteral("|recipe=") + recipeFingerprint(copy);
    return key;
}

InsightCache &insightCache()
{
    static InsightCache cache;
    return cache;
}

std::optional<InsightCache::Entry> cachedInsight(const QString &key)
{
    return insightCache().find(key);
}

void storeCachedInsight(const QString &key, const RecipeCompositionInsight &insight, const CoreScoreTrace &trace)
{
    insightCache().store(key, InsightCache::Entry{insight, trace});
}

CoreScoreTrace &threadScoreTrace()
{
    return t_trace;
}

SolubilityTrace lastSolubilityTrace()
{
    return t_trace.solubility;
}

LeakageTrace lastLeakageTrace()
{
    return t_trace.leakage;
}

BindingTrace lastBindingTrace()
{
    return t_trace.binding;
}

HardnessTrace lastHardnessTrace()
{
    return t_trace.hardness;
}

std::optional<DigestibilityTrace> lastDigestibilityTrace()
{
    return t_trace.digestibility;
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
    context.insert(QStringLiteral("nestedMutation"), false);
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
                                          const InsightConfig &config, bool useCache, qint32 baitType)
{
    if (baitType == qint32(BaitType::Boilie)) {
        // A recipe without dry mix writes no trace; it must not carry the
        // scores of the thread's previous recipe into this one.
        t_trace = CoreScoreTrace{};
        return analyzeCompositionCore(analysisCopy, inventoryRows, config, useCache, true, false, baitType);
    }
    return RecipeCompositionInsight{};
}

void runPostScoreStages(const Recipe &analysisCopy, const QList<InventoryIngredientRow> &inventoryRows,
                        const InsightConfig &config, qint32 baitType, RecipeCompositionInsight &insight)
{
    Q_UNUSED(baitType);
    if (!config.forcePostScore && config.skipPostScore)
        return;
    insight.aminoLimiting = AminoLimitingModel::analyze(analysisCopy, inventoryRows, config);
    insight.freeAminoSignal = AminoLimitingModel::freeAminoSignal(analysisCopy, inventoryRows, config);
    insight.usagePurposeWarnings.clear();
    suppressLowBindingAdvice(insight);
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

    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    RecipeMath::remapLegacyIngredientIds(copy, config.catalog);
    RecipeMath::normalizeDryToKilogram(&copy);
    const qint64 normalizeMs = audit ? timer.restart() : 0;

    if (copy.items.isEmpty()) {
        const RecipeCompositionInsight empty;
        logInsightTrace(empty);
        return empty;
    }

    SharedAnalysisDataSnapshot::ensurePublished();
    const SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);

    const qint32 baitType = detectBaitType(copy);
    qCDebug(lcAnalysis).noquote() << "[BAIT_TYPE_DEBUG] baitType=" + baitTypeName(baitType);

    // The key costs a catalog fingerprint; build it only when the cache or its
    // diagnostic line needs it.
    const bool debugCache = !qEnvironmentVariableIsEmpty("QVN_DEBUG_SCORE_CACHE");
    QString key;
    if (useCache || debugCache) {
        const SharedAnalysisDataSnapshot::Ptr pinned = SharedAnalysisDataSnapshot::pinned();
        const quint64 generation = pinned ? pinned->generation() : 0;
        const QString revision = catalogRevision(config.catalog);
        key = cacheKey(copy, config, baitType, generation, revision, inventoryRevision(inventoryRows));
        if (useCache)
            insightCache().prepare(generation, revision);
        if (debugCache)
            qCDebug(lcAnalysis).noquote() << "[INSIGHT_CACHE_KEY]" << "useCache=" << useCache << "key=" << key
                                          << "items=" << copy.items.size();
    }

    if (useCache) {
        if (std::optional<InsightCache::Entry> hit = cachedInsight(key)) {
            if (debugCache)
                qCDebug(lcAnalysis).noquote() << "[INSIGHT_CACHE_HIT]" << key;
            RecipeCompositionInsight insight = hit->insight;
            // The trace of the cached analysis, not whatever the thread scored last.
            t_trace = hit->trace;
            runPostScoreStages(copy, inventoryRows, config, baitType, insight);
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
    RecipeCompositionInsight insight = scoreComposition(copy, inventoryRows, config, useCache, baitType);
    if (baitType == qint32(BaitType::Boilie))
        applyHeadlineScoresFromTrace(insight, t_trace);
    const qint64 scoreMs = audit ? timer.restart() : 0;

    if (isDiagnosticSwitchSet("QVN_BOILIE_WAFTER_AUDIT")) {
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

    if (baitType != qint32(BaitType::Boilie))
        insight.recipeQualityScore = insight.performanceScore;
    insight.recipeQualityScore = roundTwoDecimals(insight.recipeQualityScore);
    insight.performanceScore = roundTwoDecimals(insight.performanceScore);
    insight.finalizePerformanceBreakdown(insight.recipeQualityScore);

    // The post-score stages may run nested analyses on this thread; the
    // headline values and the trace must describe this recipe afterwards.
    const CoreScoreTrace saved = t_trace;
    if (baitType == qint32(BaitType::Boilie))
        applyHeadlineScoresFromTrace(insight, saved);
    runPostScoreStages(copy, inventoryRows, config, baitType, insight);
    const qint64 postScoreMs = audit ? timer.elapsed() : 0;

    if (audit) {
        QJsonObject fields;
        fields.insert(QStringLiteral("recipe"), recipe.name);
        fields.insert(QStringLiteral("normalizeMs"), normalizeMs);
        fields.insert(QStringLiteral("scoreMs"), scoreMs);
        fields.insert(QStringLiteral("postScoreMs"), postScoreMs);
        fields.insert(QStringLiteral("itemCount"), int(copy.items.size()));
        fields.insert(QStringLiteral("usePreservationCopy"), false);
        fields.insert(QStringLiteral("omitAdvice"), config.omitAdvice);
        fields.insert(QStringLiteral("auditCallerTag"), config.auditCallerTag);
        GuiFreezeAudit::phaseEnd(QStringLiteral("BSFD AC analyzeComposition miss"),
                                 normalizeMs + scoreMs + postScoreMs, fields);
    }

    if (baitType == qint32(BaitType::Boilie)) {
        t_trace = saved;
        applyHeadlineScoresFromTrace(insight, saved);
        insight.solubilityScore = saved.solubility.solubilityScore;
        if (saved.digestibility) {
            insight.digestibilityScore = saved.digestibility->digestibilityScore;
            insight.digestibilityConfidence = saved.digestibility->digestibilityConfidence;
            insight.digestibilityConfidenceText = saved.digestibility->confidenceLabel;
        }
    }

    logInsightTrace(insight);
    if (useCache)
        storeCachedInsight(key, insight, t_trace);
    return insight;
}

} // namespace RecipeInsightsService
