#pragma once

#include "catalog/IngredientTranslation.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct Ingredient;

/** How `displayNameForMode` picks between a given name and the catalog name. */
enum class IngredientNameMode {
    Automatic = 0, ///< the user's own name when it is custom, else the catalog name
    PreferGiven = 1, ///< any non-empty given name
    Localized = 2, ///< always the catalog name in the effective language
};

/**
 * Display names and aliases of ingredients in the interface language, from the
 * compiled-in resources ":/data/translations_<code>.json". Process-wide: the tables
 * load once per language on first use, and every function may be called from the
 * GUI thread and from background analysis jobs at the same time.
 *
 * The language is the one the session chose (`setInterfaceLanguage`; "system"
 * or empty means the system locale); the `…In` forms take it from the caller's
 * request, and the tables of such another language stay loaded beside. The platform setting
 * "ingredients.forceEnglish" (organisation "Quorvane", application "QVN") shows
 * English names whatever the language.
 */
namespace IngredientNameLocalizer {

/** Name to show for a catalog row: the user's own name when it is custom or user-added. */
QString displayName(const Ingredient &ingredient);

/**
 * As `displayName`, with the catalog name in `language` ("de", "pl" …) rather
 * than the interface language; empty or "system" is the interface language.
 * Force-English still wins. For texts built for a request that names its language.
 */
QString displayNameIn(const Ingredient &ingredient, const QString &language);

/**
 * Name to show for an id and a stored name: a custom name is kept, else the
 * catalog name. A stored name that is one of the id's built-in aliases (as the
 * built-in recipes name some lines) is no custom name here.
 */
QString displayNameFor(const QString &id, const QString &name);

/** Whether `name` is one of the built-in aliases of `id` in the interface language or English. */
bool isBuiltInAlias(const QString &id, const QString &name);

/** Name to show by `mode`; an unknown mode value acts as `Automatic` (see `displayNameFor`). */
QString displayNameForMode(const QString &id, const QString &name, IngredientNameMode mode);

/** As above, in `language` (see `displayNameIn`). */
QString displayNameForMode(const QString &id, const QString &name, IngredientNameMode mode, const QString &language);

/**
 * Catalog name of the ingredient in the effective language, falling back to the
 * English name, then the trimmed `fallback`, then the bare id.
 */
QString translatedName(const QString &id, const QString &fallback);

/** As `translatedName`, in `language` (see `displayNameIn`). */
QString translatedNameIn(const QString &id, const QString &fallback, const QString &language);

/**
 * The translation record stored under the normalised `key` in the interface
 * language, else in English; false (and `entry` untouched) when neither has one.
 * Reads the tables already loaded for names, so no file is read again.
 */
bool translationEntry(const QString &key, IngredientTranslation *entry);

/** Whether `name` is the user's own name rather than the built-in or English one. */
bool isUserCustomName(const QString &id, const QString &name);

/**
 * Whether `description` is the user's own text rather than the built-in English
 * description of the id (compared with blanks collapsed); an empty text is not
 * custom, and any text of an id without a built-in description is.
 */
bool isUserCustomDescription(const QString &id, const QString &description);

/** Search aliases of the id: local ones, then English ones (no duplicates). Cached. */
QStringList aliases(const QString &id);

/** The aliases as one search text: separators to spaces, sorted, joined with "|". */
QString aliasTokens(const QString &id);

/** Limits of one translation file; the English one takes about 90 KiB. */
inline constexpr InputLimits kIngredientTranslationFileLimits{8 * kMiB, 16};

/**
 * Reads one translation file into `table`. Fails with "file_missing" when the
 * file cannot be opened (table untouched), or with the JSON file's code when it
 * is empty, over `kIngredientTranslationFileLimits` (not read; the message names
 * the file or the depth, and the limit) or not a JSON object (table cleared).
 */
[[nodiscard]] OperationStatus loadTranslationFile(IngredientTranslationTable &table, const QString &path);

/**
 * The interface language: the trimmed code given to `setInterfaceLanguage` unless
 * it is empty or "system", else the system locale's code when that has a
 * resource, else "en".
 */
QString currentLanguage();

/**
 * Sets the interface language names are given in; the session sets it when it
 * has chosen the language (the same code start-up stores as "app_language").
 * Tables of another language are reloaded by the next call that needs them.
 */
void setInterfaceLanguage(const QString &language);

/** Replaces the index of built-in catalog names (id to name) used by `isUserCustomName`. */
void setBundledNameIndex(const QHash<QString, QString> &index);

/** Drops the loaded tables and the alias cache; the next call loads again. */
void resetCaches();

/**
 * A number that changes whenever a name may come out differently for the same
 * interface language: the tables dropped, the bundled name index replaced, the
 * force-English setting turned, the resource pattern moved. Results holding
 * names key on it together with the language.
 */
quint64 namesRevision();

/** Re-reads "ingredients.forceEnglish" from the platform settings store. */
void refreshForceEnglish();

/**
 * Where translations are read from, with %1 for the language code. The default is
 * ":/data/translations_%1.json"; tests and tools point it at their own files.
 * Drops the loaded tables.
 */
void setResourcePathPattern(const QString &pattern);

/** Lower-cased, trimmed, every " " and "-" turned into "_". */
QString normalizeKey(const QString &text);

/** NFC, trimmed, lower-cased, white-space runs to one space. */
QString normalizeAlias(const QString &text);

/** Trimmed; one pair of enclosing double quotes removed, inner doubled quotes halved. */
QString unquoteText(const QString &text);

/** "full_fat_soy_flour" and "full_fat_soya_flour" become "soya_flour_full_fat". */
QString canonicalSoyFlourId(const QString &key);

/** Whether `text` is just `id` spelt again (other case, or with "_" or "-"). */
bool looksLikeId(const QString &id, const QString &text);

} // namespace IngredientNameLocalizer
