#pragma once

#include "core/AnalyticalCoverage.h"
#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

#include <optional>

struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeLine;

/** The mass the nutrition percentages refer to. */
enum class NutritionBasis : int {
    /** The dry mass; dry lines only. */
    DryMix = 0,
    /** The wet mass: dry and liquid lines, eggs and extra water. */
    AsMixed = 1,
    /** A finished (dried) mass given by the caller. */
    FinishedBait = 2,
};

/** Protein, fat and fibre of a recipe on one basis, with how much of the dry mix had the data. */
struct DryNutritionResult
{
    double proteinPct = 0.0;
    double fatPct = 0.0;
    double fiberPct = 0.0;
    /** The basis mass was above 1e-9 and the percentages are computed. */
    bool valid = false;
    NutritionBasis basis = NutritionBasis::DryMix;
    /**
     * The recipe had dry mass, so the coverage fractions below are known. A
     * recipe without dry mass has no coverage at all ("no data"), never a
     * complete one.
     */
    bool hasCoverage = false;
    /** Share of the dry mass whose protein value is known, 0..1; 0 without coverage. */
    double proteinCoverage01 = 0.0;
    double fatCoverage01 = 0.0;
    double fiberCoverage01 = 0.0;

    /** Coverage state of the protein figure; "no data" (Unavailable, no fraction) without coverage. */
    NutrientCoverage proteinCoverage() const;
    /** Coverage state of the fat figure, like proteinCoverage(). */
    NutrientCoverage fatCoverage() const;
    /** Coverage state of the fibre figure, like proteinCoverage(). */
    NutrientCoverage fiberCoverage() const;
};

/** One counted line of a nutrition computation. */
struct NutritionBreakdownLine
{
    /** The line's id; "idx_%1" with its catalog index without one; "recipe_eggs" for the eggs. */
    QString label;
    /** The kind of the recipe line counted; none for the recipe's eggs. */
    std::optional<RecipeLineType> lineType;
    double grams = 0.0;
    double proteinGrams = 0.0;
    double fatGrams = 0.0;
    bool hasData = false;
    bool hasProtein = false;
    bool hasFat = false;
};

/** Optional detail of a nutrition computation. */
struct NutritionBreakdown
{
    DryNutritionResult result;
    /** Dry lines first, then the other lines, then the eggs, each in recipe order. */
    QList<NutritionBreakdownLine> lines;
    double dryMass = 0.0;
    double wetMass = 0.0;
    double basisMass = 0.0;
    double dryProteinGrams = 0.0;
    double dryFatGrams = 0.0;
    double liquidProteinGrams = 0.0;
    double liquidFatGrams = 0.0;
    double eggProteinGrams = 0.0;
    double eggFatGrams = 0.0;
};

namespace RecipeMath {

/**
 * Protein, fat and fibre of `recipe` on `basis`. Nutrient values come from the
 * catalog ingredient, else from the line's inventory row. `mlPerEgg` is the egg
 * liquid per egg (the caller passes the settings value); `finishedMass` is used
 * only for the finished-bait basis. A dry line naming propylene glycol counts
 * nowhere. When `breakdown` is given it is reset and filled. Never fails.
 */
DryNutritionResult computeDryNutrition(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                       const QList<Ingredient> *catalog, double mlPerEgg, NutritionBasis basis,
                                       double finishedMass, NutritionBreakdown *breakdown = nullptr);

/** The first catalog ingredient whose id has canonical key `key`; nullptr when none. */
const Ingredient *findCatalogIngredientByKey(const QList<Ingredient> *catalog, const QString &key);

/**
 * The catalog ingredient of an id and a name: by the id's canonical key (or
 * its nutrition alias), else by the name's canonical key, plain word form or
 * nutrition alias. nullptr for an empty catalog or when nothing matches.
 */
const Ingredient *resolveNutritionIngredient(const QList<Ingredient> *catalog, const QString &id, const QString &name);

/**
 * Debug line for an ingredient whose nutrition weight is not 1, written only
 * while "QVN_DEBUG_NUTRITION_HANDLING" is set.
 */
void logNutritionHandlingWeight(const Ingredient *ingredient, const RecipeLine &line, double grams,
                                double proteinPct, double fatPct, double fiberPct, double weight, double proteinG,
                                double fatG, double fiberG, double weightedProteinG, double weightedFatG,
                                double weightedFiberG);

} // namespace RecipeMath
