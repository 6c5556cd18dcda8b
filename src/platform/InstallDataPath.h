#pragma once

#include <QString>

/**
 * Path of a knowledge file in the "data" folder beside the executable.
 *
 * Only the install's own data folder is used. A developer running from a build
 * tree can set QVN_DEV_DATA_FALLBACK to also try "../../data" relative to the
 * executable when the file is missing there. Tests point the folder elsewhere
 * with `setInstallDataDirOverride`.
 */
QString installDataFilePath(const QString &fileName);

/** The data folder in use (no trailing slash). */
QString installDataDir();

/** Replaces the data folder (empty restores the default); for tests and tools. */
void setInstallDataDirOverride(const QString &dir);
