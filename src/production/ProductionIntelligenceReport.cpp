/*
 * Turns a finished ProductionIntelligenceReport into JSON for machines and plain text for people.
 * Nothing is analysed here: the functions only read the report, keep its list order and hold no
 * state, so they can be called in any order. The JSON path builds an object and then serialises it
 * to bytes. The text path builds a summary, which the longer result text takes over whole before
 * adding metrics and anomalies. JSON stores enum values through the code helpers, while the text
 * uses the display-text helpers.
 */
#include "production/ProductionIntelligenceReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Gives the free functions below a static tr(). The context name in the macro is part of each
// translation's lookup key, so changing it detaches the existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionIntelligence)
};

// An empty list gives an empty array, so the key stays present in the JSON.
QJsonArray textArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

} // namespace

// Writes a selection of the report: evaluations, notable differences, plan deviations, lot
// associations, trends and interpretation notes are left out. A new report field appears here only
// once it is inserted by hand.
QJsonObject productionIntelligenceReportToJson(const ProductionIntelligenceReport &report)
{
    QJsonObject root;
    root.insert(QStringLiteral("schemaVersion"), report.schemaVersion);
    root.insert(QStringLiteral("analysisId"), report.analysisId);
    root.insert(QStringLiteral("groupIdentity"), report.groupIdentity);
    root.insert(QStringLiteral("groupingMode"), groupingModeCode(report.groupingMode));
    root.insert(QStringLiteral("sampleSize"), report.sampleSize);
    root.insert(QStringLiteral("coverage"), observationAvailabilityCode(report.coverage));
    root.insert(QStringLiteral("confidence01"), report.confidence01);
    root.insert(QStringLiteral("confidenceBand"), report.confidenceBand);
    root.insert(QStringLiteral("generatedAtUtc"), report.generatedAtUtc);
    root.insert(QStringLiteral("includedRecordIds"), textArray(report.includedRecordIds));
    root.insert(QStringLiteral("excludedRecordIds"), textArray(report.excludedRecordIds));
    QJsonArray metrics;
    // Metrics without available values are written too, with their counts, whereas the result text
    // skips them.
    for (const ProductionConsistencyMetric &metric : report.consistencyMetrics) {
        QJsonObject object;
        object.insert(QStringLiteral("metricId"), metric.metricId);
        object.insert(QStringLiteral("state"), metric.state);
        object.insert(QStringLiteral("sampleCount"), metric.sampleCount);
        object.insert(QStringLiteral("availableCount"), metric.availableCount);
        object.insert(QStringLiteral("min"), metric.min);
        object.insert(QStringLiteral("max"), metric.max);
        object.insert(QStringLiteral("mean"), metric.mean);
        object.insert(QStringLiteral("median"), metric.median);
        object.insert(QStringLiteral("spread"), metric.spread);
        object.insert(QStringLiteral("unit"), metric.unit);
        object.insert(QStringLiteral("interpretation"), metric.interpretation);
        metrics.append(object);
    }
    root.insert(QStringLiteral("consistencyMetrics"), metrics);
    QJsonArray anomalies;
    for (const ProductionAnomaly &anomaly : report.anomalies) {
        QJsonObject object;
        object.insert(QStringLiteral("anomalyId"), anomaly.anomalyId);
        object.insert(QStringLiteral("type"), anomalyTypeCode(anomaly.type));
        object.insert(QStringLiteral("severity"), anomalySeverityCode(anomaly.severity));
        object.insert(QStringLiteral("explanation"), anomaly.explanation);
        object.insert(QStringLiteral("suggestedCheck"), anomaly.suggestedCheck);
        anomalies.append(object);
    }
    root.insert(QStringLiteral("anomalies"), anomalies);
    root.insert(QStringLiteral("recommendations"), textArray(report.recommendations));
    return root;
}

QByteArray productionIntelligenceReportDocument(const ProductionIntelligenceReport &report)
{
    // QJsonObject keeps its keys sorted by code unit and Indented uses four spaces.
    return QJsonDocument(productionIntelligenceReportToJson(report)).toJson(QJsonDocument::Indented);
}

QString productionIntelligenceSummaryText(const ProductionIntelligenceReport &report)
{
    QStringList lines;
    lines << Text::tr("Production Intelligence Summary");
    lines << Text::tr("Grouping") + QStringLiteral(": ") + groupingModeText(report.groupingMode);
    // Prints the stored sampleSize and does not count includedRecordIds.
    lines << Text::tr("Included records") + QStringLiteral(": ") + QString::number(report.sampleSize);
    lines << Text::tr("Coverage") + QStringLiteral(": ") + observationAvailabilityText(report.coverage);
    // Two decimals with a point in every locale: 0.756 becomes "0.76".
    lines << Text::tr("Confidence") + QStringLiteral(": ") + QString::number(report.confidence01, 'f', 2)
                 + QStringLiteral(" (") + confidenceBandText(report.confidenceBand) + QStringLiteral(")");
    // Appends each note as its own line; an empty list adds nothing.
    lines << report.interpretationNotes;
    if (!report.recommendations.isEmpty()) {
        // The empty string becomes a blank line when the list is joined.
        lines << QString() << Text::tr("Recommendations");
        for (const QString &recommendation : report.recommendations)
            lines << QStringLiteral("- ") + recommendation;
    }
    // Added unconditionally, so the result text carries this statement as well, ahead of its
    // metrics.
    lines << QString()
          << Text::tr("This analysis is observational. Correlation is not causation. No catch-performance claims.");
    return lines.join(QLatin1Char('\n'));
}

QString productionIntelligenceResultText(const ProductionIntelligenceReport &report)
{
    // The whole summary is one element with its own line breaks; the final join only puts a break
    // after it.
    QStringList lines{productionIntelligenceSummaryText(report)};
    if (!report.consistencyMetrics.isEmpty()) {
        lines << QString() << Text::tr("Consistency metrics");
        for (const ProductionConsistencyMetric &metric : report.consistencyMetrics) {
            if (metric.availableCount == 0)
                continue;
            // One record has no range to describe; its value is what the user looks for.
            const QString label = productionMetricLabel(metric.metricId);
            // With a single value the mean is that value, so 12.5 is shown as "12.50" before the
            // interpretation.
            if (metric.sampleCount < 2)
                lines << QStringLiteral("- %1: %2. %3").arg(label, QString::number(metric.mean, 'f', 2),
                                                            metric.interpretation);
            else
                lines << QStringLiteral("- %1: %2").arg(label, metric.interpretation);
        }
    }
    if (!report.anomalies.isEmpty()) {
        lines << QString() << Text::tr("Anomalies");
        // Passing both texts to one arg() call fills the places in a single pass, so a "%1" inside
        // an explanation stays as written.
        for (const ProductionAnomaly &anomaly : report.anomalies)
            lines << QStringLiteral("- [%1] %2").arg(anomalySeverityText(anomaly.severity), anomaly.explanation);
    }
    return lines.join(QLatin1Char('\n'));
}
