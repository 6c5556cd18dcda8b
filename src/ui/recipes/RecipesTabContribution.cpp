#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "ui/common/StyleManager.h"
#include "ui/recipes/RecipeEffectColumn.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>

void RecipesTab::connectContributionControls()
{
    if (editor->contributionMetricCombo())
        connect(editor->contributionMetricCombo(), &QComboBox::currentIndexChanged, this,
                &RecipesTab::onContributionMetricChanged, Qt::UniqueConnection);
    // The column's colours depend on the table's background.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this,
            &RecipesTab::applyContributionPresentationToTable, Qt::UniqueConnection);
}

void RecipesTab::onContributionMetricChanged(int index)
{
    if (editor->contributionMetricCombo())
        effectColumn->setMetric(
            int(diagnosisMetricFromKey(editor->contributionMetricCombo()->itemData(index, Qt::UserRole).toString())));
    // The cached analysis answers every metric, so a new metric needs no new analysis.
    rebuildContributionPresentation();
    applyContributionPresentationToTable();
}

double RecipesTab::calculateDoughHardness() const
{
    const Recipe *current = currentRecipe();
    if (!current)
        return 0.0;
    // A copy: the report's reads rebuild the object `currentRecipe` points to.
    const Recipe recipe = *current;
    return m_workbench->doughHardness(recipe, totalDryMass());
}

void RecipesTab::rebuildContributionPresentation()
{
    effectColumn->rebuild(*m_workbench, shownState(), currentRecipe(), currentAnalysis() != nullptr);
}

void RecipesTab::applyContributionPresentationToTable()
{
    if (const RecipeVersion *version = currentVersion())
        effectColumn->apply(editor->recipeTable(), *version);
}
