#pragma once

#include "analysis/eggs/EggSourceInference.h"
#include "analysis/eggs/EggSystemState.h"

#include <QList>
#include <QStringList>

struct AppSettings;
struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;

/** A mismatch between the selected egg source mode and the recipe's contents. */
enum class EggSourceIssue : int {
    FreshModeWithoutFreshEggs = 0,
    FreshModeWithDryReplacement = 1,
    PowderModeWithFreshEggs = 2,
    PowderModeWithoutReplacement = 3,
    MixedWithoutFreshEggs = 4,
    MixedWithoutReplacement = 5,
    NoneModeWithEggSources = 6,
};

/**
 * What the egg source editor shows for one recipe; rebuilt on every refresh and
 * never stored. A plain value, no widget.
 */
struct EggSourceEditorState
{
    EggSourceMode effectiveMode = EggSourceMode::None;
    EggSourceMode inferredMode = EggSourceMode::None;
    /** The recipe block's flag as stored. */
    bool explicitlySelected = false;
    /** The recipe has an egg source block. */
    bool modeSet = false;
    bool needsReview = false;
    /** Given by the caller: a locked version or a read-only workspace. */
    bool readOnly = false;
    /** True once computed; a default state is not valid. */
    bool valid = false;
    double eggsPerKg = 0.0;
    double extraWaterMlPerKg = 0.0;
    double eggLiquidMl = 55.0;
    EggSystemState eggSystem;
    /** Eggs the whole egg powder of `eggSystem` stands for (its grams / 12.5). */
    double wholeEggPowderEquivalents = 0.0;
    /** Eggs the egg compound of `eggSystem` stands for (its grams / 21). */
    double eggCompoundEquivalents = 0.0;
    /** `eggSystem` holds whole egg powder or egg compound. */
    bool hasDryEgg = false;
    double recommendedWaterMl = 0.0;
    double remainingWaterMl = 0.0;
    bool recommendationMet = false;
    bool aboveRecommendation = false;
    double excessWaterMl = 0.0;
    bool canApplyRemainingWater = false;
    QList<EggSourceIssue> issues;
    QStringList wholeEggPowderLines;
    QStringList eggCompoundLines;
    QStringList albuminLines;
};

/**
 * Messages for a selected mode that does not fit the recipe (fresh eggs from
 * `eggsPerKg`, dry egg from the egg system), followed by "eggsPerKg is
 * invalid." for a non-finite or negative value. Empty when everything fits.
 * Translation context "RecipeMath".
 */
QStringList validateEggSourceMode(const EggSourceSelection &selection, double eggsPerKg,
                                  const EggSystemState &eggSystem);

/** Translated text of an issue as the egg source editor shows it (context "EggSourceEditorState"). */
QString eggSourceIssueText(EggSourceIssue issue);

namespace RecipeMath {

/** The egg source editor's state for `recipe`; `readOnly` is stored as given. */
EggSourceEditorState evaluateEggSourceMode(const Recipe &recipe, const AppSettings &settings,
                                           const QList<InventoryIngredientRow> &inventoryRows,
                                           const QList<Ingredient> *catalog, bool readOnly);

} // namespace RecipeMath
