#include "support/DataHealthChecker.h"

#include <QDateTime>
#include <QTextStream>

void DataHealthChecker::addResult(DataHealthSeverity severity, const QString &id, const QString &message,
                                  const QString &file, const QString &detail)
{
    m_results.append({severity, id, message, file, detail});
}

int DataHealthChecker::countBySeverity(DataHealthSeverity severity) const
{
    return int(std::count_if(m_results.cbegin(), m_results.cend(),
                             [severity](const DataHealthResult &r) { return r.severity == severity; }));
}

QString DataHealthChecker::severityName(DataHealthSeverity severity)
{
    switch (severity) {
    case DataHealthSeverity::Pass:
        return QStringLiteral("PASS");
    case DataHealthSeverity::Warn:
        return QStringLiteral("WARN");
    case DataHealthSeverity::Error:
        return QStringLiteral("ERROR");
    case DataHealthSeverity::Info:
        break;
    }
    return QStringLiteral("INFO");
}

QString DataHealthChecker::reportText() const
{
    const int errors = countBySeverity(DataHealthSeverity::Error);
    const int warnings = countBySeverity(DataHealthSeverity::Warn);
    const QString dash = QStringLiteral(" \u2014 ");

    QString text;
    QTextStream out(&text);
    out << "Quorvane" << dash << "Data Health Report\n";
    out << "Generated: " << QDateTime::currentDateTime().toString(Qt::ISODate) << '\n';
    out << "Summary: " << (errors > 0 ? "Errors" : warnings > 0 ? "Warnings" : "OK") << '\n';
    out << "Errors: " << errors << '\n';
    out << "Warnings: " << warnings << '\n';
    out << "Info: " << countBySeverity(DataHealthSeverity::Info) << '\n';
    out << "Pass: " << countBySeverity(DataHealthSeverity::Pass) << '\n';
    out << '\n';
    for (const DataHealthResult &result : m_results) {
        out << '[' << severityName(result.severity) << "] " << result.id << dash << result.message << '\n';
        if (!result.file.isEmpty())
            out << "  file: " << result.file << '\n';
        if (!result.detail.isEmpty())
            out << "  detail: " << result.detail << '\n';
        out << '\n';
    }
    out.flush();
    return text;
}
