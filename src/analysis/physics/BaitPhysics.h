#pragma once

#include "core/Ingredient.h"

#include <QMap>
#include <QString>

struct Recipe;

/** Lift, density and their agreement ("balance") of a bait, each on a 0..100 scale. */
struct BaitPhysicsEstimate
{
    double liftScore = 0.0;
    double densityScore = 0.0;
    double balanceScore = 0.0;
    /** Some matched ingredient had no density and counted with 0.6 g/ml. */
    bool usesDefaults = false;
};

/** Mass-weighted physics of the recipe lines found in the physics table. */
struct PhysicsAggregates
{
    /** Grams of all lines, every kind. */
    double totalGrams = 0.0;
    /** Grams of the lines found in the table. */
    double matchedGrams = 0.0;
    /** Buoyancy factor (lift). */
    double lift = 0.0;
    /** g/ml. */
    double density = 0.0;
    double waterAbsorption = 0.0;
    double oilAffinity = 0.0;
    double solubility = 0.0;
    bool usesDefaults = false;
};

/** Lift and density extremes over the whole physics table. */
struct PhysicsRanges
{
    double liftMin = 0.0;
    double liftMax = 0.0;
    double densityMin = 0.0;
    double densityMax = 0.0;
    bool liftRangeUsable = false;
    bool densityRangeUsable = false;
};

/*
 * Where a recipe's lift and density stand among all ingredients of the
 * physics table. The table is the analysis snapshot's physics table
 * (SharedAnalysisDataSnapshot::PhysicsTable): entries keyed by canonical
 * ingredient key whose `buoyancyFactor` is the lift, `density` the density
 * (0.6 g/ml when not set), `spareFactor1` the water absorption, `spareFactor2`
 * the oil affinity and `solubility` the solubility (0 when not set). A null
 * table holds nothing. Pure functions, safe on any thread while the table is
 * pinned by the caller.
 */
namespace BaitPhysics {

using PhysicsTable = QMap<QString, Ingredient>;

/** Density counted for a table entry without one, g/ml. */
inline constexpr double kDefaultDensity = 0.6;

/**
 * Aggregates of the recipe over the table. Each line is looked up by the
 * canonical key of its ingredient id, or of its name only when it has no id.
 * Returns false (all fields 0) when the lines weigh nothing.
 */
bool aggregate(const Recipe &recipe, const PhysicsTable *table, PhysicsAggregates *aggregates);

/** Lift and density extremes of the table; unusable ranges for a null or empty table. */
PhysicsRanges tableRanges(const PhysicsTable *table);

/**
 * Lift, density and balance of the recipe: all 0 when its lines weigh nothing,
 * 50/50/100 when none of them is in the table.
 */
BaitPhysicsEstimate estimate(const Recipe &recipe, const PhysicsTable *table);

/**
 * `value` placed on low..high as 0..100 (clamped); the value itself as the
 * fraction when the range is narrower than 1e-12; 50 for a non-finite value.
 */
double placeOnScale(double value, double low, double high);

/**
 * Scores of a lift and a density on the table ranges: 50 on an unusable range;
 * a lift range that collapses onto zero is read as −1..1. The balance is 100
 * minus the distance of both scores. `usesDefaults` is false.
 */
BaitPhysicsEstimate placePhysicsPair(double lift, double density, const PhysicsRanges &ranges);

} // namespace BaitPhysics
