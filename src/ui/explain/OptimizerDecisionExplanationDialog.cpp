/*
 * Shows an optimizer report as a heading over its text, which buildReportText() composes. The
 * report is kept so that a language change can run setReport() again after the window title has
 * been renewed.
 */
#include "ui/explain/OptimizerDecisionExplanationDialog.h"

#include "ui/common/ScrolledDialogBody.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One source for both the window title and the heading of a report without a title. Translated on
// each call, so it follows the current language.
QString defaultTitle()
{
    return QCoreApplication::translate("OptimizerDecisionExplanation", "Why this suggestion?");
}

} // namespace

OptimizerDecisionExplanationDialog::OptimizerDecisionExplanationDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("optimizerDecisionExplanationDialog"));
    setMinimumWidth(520);
    setMinimumHeight(360);
    resize(580, 460);

    const HeadedTextDialogParts parts =
        buildHeadedTextDialog(this, QStringLiteral("decisionExplanationHeading"), QStringLiteral("decisionExplanationBody"));
    m_heading = parts.heading;
    m_body = parts.body;
    m_buttons = parts.buttons;

    // Sets the window title only; heading and body wait for setReport().
    retranslateUi();
}

OptimizerDecisionExplanationDialog::~OptimizerDecisionExplanationDialog() = default;

void OptimizerDecisionExplanationDialog::setReport(const OptimizerDecisionExplanationReport &report)
{
    // changeEvent() passes m_report itself, so the member must not be cleared before this copy.
    m_report = report;
    m_heading->setText(report.title.isEmpty() ? defaultTitle() : report.title);
    m_body->setText(OptimizerDecisionExplanation::buildReportText(report));
}

void OptimizerDecisionExplanationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setReport(m_report);
    }
    QDialog::changeEvent(event);
}

void OptimizerDecisionExplanationDialog::retranslateUi()
{
    setWindowTitle(defaultTitle());
}
