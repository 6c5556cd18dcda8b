/*
 * Splits a recipe's mass into base mix, egg solids, liquids and water. computeDryMassAccounting
 * sorts the lines, divides the fresh eggs into water and solids, and then builds the totals
 * according to the accounting mode. In the split mode the text from dryMassLineKey decides which
 * dry lines belong to the egg system, and isEggSystemDryLine offers the same test for a single
 * line.
 */
#include "analysis/water/DryMassAccounting.h"

#include "analysis/eggs/EggIngredientKind.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

QString dryMassLineKey(const RecipeLine &line, const QList<InventoryIngredientRow> &inventoryRows,
                       const QList<Ingredient> *catalog)
{
    QString id = line.ingredientId.trimmed();
    QString name = line.name.trimmed();
    // The inventory row is consulted only when the line has no id. A line with an id but no name
    // gets its name from the catalog below.
    if (id.isEmpty() && line.ingredientIndex >= 0) {
        if (const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex)) {
            id = row->id.trimmed();
            if (name.isEmpty())
                name = row->name.trimmed();
        }
    }
    QString tags;
    if (catalog && !id.isEmpty()) {
        for (const Ingredient &ingredient : *catalog) {
            if (ingredient.id == id) {
                tags = ingredient.functionalTags;
                if (name.isEmpty())
                    name = ingredient.name;
                break;
            }
        }
    }
    return (id + QLatin1Char(' ') + name + QLatin1Char(' ') + tags).toLower();
}

bool RecipeMath::isEggSystemDryLine(const RecipeLine &line, const QList<InventoryIngredientRow> &inventoryRows,
                                    const QList<Ingredient> *catalog)
{
    return RecipeMath::isDryLine(line) && isEggSystemDrySolidKey(dryMassLineKey(line, inventoryRows, catalog));
}

DryMassAccounting RecipeMath::computeDryMassAccounting(const Recipe &recipe, const AppSettings &,
                                                       const QList<InventoryIngredientRow> &inventoryRows,
                                                       const QList<Ingredient> *catalog, MassAccountingMode mode)
{
    DryMassAccounting result;
    result.accountingMode = mode;
    const bool splitEggSystem = mode == MassAccountingMode::BasePlusEggSystem;
    for (const RecipeLine &line : recipe.items) {
        const double grams = nonNegativeAmount(line.gramsPerKg);
        if (!RecipeMath::isDryLine(line)) {
            result.nonDryLinesG += grams;
            continue;
        }
        // The mode moves egg powders between two buckets without changing the sum. With 950 g base
        // mix, 50 g egg powder and 68.75 g fresh solids, total dry solids are 1068.75 g in both
        // modes, but the base mix is 950 g when split and 1000 g in legacy mode.
        if (splitEggSystem && isEggSystemDrySolidKey(dryMassLineKey(line, inventoryRows, catalog)))
            result.eggSystemDryLinesG += grams;
        else
            result.baseMixDryMassG += grams;
    }

    const double eggs = nonNegativeAmount(recipe.eggsPerKg);
    // The lower bound also rejects NaN, and isfinite rejects infinity, so the fallback covers
    // both.
    const double mlPerEgg = recipe.mlPerEgg > 1e-9 && std::isfinite(recipe.mlPerEgg) ? recipe.mlPerEgg : 55.0;
    const double eggLiquid = eggs * mlPerEgg;
    // Three quarters of the egg liquid count as water and one quarter as solids: 5 eggs of 55 ml
    // are 275 ml, giving 206.25 and 68.75.
    result.freshEggWaterMl = 0.75 * eggLiquid;
    result.freshEggSolidsG = 0.25 * eggLiquid;
    result.extraWaterMl = nonNegativeAmount(recipe.extraWaterMlPerKg);

    if (splitEggSystem) {
        result.eggSystemDrySolidsG = result.freshEggSolidsG + result.eggSystemDryLinesG;
        result.totalDrySolidsG = result.baseMixDryMassG + result.eggSystemDrySolidsG;
        result.note = QStringLiteral(
            "BASE_MIX_DRY_MASS is the Base Mix % denominator; TOTAL_DRY_SOLIDS = BASE_MIX + EGG_SYSTEM_DRY_SOLIDS for "
            "analytics (includes WEP/yolk/compound/fresh solids; Egg Albumin remains in Base Mix).");
    } else {
        result.eggSystemDryLinesG = 0.0;
        result.eggSystemDrySolidsG = result.freshEggSolidsG;
        result.totalDrySolidsG = result.freshEggSolidsG + result.baseMixDryMassG;
        result.note = QStringLiteral(
            "LEGACY_UNIFIED: all dry table lines are BASE_MIX; fresh-egg solids still add to EGG_SYSTEM / TOTAL.");
    }
    // Millilitres are added as grams. The fresh egg solids are already inside the dry solids, so
    // only the egg water is added here.
    result.totalMassG = result.nonDryLinesG + result.totalDrySolidsG + result.extraWaterMl + result.freshEggWaterMl;
    return result;
}
