#include "analysis/insights/RecipeInsightsService.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/AnalysisLog.h"
#include "analysis/insights/AnalysisLanguage.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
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
#include "catalog/IngredientNameLocalizer.h"
#include "platform/AuditThreadDepth.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <QElapsedTimer>
#include <QSet>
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

/** Whether the post-score stages run for `config` on this thread. */
bool postScoreGateOpen(const InsightConfig &config)
{
    // A recommendation simulation only compares scores; its post-score stages
    // would cost a full advice pass per trial.
    return config.forcePostScore || (!config.skipPostScore && !recommendationSimulationActive());
}

bool postScoreStagesRun(const InsightConfig &config)
{
    if (postScoreGateOpen(config))
        return true;
    if (const AdviceStage *stage = installedAdviceStage())
        stage->countSkippedPostScoreAnalysis(config);
    return false;
}

bool cancelled(const InsightConfig &config)
{
    return config.cancelFlag && config.cancelFlag->load(std::memory_order_relaxed);
}

bool sameLines(const QList<RecipeLine> &a, const QList<RecipeLine> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const RecipeLine &x = a.at(i);
        const RecipeLine &y = b.at(i);
        if (x.gramsPerKg != y.gramsPerKg || x.ingredientIndex != y.ingredientIndex || x.ingredientId != y.ingredientId
            || x.name != y.name || x.type != y.type)
            return false;
    }
    return true;
}

/** The lines `analysisLinesOf` makes of `items`, made anew. */
QList<RecipeLine> madeAnalysisLines(const QList<RecipeLine> &items, const IngredientCatalog *catalog,
                                    const PreparedCatalog::Ptr &prepared)
{
    Recipe recipe;
    recipe.items = items;
    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    if (catalog && prepared)
        RecipeMath::remapLegacyIngredientIds(copy.items, *catalog, prepared->keyIndex());
    RecipeMath::normalizeDryToKilogram(&copy);
    return copy.items;
}

/** Whether two lines are of the same ingredient and kind, whatever their grams. */
bool sameLineIdentity(const RecipeLine &a, const RecipeLine &b)
{
    return a.ingredientIndex == b.ingredientIndex && a.ingredientId == b.ingredientId && a.name == b.name
           && a.type == b.type;
}

/**
 * The merge keys of `lines` when making their analysis lines changes no line
 * but its grams (no two merge, no id is remapped), else nothing. That follows
 * from the lines' ids, names, kinds and indices alone.
 */
std::optional<QList<std::pair<QString, QString>>> keysOfDistinctLines(const QList<RecipeLine> &lines,
                                                                      const IngredientCatalog *catalog,
                                                                      const PreparedCatalog::Ptr &prepared)
{
    QList<std::pair<QString, QString>> keys;
    keys.reserve(lines.size());
    QSet<std::pair<QString, QString>> seen;
    for (const RecipeLine &line : lines) {
        std::pair<QString, QString> key = RecipeMath::analysisMergeKey(line);
        if (!key.first.isEmpty()) {
            if (seen.contains(key))
                return std::nullopt;
            seen.insert(key);
        }
        keys.append(std::move(key));
    }
    if (catalog && prepared) {
        QList<RecipeLine> remapped = lines;
        if (RecipeMath::remapLegacyIngredientIds(remapped, *catalog, prepared->keyIndex()) > 0)
            return std::nullopt;
    }
    return keys;
}

/**
 * The analysis lines of `items`: lines of one ingredient merged, legacy ids
 * remapped in the catalog of `prepared` (none without a catalog), the dry mix
 * on the kilogram. A view asks again for the lines it asked for a moment ago
 * (a refresh, a cache hit), so the last few results are remembered per
 * thread. An entry holds the lines it was made from: an owner that edits its
 * list in place then edits a copy of its own and never matches a stale entry.
 *
 * The advice's trials ask for changed copies of lines handed out a moment
 * ago: the same lines in the same order with other grams, perhaps one line
 * added at the end. When those lines make analysis lines that differ from them
 * in grams only, so do the copy's kept lines: the copy's analysis lines are
 * the copy with its added line remapped and the dry mix scaled, unless the
 * added line merges with one of the others; then they are made anew.
 */
QList<RecipeLine> analysisLinesOf(const QList<RecipeLine> &items, const IngredientCatalog *catalog,
                                  const PreparedCatalog::Ptr &prepared)
{
    struct Entry
    {
        QList<RecipeLine> items;
        PreparedCatalog::Ptr prepared;
        QList<RecipeLine> lines;
        /** Whether `lines` make analysis lines that differ in grams only: -1 until asked. */
        int distinct = -1;
        /** The merge keys of `lines` while `distinct` is 1. */
        QList<std::pair<QString, QString>> mergeKeys;
    };
    // The parent of a search's trials stays while it is used, behind a trial or two and a winner.
    constexpr qsizetype kEntries = 8;
    thread_local QList<Entry> recent;
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (recent.at(i).prepared == prepared && sameLines(recent.at(i).items, items)) {
            recent.move(i, 0);
            // Equal lines in another list (a new copy of the same recipe) are
            // taken in, so that the next call with it compares no texts.
            recent.first().items = items;
            return recent.constFirst().lines;
        }
    }
    const auto remember = [&](Entry entry) {
        if (recent.size() >= kEntries)
            recent.removeLast();
        recent.prepend(std::move(entry));
        return recent.constFirst().lines;
    };
    for (qsizetype i = 0; i < recent.size(); ++i) {
        Entry &parent = recent[i];
        const qsizetype kept = parent.lines.size();
        if (parent.prepared != prepared || kept == 0 || (items.size() != kept && items.size() != kept + 1))
            continue;
        bool changedCopy = true;
        for (qsizetype line = 0; line < kept && changedCopy; ++line)
            changedCopy = sameLineIdentity(items.at(line), parent.lines.at(line));
        if (!changedCopy)
            continue;
        if (parent.distinct < 0) {
            std::optional<QList<std::pair<QString, QString>>> keys =
                keysOfDistinctLines(parent.lines, catalog, prepared);
            parent.distinct = keys ? 1 : 0;
            if (keys)
                parent.mergeKeys = std::move(*keys);
        }
        if (parent.distinct != 1)
            break;
        Entry made{items, prepared, items, -1, {}};
        if (items.size() > kept) {
            const std::pair<QString, QString> added = RecipeMath::analysisMergeKey(items.constLast());
            if (!added.first.isEmpty() && parent.mergeKeys.contains(added))
                break;
            if (catalog && prepared) {
                QList<RecipeLine> last{items.constLast()};
                RecipeMath::remapLegacyIngredientIds(last, *catalog, prepared->keyIndex());
                made.lines.last() = last.constFirst();
            }
        } else {
            // The same lines: a later copy of this one is a copy of the parent.
            made.distinct = 1;
            made.mergeKeys = parent.mergeKeys;
        }
        Recipe copy;
        copy.items = std::move(made.lines);
        RecipeMath::normalizeDryToKilogram(&copy);
        made.lines = std::move(copy.items);
        recent.move(i, 0);
        return remember(std::move(made));
    }
    return remember(Entry{items, prepared, madeAnalysisLines(items, catalog, prepared), -1, {}});
}

/** The key lines of `items` with their hash. */
struct KeyLines
{
    QList<InsightCacheKey::Line> lines;
    size_t hash = 0;
};

KeyLines keyLinesOf(const QList<RecipeLine> &items)
{
    KeyLines made;
    made.lines.reserve(items.size());
    for (const RecipeLine &line : items)
        made.lines.append({line.ingredientId, line.name, line.type, InsightCacheKey::micro(line.gramsPerKg),
                           line.ingredientIndex});
    made.hash = InsightCacheKey::linesHash(made.lines);
    return made;
}

/**
 * `keyLinesOf(items)`, remembered per thread for the last few analysis line
 * lists: a hit asks for the lines of the list `analysisLinesOf` handed out a
 * moment ago. An entry holds the list it was made from, so a list with the
 * same data is the same list (an edit would have detached it); the keys made
 * from one entry share their lines, which their comparison then skips.
 */
KeyLines rememberedKeyLinesOf(const QList<RecipeLine> &items)
{
    struct Entry
    {
        QList<RecipeLine> items;
        KeyLines keyLines;
    };
    constexpr qsizetype kEntries = 4;
    thread_local QList<Entry> recent;
    if (items.isEmpty())
        return keyLinesOf(items);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (recent.at(i).items.constData() == items.constData() && recent.at(i).items.size() == items.size()) {
            recent.move(i, 0);
            return recent.constFirst().keyLines;
        }
    }
    if (recent.size() >= kEntries)
        recent.removeLast();
    recent.prepend(Entry{items, keyLinesOf(items)});
    return recent.constFirst().keyLines;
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
                     .arg(recipeLineTypeWord(line.type), identity, QString::number(line.gramsPerKg, 'f', 3));
    }
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

InsightCacheKey cacheKey(const Recipe &copy, const InsightConfig &config, BaitType baitType, quint64 snapshotGeneration,
                         const QList<InventoryIngredientRow> &inventoryRows)
{
    InsightCacheKey key;
    KeyLines keyLines = rememberedKeyLinesOf(copy.items);
    key.lines = std::move(keyLines.lines);
    key.linesHashValue = keyLines.hash;
    key.baitType = baitType;
    key.eggLiquidMicroMl = InsightCacheKey::micro(config.eggLiquidMl);
    key.eggsPerKgMicro = InsightCacheKey::micro(copy.eggsPerKg);
    key.mlPerEggMicro = InsightCacheKey::micro(copy.mlPerEgg);
    key.extraWaterMicroMl = InsightCacheKey::micro(copy.extraWaterMlPerKg);
    // The egg system follows a chosen egg source mode instead of inferring it.
    key.eggSourceMode = copy.eggSourceModeSet ? int(copy.eggSourceMode) : -1;
    key.eggSourceExplicit = copy.eggSourceExplicitlySelected;
    // The role-group shares leave the egg-system lines out in one mode.
    key.massAccountingMode = int(copy.massAccountingMode);
    // The core writes the influence lines only when the post-score stages run,
    // so an analysis stored without them must not answer one that wants them.
    key.postScoreRuns = postScoreGateOpen(config);
    // The stored advice answers a hit, so what it reads besides the analysis
    // and the recipe's lines is part of the key; entries without advice share
    // one key whatever those options say.
    key.adviceRuns = key.postScoreRuns && !config.omitAdvice && !recommendationSimulationActive()
                     && installedAdviceStage() != nullptr;
    if (key.adviceRuns) {
        key.adviceDefersBinding = config.deferBinding;
        key.adviceDefersSolubilityHardness = config.deferSolHard;
        key.adviceOptimizationProfile = config.optimizationProfile;
        key.adviceGoalProfile = copy.goalProfileId.trimmed();
    }
    // Whether the scores come from a performance copy without preservation
    // lines; the copy itself follows from the lines, catalog and egg liquid.
    key.preservationCopy = config.preservationPerformanceCopy;
    key.preservationProfile = config.preservationProfile;
    // The score profile sets the egg advice (shelf-stable) and, with profile
    // weights, the pop-up blend.
    key.profile = config.profile;
    key.useProfileWeights = config.useProfileWeights;
    key.snapshotGeneration = snapshotGeneration;
    // The catalog's contents, not only whether there is one: an edited row
    // must not be answered with an analysis of the old row.
    if (config.catalog) {
        key.catalogData = config.catalog->constData();
        key.catalogSize = config.catalog->size();
    }
    key.catalogRevision = effectiveCatalogRevision(config.catalogRevision, config.catalog);
    // The role groups read the category map; a line without id is known by its
    // inventory row or catalog index.
    key.categoryMap = config.catalogCategoryMap;
    key.categoryMapRevision = config.categoryMapRevision != 0
        ? config.categoryMapRevision
        : categoryMapContentRevision(config.catalogCategoryMap);
    key.inventoryRevision = config.inventoryRevision != 0 ? config.inventoryRevision
                                                           : inventoryContentRevision(inventoryRows);
    // The insight holds translated texts and ingredient names.
    key.language = analysisLanguage(config);
    key.englishNames = config.language.englishNames;
    key.namesRevision = IngredientNameLocalizer::namesRevision();
    return key;
}

InsightCache &insightCache()
{
    static InsightCache cache;
    return cache;
}

InsightCache &simulationInsightCache()
{
    // One advice pass analyses up to a few dozen changed copies.
    static InsightCache cache(256);
    return cache;
}

std::optional<RecipeCompositionInsight> cachedInsight(const InsightCacheKey &key)
{
    if (const std::shared_ptr<const RecipeCompositionInsight> entry = insightCache().find(key))
        return *entry;
    return std::nullopt;
}

void storeCachedInsight(const InsightCacheKey &key, const RecipeCompositionInsight &insight)
{
    insightCache().store(key, insight);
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
