#pragma once

#include <QByteArray>
#include <QString>

/**
 * Path of an audit file in the platform's temporary folder: that folder, "/"
 * and `fileName`.
 */
QString auditFilePath(const QString &fileName);

/**
 * Appends `line` (which carries its own newline) to the audit file at `path`.
 *
 * A missing file is created exclusively with owner-only permissions. An existing
 * file is appended to only when it is a regular file of the current user and not
 * a link; anything else (a symlink planted in a shared temporary folder, another
 * user's file) is left alone. Returns false when nothing was written; callers
 * treat that as a lost diagnostic line, never as an error.
 */
bool appendAuditLine(const QString &path, const QByteArray &line);

/** Current UTC time from the injectable clock as ISO 8601 with milliseconds. */
QString auditTimestampUtc();
