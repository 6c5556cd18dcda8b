/*
 * Keeps a record list and the report last computed from it; the dialog text and the export are
 * both formatted from that one stored report, so they agree.
 */
#include "production/ProductionIntelligenceSession.h"

#include "production/ProductionIntelligenceReport.h"
#include "production/ProductionIntelligenceVocabulary.h"

void ProductionIntelligenceSession::setRecords(const QList<ProductionRecord> &records)
{
    m_records = records;
}

const ProductionIntelligenceReport &ProductionIntelligenceSession::analyze(const QString &recipeFilterText,
                                                                          const QString &groupingCode)
{
    ProductionIntelligenceQuery query;
    query.recipeFilter = recipeFilterText.trimmed();
    query.groupingMode = parseGroupingMode(groupingCode);
    // The returned reference is to the member, so a later analysis changes what a caller still
    // holds.
    m_report = analyzeProductionIntelligence(m_records, query);
    return m_report;
}

QString ProductionIntelligenceSession::resultText() const
{
    return productionIntelligenceResultText(m_report);
}

QByteArray ProductionIntelligenceSession::exportDocument() const
{
    return productionIntelligenceReportDocument(m_report);
}
