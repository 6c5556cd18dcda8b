#include "workbench/recipes/exchange/RecipeProductionSheet.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/metrics/RecipeFigures.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/water/MoistureModel.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "inventory/RecipeIngredientResolution.h"
#include "inventory/VersionCost.h"
#include "presentation/diagnosis/DiagnosisCardText.h"
#include "workbench/insights/cards/InsightsMetricCards.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeProductionSheet)
};

QString cardHeadline(const RecipeDisplayData &shown, const QString &key)
{
    if (!(shown.flags & RefreshFindings))
        return QString();
    const RecipeDiagnosisMetricRow *row = DiagnosisCardText::rowOf(shown.diagnosisRows, key);
    return row ? DiagnosisCardText::headline(*row) : QString();
}

QList<ProductionSheetSummaryEntry> characterEntries(const RecipeCharacterSheetBlock &block)
{
    using Kind = ProductionSheetSummaryEntry::Kind;
    QList<ProductionSheetSummaryEntry> out;
    out << ProductionSheetSummaryEntry{Kind::Line,
                                       block.title.isEmpty() ? Text::tr("Recipe Character") : block.title,
                                       {}};
    out << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Primary character"), block.primaryCharacter};
    const QList<QPair<QString, QString>> optional{{Text::tr("Supporting"), block.supportingLine},
                                                  {Text::tr("Accent"), block.accentLine},
                                                  {Text::tr("Functional Context"), block.functionalLine}};
    for (const auto &entry : optional) {
        if (!entry.second.isEmpty())
            out << ProductionSheetSummaryEntry{Kind::Pair, entry.first, entry.second};
    }
    out << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Character Clarity"), block.clarityLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Character Complexity"), block.complexityLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Character Confidence"), block.confidenceLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Base evidence coverage"), block.baseCoverageText}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Sensory evidence coverage"), block.sensoryCoverageText}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Functional evidence coverage"),
                                       block.functionalCoverageText};
    if (!block.issues.isEmpty())
        out << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Evidence and Limitations"),
                                           block.issues.mid(0, 4).join(QStringLiteral("; "))};
    out << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Note"), block.disclaimer}
        << ProductionSheetSummaryEntry{Kind::Pair, Text::tr("Generated at export"), block.catalogNote}
        << ProductionSheetSummaryEntry{};
    return out;
}

} // namespace

namespace RecipeProductionSheet {

ProductionSheetWorkbookData workbookData(const RecipeWorkbench &workbench, const RecipeDisplayState &state,
                                         const RecipeProductionSheetRequest &request)
{
    ProductionSheetWorkbookData data;
    const RecipeDisplayData &shown = *state;
    if (!shown.hasRecipe)
        return data;
    const Recipe &recipe = shown.recipe;
    const AppSettings &settings = workbench.settings();
    const QList<InventoryIngredientRow> &rows = workbench.inventoryRows();
    const QList<Ingredient> *catalog = workbench.catalog();
    const double eggLiquid = settings.effectiveEggLiquidMl();

    data.versionName = request.versionName;
    data.versionNumber = request.versionNumber;
    data.locked = request.locked;
    data.generatedAt = request.generatedAt;
    data.batchKg = request.batchKg;
    data.scaleFactor = request.scaleFactor;
    data.notes = recipe.notes;
    data.currencyCode = settings.currency;
    data.precision = settings.precision;
    // The version's one cost, as the tab shows it: each line at the price it is costed at, so the
    // column adds up to the total, eggs included, and the prices named as the tab names them.
    const VersionCost cost = workbench.figures().versionCostOf(recipe);
    data.totalCostPerKg = cost.totalCost;
    data.eggCostPerKg = cost.eggCost;
    data.costComplete = cost.complete;
    data.costPricesText = versionCostPricesText(cost, request.locale);

    InventoryRowLookup lookup;
    lookup.rebuild(rows);
    // As on the PDF: the lines not in stock are not listed, and are named so.
    QList<ProductionSheetLine> leftOut;
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        const QString name = IngredientNameLocalizer::displayNameForMode(
            resolveLineIngredientId(line, rows), line.name, IngredientNameMode::Automatic, workbench.displayLanguage());
        if (!resolveRecipeIngredient(line, rows, lookup)) {
            leftOut << ProductionSheetLine{name, recipeLineTypeWord(line.type), line.gramsPerKg,
                                           line.gramsPerKg * request.scaleFactor, recipeLineUnit(line.type), {}};
            continue;
        }
        data.rows << ProductionSheetWorkbookRow{name, line.gramsPerKg, cost.unitPrices.value(i)};
    }
    data.leftOutText = ProductionSheetBuilder::leftOutLinesText(leftOut);

    ProductionSheetFigures &f = data.figures;
    f.baitType = shown.baitKind;
    f.dryTotalG = shown.dryMass_gPerKg;
    f.liquidTotalMl = shown.nonDryMass_gPerKg;
    f.eggsPerKg = recipe.eggsPerKg;
    f.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    f.wetDoughMassG = f.dryTotalG + f.liquidTotalMl + shown.eggLiquid_mlPerKg + recipe.extraWaterMlPerKg;
    // Per kilogram, as the batch figures are printed scaled; the state's moisture is at batch scale.
    const MoistureResult moisture = MoistureModel::computeResult(
        MoistureModel::computeInputs(recipe, settings, rows, catalog), int(DryingProfile::AirDry));
    const bool finishedKnown = moisture.valid && moisture.finalMass > 0.0;
    f.finishedMassG = finishedKnown ? moisture.finalMass : f.wetDoughMassG;
    f.yieldAvailable = moisture.valid;
    f.yieldPercent = moisture.yieldFactorEquivalent * 100.0;
    if (f.dryTotalG > 0.0) {
        // Two bases: the mix hydration (liquids, water and egg liquid over the dry mix)
        // that the batches tab and the comparison print, and the rolling hydration
        // the verdict is made on; each is printed under its own name.
        BatchRecipeSnapshot mix;
        mix.items = recipe.items;
        mix.eggsPerKg = recipe.eggsPerKg;
        mix.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
        f.hydrationPercent = RecipeMath::scaledHydrationTotals(mix, 1.0, settings).hydrationPct;
        f.rollingHydrationPercent = shown.workability.effectiveHydrationPct;
        f.hydrationVerdict = shown.hydrationLabel;
    }

    const DryNutritionResult dry =
        RecipeMath::computeDryNutrition(recipe, rows, catalog, eggLiquid, NutritionBasis::DryMix, 0.0);
    f.dryNutritionValid = dry.valid;
    f.dryProteinPct = dry.proteinPct;
    f.dryFatPct = dry.fatPct;
    f.dryFibrePct = dry.fiberPct;
    if (finishedKnown) {
        const DryNutritionResult finished = RecipeMath::computeDryNutrition(
            recipe, rows, catalog, eggLiquid, NutritionBasis::FinishedBait, moisture.finalMass);
        f.finishedNutritionValid = finished.valid;
        f.finishedProteinPct = finished.proteinPct;
        f.finishedFatPct = finished.fatPct;
        f.finishedFibrePct = finished.fiberPct;
    }

    const RecipeCompositionInsight &insight = shown.insight;
    const ShelfLifeEstimate shelf = ShelfLifeEstimator::estimate(
        recipe, rows, workbench.buildAnalysisRequest(request.context), int(DryingProfile::AirDry));
    f.shelfLifeRange = shelf.displayRange;
    f.spoilageRisk = shelf.risk;
    // The recipe as written, as its finished mass above and the recipes tab: the analysis' estimate is
    // of its copy with the dry lines brought to a kilogram.
    f.residualMoisturePct = moisture.valid ? moisture.residualMoisturePct : -1.0;

    BatchRecipeSnapshot physical;
    physical.name = recipe.name;
    physical.items = recipe.items;
    physical.eggsPerKg = recipe.eggsPerKg;
    physical.mlPerEgg = eggLiquid;
    physical.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    const SeasonalPerformance seasons = RecipeMath::seasonalPerformance(physical, {catalog, &rows});
    f.dryingHours = RecipeMath::dryingTimeHours(physical);
    f.coldWaterText = RecipeMath::gradeText(seasons.coldWater);
    f.summerText = RecipeMath::gradeText(seasons.summer);
    f.leakageProfile = insight.leakageText;
    f.hardness = cardHeadline(shown, QStringLiteral("hardness"));
    f.breakdownSpeed = cardHeadline(shown, QStringLiteral("solubility"));

    f.scoreLabel = ScorePresentation::scoreDescriptor(shown.baitKind).scoreName;
    if (shown.baitKind == BaitType::Boilie) {
        const double calibrated = ScorePresentation::calibratedQualityScore(shown.displayScore);
        f.scoreValueText = QStringLiteral("%1 / 100").arg(QString::number(calibrated, 'f', 1));
    } else {
        f.scoreValueText = QString::number(shown.displayScore, 'f', 1);
    }
    // The grade the tab shows, held down by a weak binding or structure as it is there.
    f.scoreBand = qualityGrade(shown.displayScore, shown.baitKind, shown.insight, RecipeMath::dryGramsOfRecipe(recipe))
                      .status.displayLabel;
    const RecipeConfidence &confidence = shown.confidence;
    f.confidenceBand = RecipeConfidence::levelLabel(confidence.level);
    f.confidencePercent = confidence.percent;
    f.confidenceSummary = confidence.summary;
    f.confidenceMethodology = confidence.methodologyVersion;
    for (const RecipeConfidenceIssue &issue : confidence.issues)
        f.dataGaps << (issue.message.isEmpty() ? issue.title : issue.message);
    Recipe typed = recipe;
    typed.baitType = shown.baitKind;
    // The carp attraction the Insights card and the breakdown show, its elite floor read for the bait
    // type the tab analysed. The analysis's own attraction score is a part of the quality index:
    // printed under this name it gave the elite showcase 65 where every tab says 92.
    f.attractionScore = OptimizerDecisionExplanation::carpAttractionScore(insight, typed);
    // The style as Insights names it: the id is the analysis's key, not a word for the sheet.
    f.baitStyleText = insight.baitStyleId.isEmpty() ? QString() : RecipeStyle::displayName(insight.baitStyleId);

    RecipeCharacterCache characterCache;
    const QString key = recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
    const RecipeCharacterProfileResult character =
        RecipeCharacter::profileForRecipe(characterCache, &typed, key, catalog);
    if (character.profile) {
        RecipeCharacterSheetBlockRequest blockRequest;
        blockRequest.profile = &*character.profile;
        blockRequest.includeRows = false;
        blockRequest.maxRows = 6;
        const RecipeCharacterSheetBlock block = RecipeCharacter::productionSheetBlock(blockRequest);
        if (block.available)
            f.characterEntries = characterEntries(block);
    }
    return data;
}

} // namespace RecipeProductionSheet
