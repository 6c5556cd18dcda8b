#pragma once

#include "core/Ingredient.h"
#include "platform/FileWriteRunner.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <functional>

class IngredientUserMetaStore;
class IngredientUsageTracker;

/** Outcome of a batch change of user marks. */
struct IngredientUserMetaBatchResult
{
    /** Ids of the rows that changed, spelled as in the catalog, in request order. */
    QStringList ingredientIds;
    /** Requested ids (trimmed, first spelling) that match no row. */
    QStringList ignoredIds;
    /** False when saving failed or the usage tracker is not bound. */
    bool persistOk = true;
    /** Empty, or the reason of the failure. */
    QString diagnostic;
};

/**
 * Carries out the user's changes to favourite, hidden and My Ingredients marks,
 * forgetting removed ingredients and counting uses. Each change is made on the
 * catalog row, mirrored into the user-meta store, written to the user-meta file
 * at once and announced. Operations that change nothing write nothing. The
 * file is written where the write runner puts it (the session's writer
 * thread); the call waits for the outcome.
 *
 * Unbound it finds no row. The catalog, store and tracker belong to the
 * session. GUI thread only. Diagnostics are plain, untranslated texts.
 */
class IngredientUserMetaController : public QObject
{
    Q_OBJECT
public:
    explicit IngredientUserMetaController(QObject *parent = nullptr);

    /** Points the controller at the main window's catalog, store, tracker and the file path. */
    void bind(IngredientCatalog *catalog, IngredientUserMetaStore *store, IngredientUsageTracker *tracker,
              const QString &path);
    /**
     * Where `persist` writes the file: the session hands in its writer thread.
     * Without a runner the write runs on the calling thread.
     */
    void setWriteRunner(FileWriteRunner runner);
    /**
     * Takes the store's content into a change that writes several files as one
     * (an imported or created recipe with the uses of its ingredients) instead of
     * writing it now: returns true when it took it, false when no such change is
     * being made. The content function runs later, on any thread.
     */
    using ChangeJoiner = std::function<bool(std::function<QByteArray()> content)>;
    /** Where `persist` offers the store first (the session's confirmed change); none by default. */
    void setChangeJoiner(ChangeJoiner joiner);

    /** Puts the ingredients into My Ingredients; rows already there are left alone. */
    IngredientUserMetaBatchResult acquireIngredients(const QStringList &ids);
    /**
     * Counts one use of each ingredient (which also puts it into My Ingredients).
     * `source` is the `IngredientUsageSource` code, written only to the log.
     */
    IngredientUserMetaBatchResult recordIngredientUses(const QStringList &ids, int source);
    /** One use of `id`; succeeds only when the id matched a row ("not_found") and saving succeeded. */
    [[nodiscard]] OperationStatus recordIngredientUse(const QString &id);

    /** Marks or unmarks `id` as favourite; succeeds when done or already so. */
    [[nodiscard]] OperationStatus setFavourite(const QString &id, bool value);
    /** Hides or shows `id` in the catalog views; succeeds when done or already so. */
    [[nodiscard]] OperationStatus setHidden(const QString &id, bool value);
    /** Adds `id` to or removes it from My Ingredients; a user-created row cannot leave ("user_created"). */
    [[nodiscard]] OperationStatus setOwned(const QString &id, bool value);
    /** Clears the marks of a removed ingredient and drops its stored entry; saves. */
    [[nodiscard]] OperationStatus forgetIngredient(const QString &id);
    /**
     * Writes a copy of the store as it is (stale entries included) with a
     * rolling copy of what was written, through the write runner, and waits;
     * while the change joiner takes it, the copy goes with that change instead.
     * On failure ("not_bound", "no_path", "save_failed", or the runner's
     * "writes_sealed" after a restore) emits `persistFailed` with a message
     * that names the file, the cause and what to do (see `explainFailedSave`);
     * the status carries the same message.
     */
    [[nodiscard]] OperationStatus persist();

signals:
    /** One ingredient's marks changed and were saved. */
    void metaChanged(const QString &ingredientId);
    /** A batch changed; emitted whether or not saving succeeded. */
    void metaBatchChanged(const QStringList &ingredientIds);
    /** Saving or binding failed; `diagnostic` says why. */
    void persistFailed(const QString &diagnostic);

private:
    static QStringList normalizeIds(const QStringList &ids);
    Ingredient *findIngredient(const QString &id) const;
    void syncEntry(const Ingredient &ingredient);
    OperationStatus setFlag(const QString &id, bool Ingredient::*flag, bool value);
    void finishBatch(IngredientUserMetaBatchResult &result);

    IngredientCatalog *m_catalog = nullptr;
    IngredientUserMetaStore *m_store = nullptr;
    IngredientUsageTracker *m_tracker = nullptr;
    QString m_path;
    FileWriteRunner m_writeRunner;
    ChangeJoiner m_changeJoiner;
};
