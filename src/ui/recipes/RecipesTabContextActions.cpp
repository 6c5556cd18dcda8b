#include "ui/recipes/RecipesTab.h"

#include "analysis/results/InsightConfig.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "ui/advisor/ControlledIngredientImpactDialog.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>

namespace {

// Property keys of the context menu's actions, so the chosen one is known without comparing texts.
constexpr const char *kContextActionProperty = "qvnRecipeContextAction";
constexpr int kContextKnowledge = -1;

} // namespace

QPair<int, QString> RecipesTab::recipeTableContextTarget(const QPoint &viewportPos)
{
    if (!recipeTable)
        return {-1, QString()};
    const int row = recipeTable->rowAt(viewportPos.y());
    if (row < 0)
        return {-1, QString()};
    // The row becomes current first, which also moves the knowledge panel to it.
    recipeTable->setCurrentCell(row, 0);
    const RecipeVersion *version = currentVersion();
    if (!version || row >= version->items.size())
        return {row, QString()};
    return {row, version->items.at(row).ingredientId.trimmed()};
}

QMenu *RecipesTab::buildRecipeTableContextMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    const auto add = [menu](const QString &text, int code) {
        QAction *action = menu->addAction(text);
        action->setProperty(kContextActionProperty, code);
    };
    add(QCoreApplication::translate("IngredientCatalogFunctionalKnowledgeSection", "Functional Knowledge"),
        kContextKnowledge);
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze removal"),
        int(ControlledImpactMode::Remove));
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze quantity change"),
        int(ControlledImpactMode::Quantity));
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze replacement"),
        int(ControlledImpactMode::Replace));
    return menu;
}

void RecipesTab::showRecipeTableContextMenu(const QPoint &viewportPos)
{
    const auto [row, ingredientId] = recipeTableContextTarget(viewportPos);
    // Free-text lines have no ingredient to explain or analyse.
    if (row < 0 || ingredientId.isEmpty())
        return;
    QMenu *menu = buildRecipeTableContextMenu(recipeTable);
    QAction *chosen = menu->exec(recipeTable->viewport()->mapToGlobal(viewportPos));
    const int code = chosen ? chosen->property(kContextActionProperty).toInt() : -2;
    delete menu;
    if (!chosen)
        return;
    if (code == kContextKnowledge) {
        refreshRecipeIngredientKnowledgePanel();
        if (ingredientKnowledgePanel && ingredientKnowledgePanel->canOpenDialog())
            ingredientKnowledgePanel->openDialog();
        return;
    }
    openControlledIngredientImpact(ControlledImpactMode(code), ingredientId);
}

void RecipesTab::openControlledIngredientImpact(ControlledImpactMode mode, const QString &preselectIngredientId)
{
    const Recipe *current = currentRecipe();
    if (!current)
        return;
    const Recipe recipe = *current;

    QString preselect = preselectIngredientId;
    if (preselect.isEmpty() && recipeTable) {
        const RecipeVersion *version = currentVersion();
        const int row = recipeTable->currentRow();
        if (version && row >= 0 && row < version->items.size())
            preselect = version->items.at(row).ingredientId.trimmed();
    }

    const InsightConfig config = controlledImpactConfig(recipe);
    const RecipeCompositionInsight insight = m_workbench->analyzeUncached(recipe, config);

    ControlledIngredientImpactDialog::execForRecipe(
        this, recipe, insight, inventoryIngredients(), config, catalogIngredients(), -1, preselect, mode,
        [this](int, const Recipe &applied) { applyControlledImpactResult(applied); });
}

InsightConfig RecipesTab::controlledImpactConfig(const Recipe &recipe) const
{
    return m_workbench->buildControlledImpactRequest(recipe);
}

bool RecipesTab::applyControlledImpactResult(const Recipe &applied)
{
    if (!currentVersion())
        return false;
    // The dialog ran on what is shown; a locked or historical version must not change under it.
    if (activeVersionEditingBlocked()) {
        const QString message = isViewingHistoricalVersion()
            ? tr("This is a historical version and is read-only. Return to the current version to apply changes.")
            : tr("This version is locked (production-approved) and is read-only. Unlock it to apply changes.");
        if (readOnlyNotice)
            readOnlyNotice(message);
        else
            QMessageBox::information(this, tr("Read-only Version"), message);
        return false;
    }

    if (!editAccepted(m_workbench->setDough(applied.items, applied.eggsPerKg, applied.extraWaterMlPerKg)))
        return false;
    m_workbench->clearImprovementUndo();
    ingredientKnowledgeContextValid = false;
    if (afterImpactApplied)
        afterImpactApplied();
    if (currentWorkspace() == RecipeWorkspace::RecipeLab)
        announceLabRecipesChanged();
    else
        announceRecipesChanged();
    return true;
}

void RecipesTab::refreshRecipeIngredientKnowledgePanel()
{
    if (!ingredientKnowledgePanel)
        return;
    const RecipeVersion *version = currentVersion();
    const int row = recipeTable ? recipeTable->currentRow() : -1;
    if (!version || !recipeTable || row < 0 || row >= version->items.size()) {
        ingredientKnowledgePanel->clear();
        return;
    }
    const QString lineId = version->items.at(row).ingredientId.trimmed();
    if (!ingredientKnowledgeContextValid || ingredientKnowledgeContextLineCount != version->items.size())
        refreshIngredientKnowledgeContext();

    const auto show = [&]() {
        if (!ingredientKnowledgeContextValid || row >= ingredientKnowledgeContext.entries.size())
            return false;
        const RecipeIngredientKnowledgeEntry &entry = ingredientKnowledgeContext.entries.at(row);
        if (entry.ingredientId != lineId)
            return false;
        if (entry.hasPlainKnowledge || entry.hasTechnicalKnowledge) {
            ingredientKnowledgePanel->setIngredient(entry, percentMode);
        } else {
            const QString name = entry.displayName.trimmed();
            ingredientKnowledgePanel->showUnavailable(name.isEmpty() ? lineId : name);
        }
        return true;
    };
    if (show())
        return;
    // The context may predate an edit of the same line count; one rebuild settles it.
    refreshIngredientKnowledgeContext();
    if (!show())
        ingredientKnowledgePanel->clear();
}
