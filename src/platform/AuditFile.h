#pragma once

#include "platform/LineLimit.h"

#include <QByteArray>
#include <QString>

/**
 * Path of an audit file in the platform's temporary folder: that folder, "/"
 * and `fileName`.
 */
QString auditFilePath(const QString &fileName);

/** A line longer than this (newline included) is written as a short note of its size and start. */
inline constexpr qsizetype kAuditLineByteLimit = LineLimit::kLineByteLimit;
/** A file that a line would take past this size is moved to `<path>.1` (replacing the older one) first. */
inline constexpr qint64 kAuditFileByteLimit = 4 * 1024 * 1024;

/**
 * Appends `line` (which carries its own newline) to the audit file at `path`.
 * The diagnostic files log names, which can be of any length: an over-long line is
 * replaced by the note `LineLimit::bounded` makes of it, as a log line is, and the file is rotated before it would pass `kAuditFileByteLimit`,
 * so one file and its older copy hold at most twice that.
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
