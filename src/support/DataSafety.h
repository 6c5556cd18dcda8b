#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** One file a backup's manifest lists, as the restore preview found it. */
struct RestorePreviewFile
{
    /** The normalized archive path. */
    QString path;
    QString sourceName;
    /** "included", "missing" or "empty". */
    QString status;
    qint64 bytes = 0;
    bool restorable = false;
    bool checksumVerified = false;
};

/** What restoring a backup archive would do, read without touching the data folder. */
struct RestorePreview
{
    QString archivePath;
    QString appVersion;
    QString appVersionDisplay;
    QString createdAtUtc;
    QString platform;
    QList<RestorePreviewFile> files;
    /** Summary mismatches, the version note, ignored archive entries. */
    QStringList warnings;
    /** Entries the path rules refused, as "name (reason)". */
    QStringList blockedEntries;
    qint32 restorableCount = 0;
    bool canApply = false;
};

/** What applying a restore did. */
struct RestoreResult
{
    qint32 restoredCount = 0;
    qint32 missingCount = 0;
    /** The safety backup written before any file was replaced; empty until it exists. */
    QString safetyBackupPath;
    /** A rollback ran after at least one file had been replaced. */
    bool rolledBack = false;
    qint32 rolledBackCount = 0;
    /**
     * Where the files from before the restore remain when the rollback was incomplete:
     * the data folder is mixed until the next start, which puts them back.
     */
    QString recoveryFolder;
};

/** The categories of user data the user agreed to put into a support package. */
struct SupportPackageConsent
{
    bool recipes = false;
    bool inventory = false;
    bool batchesAndProductionLog = false;
    bool customIngredientCatalog = false;
    bool settings = false;
};
