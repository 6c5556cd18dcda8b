/*
 * Sorts a recipe by its water content, counts and removes its plain water, and adds humectant,
 * salt and sorbate to it. One test decides what plain water is, so the total and the removal cover
 * the same lines. Additions pick an ingredient by text search, then either raise the line the
 * recipe already has or append a new one. Functions returning a `Recipe` leave their argument
 * alone, while `removePlainWater` and `ShelfPreservationSystem::apply` change the recipe passed
 * in. Amounts too small to matter, and ingredients that can't be found, leave the recipe as it was
 * without reporting an error.
 */
#include "optimizer/ShelfWaterRules.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/TrialScoring.h"

#include <algorithm>

namespace {

// Amounts at or below this count as zero, so rounding residue neither adds a line nor keeps a
// removal going.
constexpr double kNoAmount = 1e-9;
constexpr double kLowWater = 20.0;
constexpr double kHighWater = 150.0;
// Upper limits on the doses that `apply` adds in one call; what the recipe already holds isn't
// counted against them.
constexpr double kSaltCap_g = 10.0;
constexpr double kSorbateCap_g = 3.0;

// Matches substrings and is case-sensitive, so callers pass lower-case text. The stem "glycer"
// finds both "glycerin" and "glycerol".
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool namesWater(const QString &lowerText)
{
    return containsWord(lowerText, u"water");
}

} // namespace

// Adds millilitres and grams one to one. Both limits are exclusive: 20 and 150 are still Normal.
// Low water without eggs is Normal too.
ShelfHydrationMode shelfHydrationMode(const Recipe &recipe)
{
    double water = recipe.extraWaterMlPerKg;
    // Broader than `isPlainWaterLine`: flavours and mixtures that name water count here with their
    // full weight.
    for (const RecipeLine &line : recipe.items) {
        if (namesWater(line.name.toLower()))
            water += line.gramsPerKg;
    }
    if (water < kLowWater && recipe.eggsPerKg > 0.0)
        return ShelfHydrationMode::LowWaterWithEggs;
    if (water > kHighWater)
        return ShelfHydrationMode::HighWater;
    return ShelfHydrationMode::Normal;
}

bool isPlainWaterLine(const RecipeLine &line)
{
    if (line.type == RecipeLineType::Flavour)
        return false;
    const QString name = line.name.toLower();
    if (!namesWater(name))
        return false;
    // These names mark mixtures or water-bearing ingredients. Cutting such a line as water would
    // take its other contents along.
    if (containsAny(name, {"glycer", "propylene", "glycol", "egg", "csl", "liver", "hydrol", "molasses", "syrup"}))
        return false;
    if (name.contains(QLatin1String("oil")))
        return name.contains(QLatin1String("fish"));
    return true;
}

double plainWaterTotal(const Recipe &recipe)
{
    // Negative amounts count as zero, so they can't hide water held elsewhere.
    double total = std::max(recipe.extraWaterMlPerKg, 0.0);
    for (const RecipeLine &line : recipe.items) {
        if (isPlainWaterLine(line))
            total += std::max(line.gramsPerKg, 0.0);
    }
    return total;
}

// Takes the extra water first, then plain water lines in recipe order. Removing 50 from 30 of
// extra water and a 100 g line leaves 0 and 80 g. Emptied lines stay in the recipe at 0 g, and a
// request beyond the available water just stops when it runs out.
void removePlainWater(Recipe &recipe, double grams)
{
    if (grams <= kNoAmount)
        return;
    if (recipe.extraWaterMlPerKg > 0.0) {
        const double taken = std::min(grams, recipe.extraWaterMlPerKg);
        recipe.extraWaterMlPerKg -= taken;
        grams -= taken;
    }
    for (RecipeLine &line : recipe.items) {
        if (grams <= kNoAmount)
            break;
        if (!isPlainWaterLine(line))
            continue;
        const double taken = std::min(grams, line.gramsPerKg);
        line.gramsPerKg = std::max(line.gramsPerKg - taken, 0.0);
        grams -= taken;
    }
}

bool hasPreservationChange(const QList<OptimizationChange> &changes)
{
    for (const OptimizationChange &change : changes) {
        // Removals don't count, but any other action on a matching ingredient does, whether it
        // raises or lowers the amount.
        if (change.action.trimmed().toLower() == QLatin1String("remove"))
            continue;
        const QString name = change.ingredient.toLower();
        if (containsAny(name, {"propylene", "glycol", "glycer", "sorbate", "salt"}) || namesWater(name))
            return true;
    }
    return false;
}

// Looks at name and id only; a tag alone doesn't qualify an ingredient.
bool isPreservationIngredient(const Ingredient &ingredient)
{
    const QString text = (ingredient.name + QLatin1Char(' ') + ingredient.id).toLower();
    return containsAny(text, {"glycer", "propylene", "salt", "sorbate"});
}

// Returns the first acceptable entry in catalog order, or null. The pointer refers into `catalog`,
// so it holds only while that list lives unchanged.
const Ingredient *findPreservationSupportIngredient(const QList<Ingredient> &catalog, const QString &query)
{
    const QString needle = query.toLower();
    for (const Ingredient &ingredient : catalog) {
        // Tags widen the search, so a hit may be an unrelated ingredient; the two tests below
        // filter those out.
        const QString text = QStringList{ingredient.name, ingredient.id, ingredient.functionalTags, ingredient.intelligenceTags}
                                 .join(QLatin1Char(' '))
                                 .toLower();
        if (!text.contains(needle))
            continue;
        // Must come before the preservation test: an emulsifier such as glyceryl monostearate
        // contains "glycer" and would pass it.
        if (isEmulsifierIngredient(ingredient)) {
            qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_SKIP_EMULSIFIER] ingredient=" + ingredient.name;
            continue;
        }
        if (isPreservationIngredient(ingredient))
            return &ingredient;
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_NON_PRESERVATION] ingredient=" + ingredient.name;
    }
    return nullptr;
}

// Plain substring search on names, without the emulsifier and preservation filters of the search
// above. The result likewise points into `catalog`.
const Ingredient *findCatalogIngredientByName(const QList<Ingredient> &catalog, const QString &text)
{
    const QString needle = text.toLower();
    for (const Ingredient &ingredient : catalog) {
        if (ingredient.name.toLower().contains(needle))
            return &ingredient;
    }
    return nullptr;
}

Recipe recipeWithCatalogSupportDelta(const Recipe &recipe, const QList<Ingredient> &catalog, const QString &query,
                                     double grams)
{
    if (grams <= kNoAmount)
        return recipe;
    const Ingredient *ingredient = findPreservationSupportIngredient(catalog, query);
    if (!ingredient)
        return recipe;
    // Falls back to the id so that an unnamed ingredient still has a key for its line.
    const QString key = ingredient->name.isEmpty() ? ingredient->id : ingredient->name;
    if (recipeContainsIngredient(recipe, *ingredient))
        return recipeWithLineDelta(recipe, key, grams);
    return recipeWithAddedIngredient(recipe, *ingredient, grams);
}

Recipe recipeWithInventoryLineDelta(const Recipe &recipe, const InventoryIngredientRow &row, double grams)
{
    if (grams <= kNoAmount)
        return recipe;
    QString lineKey = row.id;
    // A row without an id gets one from its name: "Sea Salt" and "sea-salt" both become
    // "sea_salt".
    if (lineKey.isEmpty()) {
        lineKey = row.name.trimmed().toLower();
        lineKey.replace(QLatin1Char(' '), QLatin1Char('_'));
        lineKey.replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    const QString idKey = optimizerIngredientKey(lineKey);
    const QString nameKey = optimizerIngredientKey(row.name);
    for (const RecipeLine &line : recipe.items) {
        // The empty checks keep a row and a line that both lack an id or name from matching each
        // other.
        const bool idMatch = !idKey.isEmpty() && optimizerIngredientKey(line.ingredientId) == idKey;
        const bool nameMatch = !nameKey.isEmpty() && optimizerIngredientKey(line.name) == nameKey;
        if (idMatch || nameMatch)
            return recipeWithLineDelta(recipe, lineKey, grams);
    }
    // Only id, name and form come from the row; all other fields keep their defaults.
    Ingredient ingredient;
    ingredient.id = lineKey;
    ingredient.name = row.name;
    ingredient.form = row.form;
    return recipeWithAddedIngredient(recipe, ingredient, grams);
}

// Each step works on the result of the one before. A part that can't be found is skipped and the
// rest still applied. `humectantGrams` is used uncapped, unlike the salt and sorbate doses.
void ShelfPreservationSystem::apply(Recipe &recipe, double humectantGrams) const
{
    recipe = recipeWithCatalogSupportDelta(
        recipe, catalog, usePropyleneGlycol ? QStringLiteral("propylene") : QStringLiteral("glycer"), humectantGrams);

    // A 14 g dose becomes 10 g; a 6 g dose stays as it is.
    const double salt = std::min(doses.saltDose, kSaltCap_g);
    const InventoryIngredientRow *saltRow = nullptr;
    for (const InventoryIngredientRow &row : inventoryRows) {
        if ((row.name + QLatin1Char(' ') + row.id).toLower().contains(QLatin1String("salt"))) {
            saltRow = &row;
            break;
        }
    }
    // Salt in the inventory takes precedence; the catalog is searched only when no row mentions
    // salt.
    if (saltRow) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_SALT_FROM_INVENTORY] ingredient=" + saltRow->name;
        recipe = recipeWithInventoryLineDelta(recipe, *saltRow, salt);
    } else if (const Ingredient *catalogSalt = findPreservationSupportIngredient(catalog, QStringLiteral("salt"))) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_SALT_FROM_CATALOG] ingredient=" + catalogSalt->name;
        recipe = recipeWithCatalogSupportDelta(recipe, catalog, QStringLiteral("salt"), salt);
    }

    // Sorbate comes from the catalog alone; the inventory isn't consulted.
    recipe = recipeWithCatalogSupportDelta(recipe, catalog, QStringLiteral("sorbate"),
                                           std::min(doses.sorbateDose, kSorbateCap_g));
}
