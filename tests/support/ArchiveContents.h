#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/**
 * What a written backup or support package holds, read through the archive layer the
 * restore reads it with.
 */
namespace TestSupport {

/** The entry names in archive order; {"<unlisted>"} when the archive does not list. */
QStringList archiveEntryNames(const QString &archivePath);
/** The bytes of the first entry named `name`; "<unreadable>" when it cannot be read. */
QByteArray archiveEntryBytes(const QString &archivePath, const QString &name);

} // namespace TestSupport
