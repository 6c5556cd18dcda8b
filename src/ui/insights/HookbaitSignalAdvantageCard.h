#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"

#include "ui/insights/HookbaitCardBase.h"

class QLabel;
class QWidget;

/**
 * The comparison of the hook bait's biological signal with a selected feeding
 * boilie: status, advantage index, confidence and one line per compared group,
 * or an inactive or blocked notice. The section decides whether it is visible.
 */
class HookbaitSignalAdvantageCard : public HookbaitCardBase
{
    Q_OBJECT

public:
    /** A new card is inactive: intro and hint shown. */
    explicit HookbaitSignalAdvantageCard(QWidget *parent = nullptr);
    ~HookbaitSignalAdvantageCard() override;

    /** Stores the view and shows the comparison, the blocked notice or the inactive texts. */
    void setView(const HookbaitSignalAdvantageView &view);
    /** Forgets the view: inactive. */
    void clear();

    /** A listed key's text, translated; any other key unchanged. */
    static QString textForKey(const QString &key);
    /** The index with one decimal, "+" in front when above zero. */
    static QString formatSignedIndex(double index);

private:
    void rebuildDetailRows() override;
    /** Sets the texts of the current state, then shows exactly that state's widgets. */
    void refreshTexts() override;
    void refreshStateTexts();
    void applyStateVisibility();

    HookbaitSignalAdvantageView m_view;
    bool m_hasPresentation = false;
    bool m_blocked = false;

    QLabel *m_title = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_blockedNotice = nullptr;
    QWidget *m_comparison = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_index = nullptr;
    QLabel *m_confidence = nullptr;
    QWidget *m_groups = nullptr;
    QLabel *m_mechanical = nullptr;
    QWidget *m_disclaimers = nullptr;
};
