#include "ui/explain/OptimizerDecisionExplanationDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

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

    auto *layout = new QVBoxLayout(this);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("decisionExplanationHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);
    QFont headingFont = font();
    headingFont.setWeight(QFont::Bold);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    m_body = new QLabel(content);
    m_body->setObjectName(QStringLiteral("decisionExplanationBody"));
    m_body->setTextFormat(Qt::PlainText);
    m_body->setWordWrap(true);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contentLayout->addWidget(m_body);
    contentLayout->addStretch();
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    retranslateUi();
}

OptimizerDecisionExplanationDialog::~OptimizerDecisionExplanationDialog() = default;

void OptimizerDecisionExplanationDialog::setReport(const OptimizerDecisionExplanationReport &report)
{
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
