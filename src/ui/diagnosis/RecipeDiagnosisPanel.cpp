/*
 * Builds the section's title row and a fixed column of metric cards, then routes the rows of an
 * analysis to those cards by position. The constructor creates the cards once from a table, and
 * `applyMetricRows` only refills them, so their order is the contract between the table, `cards()`
 * and the incoming value rows. Requests from the help button are passed on as the panel's own
 * signal.
 */
#include "RecipeDiagnosisPanel.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/UiScale.h"
#include "ui/diagnosis/RecipeDiagnosticMetricCard.h"
#include "ui/common/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One entry of the card table; the object name gives each card its own identity for lookups, since
// the card class starts them all with the same one.
struct CardSpec
{
    const char *objectName;
    const char *icon;
};

// Protein first, then the value rows in their index order.
constexpr CardSpec kCards[] = {
    {"recipeDiagnosisProteinCard", ":/icons/kpi_dna.svg"},
    {"recipeDiagnosisStructureCard", ":/icons/kpi_structure.svg"},
    {"recipeDiagnosisBindingCard", ":/icons/kpi_function.svg"},
    {"recipeDiagnosisSolubilityCard", ":/icons/water.svg"},
    {"recipeDiagnosisLeakageCard", ":/icons/kpi_conflict.svg"},
    {"recipeDiagnosisHardnessCard", ":/icons/kpi_warning.svg"},
    {"recipeDiagnosisDigestibilityCard", ":/icons/kpi_composition.svg"},
    {"recipeDiagnosisEnergyCard", ":/icons/kpi_performance.svg"},
};

struct DiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

} // namespace

RecipeDiagnosisPanel::RecipeDiagnosisPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipeDiagnosisPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(DiagnosisText::tr("Recipe Diagnosis"));

    const int s = UiScale::spacing();
    // With a spacing of 8 the side margins are 6 and the top and bottom margins 3; a very small
    // spacing still leaves 4 and 2.
    const int margin = std::max(s - 2, 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin / 2, margin, margin / 2);
    layout->setSpacing(std::max(s / 2, 4));
    layout->setAlignment(Qt::AlignTop);

    m_titleLabel = new WrappedLabel(DiagnosisText::tr("Recipe Diagnosis"), this);
    m_titleLabel->setObjectName(QStringLiteral("recipeDiagnosisSectionTitle"));
    m_titleLabel->setWordWrap(true);
    QFont font = m_titleLabel->font();
    font.setWeight(QFont::Bold);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1.0);
    m_titleLabel->setFont(font);
    QString tip = DiagnosisText::tr("Compact overview of key recipe metrics for the selected recipe.");
    m_titleLabel->setToolTip(tip);
    m_titleLabel->setAccessibleDescription(tip);

    m_metricsHost = new QWidget(this);
    m_metricsHost->setObjectName(QStringLiteral("recipeDiagnosisMetricsHost"));
    m_metricsHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_metricsLayout = new QVBoxLayout(m_metricsHost);
    m_metricsLayout->setContentsMargins(0, 0, 0, 0);
    // Keeps the gap between cards within 8 to 12 pixels, whatever the interface spacing is.
    m_metricsLayout->setSpacing(std::max(std::min(s, 12), 8));
    m_metricsLayout->setAlignment(Qt::AlignTop);

    // Appending in table order fixes the index by which `applyMetricRows` finds each card.
    for (const CardSpec &spec : kCards) {
        auto *card = new RecipeDiagnosticMetricCard(m_metricsHost);
        card->setObjectName(QLatin1String(spec.objectName));
        card->setIconPath(QLatin1String(spec.icon));
        m_cards.append(card);
    }
    rebuildMetricsLayout();

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    header->addWidget(m_titleLabel, 1);
    m_helpButton = new ContextHelpButton(this);
    m_helpButton->setTopic(HelpContent::topic(QStringLiteral("recipe_diagnosis")));
    header->addWidget(m_helpButton, 0, Qt::AlignTop);
    connect(m_helpButton, &ContextHelpButton::relatedActionClicked, this,
            &RecipeDiagnosisPanel::helpRelatedActionRequested);

    // The explanation of data confidence is joined to the title's tip when the help content has
    // one; otherwise the short tip set above stays in place. The accessible description receives
    // the joined text without the tool tip conversion.
    const QString confidenceTip = HelpContent::topic(QStringLiteral("data_confidence")).summary.trimmed();
    if (!confidenceTip.isEmpty()) {
        tip += QStringLiteral("\n\n") + confidenceTip;
        m_titleLabel->setToolTip(plainToolTip(tip));
        m_titleLabel->setAccessibleDescription(tip);
    }

    layout->addLayout(header);
    layout->addWidget(m_metricsHost);
}

// Deleting a layout item does not delete its widget, so the cards survive being taken out and are
// put back in list order. They remain children of the metrics host throughout.
void RecipeDiagnosisPanel::rebuildMetricsLayout()
{
    while (QLayoutItem *item = m_metricsLayout->takeAt(0))
        delete item;
    for (RecipeDiagnosticMetricCard *card : std::as_const(m_cards)) {
        if (card)
            m_metricsLayout->addWidget(card, 0);
    }
}

// Value row i belongs to card i + 1, because card 0 holds the protein row: row 0 fills the
// structure card and row 6 the energy card. Surplus rows are ignored, and with too few rows the
// remaining cards keep what they showed before.
void RecipeDiagnosisPanel::applyMetricRows(const RecipeDiagnosisMetrics &metrics)
{
    if (RecipeDiagnosticMetricCard *protein = m_cards.value(0))
        protein->setProteinPresentation(metrics.proteinRow);
    for (int i = 0; i < metrics.valueRows.size() && i + 1 < m_cards.size(); ++i) {
        if (RecipeDiagnosticMetricCard *card = m_cards.at(i + 1))
            card->setValuePresentation(metrics.valueRows.at(i));
    }
    // Refilled cards can wrap to other heights, so the parent layout is told to ask for the size
    // again.
    updateGeometry();
}

void RecipeDiagnosisPanel::setHelpRelatedActionAvailability(bool available, const QString &reason)
{
    if (m_helpButton)
        m_helpButton->setRelatedActionAvailability(available, reason);
}
