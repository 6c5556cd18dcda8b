#pragma once

#include <QList>
#include <QString>

/** Every file the application writes on its own, by role. */
enum class DataFile {
    Settings,
    Ingredients,
    IngredientUserMeta,
    MyRecipes,
    RecipeLab,
    FlatRecipes,
    InventoryItems,
    InventoryLots,
    InventoryJournal,
    SupplierPrices,
    ProductionLog,
    BatchHistory,
    UserReferenceProfiles,
    UserReferenceProfilesCopy,
    RecipesWorkspaceLayout,
    WindowState,
    PendingInventoryRestore,
    IngredientLearning,
    PlatformSettings,
    AdvisorLiveDump,
    DataFolderLock,
};

/** The folder a data file lives in. */
enum class DataFileFolder {
    /** The user's data folder (`AppDataPaths::dataDir()` or the session's override). */
    Data,
    /** The install's knowledge folder beside the executable (`installDataDir()`). */
    InstallData,
    /** Qt's platform settings store of organisation "Quorvane", application "QVN". */
    PlatformSettings,
};

/**
 * One row of the data-file table: which file, who holds its content in memory,
 * who reads and who writes it, and whether a backup archive carries it. The
 * writer always runs on the persistence manager's writer thread.
 */
struct DataFileEntry
{
    DataFile file;
    /** Path relative to its folder, with "/" between folder levels. */
    const char *name;
    DataFileFolder folder;
    /** The class that holds the content while the program runs. */
    const char *owner;
    /** The function that reads the file. */
    const char *reader;
    /** The function that writes the file. */
    const char *writer;
    /** A backup archive includes it: the user's own data and the recipe workspace's layout, not derived state. */
    bool backedUp;
    /** Rolling copies kept under "backup/" at each write; 0 for none. */
    int rollingCopies;
};

/**
 * The data-file table: every file the application writes, once, in a fixed
 * order. The persistence manager takes its file names from here, and backups,
 * the data health check and the data-file list of docs/ARCHITECTURE.md follow it; a file the
 * program writes that is missing here is a fault (a test looks for one).
 */
namespace DataFileTable {

/** All rows in table order. */
const QList<DataFileEntry> &entries();
/** The row of `file`; every `DataFile` has exactly one. */
const DataFileEntry &entry(DataFile file);
/** The row's file name relative to its folder. */
QString fileName(DataFile file);
/** `fileName(file)` below `dataDirectory` (for files in `DataFileFolder::Data`). */
QString pathIn(const QString &dataDirectory, DataFile file);
/** The rows whose `backedUp` is set, in table order. */
QList<DataFileEntry> backedUpEntries();
/**
 * The row whose name is `relativePath` (relative to its folder, "/" between
 * levels), or null when the table has none.
 */
const DataFileEntry *find(const QString &relativePath, DataFileFolder folder);
/**
 * The table as the Markdown rows docs/ARCHITECTURE.md shows (file, owner, reader,
 * writer, backed up), one line each, newline-terminated.
 */
QString markdownRows();

} // namespace DataFileTable
