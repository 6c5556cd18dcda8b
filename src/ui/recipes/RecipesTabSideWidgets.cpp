#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/NotesEditorDialog.h"
#include "workbench/recipes/RecipeWorkbench.h"

// ---------------------------------------------------------------------------
// Notes

void RecipesTab::openNotesEditor()
{
    if (selectedRecipeRow() < 0) {
        prompts.message(1, tr("Recipe Notes"), tr("Please select a recipe first"));
        return;
    }
    const RecipeVersion *version = currentVersion();
    if (!version)
        return;

    const QString shownNotes = RecipeWorkbench::shownNotes(*version);
    NotesEditorDialog dialog(RecipeWorkbench::shownName(*version), shownNotes, this);
    // A read-only version's notes are shown but cannot be saved, instead of being dropped after Save.
    if (isViewingHistoricalVersion())
        dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::HistoricalVersion);
    else if (activeVersionEditingBlocked())
        dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::LockedVersion);
    if (dialog.exec() != QDialog::Accepted || dialog.isReadOnly() || activeVersionEditingBlocked())
        return;
    // Saved unchanged, a showcase's notes in the interface language are not the user's own.
    if (dialog.notesText() == shownNotes)
        return;
    editAccepted(m_workbench->editor().setNotes(dialog.notesText()));
}
