#pragma once

#include <QDateTime>
#include <QString>

/**
 * Which folder a path names now: on Unix its device and inode, elsewhere its
 * creation time. A folder moved away and another put in its place (or none)
 * gives another identity, although the path is the same.
 */
struct FolderIdentity
{
    /** A folder is there (a file there is none). */
    bool exists = false;
    quint64 device = 0;
    quint64 node = 0;
    QDateTime born;

    bool operator==(const FolderIdentity &) const = default;
};

/** The identity of the folder at `path` now; `exists` false when there is none. */
FolderIdentity folderIdentity(const QString &path);
