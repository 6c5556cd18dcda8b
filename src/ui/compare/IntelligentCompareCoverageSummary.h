#pragma once

#include "compare/IntelligentCompare.h"

#include <QWidget>

class QLabel;

/** How much of an intelligent comparison rests on data: counts, coverage fractions and the conclusion's evidence. */
class IntelligentCompareCoverageSummary : public QWidget
{
    Q_OBJECT

public:
    explicit IntelligentCompareCoverageSummary(QWidget *parent = nullptr);

    void clear();
    /** Headline and detail line of the report's counts and fractions. */
    void setCoverage(const IntelligentCompareReport &report);
    /** The conclusion's evidence headline and the unevaluated ids; extends the accessible description. */
    void setConclusionEvidence(const EvidenceCoverage &evidence, const QStringList &unevaluatedPropertyIds);

    QString headline() const;
    QString details() const;
    QString evidenceText() const;
    bool evidenceShown() const;

private:
    QLabel *m_headline = nullptr;
    QLabel *m_details = nullptr;
    QLabel *m_evidence = nullptr;
};
