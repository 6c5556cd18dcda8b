#pragma once

struct Recipe;

/*
 * The non-dry gram sum of a recipe's lines, which the workability and the hydration
 * figures start from beside the dry sum (`RecipeMath::dryGramsOfRecipe`). Like the
 * dry sum, a negative or non-numeric amount counts 0. A pure function, safe on any thread.
 */
namespace RecipeMath {

/** Sum of the grams of the lines that are not dry (`isDryLine`). */
double nonDryGramsOfLines(const Recipe &recipe);

} // namespace RecipeMath
