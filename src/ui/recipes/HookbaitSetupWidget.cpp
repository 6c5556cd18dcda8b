/*
 * Shows one hookbait snapshot as a card with type badge, physics confidence, lift, evidence bar
 * and limitations, and stays hidden while it holds none. setSnapshot() keeps a copy, from which
 * applySnapshotTexts() fills the labels and stores the evidence percentages; applyThemeStyles()
 * then colours them and updateAccessibility() puts the same facts into words. The stored copy lets
 * a language or theme change redo this work without the caller. The bar is drawn by paintEvent()
 * from the stored percentages, in the space that an otherwise empty frame reserves.
 */
#include "ui/recipes/HookbaitSetupWidget.h"

#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/StyleManager.h"
#include "ui/common/UiScale.h"
#include "ui/recipes/HookbaitSetupTexts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel *makeWrappedLabel(QWidget *parent, const QString &objectName = {})
{
    auto *label = new QLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setMinimumSize(0, 0);
    // With the width hint ignored and no minimum size, a long translation wraps inside the card
    // instead of forcing it wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QString colorRule(const QColor &color)
{
    return QStringLiteral("color: %1;").arg(color.name());
}

QString evidenceToolTip()
{
    // Uses the widget's own tr() so that the text is looked up in that class's translation
    // context. It is built anew on each call and so follows the current language.
    return HookbaitSetupWidget::tr(
        "Explicit: Ingredients with explicit buoyancy-factor or density metadata.\n"
        "Estimated: Ingredients whose physics support is inferred from accepted classifications, tags, or "
        "exact-token rules.\n"
        "Missing: Ingredients without usable explicit or accepted inferred physics metadata.\n"
        "Explicit physics metadata can include a buoyancy factor, density data, or both. It does not represent a "
        "measured floating-force guarantee.");
}

QString confidenceExplanation()
{
    return HookbaitSetupWidget::tr("How strongly the hookbait prediction is supported by explicit or estimated "
                                   "ingredient physics metadata. This is not Recipe Quality.");
}

} // namespace

// Builds the card once; later calls only change texts, colours and visibility. The labels have to
// exist before the texts and styles are applied at the end, as both functions use them unchecked.
HookbaitSetupWidget::HookbaitSetupWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesHookbaitSetup"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setMinimumWidth(0);
    setFocusPolicy(Qt::NoFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, UiScale::spacing(), 0, 0);
    outer->setSpacing(0);

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("hookbaitSetupCard"));
    m_card->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_card);

    auto *box = new QVBoxLayout(m_card);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(UiScale::spacing());

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_title = makeWrappedLabel(m_card);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_help = new ContextHelpButton(m_card);
    m_help->setFocusPolicy(Qt::NoFocus);
    m_help->setTopic(HelpContent::topic(QStringLiteral("hookbait_setup")));
    m_typeBadge = new QLabel(m_card);
    m_typeBadge->setObjectName(QStringLiteral("hookbaitSetupTypeBadge"));
    m_typeBadge->setAlignment(Qt::AlignCenter);
    m_typeBadge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_typeBadge->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_title, 1);
    header->addWidget(m_help);
    header->addWidget(m_typeBadge);
    box->addLayout(header);

    m_confidence = makeWrappedLabel(m_card, QStringLiteral("hookbaitSetupConfidence"));
    m_liftHeading = makeWrappedLabel(m_card);
    m_liftValue = makeWrappedLabel(m_card, QStringLiteral("hookbaitSetupLiftValue"));
    QFont strong = m_liftValue->font();
    strong.setBold(true);
    strong.setWeight(QFont::Bold);
    m_liftValue->setFont(strong);
    m_evidenceHeading = makeWrappedLabel(m_card);
    // Only reserves a strip 10 pixels high in the layout. The coloured segments are painted by
    // this widget itself, at the place where the frame lies.
    m_evidenceBar = new QFrame(m_card);
    m_evidenceBar->setObjectName(QStringLiteral("hookbaitSetupEvidenceBar"));
    m_evidenceBar->setFixedHeight(10);
    m_evidenceBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_evidenceBar->setFocusPolicy(Qt::NoFocus);
    m_evidenceLegend = makeWrappedLabel(m_card, QStringLiteral("hookbaitSetupEvidenceLegend"));
    m_limitationsHeading = makeWrappedLabel(m_card);
    m_limitations = makeWrappedLabel(m_card, QStringLiteral("hookbaitSetupLimitations"));
    // The order in this list is the order on the card from top to bottom. The casts give the
    // labels and the frame one common pointer type, which the braced list needs.
    for (QWidget *w : {static_cast<QWidget *>(m_confidence), static_cast<QWidget *>(m_liftHeading),
                       static_cast<QWidget *>(m_liftValue), static_cast<QWidget *>(m_evidenceHeading),
                       static_cast<QWidget *>(m_evidenceBar), static_cast<QWidget *>(m_evidenceLegend),
                       static_cast<QWidget *>(m_limitationsHeading), static_cast<QWidget *>(m_limitations)})
        box->addWidget(w);

    retranslateFixedTexts();
    applyThemeStyles();
    // With this widget as the context object, the connection ends when the widget is destroyed.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyles(); });
    hide();
}

// Covers only what does not depend on a snapshot, so it can run in the constructor and while the
// card is empty. Texts with values in them belong to applySnapshotTexts().
void HookbaitSetupWidget::retranslateFixedTexts()
{
    m_title->setText(tr("Hookbait Setup"));
    m_evidenceHeading->setText(tr("Physics evidence"));
    m_limitationsHeading->setText(tr("Prediction limitations"));
    m_help->setTopic(HelpContent::topic(QStringLiteral("hookbait_setup")));
}

void HookbaitSetupWidget::setSnapshot(const HookbaitSetupSnapshot &snapshot)
{
    // The copy is stored before anything else because the functions called below read m_snapshot
    // and not the parameter.
    m_snapshot = snapshot;
    m_hasSnapshot = snapshot.isHookbait;
    if (m_hasSnapshot) {
        applySnapshotTexts();
        show();
    } else {
        hide();
    }
    // Has to follow applySnapshotTexts(), which works out the percentages and the evidence flag
    // that the description quotes. For a snapshot that is no hookbait it empties the description.
    updateAccessibility();
}

// Puts back the empty state, percentages included, so that neither painting nor the accessible
// text can pick up figures of the earlier bait.
void HookbaitSetupWidget::clear()
{
    m_snapshot = HookbaitSetupSnapshot();
    m_hasSnapshot = false;
    m_explicitPercent = 0;
    m_estimatedPercent = 0;
    m_missingPercent = 0;
    m_hasEvidence = false;
    hide();
    updateAccessibility();
}

// Expects m_snapshot to be set already. It runs for a new snapshot and again after a language
// change, so each text is rebuilt from the stored values.
void HookbaitSetupWidget::applySnapshotTexts()
{
    m_typeBadge->setText(HookbaitSetupTexts::typeWord(m_snapshot));
    m_confidence->setText(tr("Physics Confidence: %1")
                              .arg(HookbaitSetupTexts::confidenceWord(m_snapshot.physicsConfidence)));
    m_confidence->setToolTip(confidenceExplanation());
    m_confidence->setAccessibleDescription(confidenceExplanation());
    m_liftHeading->setText(HookbaitSetupTexts::liftHeading(m_snapshot));
    m_liftValue->setText(HookbaitSetupTexts::liftWord(m_snapshot.liftClass));

    const HookbaitEvidenceShares shares = hookbaitEvidencePercentages(m_snapshot);
    m_hasEvidence = shares.valid;
    // Invalid shares are stored as zeros, with m_hasEvidence telling them apart from a real 0
    // percent. The card then says that evidence is unavailable instead of showing an empty bar.
    m_explicitPercent = shares.valid ? shares.explicitPercent : 0;
    m_estimatedPercent = shares.valid ? shares.estimatedPercent : 0;
    m_missingPercent = shares.valid ? shares.missingPercent : 0;
    if (m_hasEvidence) {
        m_evidenceBar->show();
        m_evidenceLegend->setText(tr("Explicit %1% · Estimated %2% · Missing %3%")
                                      .arg(m_explicitPercent)
                                      .arg(m_estimatedPercent)
                                      .arg(m_missingPercent));
        m_evidenceLegend->setToolTip(evidenceToolTip());
        m_evidenceBar->setToolTip(evidenceToolTip());
    } else {
        m_evidenceBar->hide();
        m_evidenceLegend->setText(tr("Evidence unavailable"));
        // Cleared on purpose: the labels are reused, and the tip of an earlier snapshot would
        // otherwise stay.
        m_evidenceLegend->setToolTip(QString());
        m_evidenceBar->setToolTip(QString());
    }

    const QString lines = HookbaitSetupTexts::limitationLines(m_snapshot.limitationFlags).join(QLatin1Char('\n'));
    // The label carries the short form to keep the card low; the full lines go into the tool tip
    // of both the label and the whole card.
    m_limitations->setText(HookbaitSetupTexts::limitationShortForm(m_snapshot.limitationFlags));
    m_limitations->setToolTip(lines);
    m_card->setToolTip(lines);

    // The colours of confidence and lift depend on the snapshot's classes, so new values need new
    // styles even when the theme is unchanged.
    applyThemeStyles();
    // Wrapped texts and the bar's visibility may have changed the height, so the surrounding
    // layout is told to ask for the size hints again.
    updateGeometry();
    update();
}

// Colours are written into the style sheets as fixed names, so they do not follow a theme by
// themselves. This runs at construction, at each theme change and after new snapshot texts.
void HookbaitSetupWidget::applyThemeStyles()
{
    // The background must stay transparent: the evidence bar is painted by the parent widget,
    // beneath its children, and an opaque card would cover it. The id selector keeps the border
    // off the labels inside.
    m_card->setStyleSheet(QStringLiteral("#hookbaitSetupCard {  border: 1px solid %1;  border-radius: 4px;  "
                                         "background: transparent;}")
                              .arg(StyleManager::borderColor().name()));
    const QString text = colorRule(StyleManager::textColor());
    for (QLabel *label : {m_title, m_liftHeading, m_evidenceHeading, m_limitationsHeading})
        label->setStyleSheet(text);
    m_evidenceLegend->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::textColor().name()));
    m_limitations->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::primaryColor().name()));
    m_typeBadge->setStyleSheet(QStringLiteral("#hookbaitSetupTypeBadge {  color: %1;  background: %2;  "
                                              "border-radius: 3px;  padding: 1px 6px;  font-weight: 600;}")
                                   .arg(HookbaitSetupTexts::readableTextOn(StyleManager::primaryColor()).name(),
                                        StyleManager::primaryColor().name()));
    // Without a snapshot there is no class to pick a colour for, and both labels are left as they
    // are.
    if (m_hasSnapshot) {
        // The secondary text colour stands for an unknown confidence and for numbers outside the
        // three levels.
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
        // The accent is passed on unchanged if it reads on the window colour; otherwise it is made
        // darker or lighter until it does.
        m_confidence->setStyleSheet(colorRule(HookbaitSetupTexts::readableAccentOn(confidence, background)));
        // Unknown and not applicable lift keep this neutral colour; only the three real grades get
        // an accent.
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
    update();
}

// Gathers the whole card into one description for screen readers, because the bar and the tool
// tips carry facts that are otherwise only seen. It reads the stored percentages, so it has to run
// after they are set.
void HookbaitSetupWidget::updateAccessibility()
{
    if (!m_hasSnapshot) {
        // A card without a snapshot gives up its name and description, so nothing of the earlier
        // bait is announced.
        setAccessibleName(QString());
        setAccessibleDescription(QString());
        return;
    }
    const QString heading = HookbaitSetupTexts::liftHeading(m_snapshot);
    QStringList sentences;
    sentences << tr("Type: %1").arg(HookbaitSetupTexts::typeWord(m_snapshot))
              << tr("%1: %2").arg(heading, HookbaitSetupTexts::liftWord(m_snapshot.liftClass))
              << tr("Physics confidence: %1").arg(HookbaitSetupTexts::confidenceWord(m_snapshot.physicsConfidence))
              << tr("Physics confidence reflects how well the prediction is supported by available ingredient "
                    "physics metadata, not recipe quality.");
    // Each share is given with its ingredient count, and the explanations from the tool tip are
    // spelled out after them.
    if (m_hasEvidence) {
        sentences << tr("Explicit evidence %1 percent (%2 ingredients)")
                         .arg(m_explicitPercent)
                         .arg(m_snapshot.explicitCount)
                  << tr("Estimated evidence %1 percent (%2 ingredients)")
                         .arg(m_estimatedPercent)
                         .arg(m_snapshot.estimatedCount)
                  << tr("Missing evidence %1 percent (%2 ingredients)")
                         .arg(m_missingPercent)
                         .arg(m_snapshot.missingCount)
                  << tr("Ingredients with explicit buoyancy-factor or density metadata.")
                  << tr("Explicit physics metadata can include a buoyancy factor, density data, or both. It does "
                        "not represent a measured floating-force guarantee.")
                  << tr("Ingredients whose physics support is inferred from accepted classifications, tags, or "
                        "exact-token rules.")
                  << tr("Ingredients without usable explicit or accepted inferred physics metadata.");
    } else {
        sentences << tr("Evidence unavailable");
    }
    sentences << HookbaitSetupTexts::limitationLines(m_snapshot.limitationFlags);
    setAccessibleName(tr("Hookbait Setup"));
    // joinSentences() drops empty entries and adds a full stop where one is missing, so the
    // entries above may end with or without one.
    setAccessibleDescription(HookbaitSetupTexts::joinSentences(sentences));
}

QSize HookbaitSetupWidget::sizeHint() const
{
    // isVisibleTo() tells whether the widget would show if its parent did, so the card keeps its
    // size while an ancestor, such as a page in the background, is hidden.
    const bool shown = parentWidget() ? isVisibleTo(parentWidget()) : !isHidden();
    if (shown || m_hasSnapshot)
        return QWidget::sizeHint();
    // An empty, hidden card asks for no room at all.
    return QSize(0, 0);
}

QSize HookbaitSetupWidget::minimumSizeHint() const
{
    // The width may shrink to 0 because the labels wrap; the height is held while a snapshot is
    // shown, so that lines are not squeezed away.
    return QSize(0, m_hasSnapshot ? QWidget::minimumSizeHint().height() : 0);
}

void HookbaitSetupWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_hasEvidence || !m_evidenceBar->isVisible())
        return;
    // The frame is a child of the card, so its origin is mapped into this widget's coordinates, in
    // which the painter works.
    const QRect bar(m_evidenceBar->mapTo(this, QPoint(0, 0)), m_evidenceBar->size());
    if (bar.isEmpty())
        return;
    // The missing percentage is not passed: the last segment takes what remains, rounding
    // included. At 300 pixels with 20 and 30 percent the segments are 60, 90 and 150 wide and
    // start at offsets 0, 60 and 150.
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
    painter.setPen(StyleManager::borderColor());
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws the right and bottom edges just outside the given rectangle, so it is
    // shrunk by 1 to keep the outline on the bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

void HookbaitSetupWidget::changeEvent(QEvent *event)
{
    // The fixed texts are translated even while the card is empty, so they are right when it next
    // appears. Texts with values are redone only if a snapshot is held.
    if (event->type() == QEvent::LanguageChange) {
        retranslateFixedTexts();
        if (m_hasSnapshot) {
            applySnapshotTexts();
            updateAccessibility();
        }
    }
    QWidget::changeEvent(event);
}
