#pragma once

#include <QString>

/**
 * A test-only way to run the real start-up unattended. When the environment
 * variable QVN_STARTUP_PROBE names a file at start, every notice the window
 * would show in a message box or toast is appended to that file as one JSON
 * line ({"kind", "title", "text"}) instead of being shown, each text the
 * save-failure banner comes to show is appended too ("banner"), and the
 * application quits as soon as start-up has completed: the window built and the
 * stores it reads after its first show read. Unset, nothing changes.
 */
namespace StartupProbe {

/** Reads QVN_STARTUP_PROBE once; later calls change nothing. */
void initFromEnvironment();
/** True when the probe file was named at start. */
bool isActive();
/** Appends one notice ("box", "toast", "banner" or "quit") to the probe file; false when it cannot be written. */
bool recordNotice(const QString &kind, const QString &title, const QString &text);
/**
 * Logs "[STARTUP_PROBE] window ready cpuMs=…": the process's CPU time (every
 * thread) once the window is built, before the work that follows its first show.
 */
void logWindowReady();

} // namespace StartupProbe
