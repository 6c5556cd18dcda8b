#pragma once

#include "platform/OperationStatus.h"
#include "storage/DataFileTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/** One data file a backup holds: its archive path and where it lives. */
struct BackupRegistryRow
{
    /** "data/" + the file's path relative to the data folder. */
    QString archivePath;
    /** The file's own name (the last path part). */
    QString sourceName;
    /** The full path below the data folder. */
    QString sourcePath;
    /** The data-file table's row it stands for. */
    DataFile file = DataFile::Settings;
};

/**
 * The files a backup holds: the data-file table's rows marked as backed up, in
 * table order, under `dataDirectory`. A file added to the table is backed up
 * without a change here.
 */
QList<BackupRegistryRow> backupFileRegistry(const QString &dataDirectory);

/** Fails when two registry rows share an archive path or a source name. */
[[nodiscard]] OperationStatus checkBackupRegistry(const QList<BackupRegistryRow> &rows);

/** True when `path` is exactly (case-sensitive) the archive path of a registry row. */
bool isBackupAllowlistedPath(const QString &path);

/** The source name of the registry row whose archive path is exactly `path`, or empty. */
QString backupSourceNameForPath(const QString &path);

/** The SHA-256 digest of `bytes` as 64 lower-case hexadecimal characters. */
QString sha256Hex(const QByteArray &bytes);

/** True for "included", "empty" and "missing" (exact case). */
bool isKnownBackupFileStatus(const QString &status);

/** One file of a backup's manifest. */
struct BackupManifestFileEntry
{
    QString path;
    QString sourceName;
    qint64 bytes = 0;
    /** Lower-case hexadecimal; empty for a "missing" file. */
    QString sha256;
    /** "included", "empty" or "missing". */
    QString status;
};

/** Counts per status and the bytes of the included files. */
struct BackupManifestSummary
{
    qint32 included = 0;
    qint32 missing = 0;
    qint32 empty = 0;
    qint64 totalBytes = 0;
};

/**
 * The "manifest.json" of a backup archive: what the archive holds and who
 * wrote it. `fromJson` reads it without judging it; the validators, applied in
 * declaration order, decide whether a restore may trust it.
 */
struct BackupManifest
{
    QString format = QStringLiteral("qvn_backup");
    qint32 formatVersion = 1;
    QString appVersion;
    QString appVersionDisplay;
    QString createdAtUtc;
    QString platform;
    QString hostApp = QStringLiteral("Quorvane");
    QList<BackupManifestFileEntry> files;
    BackupManifestSummary summary;
    /** Set by `fromJson` when the text was read. */
    bool parsed = false;
    /** Why `fromJson` could not read the text. */
    QString error;

    /** Largest manifest that is parsed at all; a real one is a few kilobytes. */
    static constexpr qint64 kMaxJsonBytes = 1048576;

    /** The manifest as indented JSON ("bytes"/"sha256" only for stored files). */
    QByteArray toJson() const;
    /**
     * Reads `json`; `parsed` and `error` tell the outcome. Text over
     * `kMaxJsonBytes` is refused unread. Missing values read as empty, a
     * missing "formatVersion" as -1; non-object "files" elements are skipped.
     */
    static BackupManifest fromJson(const QByteArray &json);

    /** "format" must be "qvn_backup". */
    [[nodiscard]] OperationStatus validateFormat() const;
    /** "formatVersion" must be 1. */
    [[nodiscard]] OperationStatus validateFormatVersion() const;
    /** Required fields, at least one entry, known statuses, digests where stored. */
    [[nodiscard]] OperationStatus validate() const;
    /** No duplicate paths or source names; every path allowlisted under its own source name. */
    [[nodiscard]] OperationStatus validateEntries() const;
    /** The four validators in order; the first failure. */
    [[nodiscard]] OperationStatus validateAll() const;
    /** Appends a warning for each summary count that differs from the entries. */
    void collectSummaryWarnings(QStringList &warnings) const;
};
