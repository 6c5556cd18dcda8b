#pragma once

#include "analysis/character/RecipeCharacterDescription.h"

#include <QObject>

#include <functional>
#include <optional>

class RecipeWorkbench;
class RecipesAnalysisPane;
class RecipesEditorPanel;
class RecipesNavigationPanel;
struct HookbaitSetupSnapshot;
struct Recipe;

/**
 * The cards beside the editor that describe the shown version: the egg
 * source, the hook-bait setup and performance, the goal profile line, the
 * character card and the knowledge of the table's current line. Each is
 * drawn from what the workbench keeps for the selection; the cards that need
 * an analysis show only one of the current revision. Object name
 * "recipeSideCards".
 */
class RecipeSideCards : public QObject
{
    Q_OBJECT

public:
    /** What the tab shows: the version as a recipe (null without one). */
    struct Shown
    {
        std::function<const Recipe *()> recipe;
        /** True while start-up fills the stores: a change of the data the character is told from waits. */
        std::function<bool()> deferred;
    };

    /** Over `workbench` (not owned, outlives the cards), drawing into the panes' widgets (not owned). */
    RecipeSideCards(RecipeWorkbench *workbench, Shown shown, RecipesNavigationPanel *navigation,
                    RecipesEditorPanel *editor, RecipesAnalysisPane *analysis, QObject *parent);

    /** The egg widget's evaluation; an editable version also takes the inferred mode and the review flag. */
    void refreshEggSource();
    /** Hook-bait cards from the cached analysis of the current revision; cleared without one. */
    void refreshHookbaitSetup();
    /** The performance card for a pop-up or wafter snapshot, with its reference target; cleared otherwise. */
    void refreshHookbaitPerformance(const HookbaitSetupSnapshot &snapshot);
    /** The goal profile line and its tool tip; hidden without a current version. */
    void refreshGoalProfile();
    /** The character card with the change from the version numbered just below; an overtaken refresh leaves it. */
    void refreshCharacter();
    /**
     * The shown recipe's character (with its lanes and evidence for `includeDetails`);
     * empty when an edit overtook it.
     */
    std::optional<RecipeCharacterDescription> describeCharacter(bool includeDetails);
    /** Catalog or inventory data changed: the profile cache empties, the recipe is described again. */
    void characterDataChanged();
    /** Shows the knowledge of the current table line's ingredient, or clears the panel. */
    void refreshIngredientKnowledge();

signals:
    /**
     * The character card asked for the shown version's character (`focusCharacterChange`:
     * its change from the version before), by recipe id and version number.
     */
    void characterDetailsRequested(const QString &recipeId, const QString &recipeVersionId, bool focusCharacterChange);

private:
    /** `characterDetailsRequested` for the shown version. */
    void requestCharacterDetails(bool focusCharacterChange);

    RecipeWorkbench *m_workbench = nullptr;
    Shown m_shown;
    RecipesNavigationPanel *m_navigation = nullptr;
    RecipesEditorPanel *m_editor = nullptr;
    RecipesAnalysisPane *m_analysis = nullptr;
};
