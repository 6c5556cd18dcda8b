#pragma once

#include "core/RecipeLineType.h"

#include <QString>
#include <QStringList>

#include <optional>

/** One ingredient line of a committed production run. */
struct ProductionRecordItem
{
    /** Catalog index at commit. */
    int ingredientIndex = -1;
    QString name;
    /**
     * The recipe line's kind at commit; none when the record names no known
     * kind (stored as an empty word), and a label rebuilt from the record asks
     * the stock row then.
     */
    std::optional<RecipeLineType> type;
    /** Planned grams per kilogram of dry mix. */
    double gramsPerKg = 0.0;
    /** Grams deducted for the batch. */
    double totalGramsUsed = 0.0;
    /**
     * What one unit of the ingredient cost this batch (a unit price, not the
     * line cost): the lots it drew on at their own prices, averaged over the
     * grams used; the item's cost where it has no lots.
     */
    double costAtProduction = 0.0;
    /** The raw-material lots the line drew on, as a person knows them (supplier or own lot number). */
    QStringList lotsUsed;
};
