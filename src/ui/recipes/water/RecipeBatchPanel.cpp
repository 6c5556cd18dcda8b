/*
 * Lays out the batch scaling block and reports what the user does in it through three signals; it
 * scales nothing itself. The constructor places the widgets but leaves titles, button texts and
 * the unit suffix empty until retranslate() runs. The scale factor comes back in through
 * showScaleFactor(), and the two liquid buttons stay hidden until their setters show them.
 */
#include "ui/recipes/water/RecipeBatchPanel.h"

#include "core/DisplayNumber.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/water/RecipeHydrationControls.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// The panel's texts stay in the tab's translation context, where their translations are.

namespace {

QPushButton *makeLiquidButton(const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("role", QStringLiteral("secondary"));
    button->setProperty("compact", true);
    button->setFlat(true);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Hidden explicitly, so that showing the panel does not bring the button up with it.
    button->hide();
    return button;
}

/** The action tip of `kind`, or nothing while tooltips are switched off. */
QString actionTip(ActionTooltipKind kind)
{
    // An empty text removes a tip that was set earlier, so callers can assign the result without
    // checking.
    return tooltipsEnabled() ? actionTooltipText(kind) : QString();
}

} // namespace

RecipeBatchPanel::RecipeBatchPanel(double scaleFactor)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(UiScale::spacing());

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(4);
    // Created without a parent, like the other labels and the spin box here. Adding them to
    // layouts that end up in `box` makes the panel their parent and owner.
    m_title = new QLabel;
    m_title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *help = new ContextHelpButton(this);
    help->setTopic(HelpContent::topic(QStringLiteral("batch_scaling")));
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(help);

    m_batchWeight = new QDoubleSpinBox;
    m_batchWeight->setObjectName(QStringLiteral("recipeBatchWeightSpin"));
    // The lower limit keeps the target weight above zero, whatever is typed.
    m_batchWeight->setRange(0.1, 10000.0);
    m_batchWeight->setDecimals(2);
    m_batchWeight->setValue(1.0);
    // Leaves out focus by mouse wheel, which a spin box accepts by default.
    m_batchWeight->setFocusPolicy(Qt::StrongFocus);

    m_scaleFactor = new QLabel;
    m_scaleFactor->setObjectName(QStringLiteral("recipeScaleFactorLabel"));
    showScaleFactor(scaleFactor);
    m_hydrationTitle = new QLabel;

    m_hydration = new RecipeHydrationControls(this);

    auto *liquidRow = new QHBoxLayout;
    liquidRow->setObjectName(QStringLiteral("liquidActionsRow"));
    liquidRow->setContentsMargins(0, 0, 0, 0);
    liquidRow->setSpacing(UiScale::spacing());
    m_liquidContribution = makeLiquidButton("liquidContributionButton", this);
    m_liquidJar = makeLiquidButton("viewLiquidJarButton", this);
    liquidRow->addWidget(m_liquidContribution, 0, Qt::AlignLeft);
    liquidRow->addWidget(m_liquidJar, 0, Qt::AlignLeft);
    liquidRow->addStretch(1);

    box->addLayout(titleRow);
    box->addWidget(m_batchWeight);
    box->addWidget(m_scaleFactor);
    box->addWidget(m_hydrationTitle);
    // The controls object is a child of the panel, but its slider and presets are placed as two
    // separate rows, so that they line up with the rest of the column.
    box->addLayout(m_hydration->sliderRow());
    box->addLayout(m_hydration->presetRow());
    box->addLayout(liquidRow);

    // Connected after the initial setValue(), so building the panel does not announce a batch
    // size. Keyboard tracking is left on, so the signal also comes while the user types.
    connect(m_batchWeight, &QDoubleSpinBox::valueChanged, this, &RecipeBatchPanel::batchWeightChanged);
    connect(m_liquidContribution, &QPushButton::clicked, this, &RecipeBatchPanel::liquidContributionRequested);
    connect(m_liquidJar, &QPushButton::clicked, this, &RecipeBatchPanel::liquidJarRequested);
}

double RecipeBatchPanel::targetBatchKg() const
{
    // Takes in text that has not been committed yet. This can change the value and so emit
    // batchWeightChanged() from this const getter; a slot on that signal which calls back here has
    // to expect that.
    m_batchWeight->interpretText();
    return m_batchWeight->value();
}

void RecipeBatchPanel::showScaleFactor(double factor)
{
    m_scaleFactor->setText(RecipeBatchPanel::tr("Scale factor: %1x").arg(displayNumber(factor, 2)));
}

void RecipeBatchPanel::setLiquidContributionVisible(bool visible)
{
    m_liquidContribution->setVisible(visible);
}

void RecipeBatchPanel::setLiquidJarVisible(bool visible)
{
    m_liquidJar->setVisible(visible);
}

// Follows the `enabled` argument, whereas retranslate() asks tooltipsEnabled() itself. Only the
// scale factor's tip changes here; the other tips that depend on the setting are renewed by
// retranslate().
void RecipeBatchPanel::applyToolTips(bool enabled)
{
    m_scaleFactor->setToolTip(enabled ? actionTooltipText(ActionTooltipKind::ScaleRatio) : QString());
}

// The scale factor's text is not renewed here, since the panel does not keep the number;
// showScaleFactor() has to be called again for the new language.
void RecipeBatchPanel::retranslate()
{
    m_title->setText(RecipeBatchPanel::tr("Batch Scaling"));
    m_title->setToolTip(RecipeBatchPanel::tr(
                                                    "Preview ingredient and liquid quantities for the selected target "
                                                    "batch size. Use the Batches tab to prepare and Commit Batch to "
                                                    "Production Log."));
    // Reads the tip back, so it must follow setToolTip().
    m_title->setAccessibleDescription(m_title->toolTip());
    m_batchWeight->setSuffix(RecipeBatchPanel::tr(" kg"));
    m_batchWeight->setToolTip(
        RecipeBatchPanel::tr("Preview target batch size. Changing this value does not record production."));
    m_scaleFactor->setToolTip(actionTip(ActionTooltipKind::ScaleRatio));
    m_hydrationTitle->setText(RecipeBatchPanel::tr("Target hydration"));
    m_hydrationTitle->setToolTip(actionTip(ActionTooltipKind::LiquidToDryRatio));
    m_hydration->slider()->setToolTip(actionTip(ActionTooltipKind::LiquidBalance));
    // The drop is the tab's water picture, not an emoji: a stock Linux desktop has no font with U+1F4A7.
    m_liquidContribution->setText(RecipeBatchPanel::tr("Liquid Contribution"));
    m_liquidContribution->setToolTip(
        RecipeBatchPanel::tr("View estimated liquid water and dry matter contribution."));
    m_liquidJar->setText(RecipeBatchPanel::tr("View Liquid Jar"));
    m_liquidJar->setAccessibleName(RecipeBatchPanel::tr("View Liquid Jar"));
    m_liquidJar->setToolTip(
        RecipeBatchPanel::tr("Open the liquid contribution jar for this hookbait recipe."));
}
