/*
 * Collects data health findings in the order they arrive, counts them by severity and renders them
 * as an English plain-text report, with two free functions that test coverage values for
 * contradictions. Findings enter through `addResult`; the counts and the report are worked out
 * from the same list on every call, so a report shows what has been appended by then. The coverage
 * validators share no state with the class: they return a code for the first contradiction, or an
 * empty string.
 */
#include "support/DataHealthChecker.h"

#include "analysis/metrics/DecisionEvidence.h"
#include "core/AnalyticalCoverage.h"

#include <QDateTime>
#include <QDir>
#include <QTextStream>

#include <cmath>

void DataHealthChecker::addResult(DataHealthSeverity severity, const QString &id, const QString &message,
                                  const QString &file, const QString &detail, DataFileDamage damage)
{
    // The values follow the field order of `DataHealthResult`, so a field added or moved there
    // must be matched here. The empty string is `remedy`, which `addRemedies` fills later.
    m_results.append({severity, id, message, file, detail, QString(), damage});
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

QString DataHealthChecker::withHomeShortened(const QString &text, const QString &homeDirectory)
{
    // An empty home would make the search text below a bare "/", turning "/x/y" into "~/x~/y".
    if (homeDirectory.trimmed().isEmpty())
        return text;
    // Drops a trailing slash, so "/home/a/" and "/home/a" shorten alike.
    const QString home = QDir::cleanPath(homeDirectory);
    if (home == QLatin1String("/"))
        return text;
    // Paths sit inside messages and details too (a parser's error names its file):
    // every occurrence goes, not only the file field, or a shared report names the account.
    QString shortened = text;
    // The slash belongs to the match, so with home "/home/a" the path "/home/ab/f" stays whole.
    shortened.replace(home + QLatin1Char('/'), QStringLiteral("~/"));
    if (shortened == home)
        return QStringLiteral("~");
    // The folder itself at the end of a sentence has no slash after it: "in /home/a" becomes "in
    // ~". The space before it keeps a longer path such as "/mnt/home/a" from being cut.
    if (shortened.endsWith(QLatin1Char(' ') + home))
        shortened = shortened.left(shortened.size() - home.size()) + QLatin1Char('~');
    return shortened;
}

QString DataHealthChecker::reportText(const QString &homeDirectory) const
{
    const int errors = countBySeverity(DataHealthSeverity::Error);
    const int warnings = countBySeverity(DataHealthSeverity::Warn);
    const QString dash = QStringLiteral(" \u2014 ");
    const auto shortened = [&homeDirectory](const QString &text) { return withHomeShortened(text, homeDirectory); };

    QString text;
    QTextStream out(&text);
    out << "Quorvane" << dash << "Data Health Report\n";
    out << "Generated: " << QDateTime::currentDateTime().toString(Qt::ISODate) << '\n';
    // The worst severity decides: one error and five warnings read "Errors". Info findings leave
    // the summary at "OK".
    out << "Summary: " << (errors > 0 ? "Errors" : warnings > 0 ? "Warnings" : "OK") << '\n';
    out << "Errors: " << errors << '\n';
    out << "Warnings: " << warnings << '\n';
    out << "Info: " << countBySeverity(DataHealthSeverity::Info) << '\n';
    out << "Pass: " << countBySeverity(DataHealthSeverity::Pass) << '\n';
    out << '\n';
    for (const DataHealthResult &result : m_results) {
        out << '[' << severityName(result.severity) << "] " << result.id << dash << shortened(result.message) << '\n';
        if (!result.file.isEmpty())
            out << "  file: " << shortened(result.file) << '\n';
        if (!result.detail.isEmpty())
            out << "  detail: " << shortened(result.detail) << '\n';
        out << '\n';
    }
    out.flush();
    return text;
}

QString validateDecisionEvidenceCoverage(const EvidenceCoverage &coverage)
{
    if (coverage.coverage01.has_value()) {
        const double value = *coverage.coverage01;
        // Must come before the range test: NaN compares false with both bounds and would pass it.
        if (!std::isfinite(value))
            return QStringLiteral("coverage01_not_finite");
        if (value < 0.0 || value > 1.0)
            return QStringLiteral("coverage01_out_of_range");
    }
    switch (coverage.state) {
    case CoverageState::Complete:
        if (!coverage.unavailableProperties.isEmpty())
            return QStringLiteral("complete_with_unavailable_property");
        break;
    case CoverageState::Partial:
        // Either list is enough evidence for a partial state; only both empty contradicts it.
        if (coverage.partialProperties.isEmpty() && coverage.unavailableProperties.isEmpty())
            return QStringLiteral("partial_without_partial_evidence");
        break;
    case CoverageState::Unavailable:
        if (coverage.unavailableProperties.isEmpty() && coverage.requiredProperties.isEmpty())
            return QStringLiteral("unavailable_without_properties");
        break;
    case CoverageState::LegacyUnknown:
        break;
    }
    return QString();
}

QString validateNutrientCoverage(const NutrientCoverage &coverage)
{
    // Just under one counts as complete: the coverage is a sum of fractions.
    constexpr double kComplete = 0.999999;
    if (coverage.hasCoverage01) {
        if (!std::isfinite(coverage.coverage01))
            return QStringLiteral("coverage01_not_finite");
        if (coverage.coverage01 < 0.0 || coverage.coverage01 > 1.0)
            return QStringLiteral("coverage01_out_of_range");
    }
    if (coverage.state == CoverageState::Complete) {
        // The coverage is optional for a complete state. When given, 0.9999995 passes and 0.99
        // fails; the 1e-9 absorbs rounding at the threshold.
        if (coverage.hasCoverage01 && coverage.coverage01 + 1e-9 < kComplete)
            return QStringLiteral("complete_with_low_coverage");
    } else if (coverage.state == CoverageState::Partial) {
        if (!coverage.hasCoverage01)
            return QStringLiteral("partial_missing_coverage01");
        // Partial means strictly above zero and below the threshold, so 0.5 passes while 0.0 and
        // 0.9999995 do not.
        if (coverage.coverage01 <= 0.0 || coverage.coverage01 >= kComplete)
            return QStringLiteral("partial_coverage_inconsistent");
    }
    return QString();
}
