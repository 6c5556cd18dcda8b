#include "storage/PersistenceManager.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FolderIdentity.h"
#include "platform/SaveFailure.h"
#include "storage/DataFileTable.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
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

QString PersistenceManager::dataFile(DataFile file) const
{
    return dataFile(DataFileTable::fileName(file));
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

QString PersistenceManager::notReadTooLargeRefusal(const QString &path) const
{
    // Big is not broken: the advice keeps the file and its years of data, never "remove".
    return tr("%1 Nothing is saved over it in this session: the file is whole and stays as it is. Quorvane saves "
              "to it again once it fits within that size; make a copy of the data folder in a safe place before "
              "you change anything in it.")
        .arg(m_notReadTooLarge.value(path));
}

void PersistenceManager::noteReadOutcome(const QString &path, const DataFileRecoveryResult &result)
{
    if (result.outcome == DataFileRecoveryOutcome::LeftTooLarge)
        m_notReadTooLarge.insert(path, result.status.message);
    else
        m_notReadTooLarge.remove(path);
    const bool recovered = result.outcome == DataFileRecoveryOutcome::RestoredFromBackup
                           || result.outcome == DataFileRecoveryOutcome::BackupUnreadable
                           || result.outcome == DataFileRecoveryOutcome::SetAsideWithoutBackup;
    if (recovered)
        m_recoveredFromDamage.insert(path);
    else
        m_recoveredFromDamage.remove(path);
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
