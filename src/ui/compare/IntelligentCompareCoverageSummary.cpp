/*
 * Stacks three plain-text labels: a headline, a detail line and the evidence for the conclusion.
 * setCoverage starts the accessible description anew and setConclusionEvidence appends to it, so
 * the coverage has to be set first. The evidence label stays hidden until there is a conclusion,
 * and clear() returns to that state.
 */
#include "ui/compare/IntelligentCompareCoverageSummary.h"

#include "ui/common/WrappedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

IntelligentCompareCoverageSummary::IntelligentCompareCoverageSummary(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Iterating over the addresses of the members creates each label and stores it in its field;
    // the list order is the order from top to bottom.
    for (QLabel **label : {&m_headline, &m_details, &m_evidence}) {
        *label = new WrappedLabel(this);
        (*label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*label)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        (*label)->setTextFormat(Qt::PlainText);
        layout->addWidget(*label);
    }
    m_evidence->hide();
}

void IntelligentCompareCoverageSummary::clear()
{
    m_headline->clear();
    m_details->clear();
    m_evidence->clear();
    m_evidence->hide();
    setAccessibleDescription(QString());
}

void IntelligentCompareCoverageSummary::setCoverage(const IntelligentCompareReport &report)
{
    const IntelligentCompareCoverageText text = IntelligentCompare::coverageText(report);
    // The evidence label is left untouched here. When a new report has no conclusion, clear() is
    // what removes the previous one.
    m_headline->setText(text.summary);
    m_details->setText(text.details.join(QStringLiteral(" · ")));
    setAccessibleName(tr("Comparison data coverage"));
    setAccessibleDescription(text.accessibleText);
}

void IntelligentCompareCoverageSummary::setConclusionEvidence(const EvidenceCoverage &evidence,
                                                              const QStringList &unevaluatedPropertyIds)
{
    // Complete evidence maps to eligible and partial evidence to eligible with partial evidence;
    // any other state counts as not evaluable. The mode is used only to word the summary.
    const DecisionEligibility mode = evidence.state == CoverageState::Complete  ? DecisionEligibility::Eligible
                                     : evidence.state == CoverageState::Partial ? DecisionEligibility::EligibleWithPartialEvidence
                                                                                : DecisionEligibility::NotEvaluable;
    const EvidencePresentation summary = DecisionEvidence::summaryText(evidence, mode);
    QStringList lines{summary.label};
    // Ids "x" and "y" give a second line ending in "x, y"; with an empty list the label holds the
    // summary alone.
    if (!unevaluatedPropertyIds.isEmpty())
        lines << tr("Unevaluated properties: %1").arg(unevaluatedPropertyIds.join(QStringLiteral(", ")));
    m_evidence->setText(lines.join(QLatin1Char('\n')));
    m_evidence->show();
    // Appends to the present description, so calling this twice without setCoverage in between
    // would repeat the evidence text.
    setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + summary.accessibleText);
}

QString IntelligentCompareCoverageSummary::headline() const
{
    return m_headline->text();
}

QString IntelligentCompareCoverageSummary::details() const
{
    return m_details->text();
}

QString IntelligentCompareCoverageSummary::evidenceText() const
{
    return m_evidence->text();
}

bool IntelligentCompareCoverageSummary::evidenceShown() const
{
    // Tests the label's own hidden flag, not isVisible(), which would be false whenever a parent
    // is not on screen.
    return !m_evidence->isHidden();
}
