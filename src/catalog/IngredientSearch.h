#pragma once

#include "core/DisplayLanguage.h"
#include "core/OptionalNumber.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InventoryIngredientRow;

/**
 * Search texts of catalog ingredients and inventory rows, and the query match.
 *
 * A search text is one lower-case string of distinct terms: ids, names in the
 * interface language and in translation, aliases, category words, descriptive
 * texts, foreign synonyms of key words and keyword groups derived from the
 * nutrition and behaviour values. A query matches when it occurs whole, or when
 * each of its words occurs somewhere. Building a text is costly (translations,
 * aliases, registry look-ups), so callers cache it per row or per cache key.
 * Search texts use the category registry and are built on the GUI thread.
 */
namespace IngredientSearch {

/**
 * Lower-cased and trimmed; every run of "_", "-", "/", "|", "," and ";" becomes a
 * space and every white-space run one space. The result never holds "_".
 */
QString normalizeSearchText(const QString &text);

/** The normalised text with each space replaced by "_". */
QString normalizeSearchKey(const QString &text);

/** Space-separated words of the normalised query; empty for a blank query. */
QStringList queryTokens(const QString &query);

/**
 * Whether `query` finds `searchText`: an empty normalised query matches; else the
 * query occurs as a whole, or every one of its words occurs (case-sensitive
 * substring tests on the normalised texts).
 */
bool matchesQuery(const QString &searchText, const QString &query);

/** Foreign-language synonyms of one English key word; empty for any other word. */
QStringList synonymGroups(const QString &word);

/** Appends the normalised `term` unless it is empty or already in `taken`. */
void addUniqueTerm(QStringList &terms, QSet<QString> &taken, const QString &term);

/** `addUniqueTerm` of the term, then of the synonyms of each of its words. */
void addTermWithSynonyms(QStringList &terms, QSet<QString> &taken, const QString &term);

/**
 * Keyword groups derived from values: protein and fat in percent, the others 0..1.
 * Each group adds its plain words always and its graded words when the value
 * crosses the group's thresholds (see the .cpp table).
 */
void nutritionKeywordGroups(QStringList &terms, QSet<QString> &taken, const OptionalNumber &protein,
                            const OptionalNumber &fat, const OptionalNumber &digestibility,
                            const OptionalNumber &solubility, const OptionalNumber &binding,
                            const OptionalNumber &secondBinding, const OptionalNumber &attraction,
                            const OptionalNumber &oilContent, bool humectant, bool oil,
                            double buoyancyFactor);

/**
 * Keyword groups triggered by words already in `collected` (the terms so far,
 * joined with spaces); terms added by one group do not trigger another.
 */
void textKeywordGroups(QStringList &terms, QSet<QString> &taken, const QString &collected);

/** The search text of a catalog ingredient, with its names and aliases in `language`. */
QString searchTextForIngredient(const Ingredient &ingredient, const DisplayLanguage &language);

/** The search text of an inventory row (keyed by its id, else its lookup key). */
QString searchTextForInventoryRow(const InventoryIngredientRow &row, const DisplayLanguage &language);

/**
 * Cache key of a catalog ingredient's search text: changes whenever an input that
 * shapes the text's words changes (id, name, category, form, protein, fat,
 * digestibility, tags, aliases, reference id); descriptions and notes do not count.
 */
QString ingredientCacheKey(const Ingredient &ingredient, const DisplayLanguage &language);

/** Cache key of an inventory row's search text. */
QString inventoryRowCacheKey(const InventoryIngredientRow &row, const DisplayLanguage &language);

} // namespace IngredientSearch

/**
 * The ids of the catalog rows at `indices`, trimmed, in order, each once (compared
 * ignoring case; the first spelling wins). Indices outside the catalog and blank
 * ids are skipped.
 */
QStringList uniqueCatalogIdsForIndices(const QList<Ingredient> &catalog, const QList<int> &indices);
