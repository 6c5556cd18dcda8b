#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QString>

/**
 * The one way user files are written. The bytes go to a temporary file next to
 * `path` and replace it only on a successful commit, so a crash, a full disk or an
 * unwritable folder leaves the previous file exactly as it was.
 *
 * When `rollingCopiesToKeep` is above zero, a timestamped copy of the new content is
 * taken into the "backup" folder once it has replaced the file, keeping that many
 * copies: the newest copy equals the file, a failed write takes none (see
 * `AppDataPaths::rotateBackup`). Data-folder writers pass
 * `AppDataPaths::rollingCopiesKept`; exports pass nothing.
 *
 * Failure codes: "file_open_failed" (message: the system's error text),
 * "file_write_incomplete" ("Failed to write the complete file."),
 * "file_commit_failed" (the system's error text, or "Failed to finalize the file.").
 */
OperationStatus writeFileAtomically(const QString &path, const QByteArray &bytes,
                                    int rollingCopiesToKeep = 0);

/**
 * Copies `sourcePath` over `targetPath` with the same guarantee as
 * `writeFileAtomically`: the target either keeps its old content or holds the
 * complete copy. The source is only read.
 *
 * Failure codes: "source_unreadable" plus the codes of `writeFileAtomically`.
 */
OperationStatus copyFileAtomically(const QString &sourcePath, const QString &targetPath);
