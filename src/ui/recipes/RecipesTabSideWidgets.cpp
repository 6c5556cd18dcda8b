#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "ui/recipes/RecipeDiagnosticsStrip.h"

#include "core/AppSettings.h"
#include "ui/diagnosis/RecipeWarningDialog.h"
#include "ui/recipes/NotesEditorDialog.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

// ---------------------------------------------------------------------------
// Notes and the character request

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

// ---------------------------------------------------------------------------
// Detailed diagnostics

void RecipesTab::openDetailedDiagnostics()
{
    if (detailedDiagnosticsOpen || (analysisPane->diagnosticsStrip() && !analysisPane->diagnosticsStrip()->reportAvailable()))
        return;
    detailedDiagnosticsOpen = true;
    flushPendingRecipeRefresh();
    // The report is built only on request; one for the shown revision is reused.
    if (shownState()->quickReportRevision != m_workbench->revision() || shownState()->quickReport.trimmed().isEmpty())
        runRecipeDisplayRefresh(RefreshDiagnosticsView, QStringLiteral("diagnostics_view"));
    // A handle of its own: the dialog shows this refresh's findings and report whatever happens meanwhile.
    const RecipeDisplayState state = shownState();
    if (state->warnings.findings.isEmpty() && state->quickReport.trimmed().isEmpty()) {
        detailedDiagnosticsOpen = false;
        return;
    }
    RecipeWarningDialog dialog(state->warnings, this, state->quickReport);
    dialog.exec();
    detailedDiagnosticsOpen = false;
}
