/*
 * Runs the step-by-step recipe builder for the Recipe Lab and brings a newly added family into
 * view. showGuidedLabBuilder switches to the Lab, creates a builder and runs the dialog on it,
 * passing help requests to a file-local function that fills an info panel. showAddedFamily works
 * on a family already appended to a workspace: it selects the last row and loads the active
 * version into the editor.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "ui/guided/GuidedBuilderDialog.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/theme/UiScale.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>

namespace {

/** "Guided Builder — How it works", over `parent` beside `anchor`; it deletes itself on closing. */
void showGuidedBuilderHelp(QWidget *parent, QWidget *anchor)
{
    auto *panel = new InfoPanel(parent);
    // A free function has no tr() of its own; going through RecipesTab keeps these texts in that
    // class's translation context.
    panel->setTitle(RecipesTab::tr("Guided Builder — How it works"));
    panel->setIntro({RecipesTab::tr("Guided Builder helps you create a boilie recipe step by step instead of starting from "
                        "an empty mix.")});
    panel->addSection(
        RecipesTab::tr("Main design choices"),
        RecipesTab::tr("• Bait type — choose whether you are building a boilie, popup or wafter.\n• Purpose — select the "
           "fishing goal, such as attraction, nutrition, structure or shelf stability.\n• Base structure — build "
           "the dry mix from protein sources, binders, cereals, birdfoods, soluble attractors and additives.\n• "
           "Liquids and eggs — balance hydration, liquid attraction and rolling behaviour.\n• Review — check the "
           "suggested recipe before saving or analysing it."));
    panel->addSection(RecipesTab::tr("Your bait knowledge"),
                      RecipesTab::tr("The builder is not meant to replace your own bait knowledge. It gives you a structured "
                         "starting point, then QVN analyses the recipe in Insights so you can understand how it "
                         "behaves."));
    panel->addSection(RecipesTab::tr("After using Guided Builder"),
                      RecipesTab::tr("Open the recipe in Insights to check:\n• Recipe Quality Index\n• Matrix openness\n• "
                         "Solubility and leakage\n• Digestibility\n• Structure and durability\n• Shelf-life "
                         "estimate where relevant\n• Optimization suggestions\n\nUse Guided Builder as a "
                         "starting point, then refine the recipe with Insights and your own fishing experience."));
    // Shown last, once the title, intro and all three sections are in place.
    panel->showNear(anchor);
}

} // namespace

void RecipesTab::showGuidedLabBuilder()
{
    if (m_selection.workspace() != RecipeWorkspace::RecipeLab)
        setMode(RecipeWorkspace::RecipeLab);
    // A fresh builder each time: the dialog opens on its first step with nothing chosen.
    const std::unique_ptr<GuidedBuilderWorkbench> builder = m_workbench->guidedHost().newBuilder();
    // Declared after the builder, so the dialog is destroyed first and the builder outlives it.
    GuidedBuilderDialog dialog(*builder, {UiScale::contentMargin(), UiScale::spacing()}, this);
    // Connected before exec(), which does not return until the dialog closes; help can therefore
    // be opened while the builder is running.
    connect(&dialog, &GuidedBuilderDialog::helpRequested, this,
            [this](QWidget *anchor) { showGuidedBuilderHelp(this, anchor); });
    dialog.exec();
}

// Expects the family to be the last one in the workspace already, because the position is worked
// out from the list's size and not passed in.
void RecipesTab::showAddedFamily(RecipeWorkspace workspace)
{
    // The workspace is switched first, as the refresh, the row selection and the load below all
    // act on the one being shown.
    if (m_selection.workspace() != workspace)
        setMode(workspace);
    // Four families give index 3; an empty workspace gives -1, and the row count check below then
    // guards the selection.
    refreshRecipeList(int(m_selection.familiesOf(workspace).size()) - 1);
    if (navigation->recipeList() && navigation->recipeList()->rowCount() > 0) {
        selectRecipeRow(navigation->recipeList()->rowCount() - 1);
        // The active version is selected before the load, so the editor does not open on a version
        // left from an earlier selection.
        if (m_selection.family())
            m_selection.selectActiveVersion();
        loadRecipeToEditor(true);
    }
}
