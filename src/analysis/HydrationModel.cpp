/*
 * Computes hydration and water absorption figures from recipe lines and sorts a hydration
 * percentage into bands. Band limits depend on the bait type and come from one table, so the
 * classification and the normal range cannot drift apart. The gram sums split lines into dry and
 * everything else, and the absorption factor uses the dry sum as its weight base.
 */
#include "analysis/HydrationModel.h"

#include "analysis/IngredientIntelligenceLookup.h"
#include "analysis/PhysicalAmount.h"
#include "core/AppSettings.h"
#include "core/BatchRecipeSnapshot.h"
#include "core/Recipe.h"

namespace {

struct BandThresholds
{
    double t1;
    double t2;
    double t3;
    double t4;
};

BandThresholds thresholdsFor(const QString &baitType)
{
    const QString type = baitType.trimmed().toLower();
    if (type == QLatin1String("popup"))
        return {40.0, 44.0, 50.0, 55.0};
    if (type == QLatin1String("wafter"))
        return {47.0, 51.0, 57.0, 62.0};
    // An empty or unrecognised bait type gets these default limits.
    return {50.0, 54.0, 60.0, 66.0};
}

bool isDryKind(const QString &type)
{
    // Exact and case-sensitive, so a line of any other kind falls on the liquid or non-dry side.
    return type == QLatin1String("dry");
}

} // namespace

int RecipeMath::classifyHydrationBand(double hydrationPct, const QString &baitType)
{
    // The two lower limits belong to the band above them, the two upper ones to the band below.
    // For "popup", 44.0 and 50.0 are both band 2, 55.0 is band 3 and 55.1 is band 4.
    const BandThresholds t = thresholdsFor(baitType);
    if (hydrationPct < t.t1)
        return 0;
    if (hydrationPct < t.t2)
        return 1;
    if (hydrationPct <= t.t3)
        return 2;
    if (hydrationPct <= t.t4)
        return 3;
    return 4;
}

void RecipeMath::normalHydrationRange(const QString &baitType, double *minPct, double *maxPct)
{
    const BandThresholds t = thresholdsFor(baitType);
    // The range spans bands 1 and 2. Either pointer may be null when the caller needs just one
    // end.
    if (minPct)
        *minPct = t.t1;
    if (maxPct)
        *maxPct = t.t3;
}

double RecipeMath::absorptionFactor(const Recipe &recipe, const IngredientIntelligenceMap *intelligence)
{
    const double dryGrams = dryGramsOfLines(recipe);
    // Also keeps the division by dryGrams below from dividing by zero.
    if (recipe.items.isEmpty() || dryGrams <= 0.0)
        return kDefaultWaterAbsorption;

    double factor = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!isDryKind(line.type))
            continue;
        // The stable id decides; the display name (translated, renamed by the
        // user) is only a last resort for lines that never had an id.
        const QString id = line.ingredientId.trimmed();
        const IngredientIntelligenceEntry entry = id.isEmpty()
                                                      ? IngredientIdentity::lookupIntelligenceByKeys(intelligence, line.name)
                                                      : IngredientIdentity::lookupIntelligenceByKeys(intelligence, id);
        const double coefficient = entry ? entry.record->waterAbsorption : kDefaultWaterAbsorption;
        // A mean weighted by share of dry mass: 300 g at 1.0 and 700 g at 0.5 give 0.3 + 0.35 =
        // 0.65.
        factor += nonNegativeAmount(line.gramsPerKg) / dryGrams * coefficient;
    }
    return factor;
}

ScaledHydrationTotals RecipeMath::scaledHydrationTotals(const BatchRecipeSnapshot &snapshot, double factor,
                                                        const AppSettings &settings)
{
    ScaledHydrationTotals totals;
    for (const RecipeLine &line : snapshot.items) {
        const double grams = factor * nonNegativeAmount(line.gramsPerKg);
        if (isDryKind(line.type))
            totals.dryGrams += grams;
        else
            totals.liquidGrams += grams;
    }
    // Extra water in millilitres is added to the grams one for one.
    totals.liquidGrams += factor * nonNegativeAmount(snapshot.extraWaterMlPerKg);
    totals.eggs = factor * nonNegativeAmount(snapshot.eggsPerKg);
    // 1000 g dry, 8 eggs at 50 ml and 100 g liquid give (400 + 100) / 1000 × 100 = 50. A positive
    // factor cancels out of the percentage. Without dry grams the field keeps its initial value.
    if (totals.dryGrams > 0.0)
        totals.hydrationPct = (totals.eggs * settings.eggLiquidMl + totals.liquidGrams) / totals.dryGrams * 100.0;
    return totals;
}

double RecipeMath::dryGramsOfLines(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (isDryKind(line.type))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}

double RecipeMath::nonDryGramsOfLines(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!isDryKind(line.type))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}
