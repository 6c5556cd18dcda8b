#include "ui/recipes/RecipeEffectColumn.h"

#include "core/Recipe.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "models/RecipeLinesModel.h"
#include "ui/common/StyleManager.h"
#include "workbench/recipes/RecipeFigures.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QTableWidget>

#include <algorithm>

namespace {

/**
 * An effect cell whose tip is asked of the lines model when a view asks for it:
 * reading the rich tip back as plain text costs more than the rest of the
 * column, on every refresh, and almost no tip is ever shown.
 */
class EffectCellItem : public QTableWidgetItem
{
public:
    EffectCellItem() : QTableWidgetItem(UserType) { setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled); }

    void setCell(const QModelIndex &cell) { m_cell = cell; }

    QVariant data(int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        return m_cell.data(Qt::ToolTipRole);
    }

private:
    QPersistentModelIndex m_cell;
};

} // namespace

RecipeEffectColumn::RecipeEffectColumn(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("recipesEffectColumn"));
}

void RecipeEffectColumn::attach(const RecipeWorkbench *workbench, std::function<const Recipe *()> shownRecipe,
                                QComboBox *metricCombo, QTableWidget *table, RecipeLinesModel *lines)
{
    m_workbench = workbench;
    m_shownRecipe = std::move(shownRecipe);
    m_metricCombo = metricCombo;
    m_table = table;
    m_lines = lines;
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
    rebuild(*m_workbench, m_workbench->displayState(), m_shownRecipe(), m_workbench->currentAnalysis() != nullptr);
}

void RecipeEffectColumn::applyShown()
{
    if (const RecipeVersion *version = m_workbench->selection().version())
        apply(m_table, m_lines, *version);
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
    m_builtMetric = m_metric;
}

void RecipeEffectColumn::clear()
{
    m_effects = IngredientEffectMap();
    m_revision = 0;
}

void RecipeEffectColumn::setEffects(const IngredientEffectMap &effects, quint64 revision)
{
    m_effects = effects;
    m_revision = revision;
    m_builtMetric = m_metric;
}

void RecipeEffectColumn::apply(QTableWidget *table, RecipeLinesModel *lines, const RecipeVersion &version) const
{
    if (!table || !lines)
        return;
    const QString heading = title();
    lines->setEffects(m_effects, heading, table->palette().color(QPalette::Base));
    if (!table->horizontalHeaderItem(kColumn))
        table->setHorizontalHeaderLabels({QCoreApplication::translate("RecipesTab", "Ingredient"),
                                          QCoreApplication::translate("RecipesTab", "Amount"),
                                          QCoreApplication::translate("RecipesTab", "Usage %"), heading});
    // A narrow table elides the title; its tool tip holds it.
    QTableWidgetItem *header = table->horizontalHeaderItem(kColumn);
    header->setText(heading);
    header->setToolTip(heading);

    const QSignalBlocker blocker(table);
    const int rows = int(std::min<qsizetype>({table->rowCount(), version.items.size(), lines->rowCount()}));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex cell = lines->index(row, RecipeLinesModel::EffectColumn);
        auto *item = dynamic_cast<EffectCellItem *>(table->item(row, kColumn));
        if (!item) {
            item = new EffectCellItem;
            table->setItem(row, kColumn, item);
        }
        item->setCell(cell);
        item->setText(cell.data(Qt::DisplayRole).toString());
        item->setForeground(cell.data(Qt::ForegroundRole).value<QColor>());
    }
}
