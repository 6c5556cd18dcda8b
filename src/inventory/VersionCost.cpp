/*
 * Costs one kilogram of a version and words the prices behind the figure. The `versionPriceSource`
 * overloads reduce three kinds of version to one shape, the lock and the kept prices. From that
 * shape `versionCost` settles on a single price basis, prices the lines one by one and then adds
 * the eggs. The text functions only read the finished cost, so the basis chosen there also decides
 * the words.
 */
#include "inventory/VersionCost.h"

#include "core/DisplayDate.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "inventory/RecipeIngredientResolution.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Holds no data: it gives the free functions here a `tr` in the translation context `VersionCost`,
// the name existing translations are filed under.
struct VersionCostWords
{
    Q_DECLARE_TR_FUNCTIONS(VersionCost)
};

/** The kept price of `line`: by its row's catalog index now, else its own index, else its name. */
const RecipeCostLine *keptLinePrice(const RecipeLine &line, const InventoryIngredientRow *row,
                                const QList<RecipeCostLine> &kept)
{
    const int index = row ? row->ingredientIndex : line.ingredientIndex;
    const auto byIndex = std::find_if(kept.cbegin(), kept.cend(), [index](const RecipeCostLine &entry) {
        // The `index >= 0` test keeps a line without a catalog index from matching a kept entry
        // that has a negative index too.
        return index >= 0 && entry.ingredientIndex == index;
    });
    if (byIndex != kept.cend())
        return &*byIndex;
    const QString name = normalizeIngredientName(row ? row->name : line.name);
    const auto byName = std::find_if(kept.cbegin(), kept.cend(), [&name](const RecipeCostLine &entry) {
        // An empty name matches nothing; otherwise a nameless line would take the price of the
        // first nameless entry.
        return !name.isEmpty() && normalizeIngredientName(entry.ingredientName) == name;
    });
    return byName != kept.cend() ? &*byName : nullptr;
}

} // namespace

VersionPriceSource versionPriceSource(const RecipeVersion &version)
{
    // The result points at the version's own `costLines` without copying them, so it may be used
    // only while that version lives.
    return {version.isLocked, version.lockedAt, &version.costLines, version.pricedEggCostPerUnit};
}

VersionPriceSource versionPriceSource(const Recipe &recipe)
{
    return {recipe.versionLocked, recipe.versionLockedAt, &recipe.costLines, recipe.pricedEggCostPerUnit};
}

VersionPriceSource versionPriceSource(const RecipeVersionSnapshot &snapshot)
{
    return {snapshot.isLocked, snapshot.lockedAt, &snapshot.costLines, snapshot.pricedEggCostPerUnit};
}

VersionCost versionCost(const QList<RecipeLine> &lines, double eggsPerKg, const VersionPriceSource &source,
                        const QList<InventoryIngredientRow> &rows, InventoryRowLookup &lookup,
                        double todaysEggCostPerUnit)
{
    VersionCost cost;
    // A locked version is what was made: it keeps the prices it was made at, so a later price
    // change of the stock moves the drafts' cost, never the cost of what was produced.
    const bool kept = source.storedLines && !source.storedLines->isEmpty();
    // The lock decides first: a draft with kept prices is still costed at today's, and a locked
    // version with an empty list becomes `TodayNoneStored`.
    cost.prices = !source.locked ? VersionCostPrices::Today
                  : kept         ? VersionCostPrices::Stored
                                 : VersionCostPrices::TodayNoneStored;
    if (cost.prices == VersionCostPrices::Stored)
        cost.pricedAtUtc = source.lockedAtUtc;
    cost.unitPrices.reserve(lines.size());
    // A dry line of 200 g per kg at 0.004 per gram adds 0.80 to `dryCost`; a line of another type
    // adds to `liquidCost`.
    for (const RecipeLine &line : lines) {
        const InventoryIngredientRow *row = resolveRecipeIngredient(line, rows, lookup);
        double price = 0.0;
        if (cost.prices == VersionCostPrices::Stored) {
            // A line missing from the kept prices gets 0, not its row's present price, so one
            // total never mixes ingredient prices of two dates.
            const RecipeCostLine *entry = keptLinePrice(line, row, *source.storedLines);
            price = entry ? entry->costPerUnit : 0.0;
        } else if (row) {
            price = row->costPerUnit;
        }
        // Appended before the skip below, so `unitPrices[i]` belongs to `lines[i]` even for
        // unpriced lines.
        cost.unitPrices.append(price > 0.0 ? price : 0.0);
        // Stock without a cost (the example stock of a first start, a row whose price was never
        // entered) is a price nobody knows, not a free ingredient: a total of the priced lines alone
        // would pass the eggs' cost off as the recipe's.
        if (!(price > 0.0)) {
            cost.complete = false;
            continue;
        }
        (line.type == RecipeLineType::Dry ? cost.dryCost : cost.liquidCost) += price * line.gramsPerKg;
    }
    // A kept egg price of 0 still counts as kept and is not replaced by today's.
    const double eggPrice = cost.prices == VersionCostPrices::Stored && source.storedEggCostPerUnit
                                ? *source.storedEggCostPerUnit
                                : todaysEggCostPerUnit;
    cost.eggCostPerUnit = eggPrice > 0.0 ? eggPrice : 0.0;
    // At 0.25 an egg, 18 eggs per kg add 4.50.
    if (eggPrice > 0.0 && eggsPerKg > 0.0)
        cost.eggCost = eggPrice * eggsPerKg;
    cost.totalCost = cost.dryCost + cost.liquidCost + cost.eggCost;
    return cost;
}

VersionCost versionCost(const RecipeVersionSnapshot &snapshot, const QList<InventoryIngredientRow> &rows,
                        double todaysEggCostPerUnit)
{
    // The lookup is built anew on each call; to cost many versions over the same rows, build one
    // and use the other overload.
    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    return versionCost(snapshot.items, snapshot.eggsPerKg, versionPriceSource(snapshot), rows, lookup,
                       todaysEggCostPerUnit);
}

QString versionCostPricesText(const VersionCost &cost, const QLocale &locale)
{
    switch (cost.prices) {
    case VersionCostPrices::Today:
        return VersionCostWords::tr("at today's prices");
    case VersionCostPrices::Stored:
        if (!cost.pricedAtUtc.isValid())
            return VersionCostWords::tr("at the prices it was made at");
        // The day is taken after the change to local time: 23:30 UTC on 1 May reads as 2 May at
        // UTC+2.
        return VersionCostWords::tr("at the prices of %1")
            .arg(displayDate(cost.pricedAtUtc.toLocalTime().date(), locale));
    case VersionCostPrices::TodayNoneStored:
        break;
    }
    return VersionCostWords::tr("at today's prices (its own prices were not kept)");
}

QString versionCostText(const VersionCost &cost, double amount, bool perKilogram, const QString &currency,
                        int precision, const QLocale &locale)
{
    // `amount` is printed as given and `cost` supplies only the words, so the caller must take
    // both from the same costing.
    const QString money = formatCurrencyAmount(amount, currency, precision);
    return VersionCostWords::tr("%1\n%2")
        .arg(perKilogram ? VersionCostWords::tr("%1 / kg").arg(money) : money, versionCostPricesText(cost, locale));
}
