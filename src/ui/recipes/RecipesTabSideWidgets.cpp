#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipesNavigationPanel.h"

#include "ui/recipes/RecipeDiagnosticsStrip.h"

#include "analysis/eggs/EggSourceEditorState.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/AppSettings.h"
#include "ui/diagnosis/RecipeWarningDialog.h"
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/HookbaitSetupWidget.h"
#include "ui/recipes/NotesEditorDialog.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

// ---------------------------------------------------------------------------
// Egg source

void RecipesTab::refreshEggSourceUi()
{
    if (!navigation->eggSourceWidget())
        return;
    const Recipe *recipe = currentRecipe();
    if (!currentVersion() || !recipe) {
        navigation->eggSourceWidget()->setEvaluation(EggSourceEditorState());
        return;
    }
    const bool readOnly = activeVersionEditingBlocked();
    navigation->eggSourceWidget()->setEvaluation(m_workbench->followShownEggSource(*recipe, readOnly));
}

// ---------------------------------------------------------------------------
// Hook-bait cards

void RecipesTab::refreshHookbaitSetupUi()
{
    if (!navigation->hookbaitSetupWidget())
        return;
    const Recipe *recipe = currentRecipe();
    const RecipeVersion *version = currentVersion();
    // Cards show only an analysis of the current revision; anything older would describe another recipe.
    const RecipeDisplayState state = shownState();
    const RecipeCompositionInsight *analysis = currentAnalysis();
    if (!recipe || !version || !analysis || state->revision != m_workbench->revision()) {
        navigation->hookbaitSetupWidget()->clear();
        if (analysisPane->hookbaitPerformanceSummary())
            analysisPane->hookbaitPerformanceSummary()->clear();
        return;
    }
    HookbaitSetupContext context;
    context.recipeLabel = recipe->name;
    context.versionLabel = QString::number(version->versionNumber);
    context.sourceRevision = QString::number(m_workbench->revision());
    context.targetSelected = version->referenceProfileSelection.hasSelection();
    context.selectedProfileId = version->referenceProfileSelection.profileId;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = analysis;
    const HookbaitSetupSnapshot snapshot = m_workbench->hookbaitPhysics(*recipe, context);
    navigation->hookbaitSetupWidget()->setSnapshot(snapshot);
    refreshHookbaitPerformanceUi(snapshot);
}

void RecipesTab::refreshHookbaitPerformanceUi(const HookbaitSetupSnapshot &snapshot)
{
    if (!analysisPane->hookbaitPerformanceSummary())
        return;
    if (!snapshot.isHookbait || !(snapshot.isPopup || snapshot.isWafter)) {
        analysisPane->hookbaitPerformanceSummary()->clear();
        return;
    }
    analysisPane->hookbaitPerformanceSummary()->setPresentation(
        m_workbench->hookbaitPerformance(snapshot, RecipeWorkbench::hookbaitTargetProfileKey(snapshot)));
}

// ---------------------------------------------------------------------------
// Goal profile line

void RecipesTab::refreshGoalProfileUi()
{
    if (!navigation->goalProfileLabel())
        return;
    const RecipeVersion *version = currentVersion();
    if (!version) {
        navigation->goalProfileLabel()->clear();
        navigation->goalProfileLabel()->hide();
        return;
    }
    const QString goalId = version->goalProfileId.trimmed();
    QString text = GoalProfile::title() + QStringLiteral(": ") + GoalProfile::displayLabel(goalId);
    if (isViewingHistoricalVersion())
        text += QStringLiteral(" — ") + GoalProfile::historicalNote();
    navigation->goalProfileLabel()->setText(text);
    navigation->goalProfileLabel()->show();

    QString tip = GoalProfile::selectorHelpText();
    if (!goalId.isEmpty() && !GoalProfile::isSelectableGoalId(goalId))
        tip += QLatin1Char('\n')
               + (GoalProfile::isKnownGoalId(goalId) ? GoalProfile::legacyTitle() : GoalProfile::unsupportedTitle());
    tip += QLatin1Char('\n') + tr("Edit Goal Profile in Insights. Preservation is a separate control.");
    navigation->goalProfileLabel()->setToolTip(tip);
}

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

void RecipesTab::emitRecipeCharacterDetailsRequest(bool focusCharacterChange)
{
    const RecipeVersion *version = currentVersion();
    emit viewRecipeCharacterDetailsRequested(currentRecipeId(),
                                             version ? QString::number(version->versionNumber) : QString(),
                                             focusCharacterChange);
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
