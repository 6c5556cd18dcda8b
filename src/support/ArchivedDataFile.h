#pragma once

#include "platform/DataFolderFile.h"
#include "platform/OperationStatus.h"
#include "support/SafeZipArchive.h"

#include <QString>
#include <QStringList>

class WorkProgress;

/** One data file taken for an archive (a backup or a support package). */
struct ArchivedDataFile
{
    /** What stood at the path; only `Regular` is taken. */
    DataFolderFileKind kind = DataFolderFileKind::Missing;
    /** Why it was not taken when it stands there and is not taken; ok otherwise. */
    OperationStatus status;
    /** Bytes read and their SHA-256 (hexadecimal), for a taken file. */
    qint64 bytes = 0;
    QString sha256;
    /** The archive entry, which keeps the opened file: the writer packs the bytes that were read. */
    ArchiveEntrySource entry;

    bool taken() const { return kind == DataFolderFileKind::Regular && status.ok; }
    /** Something other than the folder's own regular file stands there, or one too large: left out, to be named. */
    bool leftOut() const;
};

/**
 * Takes the data file at `sourcePath` below `dataDirectory` as archive entry
 * `archivePath`: opened with `openDataFolderFile` (a link, a FIFO or a device is left
 * out unread), then read a piece at a time for its digest, never past `readLimit` bytes,
 * with `progress` (may be null) asked for a cancel between pieces. Fails with
 * "data_file_too_large" (the file is left out: `leftOut()`), `cancelledByUser`, or
 * "file_unreadable" with the system's reason.
 */
ArchivedDataFile takeDataFileForArchive(const QString &dataDirectory, const QString &sourcePath,
                                        const QString &archivePath, qint64 readLimit, const WorkProgress *progress);

/** "name (a symbolic link)": the file's name with why it was left out, in the user's language. */
QString leftOutFileText(const QString &sourceName, const ArchivedDataFile &file);

/**
 * The sentence a finished backup or support package adds for the files it left out
 * (`leftOutFileText` each); empty for none.
 */
QString leftOutFilesNote(const QStringList &leftOut);
