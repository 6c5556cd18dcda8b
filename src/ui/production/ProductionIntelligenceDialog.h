#pragma once

#include "core/production/ProductionRecord.h"
#include "production/ProductionIntelligenceSession.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

/**
 * The observational analysis of the production log: a recipe filter and a
 * grouping, "Analyze", the rendered report and its JSON export. It works on a
 * copy of the records taken when it opens and changes none of them.
 */
class ProductionIntelligenceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProductionIntelligenceDialog(QWidget *parent = nullptr);

    void setRecords(const QList<ProductionRecord> &records);
    /** The "Analyze" action: reads the controls, replaces the report and renders it. */
    void runAnalysis();
    /** The "Export JSON" action: always the report of the last analysis. */
    void exportJson();
    void renderReport();

    const ProductionIntelligenceReport &report() const { return m_session.report(); }
    QString resultText() const;

private:
    ProductionIntelligenceSession m_session;
    QLineEdit *m_filter = nullptr;
    QComboBox *m_grouping = nullptr;
    QPlainTextEdit *m_result = nullptr;
};

/** Opens the dialog modally over `records`, analysed once with the default controls. */
void showProductionIntelligenceDialog(QWidget *parent, const QList<ProductionRecord> &records);
