#pragma once

#include "core/BaitType.h"

#include <QMap>
#include <QString>

/** Inputs of the boilie porosity, as the aggregation has them. */
struct PorosityInputs
{
    /** Binding score 0..1. */
    double binding = 0.0;
    /** Hardness score 0..1. */
    double hardness = 0.0;
    /** Water-absorption value of the aggregation. */
    double waterAbsorption = 0.0;
    /** Density of the physics estimate (0 without one); only traced. */
    double densityRaw = 0.0;
    /** Oil intensity 0..1. */
    double oil = 0.0;
    double dryGrams = 0.0;
    /** Role group grams ("birdfood", "cereal", "fiber", "binder", "soluble"); absent reads 0. */
    QMap<QString, double> roleGroups;
    double birdfoodCategoryWeight = 0.0;
    double nutSeedCategoryWeight = 0.0;
};

/** The porosity of a bait and its rating text. */
struct PorosityEstimate
{
    double score = 0.0;
    QString rating;
};

namespace RecipeInsightsService {

/**
 * How open the boiled matrix is, 0..1: coarse birdfood, cereal and fibre open
 * it, binding, binders, hardness and oil seal it.
 */
double porosityValue(const PorosityInputs &inputs);

/**
 * "None" below 0.15, "Low" below 0.3, "Medium" below 0.5, "High" below 0.75, else "Very High",
 * translated as the matrix openness's words ("matrix openness band").
 */
QString porosityRating(double porosity);

/**
 * Porosity of a recipe analysed as `baitType`: 0 with an empty rating for
 * pop-ups and wafters (1, 2), else the value and its rating. Writes the
 * "[POROSITY_TRACE]" line when "QVN_DEBUG_POROSITY" is set.
 */
PorosityEstimate estimatePorosity(const PorosityInputs &inputs, const QString &recipeName, BaitType baitType);

} // namespace RecipeInsightsService
