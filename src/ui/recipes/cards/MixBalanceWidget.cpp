/*
 * Lays out four balance bars under a title, in two columns when there is room and in one when
 * there is not. The constructor builds the bars without captions, retranslateUi fills in the
 * texts, and arrange places the bars in the grid. Later widths reach arrange through resizeEvent,
 * which remembers the last width and the current column choice so that the grid is rebuilt only
 * when needed.
 */
#include "ui/recipes/cards/MixBalanceWidget.h"

#include "ui/common/theme/UiScale.h"
#include "ui/recipes/cards/MixBalanceBar.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <array>

MixBalanceWidget::MixBalanceWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mixBalanceWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    // Integer division, with results under 3 all becoming 2: a spacing of 12 gives 4, a spacing of
    // 8 gives 2.
    int gap = UiScale::spacing() / 3;
    if (gap < 3)
        gap = 2;
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, gap, 0, gap);
    layout->setSpacing(gap);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("mixBalanceSectionTitle"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_gridHost = new QWidget(this);
    m_gridHost->setObjectName(QStringLiteral("mixBalanceGridHost"));
    m_gridHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(UiScale::spacing());
    int rowGap = UiScale::spacing() / 2;
    if (rowGap < 3)
        rowGap = 2;
    m_grid->setVerticalSpacing(rowGap);
    layout->addWidget(m_gridHost);

    m_structure = new MixBalanceBar(QString(), m_gridHost);
    m_structure->setObjectName(QStringLiteral("mixBalanceStructureBar"));
    m_leakage = new MixBalanceBar(QString(), m_gridHost);
    m_leakage->setObjectName(QStringLiteral("mixBalanceLeakageBar"));
    m_digestibility = new MixBalanceBar(QString(), m_gridHost);
    m_digestibility->setObjectName(QStringLiteral("mixBalanceDigestibilityBar"));
    m_energy = new MixBalanceBar(QString(), m_gridHost);
    m_energy->setObjectName(QStringLiteral("mixBalanceEnergyBar"));

    // Needs the title and all four bars to exist, so it follows their creation.
    retranslateUi();
    // Two columns are a starting arrangement; the first resize with a positive width makes the
    // real choice.
    arrange(true);
}

void MixBalanceWidget::retranslateUi()
{
    // The panel belongs to the recipe diagnosis and shares its texts.
    setAccessibleName(QCoreApplication::translate("RecipeDiagnosis", "Mix balance"));
    setToolTip(QCoreApplication::translate(
        "RecipeDiagnosis", "Mix Balance shows the recipe profile across Structure, Leakage, Digestibility Index and "
                           "Fat & Oil Load. Colorful segments indicate relative profile level — not an overall "
                           "pass/fail verdict."));
    m_title->setText(QCoreApplication::translate("RecipeDiagnosis", "Mix balance"));
    m_structure->setLabel(QCoreApplication::translate("RecipeDiagnosis", "Structure"));
    m_leakage->setLabel(QCoreApplication::translate("RecipeDiagnosis", "Leakage"));
    m_digestibility->setLabel(QCoreApplication::translate("RecipeDiagnosis", "Digestibility Index"));
    m_energy->setLabel(QCoreApplication::translate("RecipeDiagnosis", "Fat & Oil Load"));
}

// Moves the existing bars to new cells. It can be called repeatedly, as it clears the old places
// first.
void MixBalanceWidget::arrange(bool twoColumns)
{
    m_twoColumns = twoColumns;
    const std::array<MixBalanceBar *, 4> bars = {m_structure, m_leakage, m_digestibility, m_energy};
    // removeWidget only takes a bar out of the layout; the widget and its parent stay, so the same
    // bars can be added again.
    for (MixBalanceBar *bar : bars)
        m_grid->removeWidget(bar);
    for (int i = 0; i < 4; ++i) {
        // Two columns fill row by row: index 2, digestibility, lands in row 1, column 0. One
        // column keeps the same order from top to bottom.
        if (twoColumns)
            m_grid->addWidget(bars[i], i / 2, i % 2);
        else
            m_grid->addWidget(bars[i], i, 0);
    }
    m_grid->setColumnStretch(0, 1);
    // The second column keeps its entry in the grid after a switch to one column, so its stretch
    // is set to 0 to leave the spare width to the first.
    m_grid->setColumnStretch(1, twoColumns ? 1 : 0);
}

void MixBalanceWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    // A change in height alone is ignored once a choice is made, since rearranging itself can
    // alter the height.
    if (w <= 0 || (m_layoutDecided && w == m_lastWidth))
        return;
    m_lastWidth = w;
    bool two = m_twoColumns;
    if (!m_layoutDecided) {
        // With no earlier choice to keep, the first one uses the wider limit alone, and arrange
        // runs even if the answer matches the starting arrangement.
        two = w >= kTwoColumnWidth;
    } else if (m_twoColumns) {
        // Hysteresis: the band between the two widths keeps whatever is shown.
        if (w > kOneColumnWidth)
            return;
        two = false;
    } else {
        // One column gives way at kTwoColumnWidth or more, two columns at kOneColumnWidth or less,
        // so dragging across a single limit doesn't flip the grid back and forth.
        if (w < kTwoColumnWidth)
            return;
        two = true;
    }
    m_layoutDecided = true;
    arrange(two);
}

void MixBalanceWidget::changeEvent(QEvent *event)
{
    // Renews the title and the captions, which this panel supplies; each bar renews its own
    // tooltip.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
