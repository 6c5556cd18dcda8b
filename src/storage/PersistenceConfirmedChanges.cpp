/*
 * Collects the stores one user action touches, then writes them as a single journaled change or
 * hands them to the separate saves. holdConfirmedChange opens the hold; while it lasts,
 * joinConfirmedChange keeps a function that makes a store's content, and noteConfirmedStore
 * records just which store changed. The hold ends in releaseConfirmedChange, which starts the
 * separate saves, or in writeConfirmedChange, which adds the saves pending on timers, takes
 * snapshots on the calling thread, has them serialised on the writer thread and waits for the
 * outcome.
 */
#include "storage/PersistenceManager.h"

// An action the user confirms writes everything it changes before it says so:
// one journaled change over the stores it touched, never a first file now and
// the rest on a debounce timer (a program killed in between kept half of it).

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ChangeJournal.h"
#include "platform/SaveFailure.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipeWorkspaceRepair.h"

#include <memory>

void PersistenceManager::holdConfirmedChange()
{
    // Each hold starts empty: stores collected by an earlier hold that was neither released nor
    // written are dropped here.
    m_confirmedHold = true;
    m_confirmedStores.clear();
    m_confirmedContents.clear();
}

bool PersistenceManager::joinConfirmedChange(DataFile file, std::function<QByteArray()> content)
{
    // False means nothing was kept, so the content is still the caller's to deal with.
    if (!m_confirmedHold || m_sealed)
        return false;
    // A second join for the same file replaces the first content, while the file stays listed
    // once.
    m_confirmedContents.insert(file, std::move(content));
    noteConfirmedStore(file);
    return true;
}

void PersistenceManager::noteConfirmedStore(DataFile file)
{
    if (!m_confirmedStores.contains(file))
        m_confirmedStores.append(file);
}

void PersistenceManager::releaseConfirmedChange()
{
    // Makes a second release, or one after writeConfirmedChange, do nothing, since both clear the
    // flag.
    if (!std::exchange(m_confirmedHold, false))
        return;
    const QList<DataFile> noted = std::exchange(m_confirmedStores, {});
    const QMap<DataFile, std::function<QByteArray()>> joined = std::exchange(m_confirmedContents, {});
    for (auto it = joined.cbegin(); it != joined.cend(); ++it)
        writeInBackground(dataFile(it.key()), it.value(), AppDataPaths::rollingCopiesKept);
    // Stock and lots share one save, so noting both still calls it once; the argument is true only
    // when the stock itself was noted.
    if (noted.contains(DataFile::InventoryItems) || noted.contains(DataFile::InventoryLots))
        saveStockAndLedger(noted.contains(DataFile::InventoryItems));
    if (noted.contains(DataFile::SupplierPrices))
        saveSupplierPriceStore();
    if (noted.contains(DataFile::MyRecipes))
        handleRecipesChanged();
    if (noted.contains(DataFile::RecipeLab))
        handleLabRecipesChanged();
}

OperationStatus PersistenceManager::writeConfirmedChange(const QString &action)
{
    // Unlike the release, this does not require a hold: without one it still writes what the
    // timers have pending.
    m_confirmedHold = false;
    QList<DataFile> stores = std::exchange(m_confirmedStores, {});
    const QMap<DataFile, std::function<QByteArray()>> joined = std::exchange(m_confirmedContents, {});
    // A save still waiting for its timer is part of what the user is told is saved.
    const auto takeTimer = [&stores](DebounceTimer &timer, std::initializer_list<DataFile> files) {
        if (!timer.isActive())
            return;
        // Stopped because this change now carries the timer's files; left running, it would save
        // them a second time.
        timer.stop();
        for (DataFile file : files) {
            if (!stores.contains(file))
                stores.append(file);
        }
    };
    takeTimer(m_inventoryTimer, {DataFile::InventoryItems, DataFile::SupplierPrices});
    takeTimer(m_recipesTimer, {DataFile::MyRecipes});
    takeTimer(m_labRecipesTimer, {DataFile::RecipeLab});
    // The stock and its history are one state: one goes with the other.
    if (stores.contains(DataFile::InventoryItems) != stores.contains(DataFile::InventoryLots))
        stores.append(stores.contains(DataFile::InventoryItems) ? DataFile::InventoryLots : DataFile::InventoryItems);
    // Comes after the timers and the pairing of stock with lots, so an empty list really means
    // nothing is waiting; that counts as success even when sealed.
    if (stores.isEmpty())
        return OperationStatus::success();
    if (m_sealed)
        return OperationStatus::failure(QStringLiteral("writes_sealed"),
                                        tr("Data files were restored from a backup; restart Quorvane to save again."));
    InventoryWorkspaceHost *inventory = inventoryHost();
    RecipeWorkspaceHost *recipes = recipesHost();

    // Each store's content as it is now (taken on this thread), serialised on the writer thread.
    struct Store
    {
        QString name;
        std::function<QByteArray()> content;
    };
    QList<Store> contents;
    // Stays empty unless the lot snapshot is taken below, hence the test before it is called.
    std::function<void()> lotsWritten;
    QStringList refusals;
    const QString damagedKept = tr("%1 is damaged and was not overwritten. Repair or remove the file, then restart.");
    const auto refusedBecause = [this, &damagedKept](const QString &name) {
        const QString path = dataFile(name);
        return notReadTooLarge(path) ? notReadTooLargeRefusal(path) : damagedKept.arg(name);
    };
    for (DataFile file : std::as_const(stores)) {
        const QString name = DataFileTable::fileName(file);
        // A joined store is written from the content its caller gave, so no snapshot of it is
        // taken from a host.
        if (const auto content = joined.constFind(file); content != joined.cend()) {
            contents.append({name, *content});
            continue;
        }
        switch (file) {
        case DataFile::InventoryItems:
        case DataFile::InventoryLots:
        case DataFile::SupplierPrices: {
            const bool blocked = file == DataFile::InventoryItems  ? m_inventoryWriteBlocked
                                 : file == DataFile::InventoryLots ? m_inventoryLotsWriteBlocked
                                                                   : m_supplierPricesWriteBlocked;
            if (blocked || !inventory) {
                // The loop goes on after a refusal, so the message names each store that cannot be
                // written, not just the first.
                refusals << refusedBecause(name);
                break;
            }
            if (file == DataFile::InventoryItems)
                contents.append({name, inventory->inventoryAutosaveSnapshot()});
            else if (file == DataFile::InventoryLots) {
                contents.append({name, inventory->lotStoreSnapshot()});
                lotsWritten = inventory->lotStoreWrittenMark();
            }
            else
                contents.append({name, [bytes = inventory->supplierPriceStoreContent()] { return bytes; }});
            break;
        }
        case DataFile::MyRecipes:
        case DataFile::RecipeLab: {
            const bool myRecipes = file == DataFile::MyRecipes;
            if ((myRecipes ? m_recipesWriteBlocked : m_labRecipesWriteBlocked) || !recipes) {
                refusals << refusedBecause(name);
                break;
            }
            // The lambda runs later on another thread, so it owns copies of the families and the
            // catalog. hasCatalog keeps "no catalog" (a null pointer for the repair) apart from a
            // catalog that is empty.
            const QList<Ingredient> *catalog = recipes->ingredientCatalog();
            // The same line repair every save of a workspace makes, on the writer thread.
            contents.append({name, [families = myRecipes ? recipes->getMyRecipeFamilies() : recipes->labRecipeFamilies(),
                                    hasCatalog = catalog != nullptr,
                                    catalogCopy = catalog ? *catalog : QList<Ingredient>()]() mutable {
                                 repairWorkspaceLines(families, hasCatalog ? &catalogCopy : nullptr, nullptr);
                                 return serializeRecipeFamiliesJson(families);
                             }});
            break;
        }
        default:
            break;
        }
    }
    // One refused store stops the whole action before anything is submitted. The failure is
    // reported for every store in the list, the writable ones too, because none of them gets
    // written.
    if (!refusals.isEmpty()) {
        const QString message = tr("%1 could not be saved: %2").arg(action, refusals.join(QLatin1Char(' ')));
        for (DataFile file : std::as_const(stores))
            reportSaveFailure(dataFile(DataFileTable::fileName(file)), message);
        return OperationStatus::failure(QStringLiteral("write_blocked"), message);
    }

    const QString folder = dataDirectory();
    const QString journalPath = dataFile(DataFileTable::fileName(DataFile::InventoryJournal));
    // Filled by the task and read by the completion, so both share ownership of these two.
    auto result = std::make_shared<JournaledWriteResult>();
    auto written = std::make_shared<QHash<QString, QByteArray>>();
    OperationStatus status = OperationStatus::failure(QStringLiteral("not_run"), QString());
    m_writer.submit(
        [action, contents, folder, journalPath, result, written, hook = m_changeStepHook] {
            JournaledChange change{kConfirmedChangeJournalAction, action, {}};
            for (const Store &store : contents) {
                change.files.append({store.name, store.content(), AppDataPaths::rollingCopiesKept});
                // Keeps the exact bytes handed to the journal, so a later copy needs no second
                // serialisation.
                written->insert(store.name, change.files.constLast().content);
            }
            JournaledWriteOptions options;
            // A failed write leaves nothing of the action: the user is told it was not saved.
            options.keepRollback = true;
            // Batch changes leave this option unset; here a partly written change is put back.
            options.rollBackOnFailure = true;
            options.afterStep = hook;
            *result = writeJournaledChange(folder, journalPath, change, options);
            return result->status;
        },
        [this, action, contents, result, written, lotsWritten, &status](const OperationStatus &done) {
            status = done;
            // Said as every failed save is, with the file and its folder: a full disk is named.
            if (!done.ok && done.code != QLatin1String("writes_sealed")
                && done.code != QLatin1String("data_folder_gone")) {
                // The journal is blamed unless a store has a failed result of its own. A store
                // without a result counts as fine here, so a write that failed before reaching the
                // stores names the journal.
                QString failedFile = dataFile(DataFile::InventoryJournal);
                for (const Store &store : contents) {
                    if (!result->files.value(store.name, OperationStatus::success()).ok) {
                        failedFile = dataFile(store.name);
                        break;
                    }
                }
                status.message = tr("%1 could not be saved: %2")
                                     .arg(action, explainFailedSave(failedFile, done.message).message);
            }
            bool recipesUnsaved = false;
            for (const Store &store : contents) {
                // A store without its own result takes the overall one. If the stock was written
                // but the lots failed, the stock is turned into a failure as well, so neither is
                // noted as saved.
                OperationStatus file = result->files.value(store.name, done);
                // The change was put back whole: a file that had landed holds its old content again.
                if (!done.ok && file.ok)
                    file = done;
                recipesUnsaved |= !file.ok && store.name == DataFileTable::fileName(DataFile::MyRecipes);
                // Must follow the correction above: lots that were put back must not be marked as
                // written.
                if (file.ok && lotsWritten && store.name == DataFileTable::fileName(DataFile::InventoryLots))
                    lotsWritten();
                const QByteArray bytes = written->value(store.name);
                noteWriteResult(dataFile(store.name), file,
                                [bytes](const QString &target) { return writeFileAtomically(target, bytes); });
            }
            if (recipesUnsaved)
                emit recipesAutosaveFailed();
        });
    // The completion writes into the local status by reference, so it has to have run before this
    // function returns; until then status holds "not_run".
    m_writer.waitForIdle();
    return status;
}
