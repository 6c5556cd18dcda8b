/*
 * Shows a short confidence caption and a help button for one metric, and opens the full evidence
 * text on a click. setEvidence() stores the record with its two texts and decides whether the
 * widget is visible; openDetails() later builds the text from those stored members. The caption's
 * height depends on its width, so it is recalculated both when the text changes and when the
 * widget is resized.
 */
#include "ui/explain/MetricEvidenceCompactAffordance.h"

#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/InsightsCardDetailsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>

MetricEvidenceCompactAffordance::MetricEvidenceCompactAffordance(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("metricEvidenceCompactAffordance"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(0);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A third of the scaled spacing, but at least 4: a spacing of 18 gives 6, and 9 gives 4 rather
    // than 3.
    layout->setSpacing(std::max(4, UiScale::spacing() / 3));

    m_caption = new WrappedLabel(this);
    m_caption->setObjectName(QStringLiteral("metricEvidenceConfidenceLabel"));
    m_caption->setProperty("role", QStringLiteral("muted-caption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    applyCaptionColour();
    // The colour is baked into the label's sheet: a theme switch must bake it again,
    // or dark-theme text stays on a light window.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this,
            &MetricEvidenceCompactAffordance::applyCaptionColour);
    layout->addWidget(m_caption, 1, Qt::AlignLeft | Qt::AlignVCenter);

    m_helpButton = new QToolButton(this);
    ContextualHelp::setContextualHelpContent(m_helpButton, whyThisConfidenceTitle(), QString());
    layout->addWidget(m_helpButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();

    connect(m_helpButton, &QToolButton::clicked, this, &MetricEvidenceCompactAffordance::openDetails);
    // Start hidden and empty; needs the caption and button created above.
    clear();
}

MetricEvidenceCompactAffordance::~MetricEvidenceCompactAffordance() = default;

// Writes the theme's text colour at 78 % opacity into the style sheet. HexArgb keeps the alpha in
// the string, so black becomes #c7000000; the plain name() would drop it.
void MetricEvidenceCompactAffordance::applyCaptionColour()
{
    QColor captionColor = StyleManager::textColor();
    captionColor.setAlphaF(0.78f);
    m_caption->setStyleSheet(QStringLiteral("font-size:10px; color: %1;").arg(captionColor.name(QColor::HexArgb)));
}

void MetricEvidenceCompactAffordance::setEvidence(const MetricEvidence &evidence, const QString &metricTitle,
                                                  const QString &resultText)
{
    m_evidence = evidence;
    m_metricTitle = metricTitle;
    m_resultText = resultText;
    // The record is stored even here, but with the button hidden there is nothing to click.
    if (!evidence.evaluable) {
        hide();
        m_caption->clear();
        m_caption->setMinimumHeight(0);
        m_helpButton->hide();
        return;
    }
    show();
    m_caption->setText(metricConfidenceLabel(evidence));
    // A wrapped label asks for little width; keep the short caption on one
    // line with its "?" right behind it instead of breaking after "Confidence:".
    m_caption->ensurePolished();
    // Polishing first applies the sheet's 10px font, so the measured width is the real one. A text
    // of 130 pixels gets a minimum of 132; one of 300 is capped at 240 and may wrap.
    m_caption->setMinimumWidth(std::min(m_caption->fontMetrics().horizontalAdvance(m_caption->text()) + 2, 240));
    // Comes after the new text and minimum width, on which the wrapping depends.
    ContextualHelp::adjustWrappedLabelHeight(m_caption);
    m_helpButton->show();
    ContextualHelp::setContextualHelpContent(m_helpButton, whyThisConfidenceTitle(), QString());
    // A panel holds one of these per metric: a screen reader says of which.
    if (!metricTitle.isEmpty())
        m_helpButton->setAccessibleName(QStringLiteral("%1: %2").arg(whyThisConfidenceTitle(), metricTitle));
    updateGeometry();
}

void MetricEvidenceCompactAffordance::clear()
{
    m_evidence = MetricEvidence();
    m_metricTitle.clear();
    m_resultText.clear();
    m_caption->clear();
    m_caption->setMinimumHeight(0);
    m_caption->setMinimumWidth(0);
    m_helpButton->hide();
    hide();
}

void MetricEvidenceCompactAffordance::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden caption needs no height; setEvidence() adjusts it when it is shown again.
    if (m_caption->isVisible())
        ContextualHelp::adjustWrappedLabelHeight(m_caption);
}

// Parented to the top-level window, so the dialog does not depend on this small widget staying
// alive.
void MetricEvidenceCompactAffordance::openDetails()
{
    InsightsCardDetailsDialog::showPlainText(window(), metricEvidenceTitle(),
                                             metricEvidenceDetailsText(m_metricTitle, m_resultText, m_evidence));
}
