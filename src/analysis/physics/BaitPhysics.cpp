/*
 * Scores a recipe by comparing a mass-weighted average of its ingredients with the extremes of the
 * physics table. One pass over the recipe builds the averages from the lines that the table knows,
 * another over the table finds the lowest and highest lift and density. The averages are then
 * placed between those extremes, and the balance follows from how close the two scores lie. The
 * only state kept between calls is a per-thread copy of the last measured table with its ranges.
 */
#include "analysis/physics/BaitPhysics.h"

#include "catalog/CanonicalIngredientKey.h"
#include "analysis/PhysicalAmount.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The id decides alone when it is not blank: an id that the table lacks leaves the line unmatched,
// and the name is not tried as a second key.
QString lineKey(const RecipeLine &line)
{
    const QString id = line.ingredientId.trimmed();
    return canonicalIngredientKey(id.isEmpty() ? line.name : id);
}

double entryDensity(const Ingredient &entry)
{
    return entry.density.valueOr(BaitPhysics::kDefaultDensity);
}

} // namespace

bool BaitPhysics::aggregate(const Recipe &recipe, const PhysicsTable *table, PhysicsAggregates *aggregates)
{
    PhysicsAggregates a;
    for (const RecipeLine &line : recipe.items)
        a.totalGrams += nonNegativeAmount(line.gramsPerKg);
    if (a.totalGrams <= 1e-9) {
        // The output is written on this path too, so a caller's struct never keeps values from an
        // earlier recipe.
        if (aggregates)
            *aggregates = a;
        return false;
    }

    QList<QPair<double, const Ingredient *>> matched;
    if (table) {
        for (const RecipeLine &line : recipe.items) {
            const QString key = lineKey(line);
            if (key.isEmpty())
                continue;
            const auto it = table->constFind(key);
            if (it == table->constEnd())
                continue;
            const double grams = nonNegativeAmount(line.gramsPerKg);
            a.matchedGrams += grams;
            // The pointer refers to the entry inside the table. It stays valid for the weighting
            // loop because constFind does not detach the map and nothing here modifies it.
            matched.append({grams, &it.value()});
        }
    }
    // The weights need the complete matched mass, hence a second loop. With 300 g at lift 0.2, 100
    // g at lift 0.6 and 600 g unmatched, the weights are 0.75 and 0.25 and the lift is 0.3;
    // unmatched grams do not dilute it.
    if (a.matchedGrams > 1e-9) {
        for (const auto &[grams, entry] : matched) {
            const double w = grams / a.matchedGrams;
            a.lift += w * entry->buoyancyFactor;
            a.density += w * entryDensity(*entry);
            if (!entry->density.isSet())
                a.usesDefaults = true;
            a.waterAbsorption += w * entry->spareFactor1;
            a.oilAffinity += w * entry->spareFactor2;
            a.solubility += w * entry->solubility.valueOr(0.0);
        }
    }
    if (aggregates)
        *aggregates = a;
    return true;
}

PhysicsRanges BaitPhysics::tableRanges(const PhysicsTable *table)
{
    PhysicsRanges ranges;
    if (!table || table->isEmpty())
        return ranges;
    // Every scoring asks for the ranges of the same table, which takes a pass
    // over all its entries. Each thread keeps the last table it measured (a
    // copy that shares the data, so an edited table no longer matches).
    struct Measured
    {
        PhysicsTable table;
        PhysicsRanges ranges;
    };
    thread_local Measured last;
    // The empty check covers a thread's first call. The kept copy holds a reference to the data,
    // so its address cannot be reused by another table while it is compared here.
    if (!last.table.isEmpty() && last.table.isSharedWith(*table))
        return last.ranges;
    // Starting from infinities lets the first finite entry set both ends. If no entry replaces
    // them, the isfinite tests below mark the range unusable.
    double liftMin = std::numeric_limits<double>::infinity();
    double liftMax = -std::numeric_limits<double>::infinity();
    double densityMin = liftMin;
    double densityMax = liftMax;
    for (const Ingredient &entry : *table) {
        liftMin = std::min(liftMin, entry.buoyancyFactor);
        liftMax = std::max(liftMax, entry.buoyancyFactor);
        densityMin = std::min(densityMin, entryDensity(entry));
        densityMax = std::max(densityMax, entryDensity(entry));
    }
    ranges.liftMin = liftMin;
    ranges.liftMax = liftMax;
    ranges.densityMin = densityMin;
    ranges.densityMax = densityMax;
    ranges.liftRangeUsable = std::isfinite(liftMin) && std::isfinite(liftMax);
    ranges.densityRangeUsable = std::isfinite(densityMin) && std::isfinite(densityMax);
    last = Measured{*table, ranges};
    return ranges;
}

BaitPhysicsEstimate BaitPhysics::estimate(const Recipe &recipe, const PhysicsTable *table)
{
    const PhysicsRanges ranges = tableRanges(table);
    PhysicsAggregates a;
    if (!aggregate(recipe, table, &a))
        return {};
    // Without this exit the zero averages of an unmatched recipe would be placed on the ranges as
    // if they had been measured.
    if (a.matchedGrams <= 1e-9)
        return {50.0, 50.0, 100.0, false};
    BaitPhysicsEstimate result = placePhysicsPair(a.lift, a.density, ranges);
    result.usesDefaults = a.usesDefaults;
    return result;
}

double BaitPhysics::placeOnScale(double value, double low, double high)
{
    if (!std::isfinite(value))
        return 50.0;
    const double span = high - low;
    // On 0.2..0.7 a value of 0.3 gives t = 0.2 and a score of 20. A collapsed range would divide
    // by zero, so there 0.6 simply scores 60.
    const double t = span <= 1e-12 ? value : (value - low) / span;
    return std::clamp(100.0 * t, 0.0, 100.0);
}

BaitPhysicsEstimate BaitPhysics::placePhysicsPair(double lift, double density, const PhysicsRanges &ranges)
{
    BaitPhysicsEstimate result;
    if (ranges.liftRangeUsable) {
        double low = ranges.liftMin;
        double high = ranges.liftMax;
        // A table whose lifts are all zero says nothing about lift; centre zero.
        if (high - low <= 1e-12 && std::abs(low) <= 1e-12 && std::abs(high) <= 1e-12) {
            // With -1..1 a lift of 0 scores 50; on the collapsed range it would score 0.
            low = -1.0;
            high = 1.0;
        }
        result.liftScore = placeOnScale(lift, low, high);
    } else {
        result.liftScore = 50.0;
    }
    result.densityScore
        = ranges.densityRangeUsable ? placeOnScale(density, ranges.densityMin, ranges.densityMax) : 50.0;
    // Scores of 20 and 75 lie 55 apart and give a balance of 45, whichever of the two is higher.
    result.balanceScore = std::clamp(100.0 - std::abs(result.liftScore - result.densityScore), 0.0, 100.0);
    result.usesDefaults = false;
    return result;
}
