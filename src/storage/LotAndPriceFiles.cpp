#include "storage/LotAndPriceFiles.h"

#include "platform/JsonRecordShape.h"
#include "storage/StoredValueRanges.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

namespace {

struct LotAndPriceFilesText
{
    Q_DECLARE_TR_FUNCTIONS(LotAndPriceFiles)
};

// The lot file's records as its text reader reads them (`InventoryLotFileText`):
// a value of another kind, or an element that is no record, declines there and
// is named here.
constexpr JsonFieldShape kLotBalanceShape[] = {
    {"lotId", JsonFieldKind::Text},
    {"remainingQuantity", JsonFieldKind::Number},
};

constexpr JsonFieldShape kUsageShape[] = {
    {"usageId", JsonFieldKind::Text},
    {"productionRecordId", JsonFieldKind::Text},
    {"batchId", JsonFieldKind::Text},
    {"inventoryLotId", JsonFieldKind::Text},
    {"inventoryItemId", JsonFieldKind::Text},
    {"canonicalIngredientId", JsonFieldKind::Text},
    {"canonicalIngredientIndex", JsonFieldKind::Number},
    {"frozenIngredientName", JsonFieldKind::Text},
    {"supplierId", JsonFieldKind::Text},
    {"supplierName", JsonFieldKind::Text},
    {"supplierLotNumber", JsonFieldKind::Text},
    {"quantityUsed", JsonFieldKind::Number},
    {"unit", JsonFieldKind::Text},
    {"hasUnitCostSnapshot", JsonFieldKind::Bool},
    {"unitCostSnapshot", JsonFieldKind::Number},
    {"hasCostSnapshot", JsonFieldKind::Bool},
    {"costSnapshot", JsonFieldKind::Number},
    {"usageSource", JsonFieldKind::Text},
    {"consumedAtUtc", JsonFieldKind::Text},
    {"idempotencyKey", JsonFieldKind::Text},
    {"schemaVersion", JsonFieldKind::Number},
};

constexpr JsonFieldShape kLotShape[] = {
    {.key = "lotId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::UniqueId},
    {"inventoryItemId", JsonFieldKind::Text},
    {"canonicalIngredientIndex", JsonFieldKind::Number},
    {"canonicalIngredientId", JsonFieldKind::Text},
    {"frozenIngredientName", JsonFieldKind::Text},
    {"supplierId", JsonFieldKind::Text},
    {"supplierName", JsonFieldKind::Text},
    {"supplierLotNumber", JsonFieldKind::Text},
    {"internalLotNumber", JsonFieldKind::Text},
    {"purchaseReference", JsonFieldKind::Text},
    {"receivedDate", JsonFieldKind::Text},
    {"openedDate", JsonFieldKind::Text},
    {"hasExpiryDate", JsonFieldKind::Bool},
    {"expiryDate", JsonFieldKind::Text},
    {.key = "initialQuantity", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {.key = "remainingQuantity", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {"reservedQuantity", JsonFieldKind::Number},
    {"unit", JsonFieldKind::Text},
    {"hasUnitCost", JsonFieldKind::Bool},
    {"unitCost", JsonFieldKind::Number},
    {"hasTotalCost", JsonFieldKind::Bool},
    {"totalCost", JsonFieldKind::Number},
    {"currency", JsonFieldKind::Text},
    {"storageLocation", JsonFieldKind::Text},
    {"status", JsonFieldKind::Text},
    {"notes", JsonFieldKind::Text},
    {"createdAtUtc", JsonFieldKind::Text},
    {"updatedAtUtc", JsonFieldKind::Text},
    {"schemaVersion", JsonFieldKind::Number},
};

constexpr JsonFieldShape kItemStateShape[] = {
    {"inventoryItemId", JsonFieldKind::Text},
    {"ingredientIndex", JsonFieldKind::Number},
    {"mode", JsonFieldKind::Text},
    {"unallocatedLegacyQuantity", JsonFieldKind::Number},
    {"migrationNote", JsonFieldKind::Text},
    {"migratedAtUtc", JsonFieldKind::Text},
};

constexpr JsonFieldShape kLotMovementShape[] = {
    {"transactionId", JsonFieldKind::Text},
    {"lotId", JsonFieldKind::Text},
    {"type", JsonFieldKind::Text},
    {"quantityDelta", JsonFieldKind::Number},
    {"unit", JsonFieldKind::Text},
    {"relatedProductionRecordId", JsonFieldKind::Text},
    {"reason", JsonFieldKind::Text},
    {"createdAtUtc", JsonFieldKind::Text},
    {"source", JsonFieldKind::Text},
    {"balanceAfter", JsonFieldKind::Number},
    {"schemaVersion", JsonFieldKind::Number},
};

constexpr JsonFieldShape kLedgerLineShape[] = {
    {"ingredientIndex", JsonFieldKind::Number},
    {"inventoryItemId", JsonFieldKind::Text},
    {"ingredientId", JsonFieldKind::Text},
    {.key = "quantityDelta", .kind = JsonFieldKind::Number, .range = kStoredStockChange},
    {"unit", JsonFieldKind::Text},
    {"lotUsages", JsonFieldKind::List, kUsageShape},
};

constexpr JsonFieldShape kBalanceSnapshotShape[] = {
    {"ingredientIndex", JsonFieldKind::Number},
    {"inventoryItemId", JsonFieldKind::Text},
    {.key = "previousAggregate", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {.key = "newAggregate", .kind = JsonFieldKind::Number, .range = kStoredStockAmount},
    {"previousLotBalances", JsonFieldKind::List, kLotBalanceShape},
    {"newLotBalances", JsonFieldKind::List, kLotBalanceShape},
};

constexpr JsonFieldShape kLedgerEntryShape[] = {
    {.key = "transactionId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::UniqueId},
    {"transactionType", JsonFieldKind::Text},
    {"batchId", JsonFieldKind::Text},
    {"productionRecordId", JsonFieldKind::Text},
    {"inventoryLotIds", JsonFieldKind::List},
    {"lines", JsonFieldKind::List, kLedgerLineShape},
    {"balanceSnapshots", JsonFieldKind::List, kBalanceSnapshotShape},
    {"source", JsonFieldKind::Text},
    {"createdAtUtc", JsonFieldKind::Text},
    {"idempotencyKey", JsonFieldKind::Text},
    {"schemaVersion", JsonFieldKind::Number},
    {"reversed", JsonFieldKind::Bool},
    {"reversesTransactionId", JsonFieldKind::Text},
};

/** The lists of the lot file but its lots and ledger, which are named record by record. */
constexpr JsonFieldShape kLotFileListsShape[] = {
    {"consumptions", JsonFieldKind::List, kUsageShape},
    {"itemStates", JsonFieldKind::List, kItemStateShape},
    {"transactions", JsonFieldKind::List, kLotMovementShape},
};

constexpr JsonFieldShape kPriceLinkShape[] = {
    {.key = "linkId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::Unique},
    {"supplierName", JsonFieldKind::Text},
    {"productUrl", JsonFieldKind::Text},  {"currency", JsonFieldKind::Text},
    {"preferred", JsonFieldKind::Bool},
    {.key = "lastSuccessfulPrice", .kind = JsonFieldKind::Number, .range = kStoredMoney},
};

constexpr JsonFieldShape kPriceObservationShape[] = {
    {"supplier", JsonFieldKind::Text},    {"productUrl", JsonFieldKind::Text},
    {.key = "packagePrice", .kind = JsonFieldKind::Number, .range = kStoredMoney},
    {"currency", JsonFieldKind::Text},
    {"timestamp", JsonFieldKind::Text},
};

/** An ingredient's record of the price store, as the store reads it. */
constexpr JsonFieldShape kPriceEntryShape[] = {
    {"ingredientId", JsonFieldKind::Text},
    {"preferredLinkId", JsonFieldKind::Text},
    {"links", JsonFieldKind::List, kPriceLinkShape},
    {"observations", JsonFieldKind::List, kPriceObservationShape, JsonFieldNeed::DistinctElements},
};

/**
 * An ingredient's record that is no object, or holds a field of another kind,
 * is damage: the store would pass it over and the next save would drop it.
 */
OperationStatus checkPriceEntries(const QJsonObject &ingredients)
{
    return checkJsonRecordsByKey(
        ingredients,
        [](const QString &key) { return LotAndPriceFilesText::tr("Supplier prices of \"%1\"").arg(key); },
        kPriceEntryShape);
}

} // namespace

OperationStatus readInventoryLotFile(const QString &path, QJsonObject *root)
{
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes); !read)
        return read;
    return parseInventoryLotFile(bytes, path, root);
}

OperationStatus parseInventoryLotFile(const QByteArray &bytes, const QString &path, QJsonObject *root)
{
    QJsonDocument document;
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
        !parsed)
        return parsed;
    if (!document.isObject())
        return OperationStatus::failure(QStringLiteral("inventory_lots_not_object"),
                                        LotAndPriceFilesText::tr("The inventory lot file %1 does not hold a JSON object.")
                                            .arg(QDir::toNativeSeparators(path)));
    // The document road reads what the text reader declined: a lot or a ledger
    // entry of the wrong shape would be read with defaults and saved back so.
    const QJsonObject object = document.object();
    if (const OperationStatus lists =
            checkJsonRecord(object, LotAndPriceFilesText::tr("The lot file"), kLotFileListsShape);
        !lists)
        return lists;
    if (const OperationStatus lots = checkJsonRecords(object.value(QLatin1String("lots")).toArray(),
                                                      LotAndPriceFilesText::tr("Lot"), "lotId", kLotShape);
        !lots)
        return lots;
    if (const OperationStatus ledger =
            checkJsonRecords(object.value(QLatin1String("inventoryTransactions")).toArray(),
                             LotAndPriceFilesText::tr("Stock history entry"), "transactionId", kLedgerEntryShape);
        !ledger)
        return ledger;
    *root = object;
    return OperationStatus::success();
}

OperationStatus readSupplierPriceFile(const QString &path, QByteArray *content)
{
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes); !read)
        return read;
    // The store is always written as an object, even when it holds no price:
    // a blank file is what a cut-off write or a full disk leaves, not an empty store.
    if (bytes.trimmed().isEmpty())
        return OperationStatus::failure(QStringLiteral("supplier_prices_empty"),
                                        LotAndPriceFilesText::tr("The supplier price file %1 is empty.")
                                            .arg(QDir::toNativeSeparators(path)));
    QJsonDocument document;
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
        !parsed)
        return parsed;
    // "[]" or a bare value is no store: it is set aside like broken JSON,
    // never replaced by an empty store at the next save.
    if (!document.isObject())
        return OperationStatus::failure(
            QStringLiteral("supplier_prices_not_object"),
            LotAndPriceFilesText::tr("The supplier price file %1 does not hold a JSON object.")
                .arg(QDir::toNativeSeparators(path)));
    // The store writes its ingredients even when it holds none: an object
    // without them is another store's file (the lot file, say), not empty prices.
    if (!document.object().value(QLatin1String("ingredients")).isObject())
        return OperationStatus::failure(
            QStringLiteral("supplier_prices_not_a_store"),
            LotAndPriceFilesText::tr("The supplier price file %1 holds no supplier prices.")
                .arg(QDir::toNativeSeparators(path)));
    if (const OperationStatus shaped = checkPriceEntries(document.object().value(QLatin1String("ingredients")).toObject());
        !shaped)
        return shaped;
    *content = std::move(bytes);
    return OperationStatus::success();
}
