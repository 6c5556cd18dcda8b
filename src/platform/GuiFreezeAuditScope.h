#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/**
 * Times one piece of work for the GUI-freeze audit: a "begin" record when
 * created and an "end" record with "durationMs" when destroyed, both carrying
 * the caller's extra fields. With the switch off it writes nothing and does not
 * latch the GUI thread id.
 */
class GuiFreezeAuditScope
{
public:
    GuiFreezeAuditScope(const QString &function, const QJsonObject &fields = {});
    ~GuiFreezeAuditScope();

    /** Adds a field to the closing record; nothing while the audit is off. */
    void insert(const QString &key, const QJsonValue &value);

    GuiFreezeAuditScope(const GuiFreezeAuditScope &) = delete;
    GuiFreezeAuditScope &operator=(const GuiFreezeAuditScope &) = delete;

private:
    QString m_function;
    QJsonObject m_fields;
    qint64 m_startMs = -1;
};
