#include "session/AppSession.h"

#include "catalog/CatalogLog.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientRecognizer.h"
#include "core/Recipe.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/FlatRecipeFile.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionLogFile.h"
#include "storage/StorageLog.h"
#include "storage/WindowStateFile.h"

#include <QFileInfo>

#include <memory>
#include <utility>

namespace {

QList<Recipe> activeRecipesOf(const QList<RecipeFamily> &families)
{
    QList<Recipe> recipes;
    recipes.reserve(families.size());
    for (const RecipeFamily &family : families) {
        if (family.versions.isEmpty())
            continue;
        const int index = qBound(0, family.activeVersionIndex, int(family.versions.size()) - 1);
        recipes.append(Recipe::fromVersion(family.versions.at(index), family.type));
    }
    return recipes;
}

} // namespace

void AppSession::submitClosingSaves()
{
    if (m_persistence->writesSealed())
        return;
    m_persistence->ensureDataFolder();
    // Only stores this run changed are written: a close without edits leaves
    // every file (and its rolling copies) as it was.
    const QString directory = dataDirectory();
    // Each store is written by a function of the target path, so a failed save
    // can also be written elsewhere (a copy holds no rolling copies).
    const auto submit = [this, &directory](ClosingStore store, DataFile file,
                                           std::function<OperationStatus(const QString &, int)> write) {
        if (!m_unwritten.contains(store))
            return;
        const QString fileName = DataFileTable::fileName(file);
        const QString path = DataFileTable::pathIn(directory, file);
        // The number of rolling copies is named, not captured: GCC and clang
        // disagree on whether a nested lambda may use an enclosing constant.
        m_persistence->submitWrite(
            path, [write, path] { return write(path, AppDataPaths::rollingCopiesKept); },
            [write](const QString &target) { return write(target, 0); },
            [this, store, fileName](const OperationStatus &status) {
                if (status.ok)
                    m_unwritten.remove(store);
                else
                    m_closingSaveFailures.append(QStringLiteral("%1: %2").arg(fileName, status.message));
            });
    };

    // An unreadable catalog file is kept as it is; the user was told at start-up.
    if (!m_catalogFileProtected) {
        submit(ClosingStore::Catalog, DataFile::Ingredients,
               [catalog = m_catalog](const QString &path, int rolling) {
                   return saveIngredientCatalogJson(path, catalog, rolling);
               });
    }
    submit(ClosingStore::IngredientPreferences, DataFile::IngredientUserMeta,
           [meta = m_userMeta](const QString &path, int rolling) {
               // The store keeps the marks of ingredients missing from this run's catalog.
               const OperationStatus status = meta.save(path, rolling);
               if (!status.ok)
                   qCWarning(lcCatalog).noquote().nospace() << "[INGREDIENT_USER_META] save failed path=" << path;
               return status;
           });
    submit(ClosingStore::MyRecipes, DataFile::FlatRecipes,
           [families = m_myRecipes, catalog = m_catalog](const QString &path, int rolling) {
               return saveFlatRecipesJson(path, activeRecipesOf(families), catalog, rolling);
           });
    if (m_batchHistoryWritesBlocked) {
        // Writing would replace the unread history with what little this run holds.
        if (m_unwritten.contains(ClosingStore::BatchHistory))
            m_closingSaveFailures.append(
                QStringLiteral("%1: %2").arg(DataFileTable::fileName(DataFile::BatchHistory),
                                             tr("the file could not be read at start and was left as it is")));
    } else {
        submit(ClosingStore::BatchHistory, DataFile::BatchHistory,
               [history = m_batchHistory](const QString &path, int rolling) {
                   return rolling > 0 ? saveBatchHistoryJson(path, history)
                                      : writeFileAtomically(path, batchHistoryJson(history));
               });
    }
}

QList<UnsavedDataFile> AppSession::unsavedFiles() const
{
    return m_persistence->unsavedFiles();
}

OperationStatus AppSession::saveUnsavedCopiesTo(const QString &folder)
{
    return m_persistence->saveUnsavedCopiesTo(folder);
}

QStringList AppSession::takeClosingSaveFailures()
{
    return std::exchange(m_closingSaveFailures, {});
}

void AppSession::submitWindowState(const SavedWindowState &state)
{
    if (m_persistence->writesSealed())
        return;
    m_persistence->ensureDataFolder();
    const QString path = DataFileTable::pathIn(dataDirectory(), DataFile::WindowState);
    m_persistence->writer().submit([path, state] { return writeWindowStateFile(path, state); },
                                   [path](const OperationStatus &status) {
                                       if (!status.ok)
                                           qCWarning(lcStorage).noquote().nospace()
                                               << "[UI_STATE] save failed path=" << path << " reason=" << status.message;
                                   });
}

void AppSession::submitAdvisorLiveDump(const QByteArray &json)
{
    if (m_persistence->writesSealed())
        return;
    m_persistence->ensureDataFolder();
    const QString path = DataFileTable::pathIn(dataDirectory(), DataFile::AdvisorLiveDump);
    m_persistence->writer().submit([path, json] { return writeFileAtomically(path, json); },
                                   [path](const OperationStatus &status) {
                                       if (!status.ok)
                                           qCWarning(lcStorage).noquote().nospace()
                                               << "[ADVISOR_LIVE_DUMP] write failed path=" << path
                                               << " reason=" << status.message;
                                   });
}

void AppSession::noteRecognizerLearning()
{
    // The start-up pass learns row by row; the end of loading writes it once.
    if (!m_loaded)
        return;
    const quint64 revision = IngredientRecognizer::learningRevision();
    if (revision == m_learningRevisionSeen)
        return;
    m_learningRevisionSeen = revision;
    m_persistence->handleLearningChanged();
}

void AppSession::saveLearningLearnedWhileLoading()
{
    const quint64 revision = IngredientRecognizer::learningRevision();
    if (revision == m_learningRevisionSeen)
        return;
    m_learningRevisionSeen = revision;
    m_persistence->saveLearningFile();
}

QStringList AppSession::storeProductionChanges(const QList<BatchRecord> *history,
                                               const QList<ProductionRecord> *records)
{
    // The stores are replaced whole: a read of the files still to come must not undo that.
    ensureProductionStoresLoaded();
    QStringList failed;
    const auto noteFailure = [&failed](const QString &name) {
        if (!failed.contains(name))
            failed << name;
    };
    const QMetaObject::Connection watch = connect(
        this, &AppSession::saveFailed, this,
        [&noteFailure](const QString &path, const QString &) { noteFailure(QFileInfo(path).fileName()); });
    if (history) {
        m_batchHistory = *history;
        m_unwritten.insert(ClosingStore::BatchHistory);
        const QString fileName = DataFileTable::fileName(DataFile::BatchHistory);
        if (m_batchHistoryWritesBlocked) {
            // The unread file is not replaced; the history waits in memory.
            noteFailure(fileName);
        } else {
            const QString path = DataFileTable::pathIn(dataDirectory(), DataFile::BatchHistory);
            m_persistence->submitWrite(
                path, [path, copy = m_batchHistory] { return saveBatchHistoryJson(path, copy); },
                [copy = m_batchHistory](const QString &target) {
                    return writeFileAtomically(target, batchHistoryJson(copy));
                },
                [this](const OperationStatus &status) {
                    if (status.ok)
                        m_unwritten.remove(ClosingStore::BatchHistory);
                });
        }
        emit batchHistoryChanged();
    }
    if (records)
        m_productionRecords = *records;
    if (history || records)
        m_productionIdMaxima = ProductionIdMaxima::of(m_batchHistory, m_productionRecords);
    if (records)
        emit productionLogChanged();
    m_persistence->flushPending();
    disconnect(watch);
    return failed;
}

QString AppSession::batchCommitRefusal() const
{
    ensureProductionStoresLoaded();
    // One left unread for its size is said by the manager, in the start's words.
    if (m_batchHistoryWritesBlocked
        && !m_persistence->notReadTooLarge(DataFileTable::pathIn(dataDirectory(), DataFile::BatchHistory)))
        return tr("The batch history file could not be read at start and was left as it is, so no batch can be "
                  "saved. Repair or remove the file, then restart.");
    return m_persistence->batchCommitRefusal();
}

void AppSession::beginBatchCommit()
{
    // Read first: the commit's write replaces both stores whole.
    ensureProductionStoresLoaded();
    m_persistence->holdInventoryWrites();
}

void AppSession::abandonBatchCommit()
{
    m_persistence->releaseInventoryWrites();
}

std::pair<QList<BatchRecord>, QList<ProductionRecord>> AppSession::takeProductionStores()
{
    ensureProductionStoresLoaded();
    // The views of the lists let their copies go first: a share left anywhere would make the
    // commit's append copy the records all the same.
    emit productionStoresAboutToChange();
    m_takenHistorySize = m_batchHistory.size();
    m_takenRecordsSize = m_productionRecords.size();
    // Moved out, not copied: the commit's append would otherwise copy years of records while
    // these lists still shared them. `storeBatchCommit` puts them back at once, with no other
    // signal or write in between.
    return {std::exchange(m_batchHistory, {}), std::exchange(m_productionRecords, {})};
}

QStringList AppSession::storeBatchCommit(const QString &batchId, const QList<BatchRecord> &history,
                                         const QList<ProductionRecord> &records,
                                         const std::optional<ProducedVersionLock> &lock)
{
    ensureProductionStoresLoaded();
    m_batchHistory = history;
    m_productionRecords = records;
    notePutBack();
    m_unwritten.insert(ClosingStore::BatchHistory);
    const bool locked = lock && lockProducedVersion(*lock);
    // Told while the writes are held: the listeners' own saves wait for the one write below.
    emit batchHistoryChanged();
    emit productionLogChanged();
    const QStringList failed = writeBatchChange(batchId, false, locked);
    // The recipes follow a lock once the change that holds it is on its way.
    if (locked)
        emit producedVersionLocked(lock->familyIndex);
    return failed;
}

void AppSession::notePutBack()
{
    // The lists taken for the commit come back with its batch and run appended: only those are
    // noted. Lists that are not the ones taken grown (or none were taken) are passed over whole.
    const bool appended = m_takenHistorySize >= 0 && m_takenRecordsSize >= 0
                          && m_batchHistory.size() >= m_takenHistorySize
                          && m_productionRecords.size() >= m_takenRecordsSize;
    if (appended) {
        for (qsizetype i = m_takenHistorySize; i < m_batchHistory.size(); ++i)
            m_productionIdMaxima.note(m_batchHistory.at(i));
        for (qsizetype i = m_takenRecordsSize; i < m_productionRecords.size(); ++i)
            m_productionIdMaxima.note(m_productionRecords.at(i));
    } else {
        m_productionIdMaxima = ProductionIdMaxima::of(m_batchHistory, m_productionRecords);
    }
    m_takenHistorySize = m_takenRecordsSize = -1;
}

bool AppSession::lockProducedVersion(const ProducedVersionLock &lock)
{
    if (lock.familyIndex < 0 || lock.familyIndex >= m_myRecipes.size())
        return false;
    RecipeFamily family = m_myRecipes.at(lock.familyIndex);
    int version = lock.versionIndex;
    const QString id = lock.versionId.trimmed();
    const auto holdsId = [&family, &id](int index) {
        return index >= 0 && index < family.versions.size() && family.versions.at(index).versionId.trimmed() == id;
    };
    // The place is where the batches tab planned it; the id says it is still the same version.
    if (!id.isEmpty() && !holdsId(version)) {
        version = -1;
        for (int i = 0; i < family.versions.size() && version < 0; ++i)
            version = holdsId(i) ? i : -1;
    }
    if (!family.lockAfterProduction(version, lock.lockedAtUtc))
        return false;
    // A version that kept no prices (a showcase, a file from before they were kept) takes the ones its
    // batch was planned at: what was made keeps its cost when the stock is priced anew.
    RecipeVersion &produced = family.versions[version];
    if (produced.costLines.isEmpty())
        produced.costLines = lock.prices;
    if (!produced.pricedEggCostPerUnit)
        produced.pricedEggCostPerUnit = lock.eggCostPerUnit;
    storeRecipeFamily(RecipeList::MyRecipes, lock.familyIndex, family, true);
    return true;
}

QStringList AppSession::storeBatchDelete(const QString &batchId, const QList<BatchRecord> &history,
                                         const QList<ProductionRecord> &records)
{
    ensureProductionStoresLoaded();
    m_batchHistory = history;
    m_productionRecords = records;
    // A batch removed: the maxima of what stays, as a pass finds them.
    m_takenHistorySize = m_takenRecordsSize = -1;
    m_productionIdMaxima = ProductionIdMaxima::of(m_batchHistory, m_productionRecords);
    m_unwritten.insert(ClosingStore::BatchHistory);
    emit batchHistoryChanged();
    emit productionLogChanged();
    return writeBatchChange(batchId, true);
}

QStringList AppSession::writeBatchChange(const QString &batchId, bool deletion, bool withMyRecipes)
{
    // Taken again at each write: a change written later (after a full disk) carries the stores as they are then.
    PersistenceManager::BatchCommitStores stores{
        batchId,
        [this] {
            return StreamedContent(
                [copy = m_batchHistory](QIODevice &device) { return writeBatchHistoryJson(device, copy); });
        },
        {}};
    // A delete writes the log too: the run stays in it, marked deleted.
    stores.productionLog = [this] {
        return StreamedContent(
            [copy = m_productionRecords](QIODevice &device) { return writeProductionLogJson(device, copy); });
    };
    if (deletion)
        stores.change = PersistenceManager::BatchChange::Delete;
    stores.withMyRecipes = withMyRecipes;
    // The history as this change writes it: once it landed, the closing save owes nothing
    // of it, unless the history changed again meanwhile.
    const QList<BatchRecord> written = m_batchHistory;
    auto landed = std::make_shared<QMetaObject::Connection>();
    *landed = connect(m_persistence, &PersistenceManager::batchChangeWritten, this,
                      [this, batchId, written, landed](const QString &id, bool, const QStringList &failed) {
                          if (id != batchId)
                              return;
                          disconnect(*landed);
                          if (!failed.contains(DataFileTable::fileName(DataFile::BatchHistory))
                              && m_batchHistory.isSharedWith(written))
                              m_unwritten.remove(ClosingStore::BatchHistory);
                      });
    const QStringList refused = m_persistence->saveBatchCommit(stores);
    if (!refused.isEmpty())
        disconnect(*landed);
    return refused;
}

void AppSession::beginConfirmedChange()
{
    m_persistence->holdConfirmedChange();
}

OperationStatus AppSession::writeConfirmedChange(const QString &action)
{
    return m_persistence->writeConfirmedChange(action);
}

void AppSession::abandonConfirmedChange()
{
    m_persistence->releaseConfirmedChange();
}
