/*
 * Splits the non-dry lines of a recipe into water and solids and turns the result into figures,
 * labels and debug lines. classifyLiquidLines resolves a line's inventory row and ingredient,
 * picks the first class that fits and lets classRow or compositionRowForLine build the row. The
 * source word and the usesComposition flag set there steer what follows: lineWaterGrams and
 * lineDryMatterGrams choose by them between the effective and the fallback grams, and
 * compositionSourceLabel turns them into display text. The log functions write nothing unless the
 * liquid debug switch is on. No state is kept between calls.
 */
#include "analysis/water/LiquidComposition.h"
#include "catalog/IngredientDetailTexts.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions of the namespace a tr() with the context "MoistureModel". Translations
// are looked up by context, so changing the name here would detach the texts from their
// translations.
class MoistureModelText
{
    Q_DECLARE_TR_FUNCTIONS(MoistureModel)
};

// The catalog id wins; a null ingredient or one with an empty id falls back to the id stored on
// the line, so a row can still be traced to its line.
QString rowId(const RecipeLine &line, const Ingredient *ingredient)
{
    return ingredient && !ingredient->id.isEmpty() ? ingredient->id : line.ingredientId;
}

// Builds a row from a fixed water share between 0 and 1. usesComposition, the effective grams and
// the deltas keep their defaults, which makes the readers take the fallback pair. Example: 20 g
// with a share of 0.15 gives 3 g water and 17 g solids.
LiquidCompositionRow classRow(const RecipeLine &line, const Ingredient *ingredient, const QString &source,
                              double waterShare)
{
    LiquidCompositionRow row;
    row.id = rowId(line, ingredient);
    row.name = line.name;
    row.amount = nonNegativeAmount(line.gramsPerKg);
    row.physicalMl = row.amount;
    row.fallbackWaterG = waterShare * row.amount;
    // Taken as the remainder, so water and solids add up to the amount whatever the share is.
    row.fallbackSolidsG = row.amount - row.fallbackWaterG;
    row.source = source;
    return row;
}

QString num(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

// The tolerance of 2 lets rounded figures through: 60 and 38 pass, 60 and 37 do not. A NaN in
// either percentage fails the comparisons and so counts as invalid.
bool MoistureModel::hasValidLiquidComposition(const IngredientLiquidComposition &composition)
{
    const double moisture = composition.moisturePct;
    const double dryMatter = composition.dryMatterPct;
    return composition.present && moisture >= 0.0 && moisture <= 100.0 && dryMatter >= 0.0 && dryMatter <= 100.0
           && std::abs(moisture + dryMatter - 100.0) <= 2.0;
}

// The 70/30 split is filled in first in either case, because the deltas are measured against it.
// Example: 100 g with 53 % moisture and 47 % dry matter gives 53 g and 47 g, so the water delta is
// -17 g and the dry-matter delta +17 g. Without a valid composition the effective grams and deltas
// stay 0.
LiquidCompositionRow MoistureModel::compositionRowForLine(const RecipeLine &line, const Ingredient *ingredient)
{
    LiquidCompositionRow row;
    row.id = rowId(line, ingredient);
    row.name = line.name;
    row.amount = nonNegativeAmount(line.gramsPerKg);
    row.physicalMl = row.amount;
    row.fallbackWaterG = 0.7 * row.amount;
    row.fallbackSolidsG = 0.3 * row.amount;
    if (ingredient && hasValidLiquidComposition(ingredient->liquidComposition)) {
        const IngredientLiquidComposition &composition = ingredient->liquidComposition;
        row.usesComposition = true;
        // The percentages are not normalised: with 60 and 38, 100 g yields 60 g water and 38 g dry
        // matter, 2 g short of the amount.
        row.effectiveWaterG = row.amount * composition.moisturePct / 100.0;
        row.effectiveDryMatterG = row.amount * composition.dryMatterPct / 100.0;
        row.waterDeltaG = row.effectiveWaterG - row.fallbackWaterG;
        row.dryMatterDeltaG = row.effectiveDryMatterG - row.fallbackSolidsG;
        row.source = composition.sourceQuality;
    } else {
        row.source = QStringLiteral("fallback");
    }
    return row;
}

// The order of the tests decides the result. Oil and water come before the composition check, so
// such a line ignores its ingredient's own composition, while a humectant or flavour with a valid
// composition uses it instead of its class split. MoistureModel::computeInputs tests in the same
// order; a change to one must be made to the other, or the rows no longer match the moisture
// totals.
QList<LiquidCompositionRow> MoistureModel::classifyLiquidLines(const Recipe &recipe,
                                                               const QList<InventoryIngredientRow> &inventoryRows,
                                                               const QList<Ingredient> *catalog)
{
    const bool trace = liquidCompositionTraceEnabled();
    QList<LiquidCompositionRow> rows;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            continue;
        const InventoryIngredientRow *inventoryRow = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = resolveLineIngredient(catalog, line, inventoryRow);
        if (RecipeMath::isOilLine(line, inventoryRow, ingredient)) {
            rows << classRow(line, ingredient, QStringLiteral("oil"), 0.0);
        } else if (RecipeMath::isWaterLine(line, inventoryRow, ingredient)) {
            rows << classRow(line, ingredient, QStringLiteral("water"), 1.0);
        } else if (ingredient && hasValidLiquidComposition(ingredient->liquidComposition)) {
            rows << compositionRowForLine(line, ingredient);
            if (trace)
                logCompositionExplain(rows.last());
        } else if (isHumectantLine(line, inventoryRow, ingredient)) {
            // A humectant without a valid composition counts wholly as solids, so it adds no
            // water.
            rows << classRow(line, ingredient, QStringLiteral("humectant_solvent"), 0.0);
        } else if (line.type == RecipeLineType::Flavour) {
            rows << classRow(line, ingredient, QStringLiteral("flavour_fallback"), 0.15);
        } else {
            // The composition was already found missing or invalid above, so this call yields the
            // 70/30 row with the source "fallback".
            rows << compositionRowForLine(line, ingredient);
        }
    }
    return rows;
}

QList<LiquidCompositionRow> MoistureModel::liquidCompositionRows(const Recipe &recipe, const AppSettings &,
                                                                 const QList<InventoryIngredientRow> &inventoryRows,
                                                                 const QList<Ingredient> *catalog)
{
    return classifyLiquidLines(recipe, inventoryRows, catalog);
}

// The source word is tested before the flag. Humectant and flavour rows have no branch of their
// own: their class share already sits in fallbackWaterG, 0 g for the humectant and 15 % for the
// flavour.
double MoistureModel::lineWaterGrams(const LiquidCompositionRow &row)
{
    if (row.source == QLatin1String("water"))
        return row.amount;
    if (row.source == QLatin1String("oil"))
        return 0.0;
    return row.usesComposition ? row.effectiveWaterG : row.fallbackWaterG;
}

// Mirrors lineWaterGrams, with oil counted as solids in full. The two must treat a source alike,
// or a line's water and dry matter would no longer fit together.
double MoistureModel::lineDryMatterGrams(const LiquidCompositionRow &row)
{
    if (row.source == QLatin1String("water"))
        return 0.0;
    if (row.source == QLatin1String("oil"))
        return row.amount;
    return row.usesComposition ? row.effectiveDryMatterG : row.fallbackSolidsG;
}

// Matching ignores case and surrounding spaces. A source word not known here is made readable
// rather than dropped: "lab_report" becomes "Lab report", untranslated.
QString MoistureModel::compositionSourceLabel(const LiquidCompositionRow &row)
{
    const QString source = row.source.trimmed().toLower();
    // The catalog's own source words, as the ingredient's details say them.
    if (source == QLatin1String("supplier_spec") || source == QLatin1String("manufacturer_spec")
        || source == QLatin1String("class_estimate"))
        return IngredientDetailTexts::sourceQualityLabel(source);
    if (source == QLatin1String("fallback"))
        return MoistureModelText::tr("Fallback 70/30");
    if (source == QLatin1String("flavour_fallback"))
        return MoistureModelText::tr("Flavour fallback");
    if (source == QLatin1String("oil"))
        return MoistureModelText::tr("Oil");
    if (source == QLatin1String("humectant_solvent"))
        return MoistureModelText::tr("Humectant / solvent");
    if (source == QLatin1String("water"))
        return MoistureModelText::tr("Water");
    // Must come before the generic case below, which accesses the first character and needs a
    // non-empty text.
    if (source.isEmpty())
        return row.usesComposition ? MoistureModelText::tr("Supplier data sheet") : MoistureModelText::tr("Fallback 70/30");
    QString label = row.source.trimmed();
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    label[0] = label.at(0).toUpper();
    return label;
}

// The switch is the debug level of the liquid category, while the lines themselves are written to
// the general analysis category.
bool MoistureModel::liquidCompositionTraceEnabled()
{
    return lcAnalysisLiquid().isDebugEnabled();
}

void MoistureModel::logCompositionMoisture(const RecipeLine &line, const Ingredient *ingredient, double amount,
                                           double waterG, double solidG)
{
    if (!liquidCompositionTraceEnabled())
        return;
    // -1 marks a missing ingredient in the log, since a valid percentage is never negative.
    const double moisture = ingredient ? ingredient->liquidComposition.moisturePct : -1.0;
    const double dryMatter = ingredient ? ingredient->liquidComposition.dryMatterPct : -1.0;
    qCDebug(lcAnalysis).noquote() << QStringLiteral(
                                         "[LIQUID_COMPOSITION_MOISTURE] id=%1 name=%2 amount=%3 moisture_pct=%4 "
                                         "dry_matter_pct=%5 waterG=%6 solidG=%7 fallback_avoided=1")
                                         .arg(rowId(line, ingredient), line.name, num(amount, 1), num(moisture, 1),
                                              num(dryMatter, 1), num(waterG, 2), num(solidG, 2));
}

void MoistureModel::logCompositionExplain(const LiquidCompositionRow &row)
{
    if (!row.usesComposition || !liquidCompositionTraceEnabled())
        return;
    // The first arg call fills %1 to %9, the second the two markers left over, %10 and %11; the
    // order of the values must follow the numbering.
    qCDebug(lcAnalysis).noquote()
        << QStringLiteral("[LIQUID_COMPOSITION_EXPLAIN] id=%1 name=%2 amount=%3 physical_ml=%4 effective_water_g=%5 "
                          "effective_dry_matter_g=%6 fallback_water_g=%7 fallback_solids_g=%8 water_delta_g=%9 "
                          "dry_matter_delta_g=%10 source_quality=%11")
               .arg(row.id, row.name, num(row.amount, 1), num(row.physicalMl, 1), num(row.effectiveWaterG, 2),
                    num(row.effectiveDryMatterG, 2), num(row.fallbackWaterG, 2), num(row.fallbackSolidsG, 2),
                    num(row.waterDeltaG, 2))
               .arg(num(row.dryMatterDeltaG, 2), row.source);
}

void MoistureModel::logCompositionSkipped(const RecipeLine &line, const Ingredient *ingredient, double amount)
{
    if (!liquidCompositionTraceEnabled())
        return;
    // Tells a composition that is absent (0) from one that is present but failed the check (1).
    const bool hasBlock = ingredient && ingredient->liquidComposition.present;
    const double moisture = ingredient ? ingredient->liquidComposition.moisturePct : -1.0;
    const double dryMatter = ingredient ? ingredient->liquidComposition.dryMatterPct : -1.0;
    qCDebug(lcAnalysis).noquote() << QStringLiteral(
                                         "[LIQUID_COMPOSITION_MOISTURE] skipped invalid metadata id=%1 name=%2 "
                                         "amount=%3 hasBlock=%4 moisture=%5 dryMatter=%6 fallback=70/30")
                                         .arg(rowId(line, ingredient), line.name, num(amount, 1),
                                              hasBlock ? QStringLiteral("1") : QStringLiteral("0"), num(moisture, 1),
                                              num(dryMatter, 1));
}
