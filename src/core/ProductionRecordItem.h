#pragma once

#include <QString>

/** One ingredient line of a committed production run. */
struct ProductionRecordItem
{
    /** Catalog index at commit. */
    int ingredientIndex = -1;
    QString name;
    /** Line kind: "dry", "liquid" or "flavour". */
    QString type;
    /** Planned grams per kilogram of dry mix. */
    double gramsPerKg = 0.0;
    /** Grams deducted for the batch. */
    double totalGramsUsed = 0.0;
    /** The ingredient's cost per unit before the deduction (a unit price, not the line cost). */
    double costAtProduction = 0.0;
};
