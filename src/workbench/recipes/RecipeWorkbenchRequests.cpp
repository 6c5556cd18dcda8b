#include "workbench/recipes/RecipeWorkbench.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/eggs/EggSourceInference.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/BaitType.h"
#include "core/RecipeUsagePurpose.h"
#include "core/RecipeVersion.h"
#include "inventory/VersionCost.h"
#include "reference/ReferenceProfileLibrary.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeQuickReport.h"

#include <cmath>

InsightConfig RecipeWorkbench::buildControlledImpactRequest(const Recipe &recipe) const
{
    InsightConfig config;
    config.eggLiquidMl = settings().effectiveEggLiquidMl();
    config.catalog = m_catalog;
    config.catalogRevision = catalogRevision();
    config.language = displayLanguage();
    // Pop-ups and wafters are scored without a purpose, whatever the record carries.
    config.usagePurpose = recipe.baitType == BaitType::Boilie ? recipe.usagePurpose : QString();
    return config;
}

RecipeCompositionInsight RecipeWorkbench::analyzeUncached(const Recipe &recipe, const InsightConfig &request) const
{
    return RecipeInsightsService::analyzeComposition(recipe, inventoryRows(), request, false);
}

QList<LiquidCompositionRow> RecipeWorkbench::liquidCompositionRows(const Recipe &recipe) const
{
    return MoistureModel::classifyLiquidLines(recipe, inventoryRows(), m_catalog);
}

DryNutritionResult RecipeWorkbench::nutrition(const Recipe &recipe, NutritionBasis basis, double finishedMass_g) const
{
    return RecipeMath::computeDryNutrition(recipe, inventoryRows(), m_catalog, settings().eggLiquidMl, basis,
                                           finishedMass_g);
}

double RecipeWorkbench::eggLiquidMlPerKg(const Recipe &recipe) const
{
    return recipe.eggsPerKg * settings().effectiveEggLiquidMl();
}

double RecipeWorkbench::doughHardness(const Recipe &recipe, double dryMass) const
{
    RecipeQuickReport::Inputs inputs;
    inputs.settings = &settings();
    inputs.inventoryRows = &inventoryRows();
    inputs.catalog = m_catalog;
    return RecipeQuickReport::doughHardness(recipe, dryMass, inputs);
}

RecipeMassTotals RecipeWorkbench::shownMassTotals() const
{
    const RecipeVersion *shown = selection().version();
    return shown ? massTotalsOf(shown->items) : RecipeMassTotals();
}

double RecipeWorkbench::shownBaseMixMass() const
{
    const RecipeVersion *shown = selection().version();
    if (!shown)
        return 0.0;
    return RecipeAmountEntry::baseMixMass(*shown, [this](const RecipeLine &line) { return isEggSystemDryLine(line); });
}

double RecipeWorkbench::shownDoughHardness() const
{
    const Recipe *shown = selection().recipe();
    if (!shown)
        return 0.0;
    // A copy: the report's reads rebuild the object `RecipeWorkspaceSelection::recipe` points to.
    const Recipe recipe = *shown;
    return doughHardness(recipe, massTotalsOf(recipe.items).dry_gPerKg);
}

bool RecipeWorkbench::recalculateVersionCosts(RecipeVersion &version) const
{
    const VersionCost cost = versionCost(version.items, version.eggsPerKg, versionPriceSource(version), inventoryRows(),
                                         inventoryLookup(), settings().eggCostPerUnit);
    version.dryLinesCost = cost.dryCost;
    version.otherLinesCost = cost.liquidCost;
    version.eggCost = cost.eggCost;
    version.totalCost = cost.totalCost;
    version.costComplete = cost.complete;
    return cost.complete;
}

VersionCost RecipeWorkbench::versionCostOf(const Recipe &recipe) const
{
    return versionCost(recipe.items, recipe.eggsPerKg, versionPriceSource(recipe), inventoryRows(), inventoryLookup(),
                       settings().eggCostPerUnit);
}

bool RecipeWorkbench::recordShownNutritionCoverage(const DryNutritionResult &result)
{
    if (m_editor.selection().editingBlocked())
        return false;
    const RecipeVersionAddress address = m_editor.selection().versionAddress();
    const RecipeVersion *shown = m_editor.selection().versionAt(address);
    if (!shown)
        return false;
    RecipeVersion recorded = *shown;
    // The same density pair as the production log freezes, so both records read alike.
    recorded.analyticalCoverage = analyticalCoverageFromDryNutrition(result, false, 0.6);
    // Derived from the content, like the calculation stamps: written with the next save, not a save of its own.
    return m_editor.storeVersion(address, recorded, RecipeStoreMode::Quiet);
}

MoistureResult RecipeWorkbench::airDried(const Recipe &recipe) const
{
    return MoistureModel::computeResult(MoistureModel::computeInputs(recipe, settings(), inventoryRows(), m_catalog),
                                        int(DryingProfile::AirDry));
}

WorkabilityState RecipeWorkbench::workability(const Recipe &recipe, double extraWaterOverride_ml) const
{
    return MoistureModel::computeWorkability(recipe, settings(), inventoryRows(), m_catalog, extraWaterOverride_ml);
}

PopupLiftPreview RecipeWorkbench::popupLift(const Recipe &recipe) const
{
    // The lift model reads the ingredient knowledge of the pinned snapshot.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    const SharedAnalysisDataSnapshot::ScopedPin pin(nullptr);
    return RecipeInsightsService::popupRawLift(recipe);
}

EggSourceEditorState RecipeWorkbench::eggSourceState(const Recipe &recipe, bool readOnly) const
{
    return RecipeMath::evaluateEggSourceMode(recipe, settings(), inventoryRows(), m_catalog, readOnly);
}

DryMassAccounting RecipeWorkbench::dryMassAccounting(const Recipe &recipe) const
{
    return RecipeMath::computeDryMassAccounting(recipe, settings(), inventoryRows(), m_catalog, recipe.massAccountingMode);
}

bool RecipeWorkbench::isEggSystemDryLine(const RecipeLine &line) const
{
    return RecipeMath::isEggSystemDryLine(line, inventoryRows(), m_catalog);
}

RecipeAmountEntry::Result RecipeWorkbench::typedAmountEntry(const RecipeVersion &version, int row, double typed,
                                                            bool percentMode) const
{
    return RecipeAmountEntry::gramsForTypedAmount(version, row, typed, percentMode, m_batchScaleFactor,
                                                  [this](const RecipeLine &line) { return isEggSystemDryLine(line); });
}

EggPreparationSummary RecipeWorkbench::eggPreparation(const Recipe &recipe, double scale) const
{
    return RecipeMath::eggPreparationForRecipe(recipe, scale, settings(), inventoryRows(), m_catalog);
}

HookbaitSetupSnapshot RecipeWorkbench::hookbaitPhysics(const Recipe &recipe, const HookbaitSetupContext &context) const
{
    return diagnoseHookbaitPhysics(recipe, collectHookbaitCatalogIngredients(recipe, m_intelligence), context);
}

HookbaitPerformancePresentation RecipeWorkbench::hookbaitPerformance(const HookbaitSetupSnapshot &snapshot,
                                                                     const QString &targetProfileKey) const
{
    HookbaitPerformanceInput input;
    input.snapshot = snapshot;
    if (!targetProfileKey.isEmpty()) {
        if (const ReferenceProfile *profile = ReferenceProfileLibrary::instance().findProfile(targetProfileKey))
            input.target = hookbaitTargetFromReferenceProfile(*profile);
    }
    return HookbaitPerformancePresentationBuilder::build(input);
}

RecipeCharacterProfileResult RecipeWorkbench::characterProfile(RecipeCharacterCache &cache, const Recipe &recipe,
                                                               const QString &key) const
{
    return RecipeCharacter::profileForRecipe(cache, &recipe, key, m_catalog);
}

IngredientEffectMap RecipeWorkbench::ingredientEffects(DiagnosisMetric metric, const RecipeDisplayState &state,
                                                       const Recipe &recipe) const
{
    return MetricExplanation::explainIngredients(metric, state->insight, state->attributions, recipe, inventoryRows(),
                                                 m_catalog, displayLanguage());
}

EggSourceEditorState RecipeWorkbench::followEggSource(RecipeVersion &version, const Recipe &recipe,
                                                      bool readOnly) const
{
    const EggSourceEditorState state = eggSourceState(recipe, readOnly);
    if (!readOnly) {
        version.eggSourceReviewRequired = state.needsReview && !version.eggSourceExplicitlySelected;
        if (!version.eggSourceExplicitlySelected)
            version.eggSourceMode = state.effectiveMode;
    }
    return state;
}

bool RecipeWorkbench::eggSourceChoiceNeedsReview(const RecipeVersion &version, EggSourceMode mode) const
{
    Recipe recipe;
    recipe.eggsPerKg = version.eggsPerKg;
    recipe.mlPerEgg = version.mlPerEgg;
    recipe.extraWaterMlPerKg = version.extraWaterMlPerKg;
    recipe.eggSourceMode = mode;
    recipe.eggSourceExplicitlySelected = true;
    recipe.eggSourceReviewRequired = version.eggSourceReviewRequired;
    recipe.eggSourceModeSet = true;
    recipe.items = version.items;
    return !eggSourceState(recipe, false).issues.isEmpty();
}

EggSourceEditorState RecipeWorkbench::followShownEggSource(const Recipe &recipe, bool readOnly)
{
    const RecipeVersionAddress address = m_editor.selection().versionAddress();
    const RecipeVersion *shown = m_editor.selection().versionAt(address);
    if (!shown)
        return eggSourceState(recipe, readOnly);
    RecipeVersion followed = *shown;
    const EggSourceEditorState state = followEggSource(followed, recipe, readOnly);
    if (followed.eggSourceMode != shown->eggSourceMode
        || followed.eggSourceReviewRequired != shown->eggSourceReviewRequired)
        m_editor.storeVersion(address, followed, RecipeStoreMode::Quiet);
    return state;
}

RecommendationMutationPlan RecipeWorkbench::planImprovement(const RecipeImprovementItem &suggestion,
                                                            const Recipe &recipe) const
{
    bool found = false;
    const double baseline = metricValueForSuggestion(suggestion, &found);
    return planRecommendationMutation(suggestion, recipe, currentAnalysisKey(), analysisCacheKey(recipe), baseline,
                                      found);
}

RecommendationMutationApplyResult RecipeWorkbench::applyImprovement(const RecipeImprovementItem &suggestion,
                                                                    const Recipe &recipe) const
{
    return applyRecommendationMutation(suggestion, recipe, currentAnalysisKey(), analysisCacheKey(recipe), true);
}

OperationStatus RecipeWorkbench::storeImprovement(const RecommendationMutationApplyResult &result,
                                                  const QString &title)
{
    const OperationStatus stored = m_stamps->applyLines(result.after.items);
    if (!stored.ok)
        return stored;
    // Advice computed for the recipe before the change must not land on it.
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    const std::optional<Recipe> after = shownRecipe();
    m_editor.recordImprovement(
        GuidedImprovementUndo::fromApplyResult(result, title, after ? analysisCacheKey(*after) : QString()));
    return stored;
}

OperationStatus RecipeWorkbench::restoreBeforeImprovement()
{
    const OperationStatus restored = m_stamps->undoImprovement();
    if (!restored.ok)
        return restored;
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    return restored;
}

std::optional<Recipe> RecipeWorkbench::shownRecipe() const
{
    // A copy of its own: the selection's kept recipes belong to the views that asked for them.
    Recipe recipe;
    if (!selection().fillRecipe(recipe, "shownRecipe"))
        return std::nullopt;
    return recipe;
}

OptimizerDecisionExplanationReport RecipeWorkbench::explainImprovement(const RecipeImprovementItem &suggestion,
                                                                       const Recipe &recipe,
                                                                       const RecipeCompositionInsight &insight,
                                                                       quint64 revision) const
{
    DecisionExplanationContext context;
    context.recipe = &recipe;
    context.insight = &insight;
    context.settings = settings();
    context.catalog = m_catalog;
    context.options.eggLiquidMl = settings().effectiveEggLiquidMl();
    context.options.catalog = m_catalog;
    context.options.language = displayLanguage();
    context.generation = qint64(revision);
    return OptimizerDecisionExplanation::explainRecipeImprovement(suggestion, context);
}
