#pragma once

#include <QString>

/**
 * The one comparison key of ingredient ids and names: runs of lower-case
 * letters and digits joined by single "_". Dash-like characters count as "-",
 * parenthesised remarks are removed, white space, "-" and "_" become one "_",
 * everything else is dropped. Two texts denote the same ingredient exactly when
 * their keys are equal; an empty key means "no identity".
 *
 * Pure and thread-safe; computed on every call (no cache).
 */
QString canonicalIngredientKey(const QString &text);

namespace RecipeMath {

/**
 * Plain word form of a name: lower-case ASCII letters and digits in words
 * separated by single spaces. Only for word-by-word name matching; it is not an
 * identity key and must never be compared with a canonical key.
 */
QString stripNonAlphanumeric(const QString &text);

} // namespace RecipeMath
