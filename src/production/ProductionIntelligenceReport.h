#pragma once

#include "production/ProductionIntelligence.h"

#include <QJsonObject>
#include <QString>

/**
 * The export and the plain-text views of a production analysis. The export is
 * written only, never read back.
 */

/** The report as a JSON object: enumerations as codes, every key always present. */
QJsonObject productionIntelligenceReportToJson(const ProductionIntelligenceReport &report);

/** The indented UTF-8 document of the export (keys sorted, four-space indent). */
QByteArray productionIntelligenceReportDocument(const ProductionIntelligenceReport &report);

/** The summary lines: grouping, sample size, coverage, confidence, notes, recommendations, closing sentence. */
QString productionIntelligenceSummaryText(const ProductionIntelligenceReport &report);

/** The summary followed by the metrics that have values and the anomalies, as the analysis dialog shows it. */
QString productionIntelligenceResultText(const ProductionIntelligenceReport &report);
