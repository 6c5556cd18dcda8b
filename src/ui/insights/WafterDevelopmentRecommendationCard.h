#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"

#include <QFrame>
#include <QString>

class QLabel;
class WafterRecommendationExplanationBlock;

/**
 * One wafter development recommendation of the boilie-to-wafter advisor:
 * priority, goal, reasons and ingredient operations, projected readiness and
 * performance, what is preserved, limitations and why the change helps.
 * Read only: nothing here changes the recipe.
 */
class WafterDevelopmentRecommendationCard : public QFrame
{
    Q_OBJECT

public:
    /** A new card is empty, hidden and disabled. */
    explicit WafterDevelopmentRecommendationCard(QWidget *parent = nullptr);
    ~WafterDevelopmentRecommendationCard() override;

    /** Copies the recommendation, shows and enables the card and fills it. */
    void setRecommendation(const WafterDevelopmentRecommendation &recommendation);
    /** Back to the default recommendation, labels and block emptied, hidden and disabled. */
    void clear();

    /**
     * The translated text of an advisor key (goal, priority, availability,
     * review operation, notes, limitation and reason codes), compared exactly;
     * any other key gives "Additional analytical limitation".
     */
    static QString textForKey(const QString &key);
    /** One operation as a line, e.g. "Increase Fishmeal by +12.5 g/kg (In inventory)". */
    static QString operationText(const WafterFormulationOperation &operation);
    /** "Insufficient evidence" … "Aligned" for readiness 0 to 3, else "Unknown". */
    static QString readinessText(int readiness);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    WafterDevelopmentRecommendation m_recommendation;
    bool m_hasRecommendation = false;
    QLabel *m_title = nullptr;
    QLabel *m_goal = nullptr;
    QLabel *m_operations = nullptr;
    QLabel *m_readiness = nullptr;
    QLabel *m_preservation = nullptr;
    QLabel *m_limitations = nullptr;
    WafterRecommendationExplanationBlock *m_explanation = nullptr;
};
