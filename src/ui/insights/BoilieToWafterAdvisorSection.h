#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"

#include <QFrame>

class QLabel;
class WafterDevelopmentPathCard;

/**
 * "Wafter Development Advisor": availability and confidence, blockers, the
 * Balanced and HNV development paths (side by side, stacked below 720 px)
 * and a footnote that nothing was changed.
 */
class BoilieToWafterAdvisorSection : public QFrame
{
    Q_OBJECT

public:
    /** A new section is empty, hidden and disabled. */
    explicit BoilieToWafterAdvisorSection(QWidget *parent = nullptr);
    ~BoilieToWafterAdvisorSection() override;

    /** Shows an advice that ran and is applicable; any other advice clears the section. */
    void setAdvice(const BoilieToWafterAdvice &advice);
    /** Back to the default advice, both paths cleared, hidden and disabled. */
    void clear();

    /** True while the two path cards sit side by side. */
    bool isWideLayout() const;
    WafterDevelopmentPathCard *balancedCard() const { return m_balanced; }
    WafterDevelopmentPathCard *hnvCard() const { return m_hnv; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateResponsiveLayout();

    BoilieToWafterAdvice m_advice;
    bool m_hasAdvice = false;
    QLabel *m_title = nullptr;
    QLabel *m_availability = nullptr;
    QLabel *m_blockers = nullptr;
    QLabel *m_footnote = nullptr;
    QWidget *m_cards = nullptr;
    WafterDevelopmentPathCard *m_balanced = nullptr;
    WafterDevelopmentPathCard *m_hnv = nullptr;
};
