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

void setDiagnostic(QString *out, const QString &text)
{
    if (out)
        *out = text;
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

void IngredientUserMetaController::syncEntry(const Ingredient &ingredient)
{
    if (m_store)
        m_store->setEntry(ingredient, IngredientUserMeta::fromIngredient(ingredient));
}

bool IngredientUserMetaController::persist(QString *diagnostic)
{
    QString failure;
    if (!m_store) {
        failure = QStringLiteral("Ingredient user meta store is not bound.");
    } else if (m_path.trimmed().isEmpty()) {
        failure = QStringLiteral("Ingredient user meta path is empty.");
    } else {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        const OperationStatus status = m_store->save(m_path, AppDataPaths::rollingCopiesKept);
        if (!status.ok) {
            failure = explainFailedSave(m_path, status.message).message;
            qCWarning(lcCatalog).noquote() << "[INGREDIENT_USER_META]" << failure
                                           << "reason=" << status.message;
        }
    }
    if (failure.isEmpty())
        return true;
    setDiagnostic(diagnostic, failure);
    emit persistFailed(failure);
    return false;
}

void IngredientUserMetaController::finishBatch(IngredientUserMetaBatchResult &result)
{
    QString failure;
    if (!persist(&failure)) {
        result.persistOk = false;
        result.diagnostic = failure;
    }
    emit metaBatchChanged(result.ingredientIds);
}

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
    qCDebug(lcCatalog).noquote() << "[INGREDIENT_USER_META] acquireIngredients"
                                 << "count=" << result.ingredientIds.size()
                                 << "ignored=" << result.ignoredIds.size()
                                 << "persistOk=" << result.persistOk;
    return result;
}

IngredientUserMetaBatchResult IngredientUserMetaController::recordIngredientUses(const QStringList &ids,
                                                                                 int source)
{
    IngredientUserMetaBatchResult result;
    const QStringList normalized = normalizeIds(ids);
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
        row->owned = true;
        m_tracker->recordIngredientUsage(*row);
        syncEntry(*row);
        result.ingredientIds.append(row->id);
    }
    if (result.ingredientIds.isEmpty())
        return result;
    finishBatch(result);
    qCDebug(lcCatalog).noquote() << "[INGREDIENT_USER_META] recordIngredientUses"
                                 << "source=" << source << "count=" << result.ingredientIds.size()
                                 << "ignored=" << result.ignoredIds.size()
                                 << "persistOk=" << result.persistOk;
    return result;
}

bool IngredientUserMetaController::recordIngredientUse(const QString &id, QString *diagnostic)
{
    const IngredientUserMetaBatchResult result = recordIngredientUses({id}, 0);
    if (!result.diagnostic.isEmpty())
        setDiagnostic(diagnostic, result.diagnostic);
    return !result.ingredientIds.isEmpty() && result.persistOk;
}

bool IngredientUserMetaController::setFlag(const QString &id, bool Ingredient::*flag, bool value,
                                           QString *diagnostic)
{
    Ingredient *row = findIngredient(id);
    if (!row) {
        setDiagnostic(diagnostic, QStringLiteral("Ingredient not found: %1").arg(id));
        return false;
    }
    if (row->*flag == value)
        return true;
    row->*flag = value;
    syncEntry(*row);
    if (!persist(diagnostic))
        return false;
    emit metaChanged(row->id);
    return true;
}

bool IngredientUserMetaController::setFavourite(const QString &id, bool value, QString *diagnostic)
{
    return setFlag(id, &Ingredient::favourite, value, diagnostic);
}

bool IngredientUserMetaController::setHidden(const QString &id, bool value, QString *diagnostic)
{
    return setFlag(id, &Ingredient::hidden, value, diagnostic);
}

bool IngredientUserMetaController::setOwned(const QString &id, bool value, QString *diagnostic)
{
    Ingredient *row = findIngredient(id);
    if (!row) {
        setDiagnostic(diagnostic, QStringLiteral("Ingredient not found: %1").arg(id));
        return false;
    }
    if (row->userAdded && !value) {
        setDiagnostic(diagnostic,
                      QStringLiteral("User-created ingredients cannot be removed from My Ingredients."));
        return false;
    }
    return setFlag(id, &Ingredient::owned, row->userAdded ? true : value, diagnostic);
}

bool IngredientUserMetaController::forgetIngredient(const QString &id, QString *diagnostic)
{
    if (!m_store) {
        setDiagnostic(diagnostic, QStringLiteral("Ingredient user meta store is not bound."));
        return false;
    }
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
    if (!persist(diagnostic))
        return false;
    emit metaChanged(id);
    return true;
}
