#include "storage/PersistenceManager.h"

#include "core/production/BatchName.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileCommit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ChangeJournal.h"
#include "platform/HeapRelease.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/PendingRestoreMarker.h"
#include "storage/StockLedgerJournal.h"
#include "storage/StorageLog.h"

#include <QDir>

#include <memory>

namespace {

const QLatin1String kBatchCommitAction("batch_commit");
const QLatin1String kBatchDeleteAction("batch_delete");
const QLatin1String kRestoreAction("restore");

// The completed commit's batch as the Batches tab names it: the replay has just written it into the history.
QString completedBatchName(const QString &historyPath, const QString &batchId)
{
    QList<BatchRecord> history;
    if (loadBatchHistoryJson(historyPath, history)) {
        for (const BatchRecord &batch : std::as_const(history)) {
            if (batch.batchId.trimmed() == batchId.trimmed())
                return batchDisplayName(batch);
        }
    }
    return batchId;
}

} // namespace

void PersistenceManager::replayStockJournal()
{
    const QString journalPath = dataFile(DataFileTable::fileName(DataFile::InventoryJournal));
    const ChangeReplay replay =
        replayStockLedgerJournal(dataFile(DataFileTable::fileName(DataFile::InventoryItems)),
                                 dataFile(DataFileTable::fileName(DataFile::InventoryLots)), journalPath,
                                 AppDataPaths::rollingCopiesKept);
    const bool batch = replay.action == kBatchCommitAction;
    const bool deletion = replay.action == kBatchDeleteAction;
    const bool restore = replay.action == kRestoreAction;
    const bool confirmed = replay.action == kConfirmedChangeJournalAction;
    // A restore completed from its journal is said below; one that landed whole is said here.
    if (replay.outcome != ChangeReplay::Outcome::Completed || !restore)
        announceLandedRestore();
    switch (replay.outcome) {
    case ChangeReplay::Outcome::None:
        return;
    case ChangeReplay::Outcome::Completed:
        if (batch)
            emit recoveryReported(tr("Batch commit completed"),
                                  tr("Quorvane stopped while batch %1 was being saved. The commit was completed "
                                     "from its journal: the stock, the lots, the batch history and the production "
                                     "log all hold batch %1.")
                                      .arg(completedBatchName(dataFile(DataFileTable::fileName(DataFile::BatchHistory)),
                                                              replay.subject)),
                                  QString());
        else if (confirmed)
            emit recoveryReported(tr("Change completed"),
                                  tr("Quorvane stopped while \u201c%1\u201d was being saved. It was completed from "
                                     "its journal: every file it changes holds it.")
                                      .arg(replay.subject), QString());
        else if (deletion)
            emit recoveryReported(tr("Batch delete completed"),
                                  tr("Quorvane stopped while batch %1 was being deleted. The delete was completed "
                                     "from its journal: its stock is back in the inventory and the batch is no "
                                     "longer in the batch history.")
                                      .arg(replay.subject), QString());
        else if (restore) {
            // The journal wrote the restore's marker with its files; this notice says the restore.
            noteRestoreAnnounced();
            emit recoveryReported(tr("Restore completed"),
                                  tr("Quorvane stopped while restoring the backup \"%1\". The restore was completed "
                                     "from its journal: every restored file now holds the backup's data.")
                                      .arg(replay.subject), QString());
        } else
            emit recoveryReported(tr("Inventory change completed"),
                                  tr("The last inventory change was interrupted before the stock and its history "
                                     "were both saved. It was completed from its journal: stock and history agree."), QString());
        return;
    case ChangeReplay::Outcome::RolledBack:
        if (batch)
            emit recoveryReported(tr("Batch commit undone"),
                                  tr("Quorvane stopped while batch %1 was being saved, and the journal of that "
                                     "change could not be read. The data files were put back as they were before "
                                     "the commit: batch %1 is not recorded and its stock was not deducted. Commit it "
                                     "again if you made it. The journal was kept as:\n%2")
                                      .arg(replay.subject, QDir::toNativeSeparators(replay.keptPath)), QString());
        else if (confirmed)
            emit recoveryReported(tr("Change undone"),
                                  tr("Quorvane stopped while \u201c%1\u201d was being saved, and the journal of that "
                                     "change could not be read. The data files were put back as they were before it; "
                                     "do it again if you still want it. The journal was kept as:\n%2")
                                      .arg(replay.subject, QDir::toNativeSeparators(replay.keptPath)), QString());
        else if (deletion)
            emit recoveryReported(tr("Batch delete undone"),
                                  tr("Quorvane stopped while batch %1 was being deleted, and the journal of that "
                                     "change could not be read. The data files were put back as they were before "
                                     "the delete: batch %1 is still listed and its stock was not given back. Delete "
                                     "it again if you still want it gone. The journal was kept as:\n%2")
                                      .arg(replay.subject, QDir::toNativeSeparators(replay.keptPath)), QString());
        else
            emit recoveryReported(tr("Restore undone"),
                                  tr("Quorvane stopped while restoring the backup \"%1\", and the journal of that "
                                     "restore could not be read. The data files were put back as they were before "
                                     "the restore; restore the backup again if you still want it. The journal was "
                                     "kept as:\n%2")
                                      .arg(replay.subject, QDir::toNativeSeparators(replay.keptPath)), QString());
        return;
    case ChangeReplay::Outcome::Undone:
        // Only a restore rolls back a failed write itself; a commit keeps its journal and is completed.
        emit recoveryReported(tr("Restore undone"),
                              tr("Restoring the backup \"%1\" failed, and Quorvane stopped before it had put every "
                                 "data file back. They were put back now: your data is as it was before the restore. "
                                 "Choose the backup again in Restore Backup if you still want it.")
                                  .arg(replay.subject),
                              QString());
        return;
    case ChangeReplay::Outcome::Damaged:
        emit recoveryReported(tr("Inventory change not completed"),
                              tr("The journal of the last inventory change could not be read, so that change "
                                 "is not in the inventory. The journal was kept as:\n%1")
                                  .arg(QDir::toNativeSeparators(replay.keptPath)), QString());
        return;
    case ChangeReplay::Outcome::NotUndone:
        emit recoveryReported(tr("Restore not undone yet"),
                              tr("Restoring the backup \"%1\" failed, and these data files could not be put back "
                                 "as they were yet: %2\nTheir contents from before the restore are kept in %3 and "
                                 "put back at the next start. Check that the data folder can be written to, then "
                                 "restart Quorvane.")
                                  .arg(replay.subject, replay.message,
                                       QDir::toNativeSeparators(changeRollbackFolder(journalPath))),
                              QString());
        return;
    case ChangeReplay::Outcome::Failed:
        emit recoveryReported(tr("Inventory change not completed"),
                              tr("The last inventory change was interrupted and could not be completed now: %1\n"
                                 "It is kept and completed at the next start.")
                                  .arg(replay.message), QString());
        return;
    }
}

void PersistenceManager::announceLandedRestore()
{
    const std::optional<PendingRestoreMarker> marker =
        readPendingRestoreMarker(dataFile(DataFileTable::fileName(DataFile::PendingInventoryRestore)));
    if (!marker || marker->announced)
        return;
    emit recoveryReported(tr("Restore completed"),
                          marker->archiveName.isEmpty()
                              ? tr("A backup was restored, and Quorvane stopped before it could say so. Every "
                                   "restored file holds the backup's data, and the stock history records the "
                                   "restore.")
                              : tr("The backup \"%1\" was restored, and Quorvane stopped before it could say so. "
                                   "Every restored file holds the backup's data, and the stock history records the "
                                   "restore.")
                                    .arg(marker->archiveName),
                          QString());
    noteRestoreAnnounced();
}

void PersistenceManager::noteRestoreAnnounced()
{
    const QString path = dataFile(DataFileTable::fileName(DataFile::PendingInventoryRestore));
    const std::optional<PendingRestoreMarker> marker = readPendingRestoreMarker(path);
    if (!marker || marker->announced)
        return;
    // The writer is sealed after a restore: this small file is written here, as the restore's own end did.
    if (const OperationStatus marked = writeFileAtomically(path, announcedRestoreMarkerBytes()); !marked)
        qCWarning(lcStorage).noquote().nospace()
            << "[RESTORE] marker not written path=" << path << " reason=" << marked.message;
}

void PersistenceManager::holdInventoryWrites()
{
    m_inventoryWritesHeld = true;
    // A save held while an earlier change is still being written is owed all the same.
    if (m_batchChangesInFlight == 0)
        m_heldInventorySave = false;
}

void PersistenceManager::releaseInventoryWrites()
{
    m_inventoryWritesHeld = false;
    if (!inventoryWritesHeld() && std::exchange(m_heldInventorySave, false))
        saveStockAndLedger(true);
}

void PersistenceManager::setChangeStepHook(std::function<void(int, const QString &)> hook)
{
    m_changeStepHook = std::move(hook);
}

QString PersistenceManager::batchCommitRefusal() const
{
    if (m_sealed)
        return tr("Data files were restored from a backup; restart Quorvane to save again.");
    // A store left unread for its size is whole: the refusal says that, as the start did.
    for (DataFile file : {DataFile::BatchHistory, DataFile::InventoryLots, DataFile::ProductionLog,
                          DataFile::InventoryItems}) {
        if (const QString path = dataFile(file); notReadTooLarge(path))
            return tr("The batch could not be saved whole. %1").arg(notReadTooLargeRefusal(path));
    }
    if (m_inventoryWriteBlocked || m_inventoryLotsWriteBlocked || m_productionLogWriteBlocked)
        return tr("A data file the batch would change is damaged and was kept as it is, so the batch could not be "
                  "saved whole. Repair or remove the file, then restart.");
    return {};
}

QStringList PersistenceManager::saveBatchCommit(const BatchCommitStores &stores)
{
    return writeBatchChange(stores, true);
}

QStringList PersistenceManager::writeBatchChange(const BatchCommitStores &stores, bool announce)
{
    m_owedBatchCommit.reset();
    // This write carries the stock as it is now: a held or debounced save of it would only repeat it.
    m_inventoryWritesHeld = false;
    m_heldInventorySave = false;
    m_inventoryTimer.stop();
    InventoryWorkspaceHost *host = inventoryHost();
    QList<std::pair<DataFile, StreamedContent>> records{{DataFile::BatchHistory, stores.batches()}};
    if (stores.productionLog)
        records.append({DataFile::ProductionLog, stores.productionLog()});
    // The recipes as they are now go with the change, edits typed before it included. A
    // recipes file whose writes are blocked stays out: its own save says so.
    if (stores.withMyRecipes && !m_recipesWriteBlocked) {
        m_recipesTimer.stop();
        records.append({DataFile::MyRecipes, StreamedContent::made(myRecipesContent())});
    }
    QList<DataFile> files;
    for (const auto &record : std::as_const(records))
        files << record.first;
    files << DataFile::InventoryLots << DataFile::InventoryItems;
    if (m_sealed || !host) {
        QStringList refused;
        for (DataFile file : files)
            refused << DataFileTable::fileName(file);
        return refused;
    }
    // Each store's serialiser as it is now, by its file; the lots and the stock go last, as the journal lists them.
    records.append({DataFile::InventoryLots, host->lotStoreSnapshot()});
    records.append({DataFile::InventoryItems, StreamedContent::made(host->inventoryAutosaveSnapshot())});
    const auto lotsWritten = host->lotStoreWrittenMark();
    const QString folder = dataDirectory();
    const QString journalPath = dataFile(DataFileTable::fileName(DataFile::InventoryJournal));
    const bool deletion = stores.change == BatchChange::Delete;
    const QString action = deletion ? kBatchDeleteAction : kBatchCommitAction;
    auto result = std::make_shared<JournaledWriteResult>();
    // The stock and lot saves stay held until the outcome is back: if the journal cannot
    // be written, they must write the whole change, never the deduction alone.
    ++m_batchChangesInFlight;
    m_writer.submit(
        [action, batchId = stores.batchId, records, folder, journalPath, result, hook = m_changeStepHook] {
            JournaledChange change{action, batchId, {}};
            const int rolling = AppDataPaths::rollingCopiesKept;
            // Each content is written into a file of its own a piece at a time as it is made: a
            // change over years of history never holds a file's text whole, nor all its files,
            // nor their journal.
            const QString contents = changeContentFolder(journalPath);
            QDir(contents).removeRecursively();
            OperationStatus prepared =
                QDir().mkpath(contents)
                    ? OperationStatus::success()
                    : OperationStatus::failure(QStringLiteral("file_open_failed"),
                                               QStringLiteral("Could not create the folder %1.").arg(contents));
            for (const auto &record : records) {
                const DataFile file = record.first;
                // A named copy, not the structured binding: clang does not capture a binding.
                const auto serialise = record.second;
                const QString name = DataFileTable::fileName(file);
                const QString content = contents + QLatin1Char('/') + name;
                if (prepared)
                    prepared = commitFileAtomically(content,
                                                    [&serialise](QIODevice &device) { return serialise.writeTo(device); });
                change.files.append({name, QByteArray(), rolling, content});
            }
            if (prepared) {
                JournaledWriteOptions options;
                options.keepRollback = true;
                options.afterStep = hook;
                *result = writeJournaledChange(folder, journalPath, change, options);
            } else {
                // Nothing of the change was written: as for a journal that could not be written.
                result->status = prepared;
                for (const JournaledFile &file : std::as_const(change.files))
                    result->files.insert(file.path, prepared);
            }
            QDir(contents).removeRecursively();
            // The records' trees and the writers' pieces were freed in the middle of the heap,
            // where glibc keeps their pages resident: a change over years of history frees
            // hundreds of megabytes, and the window's own release may have run before it ended.
            HeapRelease::releaseFreedPages();
            return result->status;
        },
        [this, stores, deletion, announce, result, records, lotsWritten](const OperationStatus &status) {
            --m_batchChangesInFlight;
            QStringList failed;
            for (const auto &record : records) {
                const DataFile file = record.first;
                // A named copy, not the structured binding: clang does not capture a binding.
                const auto serialise = record.second;
                const QString name = DataFileTable::fileName(file);
                // A sealed writer ran nothing: each file carries the seal's status.
                const OperationStatus written =
                    status.code == QLatin1String("writes_sealed") ? status : result->files.value(name, status);
                if (file == DataFile::InventoryLots && written.ok && lotsWritten)
                    lotsWritten();
                // A copy elsewhere (quit's "save copies") is made again from the store as this change held it.
                noteWriteResult(dataFile(name), written, [serialise](const QString &target) {
                    return commitFileAtomically(target,
                                                [&serialise](QIODevice &device) { return serialise.writeTo(device); });
                });
                if (!written.ok)
                    failed << name;
            }
            // All failed only when the journal itself could not be written: nothing of the change
            // is on disk, and a stock save alone would put its stock there without its records.
            if (failed.size() == records.size() && !m_sealed)
                m_owedBatchCommit = stores;
            if (announce)
                emit batchChangeWritten(stores.batchId, deletion, failed);
            // What was held while it was written goes now, unless another change still holds it.
            if (!inventoryWritesHeld() && std::exchange(m_heldInventorySave, false))
                saveStockAndLedger(true);
        });
    return {};
}
