#pragma once

#include <QString>

/**
 * Starts the program at `path` detached, with no arguments and no working
 * folder of its own; true when it started. Installers of this product are
 * Windows programs: elsewhere nothing is started and the result is false.
 */
bool startDetachedInstaller(const QString &path);
