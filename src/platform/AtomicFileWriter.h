#pragma once

// Writers of data files also copy files; both come with this header.
#include "platform/AtomicFileCommit.h"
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
 * Failure codes: those of `commitFileAtomically`; a failed rolling copy is only logged.
 */
OperationStatus writeFileAtomically(const QString &path, const QByteArray &bytes,
                                    int rollingCopiesToKeep = 0);
