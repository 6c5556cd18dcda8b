#pragma once

#include <QFile>
#include <QString>

#include <memory>

/** What stands at a data file's path when it is opened for reading. */
enum class DataFolderFileKind {
    /** A regular file of the folder itself, opened. */
    Regular,
    /** Nothing there. */
    Missing,
    /** A symbolic link, whatever it points to; not followed. */
    SymbolicLink,
    /** A FIFO, a socket or a device: nothing a data file can be. */
    Special,
    /** A folder between the data folder and the file is a link that leads elsewhere. */
    OutsideFolder,
    /** A file the system would not open, or a folder in a file's place (the reason in `error`). */
    Unreadable,
};

/** An opened data file, or why there is none. */
struct DataFolderFile
{
    DataFolderFileKind kind = DataFolderFileKind::Missing;
    /** Open for reading when `kind` is `Regular`, else null. */
    std::unique_ptr<QFile> file;
    /** The size the opened file had when it was opened (bytes). */
    qint64 size = 0;
    /** The system's reason when `kind` is `Unreadable`. */
    QString error;
};

/**
 * Opens the file at `path`, which lies below `dataDirectory`, for reading only when it is
 * a regular file of that folder: a link in its place is not followed (the path is looked
 * at as lstat sees it, and the open itself refuses to follow one, so a link put there
 * between the two is refused too), a folder on the way that is a link out of the data
 * folder makes it `OutsideFolder`, and a FIFO or device is opened without blocking, seen
 * for what it is and closed without a byte read. A reader of the data folder's own files
 * (a backup, a support package) never waits on a pipe or packs a file from elsewhere.
 * The data folder itself may be a link (a folder the user moved).
 */
DataFolderFile openDataFolderFile(const QString &dataDirectory, const QString &path);

/** "symbolic link", "special file", … : the kind's English words for the manifests and logs. */
QString dataFolderFileKindText(DataFolderFileKind kind);
