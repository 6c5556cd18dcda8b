#pragma once

#include <QList>
#include <QStringList>

struct InventoryIngredientRow;
struct OptimizationChange;
struct OptimizationSuggestion;
struct RequiredIngredient;

/*
 * The lists a result shows besides its changes: the ingredients applying it needs
 * (with their stock flag) and the added ingredients the inventory lacks. Keys are
 * canonical ingredient keys; the suggestions themselves come from
 * `BaseOptimizer::buildSuggestions`.
 */

/**
 * One entry per distinct key of the "add", "replace" and "increase" suggestions
 * (trimmed, any case), in order; in stock when an inventory row's name key or
 * (non-blank) id key equals it.
 */
QList<RequiredIngredient> buildRequiredIngredients(const QList<OptimizationSuggestion> &suggestions,
                                                   const QList<InventoryIngredientRow> &inventoryRows);

/**
 * The ingredient texts of the "add" changes whose key no inventory row holds (by
 * name or id key), exact repeats dropped; empty keys never count as missing.
 */
QStringList missingIngredientNames(const QList<OptimizationChange> &changes,
                                   const QList<InventoryIngredientRow> &inventoryRows);
