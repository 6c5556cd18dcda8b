#pragma once

#include "catalog/IngredientUserMeta.h"
#include "core/Ingredient.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QHash>
#include <QString>

/**
 * The in-memory form of "ingredient_user_meta.json": the user's marks by
 * ingredient key (id trimmed and lower-cased). Owned by the main window next to
 * the catalog. The store never creates catalog rows; entries whose key matches
 * no row are kept as stale entries until the store is rebuilt from the catalog.
 * GUI thread only.
 */
class IngredientUserMetaStore
{
public:
    /** A few marks per catalog row: 16 MiB and 16 levels of nesting are far beyond any real file. */
    static constexpr InputLimits kFileLimits{16 * kMiB, 16};

    /**
     * Replaces the content with the file at `path`. A missing file gives an empty
     * store and success. An unreadable file, one over `kFileLimits` or a document
     * that is not a JSON object fails ("user_meta_unreadable", "file_too_large",
     * "user_meta_not_object") and leaves the store empty. Unreadable values inside take their defaults.
     */
    OperationStatus load(const QString &path);

    /**
     * Writes every non-empty entry atomically (indented JSON, schema 1), keeping
     * `rollingCopiesToKeep` rolling copies of what was written. On failure the
     * previous file is left untouched and the status says why.
     */
    OperationStatus save(const QString &path, int rollingCopiesToKeep = 0) const;
    /** The bytes `save` writes: every non-empty entry, indented JSON, schema 1. */
    QByteArray content() const;

    /** Copies the stored marks (or empty marks) into `ingredient`; a user-created row stays owned. */
    void applyToIngredient(Ingredient &ingredient) const;
    /** `applyToIngredient` for every row in order. */
    void applyToCatalog(IngredientCatalog &catalog) const;

    /** Stores `meta` under the row's key; an empty entry removes the key; an empty key does nothing. */
    void setEntry(const Ingredient &ingredient, const IngredientUserMeta &meta);
    /** Removes the entry of `id` (trimmed, lower-cased), if any. */
    void remove(const QString &id);
    /** Replaces the content with the non-empty marks of the rows; stale entries disappear. */
    void rebuildFromCatalog(const IngredientCatalog &catalog);
    /**
     * Records that the user has just created the ingredient `id`: keeps an earlier
     * creation time, favourite and hidden; sets modified to `when` (UTC; the
     * current time when invalid), owned, and resets the usage.
     */
    void markCreated(const QString &id, const QDateTime &when);
    /** Number of stored keys that no row of `catalog` has. */
    int countStaleEntries(const IngredientCatalog &catalog) const;

    /** The entry of `id`, or nullptr. Valid until the store changes. */
    const IngredientUserMeta *find(const QString &id) const;
    /** Number of stored entries. */
    int size() const { return int(m_entries.size()); }
    /** Drops every entry. */
    void clear() { m_entries.clear(); }

    /**
     * ISO 8601 text (with or without milliseconds) as a UTC date-time; a time
     * without zone is taken as UTC; empty or invalid text gives an unset date-time.
     */
    static QDateTime parseTimestamp(const QString &text);

private:
    QHash<QString, IngredientUserMeta> m_entries;
};
