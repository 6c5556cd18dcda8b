#pragma once

#include "platform/OperationStatus.h"

#include <QString>

#include <functional>
#include <optional>

/** Why a save failed, as far as the file system shows it. */
enum class SaveFailureCause {
    /** The file's folder does not exist and cannot be created. */
    FolderNotCreated,
    /** The folder exists but cannot be written to. */
    FolderReadOnly,
    /** The file exists and cannot be written to. */
    FileReadOnly,
    /** The disk of the folder has no room left (the system said so). */
    DiskFull,
    /** Anything else (full disk, I/O error): the writer's own reason is shown. */
    Other,
};

/** What was seen on disk after a save failed; `inspectFailedSave` fills it. */
struct SaveFailureFacts
{
    QString filePath;
    /** The writer's reason (the system's error text). */
    QString systemMessage;
    bool folderExists = true;
    bool folderWritable = true;
    /** When the folder is missing: its nearest existing ancestor, which stopped its creation. */
    QString blockingPath;
    bool blockingPathIsFolder = true;
    bool blockingPathWritable = true;
    bool fileExists = false;
    bool fileWritable = true;
    /** The system's reason is that of a full disk or an exhausted quota (`isOutOfSpace`). */
    bool outOfSpace = false;
};

/** A failed save explained for the user. */
struct SaveFailureReport
{
    SaveFailureCause cause = SaveFailureCause::Other;
    /** "data_folder_not_created", "data_folder_read_only", "file_read_only", "disk_full" or "write_failed". */
    QString causeCode;
    /** Translated: what failed, with the path, and what the user can do. */
    QString message;
};

/**
 * Whether a write's system reason (`QFileDevice::errorString()`) is that of a disk
 * with no room left or an exhausted quota: the reason the system gives for those,
 * in the language it gives them in.
 */
bool isOutOfSpace(const QString &systemMessage);

/** "There is not enough space in <folder>": the full disk named, the words every message about it starts with. */
QString notEnoughSpaceText(const QString &folder);

/**
 * The status of a write refused because the data folder the program started with
 * is gone or another folder stands in its place ("data_folder_gone"): the message
 * names the folder and the way out (put it back, or save copies when quitting).
 */
OperationStatus dataFolderGoneStatus(const QString &folder);

/** Looks at the file and its folder after a failed save; creates nothing. */
SaveFailureFacts inspectFailedSave(const QString &filePath, const QString &systemMessage);

/**
 * The message for a failed save: "The data folder … could not be created: …",
 * "The data folder … is read-only …", "… is read-only …", "There is not enough
 * space in … to save …" or "… could not be saved: <system reason>", each followed
 * by what the user can do.
 */
SaveFailureReport describeFailedSave(const SaveFailureFacts &facts);

/** `describeFailedSave(inspectFailedSave(filePath, systemMessage))`. */
SaveFailureReport explainFailedSave(const QString &filePath, const QString &systemMessage);

/**
 * Creates and removes a small file in `folder`, as a save would: nothing when
 * that works, else the failure explained as for a save of `sampleFile` in it.
 * Start-up calls it so that a data folder that cannot be written is said at
 * once, not at the first edit.
 */
std::optional<SaveFailureReport> probeFolderWrite(const QString &folder, const QString &sampleFile);

/**
 * How start-up learns whether a data folder takes writes: `probeFolderWrite`
 * unless a test stands in for the file system (a read-only folder cannot be
 * made for a process running as root, whom permission bits do not bind).
 */
using FolderWriteProbe =
    std::function<std::optional<SaveFailureReport>(const QString &folder, const QString &sampleFile)>;
