/*
 * Keeps one set of per-ingredient effects together with the metric and analysis revision it was
 * built for, and pushes it into the lines model. Building and showing are separate steps: rebuild,
 * clear and setEffects change only the kept members, and the table follows when apply runs. A
 * chosen metric goes through both steps, while a theme change repeats only the second with the new
 * colours.
 */
#include "ui/recipes/editor/RecipeEffectColumn.h"

#include "core/Recipe.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "models/RecipeLinesModel.h"
#include "ui/common/theme/StyleManager.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QPalette>
#include <QTableView>

RecipeEffectColumn::RecipeEffectColumn(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("recipesEffectColumn"));
}

void RecipeEffectColumn::attach(const RecipeWorkbench *workbench, std::function<const Recipe *()> shownRecipe,
                                QComboBox *metricCombo, QTableView *table, RecipeLinesModel *lines)
{
    // Stored unchecked: rebuildShown and applyShown dereference the workbench, and rebuildShown
    // calls the recipe function, so attach must come before either.
    m_workbench = workbench;
    m_shownRecipe = std::move(shownRecipe);
    m_metricCombo = metricCombo;
    m_table = table;
    m_lines = lines;
    // The unique connection keeps a repeated attach with the same combo from running the slot
    // twice per choice.
    if (m_metricCombo)
        connect(m_metricCombo, &QComboBox::currentIndexChanged, this, &RecipeEffectColumn::onMetricChosen,
                Qt::UniqueConnection);
    // The column's colours depend on the table's background.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, &RecipeEffectColumn::applyShown,
            Qt::UniqueConnection);
}

void RecipeEffectColumn::onMetricChosen(int index)
{
    if (m_metricCombo)
        setMetric(int(diagnosisMetricFromKey(m_metricCombo->itemData(index, Qt::UserRole).toString())));
    // The cached analysis answers every metric, so a new metric needs no new analysis.
    rebuildShown();
    applyShown();
}

void RecipeEffectColumn::rebuildShown()
{
    // The recipe is asked for at this moment, so a changed selection is picked up without
    // attaching again.
    rebuild(*m_workbench, m_workbench->displayState(), m_shownRecipe(), m_workbench->currentAnalysis() != nullptr);
}

void RecipeEffectColumn::applyShown()
{
    if (m_workbench->selection().version())
        apply(m_table, m_lines);
}

QString RecipeEffectColumn::title() const
{
    return MetricExplanation::effectColumnTitle(DiagnosisMetric(m_metric));
}

void RecipeEffectColumn::rebuild(const RecipeWorkbench &workbench, const RecipeDisplayState &state,
                                 const Recipe *recipe, bool analysisValid)
{
    if (!analysisValid) {
        m_effects.clear();
        m_revision = 0;
    } else if (!recipe) {
        m_effects.clear();
    } else {
        // The state's ledgers were taken from its own analysis, so they never colour another one's lines.
        m_effects = workbench.figures().ingredientEffects(DiagnosisMetric(m_metric), state, *recipe);
        m_revision = state->revision;
    }
    // Recorded on all three paths, so even an emptied map counts as built for the current metric.
    m_builtMetric = m_metric;
}

void RecipeEffectColumn::clear()
{
    // The built metric stays, and the table keeps its old cells until the next apply.
    m_effects = IngredientEffectMap();
    m_revision = 0;
}

void RecipeEffectColumn::setEffects(const IngredientEffectMap &effects, quint64 revision)
{
    m_effects = effects;
    m_revision = revision;
    m_builtMetric = m_metric;
}

void RecipeEffectColumn::apply(QTableView *table, RecipeLinesModel *lines) const
{
    if (!table || !lines)
        return;
    lines->setEffects(m_effects, title(), table->palette().color(QPalette::Base));
}
