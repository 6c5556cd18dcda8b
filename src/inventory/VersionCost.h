#pragma once

#include "analysis/metrics/RecipeFigures.h"
#include "core/RecipeLine.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

struct InventoryIngredientRow;
struct InventoryRowLookup;
struct Recipe;
struct RecipeVersion;
struct RecipeVersionSnapshot;

/** Which prices a version's cost is worked out at. */
enum class VersionCostPrices {
    /** A draft: the inventory as it is now. */
    Today,
    /** A locked version: the prices kept with it when it was priced, eggs included. */
    Stored,
    /** A locked version from a file that kept no prices: today's, and the words say so. */
    TodayNoneStored,
};

/** Where a version's prices come from: its lock and the prices kept with it. */
struct VersionPriceSource
{
    bool locked = false;
    /** When the version was locked: the prices kept are the ones it was made at. */
    QDateTime lockedAtUtc;
    /** One price per inventory row at the version's pricing; may be null or empty. */
    const QList<RecipeCostLine> *storedLines = nullptr;
    /** The price of one egg at that pricing; none in files written before it was kept. */
    std::optional<double> storedEggCostPerUnit;
};

/** The cost of one kilogram of a version's dry mix, eggs and liquids included, and the prices it is at. */
struct VersionCost : RecipeCost
{
    VersionCostPrices prices = VersionCostPrices::Today;
    /** The price per gram or millilitre each line is costed at, in line order; 0 for a line without one. */
    QList<double> unitPrices;
    /** The price of one egg the eggs are costed at. */
    double eggCostPerUnit = 0.0;
    /** The date of the prices for `Stored`; invalid when the file kept none. */
    QDateTime pricedAtUtc;
};

VersionPriceSource versionPriceSource(const RecipeVersion &version);
VersionPriceSource versionPriceSource(const Recipe &recipe);
VersionPriceSource versionPriceSource(const RecipeVersionSnapshot &snapshot);

/**
 * The one cost of a version per kilogram of dry mix. A locked version with
 * prices kept is costed at them (each line at its row's kept price, the eggs at
 * the kept egg price, today's when the file kept none); any other version at
 * `rows` as they are now and `todaysEggCostPerUnit`. Lines resolve to rows by
 * `resolveRecipeIngredient` over `rows` and `lookup` (a locked version's line
 * whose row is gone is found in its kept prices by catalog index, else name).
 * A line without a price, or at a price of 0 (stock nobody priced), makes the
 * cost incomplete: its total is then the priced lines and eggs only. Pure.
 */
VersionCost versionCost(const QList<RecipeLine> &lines, double eggsPerKg, const VersionPriceSource &source,
                        const QList<InventoryIngredientRow> &rows, InventoryRowLookup &lookup,
                        double todaysEggCostPerUnit);

/** `versionCost` of a snapshot's lines and eggs over `rows`, with a lookup of its own. */
VersionCost versionCost(const RecipeVersionSnapshot &snapshot, const QList<InventoryIngredientRow> &rows,
                        double todaysEggCostPerUnit);

/**
 * Which prices `cost` is at, as a user reads it beside the figure: "at today's
 * prices", "at the prices of <date>" (the date in `locale`'s short format), or
 * that the version kept none and today's are used.
 */
QString versionCostPricesText(const VersionCost &cost, const QLocale &locale);

/** "€ 1.74 / kg" (or the batch's money when `perKilogram` is false) and, after a line break, its prices' words. */
QString versionCostText(const VersionCost &cost, double amount, bool perKilogram, const QString &currency,
                        int precision, const QLocale &locale);
