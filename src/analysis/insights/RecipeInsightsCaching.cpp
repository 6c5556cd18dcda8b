#include "analysis/insights/RecipeInsightsService.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "analysis/insights/AdviceStage.h"
#include "analysis/insights/AnalysisLanguage.h"
#include "analysis/results/CatalogRevision.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"

#include <QStringList>

#include <optional>
#include <utility>

// What an analysis starts from and is remembered by: the lines of a recipe on
// the dry kilogram, the cache key of an analysis copy and the two insight
// caches. Running the analysis is RecipeInsightsService.cpp's part.

namespace {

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

} // namespace

namespace RecipeInsightsService {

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

} // namespace RecipeInsightsService

namespace {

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
    // One advice pass analyses up to a few dozen changed copies; 4 MB keeps
    // the copies of the passes over the recipes a session works on.
    static InsightCache cache(256, qsizetype(4) * 1024 * 1024);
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

} // namespace RecipeInsightsService
