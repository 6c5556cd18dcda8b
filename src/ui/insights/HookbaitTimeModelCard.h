#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"

#include "ui/insights/HookbaitCardBase.h"

class QLabel;

/**
 * How the hook bait is expected to behave over a soak: one framed column per
 * immersion checkpoint with surface, core, retention, release, remaining
 * signal and suitability, above the time model's disclaimers.
 */
class HookbaitTimeModelCard : public HookbaitCardBase
{
    Q_OBJECT

public:
    /** A new card is hidden and empty. */
    explicit HookbaitTimeModelCard(QWidget *parent = nullptr);
    ~HookbaitTimeModelCard() override;

    /** Copies the view, shows the card exactly when it is available and rebuilds columns and texts. */
    void setView(const HookbaitTimeView &view);
    /** Forgets the view, removes every column and bullet and hides the card. */
    void clear();

    /** A listed key's text, translated; any other text unchanged. */
    static QString textForKey(const QString &key);

private:
    void rebuildDetailRows() override;
    void refreshTexts() override;

    bool m_hasPresentation = false;
    HookbaitTimeView m_view;

    QLabel *m_title = nullptr;
    QLabel *m_availability = nullptr;
    QLabel *m_confidence = nullptr;
    QLabel *m_initial = nullptr;
    QWidget *m_checkpoints = nullptr;
    QLabel *m_disclaimerHeader = nullptr;
    QWidget *m_disclaimers = nullptr;
};
