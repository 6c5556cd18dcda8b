#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

/** "Why this change helps": the explanation items of one wafter development recommendation. */
class WafterRecommendationExplanationBlock : public QFrame
{
    Q_OBJECT

public:
    /** A new block is empty and hidden. */
    explicit WafterRecommendationExplanationBlock(QWidget *parent = nullptr);
    ~WafterRecommendationExplanationBlock() override;

    /** Forgets the set, deletes every card and hides the block. */
    void clear();
    /**
     * Shows the set when it is applicable with items, keeping only cards with
     * content (the title stays even when none has); otherwise clears.
     */
    void setExplanationResult(const HookbaitExplanationSet &set);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();

    HookbaitExplanationSet m_set;
    bool m_hasContent = false;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
};
