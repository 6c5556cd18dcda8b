// The data health check that a batch's stock deduction, its batch and its production record agree.
#include "support/DataHealthChecker.h"

#include "inventory/InventoryLotStoreJson.h"
#include "production/BatchCommitAgreement.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

void DataHealthChecker::checkBatchCommitAgreement(const QString &folder)
{
    const QString lotsPath = DataFileTable::pathIn(folder, DataFile::InventoryLots);
    const QString batchesPath = DataFileTable::pathIn(folder, DataFile::BatchHistory);
    const QString logPath = DataFileTable::pathIn(folder, DataFile::ProductionLog);
    // A missing file is an empty store; a damaged one is its own check's finding, not a disagreement.
    QList<InventoryTransaction> ledger;
    if (QFileInfo::exists(lotsPath)) {
        QJsonDocument document;
        if (!readJsonFileWithinLimits(lotsPath, kLotAndPriceFileLimits, &document) || !document.isObject())
            return;
        ledger = readInventoryTransactionsJson(document.object().value(QLatin1String("inventoryTransactions")).toArray());
    }
    QList<BatchRecord> history;
    if (QFileInfo::exists(batchesPath) && !loadBatchHistoryJson(batchesPath, history).ok)
        return;
    QList<ProductionRecord> records;
    if (QFileInfo::exists(logPath)) {
        QByteArray bytes;
        if (!readFileWithinLimit(logPath, kProductionLogFileLimits.maxBytes, &bytes)
            || !parseProductionLogJson(bytes, records).ok)
            return;
    }
    const QList<BatchCommitDisagreement> disagreements = batchCommitDisagreements(ledger, history, records);
    if (disagreements.isEmpty()) {
        addResult(DataHealthSeverity::Pass, QStringLiteral("batch_commit_agreement_ok"),
                  QStringLiteral("Every batch has its stock deduction, its batch record and its production record."),
                  batchesPath);
        return;
    }
    // The id names the gap, the detail the batch: the user's sentence and its remedy are made from both.
    for (const BatchCommitDisagreement &disagreement : disagreements)
        addResult(DataHealthSeverity::Warn, kBatchCommitGapIdPrefix + batchCommitGapWord(disagreement.gap),
                  batchCommitGapReportText(disagreement), batchesPath, disagreement.batchId);
}
