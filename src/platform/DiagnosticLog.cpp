#include "platform/DiagnosticLog.h"

#include "platform/AuditFile.h"
#include "platform/LineLimit.h"
#include "platform/LogEscaping.h"

#include <QMutexLocker>

void DiagnosticLog::append(const QString &line)
{
    // Names reach these lines; a support package is read in a terminal as often as in an editor.
    const QString stamped = auditTimestampUtc() + QLatin1Char(' ') + LogEscaping::escaped(line);
    const QString kept = QString::fromUtf8(LineLimit::bounded(stamped.toUtf8()));
    const QMutexLocker lock(&m_mutex);
    m_lines.append(kept);
    if (m_lines.size() > kLinesKept)
        m_lines.remove(0, m_lines.size() - kLinesKept);
}

QStringList DiagnosticLog::lines() const
{
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

QByteArray DiagnosticLog::text() const
{
    QByteArray text;
    for (const QString &line : lines())
        text += line.toUtf8() + '\n';
    return text;
}
