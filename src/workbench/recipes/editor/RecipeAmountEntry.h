#pragma once

#include "core/RecipeLineType.h"

#include <QString>

#include <functional>

struct RecipeLine;
struct RecipeVersion;

/**
 * How an amount typed into the recipe editor becomes grams per kilogram of
 * dry mix, and the Base Mix rule it rests on. Pure functions; the recipe
 * workbench wires in its egg-system test and batch scale.
 */
namespace RecipeAmountEntry {

/** True for a line type that forms the Base Mix: dry and flavour lines. */
bool countsTowardBaseMix(RecipeLineType type);

/** Whether a line is a dry egg-system solid, counted apart from the Base Mix. */
using EggSystemTest = std::function<bool(const RecipeLine &)>;

/**
 * Sum (g/kg) of `version`'s Base Mix lines; under Base Mix plus Egg System
 * the lines `isEggSystemDryLine` holds for are left out.
 */
double baseMixMass(const RecipeVersion &version, const EggSystemTest &isEggSystemDryLine);

/**
 * The finest step the editor keeps of a typed amount, in the cell's unit (g, ml
 * or %): a thousandth. A hundredth lost what a flavour is dosed by: 0.125 g per
 * kg in a 10 kg batch is 1.25 g, and 0.13 made it 1.3 g. A typed number is
 * rounded to it before it is stored, and the cell shows every digit down to
 * it, so what is stored is what the cell shows.
 */
inline constexpr double kAmountStepsPerUnit = 1000.0;

/** `value` rounded to the nearest thousandth (`kAmountStepsPerUnit`). */
double roundedToAmountStep(double value);

/**
 * How many decimals the editor shows `value` (in the cell's unit) with: one,
 * two when its hundredth is not 0 (10.04 g is not 10.0 g), three when its
 * thousandth is not (0.125 g is not 0.13 g).
 */
int amountDecimals(double value);

/** Why a typed amount is not stored. */
enum class Refusal {
    None,
    /** Below zero: no recipe holds less than none of an ingredient. */
    Negative,
    /** Infinity or not a number ("inf" parses as a number). */
    NotFinite,
    /** More per kilogram of dry mix than a line of its kind holds (`recipeLineMaximumPerKg`). */
    AboveLineMaximum,
};

/** What a typed amount becomes. */
struct Result
{
    /** False: nothing is stored (see `refusal`); the cell is drawn back. */
    bool accepted = true;
    Refusal refusal = Refusal::None;
    double gramsPerKg = 0.0;
    /** The percent was more than the Base Mix has room for and was cut to `allowedPercent`. */
    bool capped = false;
    double allowedPercent = 100.0;
    /** With `AboveLineMaximum`: the line's maximum per kg and what the typed number came to per kg. */
    double maximumPerKg = 0.0;
    double typedPerKg = 0.0;
};

/**
 * What the percent view shows for `line`: its amount as a percent of the one base of the whole
 * column, the kilogram of dry mix the recipe is written for (grams or millilitres per kg ÷ 10);
 * a negative amount shows 0. A mix of 970 g shows its dry lines adding up to 97 %, and a liquid
 * beside them on the same base: a column of two bases added up to neither.
 */
double percentOfKilogram(const RecipeLine &line);

/**
 * The grams per kilogram line `row` of `version` gets for `typed`. Without
 * `percentMode` the cell shows the batch amount: `typed` / `batchScaleFactor`
 * (taken as it is for a factor ≤ 0). In percent mode every line's percent is of the kilogram
 * of dry mix (`percentOfKilogram`); a Base Mix line's percent is held to 0…100 and to what the
 * other Base Mix lines leave (egg-system solids under Base Mix plus Egg System are neither
 * capped nor counted). A negative or non-finite number is refused in both modes, never turned
 * into another amount, and so is one that comes to more per kilogram than the line's kind holds
 * (a dry line over 1000 g/kg, a liquid over 1000 ml/kg). An accepted number is first rounded to
 * the thousandth. `row` must address a line.
 */
Result gramsForTypedAmount(const RecipeVersion &version, int row, double typed, bool percentMode,
                           double batchScaleFactor, const EggSystemTest &isEggSystemDryLine);

} // namespace RecipeAmountEntry
