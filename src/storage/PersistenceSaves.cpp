#include "storage/PersistenceManager.h"

#include "catalog/IngredientRecognizer.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipeWorkspaceLog.h"
#include "storage/RecipeWorkspaceRepair.h"
#include "storage/SettingsFile.h"
#include "storage/StockLedgerJournal.h"
#include "storage/StorageLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <memory>

void PersistenceManager::saveProductionLog(const QList<ProductionRecord> &records)
{
    if (m_sealed)
        return;
    const QString path = dataFile(DataFile::ProductionLog);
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

void PersistenceManager::saveSettings()
{
    if (m_sealed)
        return;
    if (!m_settings)
        return;
    const QString path = dataFile(DataFile::Settings);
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

OperationStatus PersistenceManager::saveSettingsNow()
{
    if (!m_settings)
        return OperationStatus::failure(QStringLiteral("no_settings"), tr("There are no settings to save."));
    const QString path = dataFile(DataFile::Settings);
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
    // A failure is kept as every save's is: the quit lists the file and offers a copy.
    OperationStatus written = OperationStatus::failure(QStringLiteral("not_run"), QString());
    submitWrite(path, settingsJob(path, *m_settings),
                [snapshot = *m_settings](const QString &target) { return saveSettingsJson(target, snapshot); },
                [&written](const OperationStatus &status) { written = status; });
    m_writer.waitForIdle();
    return written;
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
    const QString stockPath = dataFile(DataFile::InventoryItems);
    const QString lotsPath = dataFile(DataFile::InventoryLots);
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
    const QString journalPath = dataFile(DataFile::InventoryJournal);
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

void PersistenceManager::saveInventoryLots()
{
    saveStockAndLedger(false);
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
    const QString path = dataFile(DataFile::SupplierPrices);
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

void PersistenceManager::saveRecipes()
{
    saveWorkspace(Workspace::MyRecipes);
}

void PersistenceManager::saveLabRecipes()
{
    saveWorkspace(Workspace::RecipeLab);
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
    const QString path = dataFile(myRecipes ? DataFile::MyRecipes : DataFile::RecipeLab);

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
