#include "ui/recipes/RecipesTab.h"

#include "analysis/DryNutrition.h"
#include "analysis/EggRecommendation.h"
#include "analysis/EggSystem.h"
#include "analysis/HydrationModel.h"
#include "analysis/MoistureModel.h"
#include "analysis/QuickDiagnostics.h"
#include "analysis/Workability.h"
#include "analysis/explanations/IngredientEffectExplanation.h"
#include "analysis/explanations/MetricExplanationVocabulary.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/AppSettings.h"
#include "ui/common/StyleManager.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

constexpr int kEffectColumn = 3;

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
    if (!cachedInsightValid) {
        contributionMap.clear();
        contributionMapRevision = 0;
    } else if (const Recipe *recipe = currentRecipe(); !recipe) {
        contributionMap.clear();
    } else {
        // Attributions of another analysis would colour this one's lines wrongly.
        const AnalysisLedgers attributions =
            analysisAttributions.valid && analysisAttributionsRevision == cachedInsightRevision ? analysisAttributions
                                                                                                : AnalysisLedgers();
        contributionMap = MetricExplanation::explainIngredients(DiagnosisMetric(contributionMetric), cachedInsight,
                                                                attributions, *recipe, inventoryIngredients,
                                                                catalogIngredients);
        contributionMapRevision = cachedInsightRevision;
    }
    contributionMapMetric = contributionMetric;
}

void RecipesTab::applyContributionPresentationToTable()
{
    const RecipeVersion *version = currentVersion();
    if (!recipeTable || !version)
        return;
    const QString title = MetricExplanation::effectColumnTitle(DiagnosisMetric(contributionMetric));
    if (QTableWidgetItem *header = recipeTable->horizontalHeaderItem(kEffectColumn))
        header->setText(title);
    else
        recipeTable->setHorizontalHeaderLabels({tr("Ingredient"), tr("Amount"), tr("Usage %"), title});

    const QString noEffectTip = tr("No direct contribution to the selected metric can be attributed to this "
                                   "ingredient from the current analysis ledgers.");
    const QColor base = recipeTable->palette().color(QPalette::Base);
    const QSignalBlocker blocker(recipeTable);
    const int rows = int(std::min<qsizetype>(recipeTable->rowCount(), version->items.size()));
    for (int row = 0; row < rows; ++row) {
        const IngredientEffectCell cell = MetricExplanation::cellForLine(contributionMap, version->items.at(row));
        QTableWidgetItem *item = recipeTable->item(row, kEffectColumn);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            recipeTable->setItem(row, kEffectColumn, item);
        }
        const QString shown = MetricExplanation::cellDisplayText(cell);
        item->setText(shown);
        const QString tip = MetricExplanation::cellToolTip(cell);
        item->setToolTip(tipHoldingText(shown, tip.isEmpty() ? noEffectTip : tip));
        item->setForeground(colourOn(MetricExplanation::cellColour(cell), base));
    }
}

double RecipesTab::calculateDoughHardness() const
{
    const Recipe *current = currentRecipe();
    const double dry = totalDryMass();
    if (!current || !(dry > 0.0))
        return 0.0;
    // A copy: the hydration read below rebuilds the object `currentRecipe` points to.
    const Recipe recipe = *current;
    const AppSettings appSettings = settings ? *settings : AppSettings();
    const EggSystemState eggs =
        RecipeMath::detectEggSources(recipe, appSettings, inventoryIngredients, catalogIngredients);
    return QuickDiagnostics::doughHardness(recipe, dry, eggs.bindingEffect, eggs.tighteningEffect,
                                           eggs.hydrationDemandEffect, currentHydrationPercent());
}

QString RecipesTab::buildQuickDiagnosticsReport(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                const QString &baitType, double dryMass) const
{
    const AppSettings appSettings = settings ? *settings : AppSettings();
    const MoistureResult result1 = MoistureModel::computeResult(
        MoistureModel::computeInputs(recipe, appSettings, inventoryIngredients, catalogIngredients),
        int(DryingProfile::AirDry));

    QuickDiagnosticsInputs in;
    in.dryingValid = result1.valid;
    in.finishedMass_g = result1.finalMass;
    in.yieldFactor = result1.yieldFactorEquivalent;
    // The analysis' air-dried estimate when it made one, else the drying model's.
    in.moisture_pct = insight.finishedMoisturePct >= 0.0 ? insight.finishedMoisturePct : result1.residualMoisturePct;

    const EggSystemState eggSystem =
        RecipeMath::computeEggSystem(recipe, appSettings, inventoryIngredients, catalogIngredients);
    const EggRecommendation eggs =
        EggRecommendation::compute(insight, baitType, eggSystem, appSettings.effectiveEggLiquidMl(), 0);
    in.eggsCoveredByPowder = eggs.coveredByPowder;
    in.powderEggEquivalent = eggs.powderEggEquivalent;
    in.suggestedEggs = eggs.eggs;
    in.liquidPhase_ml = eggs.liquidMl;
    const WorkabilityState workability =
        MoistureModel::computeWorkability(recipe, appSettings, inventoryIngredients, catalogIngredients, 0.0);
    double bandLow = 0.0;
    RecipeMath::normalHydrationRange(baitType, &bandLow, nullptr);
    in.suggestedExtraWater_ml =
        std::max({0.0, dryMass * bandLow / 100.0 - workability.effectiveLiquidGrams, eggs.extraWaterMl});
    in.recommendationNote = eggs.text;

    const WorkabilityState current =
        MoistureModel::computeWorkability(recipe, appSettings, inventoryIngredients, catalogIngredients, -1.0);
    in.hydrationBand = RecipeMath::classifyHydrationBand(current.effectiveHydrationPct, baitType);
    in.plasticized = current.humectantPresent;
    in.bindingText = insight.bindingText;
    in.solubilityText = insight.solubilityText;
    in.doughHardness = calculateDoughHardness();

    const double eggLiquid = appSettings.effectiveEggLiquidMl();
    in.wetDoughNutrition = RecipeMath::computeDryNutrition(recipe, inventoryIngredients, catalogIngredients, eggLiquid,
                                                           NutritionBasis::AsMixed, 0.0);
    in.dryMixNutrition = RecipeMath::computeDryNutrition(recipe, inventoryIngredients, catalogIngredients, eggLiquid,
                                                         NutritionBasis::DryMix, 0.0);
    if (result1.valid)
        in.finishedBaitNutrition = RecipeMath::computeDryNutrition(
            recipe, inventoryIngredients, catalogIngredients, eggLiquid, NutritionBasis::FinishedBait,
            result1.finalMass);

    in.costComplete = recipe.costComplete;
    in.costPerKg = recipe.totalCost;
    in.currency = appSettings.currency;
    in.currencyPrecision = appSettings.precision;
    for (const RecipeLine &line : recipe.items) {
        const InventoryIngredientRow *row = ingredientRowForLine(line);
        if (!row)
            continue;
        const QString id = line.ingredientId.trimmed().isEmpty() ? row->id : line.ingredientId;
        const QString name = IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic);
        in.costDrivers.append({name, row->costPerUnit * line.gramsPerKg});
        if (line.type == QLatin1String("dry"))
            in.proteinShares.append({name, row->protein.valueOr(0.0) * line.gramsPerKg / 100.0});
    }

    QString report = QuickDiagnostics::report(in);
    const QString buoyancy = buoyancyTextFor(recipe, baitType, dryMass);
    if (!buoyancy.isEmpty() && baitTypeFromText(baitType) != BaitType::Boilie)
        report += QuickDiagnostics::buoyancySection(buoyancy);
    return report;
}

QString RecipesTab::buoyancyTextFor(const Recipe &recipe, const QString &baitType, double dryMass) const
{
    const AppSettings appSettings = settings ? *settings : AppSettings();
    double nonDry = 0.0;
    bool lift = false;
    bool weighting = false;
    for (const RecipeLine &line : recipe.items) {
        if (line.type != QLatin1String("dry"))
            nonDry += line.gramsPerKg;
        lift = lift || isLiftBoosterName(line.name);
        weighting = weighting || isWeightingIngredientName(line.name);
    }
    const double load = QuickDiagnostics::liquidLoadPercent(
        dryMass, nonDry, recipe.eggsPerKg * appSettings.effectiveEggLiquidMl(), recipe.extraWaterMlPerKg);
    return QuickDiagnostics::buoyancyText(baitType, load, lift, weighting);
}
