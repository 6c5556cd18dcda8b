#pragma once

#include <QString>

#include <optional>

/**
 * Number texts of the recipe editor's cells. Plain C-locale digits, because the
 * cells show technical ranges that are compared across languages.
 */
namespace RecipeNumberFormat {

/**
 * "0" when |x| ≤ 1e-12; the whole number when x is one (fuzzy compare);
 * otherwise four decimals with trailing zeros and a trailing point removed; written as
 * the interface language writes numbers (displayNumber).
 */
QString formatCompactNumber(double x);

/** "lo – hi" (en dash between blanks), smaller value first; "—" when both are ~0. */
QString formatNumberRange(double a, double b);

/**
 * "—" when both bounds are absent; a single bound stands for both ends;
 * otherwise `formatNumberRange`.
 */
QString formatOptionalRange(std::optional<double> min, std::optional<double> max);

} // namespace RecipeNumberFormat
