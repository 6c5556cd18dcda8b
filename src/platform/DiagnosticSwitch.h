#pragma once

#include <QByteArray>
#include <QtGlobal>

/**
 * True when the "QVN_…" diagnostic environment variable `name` is set (any value).
 * Read at every call so a switch can be flipped in a running test; callers keep
 * it out of hot loops by testing once per analysis, not per line.
 */
inline bool isDiagnosticSwitchSet(const char *name)
{
    return qEnvironmentVariableIsSet(name);
}

/** Integer value of a diagnostic switch, or `fallback` when unset or not a number. */
inline int diagnosticSwitchInt(const char *name, int fallback = 0)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}
