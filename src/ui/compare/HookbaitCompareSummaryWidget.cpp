/*
 * Shows one card with a line for each of two compared recipes and an optional note. setSummary
 * stores a copy of the presentation and decides whether the card appears; refreshTexts fills the
 * labels from that copy, which lets a language change rebuild them without the caller. m_shown
 * records the decision, so texts are refreshed only for a card that is in use.
 */
#include "ui/compare/HookbaitCompareSummaryWidget.h"

#include "compare/HookbaitCompareSides.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *wrappedLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(objectName);
    // Recipe names arrive from imports: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    // With the width hint ignored, a long recipe name wraps inside the card instead of widening
    // the whole tab.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

HookbaitCompareSummaryWidget::HookbaitCompareSummaryWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesHookbaitCompareSummary"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setMinimumWidth(0);
    setFocusPolicy(Qt::NoFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("hookbaitCompareCard"));
    m_card->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_card);

    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(UiScale::spacing());
    m_title = new QLabel(m_card);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_left = wrappedLabel(QStringLiteral("hookbaitCompareLeft"), m_card);
    m_right = wrappedLabel(QStringLiteral("hookbaitCompareRight"), m_card);
    m_note = wrappedLabel(QStringLiteral("hookbaitCompareNote"), m_card);
    layout->addWidget(m_title);
    layout->addWidget(m_left);
    layout->addWidget(m_right);
    layout->addWidget(m_note);
    m_note->hide();
    // m_shown is still false here, so this sets only the title and does not touch the empty
    // summary.
    retranslate();

    // An explicit hide keeps the card hidden when its parent is shown, until setSummary shows it.
    hide();
    applyCardStyle();
    // Passing this as context ends the connection when the widget is destroyed; the style manager
    // is shared and can outlive it.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyCardStyle(); });
}

void HookbaitCompareSummaryWidget::setSummary(const HookbaitComparePresentation &summary)
{
    m_summary = summary;
    // Only the value 1 counts as applicable. The copy is kept in either case, so summary() also
    // returns one that is not displayed.
    m_shown = summary.applicable == 1;
    if (m_shown) {
        refreshTexts();
        show();
    } else {
        hide();
        // Emptied so that assistive technology does not keep the description of an earlier
        // comparison.
        setAccessibleDescription(QString());
    }
}

void HookbaitCompareSummaryWidget::clear()
{
    m_shown = false;
    m_summary = HookbaitComparePresentation();
    hide();
    setAccessibleDescription(QString());
}

void HookbaitCompareSummaryWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HookbaitCompareSummaryWidget::refreshTexts()
{
    m_left->setText(HookbaitCompareSides::sideText(m_summary.sideA, tr("A")));
    m_right->setText(HookbaitCompareSides::sideText(m_summary.sideB, tr("B")));
    m_note->setText(m_summary.note);
    // An empty note is hidden, so it takes no row or spacing in the layout.
    m_note->setVisible(!m_summary.note.isEmpty());
    setAccessibleName(tr("Hookbait Performance"));
    setAccessibleDescription(m_summary.accessibleText);
    updateGeometry();
}

void HookbaitCompareSummaryWidget::retranslate()
{
    m_title->setText(tr("Hookbait Performance"));
    if (m_shown)
        refreshTexts();
}

void HookbaitCompareSummaryWidget::applyCardStyle()
{
    // The id selector limits the border to the card frame; a bare border rule would also reach the
    // labels inside. The colour name has the form #rrggbb and carries no alpha.
    m_card->setStyleSheet(QStringLiteral("#hookbaitCompareCard{border:1px solid %1;border-radius:4px;}")
                              .arg(StyleManager::borderColor().name()));
}
