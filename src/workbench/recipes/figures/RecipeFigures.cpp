/*
 * Feeds the analysis functions with the workbench's current settings, inventory rows and catalog,
 * so that a caller brings little more than a recipe or a version. The const methods store nothing
 * in the session: those that take a changeable version alter the caller's object and leave storing
 * it to the caller. The two non-const methods work on the shown version instead: they copy it,
 * change the copy and store it quietly at the address it was read from.
 */
#include "workbench/recipes/figures/RecipeFigures.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/eggs/EggSourceInference.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/BaitType.h"
#include "core/RecipeUsagePurpose.h"
#include "core/RecipeVersion.h"
#include "reference/ReferenceProfileLibrary.h"
#include "workbench/recipes/RecipeWorkbench.h"

// Gathers what `analyzeUncached` needs besides the recipe. The inventory rows are not part of the
// request; they are read from the workbench when the analysis runs.
InsightConfig RecipeFigures::buildControlledImpactRequest(const Recipe &recipe) const
{
    InsightConfig config;
    config.eggLiquidMl = m_workbench.settings().effectiveEggLiquidMl();
    config.catalog = m_workbench.catalog();
    config.catalogRevision = m_workbench.catalogRevision();
    config.language = m_workbench.displayLanguage();
    // Pop-ups and wafters are scored without a purpose, whatever the record carries.
    config.usagePurpose = recipe.baitType == BaitType::Boilie ? recipe.usagePurpose : QString();
    return config;
}

RecipeCompositionInsight RecipeFigures::analyzeUncached(const Recipe &recipe, const InsightConfig &request) const
{
    return RecipeInsightsService::analyzeComposition(recipe, m_workbench.inventoryRows(), request, false);
}

QList<LiquidCompositionRow> RecipeFigures::liquidCompositionRows(const Recipe &recipe) const
{
    return MoistureModel::classifyLiquidLines(recipe, m_workbench.inventoryRows(), m_workbench.catalog());
}

DryNutritionResult RecipeFigures::nutrition(const Recipe &recipe, NutritionBasis basis, double finishedMass_g) const
{
    return RecipeMath::computeDryNutrition(recipe, m_workbench.inventoryRows(), m_workbench.catalog(), m_workbench.settings().eggLiquidMl, basis,
                                           finishedMass_g);
}

// With 8 eggs per kilogram and an effective 45 ml per egg this gives 360 ml.
double RecipeFigures::eggLiquidMlPerKg(const Recipe &recipe) const
{
    return recipe.eggsPerKg * m_workbench.settings().effectiveEggLiquidMl();
}

// Sums the lines of the version the selection resolves to, which is the active one when no valid
// version is picked. Without a version the totals are default ones.
RecipeMassTotals RecipeFigures::shownMassTotals() const
{
    const RecipeVersion *shown = m_workbench.selection().version();
    return shown ? massTotalsOf(shown->items) : RecipeMassTotals();
}

double RecipeFigures::shownBaseMixMass() const
{
    const RecipeVersion *shown = m_workbench.selection().version();
    if (!shown)
        return 0.0;
    // Whether a line belongs to the egg system depends on the inventory rows and the catalog,
    // which the version does not carry, hence the callback.
    return RecipeAmountEntry::baseMixMass(*shown, [this](const RecipeLine &line) { return isEggSystemDryLine(line); });
}

// Writes the cost fields into `version` even when a price is missing, so the amounts are to be
// read together with `costComplete`, which is also the return value. Nothing is stored in the
// session.
bool RecipeFigures::recalculateVersionCosts(RecipeVersion &version) const
{
    const VersionCost cost = versionCost(version.items, version.eggsPerKg, versionPriceSource(version), m_workbench.inventoryRows(),
                                         m_workbench.inventoryLookup(), m_workbench.settings().eggCostPerUnit);
    version.dryLinesCost = cost.dryCost;
    version.otherLinesCost = cost.liquidCost;
    version.eggCost = cost.eggCost;
    version.totalCost = cost.totalCost;
    version.costComplete = cost.complete;
    return cost.complete;
}

// The same calculation as `recalculateVersionCosts`, from a recipe and without writing into it.
// The result is per kilogram; no batch scale is applied.
VersionCost RecipeFigures::versionCostOf(const Recipe &recipe) const
{
    return versionCost(recipe.items, recipe.eggsPerKg, versionPriceSource(recipe), m_workbench.inventoryRows(), m_workbench.inventoryLookup(),
                       m_workbench.settings().eggCostPerUnit);
}

bool RecipeFigures::recordShownNutritionCoverage(const DryNutritionResult &result)
{
    // A locked or historical version keeps the coverage it has; the caller gets false, as it does
    // when no version is shown.
    if (m_workbench.editor().selection().editingBlocked())
        return false;
    const RecipeVersionAddress address = m_workbench.editor().selection().versionAddress();
    const RecipeVersion *shown = m_workbench.editor().selection().versionAt(address);
    if (!shown)
        return false;
    // The selection hands versions out read only, so the change is made on a copy and goes back
    // through `storeVersion`.
    RecipeVersion recorded = *shown;
    // The same density pair as the production log freezes, so both records read alike.
    recorded.analyticalCoverage = analyticalCoverageFromDryNutrition(result, false, 0.6);
    // Derived from the content, like the calculation stamps: written with the next save, not a save of its own.
    return m_workbench.editor().storeVersion(address, recorded, RecipeStoreMode::Quiet);
}

// Works on the unscaled per-kilogram inputs, whereas `buildRecipeBatchTotals` scales them before
// the same air-dry calculation.
MoistureResult RecipeFigures::airDried(const Recipe &recipe) const
{
    return MoistureModel::computeResult(MoistureModel::computeInputs(recipe, m_workbench.settings(), m_workbench.inventoryRows(), m_workbench.catalog()),
                                        int(DryingProfile::AirDry));
}

WorkabilityState RecipeFigures::workability(const Recipe &recipe, double extraWaterOverride_ml) const
{
    return MoistureModel::computeWorkability(recipe, m_workbench.settings(), m_workbench.inventoryRows(), m_workbench.catalog(), extraWaterOverride_ml);
}

PopupLiftPreview RecipeFigures::popupLift(const Recipe &recipe) const
{
    // The lift model reads the ingredient knowledge of the pinned snapshot.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // The pin has to be a named object: it then lasts until the function returns and covers the
    // lift calculation, while an unnamed temporary would be gone at the end of its own statement.
    const SharedAnalysisDataSnapshot::ScopedPin pin(nullptr);
    return RecipeInsightsService::popupRawLift(recipe);
}

EggSourceEditorState RecipeFigures::eggSourceState(const Recipe &recipe, bool readOnly) const
{
    return RecipeMath::evaluateEggSourceMode(recipe, m_workbench.settings(), m_workbench.inventoryRows(), m_workbench.catalog(), readOnly);
}

DryMassAccounting RecipeFigures::dryMassAccounting(const Recipe &recipe) const
{
    return RecipeMath::computeDryMassAccounting(recipe, m_workbench.settings(), m_workbench.inventoryRows(), m_workbench.catalog(), recipe.massAccountingMode);
}

// `shownBaseMixMass` and `typedAmountEntry` both pass this test on as their callback, so the two
// agree on which lines belong to the egg system.
bool RecipeFigures::isEggSystemDryLine(const RecipeLine &line) const
{
    return RecipeMath::isEggSystemDryLine(line, m_workbench.inventoryRows(), m_workbench.catalog());
}

RecipeAmountEntry::Result RecipeFigures::typedAmountEntry(const RecipeVersion &version, int row, double typed,
                                                            bool percentMode) const
{
    return RecipeAmountEntry::gramsForTypedAmount(version, row, typed, percentMode, m_workbench.batchScaleFactor(),
                                                  [this](const RecipeLine &line) { return isEggSystemDryLine(line); });
}

// The scale comes from the caller here, unlike in `typedAmountEntry`, which takes the workbench's
// batch scale.
EggPreparationSummary RecipeFigures::eggPreparation(const Recipe &recipe, double scale) const
{
    return RecipeMath::eggPreparationForRecipe(recipe, scale, m_workbench.settings(), m_workbench.inventoryRows(), m_workbench.catalog());
}

HookbaitSetupSnapshot RecipeFigures::hookbaitPhysics(const Recipe &recipe, const HookbaitSetupContext &context) const
{
    return diagnoseHookbaitPhysics(recipe, collectHookbaitCatalogIngredients(recipe, m_workbench.ingredientIntelligence()), context);
}

HookbaitPerformancePresentation RecipeFigures::hookbaitPerformance(const HookbaitSetupSnapshot &snapshot,
                                                                     const QString &targetProfileKey) const
{
    HookbaitPerformanceInput input;
    input.snapshot = snapshot;
    // With an empty key, or one the library does not find, the target stays at its default and the
    // presentation is built all the same.
    if (!targetProfileKey.isEmpty()) {
        if (const ReferenceProfile *profile = ReferenceProfileLibrary::instance().findProfile(targetProfileKey))
            input.target = hookbaitTargetFromReferenceProfile(*profile);
    }
    return HookbaitPerformancePresentationBuilder::build(input);
}

RecipeCharacterProfileResult RecipeFigures::characterProfile(RecipeCharacterCache &cache, const Recipe &recipe,
                                                               const QString &key) const
{
    return RecipeCharacter::profileForRecipe(cache, &recipe, key, m_workbench.catalog());
}

// `state` must hold a result, since its insight and attributions are read without a check.
IngredientEffectMap RecipeFigures::ingredientEffects(DiagnosisMetric metric, const RecipeDisplayState &state,
                                                       const Recipe &recipe) const
{
    return MetricExplanation::explainIngredients(metric, state->insight, state->attributions, recipe, m_workbench.inventoryRows(),
                                                 m_workbench.catalog(), m_workbench.displayLanguage());
}

// Brings the egg source fields of `version` in line with what is evaluated for `recipe`. A mode
// the user selected explicitly is kept; otherwise the evaluated effective mode replaces it. Read
// only, the state is just returned and `version` stays untouched.
EggSourceEditorState RecipeFigures::followEggSource(RecipeVersion &version, const Recipe &recipe,
                                                      bool readOnly) const
{
    const EggSourceEditorState state = eggSourceState(recipe, readOnly);
    if (!readOnly) {
        // An explicit selection also settles the review: with `needsReview` true the flag becomes
        // true for an inferred mode, but false for a selected one.
        version.eggSourceReviewRequired = state.needsReview && !version.eggSourceExplicitlySelected;
        if (!version.eggSourceExplicitlySelected)
            version.eggSourceMode = state.effectiveMode;
    }
    return state;
}

// Tries `mode` out on a temporary recipe as if it had been selected explicitly, leaving `version`
// as it is. Only the fields copied below reach the evaluation and the rest keep their defaults, so
// a further version field the evaluation comes to depend on has to be copied here too.
bool RecipeFigures::eggSourceChoiceNeedsReview(const RecipeVersion &version, EggSourceMode mode) const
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
    // The answer rests on the list of issues, not on the `needsReview` flag that `followEggSource`
    // uses.
    return !eggSourceState(recipe, false).issues.isEmpty();
}

// Applies `followEggSource` to the shown version and stores the outcome. `recipe` should describe
// that same version, because the state evaluated from it is written there.
EggSourceEditorState RecipeFigures::followShownEggSource(const Recipe &recipe, bool readOnly)
{
    const RecipeVersionAddress address = m_workbench.editor().selection().versionAddress();
    const RecipeVersion *shown = m_workbench.editor().selection().versionAt(address);
    // Without a shown version there is nothing to update, but the caller still gets the state of
    // `recipe`.
    if (!shown)
        return eggSourceState(recipe, readOnly);
    RecipeVersion followed = *shown;
    const EggSourceEditorState state = followEggSource(followed, recipe, readOnly);
    // These are the only two fields `followEggSource` can change, so comparing them is enough to
    // skip a store that would write the same content again. A field added there needs a comparison
    // here, or its change alone would be lost.
    if (followed.eggSourceMode != shown->eggSourceMode
        || followed.eggSourceReviewRequired != shown->eggSourceReviewRequired)
        m_workbench.editor().storeVersion(address, followed, RecipeStoreMode::Quiet);
    return state;
}
