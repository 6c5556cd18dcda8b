#pragma once

#include "core/DisplayLanguage.h"
#include "core/RecipeLineType.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Ingredient;
struct InventoryIngredientRow;

/**
 * How well a query names an ingredient, for listing matches best first. A plain
 * sum of points: exact id, alias and name hits dominate, then a name holding every
 * word of the query as a whole word, then a hit in the search text, and product-form rules raise or lower the liquid, powder, extract
 * and hydrolysate variants of one raw material by the words of the query. 0 for
 * an empty query; may be negative. No tie-break of its own: callers keep their
 * own order among equal scores. A pure function of its inputs and the name
 * tables, so callers compute it once per query and row and cache it.
 */
namespace IngredientSearch {

/** A query normalised once for many rows. */
struct PreparedQuery
{
    /** The normalised query (`normalizeSearchText`). */
    QString text;
    /** Its search key (`normalizeSearchKey`). */
    QString key;
    /** Its words (`queryTokens`). */
    QStringList tokens;
};

/** `query` normalised, keyed and split. */
PreparedQuery prepareQuery(const QString &query);

/**
 * What the score reads of one ingredient, derived once and reused for every
 * query: the normalised id, name, display name and aliases, the physical form
 * and the normalised search text. Valid while the language it was made for and the
 * ingredient stay as they were.
 */
struct RelevanceSubject
{
    QString id;
    QString normalizedId;
    QString idKey;
    QString normalizedName;
    QString normalizedDisplayName;
    QStringList aliasTexts;
    QStringList aliasKeys;
    /** The words of the normalised name and display name, each once. */
    QStringList nameWords;
    bool liquidForm = false;
    QString searchText;
};

/** The subject of an ingredient id, name, physical form and search text, with its names and aliases in `language`. */
RelevanceSubject relevanceSubject(const QString &id, const QString &name, std::optional<RecipeLineType> form,
                                  const QString &searchText, const DisplayLanguage &language);

/** The score of a prepared query for a prepared subject (same points as `relevanceScore`). */
double relevanceScore(const RelevanceSubject &subject, const PreparedQuery &query);

/** `matchesQuery` for a search text that is normalised already and a prepared query. */
bool matchesPreparedQuery(const QString &normalizedSearchText, const PreparedQuery &query);

/**
 * The score of `query` for the ingredient `id` (case as stored), `name`, its
 * physical form and its search text (from `searchTextForIngredient` or
 * `searchTextForInventoryRow`).
 */
double relevanceScore(const QString &id, const QString &name, std::optional<RecipeLineType> form,
                      const QString &searchText, const QString &query, const DisplayLanguage &language);

/** `relevanceScore` with the ingredient's id, name and physical form. */
double relevanceForIngredient(const Ingredient &ingredient, const QString &searchText, const QString &query,
                              const DisplayLanguage &language);

/** `relevanceScore` with the row's id (else its lookup key), name and physical form. */
double relevanceForInventoryRow(const InventoryIngredientRow &row, const QString &searchText,
                                const QString &query, const DisplayLanguage &language);

} // namespace IngredientSearch
