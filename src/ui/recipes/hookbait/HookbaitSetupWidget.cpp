/*
 * Shows a hook-bait snapshot as words and as a three-part evidence bar inside the shared card
 * shell. `setSnapshot` stores a copy, and `applySnapshotTexts` derives the label texts and the
 * evidence percentages from it. Those percentages are kept in members because `paintEvent` and
 * `updateAccessibility` read them later, so the texts have to be applied before either runs. Theme
 * changes recolour the card from the stored snapshot, and language changes word it again.
 */
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"

#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/hookbait/HookbaitSetupTexts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

using HookbaitCardParts::colorRule;
using HookbaitCardParts::wrappedLabel;

namespace {

// A function rather than a constant, so that each call translates into the language in force at
// that moment. The legend and the bar share it.
QString evidenceToolTip()
{
    return HookbaitSetupWidget::tr(
        "Explicit: Ingredients with explicit buoyancy-factor or density data.\n"
        "Estimated: Ingredients whose physics support is inferred from accepted classifications, tags, or "
        "exact-token rules.\n"
        "Missing: Ingredients without usable explicit or accepted inferred physics data.\n"
        "Explicit physics data can include a buoyancy factor, density data, or both. It does not represent a "
        "measured floating-force guarantee.");
}

QString confidenceExplanation()
{
    return HookbaitSetupWidget::tr("How strongly the hookbait prediction is supported by explicit or estimated "
                                   "ingredient physics data. This is not Recipe Quality.");
}

} // namespace

HookbaitSetupWidget::HookbaitSetupWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesHookbaitSetup"));
    m_shell = HookbaitCardParts::buildShell(this, {.cardName = QStringLiteral("hookbaitSetupCard"),
                                                   .badgeName = QStringLiteral("hookbaitSetupTypeBadge"),
                                                   .helpTopic = QStringLiteral("hookbait_setup"),
                                                   .topMargin = UiScale::spacing(),
                                                   .cardMargin = 6,
                                                   .headerSpacing = 4});
    // No part of this card takes keyboard focus, its help button included.
    m_shell.help->setFocusPolicy(Qt::NoFocus);

    m_confidence = wrappedLabel(m_shell.card, QStringLiteral("hookbaitSetupConfidence"));
    m_liftHeading = wrappedLabel(m_shell.card);
    m_liftValue = wrappedLabel(m_shell.card, QStringLiteral("hookbaitSetupLiftValue"));
    HookbaitCardParts::makeBold(m_liftValue);
    m_evidenceHeading = wrappedLabel(m_shell.card);
    // Only reserves the space: the coloured parts are painted by this widget's own `paintEvent`,
    // underneath its children. A background on this frame or on the card would cover them.
    m_evidenceBar = new QFrame(m_shell.card);
    m_evidenceBar->setObjectName(QStringLiteral("hookbaitSetupEvidenceBar"));
    m_evidenceBar->setFixedHeight(10);
    m_evidenceBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_evidenceBar->setFocusPolicy(Qt::NoFocus);
    m_evidenceLegend = wrappedLabel(m_shell.card, QStringLiteral("hookbaitSetupEvidenceLegend"));
    m_limitationsHeading = wrappedLabel(m_shell.card);
    m_limitations = wrappedLabel(m_shell.card, QStringLiteral("hookbaitSetupLimitations"));
    // Sets the order on screen; the bar stands between its heading and its legend.
    HookbaitCardParts::addRows(m_shell, {m_confidence, m_liftHeading, m_liftValue, m_evidenceHeading, m_evidenceBar,
                                         m_evidenceLegend, m_limitationsHeading, m_limitations});

    retranslateFixedTexts();
    applyThemeStyles();
    // With `this` as context object the connection ends with the widget, so the lambda cannot
    // outlive it.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyles(); });
    // Keeps the card hidden when its parent is shown, until a hook-bait snapshot arrives.
    hide();
}

void HookbaitSetupWidget::retranslateFixedTexts()
{
    m_shell.title->setText(tr("Hookbait Setup"));
    m_evidenceHeading->setText(tr("Physics evidence"));
    m_limitationsHeading->setText(tr("Prediction limitations"));
    m_shell.help->setTopic(HelpContent::topic(QStringLiteral("hookbait_setup")));
}

void HookbaitSetupWidget::setSnapshot(const HookbaitSetupSnapshot &snapshot)
{
    // Stored first, because the functions called below read `m_snapshot` and `m_hasSnapshot`
    // instead of taking arguments.
    m_snapshot = snapshot;
    m_hasSnapshot = snapshot.isHookbait;
    if (m_hasSnapshot) {
        applySnapshotTexts();
        show();
    } else {
        hide();
    }
    // Comes after `applySnapshotTexts`, which refreshes the percentages read out here; it also
    // empties the accessible texts of a hidden card.
    updateAccessibility();
}

void HookbaitSetupWidget::clear()
{
    m_snapshot = HookbaitSetupSnapshot();
    m_hasSnapshot = false;
    // The evidence members are derived from the snapshot, so they are reset along with it; without
    // evidence `paintEvent` stops before drawing the bar.
    m_explicitPercent = 0;
    m_estimatedPercent = 0;
    m_missingPercent = 0;
    m_hasEvidence = false;
    hide();
    updateAccessibility();
}

// Needs a hook-bait snapshot in `m_snapshot`. It can be repeated on the same snapshot, which is
// how a language change gets its new texts.
void HookbaitSetupWidget::applySnapshotTexts()
{
    m_shell.typeBadge->setText(HookbaitSetupTexts::typeWord(m_snapshot));
    m_confidence->setText(tr("Physics Confidence: %1")
                              .arg(HookbaitSetupTexts::confidenceWord(m_snapshot.physicsConfidence)));
    m_confidence->setToolTip(confidenceExplanation());
    m_confidence->setAccessibleDescription(confidenceExplanation());
    m_liftHeading->setText(HookbaitSetupTexts::liftHeading(m_snapshot));
    m_liftValue->setText(HookbaitSetupTexts::liftWord(m_snapshot.liftClass));

    const HookbaitEvidenceShares shares = hookbaitEvidencePercentages(m_snapshot);
    // Without valid shares the percentages are set to 0, so no numbers of an earlier snapshot
    // remain.
    m_hasEvidence = shares.valid;
    m_explicitPercent = shares.valid ? shares.explicitPercent : 0;
    m_estimatedPercent = shares.valid ? shares.estimatedPercent : 0;
    m_missingPercent = shares.valid ? shares.missingPercent : 0;
    if (m_hasEvidence) {
        m_evidenceBar->show();
        m_evidenceLegend->setText(HookbaitPerformancePresentationBuilder::evidenceLegend(shares));
        m_evidenceLegend->setToolTip(evidenceToolTip());
        m_evidenceBar->setToolTip(evidenceToolTip());
    } else {
        // Hiding the bar also frees its row in the layout. The legend stays and shows the text
        // `evidenceLegend` gives for shares that are not valid.
        m_evidenceBar->hide();
        m_evidenceLegend->setText(HookbaitPerformancePresentationBuilder::evidenceLegend(shares));
        // With no tooltip of its own the legend lets the card's tooltip, the limitation lines,
        // show instead.
        m_evidenceLegend->setToolTip(QString());
        m_evidenceBar->setToolTip(QString());
    }

    const QString lines = HookbaitSetupTexts::limitationLines(m_snapshot.limitationFlags).join(QLatin1Char('\n'));
    m_limitations->setText(HookbaitSetupTexts::limitationShortForm(m_snapshot.limitationFlags));
    m_limitations->setToolTip(plainToolTip(lines));
    // Also on the card, so the full list appears over parts that have no tooltip of their own.
    m_shell.card->setToolTip(plainToolTip(lines));

    // Needed with each snapshot, not just on a theme change: the confidence and lift colours
    // depend on the snapshot's values.
    applyThemeStyles();
    // The texts and the bar's visibility may have changed the height, so the parent's layout has
    // to ask again.
    updateGeometry();
    update();
}

void HookbaitSetupWidget::applyThemeStyles()
{
    HookbaitCardParts::applyShellTheme(m_shell, {m_liftHeading, m_evidenceHeading, m_limitationsHeading},
                                       m_evidenceLegend, m_limitations);
    // Without a snapshot these two labels have no value to colour, so just the shared parts are
    // styled.
    if (m_hasSnapshot) {
        // Stays in use for any confidence other than low, medium or high.
        QColor confidence = StyleManager::secondaryTextColor();
        switch (static_cast<HookbaitPhysicsConfidence>(m_snapshot.physicsConfidence)) {
        case HookbaitPhysicsConfidence::Low:
            confidence = StyleManager::warningColor();
            break;
        case HookbaitPhysicsConfidence::Medium:
            confidence = StyleManager::highlightColor();
            break;
        case HookbaitPhysicsConfidence::High:
            confidence = StyleManager::successColor();
            break;
        default:
            break;
        }
        // The card is transparent: its text stands on the window colour.
        const QColor background = palette().color(QPalette::Window);
        // The theme's accent is a starting point only: it may be made darker or lighter until it
        // can be read on the window colour.
        m_confidence->setStyleSheet(colorRule(HookbaitSetupTexts::readableAccentOn(confidence, background)));
        // Same scheme as above: unknown and not applicable keep the secondary text colour.
        QColor lift = StyleManager::secondaryTextColor();
        switch (static_cast<HookbaitLiftClass>(m_snapshot.liftClass)) {
        case HookbaitLiftClass::Weak:
            lift = StyleManager::cautionColor();
            break;
        case HookbaitLiftClass::Moderate:
            lift = StyleManager::highlightColor();
            break;
        case HookbaitLiftClass::Strong:
            lift = StyleManager::successColor();
            break;
        default:
            break;
        }
        m_liftValue->setStyleSheet(colorRule(HookbaitSetupTexts::readableAccentOn(lift, background)));
    }
    // `paintEvent` takes the bar's colours straight from `StyleManager`, so a theme change shows
    // there only after a repaint.
    update();
}

// Puts into words what the card shows by colour and layout, so a screen reader gets the evidence
// shares that the bar only paints.
void HookbaitSetupWidget::updateAccessibility()
{
    if (!m_hasSnapshot) {
        setAccessibleName(QString());
        setAccessibleDescription(QString());
        return;
    }
    const QString heading = HookbaitSetupTexts::liftHeading(m_snapshot);
    QStringList sentences;
    // The sentences carry no full stop of their own where `joinSentences` adds it: "Type: Wafter"
    // and "Relative buoyancy support: Weak" become "Type: Wafter. Relative buoyancy support:
    // Weak".
    sentences << tr("Type: %1").arg(HookbaitSetupTexts::typeWord(m_snapshot))
              << tr("%1: %2").arg(heading, HookbaitSetupTexts::liftWord(m_snapshot.liftClass))
              << tr("Physics confidence: %1").arg(HookbaitSetupTexts::confidenceWord(m_snapshot.physicsConfidence))
              << tr("Physics confidence reflects how well the prediction is supported by available ingredient "
                    "physics data, not recipe quality.");
    if (m_hasEvidence) {
        // Each `arg` fills the lowest number still open, so the percentage must come before the
        // count: 60 and 3 give "Explicit evidence 60 percent (3 ingredients)".
        sentences << tr("Explicit evidence %1 percent (%2 ingredients)")
                         .arg(m_explicitPercent)
                         .arg(m_snapshot.explicitCount)
                  << tr("Estimated evidence %1 percent (%2 ingredients)")
                         .arg(m_estimatedPercent)
                         .arg(m_snapshot.estimatedCount)
                  << tr("Missing evidence %1 percent (%2 ingredients)")
                         .arg(m_missingPercent)
                         .arg(m_snapshot.missingCount)
                  << tr("Ingredients with explicit buoyancy-factor or density data.")
                  << tr("Explicit physics data can include a buoyancy factor, density data, or both. It does "
                        "not represent a measured floating-force guarantee.")
                  << tr("Ingredients whose physics support is inferred from accepted classifications, tags, or "
                        "exact-token rules.")
                  << tr("Ingredients without usable explicit or accepted inferred physics data.");
    } else {
        sentences << tr("Evidence unavailable");
    }
    sentences << HookbaitSetupTexts::limitationLines(m_snapshot.limitationFlags);
    setAccessibleName(tr("Hookbait Setup"));
    setAccessibleDescription(HookbaitSetupTexts::joinSentences(sentences));
}

QSize HookbaitSetupWidget::sizeHint() const
{
    // `isVisibleTo` asks whether the card would show once its parent does, so the hint is already
    // right before the window opens. `isVisible` would still be false then.
    const bool shown = parentWidget() ? isVisibleTo(parentWidget()) : !isHidden();
    // The snapshot alone is enough, because `setSnapshot` asks for a new layout before it calls
    // `show`.
    if (shown || m_hasSnapshot)
        return QWidget::sizeHint();
    return QSize(0, 0);
}

QSize HookbaitSetupWidget::minimumSizeHint() const
{
    // Width 0 lets the card be squeezed narrower than its texts; the height is kept so that no row
    // is cut off.
    return QSize(0, m_hasSnapshot ? QWidget::minimumSizeHint().height() : 0);
}

void HookbaitSetupWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The percentages are meaningful only with evidence, and a hidden bar has no place to draw in.
    if (!m_hasEvidence || !m_evidenceBar->isVisible())
        return;
    // The bar sits inside the card frame, so its corner is mapped to this widget's coordinates, in
    // which the painter works.
    const QRect bar(m_evidenceBar->mapTo(this, QPoint(0, 0)), m_evidenceBar->size());
    if (bar.isEmpty())
        return;
    // The missing share is not passed; it is the rest. A 200 px bar at 60 and 30 percent gives
    // parts of 120, 60 and 20 px, starting 0, 120 and 180 px from its left edge.
    const HookbaitEvidenceBarSegments parts =
        HookbaitSetupTexts::evidenceBarSegments(bar.width(), m_explicitPercent, m_estimatedPercent);
    QPainter painter(this);
    int x = bar.left();
    if (parts.explicitWidth > 0)
        painter.fillRect(QRect(x, bar.top(), parts.explicitWidth, bar.height()), StyleManager::successColor());
    x += parts.explicitWidth;
    if (parts.estimatedWidth > 0)
        painter.fillRect(QRect(x, bar.top(), parts.estimatedWidth, bar.height()), StyleManager::primaryColor());
    x += parts.estimatedWidth;
    if (parts.restWidth > 0)
        painter.fillRect(QRect(x, bar.top(), parts.restWidth, bar.height()), StyleManager::mutedTextColor());
    // Drawn last so that the fills do not cover the outline.
    painter.setPen(StyleManager::borderColor());
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are cut
    // by 1: a 200 by 10 bar is outlined with 199 by 9 and stays inside its area.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

void HookbaitSetupWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateFixedTexts();
        if (m_hasSnapshot) {
            // The accessible texts follow the labels here as in `setSnapshot`; without a snapshot
            // they are empty and need no translation.
            applySnapshotTexts();
            updateAccessibility();
        }
    }
    // The base class still gets every change event, language changes included.
    QWidget::changeEvent(event);
}
