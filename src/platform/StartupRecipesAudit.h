#pragma once

#include <QJsonObject>
#include <QString>

/**
 * Start-up timing audit, switched on by the environment variable
 * "QVN_AUDIT_STARTUP_RECIPES". Each stage becomes one JSON line in the log and in
 * "qvn_startup_recipes_audit.jsonl" in the temporary folder.
 */
class StartupRecipesAudit
{
public:
    /** Whether the switch is set; read from the environment at every call. */
    static bool isEnabled();

    /**
     * Writes one record: `fields` plus "stage" and "tsUtc". Does nothing when the
     * switch is not set. File failures lose the file line silently; the log line
     * is still written.
     */
    static void write(const QString &stage, const QJsonObject &fields = {});
};
