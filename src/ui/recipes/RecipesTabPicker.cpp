#include "ui/recipes/RecipesTab.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "catalog/IngredientNameLocalizer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/recipes/RecipeIngredientPicker.h"

#include <QJsonObject>
#include <QThreadPool>

// The picker searches and fills itself; the tab hands it the workspace shown.

void RecipesTab::filterInventory(const QString &query)
{
    ingredientPicker->filter(currentWorkspace(), query);
}

void RecipesTab::updatePickerEmptyState()
{
    ingredientPicker->updateEmptyState();
}

void RecipesTab::prewarmIngredientSearchCaches()
{
    ingredientPicker->prewarmSearchTexts();
}

void RecipesTab::schedulePrewarmIngredientSearchCaches()
{
    // Not while start-up fills the stores: the window would wait for it. The refresh
    // after start-up asks again once the window is shown; the picker drops a request
    // from the filling itself, or its timer would build the texts behind the splash.
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::probeFilterInventoryQuiescent()
{
    if (!GuiFreezeAudit::isEnabled())
        return;
    QJsonObject fields{{QStringLiteral("probe"), QStringLiteral("quiescent")}};
    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    fields.insert(QStringLiteral("solHardActive"), counters.solHardActive.loadRelaxed());
    fields.insert(QStringLiteral("bindingActive"), counters.bindingActive.loadRelaxed());
    if (QThreadPool *pool = QThreadPool::globalInstance()) {
        fields.insert(QStringLiteral("poolActive"), pool->activeThreadCount());
        fields.insert(QStringLiteral("poolMax"), pool->maxThreadCount());
    }
    GuiFreezeAudit::phase(QStringLiteral("FISC quiescent filterInventory probe"), QStringLiteral("begin"), fields);
    ingredientPicker->forceRebuild();
    const QString text = pickerFilterBar ? pickerFilterBar->searchText() : QString();
    {
        GuiFreezeAuditScope scope(QStringLiteral("FISC quiescent RecipesTab::filterInventory"),
                                  {{QStringLiteral("forcedRebuild"), true}, {QStringLiteral("queryLen"), int(text.size())}});
        filterInventory(text);
    }
    GuiFreezeAudit::phase(QStringLiteral("FISC quiescent filterInventory probe"), QStringLiteral("end"), fields);
}

void RecipesTab::invalidateCatalogDependentCaches()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_dependent"));
    IngredientNameLocalizer::resetCaches();
    ingredientPicker->dropSearchTexts();
}

void RecipesTab::savePickerFilterStateForCurrentMode()
{
    ingredientPicker->saveFilterState(currentWorkspace());
}

void RecipesTab::restorePickerFilterStateForCurrentMode()
{
    ingredientPicker->restoreFilterState(currentWorkspace());
}
