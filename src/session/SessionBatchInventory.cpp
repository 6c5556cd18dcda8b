#include "session/SessionBatchInventory.h"

#include "session/AppSession.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QUuid>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

const QLatin1String kLedger("inventoryTransactions");
constexpr double kTolerance = 1e-9;

QString commitKey(const QString &batchId)
{
    const QString id = batchId.trimmed();
    return QStringLiteral("BatchCommit|%1|%1").arg(id);
}

QJsonObject transaction(const QString &type, const QString &batchId, const QString &key, const QJsonArray &lines,
                        const QString &source)
{
    QJsonObject t;
    t.insert(QStringLiteral("transactionId"), QStringLiteral("itx.") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    t.insert(QStringLiteral("transactionType"), type);
    t.insert(QStringLiteral("batchId"), batchId);
    t.insert(QStringLiteral("productionRecordId"), QString());
    t.insert(QStringLiteral("inventoryLotIds"), QJsonArray());
    t.insert(QStringLiteral("lines"), lines);
    t.insert(QStringLiteral("balanceSnapshots"), QJsonArray());
    t.insert(QStringLiteral("source"), source);
    t.insert(QStringLiteral("createdAtUtc"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    t.insert(QStringLiteral("idempotencyKey"), key);
    t.insert(QStringLiteral("schemaVersion"), 1);
    t.insert(QStringLiteral("reversed"), false);
    t.insert(QStringLiteral("reversesTransactionId"), QString());
    return t;
}

int itemPosition(const QList<InventoryItem> &items, int ingredientIndex)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).ingredientIndex == ingredientIndex)
            return i;
    }
    return -1;
}

} // namespace

SessionBatchInventory::SessionBatchInventory(AppSession &session) : m_session(session) {}

double SessionBatchInventory::costPerUnit(int ingredientIndex) const
{
    const QList<InventoryItem> &items = m_session.inventoryItems();
    const int at = itemPosition(items, ingredientIndex);
    return at >= 0 ? items.at(at).costPerUnit : 0.0;
}

bool SessionBatchInventory::isLotTracked(int) const
{
    return false;
}

double SessionBatchInventory::unallocatedLegacyQuantity(int) const
{
    return 0.0;
}

QList<BatchLotCandidate> SessionBatchInventory::lotCandidates(int, LotRotation, const QDate &) const
{
    return {};
}

BatchInventoryResult SessionBatchInventory::checkLotSelection(const QList<int> &, const QList<double> &,
                                                              const QList<InventoryLotUsage> &selection) const
{
    BatchInventoryResult result;
    result.ok = selection.isEmpty();
    if (!result.ok)
        result.message = Text::tr("Unknown lot in explicit selection.");
    return result;
}

bool SessionBatchInventory::hasActiveBatchCommit(const QString &batchId) const
{
    const QString key = commitKey(batchId);
    for (const QJsonValue &value : m_session.lotStore().value(kLedger).toArray()) {
        const QJsonObject t = value.toObject();
        if (t.value(QLatin1String("idempotencyKey")).toString() == key && !t.value(QLatin1String("reversed")).toBool())
            return true;
    }
    return false;
}

BatchInventoryResult SessionBatchInventory::commitBatchConsumption(const QList<int> &ingredientIndices,
                                                                   const QList<double> &amounts,
                                                                   const QString &batchId,
                                                                   const QList<InventoryLotUsage> &explicitSelection)
{
    BatchInventoryResult result;
    if (ingredientIndices.size() != amounts.size() || ingredientIndices.isEmpty())
        return result;
    if (!explicitSelection.isEmpty()) {
        result.message = Text::tr("Unknown lot in explicit selection.");
        result.shortage.ingredientIndex = ingredientIndices.first();
        result.shortage.message = result.message;
        return result;
    }
    const QString id = batchId.trimmed().isEmpty() ? QStringLiteral("batch") : batchId.trimmed();
    if (hasActiveBatchCommit(id)) {
        result.ok = true;
        result.idempotentRepeat = true;
        return result;
    }

    // All or nothing: the copy is written back only when every line fits.
    QList<InventoryItem> items = m_session.inventoryItems();
    QJsonArray lines;
    for (int i = 0; i < ingredientIndices.size(); ++i) {
        const int index = ingredientIndices.at(i);
        const int at = itemPosition(items, index);
        const double available = at >= 0 ? items.at(at).quantity : 0.0;
        if (amounts.at(i) > available + kTolerance) {
            result.shortage = {index, amounts.at(i), available, QString()};
            return result;
        }
        items[at].quantity = available - amounts.at(i);
        QJsonObject line;
        line.insert(QStringLiteral("ingredientIndex"), index);
        line.insert(QStringLiteral("inventoryItemId"), QString::number(index));
        line.insert(QStringLiteral("ingredientId"), items.at(at).ingredientId);
        line.insert(QStringLiteral("quantityDelta"), -amounts.at(i));
        line.insert(QStringLiteral("unit"), items.at(at).unit);
        line.insert(QStringLiteral("lotUsages"), QJsonArray());
        lines.append(line);
    }
    QJsonObject store = m_session.lotStore();
    QJsonArray ledger = store.value(kLedger).toArray();
    ledger.append(transaction(QStringLiteral("BatchCommit"), id, commitKey(id), lines, QStringLiteral("system")));
    store.insert(kLedger, ledger);
    m_session.setInventoryItems(items);
    m_session.setLotStore(store);
    result.ok = true;
    return result;
}

BatchInventoryResult SessionBatchInventory::reverseBatchCommit(const QString &batchId)
{
    BatchInventoryResult result;
    QJsonObject store = m_session.lotStore();
    QJsonArray ledger = store.value(kLedger).toArray();
    int found = -1;
    for (int i = 0; i < ledger.size(); ++i) {
        const QJsonObject t = ledger.at(i).toObject();
        if (t.value(QLatin1String("transactionType")).toString() == QLatin1String("BatchCommit")
            && t.value(QLatin1String("batchId")).toString() == batchId
            && !t.value(QLatin1String("reversed")).toBool()) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        result.message = Text::tr("No BatchCommit transaction found for this batch.");
        return result;
    }
    QJsonObject original = ledger.at(found).toObject();
    QList<InventoryItem> items = m_session.inventoryItems();
    QJsonArray restoreLines;
    for (const QJsonValue &value : original.value(QLatin1String("lines")).toArray()) {
        QJsonObject line = value.toObject();
        const int index = line.value(QLatin1String("ingredientIndex")).toInt(-1);
        const double delta = line.value(QLatin1String("quantityDelta")).toDouble();
        int at = itemPosition(items, index);
        if (at < 0) {
            // The item was removed since the commit: it comes back with what the batch took.
            InventoryItem item;
            item.ingredientIndex = index;
            item.ingredientId = line.value(QLatin1String("ingredientId")).toString();
            item.unit = line.value(QLatin1String("unit")).toString();
            items.append(item);
            at = int(items.size()) - 1;
        }
        items[at].quantity -= delta;
        line.insert(QStringLiteral("quantityDelta"), -delta);
        restoreLines.append(line);
    }
    const QString originalId = original.value(QLatin1String("transactionId")).toString();
    QJsonObject reversal = transaction(QStringLiteral("BatchDelete"), batchId,
                                       QStringLiteral("BatchDelete|%1||reverse:%2").arg(batchId.trimmed(), originalId),
                                       restoreLines, QStringLiteral("user"));
    reversal.insert(QStringLiteral("reversesTransactionId"), originalId);
    original.insert(QStringLiteral("reversed"), true);
    ledger.replace(found, original);
    ledger.append(reversal);
    store.insert(kLedger, ledger);
    m_session.setInventoryItems(items);
    m_session.setLotStore(store);
    result.ok = true;
    return result;
}

BatchInventoryResult SessionBatchInventory::applyObservationUsages(const QString &, const QString &,
                                                                   const QList<InventoryLotUsage> &,
                                                                   const QList<InventoryLotUsage> &, const QString &)
{
    BatchInventoryResult result;
    result.ok = true;
    result.idempotentRepeat = true;
    return result;
}

QList<BatchInventory::LotIdentity> SessionBatchInventory::lotIdentities() const
{
    return {};
}
