#pragma once

struct Recipe;

/*
 * The dry and non-dry gram sums of a recipe's lines, which the workability and the
 * hydration figures both start from. Like the rest of the physical model, a negative or non-numeric amount
 * counts 0. Pure functions, safe on any thread.
 */
namespace RecipeMath {

/** Sum of the grams of the dry lines. */
double dryGramsOfLines(const Recipe &recipe);

/** Sum of the grams of the lines that are not dry. */
double nonDryGramsOfLines(const Recipe &recipe);

} // namespace RecipeMath
