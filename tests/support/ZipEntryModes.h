#pragma once

#include <QMap>
#include <QString>

/**
 * The Unix mode of each entry of the archive at `zipPath` as another program reads
 * it: Python's zipfile, `external_attr >> 16` (type and permission bits; 0 when the
 * entry carries none). Keyed by entry name. Empty, with `error` set, when python3
 * is missing or cannot read the archive.
 */
QMap<QString, quint32> zipEntryModes(const QString &zipPath, QString *error);
