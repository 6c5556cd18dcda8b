#pragma once

#include <QString>

/** One change the optimizer suggests for a recipe. */
struct OptimizationSuggestion
{
    /** What to do: "reduce", "add", "increase" or another word. */
    QString action;
    QString ingredientName;
    /** Amount of the change, grams per kilogram of dry mix. */
    double grams = 0.0;
    /** The goal the change serves. */
    QString goal;
    /** Short explanation shown with the change. */
    QString note;
};
