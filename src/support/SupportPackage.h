#pragma once

#include "platform/OperationStatus.h"
#include "support/ArchivedDataFile.h"
#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"
#include "support/SafeZipArchive.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class DiagnosticLog;

/** Everything a support package needs besides the consent; every input is explicit. */
struct SupportPackageRequest
{
    /** The data folder whose files the user may include. */
    QString dataDirectory;
    /** The user's documents folder, named in "system_info.txt". */
    QString documentsDirectory;
    /** The home folder: every path the package writes shows it as "~". */
    QString homeDirectory;
    /** The version the application reports; may be empty. */
    QString appVersion;
    /** The operating system's product type. */
    QString platform;
    /** The data health run whose report goes into the package. */
    DataHealthRequest health;
    /** This run's diagnostic log, written as "diagnostic_log.txt"; null writes an empty one. Not owned. */
    const DiagnosticLog *diagnosticLog = nullptr;
    /**
     * Hears the package's steps (the health run's too) and may cancel it before
     * the archive is written; may be null. Not owned.
     */
    WorkProgress *progress = nullptr;
};

/** One data file a consent category may add. */
struct SupportPackageOptionalFile
{
    QString archivePath;
    QString sourceName;
    /** "recipes", "inventory", "batchesAndProductionLog", "customIngredientCatalog" or "settings". */
    QString category;
    QString sourcePath;
    /** The most bytes read of it: its reader's limit (`BackupSizeLimits::readLimit`). */
    qint64 readLimit = 0;
};

/** The files of the consented categories in fixed order, below `dataDirectory`. */
QList<SupportPackageOptionalFile> supportPackageOptionalFiles(const SupportPackageConsent &consent,
                                                              const QString &dataDirectory);

/** One file of the support package's manifest. */
struct SupportPackageFileEntry
{
    QString path;
    /** "diagnostic" or a consent category. */
    QString category;
    /** Empty for diagnostic files. */
    QString sourceName;
    qint64 bytes = 0;
    QString sha256;
    /** "included", "empty", "missing" or "left_out" (something other than the folder's own file stands there). */
    QString status;
    /** For "left_out": "symbolic link", "special file", "outside the data folder" or "too large". */
    QString leftOutBecause{};
};

/** The manifest of a support package, collected while the package is built. */
struct SupportPackageManifest
{
    QString format = QStringLiteral("qvn_support_package");
    int formatVersion = 1;
    QString hostApp = QStringLiteral("Quorvane");
    QString appVersion;
    QString appVersionDisplay;
    QString createdAtUtc;
    QString platform;
    QString privacyNotice = QStringLiteral("User data included only with explicit consent at export time.");
    QStringList diagnostics{QStringLiteral("app_version.txt"), QStringLiteral("system_info.txt"),
                            QStringLiteral("data_health_report.txt"), QStringLiteral("diagnostic_log.txt")};
    SupportPackageConsent optionalCategories;
    QList<SupportPackageFileEntry> files;
    int diagnosticCount = 0;
    int optionalIncluded = 0;
    int optionalMissing = 0;
    int optionalEmpty = 0;
    /** Every stored file's size, diagnostic and optional; the manifest itself not counted. */
    qint64 totalBytes = 0;

    /**
     * Records a taken optional file ("empty" for zero bytes, else "included") and
     * appends its archive entry, which holds the opened file, to `entries`.
     */
    void addOptionalFile(const SupportPackageOptionalFile &file, ArchivedDataFile &&taken,
                         QList<ArchiveEntrySource> &entries);
};

/** The manifest as indented JSON, keys sorted; "sourceName" only when set, sizes only for stored files. */
QByteArray supportPackageManifestJson(const SupportPackageManifest &manifest);

/** "app_version.txt": product, versions, Qt, build and the time `nowUtc`. */
QByteArray appVersionText(const QString &applicationVersion, const QDateTime &nowUtc);

/** "system_info.txt": operating system, CPU, locale and the two folders (home shown as "~"). */
QByteArray systemInfoText(const SupportPackageRequest &request, const QDateTime &nowUtc);

/** "diagnostic_log.txt": a title line, then the lines of `log` (may be null: none), oldest first. */
QByteArray diagnosticLogText(const DiagnosticLog *log);

/** `path` with a leading `homeDirectory` shown as "~"; anything else unchanged. */
QString withHomeShortened(const QString &path, const QString &homeDirectory);

/**
 * Writes the support package to `destinationPath`: the four diagnostic files,
 * the consented data files that exist, then "manifest.json". Only the data
 * folder's own regular files are read, each within its limit
 * (`takeDataFileForArchive`): a link, a FIFO or a file too large is left out
 * ("left_out" in the manifest) and named in the message of a success with the
 * code "files_left_out". A blank destination, or a consented file that exists
 * but cannot be read, fails before anything is written; archive failures are
 * `writeZipArchive`'s. A cancel (also between two pieces of a file read) fails
 * with `cancelledByUser` and writes nothing.
 * Messages are fixed English (the window words them for the user).
 */
[[nodiscard]] OperationStatus writeSupportPackage(const SupportPackageRequest &request, const QString &destinationPath,
                                                  const SupportPackageConsent &consent);
