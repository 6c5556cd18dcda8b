#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct AppSettings;
struct BatchRecipeSnapshot;
struct InventoryIngredientRow;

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

/** Texture grade: softness "Very soft", "Soft", "Firm" or "Balanced"; level "High", "Medium" or "Low". */
struct TextureGrade
{
    QString softness;
    QString level;
};

/** Seasonal grades, each "Excellent", "Good" or "Moderate". */
struct SeasonalPerformance
{
    QString coldWater;
    QString summer;
};

namespace RecipeMath {

/**
 * Cost of the snapshot's lines from their inventory rows (price per gram ×
 * grams) plus the eggs at the settings' price per egg. A line without a row
 * adds nothing and makes the cost incomplete.
 */
RecipeCost recipeCost(const BatchRecipeSnapshot &snapshot, const QList<InventoryIngredientRow> &inventoryRows,
                      const AppSettings &settings);

/** Drying hours by the grams of non-dry lines: 12, 24, 36 or 48. */
int dryingTimeHours(const BatchRecipeSnapshot &snapshot);

/** Advice texts on liquids and oil; "Recipe looks well balanced." when there is nothing to say. */
QStringList durabilityAdvice(const BatchRecipeSnapshot &snapshot);

/** Shelf-life class from moisture, humectant, preservative and salt/sugar words of the line names. */
ShelfLifeFactors shelfLifeFactors(const BatchRecipeSnapshot &snapshot);

/** Texture grade by the lines that are not dry; the line kinds name no oil or glycol. */
TextureGrade softnessLabel(const BatchRecipeSnapshot &snapshot);

/** Cold-water and summer grades; the line kinds name no oil, alcohol or sugar they used to count. */
SeasonalPerformance seasonalPerformance(const BatchRecipeSnapshot &snapshot);

/** A word of TextureGrade or SeasonalPerformance in the interface language; the grades stay English for comparisons. */
QString gradeText(const QString &word);

} // namespace RecipeMath
