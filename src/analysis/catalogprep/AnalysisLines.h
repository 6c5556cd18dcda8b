#pragma once

#include "core/OptionalNumber.h"

#include <QString>

#include <utility>

struct Recipe;
struct RecipeLine;

/** Result of scaling a recipe's dry lines to one kilogram. */
struct DryKilogramNormalization
{
    /** Grams of the dry lines before scaling. */
    double drySum = 0.0;
    /** Factor applied to the dry lines; 1 when nothing was scaled. */
    double factor = 1.0;
    bool normalized = false;
};

/*
 * The per-kilogram analysis copy of a recipe: lines of one ingredient and kind
 * merged, dry lines scaled to 1000 g.
 */
namespace RecipeMath {

/**
 * A copy of `recipe` whose lines of the same ingredient (preferred canonical
 * id, else catalog index) and the same kind are merged into the first of them.
 * Lines without id and index are never merged; a recipe with at most one line
 * is copied unchanged.
 */
Recipe buildAnalysisLines(const Recipe &recipe);

/**
 * What `buildAnalysisLines` merges a line on: its preferred canonical id (else
 * "idx:" and its catalog index) and its kind's stored word. Lines merge when
 * both parts are equal; a line with an empty first part merges with none.
 */
std::pair<QString, QString> analysisMergeKey(const RecipeLine &line);

/**
 * Whether `line` belongs to the dry mix, which every per-kilogram figure is read
 * against: the one rule for it, so that no two figures of a recipe's dry mass differ.
 */
bool isDryLine(const RecipeLine &line);

/**
 * Sum of the grams of the dry lines (`isDryLine`); 0 for a recipe without lines.
 * The one dry sum: every figure, check and mutation reads the dry mass here. A
 * negative or non-numeric stored amount counts 0 (`nonNegativeAmount`), as the
 * physical model counts it, so that no two figures of one recipe's dry mass differ.
 */
double dryGramsOfRecipe(const Recipe &recipe);

/**
 * True when `total` is positive, finite and more than 0.5 g away from 1000 g:
 * the deviation worth telling the user about.
 */
bool dryTotalDeviatesFromKilogram(double total);

/**
 * How far, in grams, a dry total may lie from 1000 g before it is a fault the
 * user must see rather than a rounding of the amounts typed: 2 % of the basis.
 * Amounts rounded to whole grams over a dozen lines stay well inside it; a
 * mix of 1,050 g, which the analysis silently scales by 5 %, does not.
 */
inline constexpr double kDryTotalFarTolerance_g = 20.0;

/**
 * True when `total` is positive, finite and more than `kDryTotalFarTolerance_g`
 * away from 1000 g (for example a slip of 99,999 g for 9.9 g). An empty mix (0)
 * is not far: there is nothing to warn about yet.
 */
bool dryTotalFarFromKilogram(double total);

/**
 * How many times its ingredient's usage range a line's amount may reach past it,
 * over the top or under the bottom, before it is a fault the user must see: a
 * factor of two. Inside it lie a recipe's deliberate choices (a flavour at the
 * top of its range and a little more, half the usual dose of a costly additive);
 * past it lie the slips of a unit or a decimal place, such as 900 ml of a liquid
 * used at 0.5–6 % of the dry mix, where the factor is fifteen.
 */
inline constexpr double kUsageRangeFarFactor = 2.0;

/**
 * True when `amount_gPerKg`, a line's amount per kilogram of dry mix, lies far
 * outside its ingredient's usage range (`usageMin_pct`, `usageMax_pct`, percent
 * of the dry mix): above `kUsageRangeFarFactor` times a positive maximum, or,
 * for a positive amount, under a positive minimum divided by it. A bound that is
 * absent, not positive or not finite says nothing; an amount of 0 (a line not
 * yet filled in) or one not finite is never far.
 */
bool amountFarOutsideUsageRange(double amount_gPerKg, const OptionalNumber &usageMin_pct,
                                const OptionalNumber &usageMax_pct);

/**
 * The share of the 1000 g basis that a dry total matches, 0..1: 1 within the
 * 0.5 g of `dryTotalDeviatesFromKilogram`, otherwise 1 − |total − 1000| / 1000
 * (0 from 2000 g up); 1 for a total that is not positive or not finite.
 */
double dryTotalKilogramMatch(double total);

/**
 * Scales the dry lines of `recipe` in place so that they sum to 1000 g (any
 * deviation above 1e-12 g); other lines are never scaled. A null recipe or a
 * dry sum that is zero, negative or not finite leaves everything unchanged.
 */
DryKilogramNormalization normalizeDryToKilogram(Recipe *recipe);

} // namespace RecipeMath
