#include "session/AppSession.h"

#include "production/BatchCommitAgreement.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionLogFile.h"
#include "storage/StorageLog.h"
#include "platform/GuiFreezeAuditScope.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>
#include <QTimer>

#include <memory>

struct AppSession::ProductionStoresRead
{
    QString historyPath;
    QString logPath;
    QList<BatchRecord> history;
    QList<ProductionRecord> records;
    ProductionIdMaxima idMaxima;
    DataFileRecoveryResult historyResult;
    DataFileRecoveryResult logResult;
};

void AppSession::readProductionStores(ProductionStoresRead &read, bool onDemand)
{
    QElapsedTimer elapsed;
    elapsed.start();
    read.historyResult = loadBatchHistoryWithRecovery(read.historyPath, read.history);
    read.logResult = loadProductionLogFile(read.logPath, read.records);
    // Room for the session's commits, made here off the window's thread: a history read to its
    // exact length was moved whole into new memory by the first commit's append, inside the
    // window's turn (7 ms at 40,000 batches). A thousand batches are years of commits (0.5 MB).
    read.history.reserve(read.history.size() + 1000);
    // Made here, off the window's thread when the read is: the commits only note their appends.
    read.idMaxima = ProductionIdMaxima::of(read.history, read.records);
    qCInfo(lcStorage).noquote().nospace() << "[PRODUCTION_STORES_READ] batches=" << read.history.size()
                                          << " records=" << read.records.size() << " ms=" << elapsed.elapsed()
                                          << " onDemand=" << (onDemand ? 1 : 0);
}

void AppSession::loadProductionStoresInBackground()
{
    // The lot usages wait in the store for their first reader; a pool thread is
    // that reader now. Every copy of the store shares the one reading, so a
    // commit or save that comes first waits for it instead of reading again.
    if (!m_inventory.lotStore().consumptions.isRead())
        QThreadPool::globalInstance()->start([usages = m_inventory.lotStore().consumptions] { (void)usages.all(); });
    if (m_productionStoresState != ProductionStoresState::NotRead)
        return;
    m_productionStoresState = ProductionStoresState::Reading;
    auto read = std::make_shared<ProductionStoresRead>();
    read->historyPath = DataFileTable::pathIn(dataDirectory(), DataFile::BatchHistory);
    read->logPath = DataFileTable::pathIn(dataDirectory(), DataFile::ProductionLog);
    // On the writer thread: the recovery may restore or move either file, and no
    // write of any data file may run beside that (a backup reading the folder, say).
    m_persistence->writer().submit(
        [read] {
            readProductionStores(*read, false);
            return OperationStatus::success();
        },
        [this, read](const OperationStatus &status) {
            if (m_productionStoresState != ProductionStoresState::Reading)
                return;
            if (!status.ok) {
                // A sealed writer ran nothing: the next reader reads the files itself.
                m_productionStoresState = ProductionStoresState::NotRead;
                return;
            }
            adoptProductionStores(std::move(*read));
        });
}

void AppSession::ensureProductionStoresLoaded() const
{
    if (m_productionStoresState == ProductionStoresState::Loaded)
        return;
    // Either the writer delivers the background read now, or no read is queued:
    // then every write before this one has landed and the files are read here.
    m_persistence->writer().waitForIdle();
    if (m_productionStoresState == ProductionStoresState::Loaded)
        return;
    ProductionStoresRead read;
    read.historyPath = DataFileTable::pathIn(dataDirectory(), DataFile::BatchHistory);
    read.logPath = DataFileTable::pathIn(dataDirectory(), DataFile::ProductionLog);
    readProductionStores(read, true);
    adoptProductionStores(std::move(read));
}

void AppSession::adoptProductionStores(ProductionStoresRead read) const
{
    m_productionStoresState = ProductionStoresState::Loaded;
    m_batchHistory = std::move(read.history);
    m_batchHistoryWritesBlocked = read.historyResult.writesBlocked();
    m_productionRecords = std::move(read.records);
    m_productionIdMaxima = std::move(read.idMaxima);
    m_persistence->noteProductionLogRead(read.logResult);
    m_persistence->noteBatchHistoryRead(read.historyResult);
    // The reader that asked may be in the middle of anything: a notice opens a
    // box, so it and the announcement come once the caller has returned.
    auto *self = const_cast<AppSession *>(this);
    QTimer::singleShot(0, self, [self, read = std::move(read)] {
        GuiFreezeAuditScope audit(QStringLiteral("AppSession::adoptProductionStores notices"));
        if (read.historyResult.needsNotice())
            self->raiseNotice({SessionNotice::Severity::Warning, read.historyResult.title,
                               read.historyResult.message, read.historyPath});
        if (read.logResult.needsNotice())
            self->raiseNotice({SessionNotice::Severity::Warning, read.logResult.title, read.logResult.message,
                               read.logPath});
        // A store over its read limit holds nothing here: its batches are unknown, not missing.
        const auto tooLarge = [](const DataFileRecoveryResult &result) {
            return result.outcome == DataFileRecoveryOutcome::LeftTooLarge;
        };
        self->checkBatchCommitAgreement(
            {!self->m_persistence->notReadTooLarge(DataFileTable::pathIn(self->dataDirectory(), DataFile::InventoryLots)),
             !tooLarge(read.historyResult), !tooLarge(read.logResult)});
    });
}

const QList<BatchRecord> &AppSession::batchHistory() const
{
    ensureProductionStoresLoaded();
    return m_batchHistory;
}

bool AppSession::batchHistoryWritesBlocked() const
{
    ensureProductionStoresLoaded();
    return m_batchHistoryWritesBlocked;
}

const QList<ProductionRecord> &AppSession::productionRecords() const
{
    ensureProductionStoresLoaded();
    return m_productionRecords;
}

ProductionIdMaxima AppSession::productionIdMaxima() const
{
    ensureProductionStoresLoaded();
    return m_productionIdMaxima;
}

void AppSession::setBatchHistory(const QList<BatchRecord> &history)
{
    // A read still to come would put the file's history back over this one.
    ensureProductionStoresLoaded();
    if (m_loaded)
        m_unwritten.insert(ClosingStore::BatchHistory);
    m_batchHistory = history;
    m_productionIdMaxima = ProductionIdMaxima::of(m_batchHistory, m_productionRecords);
    emit batchHistoryChanged();
}

void AppSession::setProductionRecords(const QList<ProductionRecord> &records)
{
    ensureProductionStoresLoaded();
    m_productionRecords = records;
    m_productionIdMaxima = ProductionIdMaxima::of(m_batchHistory, m_productionRecords);
    emit productionLogChanged();
}

void AppSession::checkBatchCommitAgreement(const BatchCommitStoresRead &read)
{
    // Files restored, copied or edited one by one can still part a batch from its stock or record.
    // The comparison runs on a pool thread over copies that share the three lists as they are
    // now: over 40,000 batches and runs it held the window's thread for 25-70 ms once the stores
    // were read, after the window showed. The notice is raised here when it is done; a session
    // gone by then takes its watcher with it.
    auto *watcher = new QFutureWatcher<QList<BatchCommitDisagreement>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        raiseBatchCommitNotice(watcher->result());
        // Announced after the check's notice: what waits for the read (the welcome) would
        // otherwise open before it, when a long history makes the check outlast the read.
        GuiFreezeAuditScope audit(QStringLiteral("AppSession::productionStoresRead"));
        emit productionStoresRead();
    });
    watcher->setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(),
        [ledger = m_inventory.ledger(), history = m_batchHistory, records = m_productionRecords, read] {
            return batchCommitDisagreements(ledger, history, records, read);
        }));
}

void AppSession::raiseBatchCommitNotice(const QList<BatchCommitDisagreement> &disagreements)
{
    if (disagreements.isEmpty())
        return;
    QStringList lines;
    for (const BatchCommitDisagreement &disagreement : disagreements) {
        lines << batchCommitDisagreementText(disagreement);
        qCWarning(lcStorage).noquote().nospace() << "[BATCH_AGREEMENT] batch=" << disagreement.batchId
                                                 << " gap=" << batchCommitGapWord(disagreement.gap);
    }
    raiseNotice({SessionNotice::Severity::Warning, tr("Batches and stock disagree"),
                 tr("The stock history, the batch history and the production log do not agree on these batches:")
                     + QStringLiteral("\n\n") + lines.join(QStringLiteral("\n\n")),
                 QString()});
}
