#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

/**
 * Replaces the file at `path` with `bytes` through a temporary file beside it, so a
 * crash, a full disk or an unwritable folder leaves the previous file exactly as it
 * was. Takes no rolling copy: that is `writeFileAtomically`'s job, which builds on this.
 *
 * Failure codes: "file_open_failed" (message: the system's error text),
 * "file_write_incomplete" ("Failed to write the complete file", with the system's reason when it gave one),
 * "file_commit_failed" (the system's error text, or "Failed to finalize the file.").
 */
OperationStatus commitFileAtomically(const QString &path, const QByteArray &bytes);

/**
 * The same for content written a piece at a time, so that it is never held whole:
 * `write` puts it into the (unbuffered) device and returns false when a write fell
 * short or its source failed, which fails with "file_write_incomplete". The codes are
 * those above.
 */
OperationStatus commitFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

/**
 * Copies `sourcePath` over `targetPath` with the same guarantee as
 * `commitFileAtomically`: the target either keeps its old content or holds the
 * complete copy. The source is only read; no rolling copy is taken.
 *
 * Failure codes: "source_unreadable" plus the codes of `commitFileAtomically`.
 */
OperationStatus copyFileAtomically(const QString &sourcePath, const QString &targetPath);

/**
 * Removes what atomic writes of the files at `paths` left behind when the program
 * was stopped inside one: the temporary file beside a target, named as the writes
 * above name it (the target's name, ".", six letters or digits). Any other file is
 * left alone, a name of six lower-case letters too (".backup" is a person's copy,
 * not a write's). Call at start, before the first write, while no other program
 * writes these files. Returns the paths removed; one that cannot be is logged.
 */
QStringList removeInterruptedWriteLeftovers(const QStringList &paths);
