#include "storage/StockLedgerJournal.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "storage/StorageLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct JournalText
{
    Q_DECLARE_TR_FUNCTIONS(StockLedgerJournal)
};

const QLatin1String kSchemaKey("schemaVersion");
const QLatin1String kStockKey("stock");
const QLatin1String kLotsKey("lots");

bool storeFileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

bool decodeField(const QJsonObject &object, QLatin1String key, QByteArray *bytes)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *bytes = *decoded;
    return true;
}

} // namespace

QByteArray stockLedgerJournalBytes(const StockLedgerChange &change)
{
    const QJsonObject object{{kSchemaKey, 1},
                             {kStockKey, QString::fromLatin1(change.stock.toBase64())},
                             {kLotsKey, QString::fromLatin1(change.lots.toBase64())}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

OperationStatus parseStockLedgerJournal(const QByteArray &bytes, StockLedgerChange *change)
{
    const auto damaged = [] {
        return OperationStatus::failure(QStringLiteral("journal_damaged"),
                                        JournalText::tr("The journal of the last inventory change is damaged."));
    };
    if (bytes.size() > kStockLedgerJournalLimits.maxBytes)
        return damaged();
    QJsonDocument document;
    if (!parseJsonWithinLimit(bytes, kStockLedgerJournalLimits.maxJsonDepth, &document) || !document.isObject())
        return damaged();
    const QJsonObject object = document.object();
    StockLedgerChange read;
    if (object.value(kSchemaKey).toInt(-1) != 1 || !decodeField(object, kStockKey, &read.stock)
        || !decodeField(object, kLotsKey, &read.lots))
        return damaged();
    *change = std::move(read);
    return OperationStatus::success();
}

StockLedgerWriteResult writeStockAndLedger(const QString &stockPath, const QString &lotsPath,
                                           const QString &journalPath, const StockLedgerChange &change,
                                           bool writeStock, bool writeLots, int rollingCopies)
{
    StockLedgerWriteResult result;
    // Flushes and the close write contents that may not have changed: an
    // identical rewrite would push a real older copy out of the rolling set.
    writeStock = writeStock && !storeFileHolds(stockPath, change.stock);
    writeLots = writeLots && !storeFileHolds(lotsPath, change.lots);
    const bool both = writeStock && writeLots;
    if (both) {
        const OperationStatus journal = writeFileAtomically(journalPath, stockLedgerJournalBytes(change));
        if (!journal) {
            result.stock = journal;
            result.lots = journal;
            return result;
        }
    }
    if (writeStock)
        result.stock = writeFileAtomically(stockPath, change.stock, rollingCopies);
    if (writeLots)
        result.lots = writeFileAtomically(lotsPath, change.lots, rollingCopies);
    // A failed write keeps the journal, so the next start completes the change.
    if (both && result.stock.ok && result.lots.ok && !QFile::remove(journalPath))
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_JOURNAL] not removed path=" << journalPath;
    return result;
}

StockLedgerReplay replayStockLedgerJournal(const QString &stockPath, const QString &lotsPath,
                                           const QString &journalPath, int rollingCopies)
{
    StockLedgerReplay replay;
    if (!QFileInfo::exists(journalPath))
        return replay;
    QByteArray bytes;
    StockLedgerChange change;
    OperationStatus read = readFileWithinLimit(journalPath, kStockLedgerJournalLimits.maxBytes, &bytes);
    if (read)
        read = parseStockLedgerJournal(bytes, &change);
    if (!read) {
        // Written atomically, a journal is whole or absent: a damaged one was
        // changed by something else. Kept for whoever wants to look, never replayed.
        replay.keptPath = AppDataPaths::freeQuarantinePath(journalPath);
        replay.outcome = StockLedgerReplay::Outcome::Damaged;
        replay.message = read.message;
        if (!QFile::rename(journalPath, replay.keptPath))
            QFile::remove(journalPath);
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_JOURNAL] damaged kept=" << replay.keptPath;
        return replay;
    }
    const StockLedgerWriteResult written =
        writeStockAndLedger(stockPath, lotsPath, journalPath, change, true, true, rollingCopies);
    if (!written.stock.ok || !written.lots.ok) {
        replay.outcome = StockLedgerReplay::Outcome::Failed;
        replay.message = !written.stock.ok ? written.stock.message : written.lots.message;
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_JOURNAL] replay failed reason=" << replay.message;
        return replay;
    }
    // Both already held the change when only the removal was cut off.
    QFile::remove(journalPath);
    replay.outcome = StockLedgerReplay::Outcome::Replayed;
    qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_JOURNAL] replayed path=" << journalPath;
    return replay;
}
