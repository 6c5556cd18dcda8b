#include "ui/recipes/RecipesTab.h"

#include "analysis/DryNutrition.h"
#include "analysis/MoistureModel.h"
#include "analysis/RecipeFigures.h"
#include "analysis/ShelfLifeEstimator.h"
#include "analysis/Workability.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/hookbait/BaitTypeResolution.h"
#include "analysis/insights/BaitType.h"
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/AppSettings.h"
#include "core/BatchRecipeSnapshot.h"
#include "inventory/RecipeIngredientResolution.h"
#include "optimizer/BaseOptimizer.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/ProductionSheetWorkbook.h"
#include "ui/UiLog.h"
#include "ui/common/ManagedExportDialog.h"
#include "ui/common/ManagedFileDialogs.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>

namespace {

QList<ProductionSheetSummaryEntry> characterEntries(const RecipeCharacterSheetBlock &block)
{
    using Kind = ProductionSheetSummaryEntry::Kind;
    auto tr = [](const char *text) { return QCoreApplication::translate("RecipesTab", text); };
    QList<ProductionSheetSummaryEntry> out;
    out << ProductionSheetSummaryEntry{Kind::Line,
                                       block.title.isEmpty() ? tr("Recipe Character") : block.title, {}};
    out << ProductionSheetSummaryEntry{Kind::Pair, tr("Primary character"), block.primaryCharacter};
    const QList<QPair<QString, QString>> optional{{tr("Supporting"), block.supportingLine},
                                                  {tr("Accent"), block.accentLine},
                                                  {tr("Functional Context"), block.functionalLine}};
    for (const auto &entry : optional) {
        if (!entry.second.isEmpty())
            out << ProductionSheetSummaryEntry{Kind::Pair, entry.first, entry.second};
    }
    out << ProductionSheetSummaryEntry{Kind::Pair, tr("Character Clarity"), block.clarityLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Character Complexity"), block.complexityLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Character Confidence"), block.confidenceLabel}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Base evidence coverage"), block.baseCoverageText}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Sensory evidence coverage"), block.sensoryCoverageText}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Functional evidence coverage"), block.functionalCoverageText};
    if (!block.issues.isEmpty())
        out << ProductionSheetSummaryEntry{Kind::Pair, tr("Evidence and Limitations"),
                                           block.issues.mid(0, 4).join(QStringLiteral("; "))};
    out << ProductionSheetSummaryEntry{Kind::Pair, tr("Note"), block.disclaimer}
        << ProductionSheetSummaryEntry{Kind::Pair, tr("Generated at export"), block.catalogNote}
        << ProductionSheetSummaryEntry{};
    return out;
}

} // namespace

double RecipesTab::productionSheetScaleFactor() const
{
    double target = batchWeightKg;
    if (batchWeightSpin) {
        // A value still being typed counts, as the user sees it.
        batchWeightSpin->interpretText();
        target = batchWeightSpin->value();
    }
    return baseBatchWeightKg > 0.0 ? target / baseBatchWeightKg : 1.0;
}

double RecipesTab::productionSheetTargetBatchKg() const
{
    if (batchWeightSpin) {
        batchWeightSpin->interpretText();
        return batchWeightSpin->value();
    }
    return batchWeightKg;
}

ProductionSheetWorkbookData RecipesTab::productionSheetWorkbookData() const
{
    ProductionSheetWorkbookData data;
    const RecipeVersion *version = currentVersion();
    const Recipe *current = currentRecipe();
    if (!version || !current || !settings)
        return data;
    const Recipe recipe = *current;
    const AppSettings &appSettings = *settings;

    data.versionName = version->name;
    data.versionNumber = version->versionNumber;
    data.locked = version->isLocked;
    data.generatedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    data.batchKg = productionSheetTargetBatchKg();
    data.scaleFactor = productionSheetScaleFactor();
    data.notes = recipe.notes;
    data.currencyCode = appSettings.currency;
    data.precision = appSettings.precision;

    InventoryRowLookup lookup;
    lookup.rebuild(inventoryIngredients);
    for (const RecipeLine &line : version->items) {
        const InventoryIngredientRow *row = resolveRecipeIngredient(line, inventoryIngredients, lookup);
        if (!row)
            continue;
        const QString id = resolveLineIngredientId(line, inventoryIngredients);
        data.rows << ProductionSheetWorkbookRow{
            IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic),
            line.gramsPerKg, row->costPerUnit};
    }

    ProductionSheetFigures &f = data.figures;
    const double eggLiquid = appSettings.effectiveEggLiquidMl();
    Recipe analysed = recipe;
    analysed.baitType = resolveBaitType(recipe);
    f.baitTypeText = analysed.baitType;
    f.dryTotalG = totalDryMass();
    f.liquidTotalMl = totalNonDryMass();
    f.eggsPerKg = recipe.eggsPerKg;
    f.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    f.wetDoughMassG = f.dryTotalG + f.liquidTotalMl + recipe.eggsPerKg * eggLiquid + recipe.extraWaterMlPerKg;
    const MoistureResult moisture = MoistureModel::computeResult(
        MoistureModel::computeInputs(recipe, appSettings, inventoryIngredients, catalogIngredients), 1);
    const bool finishedKnown = moisture.valid && moisture.finalMass > 0.0;
    f.finishedMassG = finishedKnown ? moisture.finalMass : f.wetDoughMassG;
    f.yieldAvailable = moisture.valid;
    f.yieldPercent = moisture.yieldFactorEquivalent * 100.0;
    if (f.dryTotalG > 0.0) {
        f.hydrationPercent = MoistureModel::computeWorkability(recipe, appSettings, inventoryIngredients,
                                                               catalogIngredients, -1.0)
                                 .effectiveHydrationPct;
    }

    const DryNutritionResult dry = RecipeMath::computeDryNutrition(recipe, inventoryIngredients, catalogIngredients, eggLiquid,
                                                       NutritionBasis::DryMix, 0.0);
    f.dryNutritionValid = dry.valid;
    f.dryProteinPct = dry.proteinPct;
    f.dryFatPct = dry.fatPct;
    f.dryFibrePct = dry.fiberPct;
    if (finishedKnown) {
        const DryNutritionResult finished = RecipeMath::computeDryNutrition(recipe, inventoryIngredients, catalogIngredients,
                                                                eggLiquid, NutritionBasis::FinishedBait,
                                                                moisture.finalMass);
        f.finishedNutritionValid = finished.valid;
        f.finishedProteinPct = finished.proteinPct;
        f.finishedFatPct = finished.fatPct;
        f.finishedFibrePct = finished.fiberPct;
    }

    InsightConfig config;
    config.eggLiquidMl = eggLiquid;
    config.catalog = catalogIngredients;
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(analysed, inventoryIngredients, config, false);
    const double displayScore = BaseOptimizer::selectDisplayScore(insight, analysed.baitType);
    const ShelfLifeEstimate shelf = ShelfLifeEstimator::estimate(recipe, inventoryIngredients, config, 1);
    f.shelfLifeRange = shelf.displayRange;
    f.spoilageRisk = shelf.risk;
    f.residualMoisturePct = insight.finishedMoisturePct >= 0.0 ? insight.finishedMoisturePct
                                                               : insight.shelfMoisturePct;

    BatchRecipeSnapshot physical;
    physical.name = version->name;
    physical.items = version->items;
    physical.eggsPerKg = version->eggsPerKg;
    physical.mlPerEgg = eggLiquid;
    physical.extraWaterMlPerKg = version->extraWaterMlPerKg;
    const TextureGrade texture = RecipeMath::softnessLabel(physical);
    const SeasonalPerformance seasons = RecipeMath::seasonalPerformance(physical);
    f.dryingHours = RecipeMath::dryingTimeHours(physical);
    f.leakageProfile = insight.leakageText;
    f.hardnessLevel = texture.level;
    f.hardnessGrade = texture.softness;
    f.coldWaterText = seasons.coldWater;
    f.summerText = seasons.summer;

    f.scoreLabel = ScorePresentation::descriptorForBaitTypeText(analysed.baitType).scoreName;
    if (detectBaitType(analysed) == 0) {
        const double calibrated = ScorePresentation::calibratedQualityScore(displayScore);
        f.scoreValueText = QStringLiteral("%1 / 100").arg(QString::number(calibrated, 'f', 1));
        f.scoreBand = RecipeQualityDisplay::bandLabel(calibrated);
    } else {
        f.scoreValueText = QString::number(displayScore, 'f', 1);
        f.scoreBand = RecipeQualityDisplay::bandLabelInsights(displayScore);
    }
    const RecipeConfidence confidence = RecipeConfidence::evaluate(analysed, insight, config, catalogIngredients);
    f.confidenceBand = RecipeConfidence::levelLabel(confidence.level);
    f.confidencePercent = confidence.percent;
    f.confidenceSummary = confidence.summary;
    f.confidenceMethodology = confidence.methodologyVersion;
    for (const RecipeConfidenceIssue &issue : confidence.issues)
        f.dataGaps << (issue.message.isEmpty() ? issue.title : issue.message);
    f.attractionScore = insight.attractionScore;
    f.baitStyleText = insight.baitStyleId;

    RecipeCharacterCache characterCache;
    const QString key = recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
    const RecipeCharacterProfileResult character =
        RecipeCharacter::profileForRecipe(characterCache, &analysed, key, catalogIngredients);
    if (character.profile) {
        RecipeCharacterSheetBlockRequest request;
        request.profile = &*character.profile;
        request.includeRows = false;
        request.maxRows = 6;
        const RecipeCharacterSheetBlock block = RecipeCharacter::productionSheetBlock(request);
        if (block.available)
            f.characterEntries = characterEntries(block);
    }

    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_INPUT]" << "recipe=" + recipe.name
                           << "baitType=" + analysed.baitType << "batchKg=" + QString::number(data.batchKg)
                           << "exportScaleFactor=" + QString::number(data.scaleFactor)
                           << "dryTotalG=" + QString::number(f.dryTotalG)
                           << "liquidTotalMl=" + QString::number(f.liquidTotalMl)
                           << "eggsPerKg=" + QString::number(recipe.eggsPerKg)
                           << "extraWaterMlPerKg=" + QString::number(recipe.extraWaterMlPerKg);
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_SUMMARY]" << "recipe=" + recipe.name
                           << "hydrationPct=" + QString::number(f.hydrationPercent)
                           << "dryProteinPct=" + QString::number(f.dryNutritionValid ? f.dryProteinPct : -1.0)
                           << "finishedProteinPct="
                                  + QString::number(f.finishedNutritionValid ? f.finishedProteinPct : -1.0)
                           << "shelfLife=" + f.shelfLifeRange << "recipeScore=" + QString::number(displayScore)
                           << "carpAttractionScore=" + QString::number(f.attractionScore);
    return data;
}

void RecipesTab::exportProductionSheet()
{
    const RecipeVersion *version = currentVersion();
    if (!version || !currentRecipe())
        return;
    if (inventoryFingerprintProvider && inventoryFingerprintProvider() != version->inventoryFingerprint) {
        QMessageBox::warning(this, tr("Inventory Changes Not Accepted"),
                             tr("Please accept inventory changes before exporting production sheet."),
                             QMessageBox::Ok);
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Production Sheet"), AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2").arg(version->name).arg(version->versionNumber), QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    const QString tempPath = target.path + QStringLiteral(".tmp.xlsx");
    QFile::remove(tempPath);

    const ProductionSheetWorkbookData data = productionSheetWorkbookData();
    const QString notes = ProductionSheetWorkbook::notesText(data.notes);
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_LAYOUT]" << "recipe=" + data.versionName
                           << "summaryColumns=G:J" << "notesLength=" + QString::number(notes.size())
                           << "notesEstimatedRowHeight="
                                  + QString::number(ProductionSheetWorkbook::notesRowHeight(int(notes.size())));

    QString error;
    if (!ProductionSheetWorkbook::write(tempPath, data, &error)) {
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                tr("Could not save Excel file."));
        return;
    }
    const OperationStatus status = ManagedFileService::commitTempFile(target.path, tempPath);
    if (status.ok) {
        ManagedFileDialogs::reportExportSuccess(this, tr("Export Production Sheet"), target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                            status.message.isEmpty() ? tr("Could not save Excel file.")
                                                                     : status.message);
}
