/*
 * Shows an evidence presentation in one label and ties its own visibility to the headline,
 * starting hidden until `setPresentation` brings one.
 */
#include "ui/metrics/DecisionEvidenceBadge.h"

#include "ui/metrics/EvidenceBadgeText.h"

#include <QHBoxLayout>
#include <QLabel>

DecisionEvidenceBadge::DecisionEvidenceBadge(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DecisionEvidenceBadge"));
    setFrameShape(QFrame::NoFrame);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_label, 0);
    m_label->clear();
    m_label->setToolTip(QString());
    setAccessibleName(QString());
    hide();
}

void DecisionEvidenceBadge::setPresentation(const EvidencePresentation &presentation)
{
    // The headline alone decides: a value or notes without it still hide the badge. Text, tooltip
    // and accessible name are emptied too, so nothing of the previous recommendation remains.
    if (presentation.label.isEmpty()) {
        m_label->clear();
        m_label->setToolTip(QString());
        setAccessibleName(QString());
        hide();
        return;
    }
    m_label->setText(EvidenceBadgeText::labelText(presentation));
    m_label->setToolTip(EvidenceBadgeText::toolTip(presentation));
    setAccessibleName(presentation.accessibleText);
    // Needed after the hidden start and after an earlier empty presentation.
    show();
}
