/*
 * Turns the archive layer's status and output parameter into plain return values for comparisons.
 * A failed call gives a marker text, so it can't be mistaken for an empty archive or an empty
 * entry.
 */
#include "support/ArchiveContents.h"

#include "support/SafeZipArchive.h"

namespace TestSupport {

QStringList archiveEntryNames(const QString &archivePath)
{
    QList<ArchiveEntryInfo> entries;
    if (!listArchiveEntries(archivePath, entries).ok)
        return {QStringLiteral("<unlisted>")};
    QStringList names;
    for (const ArchiveEntryInfo &entry : entries)
        names << entry.name;
    return names;
}

QByteArray archiveEntryBytes(const QString &archivePath, const QString &name)
{
    QByteArray bytes;
    if (!readArchiveEntry(archivePath, name, bytes).ok)
        return QByteArrayLiteral("<unreadable>");
    return bytes;
}

} // namespace TestSupport
