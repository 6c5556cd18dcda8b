/*
 * Measures shares of a recipe's dry mix and judges them by bait type. The share functions divide
 * weighted grams from one shared helper by the recipe's dry total, and `checkBaseMixRules`
 * compares them with limits. Pop-ups and wafters can collect violations, which fail the check,
 * while other kinds collect warnings that leave it passing.
 */
#include "optimizer/BaseMixRules.h"

#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixCatalogIngredient.h"
#include "optimizer/DryMixFamilies.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kEmptyDryMix = 1e-9;
constexpr double kTargetDryMix = 1000.0;
// Slightly above 0.1, so a total of 1000.1 g still passes despite binary rounding.
constexpr double kDryMixTolerance = 0.100000001;
constexpr double kBinderWarnPct = 35.0;
// A fraction of one, unlike the neighbouring limits, which are percents.
constexpr double kCerealWarnFraction = 0.5;
constexpr double kProteinWarnPct = 20.0;

/** Grams of the dry lines whose catalog ingredient passes `counts`, summed as max(grams, 0). */
double dryGramsWhere(const Recipe &recipe, const QList<Ingredient> &catalog,
                     const std::function<double(const Ingredient &)> &weight)
{
    double grams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        // A line without a catalog match adds nothing to the sum, whatever its weight, so it can't
        // raise a share.
        if (const Ingredient *ingredient = baseMixCatalogIngredient(line, catalog))
            grams += weight(*ingredient) * std::max(0.0, line.gramsPerKg);
    }
    return grams;
}

// A total near zero is not reported as off target. Otherwise 999.95 g passes and 999.8 g does not.
bool dryTotalOffTarget(double dryTotal)
{
    return dryTotal > 1e-6 && std::abs(dryTotal - kTargetDryMix) > kDryMixTolerance;
}

} // namespace

double popupBaseSharePct(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    // Guards the division below; −1 keeps "nothing to measure" apart from a measured share of 0.
    if (dryTotal <= kEmptyDryMix)
        return -1.0;
    const double base = dryGramsWhere(recipe, catalog, [](const Ingredient &ingredient) {
        const QString keywords = ingredientKeywordText(ingredient);
        // An ingredient matching both words still weighs 1, so its grams are counted once.
        return keywords.contains(QStringView(u"popup")) || keywords.contains(QStringView(u"base")) ? 1.0 : 0.0;
    });
    return base / dryTotal * 100.0;
}

double binderSharePct(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    if (dryTotal <= kEmptyDryMix)
        return 0.0;
    const double binder = dryGramsWhere(recipe, catalog, [](const Ingredient &ingredient) {
        return ingredientKeywordText(ingredient).contains(QStringView(u"binder")) ? 1.0 : 0.0;
    });
    return binder / dryTotal * 100.0;
}

double proteinSharePct(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    if (dryTotal <= kEmptyDryMix)
        return 0.0;
    const double protein = dryGramsWhere(recipe, catalog, [](const Ingredient &ingredient) {
        // Each line is weighted by its protein fraction: 600 g at 30 % and 400 g at 10 % give 180
        // + 40 = 220 g, or 22 % of 1000 g. Clamping keeps a line from contributing more protein
        // than its own weight.
        return std::clamp(ingredient.protein.valueOr(0.0), 0.0, 100.0) / 100.0;
    });
    return protein / dryTotal * 100.0;
}

BaseMixCheck checkBaseMixRules(const Recipe &recipe, const OptimizationBaseline &baseline,
                               const OptimizerConstraints &constraints, const QList<Ingredient> &catalog)
{
    Q_UNUSED(baseline);
    BaseMixCheck check;
    const BaitType baitType = recipe.baitType;
    if (baitType == BaitType::Popup) {
        check.baseSharePct = popupBaseSharePct(recipe, catalog);
        // The −1 of an empty dry mix is skipped here, since it would otherwise read as a share
        // below the minimum.
        if (check.baseSharePct >= 0.0 && check.baseSharePct < constraints.popupBaseMinPct)
            check.violations.append(QStringLiteral("Popup base too low"));
        if (dryTotalOffTarget(RecipeMath::dryGramsOfRecipe(recipe)))
            check.violations.append(QStringLiteral("Popup dry mix must total 1000 g"));
    } else if (baitType == BaitType::Wafter) {
        check.baseSharePct = popupBaseSharePct(recipe, catalog);
        // Both bounds are inclusive: a share equal to either limit passes.
        if (check.baseSharePct >= 0.0
            && (check.baseSharePct < constraints.wafterBaseMinPct || check.baseSharePct > constraints.wafterBaseMaxPct))
            check.violations.append(QStringLiteral("Wafter base outside optimal range"));
        if (dryTotalOffTarget(RecipeMath::dryGramsOfRecipe(recipe)))
            check.violations.append(QStringLiteral("Wafter dry mix must total 1000 g"));
    } else {
        // The comparison is strict, so exactly 35 % draws no warning.
        if (binderSharePct(recipe, catalog) > kBinderWarnPct)
            check.warnings.append(QStringLiteral("High binder share (>%1%)").arg(kBinderWarnPct));
        if (classifyFlavourMarine(recipe, catalog).cereal > kCerealWarnFraction)
            check.warnings.append(QStringLiteral("High cereal share"));
        // An empty dry mix has a protein share of 0 and therefore gets this warning.
        if (proteinSharePct(recipe, catalog) < kProteinWarnPct)
            check.warnings.append(QStringLiteral("Low protein (<%1%)").arg(kProteinWarnPct));
    }
    check.ok = check.violations.isEmpty();
    return check;
}
