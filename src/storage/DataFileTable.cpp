/*
 * Holds one static table of the files the program writes and answers questions about it by
 * scanning the rows. Some functions hand out references or a pointer into that table, others
 * return copies or text built from it. Nothing changes the table after it is built on first use,
 * and its row order is the order of the lists and the Markdown text. Lookups go by enumerator, or
 * by folder and name together, so a row can move without changing what they find.
 */
#include "storage/DataFileTable.h"

#include "platform/AppDataPaths.h"

#include <QLatin1Char>

namespace {

// Takes the count from AppDataPaths so that the rows cannot drift from it; rows without rolling
// copies say 0. Being constexpr, it has its value before any dynamic initialisation, which matters
// when the table is read that early.
constexpr int kRolling = AppDataPaths::rollingCopiesKept;

// A function-local static: other files' namespace-scope constants read the
// table while they are initialised.
const QList<DataFileEntry> &table()
{
    // Owners are the classes holding the content at run time; readers and writers
    // the functions that touch the file. Every writer runs on the persistence
    // manager's writer thread; two whose callers need the outcome at once wait for
    // their write there, and their writer cell says so. docs/ARCHITECTURE.md shows this
    // table (a test compares them).
    static const QList<DataFileEntry> rows = {
        {DataFile::Settings, "settings.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadSettings", "PersistenceManager::saveSettings", true, 0},
        {DataFile::Ingredients, "ingredients.json", DataFileFolder::Data, "AppSession",
         "assembleIngredientCatalog",
         "AppSession::submitCatalogWrite (writer thread; each catalog-tab change waits for its outcome)", true, kRolling},
        {DataFile::IngredientUserMeta, "ingredient_user_meta.json", DataFileFolder::Data, "AppSession",
         "assembleIngredientCatalog",
         "IngredientUserMetaController::persist (writer thread; each mark change waits for its outcome), "
         "PersistenceManager::writeConfirmedChange (the counts of an imported or created recipe)",
         true,
         kRolling},
        {DataFile::MyRecipes, "recipes_autosave.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadRecipes",
         "PersistenceManager::saveRecipes, PersistenceManager::saveBatchCommit (with the lock of a produced version)",
         true, kRolling},
        {DataFile::RecipeLab, "recipe_lab_autosave.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadLabRecipes", "PersistenceManager::saveLabRecipes", true, kRolling},
        {DataFile::FlatRecipes, "recipes.json", DataFileFolder::Data, "AppSession",
         "none (a snapshot for backup archives)", "AppSession::submitClosingSaves", true, kRolling},
        {DataFile::InventoryItems, "inventory_autosave.csv", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadInventoryAutosave", "PersistenceManager::saveInventoryAutosave", true, 0},
        {DataFile::InventoryLots, "inventory_lots.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadInventoryLots", "PersistenceManager::saveInventoryLots", true, kRolling},
        {DataFile::InventoryJournal, "inventory_change.journal", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadInventoryAutosave (an interrupted change is completed or rolled back, then removed)",
         "PersistenceManager::saveStockAndLedger, PersistenceManager::saveBatchCommit (a batch commit or delete), PersistenceManager::writeConfirmedChange and the restore (while several data files change)", false, 0},
        {DataFile::SupplierPrices, "supplier_price_intelligence.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadSupplierPriceStore", "PersistenceManager::saveSupplierPriceStore", true, 0},
        {DataFile::ProductionLog, "production_log.json", DataFileFolder::Data, "AppSession",
         "PersistenceManager::loadProductionLog", "PersistenceManager::saveProductionLog", true, kRolling},
        {DataFile::BatchHistory, "batches.json", DataFileFolder::Data, "AppSession",
         "loadBatchHistoryWithRecovery", "AppSession::submitClosingSaves", true, kRolling},
        {DataFile::UserReferenceProfiles, "reference_profiles/user_profiles.json", DataFileFolder::Data,
         "ReferenceProfileLibrary", "ReferenceProfileLibrary::loadUserStore",
         "ReferenceProfileLibrary::writeUserStore (writer thread; a profile change waits for its outcome)", true, 0},
        {DataFile::UserReferenceProfilesCopy, "reference_profiles/user_profiles.json.bak", DataFileFolder::Data,
         "ReferenceProfileLibrary", "ReferenceProfileLibrary::loadUserStore",
         "ReferenceProfileLibrary::writeUserStore (writer thread; a profile change waits for its outcome)", false, 0},
        {DataFile::RecipesWorkspaceLayout, "recipes_workspace_layout.json", DataFileFolder::Data,
         "RecipesWorkspaceLayoutState", "RecipesWorkspaceLayoutState::load", "RecipesWorkspaceLayoutState::write",
         true, 0},
        {DataFile::WindowState, "ui_state.bin", DataFileFolder::Data, "MainWindow", "readWindowStateFile",
         "AppSession::submitWindowState", false, 0},
        {DataFile::PendingInventoryRestore, "pending_inventory_restore.flag", DataFileFolder::Data,
         "BackupRestoreService", "MainWindow::recordPendingInventoryRestore", "BackupArchiveService::applyRestore (one of the files of the restore; marked as said by its box or by the start that says it)", false, 0},
        {DataFile::IngredientLearning, "ingredient_learning.json", DataFileFolder::InstallData,
         "IngredientRecognizer", "IngredientRecognizer::ensureLearningLoaded", "PersistenceManager::saveLearningFile",
         false, 0},
        {DataFile::PlatformSettings, "QVN.conf", DataFileFolder::PlatformSettings, "QSettings",
         "QSettings (before the session loads, the settings tab, the name localizer, the label branding)",
         "PersistenceManager::writePlatformSettings", false, 0},
        {DataFile::AdvisorLiveDump, "advisor_live_dump.json", DataFileFolder::Data, "InsightsWorkbench",
         "none (a diagnostic dump, written while QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG is on)",
         "AppSession::submitAdvisorLiveDump", false, 0},
        {DataFile::DataFolderLock, "qvn.lock", DataFileFolder::Data, "DataFolderLock",
         "DataFolderLock (QLockFile, at start: a second program finds the folder held)",
         "DataFolderLock (QLockFile, at start; removed at exit, taken over after a crash)", false, 0},
    };
    // The list is static and const, so references and pointers to its rows stay valid after the
    // call.
    return rows;
}

} // namespace

namespace DataFileTable {

const QList<DataFileEntry> &entries()
{
    return table();
}

// Compares the enumerator in each row instead of using it as a position, so the table need not
// follow the order of the enum. A new enumerator needs its row at the same time: without one the
// loop runs out and reaches Q_UNREACHABLE, which is undefined behaviour in a release build, not an
// error the caller could handle.
const DataFileEntry &entry(DataFile file)
{
    for (const DataFileEntry &row : table()) {
        if (row.file == file)
            return row;
    }
    // Every enumerator has a row (the table test walks them all); reaching this is a programming error.
    Q_UNREACHABLE();
}

QString fileName(DataFile file)
{
    // Names are decoded as Latin-1, so a row's name must not hold UTF-8 text beyond ASCII.
    return QString::fromLatin1(entry(file).name);
}

QString pathIn(const QString &dataDirectory, DataFile file)
{
    // A plain join that does not look at the row's folder, so the caller must pass a file of the
    // data folder. The directory comes without a trailing slash, and a name may bring a level of
    // its own: "/d" with UserReferenceProfiles gives "/d/reference_profiles/user_profiles.json".
    // No folder is created here.
    return dataDirectory + QLatin1Char('/') + fileName(file);
}

QList<DataFileEntry> backedUpEntries()
{
    // The rows are copied, but their text pointers still refer to string literals, so the copies
    // hold good for as long as the caller keeps them.
    QList<DataFileEntry> rows;
    for (const DataFileEntry &row : table()) {
        if (row.backedUp)
            rows.append(row);
    }
    return rows;
}

// Matches the exact, case-sensitive text without cleaning the path: "settings.json" in the Data
// folder is found, "./settings.json" or "Settings.json" is not. The folder must agree too, so
// "QVN.conf" is found under PlatformSettings and gives null under Data.
const DataFileEntry *find(const QString &relativePath, DataFileFolder folder)
{
    for (const DataFileEntry &row : table()) {
        // The loop variable has to stay a reference: the address returned is that of the row in
        // the static table, while a copy would be gone when the function returns.
        if (row.folder == folder && relativePath == QLatin1String(row.name))
            return &row;
    }
    // An unknown name is an ordinary answer here, unlike in entry, so callers have to check for
    // null.
    return nullptr;
}

namespace {

// Function names as code; a phrase ("none (…)") as text.
QString cell(const char *text)
{
    const QString value = QString::fromLatin1(text);
    // A single space decides: "PersistenceManager::loadSettings" becomes code, while a name
    // followed by a remark, or two names joined by a comma and a space, stays text. A table cell
    // must not contain a vertical bar, since nothing here escapes it.
    return value.contains(QLatin1Char(' ')) ? value : QStringLiteral("`%1`").arg(value);
}

} // namespace

// Builds the text from the same rows the program uses, so changing a name, owner, reader, writer
// or backup mark changes the documentation rows as well. The rolling copy count is not among the
// columns, so changing it leaves the text as it was.
QString markdownRows()
{
    QString rows;
    for (const DataFileEntry &row : table()) {
        // The bare name serves for the data folder; the two other folders replace it with a name
        // that also tells where the file lies.
        QString name = QStringLiteral("`%1`").arg(QLatin1String(row.name));
        if (row.folder == DataFileFolder::InstallData)
            name = QStringLiteral("`data/%1` beside the program").arg(QLatin1String(row.name));
        else if (row.folder == DataFileFolder::PlatformSettings)
            name = QStringLiteral("`~/.config/Quorvane/%1`").arg(QLatin1String(row.name));
        // All five values go into one arg call, which fills the placeholders in a single pass, so
        // a percent sign followed by a digit inside a cell would not be taken for a placeholder.
        rows += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                    .arg(name, cell(row.owner), cell(row.reader), cell(row.writer),
                         row.backedUp ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return rows;
}

} // namespace DataFileTable
