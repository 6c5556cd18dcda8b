/*
 * Works out the protein, fat and fibre percentages of a recipe over a chosen basis mass, and how
 * much of the dry mix has known values for each. One pass sums the dry lines, a second sums all
 * other lines, eggs are added, and only then does the basis decide which grams are divided by
 * which mass. Each line is resolved to a catalog ingredient, with its inventory row as the
 * fallback source of values, and then scaled by the ingredient's nutrition weight. Catalog
 * searches use the prepared index when one is current for that catalog and scan the list
 * otherwise, trying the same kinds of match in the same order. An optional breakdown collects the
 * per-line figures on the way.
 */
#include "analysis/nutrition/DryNutrition.h"

#include "analysis/AnalysisLog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "analysis/catalogprep/CatalogKeyCache.h"
#include "analysis/nutrition/FractionCoverage.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The three egg figures belong together: 110 ml of egg liquid is 2 units and brings 12 g protein
// and 10 g fat.
constexpr double kEggUnitMl = 55.0;
constexpr double kProteinPerEggUnitG = 6.0;
constexpr double kFatPerEggUnitG = 5.0;
// Used for every line recognised as oil, whatever fat value its ingredient carries.
constexpr double kOilFatShare = 0.9;
// Lines of this many grams or fewer add nothing to the covered mass.
constexpr double kCoverageLineMin = 1e-12;
// A mass at or below this counts as none, which keeps the divisions below away from zero.
constexpr double kMassMin = 1e-9;


/** Protein, fat and fibre of one line with what is known. */
struct NutrientValues
{
    OptionalNumber protein;
    OptionalNumber fat;
    OptionalNumber fiber;

    // One known value is enough, so a line can count as known while its fat is still missing.
    bool any() const { return protein.has || fat.has || fiber.has; }
};

NutrientValues valuesOf(const Ingredient *ingredient, const InventoryIngredientRow *row)
{
    // The catalog ingredient wins as a whole. A nutrient it lacks is not filled in from the
    // inventory row, so sources are never mixed within a line.
    if (ingredient)
        return {ingredient->protein, ingredient->fat, ingredient->fiber};
    if (row)
        return {row->protein, row->fat, row->fiber};
    return {};
}

// Share of an ingredient's nutrients that counts, 0 to 1. Without handling data, or with a weight
// that is not finite or out of range, the nutrients count in full; a weight of exactly 0 is valid
// and removes them.
double nutritionWeightOf(const Ingredient *ingredient)
{
    if (!ingredient || !ingredient->nutritionHandling.present)
        return 1.0;
    const double weight = ingredient->nutritionHandling.bulkNutritionWeight;
    return std::isfinite(weight) && weight >= 0.0 && weight <= 1.0 ? weight : 1.0;
}

QString breakdownLabel(const RecipeLine &line)
{
    // Lines without an id are told apart by their inventory index, for example "idx_7".
    return line.ingredientId.isEmpty() ? QStringLiteral("idx_%1").arg(line.ingredientIndex) : line.ingredientId;
}

double gramsOf(const OptionalNumber &percent, double lineGrams)
{
    // An unknown percentage yields 0 g while the line's mass still counts, so missing data lowers
    // the result; the coverage figures show by how much mass.
    return percent.has ? percent.value * lineGrams / 100.0 : 0.0;
}

/** One line's known values and its protein, fat and fibre grams after the nutrition weight. */
struct WeighedLine
{
    NutrientValues values;
    double protein = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
};

/** Weighs one line of `grams`; writes the handling line while the switch is on (`trace`). */
WeighedLine weighLine(const Ingredient *ingredient, const InventoryIngredientRow *row, const RecipeLine &line,
                      double grams, bool trace)
{
    // The percentages are turned into grams first and weighted second, because the trace prints
    // both. Example: 200 g at 60 % protein gives 120 g, and a weight of 0.5 leaves 60 g.
    WeighedLine weighed;
    weighed.values = valuesOf(ingredient, row);
    const NutrientValues &values = weighed.values;
    const double weight = nutritionWeightOf(ingredient);
    const double proteinG = gramsOf(values.protein, grams);
    const double fatG = gramsOf(values.fat, grams);
    const double fiberG = gramsOf(values.fiber, grams);
    weighed.protein = proteinG * weight;
    weighed.fat = fatG * weight;
    weighed.fiber = fiberG * weight;
    if (trace) {
        RecipeMath::logNutritionHandlingWeight(ingredient, line, grams, values.protein.value, values.fat.value,
                                               values.fiber.value, weight, proteinG, fatG, fiberG, weighed.protein,
                                               weighed.fat, weighed.fiber);
    }
    return weighed;
}

// The caller must have checked that basisMass is above kMassMin. The clamp keeps odd input, such
// as a percentage above 100, from showing an impossible share.
double percentOfBasis(double nutrient, double basisMass)
{
    return std::clamp(nutrient / basisMass * 100.0, 0.0, 100.0);
}

// Looked up with the output of canonicalIngredientKey, so a new entry must be spelled in that form
// or it will never match.
const QHash<QString, QString> &idAliases()
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("cpsp_90_pre_digested_fishmeal"), QStringLiteral("predigested_marine_meal")},
    };
    return aliases;
}

// Looked up with the output of stripNonAlphanumeric, so these keys are separate words, unlike the
// id aliases.
const QHash<QString, QString> &nameAliases()
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("cpsp 90 pre digested fishmeal"), QStringLiteral("predigested_marine_meal")},
        {QStringLiteral("cpsp90 pre digested fishmeal"), QStringLiteral("predigested_marine_meal")},
        {QStringLiteral("pre digested fishmeal"), QStringLiteral("predigested_marine_meal")},
        {QStringLiteral("predigested fishmeal"), QStringLiteral("predigested_marine_meal")},
    };
    return aliases;
}

NutrientCoverage coverageIf(bool known, double fraction01)
{
    // Keeps "no dry mass to measure" apart from a measured fraction of 0, which goes on to
    // coverageStateOf.
    if (!known)
        return NutrientCoverage{}; // Unavailable without a recorded fraction: no data
    return coverageStateOf(fraction01);
}

} // namespace

NutrientCoverage DryNutritionResult::proteinCoverage() const
{
    return coverageIf(hasCoverage, proteinCoverage01);
}

NutrientCoverage DryNutritionResult::fatCoverage() const
{
    return coverageIf(hasCoverage, fatCoverage01);
}

NutrientCoverage DryNutritionResult::fiberCoverage() const
{
    return coverageIf(hasCoverage, fiberCoverage01);
}

// The key must already be canonical. The result points into the caller's list and is valid only as
// long as that list is not changed.
const Ingredient *RecipeMath::findCatalogIngredientByKey(const QList<Ingredient> *catalog, const QString &key)
{
    // An empty key must not reach the comparison, where it would equal any other empty key.
    if (!catalog || key.isEmpty())
        return nullptr;
    // The index is taken as complete: a miss returns null without falling back to the scan.
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog)) {
        const int row = prepared->firstRowOfIdKey(key);
        return row >= 0 ? &catalog->at(row) : nullptr;
    }
    // With duplicate keys the first entry in list order wins.
    for (qsizetype i = 0; i < catalog->size(); ++i) {
        if (CatalogKeyCache::idKey(*catalog, i) == key)
            return &catalog->at(i);
    }
    return nullptr;
}

// Tries the id, then the id's alias, the name key, the name's plain words and last the name's
// alias. An id that finds nothing does not end the search, so a line with an outdated id can still
// be found by name.
const Ingredient *RecipeMath::resolveNutritionIngredient(const QList<Ingredient> *catalog, const QString &id,
                                                         const QString &name)
{
    if (!catalog || catalog->isEmpty())
        return nullptr;
    if (!id.isEmpty()) {
        const QString key = canonicalIngredientKey(id);
        if (const Ingredient *found = findCatalogIngredientByKey(catalog, key))
            return found;
        const QString alias = idAliases().value(key);
        if (!alias.isEmpty()) {
            if (const Ingredient *found = findCatalogIngredientByKey(catalog, canonicalIngredientKey(alias)))
                return found;
        }
    }
    if (!name.isEmpty()) {
        const QString nameKey = canonicalIngredientKey(name);
        if (const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog)) {
            // The value -1 stands for "not found yet", also when the name has no usable key.
            int row = nameKey.isEmpty() ? -1 : prepared->firstRowOfNameKey(nameKey);
            // The looser word form is only built when the exact name key has missed.
            const QString words = row >= 0 ? QString() : RecipeMath::stripNonAlphanumeric(name);
            if (row < 0 && !words.isEmpty()) {
                row = prepared->firstRowOfNameWords(words);
                if (row < 0) {
                    // Aliases come last so that a real catalog entry of that name takes
                    // precedence.
                    const QString alias = nameAliases().value(words);
                    return alias.isEmpty() ? nullptr : findCatalogIngredientByKey(catalog, canonicalIngredientKey(alias));
                }
            }
            return row >= 0 ? &catalog->at(row) : nullptr;
        }
        // Runs over the whole catalog before the word pass starts, so an exact name late in the
        // list beats a looser match near its top.
        if (!nameKey.isEmpty()) {
            for (qsizetype i = 0; i < catalog->size(); ++i) {
                if (CatalogKeyCache::nameKey(*catalog, i) == nameKey)
                    return &catalog->at(i);
            }
        }
        // From here on the order must mirror the indexed branch above, or the same line could
        // resolve differently with and without a prepared catalog.
        const QString words = RecipeMath::stripNonAlphanumeric(name);
        if (!words.isEmpty()) {
            for (qsizetype i = 0; i < catalog->size(); ++i) {
                if (CatalogKeyCache::nameWords(*catalog, i) == words)
                    return &catalog->at(i);
            }
            const QString alias = nameAliases().value(words);
            if (!alias.isEmpty())
                return findCatalogIngredientByKey(catalog, canonicalIngredientKey(alias));
        }
    }
    return nullptr;
}

void RecipeMath::logNutritionHandlingWeight(const Ingredient *ingredient, const RecipeLine &line, double grams,
                                            double proteinPct, double fatPct, double fiberPct, double weight,
                                            double proteinG, double fatG, double fiberG, double weightedProteinG,
                                            double weightedFatG, double weightedFiberG)
{
    // A weight of 1 changes nothing, so only lines whose nutrients were really reduced are logged.
    if (std::abs(weight - 1.0) < 1e-9 || !lcAnalysisNutrition().isDebugEnabled())
        return;
    const QString id = ingredient && !ingredient->id.isEmpty() ? ingredient->id : line.ingredientId;
    const QString mode = ingredient ? ingredient->nutritionHandling.mode : QString();
    const auto n2 = [](double v) { return QString::number(v, 'f', 2); };
    const auto n3 = [](double v) { return QString::number(v, 'f', 3); };
    // The first arg call fills %1 to %9 and the second carries on with %10 to %14, so the
    // arguments must stay in the order of the numbers.
    qCDebug(lcAnalysis).noquote()
        << QStringLiteral("[NUTRITION_HANDLING_MACRO_WEIGHT] id=%1 name=%2 mode=%3 amount=%4 proteinPct=%5 fatPct=%6 "
                          "fiberPct=%7 weight=%8 legacyProteinG=%9 legacyFatG=%10 legacyFiberG=%11 "
                          "weightedProteinG=%12 weightedFatG=%13 weightedFiberG=%14")
               .arg(id, line.name, mode, n2(grams), n2(proteinPct), n2(fatPct), n2(fiberPct), n3(weight),
                    n3(proteinG))
               .arg(n3(fatG), n3(fiberG), n3(weightedProteinG), n3(weightedFatG), n3(weightedFiberG));
}

// The parameter finishedMass is read only for the FinishedBait basis, and breakdown may be null.
DryNutritionResult RecipeMath::computeDryNutrition(const Recipe &recipe,
                                                   const QList<InventoryIngredientRow> &inventoryRows,
                                                   const QList<Ingredient> *catalog, double mlPerEgg,
                                                   NutritionBasis basis, double finishedMass,
                                                   NutritionBreakdown *breakdown)
{
    DryNutritionResult result;
    result.basis = basis;
    // Clears a reused breakdown, since lines are appended below and would otherwise pile up.
    if (breakdown)
        *breakdown = NutritionBreakdown();

    // One switch test per call: the per-line lines below must cost nothing when it is off.
    const bool trace = lcAnalysisNutrition().isDebugEnabled();
    // The dry line and total traces are limited to the dry basis, so running the same recipe on
    // other bases does not repeat them.
    const bool dryTrace = trace && basis == NutritionBasis::DryMix;

    double dryMass = 0.0;
    double proteinCovered = 0.0;
    double fatCovered = 0.0;
    double fiberCovered = 0.0;
    double dryProtein = 0.0;
    double dryFat = 0.0;
    double dryFiber = 0.0;

    for (const RecipeLine &line : recipe.items) {
        if (line.type != RecipeLineType::Dry)
            continue;
        // A humectant entered on the dry table is a liquid, not dry matter with nutrients.
        if (mentionsPropyleneGlycol(line.name.toLower()))
            continue;
        const double grams = nonNegativeAmount(line.gramsPerKg);
        dryMass += grams;
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = resolveNutritionIngredient(catalog, line.ingredientId, line.name);
        // The second resolver gets the inventory row as well, so it can help where the line's own
        // id and name found nothing.
        if (!ingredient)
            ingredient = resolveLineIngredient(catalog, line, row);
        const WeighedLine weighed = weighLine(ingredient, row, line, grams, trace);
        const NutrientValues &values = weighed.values;
        // Coverage counts the full grams of a line, not the weighted nutrients. Example: 600 g
        // with known protein and 400 g without give 0.6.
        if (grams > kCoverageLineMin) {
            proteinCovered += values.protein.has ? grams : 0.0;
            fatCovered += values.fat.has ? grams : 0.0;
            fiberCovered += values.fiber.has ? grams : 0.0;
        }
        dryProtein += weighed.protein;
        dryFat += weighed.fat;
        dryFiber += weighed.fiber;
        if (breakdown) {
            // The three flags are any value known, protein known and fat known; fibre has none of
            // its own.
            breakdown->lines.append({breakdownLabel(line), line.type, grams, weighed.protein, weighed.fat,
                                     values.any(), values.protein.has, values.fat.has});
        }
        if (dryTrace) {
            qCDebug(lcAnalysis).nospace() << "[DRY_NUTRITION_LINE] " << "recipe=" << recipe.name << " ingredient=" << line.name
                                << " itemId=" << line.ingredientId << " grams=" << grams << " resolvedCatalogName="
                                << (ingredient ? ingredient->name : QStringLiteral("(no_catalog_row)"))
                                << " proteinPct=" << values.protein.value << " proteinGrams=" << weighed.protein
                                << " fatPct=" << values.fat.value << " fatGrams=" << weighed.fat
                                << " fiberPct=" << values.fiber.value << " fiberGrams=" << weighed.fiber
                                << " basis=catalog_aware_dry_mix";
        }
    }
    // The percentages in this trace divide by the dry mass, so an empty dry mix is not logged.
    if (dryTrace && dryMass > kMassMin) {
        qCDebug(lcAnalysis).nospace() << "[DRY_NUTRITION_TOTAL] " << "recipe=" << recipe.name << " dryMass=" << dryMass
                            << " proteinGrams=" << dryProtein << " dryProteinPct=" << dryProtein / dryMass * 100.0
                            << " fatGrams=" << dryFat << " dryFatPct=" << dryFat / dryMass * 100.0
                            << " fiberGrams=" << dryFiber << " dryFiberPct=" << dryFiber / dryMass * 100.0;
    }

    // All lines that are not dry are summed apart, because the dry basis must leave them out.
    double liquidMass = 0.0;
    double liquidProtein = 0.0;
    double liquidFat = 0.0;
    double liquidFiber = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            continue;
        const double grams = nonNegativeAmount(line.gramsPerKg);
        liquidMass += grams;
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = resolveLineIngredient(catalog, line, row);
        // Tested before any nutrient values are read, so oil is counted by the fixed share alone:
        // 100 g adds 90 g fat and no protein or fibre.
        if (isOilLine(line, row, ingredient)) {
            liquidFat += kOilFatShare * grams;
            if (breakdown) {
                breakdown->lines.append(
                    {breakdownLabel(line), line.type, grams, 0.0, kOilFatShare * grams, true, false, true});
            }
            continue;
        }
        // The grams are already in liquidMass, so an unidentified liquid still dilutes the wet
        // percentages; the breakdown lists it as unknown.
        if (!ingredient && !row) {
            if (breakdown)
                breakdown->lines.append({breakdownLabel(line), line.type, grams, 0.0, 0.0, false, false, false});
            continue;
        }
        const WeighedLine weighed = weighLine(ingredient, row, line, grams, trace);
        liquidProtein += weighed.protein;
        liquidFat += weighed.fat;
        liquidFiber += weighed.fiber;
        if (breakdown) {
            breakdown->lines.append({breakdownLabel(line), line.type, grams, weighed.protein,
                                     weighed.fat, weighed.values.any(), weighed.values.protein.has,
                                     weighed.values.fat.has});
        }
    }

    // Example: 11 eggs of 50 ml are 550 ml or 10 egg units, which add 60 g protein and 50 g fat.
    const double eggLiquid = nonNegativeAmount(mlPerEgg) * nonNegativeAmount(recipe.eggsPerKg);
    const double eggUnits = eggLiquid / kEggUnitMl;
    const double eggProtein = kProteinPerEggUnitG * eggUnits;
    const double eggFat = kFatPerEggUnitG * eggUnits;
    // Egg and water millilitres are added as grams, one to one. Extra water brings mass but no
    // nutrients.
    const double wetMass = liquidMass + dryMass + eggLiquid + nonNegativeAmount(recipe.extraWaterMlPerKg);

    const double totalProtein = liquidProtein + dryProtein + eggProtein;
    const double totalFat = liquidFat + dryFat + eggFat;
    // Eggs have no fibre term.
    const double totalFiber = liquidFiber + dryFiber;

    // Starts from the wet mix, which stays in force for any basis not handled below.
    double basisMass = wetMass;
    double protein = totalProtein;
    double fat = totalFat;
    double fiber = totalFiber;
    // The dry basis swaps the nutrients as well as the mass, since liquids and eggs must not count
    // against dry mass alone.
    if (basis == NutritionBasis::DryMix) {
        basisMass = dryMass;
        protein = dryProtein;
        fat = dryFat;
        fiber = dryFiber;
    } else if (basis == NutritionBasis::FinishedBait) {
        // Only the mass changes, so lost water concentrates the result: 180 g protein is 12 % of
        // 1500 g wet mix but 15 % of 1200 g finished bait.
        basisMass = finishedMass;
    }

    if (breakdown) {
        breakdown->dryMass = dryMass;
        breakdown->wetMass = wetMass;
        breakdown->basisMass = basisMass;
        breakdown->dryProteinGrams = dryProtein;
        breakdown->dryFatGrams = dryFat;
        breakdown->liquidProteinGrams = liquidProtein;
        breakdown->liquidFatGrams = liquidFat;
        breakdown->eggProteinGrams = eggProtein;
        breakdown->eggFatGrams = eggFat;
        // Eggs are not a recipe line, so their row carries no line type, and it is left out where
        // the basis ignores eggs.
        if (basis != NutritionBasis::DryMix && eggProtein > 0.0) {
            breakdown->lines.append(
                {QStringLiteral("recipe_eggs"), std::nullopt, eggLiquid, eggProtein, eggFat, true, true, true});
        }
    }

    // Without a usable basis mass the percentages keep their initial values and valid is not set,
    // so callers should test valid before showing them.
    if (basisMass > kMassMin) {
        result.proteinPct = percentOfBasis(protein, basisMass);
        result.fatPct = percentOfBasis(fat, basisMass);
        result.fiberPct = percentOfBasis(fiber, basisMass);
        result.valid = true;
    }
    // Coverage describes the dry mix whatever the basis; without dry mass there is none to report.
    if (dryMass > kMassMin) {
        result.hasCoverage = true;
        // The clamp removes rounding that could push the fraction slightly above 1.
        result.proteinCoverage01 = std::clamp(proteinCovered / dryMass, 0.0, 1.0);
        result.fatCoverage01 = std::clamp(fatCovered / dryMass, 0.0, 1.0);
        result.fiberCoverage01 = std::clamp(fiberCovered / dryMass, 0.0, 1.0);
    }
    // Copied last so that the breakdown holds the finished percentages and coverage.
    if (breakdown)
        breakdown->result = result;
    return result;
}
