#pragma once

#include <QString>

/** One change the optimizer suggests for a recipe, with the scores it expects. */
struct OptimizationSuggestion
{
    /** What to do: "reduce", "add", "increase" or another word. */
    QString action;
    /** The name the recipe line carries (its id when the line has none). */
    QString ingredientName;
    /** The line's catalog id, empty for a line without one; names the ingredient in the interface language. */
    QString ingredientId;
    /** Amount of the change, grams per kilogram of dry mix. */
    double grams = 0.0;
    /** The goal the change serves. */
    QString goal;
    /** Short explanation shown with the change. */
    QString note;
    /** Predicted score minus baseline score. */
    double scoreImpact = 0.0;
    /** The score the optimizer started from (display score, or the shelf score of a shelf-stable boilie run). */
    double baselineScore = 0.0;
    /** The score of the optimized recipe. */
    double predictedScore = 0.0;
    /** Predicted score minus baseline score; the same value as `scoreImpact`. */
    double predictedDelta = 0.0;
};
