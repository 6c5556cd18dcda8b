#pragma once

#include "core/production/ProductionRecord.h"
#include "production/ProductionIntelligence.h"

#include <QByteArray>
#include <QList>
#include <QString>

/**
 * What the production-intelligence dialog shows, computed without widgets: a
 * copy of the production records taken when the dialog opens, the report of
 * the last analysis, its text and its JSON document. It changes no record.
 */
class ProductionIntelligenceSession
{
public:
    /** Replaces the records analysed (a copy); the last report stays until the next `analyze`. */
    void setRecords(const QList<ProductionRecord> &records);

    /**
     * Analyses the records for the typed recipe filter (trimmed; empty keeps
     * every recipe) and the grouping `groupingCode` (`parseGroupingMode`: an
     * unknown code groups by recipe version), replaces the report and returns it.
     */
    const ProductionIntelligenceReport &analyze(const QString &recipeFilterText, const QString &groupingCode);

    /** The report of the last `analyze`; an empty report before the first. */
    const ProductionIntelligenceReport &report() const { return m_report; }
    /** The text the dialog shows for the last report. */
    QString resultText() const;
    /** The bytes an export writes: the JSON document of the last report. */
    QByteArray exportDocument() const;

private:
    QList<ProductionRecord> m_records;
    ProductionIntelligenceReport m_report;
};
