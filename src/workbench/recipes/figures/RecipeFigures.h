#pragma once

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/insights/PopupBuoyancyModel.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/water/DryMassAccounting.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/water/Workability.h"
#include "core/Recipe.h"
#include "inventory/VersionCost.h"
#include "presentation/metricexplanations/IngredientEffectExplanation.h"
#include "workbench/recipes/display/RecipeDisplayState.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"
#include "workbench/recipes/figures/RecipeMassTotals.h"

#include <QList>
#include <QString>

class RecipeWorkbench;
struct RecipeVersion;

/**
 * The figures and analyses the recipes tab asks for outside a refresh: nutrition,
 * drying, workability, costs, the egg system, the hook-bait physics, a line's
 * effect on a metric. They read the inputs of the workbench that owns them (its
 * inventory rows, catalog, ingredient knowledge, batch scale and the settings as
 * they are at the call) and hold no state of their own, so a figure shown here
 * and one the refresh computes come from the same inputs. The two that write
 * (`recordShownNutritionCoverage`, `followShownEggSource`) store quietly through
 * the workbench's editor. GUI thread only, like the workbench.
 */
class RecipeFigures
{
public:
    /** The figures of `workbench` (not owned, must outlive them: the workbench holds them). */
    explicit RecipeFigures(RecipeWorkbench &workbench) : m_workbench(workbench) {}
    RecipeFigures(const RecipeFigures &) = delete;
    RecipeFigures &operator=(const RecipeFigures &) = delete;

    /**
     * The request of the controlled ingredient impact for `recipe`: the egg
     * liquid of the settings, the catalog, its revision and the interface
     * language; a pop-up or wafter is scored without a usage purpose.
     */
    InsightConfig buildControlledImpactRequest(const Recipe &recipe) const;
    /** `recipe` analysed under `request` with the inventory rows, past the analysis cache (a dialog's baseline). */
    RecipeCompositionInsight analyzeUncached(const Recipe &recipe, const InsightConfig &request) const;
    /** The water and dry matter each non-dry line of `recipe` brings, from the inventory rows and the catalog. */
    QList<LiquidCompositionRow> liquidCompositionRows(const Recipe &recipe) const;
    /**
     * The nutrition of `recipe` on `basis`, its eggs at the settings' egg
     * liquid; `finishedMass_g` counts only for the finished bait.
     */
    DryNutritionResult nutrition(const Recipe &recipe, NutritionBasis basis, double finishedMass_g) const;
    /** The egg liquid `recipe`'s eggs bring per kilogram, at the settings' effective egg liquid. */
    double eggLiquidMlPerKg(const Recipe &recipe) const;
    /** The line totals of the shown version (`selection().version()`, `massTotalsOf`); zeros without one. */
    RecipeMassTotals shownMassTotals() const;
    /**
     * The shown version's Base Mix, which the percent column is explained against:
     * `RecipeAmountEntry::baseMixMass` with `isEggSystemDryLine`; 0 without a version.
     */
    double shownBaseMixMass() const;
    /**
     * Recalculates `version`'s dry, liquid, egg and total costs (`versionCost`
     * over the inventory rows and the settings' egg price); false (and
     * `costComplete` false) when a line has no price.
     */
    bool recalculateVersionCosts(RecipeVersion &version) const;
    /** The one cost of the version `recipe` was made from, and the prices it is at (`versionCost`). */
    VersionCost versionCostOf(const Recipe &recipe) const;
    /**
     * Records the coverage of `result`, the dry-mix nutrition computed for the
     * shown version, in that version (no density fallback). A locked or
     * historical version keeps the coverage it was stored with. Returns whether
     * it was recorded: false also without a shown version.
     */
    bool recordShownNutritionCoverage(const DryNutritionResult &result);
    /** `recipe`'s dough dried in air. */
    MoistureResult airDried(const Recipe &recipe) const;
    /** The dough's workability; an `extraWaterOverride_ml` below 0 takes the recipe's own extra water. */
    WorkabilityState workability(const Recipe &recipe, double extraWaterOverride_ml) const;
    /** How a pop-up of `recipe` lifts in the jar: raw, soaked and its decay, read from the published knowledge. */
    PopupLiftPreview popupLift(const Recipe &recipe) const;
    /** The egg source editor's state for `recipe`; `readOnly` is kept as given. */
    EggSourceEditorState eggSourceState(const Recipe &recipe, bool readOnly) const;
    /** The Base Mix and the dry solids of `recipe` under its own mass accounting. */
    DryMassAccounting dryMassAccounting(const Recipe &recipe) const;
    /** `line` is a dry egg-system solid (egg powder, yolk, egg compound), counted apart from the Base Mix. */
    bool isEggSystemDryLine(const RecipeLine &line) const;
    /**
     * What an amount typed into line `row`'s cell becomes (grams per kilogram,
     * capped or refused): `RecipeAmountEntry::gramsForTypedAmount` with this
     * workbench's batch scale and egg-system test. `row` must address a line.
     */
    RecipeAmountEntry::Result typedAmountEntry(const RecipeVersion &version, int row, double typed,
                                               bool percentMode) const;
    /** The egg system of `recipe` for a batch `scale` times the kilogram (the production sheet's lines). */
    EggPreparationSummary eggPreparation(const Recipe &recipe, double scale) const;

    /**
     * The hook-bait physics of `recipe` under `context` (its analysis, labels
     * and target), from the ingredient knowledge of the workbench.
     */
    HookbaitSetupSnapshot hookbaitPhysics(const Recipe &recipe, const HookbaitSetupContext &context) const;
    /**
     * The performance card of `snapshot`, against the reference profile
     * `targetProfileKey` when the library has one (none for an empty key).
     */
    HookbaitPerformancePresentation hookbaitPerformance(const HookbaitSetupSnapshot &snapshot,
                                                        const QString &targetProfileKey) const;
    /**
     * The character profile of `recipe` under `key`, from `cache` (filled on
     * a miss) and the catalog of the workbench.
     */
    RecipeCharacterProfileResult characterProfile(RecipeCharacterCache &cache, const Recipe &recipe,
                                                  const QString &key) const;
    /**
     * The effect of each line of `recipe` on `metric`, read from `state`'s
     * analysis and the ledgers taken from it, with the inventory rows and the
     * catalog of the workbench (the editor's effect column).
     */
    IngredientEffectMap ingredientEffects(DiagnosisMetric metric, const RecipeDisplayState &state,
                                          const Recipe &recipe) const;

    // ---------------------------------------------------------------------
    // A version's egg system
    //
    // Rules on a copy of a version; the workbench's edits store their outcome.

    /**
     * Whether choosing `mode` for `version` leaves egg-source issues the user
     * must review, with the settings and the inventory rows of the workbench.
     */
    bool eggSourceChoiceNeedsReview(const RecipeVersion &version, EggSourceMode mode) const;
    /**
     * The egg source editor's state for `recipe`, the current content of
     * `version`. Unless `readOnly` (a locked or inspected version, kept as it
     * was written), a source the user has not chosen follows the state and
     * asks for review when the state does.
     */
    EggSourceEditorState followEggSource(RecipeVersion &version, const Recipe &recipe, bool readOnly) const;

    /**
     * Follows the egg source of the editor's shown version (`followEggSource`)
     * and keeps what it inferred, quietly: the inference is derived, not an
     * edit. Returns the editor's state; `readOnly` as there.
     */
    EggSourceEditorState followShownEggSource(const Recipe &recipe, bool readOnly);

private:
    RecipeWorkbench &m_workbench;
};
