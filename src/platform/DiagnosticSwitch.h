#pragma once

#include "platform/DiagnosticSwitches.h"

#include <QByteArray>

/**
 * True when the "QVN_…" diagnostic switch `name` was set (any value) when the
 * switches were read (DiagnosticSwitches.h); the switch must be in the table.
 */
inline bool isDiagnosticSwitchSet(const char *name)
{
    return diagnosticSwitchSet(name);
}

/** Integer value of a diagnostic switch (C notation), or `fallback` when unset or not a number. */
inline int diagnosticSwitchInt(const char *name, int fallback = 0)
{
    bool ok = false;
    const int value = diagnosticSwitchValue(name).trimmed().toInt(&ok, 0);
    return ok ? value : fallback;
}
