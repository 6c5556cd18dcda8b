/*
 * Turns a score context into two chips and up to four small text lines, and takes itself off
 * screen while it has none. `setContext` stores the context and calls `refresh`, which rebuilds
 * the texts from that stored copy, so a language change can run the same path again without the
 * caller. `m_hasContext` tells a real context from the default one `clear` leaves behind. Colours
 * travel separately: `applyThemeStyle` restyles the four lines on a theme change and leaves their
 * texts alone.
 */
#include "ui/diagnosis/RecipeScoreContextWidget.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *makeLine(QWidget *parent, const char *objectName)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

// The colour is written as `palette(text)`, so chips follow the palette and `applyThemeStyle` has
// no need to restyle them.
QLabel *makeChip(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("font-size:10px; font-weight:500; color: palette(text); padding:1px 0px;"));
    return label;
}

// An empty text also hides the label, so an absent line leaves no gap in the box layout; a later
// non-empty text brings it back.
void showLine(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

RecipeScoreContextWidget::RecipeScoreContextWidget(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("RecipeScoreContextWidget"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 2, 0, 2);
    box->setSpacing(2);

    auto *chipRow = new QWidget(this);
    auto *chips = new QHBoxLayout(chipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    m_statusChip = makeChip(chipRow, "scoreContextStatusChip");
    m_dryChip = makeChip(chipRow, "scoreContextDryChip");
    m_help = new ContextHelpButton(chipRow);
    m_help->setTopic(HelpContent::topic(QStringLiteral("score_context")));
    chips->addWidget(m_statusChip);
    chips->addWidget(m_dryChip);
    chips->addStretch(1);
    chips->addWidget(m_help, 0, Qt::AlignRight | Qt::AlignVCenter);
    box->addWidget(chipRow);

    m_secondary = makeLine(this, "scoreContextSecondary");
    m_renorm = makeLine(this, "scoreContextRenorm");
    m_goal = makeLine(this, "scoreContextGoal");
    m_specialist = makeLine(this, "scoreContextSpecialist");
    for (QLabel *line : {m_secondary, m_renorm, m_goal, m_specialist})
        box->addWidget(line);
    // Both calls dereference the line labels, so they have to come after those are created.
    // `clear` comes last and leaves the new widget hidden until `setContext`.
    applyThemeStyle();
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyle(); });
    clear();
}

void RecipeScoreContextWidget::applyThemeStyle()
{
    // The theme's secondary text colour: the palette's "mid" is a frame shade
    // and left these lines barely readable on every theme.
    const QString style = QStringLiteral("font-size:10px; color: %1;").arg(StyleManager::secondaryTextColor().name());
    for (QLabel *line : {m_secondary, m_renorm, m_goal, m_specialist})
        line->setStyleSheet(style);
}

void RecipeScoreContextWidget::setContext(const RecipeScoreContext &context)
{
    m_context = context;
    m_hasContext = true;
    refresh();
}

void RecipeScoreContextWidget::clear()
{
    m_context = RecipeScoreContext();
    m_hasContext = false;
    m_statusChip->clear();
    m_dryChip->clear();
    for (QLabel *line : {m_secondary, m_renorm, m_goal, m_specialist}) {
        line->clear();
        line->hide();
    }
    setAccessibleName(QString());
    setAccessibleDescription(QString());
    setToolTip(QString());
    hide();
}

// Works from `m_context` alone and ends with `show`, so a caller must make sure a context is set;
// otherwise the default context would appear as a real one.
void RecipeScoreContextWidget::refresh()
{
    const RecipeScoreContextTexts texts = buildRecipeScoreContextTexts(m_context);
    m_statusChip->setText(texts.statusChip);
    m_dryChip->setText(texts.dryChip);
    showLine(m_secondary, texts.completenessText);
    showLine(m_renorm, texts.renormalizationText);
    showLine(m_goal, texts.goalText);
    showLine(m_specialist, texts.specialistText);
    setAccessibleName(texts.title);
    setAccessibleDescription(texts.summary);
    setToolTip(plainToolTip(texts.summary));
    // The topic's texts are translated, so it follows the language too.
    m_help->setTopic(HelpContent::topic(QStringLiteral("score_context")));
    show();
}

// Without the `m_hasContext` test, a language change would make a cleared widget visible again,
// because `refresh` ends by showing it.
void RecipeScoreContextWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_hasContext)
        refresh();
    QFrame::changeEvent(event);
}
