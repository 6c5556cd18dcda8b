/*
 * Turns a change of the stock and lot contents into a journaled change keyed by bare file names,
 * and still understands the older journal that keyed them by role. A write passes from
 * writeStockAndLedger to writeJournaledChange, which does the file work. A start passes through
 * replayStockLedgerJournal, which rewrites an older journal in place before replayChangeJournal
 * deals with what lies there. The folder comes from the stock path alone, so both files must share
 * it.
 */
#include "storage/StockLedgerJournal.h"

#include "platform/AtomicFileWriter.h"
#include "storage/StorageLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct JournalText
{
    Q_DECLARE_TR_FUNCTIONS(StockLedgerJournal)
};

// The writer and the parser share these keys: renaming one would keep older journals on disk from
// being recognized and converted.
const QLatin1String kSchemaKey("schemaVersion");
const QLatin1String kStockKey("stock");
const QLatin1String kLotsKey("lots");

bool decodeField(const QJsonObject &object, QLatin1String key, QByteArray *bytes)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    // Strict decoding matters: the default skips invalid characters and would return shortened
    // content as if it were whole. A character outside Latin-1 becomes "?", which is no base64
    // either and fails too.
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
    // The stock content may decode before the lot content fails, so both land in a local first and
    // the caller never sees half a change.
    StockLedgerChange read;
    // A version that is missing or not an integer reads as -1 and is refused with the other
    // mismatches.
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
    const QString stockName = QFileInfo(stockPath).fileName();
    const QString lotsName = QFileInfo(lotsPath).fileName();
    JournaledChange journaled{QStringLiteral("inventory_change"), QString(), {}};
    if (writeStock)
        journaled.files.append({stockName, change.stock, rollingCopies});
    if (writeLots)
        journaled.files.append({lotsName, change.lots, rollingCopies});
    const JournaledWriteResult written =
        writeJournaledChange(QFileInfo(stockPath).absolutePath(), journalPath, journaled);
    StockLedgerWriteResult result;
    // A file without an entry in the result counts as a success, which covers one whose flag was
    // off and was never queued.
    result.stock = written.files.value(stockName, OperationStatus::success());
    result.lots = written.files.value(lotsName, OperationStatus::success());
    return result;
}

ChangeReplay replayStockLedgerJournal(const QString &stockPath, const QString &lotsPath,
                                      const QString &journalPath, int rollingCopies)
{
    // A journal an earlier version left names the two files by their roles: it
    // becomes the change of those two files, in the form every journal has now.
    QByteArray bytes;
    StockLedgerChange older;
    // Bytes that do not parse as the older form are no error here: they stay as they are for
    // replayChangeJournal to judge.
    if (QFileInfo::exists(journalPath) && readFileWithinLimit(journalPath, kStockLedgerJournalLimits.maxBytes, &bytes)
        && parseStockLedgerJournal(bytes, &older)) {
        // The older form holds neither file names nor a copy count, so both come from the caller.
        const JournaledChange change{QStringLiteral("inventory_change"),
                                     QString(),
                                     {{QFileInfo(stockPath).fileName(), older.stock, rollingCopies},
                                      {QFileInfo(lotsPath).fileName(), older.lots, rollingCopies}}};
        if (const OperationStatus rewritten = writeFileAtomically(journalPath, changeJournalBytes(change));
            !rewritten)
            qCWarning(lcStorage).noquote().nospace()
                << "[INVENTORY_JOURNAL] older journal not converted reason=" << rewritten.message;
    }
    return replayChangeJournal(QFileInfo(stockPath).absolutePath(), journalPath);
}
