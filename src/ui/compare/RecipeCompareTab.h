#pragma once

#include "workbench/compare/CompareWorkbench.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class ContentsLengthComboBox;
class HookbaitCompareSummaryWidget;
class IntelligentComparePanel;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QToolButton;
class QVBoxLayout;

/**
 * The "Compare" tab: two recipe versions side by side. It renders the
 * `CompareWorkbench`'s display state (the recipe and version lists, the
 * comparison's table, cards and panel) and forwards every choice to it; the
 * CSV, Excel and intelligent JSON exports ask it for their data. A hidden tab
 * computes nothing: the workbench rebuilds once when the tab is shown.
 */
class RecipeCompareTab : public QWidget
{
    Q_OBJECT

public:
    /** Renders `workbench` (not owned; it outlives the tab). */
    explicit RecipeCompareTab(CompareWorkbench *workbench, QWidget *parent = nullptr);
    ~RecipeCompareTab() override;

    CompareWorkbench &workbench() const { return *m_workbench; }
    /** Compares the chosen versions again and shows the result. */
    void refreshComparison();
    /** Tints the info and export icons; an invalid colour takes the palette's window text. */
    void updateIconColors(const QColor &colour);

    /** Shown, the page first renders a comparison that waited, while it is still hidden. */
    void setVisible(bool visible) override;
    /**
     * What the show would render, rendered now while the page is still hidden: for a page
     * about to show the first time, built across turns. The window hides the view again
     * (`CompareWorkbench::setViewVisible(false)`) when the page is not shown after all.
     */
    void presentBeforeFirstShow();
    /**
     * While the page is hidden: the recipe lists take the pushed versions' names now, so their
     * width is measured beside the window's thread while the rest of the page is built.
     */
    void fillRecipeListsBeforeFirstShow();

    void copyCsv();
    void saveCsv();
    void exportExcel();
    void exportIntelligentCompareJson();

signals:
    void compareInfoAcknowledged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    /** Shows the workbench's display state. */
    void render();
    void renderLists(const CompareDisplayState &state);
    /** Fills a recipe list with `shownNames` unless it holds them already. */
    void fillRecipeList(ContentsLengthComboBox *recipeList, const QStringList &shownNames);
    /** Fills the side's lists; `shownNames` are the state's recipe names as the lists show them. */
    void renderSide(const QStringList &shownNames, const CompareSideState &side, ContentsLengthComboBox *recipeList,
                    QComboBox *versionList, QLabel *versionLabel);
    void clearComparison(const CompareDisplayState &state);
    void renderView(const RecipeCompareView &view);
    void fillTable(const RecipeCompareView &view);
    /** Brings the largest change into the table's middle; a hidden table waits until it shows. */
    void centreLargestChange();
    /** Keeps room for the names and every number column, so the table never scrolls sideways. */
    void fitTableWidth();
    /**
     * The explanation is a third column where the tab is wide enough for three; on a narrower
     * screen it goes under the performance card, so the metric table and the explanation's
     * words keep the width they need instead of being cut.
     */
    void placeExplanation();
    void showCompareInfo();
    void showCompareExplanation();
    void showPerformanceBreakdown();
    void fillGoalSelector();
    void selectGoalInSelector(const QString &goalId);

    CompareWorkbench *m_workbench = nullptr;
    QIcon m_addedIcon;
    QIcon m_removedIcon;
    /** The row of the largest change, to centre when the hidden table shows; −1 when none waits. */
    int m_largestRowToCentre = -1;

    // Widgets
    QLabel *m_title = nullptr;
    QHBoxLayout *m_columns = nullptr;
    QVBoxLayout *m_differencesColumn = nullptr;
    QWidget *m_explanationColumn = nullptr;
    QToolButton *m_infoButton = nullptr;
    ContentsLengthComboBox *m_leftRecipe = nullptr;
    ContentsLengthComboBox *m_rightRecipe = nullptr;
    QLabel *m_leftVersionLabel = nullptr;
    QLabel *m_rightVersionLabel = nullptr;
    QComboBox *m_leftVersion = nullptr;
    QComboBox *m_rightVersion = nullptr;
    QCheckBox *m_hideIdentical = nullptr;
    QCheckBox *m_showPercent = nullptr;
    QPushButton *m_copyCsv = nullptr;
    QPushButton *m_saveCsv = nullptr;
    QPushButton *m_exportExcel = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_explanationTitle = nullptr;
    QTextBrowser *m_explanation = nullptr;
    QLabel *m_goalLabel = nullptr;
    QComboBox *m_goalSelector = nullptr;
    QLabel *m_goalResult = nullptr;
    QLabel *m_characterTitle = nullptr;
    QLabel *m_characterBody = nullptr;
    QLabel *m_deltaSubtitle = nullptr;
    QLabel *m_insightDelta = nullptr;
    QLabel *m_crossTypeHeading = nullptr;
    QLabel *m_crossTypeNote = nullptr;
    QLabel *m_dataConfidence = nullptr;
    QLabel *m_scoreContext = nullptr;
    HookbaitCompareSummaryWidget *m_hookbait = nullptr;
    IntelligentComparePanel *m_panel = nullptr;
    QPushButton *m_viewExplanation = nullptr;
    QPushButton *m_viewBreakdown = nullptr;
    QList<QLabel *> m_totals;
    QLabel *m_summaryTitle = nullptr;
    QList<QLabel *> m_summaryLines;
    QLabel *m_severity = nullptr;
    QLabel *m_severityDetail = nullptr;
    QLabel *m_shiftTitle = nullptr;
    QLabel *m_dough = nullptr;
    QLabel *m_shelfLife = nullptr;
    QLabel *m_seasonal = nullptr;
    QLabel *m_optimizationTitle = nullptr;
    QLabel *m_impact = nullptr;
    QLabel *m_newWarnings = nullptr;
    QLabel *m_resolvedWarnings = nullptr;
    QLabel *m_newWarningsDetail = nullptr;
    QLabel *m_resolvedWarningsDetail = nullptr;
};
