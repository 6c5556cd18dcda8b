#pragma once

// Environment switches (QVN_DEBUG_… and friends) set for one test and restored after;
// the logging rules they map onto are re-applied each time, as start-up would.

#include "platform/DiagnosticSwitches.h"

#include <QByteArray>
#include <QtGlobal>

/** Sets (or unsets) an environment switch for the lifetime of the object and restores it after. */
class ScopedSwitch
{
public:
    ScopedSwitch(const char *name, const QByteArray &value) : m_name(name)
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        m_previous = qgetenv(name);
        qputenv(name, value);
        applyDiagnosticSwitches();
    }
    /** Unsets the switch while alive. */
    explicit ScopedSwitch(const char *name) : m_name(name)
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        m_previous = qgetenv(name);
        qunsetenv(name);
        applyDiagnosticSwitches();
    }
    ~ScopedSwitch()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
        applyDiagnosticSwitches();
    }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet = false;
};
