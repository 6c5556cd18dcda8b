#include "ui/recipes/navigation/RecipeVersionDialogs.h"

#include "analysis/results/InsightConfig.h"
#include "ui/advisor/ControlledIngredientImpactDialog.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/navigation/NotesEditorDialog.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QCoreApplication>
#include <QTableView>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct DialogText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeVersionDialogs)
};

} // namespace

RecipeVersionDialogs::RecipeVersionDialogs(RecipeWorkbench *workbench, Shown shown, RecipesEditorPanel *editor,
                                           const RecipesTabPrompts *prompts, QWidget *view)
    : QObject(view)
    , m_workbench(workbench)
    , m_shown(std::move(shown))
    , m_editor(editor)
    , m_prompts(prompts)
    , m_view(view)
{
    setObjectName(QStringLiteral("recipeVersionDialogs"));
}

void RecipeVersionDialogs::openImpact(ControlledImpactMode mode, const QString &preselectIngredientId)
{
    const Recipe *current = m_shown.recipe();
    if (!current)
        return;
    const Recipe recipe = *current;

    QString preselect = preselectIngredientId;
    if (preselect.isEmpty() && m_editor->recipeTable()) {
        const RecipeVersion *version = m_workbench->selection().version();
        const int row = m_editor->recipeTable()->currentIndex().row();
        if (version && row >= 0 && row < version->items.size())
            preselect = version->items.at(row).ingredientId.trimmed();
    }

    const InsightConfig config = m_workbench->figures().buildControlledImpactRequest(recipe);
    const RecipeCompositionInsight insight = m_workbench->figures().analyzeUncached(recipe, config);

    ControlledIngredientImpactDialog::execForRecipe(
        m_view, recipe, insight, m_workbench->inventoryRows(), config, m_workbench->catalog(), -1, preselect, mode,
        [this](int, const Recipe &applied) { applyImpactResult(applied); });
}

bool RecipeVersionDialogs::applyImpactResult(const Recipe &applied)
{
    if (!m_workbench->selection().version())
        return false;
    // The dialog ran on what is shown; a locked or historical version must not change under it.
    if (m_workbench->selection().editingBlocked()) {
        const QString message = m_workbench->selection().inspectingHistoricalVersion()
            ? DialogText::tr("This is a historical version and is read-only. Return to the current version to apply changes.")
            : DialogText::tr("This version is locked (production-approved) and is read-only. Unlock it to apply changes.");
        if (m_prompts->message)
            m_prompts->message(0, DialogText::tr("Read-only Version"), message);
        return false;
    }

    // The undo of an earlier improvement would put back a dough from before this one.
    m_workbench->editor().clearImprovementUndo();
    // An edit of the current version like any other: stamped, and the tab draws it as the workbench says.
    return m_shown.accepted(m_workbench->setShownDough(applied.items, applied.eggsPerKg, applied.extraWaterMlPerKg));
}

void RecipeVersionDialogs::editNotes()
{
    if (!m_shown.familyPicked()) {
        m_prompts->message(1, DialogText::tr("Recipe Notes"), DialogText::tr("Please select a recipe first"));
        return;
    }
    const RecipeVersion *version = m_workbench->selection().version();
    if (!version)
        return;

    const QString shownNotes = RecipeWorkbench::shownNotes(*version);
    NotesEditorDialog dialog(RecipeWorkbench::shownName(*version), shownNotes, m_view);
    // A read-only version's notes are shown but cannot be saved, instead of being dropped after Save.
    if (m_workbench->selection().inspectingHistoricalVersion())
        dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::HistoricalVersion);
    else if (m_workbench->selection().editingBlocked())
        dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::LockedVersion);
    if (dialog.exec() != QDialog::Accepted || dialog.isReadOnly() || m_workbench->selection().editingBlocked())
        return;
    // Saved unchanged, a showcase's notes in the interface language are not the user's own.
    if (dialog.notesText() == shownNotes)
        return;
    m_shown.accepted(m_workbench->editor().setNotes(dialog.notesText()));
}
