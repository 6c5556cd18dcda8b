/*
 * Lays out a ready-made presentation as rows of labels and one indicator inside the shared card
 * shell. `setPresentation` stores a copy and a flag saying whether it applies, then fills the
 * labels and shows the card, or hides it. The stored copy lets a language change fill the labels
 * again without the caller. The flag also decides the size hints and the accessible texts, so it
 * has to be set before either is asked for.
 */
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

using HookbaitCardParts::wrappedLabel;

HookbaitPerformanceSummaryWidget::HookbaitPerformanceSummaryWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesHookbaitPerformanceSummary"));
    // Must come before the labels, which all take `m_shell.card` as their parent.
    m_shell = HookbaitCardParts::buildShell(this, {.cardName = QStringLiteral("hookbaitPerformanceCard"),
                                                   .badgeName = QStringLiteral("hookbaitPerformanceTypeBadge"),
                                                   .helpTopic = QStringLiteral("hookbait_performance"),
                                                   .topMargin = 0,
                                                   .cardMargin = 8,
                                                   .headerSpacing = 6});

    m_behaviourTitle = wrappedLabel(m_shell.card);
    m_behaviour = wrappedLabel(m_shell.card, QStringLiteral("hookbaitPerformanceBehavior"));
    HookbaitCardParts::makeBold(m_behaviour);
    m_confidence = wrappedLabel(m_shell.card, QStringLiteral("hookbaitPerformanceConfidence"));
    m_tendencyHeading = wrappedLabel(m_shell.card);
    m_indicator = new MetricStatusIndicator(m_shell.card);
    m_indicator->setObjectName(QStringLiteral("hookbaitPerformanceBuoyancyIndicator"));
    m_indicator->setLayoutVariant(0);
    m_indicator->setDensity(1);
    m_indicator->setReserveTitleRow(false);
    m_indicator->setMinimumWidth(0);
    m_indicator->setFocusPolicy(Qt::NoFocus);
    m_compatibility = wrappedLabel(m_shell.card, QStringLiteral("hookbaitPerformanceCompatibility"));
    m_evidence = wrappedLabel(m_shell.card, QStringLiteral("hookbaitPerformanceEvidence"));
    m_limitsHeading = wrappedLabel(m_shell.card);
    m_limitations = wrappedLabel(m_shell.card, QStringLiteral("hookbaitPerformanceLimitations"));
    // This list sets the order on screen, top to bottom, below the header.
    HookbaitCardParts::addRows(m_shell, {m_behaviourTitle, m_behaviour, m_confidence, m_tendencyHeading, m_indicator,
                                         m_compatibility, m_evidence, m_limitsHeading, m_limitations});

    retranslateFixedTexts();
    applyThemeStyles();
    // `this` as context object ends the connection with the widget, so the lambda cannot run on a
    // destroyed card.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyles(); });
    // An explicit hide keeps the card hidden when its parent is shown; it stays so until
    // `setPresentation` shows it.
    hide();
}

// Sets only the texts that do not depend on a presentation, so it can run in the constructor and
// without one. The help topic is fetched again here so that a language change reaches it too.
void HookbaitPerformanceSummaryWidget::retranslateFixedTexts()
{
    m_shell.title->setText(tr("Hookbait Performance"));
    m_tendencyHeading->setText(tr("Buoyancy tendency"));
    m_limitsHeading->setText(tr("Model limits"));
    m_shell.help->setTopic(HelpContent::topic(QStringLiteral("hookbait_performance")));
}

void HookbaitPerformanceSummaryWidget::setPresentation(const HookbaitPerformancePresentation &presentation)
{
    m_presentation = presentation;
    // Any value other than 0 counts as applicable.
    m_hasPresentation = presentation.applicable != 0;
    if (m_hasPresentation) {
        applyPresentation();
        show();
    } else {
        hide();
    }
    // Runs on both branches, so a card that has just been hidden also drops its accessible name
    // and description.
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

// Reads only `m_presentation`, never an argument, so `setPresentation` and `changeEvent` can share
// it.
void HookbaitPerformanceSummaryWidget::applyPresentation()
{
    const HookbaitPerformancePresentation &p = m_presentation;
    const QString noOverlay = tr("No calibrated target overlay is shown.");
    m_shell.typeBadge->setText(p.typeLabel);
    m_behaviourTitle->setText(p.behaviourTitle);
    m_behaviour->setText(p.behaviourValue);
    m_behaviour->setToolTip(plainToolTip(p.behaviourDetail));
    m_confidence->setText(tr("Physics Confidence: %1").arg(p.confidenceLabel));
    // The presentation's own explanation wins; the general one stands in when it is empty.
    m_confidence->setToolTip(plainToolTip(!p.confidenceText.isEmpty()
                                 ? p.confidenceText
                                 : tr("How strongly the hookbait prediction is supported by explicit or estimated "
                                      "ingredient physics data. This is not Recipe Quality.")));
    m_indicator->setScale(p.buoyancyStatus);
    // Either fact is enough: with an unknown buoyancy but a target to show, the indicator still
    // appears.
    m_indicator->setVisible(p.buoyancyKnown || p.targetShown);
    m_compatibility->setText(tr("Target compatibility: %1").arg(p.targetCompatibility));
    // The source is named only when a target is shown and its source is not empty; every other
    // case gets the fixed "no overlay" text.
    if (p.targetShown && !p.targetSource.isEmpty())
        m_compatibility->setToolTip(plainToolTip(tr("Target source: %1").arg(p.targetSource)));
    else
        m_compatibility->setToolTip(noOverlay);
    m_evidence->setText(p.evidenceText);
    m_limitations->setText(p.limitationsSummary);
    m_limitations->setToolTip(plainToolTip(p.limitationTexts.join(QLatin1Char('\n'))));
    m_shell.card->setToolTip(plainToolTip(p.accessibleText));
    applyThemeStyles();
    // Tells the parent's layout to ask for the size hints again, as the new texts may need another
    // height.
    updateGeometry();
}

void HookbaitPerformanceSummaryWidget::applyThemeStyles()
{
    // `m_evidence` takes the small note style and `m_limitations` the small primary-colour style.
    HookbaitCardParts::applyShellTheme(m_shell, {m_behaviourTitle, m_tendencyHeading, m_compatibility, m_limitsHeading},
                                       m_evidence, m_limitations);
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

QSize HookbaitPerformanceSummaryWidget::minimumSizeHint() const
{
    // The width is 0 in both cases, so the card never forces its column wider; only the height
    // follows the content.
    return QSize(0, m_hasPresentation ? QWidget::minimumSizeHint().height() : 0);
}

void HookbaitPerformanceSummaryWidget::changeEvent(QEvent *event)
{
    // The fixed texts change even while the card is hidden. The others are filled again only with
    // a presentation; texts carried inside it are shown as they were stored.
    if (event->type() == QEvent::LanguageChange) {
        retranslateFixedTexts();
        if (m_hasPresentation) {
            applyPresentation();
            updateAccessibility();
        }
    }
    QWidget::changeEvent(event);
}
