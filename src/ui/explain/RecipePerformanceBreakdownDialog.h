#pragma once

#include "analysis/results/RecipePerformanceBreakdown.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QDialogButtonBox;

/**
 * "Recipe Performance Breakdown": how the quality score of one analysed recipe
 * is made up, optionally followed by the before/after table of the last
 * quality change; and, through `showCompare`, the breakdowns of two recipes
 * one above the other. Read-only copies of the records. GUI thread only.
 */
class RecipePerformanceBreakdownDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipePerformanceBreakdownDialog(QWidget *parent = nullptr);
    ~RecipePerformanceBreakdownDialog() override;

    /**
     * Brings the text and the "Show all" button in line with the copies: an
     * invalid breakdown shows only its message; otherwise the report, then the
     * change table when a valid change was given.
     */
    void refresh();

    /**
     * Shows `breakdown` modally on `parent`. A valid `change` adds its table,
     * with the breakdowns' raw final scores on both sides (the change holds
     * those; a calibrated score on one side only would mix two scales).
     * `scores` feed the report's headline. With `onControlledAnalysis` the
     * "Analyze ingredient impact…" button closes the window and then calls it
     * once. Returns when the window is closed.
     */
    static void showBreakdown(QWidget *parent, const RecipePerformanceBreakdown &breakdown,
                              const std::optional<PerformanceBreakdownDelta> &change = std::nullopt,
                              const std::function<void()> &onControlledAnalysis = {},
                              const std::optional<BreakdownDisplayScores> &scores = std::nullopt);

    /**
     * Shows the breakdowns of two recipes one above the other ("Recipe
     * Performance Compare"), with the change from A to B and the recipe-type
     * notes when the bait types differ. Missing display scores count as
     * unavailable; a side's headline is its display quality score when
     * available, else its final score.
     */
    static void showCompare(QWidget *parent, const RecipePerformanceBreakdown &a, const RecipePerformanceBreakdown &b,
                            const std::function<void()> &onControlledAnalysis = {},
                            const std::optional<BreakdownDisplayScores> &scoresA = std::nullopt,
                            const std::optional<BreakdownDisplayScores> &scoresB = std::nullopt);

    /** The compare window's text; empty score records count as unavailable. */
    static QString compareText(const RecipePerformanceBreakdown &a, const RecipePerformanceBreakdown &b,
                               const BreakdownDisplayScores &scoresA, const BreakdownDisplayScores &scoresB);

signals:
    /** "Analyze ingredient impact…" was clicked. */
    void controlledAnalysisRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RecipePerformanceBreakdown m_breakdown;
    BreakdownDisplayScores m_scores;
    PerformanceBreakdownDelta m_change;
    bool m_hasChange = false;
    bool m_showAll = false;
    QPlainTextEdit *m_view = nullptr;
    QPushButton *m_impactButton = nullptr;
    QPushButton *m_showAllButton = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
