/*
 * Changes the user's marks on catalog rows and keeps the stored entries and the file in step with
 * them. Each change follows one path: find the row, alter it, copy its marks to the store with
 * syncEntry, then call persist. Batch calls save once for all their rows and report through
 * metaBatchChanged, single changes through metaChanged. The catalog, store and tracker are shared
 * pointers set by bind, so they must outlive their use here.
 */
#include "IngredientUserMetaController.h"

#include "platform/AppDataPaths.h"
#include "platform/SaveFailure.h"
#include "catalog/CatalogLog.h"
#include "catalog/IngredientUsageTracker.h"
#include "catalog/IngredientUserMetaStore.h"
#include "core/IngredientFieldRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

OperationStatus notFound(const QString &id)
{
    return OperationStatus::failure(QStringLiteral("not_found"), QStringLiteral("Ingredient not found: %1").arg(id));
}

} // namespace

IngredientUserMetaController::IngredientUserMetaController(QObject *parent)
    : QObject(parent)
{
}

void IngredientUserMetaController::bind(IngredientCatalog *catalog, IngredientUserMetaStore *store,
                                        IngredientUsageTracker *tracker, const QString &path)
{
    m_catalog = catalog;
    m_store = store;
    m_tracker = tracker;
    m_path = path;
}

void IngredientUserMetaController::setWriteRunner(FileWriteRunner runner)
{
    m_writeRunner = std::move(runner);
}

// Trims, drops blanks and keeps the first spelling of ids that differ only in case: " Egg ", "egg"
// and "" give just "Egg". In a batch this means an id listed twice is counted once.
QStringList IngredientUserMetaController::normalizeIds(const QStringList &ids)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &raw : ids) {
        const QString id = raw.trimmed();
        if (id.isEmpty())
            continue;
        const QString lower = id.toLower();
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        result.append(id);
    }
    return result;
}

Ingredient *IngredientUserMetaController::findIngredient(const QString &id) const
{
    return findCatalogRowByKey(m_catalog, id);
}

// Copies the row's marks as they are now, so call it after the row has been changed.
void IngredientUserMetaController::syncEntry(const Ingredient &ingredient)
{
    if (m_store)
        m_store->setEntry(ingredient, IngredientUserMeta::fromIngredient(ingredient));
}

void IngredientUserMetaController::setChangeJoiner(ChangeJoiner joiner)
{
    m_changeJoiner = std::move(joiner);
}

// Offers the marks to the change joiner first; if it accepts them, nothing is written here and
// success means only that they were handed over. Otherwise the store is saved through the write
// runner. The joiner is skipped without a store or path, so those cases reach their own error
// codes below. Failures are both returned and announced through persistFailed.
OperationStatus IngredientUserMetaController::persist()
{
    OperationStatus failure;
    // A mark written on its own beside a recipe written as one change would land
    // alone: a kill in between kept the recipe and lost its ingredients' counts.
    if (m_store && !m_path.trimmed().isEmpty() && m_changeJoiner
        && m_changeJoiner([snapshot = *m_store] { return snapshot.content(); }))
        return OperationStatus::success();
    if (!m_store) {
        failure = OperationStatus::failure(QStringLiteral("not_bound"),
                                           QStringLiteral("Ingredient user meta store is not bound."));
    } else if (m_path.trimmed().isEmpty()) {
        failure = OperationStatus::failure(QStringLiteral("no_path"), QStringLiteral("Ingredient user meta path is empty."));
    } else {
        // The job writes a copy: the store goes on changing on this thread.
        const FileWriteJob write = [path = m_path, snapshot = *m_store] {
            // Creates missing parent folders before the save; if that doesn't work, the save's own
            // status reports it.
            QDir().mkpath(QFileInfo(path).absolutePath());
            return snapshot.save(path, AppDataPaths::rollingCopiesKept);
        };
        const OperationStatus status = runFileWrite(m_writeRunner, write);
        if (status.code == QLatin1String("writes_sealed")) {
            // The files were restored from a backup; saving again would overwrite them.
            failure = status;
        } else if (!status.ok) {
            // The status carries the explained message for the user, while the raw reason goes to
            // the log.
            failure = OperationStatus::failure(QStringLiteral("save_failed"),
                                               explainFailedSave(m_path, status.message).message);
            qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] " << failure.message
                                                     << " reason=" << status.message;
        }
    }
    if (!failure)
        emit persistFailed(failure.message);
    return failure;
}

// The batch signal is sent even when saving failed, because the rows in memory have already
// changed and views must follow them. The failure travels in the result and in persistFailed.
void IngredientUserMetaController::finishBatch(IngredientUserMetaBatchResult &result)
{
    const OperationStatus status = persist();
    if (!status) {
        result.persistOk = false;
        result.diagnostic = status.message;
    }
    emit metaBatchChanged(result.ingredientIds);
}

// Ids without a row go to ignoredIds in the caller's spelling; changed rows are listed with the
// catalog's spelling. Rows already in My Ingredients appear in neither list, and if nothing
// changed there is no save and no signal.
IngredientUserMetaBatchResult IngredientUserMetaController::acquireIngredients(const QStringList &ids)
{
    IngredientUserMetaBatchResult result;
    for (const QString &id : normalizeIds(ids)) {
        Ingredient *row = findIngredient(id);
        if (!row) {
            result.ignoredIds.append(id);
            continue;
        }
        if (row->isInMyIngredients())
            continue;
        row->owned = true;
        syncEntry(*row);
        result.ingredientIds.append(row->id);
    }
    if (result.ingredientIds.isEmpty())
        return result;
    finishBatch(result);
    qCDebug(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] acquireIngredients "
                                 << "count=" << result.ingredientIds.size()
                                 << " ignored=" << result.ignoredIds.size()
                                 << " persistOk=" << result.persistOk;
    return result;
}

IngredientUserMetaBatchResult IngredientUserMetaController::recordIngredientUses(const QStringList &ids,
                                                                                 int source)
{
    IngredientUserMetaBatchResult result;
    const QStringList normalized = normalizeIds(ids);
    // Checked before any row is touched, so without a tracker no row becomes owned without its use
    // being counted.
    if (!m_tracker) {
        result.persistOk = false;
        result.diagnostic = QStringLiteral("Usage tracker is not bound.");
        result.ignoredIds = normalized;
        emit persistFailed(result.diagnostic);
        return result;
    }
    for (const QString &id : normalized) {
        Ingredient *row = findIngredient(id);
        if (!row) {
            result.ignoredIds.append(id);
            continue;
        }
        // Using an ingredient also makes it owned. This is set before the tracker runs, so the
        // entry the tracker stores already includes it.
        row->owned = true;
        m_tracker->recordIngredientUsage(*row);
        // The tracker writes to the store it was bound to, which may be null; this makes sure the
        // store that persist saves has the entry.
        syncEntry(*row);
        result.ingredientIds.append(row->id);
    }
    if (result.ingredientIds.isEmpty())
        return result;
    finishBatch(result);
    qCDebug(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] recordIngredientUses "
                                 << "source=" << source << " count=" << result.ingredientIds.size()
                                 << " ignored=" << result.ignoredIds.size()
                                 << " persistOk=" << result.persistOk;
    return result;
}

OperationStatus IngredientUserMetaController::recordIngredientUse(const QString &id)
{
    const IngredientUserMetaBatchResult result = recordIngredientUses({id}, 0);
    // Tested before the empty list, because a missing tracker also leaves that list empty and
    // would otherwise be reported as an unknown ingredient. A blank id ends in "not_found".
    if (!result.persistOk)
        return OperationStatus::failure(QStringLiteral("not_recorded"), result.diagnostic);
    if (result.ingredientIds.isEmpty())
        return notFound(id);
    return OperationStatus::success();
}

// Shared by the three setters; the member pointer selects which flag of the row changes. Setting
// the value it already has succeeds without a save or signal.
OperationStatus IngredientUserMetaController::setFlag(const QString &id, bool Ingredient::*flag, bool value)
{
    Ingredient *row = findIngredient(id);
    if (!row)
        return notFound(id);
    if (row->*flag == value)
        return OperationStatus::success();
    row->*flag = value;
    syncEntry(*row);
    const OperationStatus saved = persist();
    if (saved)
        emit metaChanged(row->id);
    return saved;
}

OperationStatus IngredientUserMetaController::setFavourite(const QString &id, bool value)
{
    return setFlag(id, &Ingredient::favourite, value);
}

OperationStatus IngredientUserMetaController::setHidden(const QString &id, bool value)
{
    return setFlag(id, &Ingredient::hidden, value);
}

OperationStatus IngredientUserMetaController::setOwned(const QString &id, bool value)
{
    Ingredient *row = findIngredient(id);
    if (!row)
        return notFound(id);
    // Clearing the flag would have no lasting effect, as fromIngredient stores user-created rows
    // as owned anyway, so the request is refused.
    if (row->userAdded && !value)
        return OperationStatus::failure(
            QStringLiteral("user_created"),
            QStringLiteral("User-created ingredients cannot be removed from My Ingredients."));
    return setFlag(id, &Ingredient::owned, row->userAdded ? true : value);
}

OperationStatus IngredientUserMetaController::forgetIngredient(const QString &id)
{
    if (!m_store)
        return OperationStatus::failure(QStringLiteral("not_bound"),
                                        QStringLiteral("Ingredient user meta store is not bound."));
    // The row is optional: an entry whose ingredient has left the catalog can still be removed. If
    // the row exists, its marks are cleared too, or the next syncEntry would put them back in the
    // store.
    if (Ingredient *row = findIngredient(id)) {
        row->favourite = false;
        row->hidden = false;
        row->owned = false;
        row->usageCount = 0;
        row->lastUsedAt = QDateTime();
        row->createdAt = QDateTime();
        row->modifiedAt = QDateTime();
    }
    m_store->remove(id);
    const OperationStatus saved = persist();
    // Sends the caller's spelling of the id, since there may be no row to take it from.
    if (saved)
        emit metaChanged(id);
    return saved;
}
