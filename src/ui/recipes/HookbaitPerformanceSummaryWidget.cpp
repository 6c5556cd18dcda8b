/*
 * Shows a hookbait's predicted performance on a bordered card and takes no room when there is
 * nothing applicable to show. The constructor builds the widgets once and leaves them hidden;
 * setPresentation() then stores a copy of the data and fills them from it. That copy lets a
 * language change refill the card without the caller. One flag, m_hasPresentation, decides
 * visibility, size hints and accessible texts alike, so it has to be set before those are
 * refreshed. Colours are applied anew on each theme change and each fill.
 */
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/StyleManager.h"
#include "ui/common/UiScale.h"
#include "ui/diagnosis/MetricStatusIndicator.h"
#include "ui/recipes/HookbaitSetupTexts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The Ignored width policy makes layouts disregard the text's own width, so a long translation
// wraps instead of widening the card.
QLabel *makeWrappedLabel(QWidget *parent, const QString &objectName = {})
{
    auto *label = new QLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// Works through the font because the style sheet applyThemeStyles() gives the title sets only a
// colour, which leaves the weight alone.
void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(QFont::Bold);
    label->setFont(font);
}

} // namespace

HookbaitPerformanceSummaryWidget::HookbaitPerformanceSummaryWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesHookbaitPerformanceSummary"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setMinimumWidth(0);
    setFocusPolicy(Qt::NoFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_card = new QFrame(this);
    // applyThemeStyles() selects the card by this name. Renaming it in one place only would lose
    // the border; selecting by name also keeps that border off the labels inside.
    m_card->setObjectName(QStringLiteral("hookbaitPerformanceCard"));
    m_card->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_card);

    auto *box = new QVBoxLayout(m_card);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(UiScale::spacing());

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    m_title = makeWrappedLabel(m_card);
    makeBold(m_title);
    m_help = new ContextHelpButton(m_card);
    m_help->setTopic(HelpContent::topic(QStringLiteral("hookbait_performance")));
    m_typeBadge = new QLabel(m_card);
    m_typeBadge->setObjectName(QStringLiteral("hookbaitPerformanceTypeBadge"));
    m_typeBadge->setAlignment(Qt::AlignCenter);
    m_typeBadge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_typeBadge->setFocusPolicy(Qt::NoFocus);
    // The stretch gives the title all spare width, since its Ignored policy asks for none itself;
    // help button and badge keep their own size.
    header->addWidget(m_title, 1);
    header->addWidget(m_help);
    header->addWidget(m_typeBadge);
    box->addLayout(header);

    m_behaviourTitle = makeWrappedLabel(m_card);
    m_behaviour = makeWrappedLabel(m_card, QStringLiteral("hookbaitPerformanceBehavior"));
    makeBold(m_behaviour);
    m_confidence = makeWrappedLabel(m_card, QStringLiteral("hookbaitPerformanceConfidence"));
    m_tendencyHeading = makeWrappedLabel(m_card);
    m_indicator = new MetricStatusIndicator(m_card);
    m_indicator->setObjectName(QStringLiteral("hookbaitPerformanceBuoyancyIndicator"));
    m_indicator->setLayoutVariant(0);
    m_indicator->setDensity(1);
    m_indicator->setReserveTitleRow(false);
    m_indicator->setMinimumWidth(0);
    m_indicator->setFocusPolicy(Qt::NoFocus);
    m_compatibility = makeWrappedLabel(m_card, QStringLiteral("hookbaitPerformanceCompatibility"));
    m_evidence = makeWrappedLabel(m_card, QStringLiteral("hookbaitPerformanceEvidence"));
    m_limitsHeading = makeWrappedLabel(m_card);
    m_limitations = makeWrappedLabel(m_card, QStringLiteral("hookbaitPerformanceLimitations"));
    // The casts give the braced list one element type, as the indicator is not a QLabel. List
    // order is the order on the card from top to bottom.
    for (QWidget *w : {static_cast<QWidget *>(m_behaviourTitle), static_cast<QWidget *>(m_behaviour),
                       static_cast<QWidget *>(m_confidence), static_cast<QWidget *>(m_tendencyHeading),
                       static_cast<QWidget *>(m_indicator), static_cast<QWidget *>(m_compatibility),
                       static_cast<QWidget *>(m_evidence), static_cast<QWidget *>(m_limitsHeading),
                       static_cast<QWidget *>(m_limitations)})
        box->addWidget(w);

    // Both calls use the child widgets without a null check, so they must come after all of them
    // are created.
    retranslateFixedTexts();
    applyThemeStyles();
    // With `this` as context, Qt drops the connection when the widget is destroyed, so the lambda
    // cannot run on a dead object.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyles(); });
    // An explicit hide keeps the widget hidden when its parent is shown, until setPresentation()
    // calls show().
    hide();
}

void HookbaitPerformanceSummaryWidget::retranslateFixedTexts()
{
    m_title->setText(tr("Hookbait Performance"));
    m_tendencyHeading->setText(tr("Buoyancy tendency"));
    m_limitsHeading->setText(tr("Model limits"));
    m_help->setTopic(HelpContent::topic(QStringLiteral("hookbait_performance")));
}

void HookbaitPerformanceSummaryWidget::setPresentation(const HookbaitPerformancePresentation &presentation)
{
    m_presentation = presentation;
    // Set before show() because sizeHint() and minimumSizeHint() read it: with the flag still
    // false the card would report a height of 0.
    m_hasPresentation = presentation.applicable != 0;
    if (m_hasPresentation) {
        applyPresentation();
        show();
    } else {
        hide();
    }
    // Runs on both paths, so a hidden card also gives up its accessible name and description.
    updateAccessibility();
}

// The labels keep their last texts while hidden; the next applicable presentation overwrites them
// before the card is shown.
void HookbaitPerformanceSummaryWidget::clear()
{
    m_presentation = HookbaitPerformancePresentation();
    m_hasPresentation = false;
    hide();
    updateAccessibility();
}

void HookbaitPerformanceSummaryWidget::applyPresentation()
{
    const HookbaitPerformancePresentation &p = m_presentation;
    const QString noOverlay = tr("No calibrated target overlay is shown.");
    m_typeBadge->setText(p.typeLabel);
    m_behaviourTitle->setText(p.behaviourTitle);
    m_behaviour->setText(p.behaviourValue);
    m_behaviour->setToolTip(p.behaviourDetail);
    m_confidence->setText(tr("Physics Confidence: %1").arg(p.confidenceLabel));
    m_confidence->setToolTip(!p.confidenceText.isEmpty()
                                 ? p.confidenceText
                                 : tr("How strongly the hookbait prediction is supported by explicit or estimated "
                                      "ingredient physics metadata. This is not Recipe Quality."));
    m_indicator->setScale(p.buoyancyStatus);
    // An unknown buoyancy still shows the scale if there is a target to display; the indicator
    // goes only when both are missing. The choice holds even though the card itself may still be
    // hidden at this point.
    m_indicator->setVisible(p.buoyancyKnown || p.targetShown);
    m_compatibility->setText(tr("Target compatibility: %1").arg(p.targetCompatibility));
    if (p.targetShown && !p.targetSource.isEmpty())
        m_compatibility->setToolTip(tr("Target source: %1").arg(p.targetSource));
    else
        m_compatibility->setToolTip(noOverlay);
    m_evidence->setText(p.evidenceText);
    m_limitations->setText(p.limitationsSummary);
    m_limitations->setToolTip(p.limitationTexts.join(QLatin1Char('\n')));
    // Qt passes a tooltip request up to the parent, so labels without a tooltip of their own, such
    // as the evidence text, show this one.
    m_card->setToolTip(p.accessibleText);
    applyThemeStyles();
    // New texts can change the wrapped height, so the surrounding layout is told to ask for the
    // size again.
    updateGeometry();
}

void HookbaitPerformanceSummaryWidget::applyThemeStyles()
{
    m_card->setStyleSheet(QStringLiteral("#hookbaitPerformanceCard {  border: 1px solid %1;  border-radius: 4px;  "
                                         "background: transparent;}")
                              .arg(StyleManager::borderColor().name()));
    const QString text = QStringLiteral("color: %1;").arg(StyleManager::textColor().name());
    for (QLabel *label : {m_title, m_behaviourTitle, m_tendencyHeading, m_compatibility, m_limitsHeading})
        label->setStyleSheet(text);
    m_evidence->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::textColor().name()));
    m_limitations->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::primaryColor().name()));
    // The text colour is derived from the same primary colour that fills the badge, so the two
    // change together with the theme.
    m_typeBadge->setStyleSheet(QStringLiteral("#hookbaitPerformanceTypeBadge {  color: %1; background: %2; "
                                              "border-radius: 3px;  padding: 1px 6px; font-weight: 600;}")
                                   .arg(HookbaitSetupTexts::readableTextOn(StyleManager::primaryColor()).name(),
                                        StyleManager::primaryColor().name()));
    update();
}

void HookbaitPerformanceSummaryWidget::updateAccessibility()
{
    setAccessibleName(m_hasPresentation ? tr("Hookbait Performance") : QString());
    setAccessibleDescription(m_hasPresentation ? m_presentation.accessibleText : QString());
}

QSize HookbaitPerformanceSummaryWidget::sizeHint() const
{
    return m_hasPresentation ? QWidget::sizeHint() : QSize(0, 0);
}

// The width is 0 even with content, so the card never stops its container from being narrowed; the
// labels wrap and only the height is claimed.
QSize HookbaitPerformanceSummaryWidget::minimumSizeHint() const
{
    return QSize(0, m_hasPresentation ? QWidget::minimumSizeHint().height() : 0);
}

void HookbaitPerformanceSummaryWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Done even while hidden, because applyPresentation() does not set these texts and a card
        // shown later would otherwise carry the old language.
        retranslateFixedTexts();
        if (m_hasPresentation) {
            // Rebuilds the translated phrases around the stored values, such as the "Physics
            // Confidence: %1" line.
            applyPresentation();
            updateAccessibility();
        }
    }
    QWidget::changeEvent(event);
}
