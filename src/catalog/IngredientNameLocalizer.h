#pragma once

#include "catalog/IngredientTranslation.h"
#include "core/DisplayLanguage.h"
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
 * Display names and aliases of ingredients, from the compiled-in resources
 * ":/data/translations_<code>.json". The tables of each language load once on
 * first use and stay loaded beside each other; every function may be called from
 * the GUI thread and from background analysis jobs at the same time.
 *
 * The language is always the caller's: a request names its `DisplayLanguage`
 * (the session's interface language and its "force English names" setting), so
 * two requests in two languages each get their own names. An empty or "system"
 * code stands for the system locale's language when it has a resource, else English.
 */
namespace IngredientNameLocalizer {

/**
 * Name to show for a catalog row in `language`: the user's own name when it is
 * custom or user-added, else the catalog name (English when the language forces
 * English names).
 */
QString displayName(const Ingredient &ingredient, const DisplayLanguage &language);

/**
 * Name to show for an id and a stored name: a custom name is kept, else the
 * catalog name. A stored name that is one of the id's built-in aliases (as the
 * built-in recipes name some lines) is no custom name here.
 */
QString displayNameFor(const QString &id, const QString &name, const DisplayLanguage &language);

/** Whether `name` is one of the built-in aliases of `id` in `language` or English. */
bool isBuiltInAlias(const QString &id, const QString &name, const DisplayLanguage &language);

/** Name to show by `mode`; an unknown mode value acts as `Automatic` (see `displayNameFor`). */
QString displayNameForMode(const QString &id, const QString &name, IngredientNameMode mode,
                           const DisplayLanguage &language);

/**
 * Catalog name of the ingredient in `language`, falling back to the English
 * name, then the trimmed `fallback`, then the bare id.
 */
QString translatedName(const QString &id, const QString &fallback, const DisplayLanguage &language);

/**
 * The translation record stored under the normalised `key` in `language`, else
 * in English; false (and `entry` untouched) when neither has one. Reads the
 * tables already loaded for names, so no file is read again.
 */
bool translationEntry(const QString &key, const DisplayLanguage &language, IngredientTranslation *entry);

/** Whether `name` is the user's own name rather than the built-in or English one (no language involved). */
bool isUserCustomName(const QString &id, const QString &name);

/**
 * Whether `description` is the user's own text rather than the built-in English
 * description of the id (compared with blanks collapsed); an empty text is not
 * custom, and any text of an id without a built-in description is.
 */
bool isUserCustomDescription(const QString &id, const QString &description);

/** Search aliases of the id: those of `language`, then English ones (no duplicates). Cached. */
QStringList aliases(const QString &id, const DisplayLanguage &language);

/** The aliases as one search text: separators to spaces, sorted, joined with "|". */
QString aliasTokens(const QString &id, const DisplayLanguage &language);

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
 * The language code names of `language` are looked up in: its code unless that
 * is empty or "system", else the system locale's code when that has a resource,
 * else "en". Results holding names key on it (with `englishNames`).
 */
QString namesLanguage(const DisplayLanguage &language);

/** Replaces the index of built-in catalog names (id to name) used by `isUserCustomName`. */
void setBundledNameIndex(const QHash<QString, QString> &index);

/** Drops the loaded tables and the alias cache; the next call loads again. */
void resetCaches();

/**
 * A number that changes whenever a name may come out differently for the same
 * language: the tables dropped, the bundled name index replaced, the resource
 * pattern moved. Results holding names key on it together with the language.
 */
quint64 namesRevision();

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
