#pragma once

#include <QString>

/** One ingredient consumed by a committed batch. */
struct BatchItem
{
    /** Catalog index at commit. */
    int ingredientIndex = 0;
    QString ingredientId;
    /** Ingredient name at commit. */
    QString ingredientName;
    /** Grams used in the batch. */
    double amount = 0.0;
    /** Cost of that amount. */
    double cost = 0.0;
};
