#include "workbench/recipes/editor/RecipeAmountEntry.h"

#include "core/Recipe.h"
#include "core/RecipeVersion.h"

#include <algorithm>
#include <cmath>

namespace RecipeAmountEntry {

namespace {

// Below this a capped percent is the one typed (rounding of the displayed value).
constexpr double kCapEpsilon = 1e-9;

bool splitsEggSystem(const RecipeVersion &version)
{
    return version.massAccountingMode == MassAccountingMode::BasePlusEggSystem;
}

} // namespace

bool countsTowardBaseMix(RecipeLineType type)
{
    return type == RecipeLineType::Dry || type == RecipeLineType::Flavour;
}

double roundedToAmountStep(double value)
{
    // Divided, not multiplied by 0.001: 125 / 1000 is the double nearest 0.125, 125 × 0.001 is not.
    return std::round(value * kAmountStepsPerUnit) / kAmountStepsPerUnit;
}

int amountDecimals(double value)
{
    const double thousandths = std::round(std::abs(value) * kAmountStepsPerUnit);
    if (std::fmod(thousandths, 10.0) != 0.0)
        return 3;
    return std::fmod(thousandths, 100.0) == 0.0 ? 1 : 2;
}

double baseMixMass(const RecipeVersion &version, const EggSystemTest &isEggSystemDryLine)
{
    const bool split = splitsEggSystem(version);
    double total = 0.0;
    for (const RecipeLine &line : version.items) {
        if (!countsTowardBaseMix(line.type))
            continue;
        if (split && isEggSystemDryLine(line))
            continue;
        total += line.gramsPerKg;
    }
    return total;
}

double percentOfKilogram(const RecipeLine &line)
{
    return std::max(line.gramsPerKg, 0.0) / 10.0;
}

namespace {

Result unlimitedGramsForTypedAmount(const RecipeVersion &version, int row, double typed, bool percentMode,
                                    double batchScaleFactor, const EggSystemTest &isEggSystemDryLine)
{
    Result result;
    const RecipeLine &line = version.items.at(row);
    if (!percentMode) {
        // The cell shows the batch amount (g/kg × scale factor); the version keeps grams per kilogram.
        result.gramsPerKg = batchScaleFactor > 0.0 ? typed / batchScaleFactor : typed;
        return result;
    }
    if (!countsTowardBaseMix(line.type)) {
        // The column's one base, the kilogram of dry mix: a liquid is not capped by the Base Mix.
        result.gramsPerKg = typed * 10.0;
        return result;
    }
    const double percent = std::min(typed, 100.0);
    const bool split = splitsEggSystem(version);
    const auto inEggSystem = [&](const RecipeLine &l) { return split && isEggSystemDryLine(l); };
    if (inEggSystem(line)) {
        // Egg-system solids are counted apart from the Base Mix and are not capped by it.
        result.gramsPerKg = percent * 10.0;
        return result;
    }
    double others = 0.0;
    for (int i = 0; i < version.items.size(); ++i) {
        const RecipeLine &other = version.items.at(i);
        if (i == row || !countsTowardBaseMix(other.type) || inEggSystem(other))
            continue;
        others += std::max(other.gramsPerKg / 10.0, 0.0);
    }
    result.allowedPercent = std::max(100.0 - others, 0.0);
    const double stored = std::min(result.allowedPercent, percent);
    result.gramsPerKg = stored * 10.0;
    result.capped = percent > stored + kCapEpsilon;
    return result;
}

} // namespace

Result gramsForTypedAmount(const RecipeVersion &version, int row, double typed, bool percentMode,
                           double batchScaleFactor, const EggSystemTest &isEggSystemDryLine)
{
    Result result;
    // Refused rather than cut to 0 or kept: what is stored must be what was typed, or nothing.
    if (!std::isfinite(typed) || typed < 0.0) {
        result.accepted = false;
        result.refusal = std::isfinite(typed) ? Refusal::Negative : Refusal::NotFinite;
        return result;
    }
    // Rounded after the sign test: a hair below zero is a slip to refuse, not a 0 to store.
    result = unlimitedGramsForTypedAmount(version, row, roundedToAmountStep(typed), percentMode, batchScaleFactor,
                                          isEggSystemDryLine);
    // Refused, not cut to the maximum: 99 999 g is a slip whose meaning only the person knows.
    const double maximum = recipeLineMaximumPerKg(version.items.at(row).type);
    if (result.accepted && result.gramsPerKg > maximum + kCapEpsilon) {
        result.accepted = false;
        result.refusal = Refusal::AboveLineMaximum;
        result.maximumPerKg = maximum;
        result.typedPerKg = result.gramsPerKg;
        result.gramsPerKg = 0.0;
    }
    return result;
}

} // namespace RecipeAmountEntry
