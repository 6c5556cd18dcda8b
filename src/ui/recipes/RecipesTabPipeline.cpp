/*
 * Refreshes what the tab shows for the current recipe, in stages chosen by flags. Batch totals
 * come first and can be the whole job; otherwise the workbench analyses a copy of the recipe and
 * returns one display state, from which the panes are drawn. The workbench's revision is noted at
 * the start and compared again later, so results of an outdated recipe are not drawn or recorded
 * as shown. Without a recipe, the panes are put into their empty state instead. Start-up holds
 * back the improvement advice until its flag is cleared.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/recipes/water/RecipeLiquidJar.h"

#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/improvements/RecipeImprovementBar.h"

#include "ui/recipes/cards/RecipeSideCards.h"

#include "ui/recipes/cards/RecipesAnalysisPane.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/water/RecipeBatchPanel.h"

#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"
#include "ui/recipes/cards/RecipeInformationPanel.h"

#include "core/CurrencyFormat.h"

#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/metrics/MetricStatus.h"
#include "presentation/diagnosis/CriticalPointsPresentation.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/editor/RecipeScoreColumn.h"
#include "workbench/recipes/figures/RecipeBatchTotals.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Blocked editing changes only this text; the suggestions can still be opened and read.
QString improveTip(bool editingBlocked)
{
    return editingBlocked
        ? RecipesTab::tr("Review suggested recipe adjustments. Applying changes requires an unlocked version or a "
                         "new version.")
        : RecipesTab::tr("Review suggested recipe adjustments before applying any change.");
}

} // namespace

void RecipesTab::updateRecipeDisplay()
{
    runRecipeDisplayRefresh(RefreshFull, QStringLiteral("updateRecipeDisplay"));
}

// Shorthand for a full refresh under the caller's own reason, which ends up in the trace.
void RecipesTab::runRecipeDisplayRefresh(const QString &reason)
{
    runRecipeDisplayRefresh(RefreshFull, reason);
}

// The flags decide how far this goes. Flags without a bit of `RefreshDeferredMask` end after the
// batch stage; the others go on to the analysis and draw the panes whose flags are set. The score,
// moisture, nutrition and contribution panes are drawn whichever of those flags brought it there.
void RecipesTab::runRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    // Everything below is measured against this number. If the workbench moves on during the
    // refresh, the two differ and the result counts as outdated.
    const quint64 revision = m_workbench->revision();
    QElapsedTimer clock;
    clock.start();
    RecipesRefreshTrace trace = refreshRecord.begin(reason, revision, int(flags));
    const GuiFreezeAuditScope refreshScope(
        QStringLiteral("RecipesTab::runRecipeDisplayRefresh"),
        RecipesRefreshRecorder::scopeFields(reason, m_selection.recipe(), revision, isVisible()));
    // Any change away from the improved recipe ends the offer to undo it.
    improvementBar->refresh();
    const Recipe *current = m_selection.recipe();
    if (!current) {
        // The workbench is told as well, with a null recipe, before the panes are emptied.
        m_workbench->refresh(nullptr, flags, reason, refreshContext());
        showEmptyRecipeDisplay();
        finishRefreshTrace(trace, clock, RecipesRefreshRecorder::End::Empty);
        return;
    }
    // These figures are per kilogram; scaling to the batch happens in `runBatchStage`.
    const RecipeMassTotals totals = m_workbench->figures().shownMassTotals();
    const double dry = totals.dry_gPerKg;
    const double nonDry = totals.nonDry_gPerKg;
    const double eggLiquid = m_workbench->figures().eggLiquidMlPerKg(*current);

    if (flags & (RefreshBatchTotals | RefreshBatchLabels)) {
        QElapsedTimer stage;
        stage.start();
        // Runs ahead of the analysis, so totals and base mix are up to date even when the refresh
        // ends right after this.
        runBatchStage(*current, dry, nonDry, eggLiquid);
        statusLines->showBaseMix();
        recordRefreshStageTiming(trace, QStringLiteral("batchScaling"), stage.elapsed());
    }
    if (!(flags & RefreshDeferredMask)) {
        finishRefreshTrace(trace, clock, RecipesRefreshRecorder::End::BatchOnly);
        return;
    }

    // The workbench works on its own copy: `RecipeWorkspaceSelection::recipe` rebuilds the kept object on every call.
    const Recipe copy = *current;
    QJsonObject analyzeFields;
    QString sourceClass;
    // The fields are gathered only while auditing is on, which spares normal refreshes the work.
    if (GuiFreezeAudit::isEnabled()) {
        analyzeFields.insert(QStringLiteral("recipe"), copy.name);
        // This call also fills `sourceClass`, so it has to stand before the insert that uses it.
        analyzeFields.insert(QStringLiteral("isBuiltInShowcase"),
                             RecipesRefreshRecorder::sourceIsBuiltIn(m_selection.family(), &sourceClass));
        analyzeFields.insert(QStringLiteral("sourceClass"), sourceClass);
        analyzeFields.insert(QStringLiteral("itemCount"), int(copy.items.size()));
        // JSON has no unsigned 64-bit number; a double holds whole numbers exactly up to 2^53.
        analyzeFields.insert(QStringLiteral("revision"), double(revision));
    }
    QElapsedTimer analyzeClock;
    analyzeClock.start();
    GuiFreezeAuditScope analyzeScope(QStringLiteral("RecipesTab::analyzeComposition+contribution"), analyzeFields);
    // Building the context asks the selection for its recipe again, so from here on `copy` is used
    // and `current` is not.
    const RecipeRefreshContext context = refreshContext();
    const RecipeDisplayState state = m_workbench->refresh(&copy, flags, reason, context);
    analyzeScope.insert(QStringLiteral("reused"), m_workbench->counters().lastRefreshReused);
    analyzeScope.insert(QStringLiteral("cacheClass"),
                        m_workbench->counters().lastRefreshReused ? QStringLiteral("kept_state") : QStringLiteral("analysed"));
    // Taken right after the workbench returns, so that drawing the panes is not counted as
    // analysis time.
    const qint64 analyzeMs = analyzeClock.elapsed();
    analyzeScope.insert(QStringLiteral("analyzeMs"), double(analyzeMs));
    recordRefreshStageTiming(trace, QStringLiteral("analyzeComposition"), analyzeMs);
    trace.analyzeCount = m_workbench->counters().analysisRuns;
    // The recipe changed while it was being analysed, say from revision 7 to 8. The state
    // describes 7, so no pane is drawn from it and `displayedRevision` keeps its value.
    if (m_workbench->revision() != revision)
        return;
    // The kept state handed out again: the panes already draw it.
    if (m_workbench->counters().lastRefreshReused && displayedRevision == revision) {
        // Reuse alone is not enough to stop here: a kept state that the panes have not yet drawn
        // for this revision still has to be drawn in full.
        finishRefreshTrace(trace, clock, RecipesRefreshRecorder::End::Full);
        return;
    }
    // A reference into `state`, which stays in scope until the method ends.
    const RecipeDisplayData &shown = *state;

    {
        const GuiFreezeAuditScope rebuildScope(QStringLiteral("RecipesTab::rebuildContributionPresentation"));
        // The rows are rebuilt before they are applied; the other way round, the column would show
        // the previous recipe's rows.
        effectColumn->rebuildShown();
        effectColumn->applyShown();
    }

    analysisPane->infoPanel()->showMoisture(shown.batchMoisture);
    analysisPane->infoPanel()->showRolling(shown.workability.effectiveHydrationPct, shown.hydrationLabel);

    liquidJar->updateAvailability();
    showScoreAndConfidence(state);

    if ((flags & RefreshFindings) && analysisPane->diagnosisPanel())
        analysisPane->diagnosisPanel()->applyMetricRows(shown.diagnosisRows);

    // A report counts as available with at least one finding or a quick report that is more than
    // white space. The text explains the opposite case and depends on whether a version is
    // selected.
    if (analysisPane->diagnosticsStrip() || analysisPane->diagnosisPanel())
        statusLines->setReportAvailability(!shown.warnings.findings.isEmpty() || !shown.quickReport.trimmed().isEmpty(),
                               m_selection.version() ? tr("No diagnostic detail is available for the current recipe.")
                                                : tr("Select a recipe to open detailed diagnostics."));
    statusLines->showNutrition();
    // Also writes the warnings status line over the summary.
    if (flags & (RefreshWarnings | RefreshBalance | RefreshAdvice | RefreshFindings)) {
        statusLines->showWarnings();
        trace.warnCount = m_workbench->counters().warningsBuilds;
    }

    if (flags & (RefreshAdvice | RefreshFindings)) {
        showImprovementAdvice(state);
        trace.adviceCount = m_workbench->counters().adviceBuilds;
    }

    if ((flags & RefreshFindings) && analysisPane->findingsHost()) {
        // Each panel is looked up and checked on its own, so one may be absent while the other is
        // still updated.
        if (auto *critical = analysisPane->findingsHost()->criticalPointsPanel())
            applyCriticalPointsPresentation(critical, buildCriticalPointsPresentation(shown.warnings));
        if (auto *suggested = analysisPane->findingsHost()->suggestedImprovementsPanel())
            applySuggestedImprovementsPresentation(
                suggested,
                buildSuggestedImprovementsPresentation(shown.advice, !m_selection.editingBlocked(),
                                                       shown.analysisKey, m_workbench->displayLanguage()));
        // Comes after both panels have their new content, so the layout is worked out for what
        // they now hold.
        analysisPane->findingsHost()->updateLayoutForWidth(analysisPane->findingsHost()->width());
    }
    liquidJar->follow(shown.baitKind, shown.liquidLoad_pct, shown.hasWeightingLine);

    // The side cards are refreshed only on request, as most of them do not follow from the state
    // drawn above.
    if (flags & RefreshSideWidgets) {
        sideCards->refreshEggSource();
        sideCards->refreshHookbaitSetup();
        sideCards->refreshGoalProfile();
        sideCards->refreshCharacter();
    }

    // Compared once more because drawing may itself raise the revision. If it went from 7 to 8
    // meanwhile, 8 must not be recorded as drawn, or the next refresh could be skipped as already
    // shown.
    if (m_workbench->revision() == revision)
        displayedRevision = revision;
    finishRefreshTrace(trace, clock, RecipesRefreshRecorder::End::Full);
}

// Shared by the empty, batch-only and full endings. It passes on the revision as it is now, next
// to the one the trace began with, so a change during the refresh can be seen.
void RecipesTab::finishRefreshTrace(RecipesRefreshTrace &trace, const QElapsedTimer &clock,
                                    RecipesRefreshRecorder::End end)
{
    refreshRecord.finish(trace, clock, end, m_workbench->revision(), m_selection.recipe(), m_selection.family());
}

// Collects what the workbench needs to know beyond the recipe itself. It is built anew for each
// refresh, because the inventory, the editing state and the batch scale can change between two of
// them.
RecipeRefreshContext RecipesTab::refreshContext() const
{
    RecipeRefreshContext context;
    context.revision = m_workbench->revision();
    context.hasVersion = m_selection.version() != nullptr;
    context.editingBlocked = m_selection.editingBlocked();
    context.startupHydrationInProgress = startupHydrationInProgress;
    context.batchScaleFactor = m_workbench->batchScaleFactor();
    // Without a recipe the inventory is not checked and those fields keep their defaults.
    if (const Recipe *recipe = std::as_const(m_selection).recipe()) {
        const Recipe copy = *recipe;
        // One call fills three fields: the result says whether the data is stale, and the two out
        // parameters receive the reason and whether ingredients are missing.
        context.inventoryStale =
            m_workbench->inventoryLink().evaluate(copy, &context.inventoryStaleReason, &context.hasMissingIngredients);
    }
    return context;
}

// `dry` and `nonDry` are grams per kilogram and `eggLiquid` millilitres per kilogram. The
// workbench turns them into batch totals; currency and precision affect only how these are shown.
void RecipesTab::runBatchStage(const Recipe &recipe, double dry, double nonDry, double eggLiquid)
{
    refreshRecord.noteBatchStage();
    const RecipeBatchTotals totals = m_workbench->batchTotals(recipe, dry, nonDry, eggLiquid);

    analysisPane->infoPanel()->showTotals(totals, m_workbench->settings().currency, m_workbench->settings().precision);
}

void RecipesTab::showScoreAndConfidence(const RecipeDisplayState &state)
{
    const RecipeDisplayData &shown = *state;
    // Where the quality status carries no value, the display score is recorded in its place: a
    // display score of 62 without a quality value is written as 62 twice.
    RecipesRefreshRecorder::writeScoreSource(shown.recipe, shown.insight, shown.baitKind, shown.displayScore,
                                             shown.qualityStatus.value.value_or(shown.displayScore));
    editor->scoreColumn()->showState(state);
}

// Sets whether the improvement preview can be opened, and the text for either case. It needs valid
// advice with at least one item; a locked version does not prevent it.
void RecipesTab::showImprovementAdvice(const RecipeDisplayState &state)
{
    const RecipeImprovementAdvice &advice = state->advice;
    if (startupHydrationInProgress) {
        // Start-up fills the stores; the advice waits for the first real refresh.
        analysisPane->diagnosticsStrip()->setImproveAvailability(false, QString(),
                                                 tr("No improvement preview is available for the current data."));
        return;
    }
    analysisPane->diagnosticsStrip()->setImproveAvailability(advice.valid && !advice.items.isEmpty(),
                                             improveTip(m_selection.editingBlocked()),
                                             m_selection.version() ? tr("No improvement preview is available for the current data.")
                                                              : tr("Select a recipe to review improvements."));
}

// Redraws the two findings panels from the state the workbench already holds, without a new
// analysis. This suits changes that leave the recipe alone but affect how the findings are
// presented.
void RecipesTab::applyRecipeFindingsPresentation()
{
    if (!analysisPane->findingsHost())
        return;
    // Having no version counts as not editable. The full refresh needs no such test, since it has
    // already returned when there is no recipe.
    const bool editable = m_selection.version() && !m_selection.editingBlocked();
    // A local copy of the handle, so both panels are drawn from the same state.
    const RecipeDisplayState state = shownState();
    if (auto *critical = analysisPane->findingsHost()->criticalPointsPanel())
        applyCriticalPointsPresentation(critical, buildCriticalPointsPresentation(state->warnings));
    if (auto *suggested = analysisPane->findingsHost()->suggestedImprovementsPanel())
        applySuggestedImprovementsPresentation(
            suggested, buildSuggestedImprovementsPresentation(state->advice, editable, QString(),
                                                              m_workbench->displayLanguage()));
}

// Counterpart of the drawing part of `runRecipeDisplayRefresh`: what is filled there from a state
// is reset here, so that nothing of the previous recipe stays visible.
void RecipesTab::showEmptyRecipeDisplay()
{
    editor->scoreColumn()->showEmpty(m_selection.workspace() == RecipeWorkspace::RecipeLab);
    analysisPane->infoPanel()->showEmpty();
    statusLines->showNutrition();
    statusLines->showBaseMix();
    // Without a recipe the jar has nothing to show: its simulation stops and it closes.
    liquidJar->follow(BaitType::Boilie, 0.0, false);
    // The liquid contribution is tied to a recipe, so its display is hidden along with the jar.
    if (analysisPane->batchPanel())
        analysisPane->batchPanel()->setLiquidContributionVisible(false);
    liquidJar->updateAvailability();
    if (analysisPane->diagnosticsStrip())
        analysisPane->diagnosticsStrip()->showSummary(tr("No recipe selected"));
    statusLines->setReportAvailability(false, tr("Select a recipe to open detailed diagnostics."));
    analysisPane->diagnosticsStrip()->setImproveAvailability(false, tr("Review suggested recipe adjustments before applying any change."),
                                             tr("Select a recipe to review improvements."));
    if (analysisPane->findingsHost()) {
        showCriticalPointsNoRecipe(analysisPane->findingsHost()->criticalPointsPanel());
        showSuggestedImprovementsNoRecipe(analysisPane->findingsHost()->suggestedImprovementsPanel());
    }
    // Rows built from a default input replace the old metrics, so the panel keeps its usual form
    // without a recipe.
    if (analysisPane->diagnosisPanel())
        analysisPane->diagnosisPanel()->applyMetricRows(buildRecipeDiagnosisMetricRows(RecipeDiagnosisInput()));
    sideCards->refreshCharacter();
}

// Hands out a reference to the workbench's own state. A caller that needs it beyond the next
// refresh should take a copy, as `applyRecipeFindingsPresentation` does.
const RecipeDisplayState &RecipesTab::shownState() const
{
    return m_workbench->displayState();
}

// The tab keeps no analysis of its own. The pointer belongs to the workbench and should be fetched
// again after a refresh, not stored.
const RecipeCompositionInsight *RecipesTab::currentAnalysis() const
{
    return m_workbench->currentAnalysis();
}

