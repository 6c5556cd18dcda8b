/*
 * Decides where the application keeps its files and looks after their rolling copies. Data files
 * live in the platform's app data folder, while files meant for the user go to a managed folder
 * under Documents, with Home and then app data as fallbacks. rotateBackup puts a stamped copy into
 * a backup folder beside the file and prunes old ones; restoreNewestRollingCopy finds the newest
 * by the same name pattern, sets the damaged file aside and replaces it. Paths are worked out anew
 * on each call, and most functions that return a folder create it on the way.
 */
#include "AppDataPaths.h"

#include "platform/PlatformLog.h"
#include "platform/AtomicFileCommit.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Gives the free functions and static methods here a tr() whose texts are filed under the context
// "AppDataPaths".
struct AppDataPathsText
{
    Q_DECLARE_TR_FUNCTIONS(AppDataPaths)
};

// Fixed width with the largest unit first, so comparing two stamps as text orders them by time.
// The digit pattern in rollingCopiesNewestFirst has to match this format, or existing copies are
// no longer found.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_hhmmss");
const QString kManagedRootName = QStringLiteral("Quorvane");

// One copy found on disk: the stamp is cut from its name and the path is complete.
struct RollingCopy
{
    QString stamp;
    QString path;
};

// The folder lies beside the file itself, so files outside the data folder get their own. For
// files directly in the data folder it is the same place as rollingBackupDir.
QString backupFolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/backup");
}

// Stamps are in local time, which can step back, for example when summer time ends; rotateBackup
// compares stamps before naming a copy for that reason.
QString localStamp(const QDateTime &time)
{
    return time.toLocalTime().toString(kStampFormat);
}

// The copies of a file are recognised by their full name pattern, so that
// "recipes.json" never claims the copies of "recipes_autosave.json".
QList<RollingCopy> rollingCopiesNewestFirst(const QString &path, const QString &requiredEnding)
{
    const QFileInfo info(path);
    // The name is split at its first dot, as in rollingCopyName: "a.b.json" has the base "a" and
    // the suffix "b.json". Both functions must split alike, or copies would be written that this
    // search does not recognise.
    const QString suffix = info.completeSuffix();
    // Base name and suffix are escaped so that dots or brackets in a file name match literally.
    // Both are filled in by one arg() call, so a "%2" inside the base name is not replaced.
    const QRegularExpression pattern(
        QStringLiteral("^%1_(\\d{4}-\\d{2}-\\d{2}_\\d{6})%2$")
            .arg(QRegularExpression::escape(info.baseName()),
                 suffix.isEmpty() ? QString()
                                  : QStringLiteral("\\.") + QRegularExpression::escape(suffix)));

    QList<RollingCopy> copies;
    const QDir folder(backupFolderOf(path));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        // An empty ending switches this filter off; the restore passes ".json".
        if (!requiredEnding.isEmpty() && !name.endsWith(requiredEnding))
            continue;
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            copies.append({match.captured(1), folder.filePath(name)});
    }
    // The stamp sorts like the time it names; file times would differ by platform
    // and change when copies are moved between machines.
    std::sort(copies.begin(), copies.end(),
              [](const RollingCopy &a, const RollingCopy &b) { return a.stamp > b.stamp; });
    return copies;
}

// The second test makes sure that what exists at the path is a folder.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

// The result is empty when the platform names no such location, and resolveManagedRoot tests for
// that before using Documents or Home.
QString standardLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).trimmed();
}

} // namespace

QString AppDataPaths::dataDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

// Only the data folder is created, not the file. A name with a subfolder needs its own mkpath, as
// in userReferenceProfilesFile.
QString AppDataPaths::dataFile(const QString &name)
{
    return dataDir() + QLatin1Char('/') + name;
}

// These names are where existing installations keep their data: after a rename the application
// would look for a new file and leave the old content behind.
QString AppDataPaths::settingsFile() { return dataFile(QStringLiteral("settings.json")); }
QString AppDataPaths::ingredientsFile() { return dataFile(QStringLiteral("ingredients.json")); }
QString AppDataPaths::recipesAutosaveFile() { return dataFile(QStringLiteral("recipes_autosave.json")); }
QString AppDataPaths::recipeLabAutosaveFile() { return dataFile(QStringLiteral("recipe_lab_autosave.json")); }
QString AppDataPaths::recipesFile() { return dataFile(QStringLiteral("recipes.json")); }
QString AppDataPaths::batchesFile() { return dataFile(QStringLiteral("batches.json")); }
QString AppDataPaths::productionLogFile() { return dataFile(QStringLiteral("production_log.json")); }
QString AppDataPaths::inventoryAutosaveFile() { return dataFile(QStringLiteral("inventory_autosave.csv")); }
QString AppDataPaths::inventoryLotsFile() { return dataFile(QStringLiteral("inventory_lots.json")); }
QString AppDataPaths::ingredientUserMetaFile() { return dataFile(QStringLiteral("ingredient_user_meta.json")); }
QString AppDataPaths::supplierPriceIntelligenceFile()
{
    return dataFile(QStringLiteral("supplier_price_intelligence.json"));
}
QString AppDataPaths::recipesWorkspaceLayoutFile()
{
    return dataFile(QStringLiteral("recipes_workspace_layout.json"));
}

QString AppDataPaths::userReferenceProfilesFile()
{
    const QString folder = dataFile(QStringLiteral("reference_profiles"));
    QDir().mkpath(folder);
    return folder + QStringLiteral("/user_profiles.json");
}

QString AppDataPaths::updatesDir()
{
    const QString folder = dataFile(QStringLiteral("updates"));
    QDir().mkpath(folder);
    return folder;
}

// Two folders whose names differ by one letter: "backup" holds the rolling copies of rotateBackup,
// "backups" is separate. Neither call creates its folder.
QString AppDataPaths::rollingBackupDir() { return dataFile(QStringLiteral("backup")); }
QString AppDataPaths::backupsDir() { return dataFile(QStringLiteral("backups")); }

// "recipes.json" becomes "recipes_" plus the stamp plus ".json"; a name without a suffix gets no
// trailing dot.
QString AppDataPaths::rollingCopyName(const QString &fileName, const QDateTime &stamp)
{
    const QFileInfo info(fileName);
    QString name = info.baseName() + QLatin1Char('_') + localStamp(stamp);
    if (!info.completeSuffix().isEmpty())
        name += QLatin1Char('.') + info.completeSuffix();
    return name;
}

// Copies the file as it is on disk at the time of the call, then prunes. It reports nothing to the
// caller: a missing file is skipped silently, and other failures go to the log.
void AppDataPaths::rotateBackup(const QString &path, int keep, qint64 budgetBytes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return;

    const QString folder = backupFolderOf(path);
    if (!makeFolder(folder)) {
        qCWarning(lcPlatform).noquote().nospace() << "[BACKUP_ROTATE] cannot create folder=" << folder;
        return;
    }

    // Copies are ordered by the stamp in their names: with the clock set back, a
    // copy named by the clock would sort below older ones, and a recovery would
    // take one of those for the newest. Each new copy is named after the newest.
    QDateTime stamp = Clock::instance().currentUtc();
    const QList<RollingCopy> earlier = rollingCopiesNewestFirst(path, QString());
    // If the newest copy ends in 120005 and the clock says 115900 on the same day, the new copy is
    // named 120006 and still sorts first.
    if (!earlier.isEmpty() && localStamp(stamp) < earlier.first().stamp) {
        const QDateTime newest = QDateTime::fromString(earlier.first().stamp, kStampFormat);
        // Digits can fit the pattern without being a real date, such as month 13; the clock's time
        // is used then.
        if (newest.isValid()) {
            qCWarning(lcPlatform).noquote().nospace() << "[BACKUP_ROTATE] clock behind newest copy file=" << path
                                                      << " newest=" << earlier.first().stamp;
            stamp = newest.addSecs(1);
        }
    }
    const QString copyPath = folder + QLatin1Char('/') + rollingCopyName(info.fileName(), stamp);
    // A copy of the same second is replaced: the newest copy must hold the
    // newest content, or a restore would lose the last save.
    const OperationStatus copied = copyFileAtomically(path, copyPath);
    // A failed copy is logged and pruning still runs, with the newest existing copy taking the
    // first place.
    if (!copied.ok)
        qCWarning(lcPlatform).noquote().nospace() << "[BACKUP_ROTATE] copy failed file=" << path
                                        << " reason=" << copied.message;

    // The newest copy stays whatever it weighs: recovery and the journal's replay rely on
    // it holding the file. Older ones stay while they fit the count and the byte budget;
    // once one does not, every older one goes too, so the copies kept are the newest.
    const QList<RollingCopy> copies = rollingCopiesNewestFirst(path, QString());
    // The folder was listed again after copying, so the new copy is part of the count and the byte
    // total.
    qint64 bytes = 0;
    bool pruning = false;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        bytes += QFileInfo(copies.at(i).path).size();
        // With keep 5, a budget of 10 bytes and copies of 4 bytes each, the running total is 4, 8,
        // 12: the first two stay, the third and all after it go. The index test exempts the newest
        // copy from both limits.
        pruning = pruning || (i > 0 && (i >= keep || bytes > budgetBytes));
        // A keep of zero or less removes every copy, including the one just written.
        if (pruning || keep <= 0)
            QFile::remove(copies.at(i).path);
    }
}

// Newest first and with any suffix; the list is empty when there is no backup folder.
QStringList AppDataPaths::rollingCopies(const QString &path)
{
    QStringList paths;
    for (const RollingCopy &copy : rollingCopiesNewestFirst(path, QString()))
        paths.append(copy.path);
    return paths;
}

// Fails with "no_rolling_copy", "quarantine_failed" or the code of the atomic copy, so callers can
// tell the cases apart. The backup copy itself is only read and stays in its folder.
OperationStatus AppDataPaths::restoreNewestRollingCopy(const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    // Only copies ending in ".json" are considered, so a file such as the inventory CSV gets
    // "no_rolling_copy" even when copies of it exist.
    const QList<RollingCopy> copies = QFileInfo(backupFolderOf(path)).isDir()
                                          ? rollingCopiesNewestFirst(path, QStringLiteral(".json"))
                                          : QList<RollingCopy>();
    if (copies.isEmpty()) {
        return OperationStatus::failure(QStringLiteral("no_rolling_copy"),
                                        AppDataPathsText::tr("Could not restore %1: the backup folder holds no copy of it.")
                                            .arg(file));
    }

    // The damaged file is copied aside, not moved, and then replaced atomically:
    // at no moment is the data file missing, and a failure leaves it as it was.
    QString quarantine;
    // When the data file is missing there is nothing to set aside, and the restore simply writes
    // it.
    if (QFileInfo::exists(path)) {
        quarantine = freeQuarantinePath(path);
        // QFile::copy does not overwrite an existing target, which is why a free name is looked up
        // first. If this copy fails, the restore stops before the data file is touched.
        if (!QFile::copy(path, quarantine)) {
            qCWarning(lcPlatform).noquote().nospace() << "[BACKUP_RESTORE] cannot quarantine file=" << path
                                       << " to=" << quarantine;
            return OperationStatus::failure(QStringLiteral("quarantine_failed"),
                                            AppDataPathsText::tr("Could not restore %1: it could not be kept aside as %2.")
                                                .arg(file, QDir::toNativeSeparators(quarantine)));
        }
    }

    const OperationStatus status = copyFileAtomically(copies.first().path, path);
    if (!status.ok) {
        // The kept copy stays: a ".corrupted" file is never deleted by the application.
        qCWarning(lcPlatform).noquote().nospace() << "[BACKUP_RESTORE] restore failed file=" << path
                                   << " reason=" << status.message << " kept=" << quarantine;
        return OperationStatus::failure(status.code, AppDataPathsText::tr("Could not restore %1: %2")
                                                         .arg(file, status.message));
    }
    qCInfo(lcPlatform).noquote().nospace() << "[BACKUP_RESTORE] restored file=" << path
                            << " from=" << copies.first().path << " quarantine=" << quarantine;
    return OperationStatus::success();
}

// For callers that need only yes or no; the reason for a failure is dropped.
bool AppDataPaths::restoreLatestBackup(const QString &path)
{
    return restoreNewestRollingCopy(path).ok;
}

// Tries "x.json.corrupted", then the same name with a stamp, then the stamp with "_2", "_3" and so
// on, so earlier quarantined files are kept. It only picks a name and creates nothing, so the
// caller should use it at once.
QString AppDataPaths::freeQuarantinePath(const QString &path)
{
    const QString plain = path + QStringLiteral(".corrupted");
    if (!QFileInfo::exists(plain))
        return plain;
    const QString stamp = localStamp(Clock::instance().currentUtc());
    // Concatenated rather than arg()-filled, so a "%" in the folder name stays text.
    const QString stamped = path + QLatin1Char('.') + stamp;
    QString candidate = stamped + QStringLiteral(".corrupted");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stamped + QLatin1Char('_') + QString::number(n) + QStringLiteral(".corrupted");
    return candidate;
}

// Tries Documents, then Home, then app data, and takes the first place where the folder exists or
// can be created. The last path is returned even if creating it failed, so a caller that depends
// on the folder must check it, as ensureManagedFolderTree does.
QString AppDataPaths::resolveManagedRoot()
{
    const QString documents = standardLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) {
        const QString root = QDir::cleanPath(documents + QLatin1Char('/') + kManagedRootName);
        if (makeFolder(root))
            return root;
        qCWarning(lcPlatform, "AppDataPaths: cannot create Documents/Quorvane; trying Home.");
    }

    const QString home = standardLocation(QStandardPaths::HomeLocation);
    if (!home.isEmpty()) {
        const QString root = QDir::cleanPath(home + QLatin1Char('/') + kManagedRootName);
        if (makeFolder(root)) {
            qCWarning(lcPlatform, "AppDataPaths: using Home/Quorvane fallback.");
            return root;
        }
        qCWarning(lcPlatform, "AppDataPaths: cannot create Home/Quorvane; trying AppData.");
    }

    const QString appData = standardLocation(QStandardPaths::AppDataLocation);
    const QString root = QDir::cleanPath(appData + QStringLiteral("/UserExchange/") + kManagedRootName);
    if (makeFolder(root))
        qCWarning(lcPlatform, "AppDataPaths: using AppData/UserExchange/Quorvane fallback.");
    else
        qCCritical(lcPlatform, "AppDataPaths: cannot create managed folder at %s",
                   root.toLocal8Bit().constData());
    return root;
}

// The root is not cached: a folder deleted while the application runs is created again on the next
// call, and the answer can move to a fallback if Documents becomes unavailable.
QString AppDataPaths::managedRoot()
{
    return resolveManagedRoot();
}

// Creates missing parents too, so "Exports/Recipes" needs no earlier step. On failure it logs a
// warning and still returns the path.
QString AppDataPaths::managedSubdir(const QString &root, const QString &name)
{
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    if (!makeFolder(path))
        qCWarning(lcPlatform, "AppDataPaths: failed to create directory %s", path.toLocal8Bit().constData());
    return path;
}

QString AppDataPaths::importsDir() { return managedSubdir(managedRoot(), QStringLiteral("Imports")); }
QString AppDataPaths::exportsRecipesDir() { return managedSubdir(managedRoot(), QStringLiteral("Exports/Recipes")); }
QString AppDataPaths::exportsInventoryDir() { return managedSubdir(managedRoot(), QStringLiteral("Exports/Inventory")); }
QString AppDataPaths::exportsReferenceProfilesDir()
{
    return managedSubdir(managedRoot(), QStringLiteral("Exports/Reference Profiles"));
}
QString AppDataPaths::exportsComparisonsDir()
{
    return managedSubdir(managedRoot(), QStringLiteral("Exports/Comparisons"));
}
QString AppDataPaths::exportsProductionDir()
{
    return managedSubdir(managedRoot(), QStringLiteral("Exports/Production"));
}
QString AppDataPaths::exportsReportsDir() { return managedSubdir(managedRoot(), QStringLiteral("Exports/Reports")); }
QString AppDataPaths::exportsLabelsDir() { return managedSubdir(managedRoot(), QStringLiteral("Exports/Labels")); }
QString AppDataPaths::managedBackupsDir() { return managedSubdir(managedRoot(), QStringLiteral("Backups")); }
QString AppDataPaths::supportDir() { return managedSubdir(managedRoot(), QStringLiteral("Support")); }

// The root is resolved once and passed on, so all subfolders are made under the same root even if
// a later lookup would give another.
OperationStatus AppDataPaths::ensureManagedFolderTree()
{
    const QString root = resolveManagedRoot();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return OperationStatus::failure(QStringLiteral("managed_root_unavailable"),
                                        AppDataPathsText::tr("The Quorvane folder could not be created."));

    // These names repeat the ones in the folder functions above; a folder added there has to be
    // added here as well to be created in advance.
    static const QStringList subfolders = {
        QStringLiteral("Imports"),          QStringLiteral("Exports"),
        QStringLiteral("Exports/Recipes"),  QStringLiteral("Exports/Inventory"),
        QStringLiteral("Exports/Reference Profiles"), QStringLiteral("Exports/Comparisons"),
        QStringLiteral("Exports/Production"), QStringLiteral("Exports/Reports"),
        QStringLiteral("Exports/Labels"),   QStringLiteral("Backups"),
        QStringLiteral("Support"),
    };
    QStringList paths;
    for (const QString &name : subfolders)
        paths.append(managedSubdir(root, name));
    // Checked in a second loop, so every subfolder has been attempted before the first failure is
    // returned. managedSubdir gives back a path either way, hence the test on disk.
    for (const QString &path : std::as_const(paths)) {
        if (path.isEmpty() || !QFileInfo(path).isDir())
            return OperationStatus::failure(
                QStringLiteral("managed_subfolder_unavailable"),
                AppDataPathsText::tr("A managed subfolder could not be created."));
    }
    return OperationStatus::success();
}
