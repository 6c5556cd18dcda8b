#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"

#include <QFrame>

class HookbaitExplanationSection;
class QLabel;
class WafterDevelopmentRecommendationCard;

/**
 * One target profile's development path: readiness now and at best, gates
 * passed now and projected, why nothing is recommended (with its explanation)
 * or up to three recommendation cards.
 */
class WafterDevelopmentPathCard : public QFrame
{
    Q_OBJECT

public:
    /** The number of recommendations a path card shows; later ones are left out. */
    static constexpr int kShownRecommendations = 3;

    /** A card for profile kind 0 (Balanced) or 1 (HNV); empty, hidden and disabled. */
    explicit WafterDevelopmentPathCard(int profileKind, QWidget *parent = nullptr);
    ~WafterDevelopmentPathCard() override;

    /** Copies the path, shows and enables the card and fills it. */
    void setPath(const WafterDevelopmentPath &path);
    /** Back to an empty path of this card's kind, hidden and disabled. */
    void clear();

    /** "Insufficient evidence" … "Aligned" for readiness 0 to 3, else "Unknown". */
    static QString readinessText(int readiness);

    WafterDevelopmentRecommendationCard *recommendationCard(int index) const { return m_cards[index]; }
    HookbaitExplanationSection *emptyExplanation() const { return m_explanation; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    int m_profileKind = 0;
    WafterDevelopmentPath m_path;
    bool m_hasPath = false;
    QLabel *m_title = nullptr;
    QLabel *m_readiness = nullptr;
    QLabel *m_emptyState = nullptr;
    HookbaitExplanationSection *m_explanation = nullptr;
    WafterDevelopmentRecommendationCard *m_cards[kShownRecommendations] = {};
};
