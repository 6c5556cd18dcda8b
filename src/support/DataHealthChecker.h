#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class WorkProgress;
struct DataFileEntry;
struct ReferenceProfileLibraryView;
struct EvidenceCoverage;
struct NutrientCoverage;

/** How serious a data health finding is. */
enum class DataHealthSeverity : int { Pass = 0, Info = 1, Warn = 2, Error = 3 };

/** The id of a batch whose stock, batch and record disagree: this prefix, then the gap's word (`batchCommitGapWord`). */
inline constexpr QLatin1String kBatchCommitGapIdPrefix("batch_gap_");
/** The id of the finding that a data file is a link, which backups and support packages leave out. */
inline constexpr QLatin1String kDataFileLeftOutOfBackupsId("data_file_left_out_of_backups");

/**
 * What is wrong with a data file that cannot be used, as far as its bytes tell:
 * over the reader's size limit, empty, bytes that are no JSON text at all, JSON
 * that ends in the middle, JSON broken inside, or JSON laid out otherwise than
 * the program keeps the file. Unknown where nothing more is known.
 */
enum class DataFileDamage : int { Unknown, TooLarge, Empty, NotJson, CutOff, BrokenText, OtherLayout };

struct OperationStatus;

/** One finding of the data health checks. */
struct DataHealthResult
{
    DataHealthSeverity severity = DataHealthSeverity::Info;
    /** A stable lower-case snake_case code such as "appdata_ok". */
    QString id;
    /**
     * A fixed English sentence for the technical report, which reads the same
     * everywhere; the user reads `DataHealthChecker::userMessage` instead.
     */
    QString message;
    /** The path (or profile id) the finding concerns; may be empty. */
    QString file;
    QString detail;
    /**
     * What the user can do about a warning or an error, in plain words in the
     * interface language: the rolling copies and backup archives that hold the
     * file, a set-aside damaged copy. Filled by `run` for Warn and Error results;
     * empty otherwise.
     */
    QString remedy;
    /** What is wrong with the file, for a file that cannot be read or used; Unknown otherwise. */
    DataFileDamage damage = DataFileDamage::Unknown;
};

/** What a data health run looks at; every input is explicit. */
struct DataHealthRequest
{
    /** The data folder whose files are checked. */
    QString dataDirectory;
    /** Where the user's backup archives are kept (the managed "Backups" folder); empty: none named. */
    QString backupArchiveFolder;
    /**
     * The classified catalog the program uses (a resource path is fine); its
     * ids are the known ingredient ids of the relationship check. Empty: none.
     */
    QString classifiedCatalogPath;
    /**
     * Bytes available to the user on the volume of `folder`; nullopt when the
     * volume cannot be read. Empty: the file system is asked.
     */
    std::function<std::optional<qint64>(const QString &folder)> availableBytes;
    /** Writes what is pending before the reference-profile scan reads the recipe files. */
    std::function<void()> flushPendingSaves;
    /**
     * A copy of the reference-profile library taken on the GUI thread: set, the
     * run reads it instead of the library and flushes nothing, so a worker may run
     * it. Empty: the live library (GUI thread).
     */
    std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles;
    /** Hears each check and may stop the run between two checks; may be null. Not owned. */
    WorkProgress *progress = nullptr;
};

/**
 * The ordered findings of a data health run. Results are only appended, never
 * sorted or merged; the object is copied freely. Every check only reads: none
 * repairs, renames or deletes a file, and none touches the process-wide
 * knowledge (the knowledge checks load fresh instances of their own).
 */
class DataHealthChecker
{
    Q_DECLARE_TR_FUNCTIONS(DataHealthChecker)

public:
    /**
     * Runs every check in its fixed order on `request`'s data folder: the
     * folder, then each row of the data-file table in table order (the
     * reference-profile store's row runs the library check), the backup
     * folders, recovery files, disk space, the decision-evidence self-check and
     * the two knowledge files. GUI thread (the reference-profile library lives
     * there), or any thread when the request carries a copy of the library. A
     * cancel through the request's progress stops between checks: the findings
     * so far stay and `cancelled` is true.
     */
    static DataHealthChecker run(const DataHealthRequest &request);
    /** The run stopped early at the user's request: the findings are not complete. */
    bool cancelled() const { return m_cancelled; }

    /**
     * The check of one data-file table row: the file's own check where it has
     * one, else `checkOtherDataFile`. A row outside the data folder and the
     * install folder (Qt's platform settings store) is not a file to check.
     */
    void checkDataFile(const DataFileEntry &entry, const DataHealthRequest &request, bool recipesSavedBefore);
    /**
     * A data file without a check of its own: missing is Info, unreadable or
     * over its reader's size limit Warn, a ".json" file that does not parse
     * within `maxJsonDepth` Warn, else Pass. The ids start with the file name
     * ("supplier_price_intelligence_ok"); the detail names the row's owner,
     * reader and whether backups carry it.
     */
    void checkOtherDataFile(const DataFileEntry &entry, const QString &path, qint64 maxBytes, int maxJsonDepth);

    void checkAppDataFolder(const QString &dataDirectory);
    /**
     * `recipesSavedBefore` (see `recipesExpected`): recipes were saved in this folder
     * before, so a missing file is a warning; otherwise it is the normal first start.
     */
    void checkRecipesAutosave(const QString &path, bool recipesSavedBefore);
    void checkRecipeLabAutosave(const QString &path);
    void checkInventoryAutosave(const QString &path);
    /** The lot file: the lot store's and the ledger's invariants; a missing file is a normal state. */
    void checkInventoryLots(const QString &path);
    void checkBatchHistory(const QString &path);
    /**
     * Every BatchCommit of the ledger has its batch and its production record, and
     * every listed batch its record and a deduction that stands; one warning per
     * batch that disagrees, with its id and what to do. Files that cannot be read
     * are left to their own checks.
     */
    void checkBatchCommitAgreement(const QString &folder);
    void checkSettings(const QString &path);
    void checkRecipesWorkspaceLayout(const QString &path);
    void checkIngredientCatalog(const QString &path);
    /** The rolling-copy folder "backup" and the catalog backups "backups" of `dataDirectory`. */
    void checkBackupFolders(const QString &dataDirectory);
    void checkCorruptedFiles(const QString &dataDirectory);
    /** `availableBytes` as in `DataHealthRequest` (empty: the file system is asked). */
    void checkDiskSpace(const QString &dataDirectory,
                        const std::function<std::optional<qint64>(const QString &)> &availableBytes = {});
    void checkProductionLog(const QString &path);
    void checkDecisionEvidenceSelfTest();
    /** The library check, on `request`'s copy of the library when it has one. */
    void checkReferenceProfiles(const QString &storePath, const DataHealthRequest &request);
    void checkIngredientRelationships(const QString &classifiedCatalogPath);
    void checkFunctionalSystems();

    /**
     * Gives every Warn and Error result its remedy: for a file of the data
     * folder its newest rolling copies in "backup" with their dates, the
     * newest archive in `backupArchiveFolder` and a set-aside ".corrupted"
     * copy; for a built-in file a reinstall; otherwise the support package.
     */
    void addRemedies(const QString &dataDirectory, const QString &backupArchiveFolder);

    /**
     * True when `folder` shows that recipes were saved in it: rolling copies of
     * "recipes_autosave.json" in "backup". The settings, the catalog and the stock
     * are written on a first start already, an empty production log by a backup,
     * so they are no such sign.
     */
    static bool recipesExpected(const QString &folder);

    void addResult(DataHealthSeverity severity, const QString &id, const QString &message,
                   const QString &file = QString(), const QString &detail = QString(),
                   DataFileDamage damage = DataFileDamage::Unknown);
    /**
     * What is wrong with `bytes` that `parsed` (the parse of them) refused, or, for
     * bytes that parsed, that they are laid out otherwise than the file is kept.
     */
    static DataFileDamage jsonDamageOf(const QByteArray &bytes, const OperationStatus &parsed);
    /** TooLarge for a file that `read` (a read within the reader's limit) refused over its size, else Unknown. */
    static DataFileDamage readDamageOf(const OperationStatus &read);
    const QList<DataHealthResult> &results() const { return m_results; }
    int countBySeverity(DataHealthSeverity severity) const;
    /** "PASS", "INFO", "WARN" or "ERROR"; a value outside the four is "INFO". */
    static QString severityName(DataHealthSeverity severity);
    /**
     * The plain-text report: a header with the counts, then every finding in
     * order. A file path below `homeDirectory` (when given) is written with
     * "~" in its place, so a shared report does not name the user's account.
     */
    QString reportText(const QString &homeDirectory = QString()) const;
    /**
     * What the user reads of `result`, in the interface language: a plain
     * sentence of what is wrong ("settings.json is damaged: …"), without ids,
     * class names or key=value details, which stay in `message` and `detail`.
     */
    static QString userMessage(const DataHealthResult &result);
    /** The plain words for `damage` that follow "… is damaged:"; empty for Unknown. */
    static QString damageText(DataFileDamage damage);
    /**
     * What the user reads, in the interface language: the warnings and errors,
     * each as its `userMessage` with its file and remedy, then how many checks
     * passed. No ids, no key=value details: those are in `reportText`. Paths
     * below `homeDirectory` start with "~".
     */
    QString userReportText(const QString &homeDirectory = QString()) const;
    /** The saved report: `userReportText`, then the English `reportText` under "Technical details". */
    QString savedReportText(const QString &homeDirectory = QString()) const;
    /** `text` with every path below `homeDirectory` (and the folder itself) written from "~". */
    static QString withHomeShortened(const QString &text, const QString &homeDirectory);

private:
    QList<DataHealthResult> m_results;
    bool m_cancelled = false;
};

/**
 * The first broken invariant of a decision's coverage ("coverage01_not_finite",
 * "coverage01_out_of_range", "complete_with_unavailable_property",
 * "partial_without_partial_evidence", "unavailable_without_properties"), or empty.
 */
QString validateDecisionEvidenceCoverage(const EvidenceCoverage &coverage);

/**
 * The first broken invariant of a nutrient's coverage ("coverage01_not_finite",
 * "coverage01_out_of_range", "complete_with_low_coverage",
 * "partial_missing_coverage01", "partial_coverage_inconsistent"), or empty.
 */
QString validateNutrientCoverage(const NutrientCoverage &coverage);
