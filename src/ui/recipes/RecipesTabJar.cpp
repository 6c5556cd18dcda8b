#include "ui/recipes/RecipesTab.h"

#include "analysis/water/LiquidComposition.h"
#include "core/AppSettings.h"
#include "ui/UiLog.h"
#include "ui/recipes/CleanRigWidget.h"
#include "ui/recipes/LiquidContributionDialog.h"
#include "ui/recipes/LiquidJarDialog.h"
#include "ui/recipes/PopupJarSimulation.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

void RecipesTab::openLiquidJarDialog()
{
    if (!currentRecipeIsHookbait())
        return;
    ensureLiquidJarDialog();
    LiquidJarDialog *dialog = liquidJarDialog.data();
    if (!dialog)
        return;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // The display refresh puts the jar in the recipe's state and starts a pop-up's simulation;
    // an unchanged recipe keeps its shown state, so the jar that just opened is drawn from it.
    updateRecipeDisplay();
    const RecipeDisplayState state = shownState();
    if (m_workbench->lastRefreshReused() && state->hasRecipe)
        updateLiquidJarVisual(state->baitKind, state->liquidLoad_pct, state->hasLiftBooster,
                              state->hasWeightingLine);
}

void RecipesTab::ensureLiquidJarDialog()
{
    if (!popupJarSimTimer) {
        popupJarSimTimer = new QTimer(this);
        popupJarSimTimer->setInterval(PopupJarSimulation::kTickIntervalMs);
        connect(popupJarSimTimer, &QTimer::timeout, this, &RecipesTab::onPopupJarSimTick);
    }
    if (liquidJarDialog)
        return;
    auto *dialog = new LiquidJarDialog(this);
    liquidJarDialog = dialog;
    liquidJarView = dialog->waterView();
    liquidJarTitleLabel = dialog->titleLabel();
    liquidJarStatusLabel = dialog->statusLabel();
    // The timer, created before any jar, is deleted before it when the tab goes: the tab's
    // members are gone by then and must not be touched. A jar deleted on its own still reports.
    connect(dialog, &QObject::destroyed, popupJarSimTimer, [this] {
        liquidJarView = nullptr;
        liquidJarTitleLabel = nullptr;
        liquidJarStatusLabel = nullptr;
        stopPopupJarSimulation();
    });
    // A closed jar is kept for the next open; only its simulation stops.
    connect(dialog, &QDialog::finished, this, [this] { stopPopupJarSimulation(); });
}

void RecipesTab::stopPopupJarSimulation()
{
    if (popupJarSimTimer)
        popupJarSimTimer->stop();
    popupJarSimRunning = false;
    popupJarSimKey.clear();
    popupJarSimElapsedSeconds = 0.0;
    popupJarLastDebugLogMs = 0;
}

void RecipesTab::closeLiquidJarDialogIfUnsupported()
{
    if (currentRecipeIsHookbait())
        return;
    stopPopupJarSimulation();
    if (liquidJarDialog && liquidJarDialog->isVisible())
        liquidJarDialog->close();
}

void RecipesTab::openLiquidContributionDialog()
{
    const Recipe *recipe = currentRecipe();
    if (!recipe)
        return;
    const QList<LiquidCompositionRow> rows = m_workbench->liquidCompositionRows(*recipe);
    if (rows.isEmpty())
        return;
    if (!liquidContributionDialog)
        liquidContributionDialog = new LiquidContributionDialog(this);
    liquidContributionDialog->setRows(rows, m_workbench->batchWeightKg());
    liquidContributionDialog->show();
    liquidContributionDialog->raise();
    liquidContributionDialog->activateWindow();
}

void RecipesTab::onPopupJarSimTick()
{
    if (!liquidJarView || !popupJarSimRunning || !popupJarSimTimer) {
        stopPopupJarSimulation();
        return;
    }
    const Recipe *recipe = currentRecipe();
    if (!liquidJarDialog || !liquidJarDialog->isVisible() || !recipe
        || recipe->baitType != BaitType::Popup) {
        stopPopupJarSimulation();
        return;
    }
    PopupJarSimulation::Clock clock;
    clock.elapsedSeconds = popupJarSimElapsedSeconds;
    const double hours = PopupJarSimulation::advance(clock, popupJarSimTimer->interval());
    popupJarSimElapsedSeconds = clock.elapsedSeconds;
    applyPopupJarSimulationFrame(hours);
}

void RecipesTab::applyPopupJarSimulationFrame(double hoursInWater)
{
    if (!liquidJarView || !popupJarSimRunning)
        return;
    const PopupJarSimulation::Frame frame =
        PopupJarSimulation::frameAt(popupJarStartBuoyancy, popupJarSoakedBuoyancy, hoursInWater);
    liquidJarView->setBuoyancy(frame.jarFill);
    if (liquidJarStatusLabel)
        liquidJarStatusLabel->setText(PopupJarSimulation::statusText(frame.buoyancy, hoursInWater));

    if (!PopupJarSimulation::debugEnabled())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!PopupJarSimulation::debugDue(popupJarLastDebugLogMs, now))
        return;
    popupJarLastDebugLogMs = now;
    PopupJarSimulation::DebugContext context;
    context.hours = hoursInWater;
    context.startBuoyancy = popupJarStartBuoyancy;
    context.soakedBuoyancy = popupJarSoakedBuoyancy;
    context.decayRate = popupJarDecayRate;
    context.viewHeight_px = liquidJarView->height();
    for (const QString &line : PopupJarSimulation::debugLines(frame, context))
        qCDebug(lcUiPopupJar).noquote() << line;
}
