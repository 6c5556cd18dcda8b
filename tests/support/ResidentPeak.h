#pragma once

// How far the process's resident memory rose while a piece of work ran: the
// kernel's peak (VmHWM), reset before the work. Freed garbage that glibc keeps
// is given back first, so what an earlier step left does not count.

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace TestSupport {

class ResidentPeak
{
public:
    /** Trims the heap and starts a new peak; `available()` tells whether the kernel allows it. */
    ResidentPeak()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_available = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        m_before = statusBytes("VmRSS");
        m_available = m_available && m_before > 0;
    }

    bool available() const { return m_available; }

    /** Bytes the resident memory rose above its start, at its peak since then. */
    double riseBytes() const { return statusBytes("VmHWM") - m_before; }

private:
    static double statusBytes(const char *field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0.0;
        const QByteArray prefix = QByteArray(field) + ':';
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
        }
        return 0.0;
    }

    double m_before = 0.0;
    bool m_available = false;
};

} // namespace TestSupport
