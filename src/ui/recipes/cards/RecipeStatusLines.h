#pragma once

#include "workbench/recipes/display/RecipeRefreshContext.h"

#include <QObject>

#include <functional>

class RecipeInformationLayout;
class RecipeWorkbench;
class RecipesAnalysisPane;
class RecipesEditorPanel;
struct Recipe;
struct RecipeCompositionInsight;

/**
 * The status lines of the shown recipe: the Base Mix total beside the amount
 * switch (with how far the dry lines are from a kilogram), the dry-mix
 * nutrition, the diagnostics strip's status and report availability, and the
 * hydration slider. The figures come from the workbench; the lines word and
 * colour them. Object name "recipeStatusLines".
 */
class RecipeStatusLines : public QObject
{
    Q_OBJECT

public:
    /** What the tab shows: the version as a recipe (null without one) and the context it is refreshed with. */
    struct Shown
    {
        std::function<const Recipe *()> recipe;
        std::function<RecipeRefreshContext()> context;
        /** Runs the refresh still pending, then builds the quick report when the kept one is stale or empty. */
        std::function<void()> bringReportUpToDate;
    };

    /**
     * Over `workbench` (not owned, outlives the lines), writing into the panes'
     * widgets (not owned) and re-laying the information block through `layout`.
     */
    RecipeStatusLines(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                      RecipesAnalysisPane *analysis, RecipeInformationLayout *layout, QObject *parent);

    /** Builds the warning list of `recipe` (which need not be the shown one) and shows the diagnostics status. */
    void rebuildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight);
    /** The diagnostics strip's status line from the kept warnings, and the report's availability. */
    void showWarnings();
    /** The diagnostics strip's report availability and the diagnosis panel's, with `reason` while unavailable. */
    void setReportAvailability(bool available, const QString &reason);
    /**
     * Every finding with the quick report, brought up to date, in a modal window;
     * nothing while the report is unavailable or the window is already open.
     */
    void openReport();
    /** The dry-mix nutrition and its coverage, stored into the open version when it is editable. */
    void showNutrition();
    /** The Base Mix total beside the amount switch, with the normalisation note. */
    void showBaseMix();
    /** Hydration percent of the shown recipe with its own extra water; 0 without dry mass. */
    double hydrationPercent() const;
    /** Puts the hydration slider (40..80) and its label at the shown hydration. */
    void syncHydrationSlider();
    /** Enables the hydration slider and presets for an editable recipe with dry mass. */
    void updateHydrationControls();

private:
    RecipeWorkbench *m_workbench = nullptr;
    Shown m_shown;
    RecipesEditorPanel *m_editor = nullptr;
    RecipesAnalysisPane *m_analysis = nullptr;
    RecipeInformationLayout *m_layout = nullptr;
    /** Set while the report window is open: a second request is ignored. */
    bool m_reportOpen = false;
};
