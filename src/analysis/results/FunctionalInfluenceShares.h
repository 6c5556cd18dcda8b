#pragma once

#include "analysis/results/RecipeCompositionInsight.h"

#include <QList>

/**
 * Each analysed line's part of the recipe's whole functional influence, in percent: the
 * influence values of `RecipeCompositionInsight::ingredientShares` (each capped on its own, so
 * they add up to any sum) divided by their sum. Every text that says how much of the recipe's
 * influence a line drives reads these, so the shares shown add up to 100 % of one named whole.
 * Same keys and order as `influence`; empty when the values add up to 0 or less.
 */
QList<InsightShare> functionalInfluenceShares(const QList<InsightShare> &influence);
