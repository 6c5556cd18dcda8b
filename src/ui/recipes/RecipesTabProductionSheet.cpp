#include "ui/recipes/RecipesTab.h"

#include "analysis/nutrition/DryNutrition.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/metrics/RecipeFigures.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/water/Workability.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/hookbait/BaitTypeResolution.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/BatchRecipeSnapshot.h"
#include "inventory/RecipeIngredientResolution.h"
#include "optimizer/BaseOptimizer.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionSheetContent.h"
#include "production/ProductionSheetWorkbook.h"
#include "production/ui/ProductionSheetPrinter.h"
#include "reference/ReferenceProfileLibrary.h"
#include "session/AppSession.h"
#include "ui/UiLog.h"
#include "ui/common/ManagedExportDialog.h"
#include "ui/common/ManagedFileDialogs.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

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

    for (const RecipeLine &line : version->items) {
        const InventoryIngredientRow *row = ingredientRowForLine(line);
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
    config.catalogRevision = catalogRevisionForAnalysis();
    config.language = m_session ? m_session->interfaceLanguage() : QString();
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
    if (detectBaitType(analysed) == BaitType::Boilie) {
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

    if (const OperationStatus written = ProductionSheetWorkbook::write(tempPath, data); !written) {
        qCWarning(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT]" << "status=failed code=" + written.code
                                  << "reason=" + written.message;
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

ProductionSheetContent RecipesTab::buildProductionSheetDocument() const
{
    ProductionSheetContent sheet;
    const RecipeVersion *version = currentVersion();
    const Recipe *current = currentRecipe();
    if (workspaceMode == RecipeWorkspace::RecipeLab || !version || !current || !settings)
        return sheet;
    const Recipe recipe = *current;
    const AppSettings &appSettings = *settings;
    const double eggLiquid = appSettings.effectiveEggLiquidMl();
    const double scale = productionSheetScaleFactor();
    Recipe resolved = recipe;
    resolved.baitType = resolveBaitType(recipe);

    const double dry = totalDryMass();
    const double nonDry = totalNonDryMass();
    const double wet = dry + nonDry + recipe.eggsPerKg * eggLiquid + recipe.extraWaterMlPerKg;
    const MoistureResult moisture = MoistureModel::computeResult(
        MoistureModel::computeInputs(recipe, appSettings, inventoryIngredients, catalogIngredients), 1);
    const double finished = moisture.valid && moisture.finalMass > 0.0 ? moisture.finalMass : wet;
    InsightConfig config;
    config.eggLiquidMl = eggLiquid;
    config.catalog = catalogIngredients;
    config.catalogRevision = catalogRevisionForAnalysis();
    config.language = m_session ? m_session->interfaceLanguage() : QString();
    const ShelfLifeEstimate shelf = ShelfLifeEstimator::estimate(recipe, inventoryIngredients, config, 1);

    sheet.brandName = tr("Quorvane");
    sheet.title = tr("Production Sheet");
    sheet.recipeName = version->name;
    sheet.versionLine = tr("v%1 • %2")
                            .arg(version->versionNumber)
                            .arg(version->isLocked ? tr("Production Approved") : tr("Draft"));
    sheet.baitType = resolved.baitType;
    sheet.generatedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    sheet.batchKg = productionSheetTargetBatchKg();
    sheet.eggsPerKg = recipe.eggsPerKg;
    sheet.eggsTotal = recipe.eggsPerKg * scale;
    sheet.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    sheet.extraWaterTotalMl = recipe.extraWaterMlPerKg * scale;
    sheet.eggSystemLines = EggSystemTexts::eggSystemDetailText(RecipeMath::eggPreparationForRecipe(
        recipe, scale, appSettings, inventoryIngredients, catalogIngredients));
    sheet.eggSystemNote = tr("Egg-system values are a cross-reference summary. Physical ingredient amounts remain in "
                             "the ingredient list. Recommended reconstitution water is advisory and is not "
                             "automatically included unless it appears in Actual extra water.");
    sheet.totalDryMixG = dry * scale;
    sheet.totalLiquidsMl = nonDry * scale;
    sheet.estimatedWetMassG = wet * scale;
    sheet.estimatedFinishedMassG = finished * scale;
    sheet.shelfLife = shelf.displayRange.trimmed().isEmpty() ? tr("Not available") : shelf.displayRange;
    sheet.notes = version->notes;

    for (const RecipeLine &line : version->items) {
        if (!ingredientRowForLine(line))
            continue;
        QString id = line.ingredientId;
        if (id.isEmpty() && line.ingredientIndex >= 0) {
            for (const InventoryIngredientRow &row : inventoryIngredients) {
                if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty()) {
                    id = row.id;
                    break;
                }
            }
        }
        const bool liquid = line.type.compare(QLatin1String("liquid"), Qt::CaseInsensitive) == 0
                            || line.type.compare(QLatin1String("flavour"), Qt::CaseInsensitive) == 0;
        sheet.lines << ProductionSheetLine{
            IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic), line.type,
            line.gramsPerKg, line.gramsPerKg * scale, liquid ? QStringLiteral("ml") : QStringLiteral("g")};
    }

    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = cachedInsightValid ? &cachedInsight : nullptr;
    const HookbaitSetupSnapshot diagnosis = diagnoseHookbaitPhysics(
        resolved, collectHookbaitCatalogIngredients(resolved, ingredientIntelligence), context);
    if (diagnosis.isHookbait) {
        HookbaitPerformanceInput input;
        input.snapshot = diagnosis;
        if (diagnosis.targetSelected || diagnosis.overlayAvailable) {
            QString key = diagnosis.targetProfileId;
            if (key.isEmpty())
                key = diagnosis.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
            if (const ReferenceProfile *profile = ReferenceProfileLibrary::instance().findProfile(key))
                input.target = hookbaitTargetFromReferenceProfile(*profile);
        }
        const HookbaitPerformancePresentation presentation = HookbaitPerformancePresentationBuilder::build(input);
        if (presentation.applicable) {
            sheet.hasHookbait = true;
            sheet.hookbaitType = presentation.typeLabel;
            sheet.relativeLiftSupport = presentation.liftClassLabel;
            sheet.buoyancyTendency = presentation.buoyancyKnown
                                         ? ProductionSheetBuilder::buoyancyPercentText(presentation.buoyancy01)
                                         : QString();
            sheet.physicsConfidence = presentation.confidenceLabel;
            sheet.physicsEvidence = tr("Explicit %1 · Estimated %2 · Missing %3")
                                        .arg(diagnosis.explicitCount)
                                        .arg(diagnosis.estimatedCount)
                                        .arg(diagnosis.missingCount);
            sheet.targetCompatibility = presentation.targetCompatibility;
            sheet.modelLimitations = presentation.limitationsSummary;
            sheet.hookbaitNote = tr("Hookbait behavior is a qualitative prediction based on available ingredient "
                                    "physics metadata. Hook weight, bait diameter and real-world water conditions "
                                    "are not modelled.");
        }
    }

    RecipeCharacterCache characterCache;
    const QString key = recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
    const RecipeCharacterProfileResult character =
        RecipeCharacter::profileForRecipe(characterCache, &resolved, key, catalogIngredients);
    if (character.profile) {
        RecipeCharacterSheetBlockRequest request;
        request.profile = &*character.profile;
        const RecipeCharacterSheetBlock block = RecipeCharacter::productionSheetBlock(request);
        if (block.available) {
            sheet.hasCharacter = true;
            sheet.primaryCharacter = block.primaryCharacter;
            sheet.supportingCharacter = block.supportingLine;
            sheet.accentCharacter = block.accentLine;
            sheet.functionalContext = block.functionalLine;
            sheet.characterClarity = block.clarityLabel;
            sheet.characterComplexity = block.complexityLabel;
            sheet.characterConfidence = block.confidenceLabel;
            sheet.baseEvidenceCoverage = block.baseCoverageText;
            sheet.sensoryEvidenceCoverage = block.sensoryCoverageText;
            sheet.functionalEvidenceCoverage = block.functionalCoverageText;
            sheet.evidenceAndLimitations = block.issues.mid(0, 4).join(QStringLiteral("; "));
            sheet.characterNote = block.disclaimer;
            sheet.characterLimitNote = block.catalogNote;
        }
    }
    return sheet;
}

QString RecipesTab::productionSheetPdfRefusal(const ProductionSheetContent &sheet)
{
    if (sheet.recipeName.trimmed().isEmpty())
        return tr("Cannot export production sheet PDF because recipe data is missing.");
    if (!(sheet.batchKg > 0.0))
        return tr("Cannot export PDF because batch size must be greater than zero.");
    if (sheet.lines.isEmpty())
        return tr("Cannot export production sheet PDF because the selected recipe has no ingredients.");
    return {};
}

void RecipesTab::exportProductionSheetPdf()
{
    if (workspaceMode == RecipeWorkspace::RecipeLab)
        return;
    const QString title = tr("Export Production Sheet PDF");
    const RecipeVersion *version = currentVersion();
    if (!version) {
        QMessageBox::information(this, title, tr("Please select a recipe first."));
        return;
    }
    const ProductionSheetContent sheet = buildProductionSheetDocument();
    const QString refusal = productionSheetPdfRefusal(sheet);
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, title, refusal);
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2_production_sheet").arg(version->name).arg(version->versionNumber),
        QStringLiteral("pdf"));
    if (!target.accepted)
        return;
    const QString tempPath = target.path + QStringLiteral(".tmp.pdf");
    QFile::remove(tempPath);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tempPath);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setFullPage(false);
        printProductionSheet(printer, sheet);
    }
    const QFileInfo written(tempPath);
    if (!written.exists() || written.size() == 0) {
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(this, title, target.path, tr("Could not create PDF production sheet."));
        return;
    }
    const OperationStatus status = ManagedFileService::commitTempFile(target.path, tempPath);
    if (status.ok) {
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(this, title, target.path,
                                            status.message.isEmpty() ? tr("Could not save PDF production sheet.")
                                                                     : status.message);
}
