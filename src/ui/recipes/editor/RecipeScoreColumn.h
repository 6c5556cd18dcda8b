#pragma once

#include <QWidget>

class MetricStatusIndicator;
class QLabel;
class QProgressBar;
class RecipeDisplayState;

/**
 * The editor's score block: the recipe quality headline (indicator, bar,
 * descriptor), the rolling dough's workability beside it, and the data
 * confidence of the shown recipe, with the note that a boilie rolled with
 * water instead of eggs scores differently.
 */
class RecipeScoreColumn : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeScoreColumn(QWidget *parent);

    /** Shows the score and confidence of `state`'s recipe. */
    void showState(const RecipeDisplayState &state);
    /** No recipe: no score and no confidence; `lab` names the missing Lab recipe. */
    void showEmpty(bool lab);
    /** The titles and tool tips in the interface language (the feeding-bait descriptor). */
    void retranslate();

private:
    QLabel *m_qualityTitle = nullptr;
    MetricStatusIndicator *m_qualityIndicator = nullptr;
    QProgressBar *m_qualityBar = nullptr;
    QLabel *m_qualityValue = nullptr;
    QLabel *m_qualityDescriptor = nullptr;
    QLabel *m_doughNote = nullptr;
    QLabel *m_confidenceTitle = nullptr;
    MetricStatusIndicator *m_confidenceIndicator = nullptr;
    QLabel *m_confidenceLabel = nullptr;
    QLabel *m_waterInsteadOfEggsNote = nullptr;
};
