#include "storage/PersistenceManager.h"

#include "storage/DataFileTable.h"

#include "catalog/IngredientRecognizer.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/StartupRecipesAudit.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/ProductionRecord.h"
#include "platform/DataFileRecovery.h"
#include "platform/FolderIdentity.h"
#include "platform/JsonRecordShape.h"
#include "platform/SaveFailure.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipeWorkspaceLog.h"
#include "storage/RecipeWorkspaceRepair.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "storage/StockLedgerJournal.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

// The names come from the data-file table, the one list of what the program writes.
const QString kSettingsFileName = DataFileTable::fileName(DataFile::Settings);
const QString kInventoryFileName = DataFileTable::fileName(DataFile::InventoryItems);
const QString kInventoryLotsFileName = DataFileTable::fileName(DataFile::InventoryLots);
const QString kSupplierPriceFileName = DataFileTable::fileName(DataFile::SupplierPrices);
const QString kRecipesFileName = DataFileTable::fileName(DataFile::MyRecipes);
const QString kLabRecipesFileName = DataFileTable::fileName(DataFile::RecipeLab);
const QString kProductionLogFileName = DataFileTable::fileName(DataFile::ProductionLog);
const QString kStockJournalFileName = DataFileTable::fileName(DataFile::InventoryJournal);
const QString kLayoutFileName = DataFileTable::fileName(DataFile::RecipesWorkspaceLayout);

constexpr DataFileRecoveryTexts kMyRecipesRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipes recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe autosave was corrupted.\n"
                                            "Latest backup restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipes not recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe autosave was corrupted and no usable backup was "
                                            "found.\nThe damaged file was moved to:\n%1\n\n"
                                            "My Recipes starts empty; your recipes are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe autosave was corrupted and no backup was found.\n"
                                            "The damaged file was moved to:\n%1\n\n"
                                            "My Recipes starts empty; your recipes are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe autosave is damaged and could not be set aside.\n"
                                            "Autosave of My Recipes is paused so the file is not "
                                            "overwritten."),
};

constexpr DataFileRecoveryTexts kLabRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab autosave was corrupted.\n"
                                            "Latest backup restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab not recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab autosave was corrupted and no usable backup "
                                            "was found.\nThe damaged file was moved to:\n%1\n\n"
                                            "The Recipe Lab starts empty; its recipes are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab autosave was corrupted and no backup was found.\n"
                                            "The damaged file was moved to:\n%1\n\n"
                                            "The Recipe Lab starts empty; its recipes are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipe Lab autosave is damaged and could not be set "
                                            "aside.\nAutosave of the Recipe Lab is paused so the file "
                                            "is not overwritten."),
};

constexpr DataFileRecoveryTexts kInventoryRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Inventory recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory file was damaged.\nIts latest backup has been "
                                            "restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Inventory not recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory file was damaged and none of its backups could be "
                                            "read.\nIt was moved to:\n%1\n\nThe inventory starts empty; "
                                            "your stock is in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory file was damaged and had no backup.\n"
                                            "It was moved to:\n%1\n\nThe inventory starts empty; "
                                            "your stock is in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory file is damaged and could not be moved aside.\n"
                                            "The inventory is not saved in this session so the file is "
                                            "not overwritten."),
};

constexpr DataFileRecoveryTexts kInventoryLotsRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Inventory lots recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory lot file was damaged.\nIts latest backup has been "
                                            "restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Inventory lots not recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory lot file was damaged and none of its backups could "
                                            "be read.\nIt was moved to:\n%1\n\nLots and the stock ledger "
                                            "start empty; the old ones are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory lot file was damaged and had no backup.\n"
                                            "It was moved to:\n%1\n\nLots and the stock ledger start "
                                            "empty; the old ones are in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The inventory lot file is damaged and could not be moved aside.\n"
                                            "Lots are not saved in this session so the file is not "
                                            "overwritten."),
};

constexpr DataFileRecoveryTexts kSupplierPriceRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Supplier prices recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The supplier price file was damaged.\nIts latest backup has "
                                            "been restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Supplier prices not recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The supplier price file was damaged and none of its backups "
                                            "could be read.\nIt was moved to:\n%1\n\nThe price history "
                                            "starts empty; the old one is in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The supplier price file was damaged and had no backup.\n"
                                            "It was moved to:\n%1\n\nThe price history starts empty; "
                                            "the old one is in the kept file."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The supplier price file is damaged and could not be moved "
                                            "aside.\nPrices are not saved in this session so the file is "
                                            "not overwritten."),
};

constexpr DataFileRecoveryTexts kLayoutRecoveryTexts = {
    "PersistenceManager",
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipes layout recovered"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The Recipes workspace layout file was damaged.\nIts latest backup has "
                                            "been restored.\n\nThe damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("PersistenceManager", "Recipes layout reset"),
    QT_TRANSLATE_NOOP("PersistenceManager", "The Recipes workspace layout file was damaged and none of its backups "
                                            "could be read.\nIt was moved to:\n%1\n\nThe Recipes panels start at "
                                            "their default sizes."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The Recipes workspace layout file was damaged.\nIt was moved to:\n%1"
                                            "\n\nThe Recipes panels start at their default sizes."),
    QT_TRANSLATE_NOOP("PersistenceManager", "The Recipes workspace layout file is damaged and could not be moved "
                                            "aside. The panels start at their default sizes."),
};

// The pending notice of a file its loader skips because it is missing.
DataFileRecoveryResult pendingDataFileNotice(const QString &path, const DataFileRecoveryTexts &texts)
{
    DataFileRecoveryResult result = ::pendingDataFileNotice(path);
    fillDataFileRecoveryNotice(result, texts);
    return result;
}

} // namespace

PersistenceManager::PersistenceManager(QObject *parent)
    : QObject(parent)
{
    for (DebounceTimer *timer : {&m_inventoryTimer, &m_recipesTimer, &m_labRecipesTimer, &m_settingsTimer})
        timer->setInterval(kAutosaveDelay);
    connect(&m_inventoryTimer, &DebounceTimer::timeout, this, [this] {
        saveInventoryAutosave();
        saveSupplierPriceStore();
    });
    connect(&m_recipesTimer, &DebounceTimer::timeout, this, &PersistenceManager::saveRecipes);
    connect(&m_labRecipesTimer, &DebounceTimer::timeout, this, &PersistenceManager::saveLabRecipes);
    connect(&m_settingsTimer, &DebounceTimer::timeout, this, &PersistenceManager::saveSettings);
    m_learningTimer.setInterval(kLearningSaveDelay);
    connect(&m_learningTimer, &DebounceTimer::timeout, this, &PersistenceManager::saveLearningFile);
}

PersistenceManager::~PersistenceManager()
{
    // Whoever listens may already be half destroyed with the main window; a
    // failure here is logged by reportSaveFailure instead of signalled.
    const QSignalBlocker blocker(this);
    flushPending();
}

void PersistenceManager::waitForPendingWrites()
{
    waitUntilWritten();
}

bool PersistenceManager::hasWritesInFlight() const
{
    return m_writer.isBusy();
}

void PersistenceManager::writeInBackground(const QString &path, std::function<QByteArray()> content,
                                           int rollingCopies)
{
    CopyWriter copy = [content](const QString &target) { return writeFileAtomically(target, content()); };
    submitWrite(
        path,
        [path, content = std::move(content), rollingCopies] {
            const QByteArray bytes = content();
            // Flushes and the close write stores that may not have changed: an
            // identical rewrite would push a real older copy out of the rolling set.
            if (rollingCopies > 0 && fileHolds(path, bytes))
                return OperationStatus::success();
            return writeFileAtomically(path, bytes, rollingCopies);
        },
        std::move(copy));
}

void PersistenceManager::submitWrite(const QString &path, SerialFileWriter::Job job, CopyWriter copy,
                                     SerialFileWriter::Done done)
{
    m_writer.submit(std::move(job), [this, path, copy = std::move(copy), done = std::move(done)](
                                        const OperationStatus &status) {
        noteWriteResult(path, status, copy);
        if (done)
            done(status);
    });
}

void PersistenceManager::noteWriteResult(const QString &path, const OperationStatus &status, CopyWriter copy)
{
    if (status.ok)
        noteSaved(path);
    else if (status.code == QLatin1String("writes_sealed"))
        // Dropped on purpose after a restore: the file on disk is the one to keep.
        qCInfo(lcStorage).noquote().nospace() << "[WRITE_SEALED] path=" << path;
    else
        reportWriteFailure(path, status, std::move(copy));
}

void PersistenceManager::noteSaved(const QString &path)
{
    emit saveLanded(path);
    if (m_unsaved.remove(path) > 0) {
        qCInfo(lcStorage).noquote().nospace() << "[SAVE_RECOVERED] path=" << path
                                              << " stillUnsaved=" << m_unsaved.size();
        emit unsavedFilesChanged();
    }
}

bool PersistenceManager::isUnsaved(DataFile file) const
{
    return m_unsaved.contains(dataFile(DataFileTable::fileName(file)));
}

QList<UnsavedDataFile> PersistenceManager::unsavedFiles() const
{
    QList<std::pair<quint64, UnsavedDataFile>> ordered;
    for (auto it = m_unsaved.constBegin(); it != m_unsaved.constEnd(); ++it)
        ordered.append({it->order, UnsavedDataFile{it.key(), it->message, bool(it->copy)}});
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<UnsavedDataFile> files;
    for (const auto &entry : ordered)
        files.append(entry.second);
    return files;
}

OperationStatus PersistenceManager::saveUnsavedCopiesTo(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return OperationStatus::failure(QStringLiteral("copy_folder_not_created"),
                                        tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));
    QStringList failed;
    int written = 0;
    for (const UnsavedDataFile &file : unsavedFiles()) {
        const QString name = QFileInfo(file.path).fileName();
        const CopyWriter copy = m_unsaved.value(file.path).copy;
        if (!copy) {
            failed << tr("%1: nothing of it can be copied; it was left as it is.").arg(name);
            continue;
        }
        const QString target = QDir(folder).filePath(name);
        // Written elsewhere: a data folder gone is the reason for the copy, not a reason to refuse it.
        m_writer.submitUnguarded([copy, target] { return copy(target); },
                        [&failed, &written, name](const OperationStatus &status) {
                            if (status.ok)
                                ++written;
                            else
                                failed << QStringLiteral("%1: %2").arg(name, status.message);
                        });
    }
    m_writer.waitForIdle();
    qCInfo(lcStorage).noquote().nospace() << "[UNSAVED_COPIES] folder=" << folder << " written=" << written
                                          << " failed=" << failed.size();
    if (!failed.isEmpty())
        return OperationStatus::failure(QStringLiteral("copies_not_written"),
                                        tr("These files could not be copied to %1:\n%2")
                                            .arg(QDir::toNativeSeparators(folder), failed.join(QLatin1Char('\n'))));
    return OperationStatus::success();
}

void PersistenceManager::setDataDirectory(const QString &path)
{
    m_dataDirectory = path;
    // Another folder: the one held before is no longer the one written.
    if (!m_pinnedDataDirectory.isEmpty() && m_pinnedDataDirectory != path) {
        m_pinnedDataDirectory.clear();
        m_writer.setGuard({});
    }
}

QString PersistenceManager::dataDirectory() const
{
    // Held, the folder is named, never made: asking for its name must not put a new one in its place.
    if (!m_pinnedDataDirectory.isEmpty())
        return m_pinnedDataDirectory;
    if (!m_dataDirectory.isEmpty()) {
        QDir().mkpath(m_dataDirectory);
        return m_dataDirectory;
    }
    return AppDataPaths::dataDir();
}

void PersistenceManager::ensureDataFolder() const
{
    if (m_pinnedDataDirectory.isEmpty())
        QDir().mkpath(dataDirectory());
}

void PersistenceManager::setAutosaveDelay(std::chrono::milliseconds delay)
{
    for (DebounceTimer *timer : {&m_inventoryTimer, &m_recipesTimer, &m_labRecipesTimer, &m_settingsTimer})
        timer->setInterval(delay);
}

std::chrono::milliseconds PersistenceManager::autosaveDelay() const
{
    return m_recipesTimer.intervalAsDuration();
}

void PersistenceManager::setSettings(AppSettings *settings)
{
    m_settings = settings;
}

void PersistenceManager::attachRecipeHost(RecipeWorkspaceHost *host, QObject *lifetime)
{
    m_recipesHost = host;
    m_recipesLifetime = lifetime;
    m_recipesHostGuarded = lifetime != nullptr;
}

void PersistenceManager::attachInventoryHost(InventoryWorkspaceHost *host, QObject *lifetime)
{
    m_inventoryHost = host;
    m_inventoryLifetime = lifetime;
    m_inventoryHostGuarded = lifetime != nullptr;
}

RecipeWorkspaceHost *PersistenceManager::recipesHost() const
{
    if (m_recipesHostGuarded && m_recipesLifetime.isNull())
        return nullptr;
    return m_recipesHost;
}

InventoryWorkspaceHost *PersistenceManager::inventoryHost() const
{
    if (m_inventoryHostGuarded && m_inventoryLifetime.isNull())
        return nullptr;
    return m_inventoryHost;
}

QString PersistenceManager::dataFile(const QString &name) const
{
    return dataDirectory() + QLatin1Char('/') + name;
}

void PersistenceManager::setLoading(bool loading)
{
    m_recipesLoading = loading;
    m_labRecipesLoading = loading;
    // The inventory timer writes the stock, the lots and the prices together:
    // started while one of them is still unread, it would write that one empty.
    m_inventoryLoading = loading;
    if (loading) {
        m_recipesTimer.stop();
        m_labRecipesTimer.stop();
        m_inventoryTimer.stop();
        return;
    }
    // Settings that did not read were named while loading; their defaults are
    // written now, so the next start reads them and says nothing again.
    if (m_settingsDefaultsOwed) {
        m_settingsDefaultsOwed = false;
        saveSettings();
    }
}

void PersistenceManager::flushPending()
{
    submitPending();
    // The caller may copy the folder or quit next: every write must have landed.
    waitUntilWritten();
}

void PersistenceManager::waitUntilWritten()
{
    // An outcome delivered by the wait may hand over a write of its own (the stock saves a
    // batch change held): wait for those too.
    do
        m_writer.waitForIdle();
    while (m_writer.isBusy());
}

void PersistenceManager::submitPending()
{
    // One write of stock and ledger covers a pending inventory save too.
    const bool stockPending = m_inventoryTimer.isActive();
    m_inventoryTimer.stop();
    saveStockAndLedger(stockPending);
    saveSupplierPriceStore();
    if (m_recipesTimer.isActive()) {
        m_recipesTimer.stop();
        saveRecipes();
    }
    if (m_labRecipesTimer.isActive()) {
        m_labRecipesTimer.stop();
        saveLabRecipes();
    }
    if (m_settingsTimer.isActive()) {
        m_settingsTimer.stop();
        saveSettings();
    }
    if (m_learningTimer.isActive()) {
        m_learningTimer.stop();
        saveLearningFile();
    }
}

void PersistenceManager::loadStartupData()
{
    setLoading(true);
    loadInventoryAutosave();
    loadInventoryLots();
    loadSupplierPriceStore();
    loadRecipes();
    loadLabRecipes();
    setLoading(false);
}

void PersistenceManager::loadProductionLog(QList<ProductionRecord> &records)
{
    const QString path = dataFile(kProductionLogFileName);
    m_writer.waitForIdle();
    records.clear();
    const DataFileRecoveryResult result = loadProductionLogFile(path, records);
    noteProductionLogRead(result);
    reportRecovery(path, result);
}

void PersistenceManager::noteProductionLogRead(const DataFileRecoveryResult &result)
{
    m_productionLogWriteBlocked = result.writesBlocked();
    noteReadOutcome(dataFile(kProductionLogFileName), result);
}

void PersistenceManager::saveProductionLog(const QList<ProductionRecord> &records)
{
    if (m_sealed)
        return;
    const QString path = dataFile(kProductionLogFileName);
    if (m_productionLogWriteBlocked) {
        reportRefusedSave(path,
                          tr("The production log is damaged and was not overwritten. "
                             "Repair or remove the file, then restart."),
                          records.isEmpty());
        return;
    }
    // Only the batch commit changes the log while it holds the writes, and it writes the log itself.
    // A change of the log while the commit is being written is queued behind it.
    if (m_inventoryWritesHeld)
        return;
    submitWrite(path, [path, records] { return saveProductionLogFile(path, records); },
                [records](const QString &target) { return writeFileAtomically(target, productionLogJson(records)); });
}

bool PersistenceManager::hasPendingSaves() const
{
    return m_inventoryTimer.isActive() || m_recipesTimer.isActive()
           || m_labRecipesTimer.isActive() || m_settingsTimer.isActive() || m_learningTimer.isActive();
}

void PersistenceManager::handleLearningChanged()
{
    if (!m_sealed)
        m_learningTimer.start();
}

void PersistenceManager::saveLearningFile()
{
    if (m_sealed)
        return;
    // Serialised now, on the GUI thread that owns the recognizer's state; the bytes travel.
    const QByteArray content = IngredientRecognizer::learningFileContent();
    const QString path = IngredientRecognizer::learningFilePath();
    m_writer.submit([path, content] { return writeFileAtomically(path, content); },
                    [path](const OperationStatus &status) {
                        if (!status.ok)
                            qCWarning(lcStorage).noquote().nospace()
                                << "[LEARNING_FILE] save failed path=" << path << " code=" << status.code;
                    });
}

void PersistenceManager::handleRecipesChanged()
{
    if (m_confirmedHold)
        noteConfirmedStore(DataFile::MyRecipes);
    else if (!m_recipesLoading)
        m_recipesTimer.start();
}

void PersistenceManager::handleLabRecipesChanged()
{
    if (m_confirmedHold)
        noteConfirmedStore(DataFile::RecipeLab);
    else if (!m_labRecipesLoading)
        m_labRecipesTimer.start();
}

void PersistenceManager::handleInventoryChanged()
{
    if (m_confirmedHold) {
        noteConfirmedStore(DataFile::InventoryItems);
        return;
    }
    if (!m_inventoryLoading)
        m_inventoryTimer.start();
}

void PersistenceManager::handleSupplierPriceStoreChanged()
{
    saveSupplierPriceStore();
}

void PersistenceManager::handleInventorySettingsChanged()
{
    m_settingsTimer.start();
}

void PersistenceManager::reportSaveFailure(const QString &path, const QString &message, CopyWriter copy)
{
    qCWarning(lcStorage).noquote().nospace() << "[SAVE_FAILED] path=" << path << " reason=" << message;
    Unsaved &entry = m_unsaved[path];
    entry.message = message;
    // A refused save has nothing new to copy; a copy taken from an earlier failed write still holds.
    if (copy)
        entry.copy = std::move(copy);
    entry.order = ++m_failureCount;
    emit saveFailed(path, message);
    emit unsavedFilesChanged();
}

void PersistenceManager::reportWriteFailure(const QString &path, const OperationStatus &status, CopyWriter copy)
{
    // A folder gone is said as such: inspected now, it would read as one that cannot be created.
    const QString message = status.code == QLatin1String("data_folder_gone")
                                ? status.message
                                : explainFailedSave(path, status.message).message;
    reportSaveFailure(path, message, std::move(copy));
}

void PersistenceManager::pinDataFolder()
{
    const QString folder = dataDirectory();
    const FolderIdentity pinned = folderIdentity(folder);
    if (!pinned.exists)
        return;
    m_pinnedDataDirectory = folder;
    m_writer.setGuard([folder, pinned] {
        return folderIdentity(folder) == pinned ? OperationStatus::success() : dataFolderGoneStatus(folder);
    });
}

void PersistenceManager::reportRefusedSave(const QString &path, const QString &damagedText, bool storeEmpty)
{
    if (!notReadTooLarge(path)) {
        reportSaveFailure(path, damagedText);
        return;
    }
    // Big is not broken: the file is whole, only unread, and an empty store has nothing to keep.
    if (storeEmpty)
        return;
    reportSaveFailure(path, notReadTooLargeText(path));
}

QString PersistenceManager::notReadTooLargeText(const QString &path) const
{
    return tr("%1 was not read (too large), so nothing is saved over it in this session. "
              "The changes made to it are kept in memory only.")
        .arg(QFileInfo(path).fileName());
}

void PersistenceManager::noteReadOutcome(const QString &path, const DataFileRecoveryResult &result)
{
    if (result.outcome == DataFileRecoveryOutcome::LeftTooLarge)
        m_notReadTooLarge.insert(path);
    else
        m_notReadTooLarge.remove(path);
}

void PersistenceManager::reportRecovery(const QString &path, const DataFileRecoveryResult &recovery)
{
    if (!recovery.needsNotice())
        return;
    // Whoever shows the notice clears the file's pending marker, once the user
    // saw it: start-up shows its notices after the load, not from here.
    emit recoveryReported(recovery.title, recovery.message, path);
}

bool PersistenceManager::refusesUnloadedEmptyWrite(const QString &path, bool loaded,
                                                   const std::function<bool()> &storeEmpty) const
{
    if (loaded)
        return false;
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0 || !storeEmpty())
        return false;
    qCWarning(lcStorage).noquote().nospace() << "[SAVE_REFUSED] path=" << path
                                             << " reason=store_not_loaded size=" << file.size();
    return true;
}

void PersistenceManager::loadSettings()
{
    if (!m_settings)
        return;
    const QString path = dataFile(kSettingsFileName);
    m_writer.waitForIdle();
    const DataFileRecoveryResult recovery = loadSettingsWithRecovery(path, *m_settings);
    m_settingsWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    m_settingsDefaultsOwed = recovery.noticeAfterLoad;
    reportRecovery(path, recovery);
    if (InventoryWorkspaceHost *host = inventoryHost())
        host->applySettings();
}

void PersistenceManager::saveSettings()
{
    if (m_sealed)
        return;
    if (!m_settings)
        return;
    const QString path = dataFile(kSettingsFileName);
    if (m_settingsWriteBlocked) {
        reportRefusedSave(path,
                          tr("The settings file is damaged and was not overwritten. "
                             "Repair or remove the file, then restart."),
                          false);
        return;
    }
    submitWrite(path, settingsJob(path, *m_settings),
                [snapshot = *m_settings](const QString &target) { return saveSettingsJson(target, snapshot); });
}

SerialFileWriter::Job PersistenceManager::settingsJob(const QString &path, const AppSettings &settings) const
{
    return [path, snapshot = settings] {
        const OperationStatus status = saveSettingsJson(path, snapshot);
        // "settings.json" is the language's one home; the splash shows before it is
        // read, so the platform store keeps a copy for it. The copy follows the file,
        // never leads it: only a stored language is copied.
        if (status.ok) {
            QSettings mirror(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
            mirror.setValue(QStringLiteral("language"), snapshot.language);
        }
        return status;
    };
}

void PersistenceManager::writePlatformSettings(const QVariantMap &changes)
{
    if (changes.isEmpty())
        return;
    const QString path = QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).fileName();
    m_writer.submit(
        [changes] {
            QSettings store(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
            for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
                if (it.value().isNull())
                    store.remove(it.key());
                else
                    store.setValue(it.key(), it.value());
            }
            store.sync();
            if (store.status() != QSettings::NoError)
                return OperationStatus::failure(QStringLiteral("platform_settings_not_written"),
                                                tr("The platform settings store could not be written."));
            return OperationStatus::success();
        },
        [this, path](const OperationStatus &status) {
            if (!status.ok)
                reportWriteFailure(path, status);
        });
}

void PersistenceManager::loadInventoryAutosave()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    m_writer.waitForIdle();
    const QString path = dataFile(kInventoryFileName);
    replayStockJournal();
    // Every inventory save replaces the file, so a damaged one is restored or
    // moved aside before the tab could start empty and save over it.
    QByteArray content;
    bool opened = false;
    // Why the file itself was refused (how many rows were lost), for the notice;
    // later reads are of its rolling copies.
    QString damage;
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[INVENTORY_RECOVERY]"), [&] {
            content.clear();
            const OperationStatus read = readFileWithinLimit(path, kInventoryFileMaxBytes, &content);
            opened = read.ok;
            OperationStatus status = read.ok ? checkInventoryAutosaveCsv(content)
                                             : OperationStatus::failure(QStringLiteral("inventory_unreadable"),
                                                                        read.message);
            // The size is no damage: the recovery leaves such a file alone.
            if (read.code == QLatin1String("file_too_large"))
                status = read;
            if (!status.ok) {
                content.clear();
                opened = false;
                if (damage.isEmpty())
                    damage = status.message;
            }
            return status;
        });
    fillDataFileRecoveryNotice(recovery, kInventoryRecoveryTexts);
    if (recovery.needsNotice() && !recovery.fromEarlierStart && !damage.isEmpty()
        && recovery.outcome != DataFileRecoveryOutcome::LeftTooLarge)
        recovery.message += QStringLiteral("\n\n") + damage;
    m_inventoryWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    QStringList unmatched;
    if (opened)
        unmatched = host->restoreInventoryAutosave(content);
    m_stockLoaded = true;
    reportRecovery(path, recovery);
    // A key with a changed byte matches nothing: the row is kept with its key,
    // but without a word the user would only see the item gone from the list.
    if (!unmatched.isEmpty()) {
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_UNMATCHED_ROWS] count=" << unmatched.size();
        emit recoveryReported(tr("Inventory rows not matched"),
                              tr("%n row(s) of the inventory file name an ingredient that is not in the catalog:\n"
                                 "%1\n\nThey are kept as they are, without an ingredient. Check the name in the "
                                 "file, or restore the ingredient to the catalog.",
                                 nullptr, int(unmatched.size()))
                                  .arg(unmatched.join(QLatin1Char('\n'))),
                              QString());
    }
}

void PersistenceManager::checkRecipesWorkspaceLayout()
{
    const QString path = dataFile(kLayoutFileName);
    m_writer.waitForIdle();
    if (!QFileInfo::exists(path)) {
        reportRecovery(path, pendingDataFileNotice(path, kLayoutRecoveryTexts));
        return;
    }
    // The recipes tab reads the layout later and, finding it damaged, would save
    // its defaults over it: a damaged file is dealt with here, as every data file is.
    DataFileRecoveryResult recovery =
        loadDataFileWithRecovery(path, QStringLiteral("[LAYOUT_RECOVERY]"), [&path] {
            const RecipesWorkspaceLayoutLoadResult read = loadRecipesWorkspaceLayout(path);
            if (read.status == RecipesWorkspaceLayoutInvalid || read.status == RecipesWorkspaceLayoutUnsupportedSchema)
                return OperationStatus::failure(QStringLiteral("layout_damaged"), read.diagnostic);
            return OperationStatus::success();
        });
    fillDataFileRecoveryNotice(recovery, kLayoutRecoveryTexts);
    reportRecovery(path, recovery);
}

OperationStatus PersistenceManager::saveSettingsNow()
{
    if (!m_settings)
        return OperationStatus::failure(QStringLiteral("no_settings"), tr("There are no settings to save."));
    const QString path = dataFile(kSettingsFileName);
    if (m_sealed)
        return OperationStatus::failure(QStringLiteral("writes_sealed"),
                                        tr("Data files were restored from a backup; restart Quorvane to save again."));
    if (m_settingsWriteBlocked)
        return OperationStatus::failure(QStringLiteral("write_blocked"),
                                        notReadTooLarge(path) ? notReadTooLargeText(path)
                                                              : tr("The settings file is damaged and was not "
                                                                   "overwritten. Repair or remove the file, then "
                                                                   "restart."));
    m_settingsTimer.stop();
    // Behind every queued write, so an older one of the same file cannot land after it.
    OperationStatus written = OperationStatus::failure(QStringLiteral("not_run"), QString());
    m_writer.submit(settingsJob(path, *m_settings), [&written](const OperationStatus &status) { written = status; });
    m_writer.waitForIdle();
    return written;
}

void PersistenceManager::sealWrites()
{
    m_sealed = true;
    // Saves queued before the seal but not yet started are dropped on the worker too.
    m_writer.seal();
    m_inventoryTimer.stop();
    m_recipesTimer.stop();
    m_labRecipesTimer.stop();
    m_settingsTimer.stop();
    m_learningTimer.stop();
    m_writer.waitForIdle();
}

void PersistenceManager::saveInventoryAutosave()
{
    saveStockAndLedger(true);
}

void PersistenceManager::saveStockAndLedger(bool stockChanged)
{
    if (m_sealed)
        return;
    if (m_confirmedHold) {
        noteConfirmedStore(stockChanged ? DataFile::InventoryItems : DataFile::InventoryLots);
        return;
    }
    if (inventoryWritesHeld()) {
        m_heldInventorySave = true;
        return;
    }
    if (m_owedBatchCommit) {
        const BatchCommitStores owed = *m_owedBatchCommit;
        (void)writeBatchChange(owed, false);
        return;
    }
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString stockPath = dataFile(kInventoryFileName);
    const QString lotsPath = dataFile(kInventoryLotsFileName);
    const auto lotStoreEmpty = [host] {
        const QJsonObject root = host->lotStoreJson();
        return root.value(QLatin1String("lots")).toArray().isEmpty()
               && root.value(QLatin1String("inventoryTransactions")).toArray().isEmpty();
    };
    if (m_inventoryWriteBlocked && stockChanged)
        reportRefusedSave(stockPath,
                          tr("The inventory file is damaged and was not overwritten. "
                             "Repair or remove the file, then restart."),
                          host->inventoryAutosaveContent().trimmed().isEmpty());
    if (m_inventoryLotsWriteBlocked)
        reportRefusedSave(lotsPath,
                          tr("The inventory lot file is damaged and was not overwritten. "
                             "Repair or remove the file, then restart."),
                          lotStoreEmpty());
    const bool writeStock =
        !m_inventoryWriteBlocked && !refusesUnloadedEmptyWrite(stockPath, m_stockLoaded, [host] {
            return host->inventoryAutosaveContent().trimmed().isEmpty();
        });
    // A lot file read whole, or written, and unchanged since is not written back: its
    // form may be another than this program writes, and only that would change; and a
    // flush after a commit would serialise the whole file only to find it the same.
    const bool writeLots =
        !m_inventoryLotsWriteBlocked && !host->lotStoreUnchangedSinceStored()
        && !refusesUnloadedEmptyWrite(lotsPath, m_lotsLoaded, lotStoreEmpty);
    if (!writeStock && !writeLots)
        return;
    const QString journalPath = dataFile(kStockJournalFileName);
    auto stock = host->inventoryAutosaveSnapshot();
    auto lots = host->lotStoreSnapshot();
    auto lotsWritten = host->lotStoreWrittenMark();
    auto result = std::make_shared<StockLedgerWriteResult>();
    m_writer.submit(
        [stock, lots, result, stockPath, lotsPath, journalPath, writeStock, writeLots] {
            // Only what is written is serialised: a lot file of a few years is most of the
            // process's memory while its text is made, and a stock save does not need it.
            const StockLedgerChange change{writeStock ? stock() : QByteArray(), writeLots ? lots() : QByteArray()};
            *result = writeStockAndLedger(stockPath, lotsPath, journalPath, change, writeStock, writeLots,
                                          AppDataPaths::rollingCopiesKept);
            return result->stock.ok ? result->lots : result->stock;
        },
        [this, result, stock, lots, lotsWritten, stockPath, lotsPath, writeStock, writeLots](
            const OperationStatus &status) {
            // A sealed writer ran nothing: each file carries the seal's status.
            if (status.code == QLatin1String("writes_sealed"))
                result->stock = result->lots = status;
            if (writeStock)
                noteWriteResult(stockPath, result->stock,
                                [stock](const QString &target) { return writeFileAtomically(target, stock()); });
            if (writeLots) {
                if (result->lots.ok && lotsWritten)
                    lotsWritten();
                noteWriteResult(lotsPath, result->lots,
                                [lots](const QString &target) { return writeFileAtomically(target, lots()); });
            }
        });
}

void PersistenceManager::loadInventoryLots()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString path = dataFile(kInventoryLotsFileName);
    m_writer.waitForIdle();
    m_inventoryLotsWriteBlocked = false;
    if (!QFileInfo::exists(path)) {
        host->resetLotStore();
        m_lotsLoaded = true;
        reportRecovery(path, pendingDataFileNotice(path, kInventoryLotsRecoveryTexts));
        return;
    }
    // The first change of the lots writes the lot file, so a file that cannot be
    // read is kept aside first: saving the empty store over it would lose every
    // lot and the whole inventory ledger.
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[INVENTORY_LOTS_RECOVERY]"), [&] {
            // The text reader takes a plain file in one pass; whatever it declines
            // is read as a document, which gives the verdict and its message.
            QByteArray bytes;
            OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes);
            if (read && host->restoreLotStoreText(bytes, kLotAndPriceFileLimits.maxJsonDepth))
                return OperationStatus::success();
            QJsonObject root;
            if (read)
                read = parseInventoryLotFile(bytes, path, &root);
            if (read && host->restoreLotStore(root))
                return OperationStatus::success();
            if (read.code == QLatin1String("file_too_large") || read.code == kRecordDamagedCode)
                return read;
            return OperationStatus::failure(QStringLiteral("inventory_lots_unreadable"), read.message);
        });
    fillDataFileRecoveryNotice(recovery, kInventoryLotsRecoveryTexts);
    m_inventoryLotsWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    m_lotsLoaded = true;
    reportRecovery(path, recovery);
}

void PersistenceManager::saveInventoryLots()
{
    saveStockAndLedger(false);
}

void PersistenceManager::loadSupplierPriceStore()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString path = dataFile(kSupplierPriceFileName);
    m_writer.waitForIdle();
    // The store is written at every inventory save and flush, and a store that
    // cannot read its file starts empty: a file that is no JSON document is kept
    // aside first, so that those saves cannot replace the user's price history.
    QByteArray content;
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[SUPPLIER_PRICE_RECOVERY]"), [&] {
            content.clear();
            const OperationStatus read = readSupplierPriceFile(path, &content);
            if (read)
                return OperationStatus::success();
            if (read.code == QLatin1String("file_too_large") || read.code == kRecordDamagedCode)
                return read;
            return OperationStatus::failure(QStringLiteral("supplier_prices_unreadable"), read.message);
        });
    fillDataFileRecoveryNotice(recovery, kSupplierPriceRecoveryTexts);
    m_supplierPricesWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    host->restoreSupplierPriceStore(content);
    m_supplierPricesLoaded = true;
    reportRecovery(path, recovery);
}

void PersistenceManager::saveSupplierPriceStore()
{
    if (m_sealed)
        return;
    if (m_confirmedHold) {
        noteConfirmedStore(DataFile::SupplierPrices);
        return;
    }
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString path = dataFile(kSupplierPriceFileName);
    const auto storeEmpty = [host] {
        const QJsonDocument store = QJsonDocument::fromJson(host->supplierPriceStoreContent());
        return store.object().value(QLatin1String("ingredients")).toObject().isEmpty();
    };
    if (m_supplierPricesWriteBlocked) {
        reportRefusedSave(path,
                          tr("The supplier price file is damaged and was not overwritten. "
                             "Repair or remove the file, then restart."),
                          storeEmpty());
        return;
    }
    if (refusesUnloadedEmptyWrite(path, m_supplierPricesLoaded, storeEmpty))
        return;
    // Read whole and unchanged since: the file holds the store already.
    if (host->supplierPricesUnchangedSinceRead())
        return;
    writeInBackground(path, [content = host->supplierPriceStoreContent()] { return content; },
                      AppDataPaths::rollingCopiesKept);
}

void PersistenceManager::loadRecipes()
{
    loadWorkspace(Workspace::MyRecipes);
}

void PersistenceManager::loadLabRecipes()
{
    loadWorkspace(Workspace::RecipeLab);
}

void PersistenceManager::saveRecipes()
{
    saveWorkspace(Workspace::MyRecipes);
}

void PersistenceManager::saveLabRecipes()
{
    saveWorkspace(Workspace::RecipeLab);
}

void PersistenceManager::loadWorkspace(Workspace workspace)
{
    RecipeWorkspaceHost *host = recipesHost();
    if (!host)
        return;
    const bool myRecipes = workspace == Workspace::MyRecipes;
    const QString path = dataFile(myRecipes ? kRecipesFileName : kLabRecipesFileName);
    m_writer.waitForIdle();
    const bool fileExists = QFileInfo::exists(path);
    const bool audit = myRecipes && StartupRecipesAudit::isEnabled();
    if (audit)
        StartupRecipesAudit::write(QStringLiteral("loadRecipes_begin"),
                                   {{QStringLiteral("path"), path},
                                    {QStringLiteral("fileExists"), fileExists}});

    if (!fileExists) {
        (myRecipes ? m_recipesWriteBlocked : m_labRecipesWriteBlocked) = false;
        // A damaged file moved aside at a start that ended before its notice.
        reportRecovery(path, pendingDataFileNotice(path, myRecipes ? kMyRecipesRecoveryTexts : kLabRecoveryTexts));
        if (myRecipes) {
            host->setRecipeFamilies({});
            if (audit) {
                QJsonObject fields{{QStringLiteral("familiesAfterLoad"),
                                    int(host->getMyRecipeFamilies().size())}};
                if (m_settings)
                    fields.insert(QStringLiteral("showPrebuiltRecipes"),
                                  m_settings->showPrebuiltRecipes);
                StartupRecipesAudit::write(QStringLiteral("loadRecipes_missing_file"), fields);
            }
        } else {
            host->setLabRecipeFamilies({});
        }
        return;
    }

    loadExistingWorkspace(workspace, path);

    if (audit)
        StartupRecipesAudit::write(QStringLiteral("loadRecipes_end"),
                                   {{QStringLiteral("path"), path},
                                    {QStringLiteral("fileExists"), true},
                                    {QStringLiteral("familiesAfterLoad"),
                                     int(host->getMyRecipeFamilies().size())}});
}

void PersistenceManager::loadExistingWorkspace(Workspace workspace, const QString &path)
{
    RecipeWorkspaceHost *host = recipesHost();
    const bool myRecipes = workspace == Workspace::MyRecipes;

    QList<RecipeFamily> families;
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[RECIPE_RECOVERY]"), [&] { return loadRecipeFamiliesJson(path, families); });
    fillDataFileRecoveryNotice(recovery, myRecipes ? kMyRecipesRecoveryTexts : kLabRecoveryTexts);
    // A later load that reads the file again (after the user repaired it) lifts the block.
    (myRecipes ? m_recipesWriteBlocked : m_labRecipesWriteBlocked) = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    reportRecovery(path, recovery);
    if (!recovery.status.ok) {
        // The damaged file is moved aside (or its writes are blocked); the lab
        // starts empty, "My Recipes" keeps what the tab holds.
        if (!myRecipes)
            host->setLabRecipeFamilies({});
        return;
    }

    RecipeIngredientIndexRecoveryStats stats;
    repairWorkspaceLines(families, host->ingredientCatalog(), &stats);
    logRecipeIngredientIndexRecovery(myRecipes ? QStringLiteral("loadRecipes")
                                               : QStringLiteral("loadLabRecipes"),
                                     stats);
    if (myRecipes) {
        host->setRecipeFamilies(families);
        if (stats.unresolvedPreserved > 0)
            host->notifyUnmatchedRecipeIngredients(stats.unresolvedPreserved);
    } else {
        host->setLabRecipeFamilies(families);
    }
}

void PersistenceManager::saveWorkspace(Workspace workspace)
{
    if (m_sealed)
        return;
    if (m_confirmedHold) {
        noteConfirmedStore(workspace == Workspace::MyRecipes ? DataFile::MyRecipes : DataFile::RecipeLab);
        return;
    }
    RecipeWorkspaceHost *host = recipesHost();
    if (!host)
        return;
    const bool myRecipes = workspace == Workspace::MyRecipes;
    const QString path = dataFile(myRecipes ? kRecipesFileName : kLabRecipesFileName);

    if (myRecipes ? m_recipesWriteBlocked : m_labRecipesWriteBlocked) {
        const bool empty = (myRecipes ? host->getMyRecipeFamilies() : host->labRecipeFamilies()).isEmpty();
        reportRefusedSave(path, tr("Autosave is paused because the damaged file could not be set aside."), empty);
        if (myRecipes && !(empty && notReadTooLarge(path)))
            emit recipesAutosaveFailed();
        return;
    }

    // The snapshot shares its data with the host's lists, so taking it costs
    // nothing; repairing, serialising and writing run on the writer thread.
    const QList<RecipeFamily> snapshot = myRecipes ? host->getMyRecipeFamilies()
                                                   : host->labRecipeFamilies();
    const QList<Ingredient> *catalog = host->ingredientCatalog();
    const bool hasCatalog = catalog != nullptr;
    const QList<Ingredient> catalogSnapshot = hasCatalog ? *catalog : QList<Ingredient>();

    struct Outcome
    {
        QList<RecipeFamily> families;
        int familyCount = 0;
        int rewritten = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    m_writer.submit(
        [path, snapshot, hasCatalog, catalogSnapshot, outcome] {
            outcome->families = snapshot;
            outcome->familyCount = int(snapshot.size());
            outcome->rewritten =
                repairWorkspaceLines(outcome->families, hasCatalog ? &catalogSnapshot : nullptr, nullptr);
            const OperationStatus status =
                saveRecipeFamiliesJson(path, outcome->families, AppDataPaths::rollingCopiesKept);
            // The repair pass detached the copy; free it here, not on the GUI
            // thread, unless the repaired lines have to go back.
            if (outcome->rewritten == 0)
                outcome->families = QList<RecipeFamily>();
            return status;
        },
        [this, workspace, path, snapshot, outcome](const OperationStatus &status) {
            // Line identities are repaired again when the copy is read back.
            if (!status.ok)
                reportWriteFailure(path, status, [snapshot](const QString &target) {
                    return saveRecipeFamiliesJson(target, snapshot, 0);
                });
            else
                noteSaved(path);
            finishWorkspaceSave(workspace, path, snapshot, outcome->families, outcome->familyCount,
                                outcome->rewritten, status);
        });
}

std::function<QByteArray()> PersistenceManager::myRecipesContent() const
{
    RecipeWorkspaceHost *host = recipesHost();
    const QList<RecipeFamily> snapshot = host ? host->getMyRecipeFamilies() : QList<RecipeFamily>();
    const QList<Ingredient> *catalog = host ? host->ingredientCatalog() : nullptr;
    const bool hasCatalog = catalog != nullptr;
    const QList<Ingredient> catalogSnapshot = hasCatalog ? *catalog : QList<Ingredient>();
    // The bytes a save of the workspace would write: the same line repair first.
    return [snapshot, hasCatalog, catalogSnapshot] {
        QList<RecipeFamily> families = snapshot;
        repairWorkspaceLines(families, hasCatalog ? &catalogSnapshot : nullptr, nullptr);
        return serializeRecipeFamiliesJson(families);
    };
}

void PersistenceManager::finishWorkspaceSave(Workspace workspace, const QString &path,
                                             const QList<RecipeFamily> &snapshot,
                                             const QList<RecipeFamily> &repaired, int familyCount,
                                             int rewritten, const OperationStatus &status)
{
    const bool myRecipes = workspace == Workspace::MyRecipes;
    RecipeWorkspaceHost *host = recipesHost();
    if (rewritten > 0 && host) {
        // Hand the repaired lines back only when the workspace is still the one
        // that was saved; an edit made meanwhile is newer and gets its own save.
        const QList<RecipeFamily> current = myRecipes ? host->getMyRecipeFamilies()
                                                      : host->labRecipeFamilies();
        if (current.isSharedWith(snapshot)) {
            // Hand the repaired lines back without scheduling another save of them.
            bool &loading = myRecipes ? m_recipesLoading : m_labRecipesLoading;
            const bool wasLoading = loading;
            loading = true;
            if (myRecipes)
                host->setRecipeFamilies(repaired);
            else
                host->setLabRecipeFamilies(repaired);
            loading = wasLoading;
            (myRecipes ? m_recipesTimer : m_labRecipesTimer).stop();
        }
    }

    if (myRecipes && lcStorageAutosave().isDebugEnabled())
        qCInfo(lcStorage).noquote()
            << formatRecipeAutosaveDebugLine(status.ok, path, familyCount, rewritten);

    if (!status.ok && myRecipes)
        emit recipesAutosaveFailed();
}
