#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QString>

class QIODevice;

/**
 * Tells whether bytes taken from a backup archive read as the data file they
 * are restored as. A checksum only shows that the bytes are the ones the
 * manifest names; a hand-made or tampered archive can name any bytes, so each
 * file must also read as its kind before anything in the data folder is
 * replaced.
 *
 * `dataPath` is the file's path in the data folder as the data-file table
 * names it ("settings.json", "reference_profiles/user_profiles.json").
 * Fails with "Archive entry does not read as its kind: <path> (<why>)" for
 * content the file's own reader would refuse (for the JSON files: not JSON,
 * nested past the file's limit, or a root of the wrong type; for the
 * inventory file: `checkInventoryAutosaveCsv`; for the lot file: what the
 * inventory cannot read as lots; for the recipe workspaces: no list of
 * recipes). A path the table does not name, and an empty file (a backup stores
 * the empty files it finds and the start-up recovery deals with them), pass.
 * A plain function on bytes, with no state.
 */
[[nodiscard]] OperationStatus checkRestoredFileKind(const QString &dataPath, const QByteArray &bytes);

/**
 * The same check on the bytes `content` (open for reading) delivers, read a piece
 * at a time: a file of a few hundred megabytes is checked in the memory of one of
 * its records, never held whole. Reads up to the end, or to the first fault it
 * finds; a device that fails delivers its bytes so far, which its owner tells.
 */
[[nodiscard]] OperationStatus checkRestoredFileKind(const QString &dataPath, QIODevice &content);
