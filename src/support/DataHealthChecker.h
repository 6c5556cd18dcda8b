#pragma once

#include <QList>
#include <QString>

/** How serious a data health finding is. */
enum class DataHealthSeverity : int { Pass = 0, Info = 1, Warn = 2, Error = 3 };

/** One finding of the data health checks. */
struct DataHealthResult
{
    DataHealthSeverity severity = DataHealthSeverity::Info;
    /** A stable lower-case snake_case code such as "appdata_ok". */
    QString id;
    /** A fixed English sentence; not translated, so reports read the same everywhere. */
    QString message;
    /** The path (or profile id) the finding concerns; may be empty. */
    QString file;
    QString detail;
};

/**
 * The ordered findings of a data health run. Results are only appended, never
 * sorted or merged; the object is copied freely.
 */
class DataHealthChecker
{
public:
    void addResult(DataHealthSeverity severity, const QString &id, const QString &message,
                   const QString &file = QString(), const QString &detail = QString());
    const QList<DataHealthResult> &results() const { return m_results; }
    int countBySeverity(DataHealthSeverity severity) const;
    /** "PASS", "INFO", "WARN" or "ERROR"; a value outside the four is "INFO". */
    static QString severityName(DataHealthSeverity severity);
    /** The plain-text report: a header with the counts, then every finding in order. */
    QString reportText() const;

private:
    QList<DataHealthResult> m_results;
};
