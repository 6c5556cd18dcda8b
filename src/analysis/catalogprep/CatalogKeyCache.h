#pragma once

#include <QList>
#include <QString>

struct Ingredient;

/*
 * Canonical keys of catalog ids and names for the linear lookups of the
 * physical model. Every lookup used to canonicalise the whole catalog again;
 * the keys are now remembered per thread by catalog position and recomputed
 * whenever the text at that position differs from the one they were made
 * from, so an edited or reordered catalog never sees a stale key. Results are
 * exactly those of computing the key on the spot.
 */
namespace CatalogKeyCache {

/** canonicalIngredientKey of the id of catalog entry `index` (0 <= index < size). */
QString idKey(const QList<Ingredient> &catalog, qsizetype index);

/** canonicalIngredientKey of the name of catalog entry `index`. */
QString nameKey(const QList<Ingredient> &catalog, qsizetype index);

/** RecipeMath::stripNonAlphanumeric of the name of catalog entry `index`. */
QString nameWords(const QList<Ingredient> &catalog, qsizetype index);

} // namespace CatalogKeyCache
