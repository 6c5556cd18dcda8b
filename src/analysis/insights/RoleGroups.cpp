/*
 * Sorts the lines of a recipe into role groups, either as grams of the dry lines or as percentages
 * that also count some liquid lines. Each line is first resolved to an identity, then the rule
 * sets are asked in a fixed order, with "additive" as the last resort. The grams and the
 * percentages use different orders, so the same line can land in different groups. Identities,
 * category roles and key word splits sit in static memos shared between analyses, so what is
 * stored must depend only on the memo key and, for identities, the pinned snapshot.
 */
#include "analysis/insights/RoleGroups.h"

#include "analysis/catalogprep/KnowledgeEntryTags.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <QStringList>

#include <utility>

namespace {

/**
 * The identity of one line as both operations see it, with the answers of
 * their tag and key word tests: those follow from the identity alone, so they
 * are remembered with it instead of searched again per analysis.
 */
struct LineIdentity
{
    QString workingName;
    // Record handed out by the knowledge lookup, not owned here. Null leaves the tags, their group
    // and split, and the tag flags empty or false.
    const IngredientIntelligence *entry = nullptr;
    QString lookupKey;
    QStringList tags;
    /** `roleGroupFromTags` / `roleSplitFromTags` of `tags` (empty without an entry). */
    QString tagGroup;
    RoleGroupSplit tagSplit;
    bool binderTag = false;
    bool oilTag = false;
    /** Tagged extract, hydrolysate, yeast or soluble; `solubleWordTag` adds liver. */
    bool solubleTag = false;
    bool solubleWordTag = false;
    /** `lookupKey` holds yeast, liver, extract or hydrolysate / starts a word with "oil". */
    bool solubleKeyWord = false;
    bool oilKeyWordStart = false;
    /** `lookupKey` holds extract, hydrolysate or yeast. */
    bool extractKeyWord = false;
};

bool hasAnyTag(const QStringList &tags, std::initializer_list<const char *> wanted)
{
    for (const char *t : wanted) {
        if (tags.contains(QLatin1String(t)))
            return true;
    }
    return false;
}

LineIdentity resolveIdentity(const QString &workingId, const QString &workingName,
                             const IngredientIntelligenceMap *intelligence)
{
    LineIdentity identity;
    identity.workingName = workingName;
    const IngredientIntelligenceEntry found
        = IngredientIdentity::lookupIntelligenceByNameOrId(intelligence, workingId, identity.workingName);
    identity.entry = found.record;
    // Without a match the key is built from the id, or from the name when there is no id, so key
    // words and catalog categories can still be tried for an unknown ingredient.
    identity.lookupKey = found.isFound()
                             ? found.key
                             : canonicalIngredientKey(workingId.isEmpty() ? identity.workingName : workingId);
    if (identity.entry) {
        identity.tags = RecipeInsightsService::knowledgeEntryTags(identity.entry->tags).asWritten;
        identity.tagGroup = roleGroupFromTags(identity.tags);
        identity.tagSplit = roleSplitFromTags(identity.tags);
    }
    const QStringList &tags = identity.tags;
    identity.binderTag = tags.contains(QLatin1String("binder"));
    identity.oilTag = tags.contains(QLatin1String("oil"));
    identity.solubleTag = hasAnyTag(tags, {"extract", "hydrolysate", "yeast", "soluble"});
    identity.solubleWordTag = hasAnyTag(tags, {"yeast", "liver", "extract", "hydrolysate", "soluble"});
    const QString &k = identity.lookupKey;
    identity.extractKeyWord = k.contains(QLatin1String("extract")) || k.contains(QLatin1String("hydrolysate"))
                              || k.contains(QLatin1String("yeast"));
    identity.solubleKeyWord = identity.extractKeyWord || k.contains(QLatin1String("liver"));
    // "oil" as a word start: the letters inside "boilie" name no oil.
    identity.oilKeyWordStart = containsWordStart(k, u"oil");
    return identity;
}

// An id on the line wins and the inventory is not consulted. Otherwise the inventory row supplies
// its id, or its name if it has no id; without a row the line's own name is all that is left.
LineIdentity resolveLine(const RecipeLine &line, const QList<InventoryIngredientRow> &rows,
                         const IngredientIntelligenceMap *intelligence)
{
    QString workingName = line.name;
    QString workingId = line.ingredientId;
    if (workingId.isEmpty()) {
        if (const InventoryIngredientRow *row = inventoryRowForIndex(rows, line.ingredientIndex)) {
            if (!row->id.isEmpty())
                workingId = row->id;
            else
                workingName = row->name;
        }
    }
    // The identity is a lookup in the pinned knowledge by id and name, asked
    // for every line by both operations of every analysis: remembered for the
    // snapshot. Another map is looked up every time.
    SharedAnalysisDataSnapshot::Ptr snapshot = intelligence ? SharedAnalysisDataSnapshot::pinned() : nullptr;
    // The addresses are compared, not the contents: the memo is tied to the pinned snapshot, so an
    // answer from another map must neither be stored in it nor taken from it.
    if (!intelligence || !snapshot || &snapshot->intelligence() != intelligence)
        return resolveIdentity(workingId, workingName, intelligence);
    static ScopedSharedMemo<SharedAnalysisDataSnapshot::Ptr, std::pair<QString, QString>, LineIdentity> memo;
    return memo.get(snapshot, {workingId, workingName},
                    [&] { return resolveIdentity(workingId, workingName, intelligence); });
}

/** The split of the category table for a category text, and whether it names a binder. */
struct CategoryRole
{
    RoleGroupSplit split;
    bool binder = false;
};

CategoryRole categoryRole(const QString &category)
{
    // No snapshot is needed here, since the answer follows from the text and the fixed table
    // alone.
    static SharedMemo<CategoryRole> memo;
    return memo.get(category, [&] {
        const QString key = normalizeRoleCategoryKey(category);
        return CategoryRole{roleSplitForCategory(key), key == QLatin1String("binder")};
    });
}

/** `roleSplitFallback`, remembered for every thread: a keyword classification of its texts. */
RoleGroupSplit fallbackSplit(const QString &lookupKey, const QString &name, const QStringList &tags,
                             RecipeLineType lineType)
{
    using Key = std::pair<std::pair<QString, QString>, std::pair<QStringList, int>>;
    // The key holds all four arguments. Without the line type, for example, the binder answer of a
    // liquid "egg" line could be handed to a dry one.
    static SharedMemo<RoleGroupSplit, Key> memo;
    return memo.get(Key{{lookupKey, name}, {tags, int(lineType)}},
                    [&] { return roleSplitFallback(lookupKey, name, tags, lineType); });
}

void addOrDistribute(RoleGroupMap &map, const RoleGroupSplit &split, double amount)
{
    // distributeOverSplit would drop the amount of an empty split; booking it as additive keeps it
    // in the map.
    if (split.isEmpty())
        map[QStringLiteral("additive")] += amount;
    else
        distributeOverSplit(map, split, amount);
}

/**
 * The role-group grams of `recipe` with the protein-binder split into
 * `withSplit` and without it into `withoutSplit` (either may be null): the
 * two differ only for protein lines tagged as binders, so each line is
 * resolved once for both.
 */
void addRoleGroupGrams(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const IngredientIntelligenceMap *intelligence,
                       const QHash<QString, QString> *catalogCategories, RoleGroupMap *withSplit,
                       RoleGroupMap *withoutSplit)
{
    const double total = RecipeMath::dryGramsOfRecipe(recipe);
    // Written as a negation so that a NaN total also ends here. The total is only a guard; the
    // maps receive plain grams.
    if (recipe.items.isEmpty() || !(total > 0.0))
        return;

    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        const LineIdentity id = resolveLine(line, inventoryRows, intelligence);
        const QString category = roleCategoryText(id.entry, id.lookupKey, catalogCategories);
        const RoleGroupSplit tableSplit = categoryRole(category).split;
        const double w = line.gramsPerKg;

        const QString &tagGroup = id.tagGroup;
        // A group from the tags beats the category table here. 200 g tagged "fish" and "binder"
        // add 110 g protein and 90 g binder to `withSplit`, but 200 g protein to `withoutSplit`.
        // With "popup" among the tags the group is cereal and nothing is split.
        if (!tagGroup.isEmpty()) {
            const bool split = tagGroup == QLatin1String("protein") && id.binderTag && !id.tagSplit.isEmpty();
            if (withSplit) {
                if (split)
                    distributeOverSplit(*withSplit, id.tagSplit, w);
                else
                    (*withSplit)[tagGroup] += w;
            }
            if (withoutSplit)
                (*withoutSplit)[tagGroup] += w;
            continue;
        }
        // The other roads do not read the option: one split, the same grams in both maps.
        RoleGroupSplit split;
        bool additive = false;
        bool distributed = false;
        if (!tableSplit.isEmpty()) {
            split = tableSplit;
            distributed = true;
        } else if (!id.entry && !category.isEmpty()) {
            // An ingredient without an entry whose catalog category is not in the table goes
            // straight to additive; its name is not searched.
            additive = true;
        } else if (!id.entry) {
            split = fallbackSplit(id.lookupKey, id.workingName, {}, line.type);
        } else if (category.isEmpty()) {
            split = fallbackSplit(id.lookupKey, id.workingName, id.tags, line.type);
        } else {
            // A category outside the table turns the order round: the tags are asked first and the
            // key words only when they give nothing. Without a category, the branch above lets the
            // key words go first.
            split = id.tagSplit;
            if (split.isEmpty())
                split = fallbackSplit(id.lookupKey, id.workingName, id.tags, line.type);
        }
        for (RoleGroupMap *map : {withSplit, withoutSplit}) {
            if (!map)
                continue;
            if (additive)
                (*map)[QStringLiteral("additive")] += w;
            else if (distributed)
                distributeOverSplit(*map, split, w);
            else
                addOrDistribute(*map, split, w);
        }
    }
}

} // namespace

namespace RecipeInsightsService {

RoleGroupMap roleGroupGrams(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                            const IngredientIntelligenceMap *intelligence,
                            const QHash<QString, QString> *catalogCategories, bool proteinBinderOption)
{
    RoleGroupMap map;
    addRoleGroupGrams(recipe, inventoryRows, intelligence, catalogCategories, proteinBinderOption ? &map : nullptr,
                      proteinBinderOption ? nullptr : &map);
    return map;
}

std::pair<RoleGroupMap, RoleGroupMap> roleGroupGramsBothWays(const Recipe &recipe,
                                                             const QList<InventoryIngredientRow> &inventoryRows,
                                                             const IngredientIntelligenceMap *intelligence,
                                                             const QHash<QString, QString> *catalogCategories)
{
    std::pair<RoleGroupMap, RoleGroupMap> maps;
    // The first map holds the grams with the protein and binder split, the second those without
    // it.
    addRoleGroupGrams(recipe, inventoryRows, intelligence, catalogCategories, &maps.first, &maps.second);
    return maps;
}

RoleGroupMap roleGroupShares(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                             const IngredientIntelligenceMap *intelligence,
                             const QHash<QString, QString> *catalogCategories)
{
    RoleGroupMap map;
    const double total = RecipeMath::dryGramsOfRecipe(recipe);
    if (recipe.items.isEmpty() || !(total > 0.0))
        return map;

    for (const RecipeLine &line : recipe.items) {
        const LineIdentity id = resolveLine(line, inventoryRows, intelligence);
        const bool oilTag = id.oilTag;
        const bool solubleTag = id.solubleTag;
        // Two categories are kept apart: this one comes from the entry alone and gives the table
        // split, while the next may fall back to the catalog and decides whether the line is a
        // binder.
        const QString knowledgeCategory = roleCategoryText(id.entry, id.lookupKey, nullptr);
        const QString anyCategory = roleCategoryText(id.entry, id.lookupKey, catalogCategories);
        const RoleGroupSplit tableSplit = categoryRole(knowledgeCategory).split;
        const bool binderLine = categoryRole(anyCategory).binder;
        const bool dry = RecipeMath::isDryLine(line);

        // A non-dry line without an entry passes only when its catalog category is binder, since
        // it has neither tags nor a category of its own.
        if (!dry && !oilTag && !solubleTag && tableSplit.isEmpty() && !binderLine)
            continue;

        double q = 0.0;
        if (dry) {
            // A dry line weighs by its part of the dry grams: 100 g of 1000 g is 0.1. If the key
            // names an extract or the like and the tags do not, this rises to 0.115.
            q = line.gramsPerKg / total;
            if (!id.solubleWordTag && id.solubleKeyWord)
                q *= 1.15;
        } else {
            // Non-dry lines get fixed values instead of their grams. The value from the key
            // survives only for a line let in by a catalog category of binder alone; otherwise the
            // tags or the table category overwrite it below.
            if (id.oilKeyWordStart)
                q = 0.06;
            else if (id.extractKeyWord)
                q = 0.05;
            else
                q = 0.02;
            if (oilTag)
                q = 0.04;
            else if (solubleTag || !tableSplit.isEmpty())
                q = 0.03;
        }

        const RoleGroupSplit catalogSplit = categoryRole(anyCategory).split;
        const QString &tagGroup = id.tagGroup;
        // The binder category is tested before the tags, the reverse of roleGroupGrams: an entry
        // of category "binder" tagged "fish" counts as binder here and as protein there.
        if (binderLine) {
            map[QStringLiteral("binder")] += q;
        } else if (!id.entry && !catalogSplit.isEmpty()) {
            distributeOverSplit(map, catalogSplit, q);
        } else if (!tagGroup.isEmpty()) {
            map[tagGroup] += q;
        } else if (!tableSplit.isEmpty()) {
            distributeOverSplit(map, tableSplit, q);
        } else if (!id.entry) {
            // A dry line whose catalog category is outside the table is judged by its key words
            // here, while roleGroupGrams books it as additive.
            if (dry)
                addOrDistribute(map, fallbackSplit(id.lookupKey, id.workingName, {}, line.type), q);
        } else if (knowledgeCategory.isEmpty()) {
            addOrDistribute(map, fallbackSplit(id.lookupKey, id.workingName, id.tags, line.type), q);
        } else {
            RoleGroupSplit split = id.tagSplit;
            if (split.isEmpty())
                split = fallbackSplit(id.lookupKey, id.workingName, id.tags, line.type);
            addOrDistribute(map, split, q);
        }
    }

    // Raised dry values, fixed liquid values and weights below 1 can move the sum away from 1, so
    // the groups are scaled to 100. Cereal 0.6, protein 0.4 and oil 0.04 sum to 1.04 and become
    // about 57.7, 38.5 and 3.8.
    double sum = 0.0;
    for (double v : std::as_const(map))
        sum += v;
    if (sum > 0.0) {
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = it.value() / sum * 100.0;
    }
    return map;
}

QHash<QString, QString> catalogCategoryMap(const IngredientCatalog &catalog)
{
    QHash<QString, QString> map;
    for (const Ingredient &ingredient : catalog) {
        // The id is trimmed because it is later looked up by exact key; the category can stay as
        // it is, since roleCategoryText trims it on reading. Of two ingredients with the same id,
        // the later one wins.
        const QString id = ingredient.id.trimmed();
        if (!id.isEmpty())
            map.insert(id, ingredient.category);
    }
    return map;
}

} // namespace RecipeInsightsService
