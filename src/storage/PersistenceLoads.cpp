/*
 * Brings the saved data files into the attached hosts, the settings and a caller's list, and has a
 * damaged file restored from a backup or set aside before a later save could replace it. Most
 * loads take the same path: wait for queued writes, read and check inside a recovery call, fill in
 * the notice texts, record whether writes are blocked, then hand over the data and report the
 * notice. loadSettings belongs before loadStartupData, whose end writes the defaults that a failed
 * settings read still owes. Lot and recipe files may be read inside an injected runner; the hosts
 * are changed outside it.
 */
#include "storage/PersistenceManager.h"

#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "core/AppSettings.h"
#include "platform/InputLimits.h"
#include "platform/JsonRecordShape.h"
#include "platform/StartupRecipesAudit.h"
#include "storage/InventoryFile.h"
#include "storage/LotAndPriceFiles.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipeWorkspaceLog.h"
#include "storage/RecipeWorkspaceRepair.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"
#include "storage/StorageLog.h"

#include <QFileInfo>
#include <QJsonObject>

namespace {

// Entries are matched by position: context, title and text for a restored backup, title for a
// loss, then the texts for unusable backups, no backup and a file that could not be moved.
// Swapping two still compiles but shows the wrong outcome. QT_TRANSLATE_NOOP only marks a literal
// for extraction and leaves it untranslated, so the lookup comes later and needs the same context
// as the first entry. The last text has no %1 because no file was moved.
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

// The texts for a loss say that the lab starts empty; loadExistingWorkspace makes that true by
// giving the host an empty list, so keep the two in step.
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

// The last text tells the user that nothing is saved in this session. That matches the verdict
// kept in m_inventoryWriteBlocked, so wording and flag belong together.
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

// Lots and stock ledger are named together because one file holds both, and losing it empties
// both.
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

// Losing the layout costs panel sizes, not user data, so the second title speaks of a reset and no
// text points to data in the kept file.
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
    // The global function looks up what an earlier start left to report; the table only adds the
    // wording. A missing file thus gets the same words as one found damaged in this start, and
    // reportRecovery stays silent when the result needs no notice.
    DataFileRecoveryResult result = ::pendingDataFileNotice(path);
    fillDataFileRecoveryNotice(result, texts);
    return result;
}

} // namespace

// The work passed in captures locals of the caller by reference, and the caller uses the results
// on the very next line. A runner may therefore execute it elsewhere, but must not return before
// it has finished.
void PersistenceManager::runFileRead(const std::function<void()> &work) const
{
    if (m_fileReadRunner)
        m_fileReadRunner(work);
    else
        work();
}

void PersistenceManager::loadStartupData()
{
    // Stops the inventory and recipe timers and keeps their change handlers from starting them
    // again, so hosts that report changes while being filled cause no autosave of half-loaded
    // stores.
    setLoading(true);
    loadInventoryAutosave();
    loadInventoryLots();
    loadSupplierPriceStore();
    loadRecipes();
    loadLabRecipes();
    // Has to come after the last load: it lets changes start the timers again and saves the
    // settings defaults if loadSettings left them owed.
    setLoading(false);
}

// The list is emptied before the read, so after a failed load the caller does not keep records
// from an earlier one.
void PersistenceManager::loadProductionLog(QList<ProductionRecord> &records)
{
    const QString path = dataFile(DataFile::ProductionLog);
    // A save still queued would make this read return the older file, or overlap with it. The
    // other loads wait for the same reason before they look at their file.
    m_writer.waitForIdle();
    records.clear();
    const DataFileRecoveryResult result = loadProductionLogFile(path, records);
    noteProductionLogRead(result);
    reportRecovery(path, result);
}

// Takes the result as an argument, so the bookkeeping does not depend on who did the reading. The
// flag is assigned rather than accumulated: a later good read lifts an earlier block.
void PersistenceManager::noteProductionLogRead(const DataFileRecoveryResult &result)
{
    m_productionLogWriteBlocked = result.writesBlocked();
    noteReadOutcome(dataFile(DataFile::ProductionLog), result);
}

// Records only whether the file was left as too large or recovered from damage; unlike the
// production log, no write block is kept here.
void PersistenceManager::noteBatchHistoryRead(const DataFileRecoveryResult &result)
{
    noteReadOutcome(dataFile(DataFile::BatchHistory), result);
}

// Without a settings object nothing is read and the flags keep their values. Otherwise the
// inventory host is told to apply the settings whatever the outcome, because after a failed read
// it still has to match what the object now holds.
void PersistenceManager::loadSettings()
{
    if (!m_settings)
        return;
    const QString path = dataFile(DataFile::Settings);
    m_writer.waitForIdle();
    const DataFileRecoveryResult recovery = loadSettingsWithRecovery(path, *m_settings);
    m_settingsWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    // Kept for setLoading(false), which then saves the settings once and clears the flag. Writing
    // them here would come before the rest of the start-up load.
    m_settingsDefaultsOwed = recovery.noticeAfterLoad;
    reportRecovery(path, recovery);
    if (InventoryWorkspaceHost *host = inventoryHost())
        host->applySettings();
}

// Works in two stages: the recovery call settles which bytes are usable, then the host turns them
// into rows and returns the keys it could not match. Without a host nothing is read and
// m_stockLoaded stays as it was.
void PersistenceManager::loadInventoryAutosave()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    m_writer.waitForIdle();
    const QString path = dataFile(DataFile::InventoryItems);
    // Must stay ahead of the read: anything the replay changes in the file would be missing from
    // content read earlier.
    replayStockJournal();
    // Every inventory save replaces the file, so a damaged one is restored or
    // moved aside before the tab could start empty and save over it.
    QByteArray content;
    // Tells an accepted file from a refused one, which content alone cannot do, since an accepted
    // file might also be empty.
    bool opened = false;
    // Why the file itself was refused (how many rows were lost), for the notice;
    // later reads are of its rolling copies.
    QString damage;
    DataFileRecoveryResult recovery = loadDataFileWithRecovery(
        path, QStringLiteral("[INVENTORY_RECOVERY]"), [&] {
            // The check can run again on a backup put in place of the damaged file, so each
            // attempt starts clean. Example: the first read fails, which clears content, leaves
            // opened false and stores the reason in damage; the second read of a good copy fills
            // content and sets opened, while damage still names the first reason.
            content.clear();
            const OperationStatus read = readFileWithinLimit(path, kInventoryFileMaxBytes, &content);
            opened = read.ok;
            // Failures to read and failed content checks both end up as a bad status, so the
            // recovery treats an unreadable file like a damaged one. The one exception is restored
            // just below, where the original code replaces the generic one.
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
    // The reason is added only where it fits the notice. A notice from an earlier start is about a
    // different read, and for a file left because of its size damage holds the size message, which
    // describes no lost rows.
    if (recovery.needsNotice() && !recovery.fromEarlierStart && !damage.isEmpty()
        && recovery.outcome != DataFileRecoveryOutcome::LeftTooLarge)
        recovery.message += QStringLiteral("\n\n") + damage;
    // Set before the host receives the rows, so the verdict already stands if restoring them
    // triggers a change.
    m_inventoryWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    QStringList unmatched;
    if (opened)
        unmatched = host->restoreInventoryAutosave(content);
    // Set even when no rows could be restored: an empty stock is now the result of a load, and
    // protecting an unreadable file is left to the write block.
    m_stockLoaded = true;
    reportRecovery(path, recovery);
    // A key with a changed byte matches nothing: the row is kept with its key,
    // but without a word the user would only see the item gone from the list.
    if (!unmatched.isEmpty()) {
        qCWarning(lcStorage).noquote().nospace() << "[INVENTORY_UNMATCHED_ROWS] count=" << unmatched.size();
        // The count goes in as the plural number for %n and the keys replace %1, one per line:
        // three unmatched keys give a count of 3 followed by three lines.
        emit recoveryReported(tr("Inventory rows not matched"),
                              tr("%n row(s) of the inventory file name an ingredient that is not in the catalog:\n"
                                 "%1\n\nThey are kept as they are, without an ingredient. Check the name in the "
                                 "file, or restore the ingredient to the catalog.",
                                 nullptr, int(unmatched.size()))
                                  .arg(unmatched.join(QLatin1Char('\n'))),
                              QString());
    }
}

// Only judges the file; the layout read here is dropped and no host is touched. It has to run
// before the recipes tab opens the file.
void PersistenceManager::checkRecipesWorkspaceLayout()
{
    const QString path = dataFile(DataFile::RecipesWorkspaceLayout);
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
            // The size is no damage: the recovery leaves such a file alone.
            if (read.status == RecipesWorkspaceLayoutTooLarge)
                return read.read;
            // A schema that is not supported counts as damage too, so such a file is replaced by a
            // backup or moved aside. Any other status, apart from the size case above, passes as
            // success.
            if (read.status == RecipesWorkspaceLayoutInvalid || read.status == RecipesWorkspaceLayoutUnsupportedSchema)
                return OperationStatus::failure(QStringLiteral("layout_damaged"), read.diagnostic);
            return OperationStatus::success();
        });
    fillDataFileRecoveryNotice(recovery, kLayoutRecoveryTexts);
    // The table has no text for a file left in place because of its size, so the effect on the
    // panels is added here.
    if (recovery.outcome == DataFileRecoveryOutcome::LeftTooLarge)
        recovery.message += QStringLiteral("\n\n") + tr("The Recipes panels start at their default sizes.");
    noteReadOutcome(path, recovery);
    reportRecovery(path, recovery);
}

void PersistenceManager::loadInventoryLots()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString path = dataFile(DataFile::InventoryLots);
    m_writer.waitForIdle();
    // Cleared up front because the branch for a missing file returns early: with no file there is
    // nothing to protect, and a block from an earlier load must not linger.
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
    const InventoryWorkspaceHost::LotStoreReader reader = host->lotStoreReader(kLotAndPriceFileLimits.maxJsonDepth);
    DataFileRecoveryResult recovery;
    // Only the reader and local variables are used inside the runner. The host's store changes
    // later, in adopt, once the verdict is known.
    runFileRead([&] {
        recovery = loadDataFileWithRecovery(path, QStringLiteral("[INVENTORY_LOTS_RECOVERY]"), [&] {
            // The text reader takes a plain file in one pass; whatever it declines
            // is read as a document, which gives the verdict and its message.
            QByteArray bytes;
            OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes);
            if (read && reader.readText(bytes))
                return OperationStatus::success();
            QJsonObject root;
            if (read)
                read = parseInventoryLotFile(bytes, path, &root);
            if (read && reader.readObject(root))
                return OperationStatus::success();
            // These two codes go through unchanged so that the recovery can tell them apart; every
            // other failure is folded into one code for an unreadable lot file, keeping its
            // message.
            if (read.code == QLatin1String("file_too_large") || read.code == kRecordDamagedCode)
                return read;
            return OperationStatus::failure(QStringLiteral("inventory_lots_unreadable"), read.message);
        });
    });
    // Whatever the reader gathered from a refused file is never adopted, so a failed load cannot
    // put part of a lot list into the host.
    if (recovery.status.ok)
        reader.adopt();
    fillDataFileRecoveryNotice(recovery, kInventoryLotsRecoveryTexts);
    m_inventoryLotsWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    m_lotsLoaded = true;
    reportRecovery(path, recovery);
}

void PersistenceManager::loadSupplierPriceStore()
{
    InventoryWorkspaceHost *host = inventoryHost();
    if (!host)
        return;
    const QString path = dataFile(DataFile::SupplierPrices);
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
    // Has to precede restoreSupplierPriceStore: handleSupplierPriceStoreChanged saves at once,
    // without a timer or a look at the loading flags, so the verdict must be current before the
    // store changes.
    m_supplierPricesWriteBlocked = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    // Called after a failed read as well, unlike the lots, so the host always gets a restore call
    // before the store counts as loaded.
    host->restoreSupplierPriceStore(content);
    m_supplierPricesLoaded = true;
    reportRecovery(path, recovery);
}

void PersistenceManager::loadRecipes()
{
    loadWorkspace(Workspace::MyRecipes);
}

void PersistenceManager::loadLabRecipes()
{
    loadWorkspace(Workspace::RecipeLab);
}

// Shared by both workspaces; the enum picks the file, the block flag, the texts and the host's
// setter. A missing file is settled here with an empty list, an existing one in
// loadExistingWorkspace.
void PersistenceManager::loadWorkspace(Workspace workspace)
{
    RecipeWorkspaceHost *host = recipesHost();
    if (!host)
        return;
    const bool myRecipes = workspace == Workspace::MyRecipes;
    const QString path = dataFile(myRecipes ? DataFile::MyRecipes : DataFile::RecipeLab);
    m_writer.waitForIdle();
    // Asked after the wait, since a queued first save may only just have created the file.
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

    // Written after failed loads too. The count is what the host holds, so after a refused file it
    // is the number of families from before the load, not a number read from disk.
    if (audit)
        StartupRecipesAudit::write(QStringLiteral("loadRecipes_end"),
                                   {{QStringLiteral("path"), path},
                                    {QStringLiteral("fileExists"), true},
                                    {QStringLiteral("familiesAfterLoad"),
                                     int(host->getMyRecipeFamilies().size())}});
}

// Relies on loadWorkspace having checked for a host and uses it without asking again.
void PersistenceManager::loadExistingWorkspace(Workspace workspace, const QString &path)
{
    RecipeWorkspaceHost *host = recipesHost();
    const bool myRecipes = workspace == Workspace::MyRecipes;

    // The read and the line repair touch only their own copies: the catalog is shared, not changed.
    const QList<Ingredient> *catalog = host->ingredientCatalog();
    // QList shares its data until one side changes, so the copy is cheap and still stays fixed if
    // the catalog is edited while the runner works. Without a catalog the repair gets a null
    // pointer.
    const std::optional<QList<Ingredient>> catalogCopy =
        catalog ? std::optional<QList<Ingredient>>(*catalog) : std::nullopt;
    QList<RecipeFamily> families;
    RecipeIngredientIndexRecoveryStats stats;
    DataFileRecoveryResult recovery;
    runFileRead([&] {
        recovery = loadDataFileWithRecovery(path, QStringLiteral("[RECIPE_RECOVERY]"),
                                            [&] { return loadRecipeFamiliesJson(path, families); });
        // Lines are repaired only in families from an accepted file, and in the same run as the
        // read, so the host never sees them unrepaired.
        if (recovery.status.ok)
            repairWorkspaceLines(families, catalogCopy ? &*catalogCopy : nullptr, &stats);
    });
    fillDataFileRecoveryNotice(recovery, myRecipes ? kMyRecipesRecoveryTexts : kLabRecoveryTexts);
    // A later load that reads the file again (after the user repaired it) lifts the block.
    (myRecipes ? m_recipesWriteBlocked : m_labRecipesWriteBlocked) = recovery.writesBlocked();
    noteReadOutcome(path, recovery);
    reportRecovery(path, recovery);
    // Replacing My Recipes with an empty list here would discard recipes the user may still have
    // open, which is why only the lab is cleared.
    if (!recovery.status.ok) {
        // The damaged file is moved aside (or its writes are blocked); the lab
        // starts empty, "My Recipes" keeps what the tab holds.
        if (!myRecipes)
            host->setLabRecipeFamilies({});
        return;
    }

    logRecipeIngredientIndexRecovery(myRecipes ? QStringLiteral("loadRecipes")
                                               : QStringLiteral("loadLabRecipes"),
                                     stats);
    if (myRecipes) {
        host->setRecipeFamilies(families);
        // Comes after the families are set, so the notice refers to recipes the host already has.
        // Unmatched lines in the lab reach the log through the statistics but raise no notice.
        if (stats.unresolvedPreserved > 0)
            host->notifyUnmatchedRecipeIngredients(stats.unresolvedPreserved);
    } else {
        host->setLabRecipeFamilies(families);
    }
}
