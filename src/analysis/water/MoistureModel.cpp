/*
 * Computes the mass a dough keeps after drying. computeInputs sorts the recipe's lines into gram
 * totals per kilogram of dry mix and adds eggs and extra water; scaleInputs can bring these totals
 * to a batch size. computeResult then splits them into solids and water and keeps as much water as
 * the residual moisture from dryingProfileNote allows. hydrationNote works apart from this chain,
 * on the rows of classifyLiquidLines. The functions pass everything by value or const reference
 * and share no state.
 */
#include "analysis/water/MoistureModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Supplies tr() in the context "MoistureModel", the same context the liquid composition labels
// use.
class MoistureModelText
{
    Q_DECLARE_TR_FUNCTIONS(MoistureModel)
};

// Masses up to this size count as zero, which keeps them out of the divisions below.
constexpr double kTiny = 1e-12;

} // namespace

// Each line goes into one class, with oil and water tested before the ingredient's composition, as
// in classifyLiquidLines. Structural and flavour liquids are stored whole, and computeResult
// splits them later; lines with a valid composition are split here.
MoistureInputs MoistureModel::computeInputs(const Recipe &recipe, const AppSettings &settings,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const QList<Ingredient> *catalog)
{
    const bool compositionTrace = liquidCompositionTraceEnabled();
    const EggSystemState eggs = RecipeMath::detectEggSources(recipe, settings, inventoryRows, catalog);

    MoistureInputs inputs;
    for (const RecipeLine &line : recipe.items) {
        const double grams = nonNegativeAmount(line.gramsPerKg);
        if (line.type == RecipeLineType::Dry) {
            inputs.dryMatter += grams;
            continue;
        }
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = resolveLineIngredient(catalog, line, row);
        if (RecipeMath::isOilLine(line, row, ingredient)) {
            inputs.oil += grams;
        } else if (RecipeMath::isWaterLine(line, row, ingredient)) {
            inputs.directWater += grams;
        } else if (ingredient && hasValidLiquidComposition(ingredient->liquidComposition)) {
            const double water = grams * ingredient->liquidComposition.moisturePct / 100.0;
            const double solids = grams * ingredient->liquidComposition.dryMatterPct / 100.0;
            inputs.metadataLiquidWater += water;
            // dryMatter therefore holds more than the dry lines: solids of liquids with a
            // composition and whole humectants are added too. Example: 1000 g dry lines and 100 g
            // of a liquid with 53/47 give 1047 g dry matter and 53 g metadata water.
            inputs.dryMatter += solids;
            if (compositionTrace)
                logCompositionMoisture(line, ingredient, grams, water, solids);
        } else if (isHumectantLine(line, row, ingredient)) {
            inputs.dryMatter += grams;
        } else if (line.type == RecipeLineType::Flavour) {
            inputs.flavourLiquid += grams;
        } else {
            inputs.structuralLiquid += grams;
            if (compositionTrace && ingredient && ingredient->liquidComposition.present)
                logCompositionSkipped(line, ingredient, grams);
        }
    }

    inputs.eggLiquid = eggs.freshEggLiquidMl;
    inputs.eggWater = eggs.eggWater;
    inputs.eggSolids = eggs.eggSolids;
    inputs.extraWater = nonNegativeAmount(recipe.extraWaterMlPerKg);
    // The egg enters through eggLiquid alone; adding eggWater and eggSolids as well would count
    // its mass twice. Example: 1000 g dry matter, 300 g egg liquid and 100 g extra water make 1400
    // g wet dough.
    inputs.wetDoughMass = inputs.metadataLiquidWater + inputs.directWater + inputs.structuralLiquid
                          + inputs.flavourLiquid + inputs.oil + inputs.dryMatter + inputs.eggLiquid + inputs.extraWater;

    if (lcAnalysisMoisture().isDebugEnabled()) {
        qCDebug(lcAnalysis) << "[MOISTURE_INPUT]" << "dryMatter" << inputs.dryMatter << "directWater"
                            << inputs.directWater << "metadataLiquidWater" << inputs.metadataLiquidWater
                            << "structuralLiquid" << inputs.structuralLiquid << "flavourLiquid" << inputs.flavourLiquid
                            << "oil" << inputs.oil << "eggLiquid" << inputs.eggLiquid << "eggWater" << inputs.eggWater
                            << "eggSolids" << inputs.eggSolids << "eggContributionUsed" << true << "extraWater"
                            << inputs.extraWater << "wetDoughMass" << inputs.wetDoughMass;
    }
    if (compositionTrace)
        classifyLiquidLines(recipe, inventoryRows, catalog); // for its explanation lines only
    return inputs;
}

// Works on a copy, so the per-kilogram inputs stay usable. A gram field left out of this list
// would keep its unscaled value and no longer fit wetDoughMass.
MoistureInputs MoistureModel::scaleInputs(const MoistureInputs &inputs, double factor)
{
    MoistureInputs scaled = inputs;
    for (double *field : {&scaled.dryMatter, &scaled.directWater, &scaled.structuralLiquid, &scaled.flavourLiquid,
                          &scaled.oil, &scaled.eggLiquid, &scaled.eggWater, &scaled.eggSolids, &scaled.extraWater,
                          &scaled.metadataLiquidWater, &scaled.wetDoughMass})
        *field *= factor;
    return scaled;
}

// Gives the target residual moisture in percent and a fixed English note. An unknown profile
// yields 0 and an empty note, which computeResult raises to 1 %.
DryingProfileNote MoistureModel::dryingProfileNote(int profile)
{
    switch (profile) {
    case 0:
        return {28.0, QStringLiteral("Higher retained moisture (freezer-style).")};
    case 1:
        return {21.0, QStringLiteral("Typical air-dry residual moisture.")};
    case 2:
        return {17.0, QStringLiteral("Lower residual moisture (dehydrator).")};
    case 3:
        return {12.0, QStringLiteral("Low residual moisture (hard / shelf-stable).")};
    default:
        return {0.0, QString()};
    }
}

// The profile, note and wet mass are filled in before the checks, so an early return still carries
// them; valid is set to true only once the figures are complete.
MoistureResult MoistureModel::computeResult(const MoistureInputs &inputs, int profile)
{
    MoistureResult result;
    result.profile = profile;
    const DryingProfileNote target = dryingProfileNote(profile);
    result.note = target.note;
    result.wetDoughMass = inputs.wetDoughMass;
    result.massBeforeDrying = inputs.wetDoughMass;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // masses.
    if (!(inputs.wetDoughMass > kTiny) || !(inputs.dryMatter > kTiny))
        return result;

    // The shares must match those in the water sum below: structural liquid 0.3 and 0.7, flavour
    // 0.85 and 0.15. Composition solids are already inside dryMatter and must not be added again.
    const double solids = inputs.dryMatter + inputs.oil + 0.25 * inputs.eggLiquid + 0.3 * inputs.structuralLiquid
                          + 0.85 * inputs.flavourLiquid;
    const double water = inputs.extraWater + inputs.directWater + inputs.eggWater + inputs.metadataLiquidWater
                         + 0.7 * inputs.structuralLiquid + 0.15 * inputs.flavourLiquid;
    if (!(solids > kTiny))
        return result;
    // The limits keep the divisor 1 - moisture at 0.1 or more.
    const double moisture = std::clamp(target.targetResidualMoisturePct, 1.0, 90.0) / 100.0;
    if (1.0 - moisture <= kTiny)
        return result;

    // Solves moisture = water / (water + solids) for water. With 1000 g solids and 21 %, 0.21 ×
    // 1000 / 0.79 gives about 265.8 g.
    const double retained = moisture * solids / (1.0 - moisture);
    // Drying cannot add water: if the dough holds just 200 g against the 265.8 g above, 200 g
    // remain and the residual moisture is 200 / 1200, about 16.7 %, below the profile's target.
    result.finalWaterMass = std::min(water, std::max(0.0, retained));
    result.finalMass = result.finalWaterMass + solids;
    result.residualMoisturePct = result.finalMass > kTiny ? result.finalWaterMass / result.finalMass * 100.0 : 0.0;
    // The divisor was checked against kTiny above.
    result.yieldFactorEquivalent = result.finalMass / result.wetDoughMass;
    result.valid = true;

    if (lcAnalysisMoisture().isDebugEnabled()) {
        qCDebug(lcAnalysis) << "[MOISTURE_RESULT]" << "profile" << profile << "finalMass" << result.finalMass
                            << "finalWaterMass" << result.finalWaterMass << "residualMoisturePct"
                            << result.residualMoisturePct << "yieldFactorEquivalent" << result.yieldFactorEquivalent
                            << "note" << result.note;
    }
    return result;
}

// One row with its own composition is enough; otherwise the text is empty. The figures in the
// sentence are a fixed example and are not taken from the rows.
QString MoistureModel::hydrationNote(const QList<LiquidCompositionRow> &compositionRows)
{
    for (const LiquidCompositionRow &row : compositionRows) {
        if (row.usesComposition) {
            return MoistureModelText::tr("Hydration % is based on total liquid added. Finished moisture uses liquid "
                                         "composition data where available, e.g. Calanus contributes 53% water / 47% "
                                         "dry matter.");
        }
    }
    return QString();
}
