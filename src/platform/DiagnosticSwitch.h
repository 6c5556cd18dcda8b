#pragma once

#include <QByteArray>
#include <QtGlobal>

/**
 * True when the "QVN_…" diagnostic environment variable `name` is set (any value).
 * Read at every call. Switches that only turn on log lines do not use this: they
 * are read once at start-up into logging-category rules (DiagnosticSwitches.h).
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
