#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct BatchRecipeSnapshot;
struct Ingredient;
struct InventoryIngredientRow;
struct RecipeLine;

/*
 * Quick keyword-and-threshold figures of a recipe that batches, production
 * sheets and recipe compare print beside the detailed analysis. Their texts
 * are plain and untranslated. Grams are per kilogram of dry mix.
 */

/** Ingredient and egg cost of one kilogram of dry mix. */
struct RecipeCost
{
    double dryCost = 0.0;
    double liquidCost = 0.0;
    double eggCost = 0.0;
    double totalCost = 0.0;
    /** Every line found its inventory row. */
    bool complete = true;
};

/** Coarse shelf-life class. */
struct ShelfLifeFactors
{
    /** "Low", "Medium" or "High" spoilage risk. */
    QString level;
    int estimatedDays = 0;
    QStringList factors;
};

/** Seasonal grades, each "Excellent", "Good" or "Moderate". */
struct SeasonalPerformance
{
    QString coldWater;
    QString summer;
};

/** What a line's grams count as in the oil, glycol, alcohol and sweetener figures below. */
enum class GradedContent {
    Other,
    Oil,
    Glycol,
    Alcohol,
    Sweet,
};

/**
 * Where the figures find what a line's ingredient is: the catalog (the line's
 * ingredient resolved through its inventory row) and the inventory rows. Both
 * may be null; a line without a catalog ingredient is then read by its name.
 */
struct RecipeFigureSources
{
    const QList<Ingredient> *catalog = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
};

namespace RecipeMath {

/**
 * What a line is for these figures, by its catalog ingredient when there is one
 * (its oil flag and tags, its id, name and category), else by the line's name.
 * Oil, glycol (propylene glycol, "pg", "mpg") and alcohol are never dry lines;
 * a sugar or sweetener counts in any kind. The kind itself names none of them.
 */
GradedContent gradedContentOf(const RecipeLine &line, const Ingredient *ingredient);

/** Drying hours by the grams of non-dry lines: 12, 24, 36 or 48. */
int dryingTimeHours(const BatchRecipeSnapshot &snapshot);

/** Advice texts on liquids and oil; "Recipe looks well balanced." when there is nothing to say. */
QStringList durabilityAdvice(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources);

/**
 * Shelf-life class from moisture, humectant, preservative and salt/sugar words of
 * the line names; glycol and sweetener lines (gradedContentOf) count as humectant
 * and as sugar.
 */
ShelfLifeFactors shelfLifeFactors(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources);

/** Cold-water and summer grades by the oil, alcohol and sweetener grams (gradedContentOf). */
SeasonalPerformance seasonalPerformance(const BatchRecipeSnapshot &snapshot, const RecipeFigureSources &sources);

/** A grade word of SeasonalPerformance or ShelfLifeFactors in the interface language; the grades stay English for comparisons. */
QString gradeText(const QString &word);

} // namespace RecipeMath
