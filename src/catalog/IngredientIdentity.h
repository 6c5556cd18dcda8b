#pragma once

#include <QString>
#include <QStringList>

class CatalogIdKeys;

/**
 * Identity keys of ingredients: the two constant alias tables, the generic family
 * names and the candidate lookup keys derived from an id or a name. Everything
 * here is a pure function of its arguments and the constant tables, safe to call
 * from any thread. Catalog-aware operations (kind compatibility, resolution) are
 * in IngredientResolution.h; the per-catalog key index in IngredientKeyIndex.h.
 *
 * The alias tables only rename legacy ids: no table key is an id of a built-in
 * catalog row, and every target is one. Callers that hold a catalog apply them
 * through its id keys (`CatalogIdKeys`, part of every IngredientKeyIndex), which
 * also refuse an alias whose source is a row of that catalog or whose target is not.
 */
namespace IngredientIdentity {

/**
 * Preferred catalog id of the text's canonical key, or the key itself when the
 * table has no entry; empty for an empty key.
 */
QString preferredCanonicalId(const QString &text);

/** `preferredCanonicalId` of a text whose canonical key is `key` already (non-empty). */
QString preferredCanonicalIdOfKey(const QString &key);

/** Target of the text's canonical key in the proven-alias table, or empty. */
QString provenAliasId(const QString &text);

/**
 * The id's canonical key, then the canonical key of its proven alias target when
 * that is non-empty and different. Empty texts are left out.
 */
QStringList exactIdKeys(const QString &id);

/**
 * The proven alias target of the id when it may be applied in `catalog`: no row
 * has the id's key as its own id, and a row has the target. Empty otherwise.
 */
QString applicableProvenAliasId(const QString &id, const CatalogIdKeys &catalog);

/** Whether the text's canonical key names a product family (fish_meal, whey, ...). */
bool isGenericFamilyName(const QString &text);

/**
 * Candidate lookup keys of a text, most specific first: the preferred id, the
 * canonical key, (with `withWordOrderVariant`) its words sorted, the soy-flour
 * alias, up to four prefix keys and the pop-up base mix key. Empty for a text
 * without identity; no key appears twice.
 */
QStringList candidateKeys(const QString &text, bool withWordOrderVariant);

/**
 * `candidateKeys` for use with one catalog: the preferred id is added only when
 * no row of `catalog` has the text's key as its id and a row has the target.
 */
QStringList candidateKeys(const QString &text, bool withWordOrderVariant,
                          const CatalogIdKeys &catalog);

/** `candidateKeys` with the word-order variant. */
QStringList candidateKeysWithFamily(const QString &text);

/** `candidateKeys` without the word-order variant. */
QStringList candidateKeysExact(const QString &text);

/**
 * The key itself and at most three shorter prefixes, each cut at the last "_" of
 * the previous one.
 */
QStringList prefixKeys(const QString &key);

/** Appends the pop-up base mix id to `keys` when `key` contains "popup" and "base". */
void popupBaseMixKeys(QStringList &keys, const QString &key);

/** Candidate keys of the id, then those of the name when it differs (variant on). */
QStringList candidateKeysForIdAndName(const QString &id, const QString &name);

/** `candidateKeysForIdAndName` with the alias check against `catalog`. */
QStringList candidateKeysForIdAndName(const QString &id, const QString &name,
                                      const CatalogIdKeys &catalog);

/** As `candidateKeysForIdAndName` without the word-order variant. */
QStringList exactKeysForIdAndName(const QString &id, const QString &name);

/** True when both lists are non-empty and some key of `keysB` is in `keysA`. */
bool sharesAnyKey(const QStringList &keysA, const QStringList &keysB);

/** Length in UTF-16 code units of the longest key in both lists; 0 when none. */
int longestSharedKeyLength(const QStringList &keysA, const QStringList &keysB);

/**
 * Score of a catalog candidate: 100 per shared key character, plus 100000 when
 * the display names have the same canonical key and 5000 when the kinds are
 * compatible.
 */
int candidateScore(const QStringList &keysA, const QString &nameA, const QStringList &keysB,
                   const QString &nameB, bool kindCompatible);

/**
 * Appends `text` to `list` unless it is empty or already present (exact,
 * case-sensitive comparison).
 */
void appendIfAbsent(QStringList &list, const QString &text);

/** The canonical id every pop-up base mix text is grouped under. */
inline constexpr const char *kPopupBaseMixId = "popup_plain_base_mix";

} // namespace IngredientIdentity
