/*
 * Turns one start-up stage into a compact JSON record and sends the same text first to the log and
 * then to the audit file, provided the switch is set.
 */
#include "StartupRecipesAudit.h"

#include "platform/PlatformLog.h"
#include "platform/AuditFile.h"
#include "platform/DiagnosticSwitch.h"

#include <QJsonDocument>

bool StartupRecipesAudit::isEnabled()
{
    return isDiagnosticSwitchSet("QVN_AUDIT_STARTUP_RECIPES");
}

void StartupRecipesAudit::write(const QString &stage, const QJsonObject &fields)
{
    if (!isEnabled())
        return;
    QJsonObject record = fields;
    // Inserted after the copy, so a "stage" or "tsUtc" already among the caller's fields is
    // overwritten.
    record.insert(QStringLiteral("stage"), stage);
    record.insert(QStringLiteral("tsUtc"), auditTimestampUtc());
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact);
    qCInfo(lcPlatform).noquote() << "[QVN_AUDIT_STARTUP_RECIPES]" << QString::fromUtf8(line);
    appendAuditLine(auditFilePath(QStringLiteral("qvn_startup_recipes_audit.jsonl")), line + '\n');
}
