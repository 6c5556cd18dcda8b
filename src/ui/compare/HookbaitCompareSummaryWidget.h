#pragma once

#include "analysis/hookbait/HookbaitComparePresentation.h"

#include <QWidget>

class QFrame;
class QLabel;

/**
 * The compare tab's hook-bait card: one line per recipe (type, lift, buoyancy,
 * confidence, evidence, target status) and the note on how their targets
 * relate. Hidden while neither recipe is a hook bait. Keeps a copy of the
 * last presentation so a language change can rebuild the lines.
 */
class HookbaitCompareSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HookbaitCompareSummaryWidget(QWidget *parent = nullptr);

    /** Stores the presentation; shows the card when it is applicable, else hides it. */
    void setSummary(const HookbaitComparePresentation &summary);
    /** Back to the empty, hidden card. */
    void clear();

    /** The last presentation passed in. */
    const HookbaitComparePresentation &summary() const { return m_summary; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshTexts();
    void retranslate();
    void applyCardStyle();

    bool m_shown = false;
    HookbaitComparePresentation m_summary;
    QFrame *m_card = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_left = nullptr;
    QLabel *m_right = nullptr;
    QLabel *m_note = nullptr;
};
