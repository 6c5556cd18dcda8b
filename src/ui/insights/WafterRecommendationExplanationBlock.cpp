/*
 * Lists explanation items as cards under a bold title and sums them up in one accessible
 * description. setExplanationResult keeps a copy of the set, and rebuild makes the cards from it,
 * both for a new set and after a language change.
 */
#include "ui/insights/WafterRecommendationExplanationBlock.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/insights/HookbaitExplanationCard.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

WafterRecommendationExplanationBlock::WafterRecommendationExplanationBlock(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("wafterRecommendationExplanationBlock"));
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(3);
    m_title = new WrappedLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_title->setWordWrap(true);
    layout->addWidget(m_title);
    // The cards have a layout of their own, so emptying it leaves the title in place.
    m_cardsLayout = new QVBoxLayout;
    m_cardsLayout->setContentsMargins(0, 0, 0, 0);
    m_cardsLayout->setSpacing(3);
    layout->addLayout(m_cardsLayout);
    clear();
}

WafterRecommendationExplanationBlock::~WafterRecommendationExplanationBlock() = default;

void WafterRecommendationExplanationBlock::clear()
{
    m_hasContent = false;
    m_set = HookbaitExplanationSet();
    hide();
    clearCardLayout(m_cardsLayout);
    m_title->clear();
    setAccessibleName(QString());
    setAccessibleDescription(QString());
}

void WafterRecommendationExplanationBlock::setExplanationResult(const HookbaitExplanationSet &set)
{
    if (!set.applicable || set.items.isEmpty()) {
        clear();
        return;
    }
    m_set = set;
    m_hasContent = true;
    show();
    rebuild();
}

void WafterRecommendationExplanationBlock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_hasContent)
        rebuild();
    QFrame::changeEvent(event);
}

void WafterRecommendationExplanationBlock::rebuild()
{
    if (!m_hasContent)
        return;
    const QString title = tr("Why this change helps");
    m_title->setText(title);
    // Old cards go first; otherwise each language change would add the same items once more.
    clearCardLayout(m_cardsLayout);
    QStringList description{title};
    for (const HookbaitExplanationItem &item : std::as_const(m_set.items)) {
        auto *card = new HookbaitExplanationCard(this);
        card->setItem(item);
        // The card is asked only after setItem() has filled it. An empty one is deleted here,
        // before it reaches the layout or the description.
        if (!card->hasVisibleContent()) {
            card->hide();
            card->setParent(nullptr);
            delete card;
            continue;
        }
        m_cardsLayout->addWidget(card);
        // Collects the texts behind the title, so that the surrounding recommendation card can
        // include the whole block in its own description.
        description << card->accessibleName() << card->accessibleDescription();
    }
    setAccessibleName(title);
    setAccessibleDescription(description.join(QLatin1Char(' ')));
}
