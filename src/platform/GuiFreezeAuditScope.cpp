/*
 * Ties a begin and an end record to the lifetime of an object. The constructor stores the start
 * time, `insert` collects further fields, and the destructor computes the duration.
 */
#include "GuiFreezeAuditScope.h"

#include "platform/GuiFreezeAudit.h"
#include "platform/Clock.h"

GuiFreezeAuditScope::GuiFreezeAuditScope(const QString &function, const QJsonObject &fields)
    : m_function(function)
    , m_fields(fields)
{
    if (!GuiFreezeAudit::isEnabled())
        return;
    // Called for its latching alone; the answer is not needed.
    GuiFreezeAudit::isGuiThread();
    // Stays at -1 when the audit is off, which the destructor takes as "no start known".
    m_startMs = Clock::instance().monotonicMs();
    GuiFreezeAudit::phase(m_function, QStringLiteral("begin"), m_fields);
}

GuiFreezeAuditScope::~GuiFreezeAuditScope()
{
    if (!GuiFreezeAudit::isEnabled())
        return;
    // A switch set while the scope was open still yields an end line, with 0 ms.
    const qint64 durationMs = m_startMs < 0 ? 0 : Clock::instance().monotonicMs() - m_startMs;
    GuiFreezeAudit::phaseEnd(m_function, durationMs, m_fields);
}

void GuiFreezeAuditScope::insert(const QString &key, const QJsonValue &value)
{
    if (GuiFreezeAudit::isEnabled())
        m_fields.insert(key, value);
}
