#pragma once

#include <QList>
#include <QString>

struct AppSettings;
struct Ingredient;
struct IngredientLiquidComposition;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeLine;

/**
 * Water and dry matter that one liquid line contributes, in grams per
 * kilogram of dry mix (a gram counted as a millilitre), and where the split
 * comes from.
 */
struct LiquidCompositionRow
{
    /** The catalog ingredient's id, or the line's id without one. */
    QString id;
    QString name;
    double amount = 0.0;
    double physicalMl = 0.0;
    /** The split comes from the ingredient's own liquid composition. */
    bool usesComposition = false;
    double effectiveWaterG = 0.0;
    double effectiveDryMatterG = 0.0;
    /** Water and solids of the class split (70/30, 15/85, all water, all solid). */
    double fallbackWaterG = 0.0;
    double fallbackSolidsG = 0.0;
    double waterDeltaG = 0.0;
    double dryMatterDeltaG = 0.0;
    /** "oil", "water", "humectant_solvent", "flavour_fallback", "fallback" or the composition's source quality. */
    QString source;
};

namespace MoistureModel {

/**
 * A usable liquid composition block: present, moisture and dry matter each
 * within 0..100 and summing to 100 ± 2.
 */
bool hasValidLiquidComposition(const IngredientLiquidComposition &composition);

/**
 * One row per line that is not dry, in line order: oil,
 * water, own composition, humectant, flavour fallback or plain fallback, the
 * first that applies. The catalog may be null.
 */
QList<LiquidCompositionRow> classifyLiquidLines(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                                const QList<Ingredient> *catalog);

/** classifyLiquidLines; `settings` is not used. */
QList<LiquidCompositionRow> liquidCompositionRows(const Recipe &recipe, const AppSettings &settings,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const QList<Ingredient> *catalog);

/** The row of a line: the ingredient's valid composition, else the plain 70/30 fallback. */
LiquidCompositionRow compositionRowForLine(const RecipeLine &line, const Ingredient *ingredient);

/** Water grams the row contributes. */
double lineWaterGrams(const LiquidCompositionRow &row);

/** Dry-matter grams the row contributes. */
double lineDryMatterGrams(const LiquidCompositionRow &row);

/** Translated display label of the row's source (context "MoistureModel"). */
QString compositionSourceLabel(const LiquidCompositionRow &row);

/** True when "QVN_DEBUG_LIQUID_COMPOSITION" is set. */
bool liquidCompositionTraceEnabled();

/** Debug line for a liquid whose own composition the moisture model used (only while the switch is set). */
void logCompositionMoisture(const RecipeLine &line, const Ingredient *ingredient, double amount, double waterG,
                            double solidG);

/** Debug line explaining a composition row (only rows using their own composition, only while the switch is set). */
void logCompositionExplain(const LiquidCompositionRow &row);

/** Debug line for a liquid whose composition block failed the check (only while the switch is set). */
void logCompositionSkipped(const RecipeLine &line, const Ingredient *ingredient, double amount);

} // namespace MoistureModel
