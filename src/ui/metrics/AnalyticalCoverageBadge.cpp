/*
 * Puts an evidence presentation into a single label, leaving the wording to `EvidenceBadgeText`;
 * the badge stays visible even when the text is empty.
 */
#include "ui/metrics/AnalyticalCoverageBadge.h"

#include "ui/metrics/EvidenceBadgeText.h"

#include <QLabel>
#include <QVBoxLayout>

AnalyticalCoverageBadge::AnalyticalCoverageBadge(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The frame itself takes focus by Tab and click, which is why the accessible name is set on it
    // and not on the label.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_label, 0);
}

void AnalyticalCoverageBadge::setPresentation(const EvidencePresentation &presentation)
{
    m_label->setText(EvidenceBadgeText::labelText(presentation));
    m_label->setToolTip(EvidenceBadgeText::toolTip(presentation));
    setAccessibleName(presentation.accessibleText);
}
