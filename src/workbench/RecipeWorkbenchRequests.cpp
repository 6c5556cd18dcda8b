/*
 * Answers questions about a single recipe by forwarding them to `RecipeMath`, `MoistureModel` and
 * `RecipeInsightsService`. Most methods add the workbench's own inventory rows and catalogue, so
 * callers pass only the recipe, the settings and the odd option. The methods are const and store
 * no result here, so each call computes from the rows and catalogue held at that moment.
 */
#include "workbench/RecipeWorkbench.h"

#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/BaitType.h"

// Collects what an analysis needs besides the recipe and the inventory rows. The catalogue and its
// revision are read together, so the revision describes the catalogue in the same request.
InsightConfig RecipeWorkbench::buildControlledImpactRequest(const Recipe &recipe, const AppSettings &settings) const
{
    InsightConfig config;
    config.eggLiquidMl = settings.effectiveEggLiquidMl();
    config.catalog = m_catalog;
    config.catalogRevision = catalogRevision();
    config.language = interfaceLanguage();
    // Pop-ups and wafters are scored without a purpose, whatever the record carries.
    config.usagePurpose = detectBaitType(recipe) == BaitType::Boilie ? recipe.usagePurpose : QString();
    return config;
}

// The catalogue and language come from `request`, but the inventory rows are the workbench's
// current ones, not part of the request.
RecipeCompositionInsight RecipeWorkbench::analyzeUncached(const Recipe &recipe, const InsightConfig &request) const
{
    return RecipeInsightsService::analyzeComposition(recipe, m_inventoryRows, request, false);
}

QList<LiquidCompositionRow> RecipeWorkbench::liquidCompositionRows(const Recipe &recipe) const
{
    return MoistureModel::classifyLiquidLines(recipe, m_inventoryRows, m_catalog);
}

DryNutritionResult RecipeWorkbench::nutrition(const Recipe &recipe, double mlPerEgg, NutritionBasis basis,
                                              double finishedMass_g) const
{
    return RecipeMath::computeDryNutrition(recipe, m_inventoryRows, m_catalog, mlPerEgg, basis, finishedMass_g);
}

// Works in two steps: the moisture inputs are computed first, then evaluated for the air-dry
// profile, which `computeResult` takes as an integer.
MoistureResult RecipeWorkbench::airDried(const Recipe &recipe, const AppSettings &settings) const
{
    return MoistureModel::computeResult(MoistureModel::computeInputs(recipe, settings, m_inventoryRows, m_catalog),
                                        int(DryingProfile::AirDry));
}

WorkabilityState RecipeWorkbench::workability(const Recipe &recipe, const AppSettings &settings,
                                              double extraWaterOverride_ml) const
{
    return MoistureModel::computeWorkability(recipe, settings, m_inventoryRows, m_catalog, extraWaterOverride_ml);
}

PopupLiftPreview RecipeWorkbench::popupLift(const Recipe &recipe) const
{
    // The lift model reads the ingredient knowledge of the pinned snapshot.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // The snapshot is published first so that there is one to pin. The pin needs a name: an
    // unnamed temporary would be destroyed at the end of its statement, before the lift is
    // computed.
    const SharedAnalysisDataSnapshot::ScopedPin pin(nullptr);
    return RecipeInsightsService::popupRawLift(recipe);
}

EggSourceEditorState RecipeWorkbench::eggSourceState(const Recipe &recipe, const AppSettings &settings,
                                                     bool readOnly) const
{
    return RecipeMath::evaluateEggSourceMode(recipe, settings, m_inventoryRows, m_catalog, readOnly);
}

// The accounting mode comes from the recipe itself, not from the settings.
DryMassAccounting RecipeWorkbench::dryMassAccounting(const Recipe &recipe, const AppSettings &settings) const
{
    return RecipeMath::computeDryMassAccounting(recipe, settings, m_inventoryRows, m_catalog, recipe.massAccountingMode);
}

bool RecipeWorkbench::isEggSystemDryLine(const RecipeLine &line) const
{
    return RecipeMath::isEggSystemDryLine(line, m_inventoryRows, m_catalog);
}

EggPreparationSummary RecipeWorkbench::eggPreparation(const Recipe &recipe, double scale,
                                                      const AppSettings &settings) const
{
    return RecipeMath::eggPreparationForRecipe(recipe, scale, settings, m_inventoryRows, m_catalog);
}
