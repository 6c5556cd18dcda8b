#include "ui/recipes/RecipesTab.h"

#include "presentation/metricexplanations/IngredientEffectExplanation.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "core/AppSettings.h"
#include "ui/common/StyleManager.h"
#include "workbench/recipes/RecipeQuickReport.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

/**
 * The effect colour on `base`. The colours are chosen for a light table; on a
 * dark one the dark green and red fall to a contrast of about 3:1, so they are
 * lightened there (same hue, at least 4.5:1 on the dark themes).
 */
QColor colourOn(const MetricExplanation::EffectRgb &rgb, const QColor &base)
{
    const QColor colour(rgb.red, rgb.green, rgb.blue);
    return base.lightness() < 128 ? colour.lighter(150) : colour;
}

/**
 * The cell's tip, led by the shown text when the tip does not already hold it:
 * a narrow column elides that text, and the tip is where it reads whole.
 */
QString tipHoldingText(const QString &shown, const QString &tip)
{
    const bool rich = Qt::mightBeRichText(tip);
    const QString plain = rich ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    if (shown.isEmpty() || plain.contains(shown))
        return tip;
    if (rich)
        return QStringLiteral("<p><b>%1</b></p>").arg(shown.toHtmlEscaped()) + tip;
    return shown + QStringLiteral("\n\n") + tip;
}

/**
 * An effect cell whose tip is written when a view asks for it: reading the
 * rich tip back as plain text costs more than the rest of the column, on
 * every refresh, and almost no tip is ever shown.
 */
class EffectCellItem : public QTableWidgetItem
{
public:
    EffectCellItem() : QTableWidgetItem(UserType) { setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled); }

    void setCell(const IngredientEffectCell &cell) { m_cell = cell; }

    QVariant data(int role) const override
    {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        const QString tip = MetricExplanation::cellToolTip(m_cell);
        return tipHoldingText(text(),
                              tip.isEmpty() ? RecipesTab::tr("No direct contribution to the selected metric can be "
                                                             "attributed to this ingredient from the current "
                                                             "analysis ledgers.")
                                            : tip);
    }

private:
    IngredientEffectCell m_cell;
};

} // namespace

void RecipesTab::connectContributionControls()
{
    if (contributionMetricCombo)
        connect(contributionMetricCombo, &QComboBox::currentIndexChanged, this,
                &RecipesTab::onContributionMetricChanged, Qt::UniqueConnection);
    // The column's colours depend on the table's background.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this,
            &RecipesTab::applyContributionPresentationToTable, Qt::UniqueConnection);
}

void RecipesTab::onContributionMetricChanged(int index)
{
    if (contributionMetricCombo)
        contributionMetric =
            int(diagnosisMetricFromKey(contributionMetricCombo->itemData(index, Qt::UserRole).toString()));
    // The cached analysis answers every metric, so a new metric needs no new analysis.
    rebuildContributionPresentation();
    applyContributionPresentationToTable();
}

void RecipesTab::rebuildContributionPresentation()
{
    const RecipeDisplayState state = shownState();
    if (!currentAnalysis()) {
        contributionMap.clear();
        contributionMapRevision = 0;
    } else if (const Recipe *recipe = currentRecipe(); !recipe) {
        contributionMap.clear();
    } else {
        // The state's ledgers were taken from its own analysis, so they never colour another one's lines.
        contributionMap = m_workbench->ingredientEffects(DiagnosisMetric(contributionMetric), state, *recipe);
        contributionMapRevision = state->revision;
    }
    contributionMapMetric = contributionMetric;
}

void RecipesTab::applyContributionPresentationToTable()
{
    const RecipeVersion *version = currentVersion();
    if (!recipeTable || !version)
        return;
    const QString title = MetricExplanation::effectColumnTitle(DiagnosisMetric(contributionMetric));
    if (!recipeTable->horizontalHeaderItem(kEffectColumn))
        recipeTable->setHorizontalHeaderLabels({tr("Ingredient"), tr("Amount"), tr("Usage %"), title});
    // A narrow table elides the title; its tool tip holds it.
    QTableWidgetItem *header = recipeTable->horizontalHeaderItem(kEffectColumn);
    header->setText(title);
    header->setToolTip(title);

    const QColor base = recipeTable->palette().color(QPalette::Base);
    const QSignalBlocker blocker(recipeTable);
    const int rows = int(std::min<qsizetype>(recipeTable->rowCount(), version->items.size()));
    for (int row = 0; row < rows; ++row) {
        const IngredientEffectCell cell = MetricExplanation::cellForLine(contributionMap, version->items.at(row));
        auto *item = dynamic_cast<EffectCellItem *>(recipeTable->item(row, kEffectColumn));
        if (!item) {
            item = new EffectCellItem;
            recipeTable->setItem(row, kEffectColumn, item);
        }
        item->setCell(cell);
        item->setText(MetricExplanation::cellDisplayText(cell));
        item->setForeground(colourOn(MetricExplanation::cellColour(cell), base));
    }
}

double RecipesTab::calculateDoughHardness() const
{
    const Recipe *current = currentRecipe();
    if (!current)
        return 0.0;
    // A copy: the report's reads rebuild the object `currentRecipe` points to.
    const Recipe recipe = *current;
    const AppSettings appSettings = settings ? *settings : AppSettings();
    RecipeQuickReport::Inputs inputs;
    inputs.settings = &appSettings;
    inputs.inventoryRows = &inventoryIngredients();
    inputs.catalog = catalogIngredients();
    return RecipeQuickReport::doughHardness(recipe, totalDryMass(), inputs);
}

QString RecipesTab::buildQuickDiagnosticsReport(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                BaitType baitType, double dryMass) const
{
    const AppSettings appSettings = settings ? *settings : AppSettings();
    RecipeQuickReport::Inputs inputs;
    inputs.settings = &appSettings;
    inputs.inventoryRows = &inventoryIngredients();
    inputs.catalog = catalogIngredients();
    inputs.lookup = &m_workbench->inventoryLookup();
    inputs.language = m_workbench->displayLanguage();
    return RecipeQuickReport::build(recipe, insight, baitType, dryMass, inputs);
}

QString RecipesTab::buoyancyTextFor(const Recipe &recipe, BaitType baitType, double dryMass) const
{
    return RecipeQuickReport::buoyancyText(recipe, baitType, dryMass, settings ? *settings : AppSettings());
}
