/*
 * Turns the recipe version on screen into a production sheet, as an Excel workbook or a PDF. Both
 * exports take their figures from RecipeProductionSheet::workbookData(), fed with the display
 * state after pending edits are flushed and with a request holding batch size and scale factor.
 * The workbook export hands that data to the writer and goes through a temporary file. The PDF
 * export copies figures into a ProductionSheetContent, scales them to the batch and adds hookbait
 * and character sections where they apply. Each export checks its preconditions before asking for
 * a path, then writes and reports the outcome.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipeBatchPanel.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "inventory/RecipeIngredientResolution.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionSheetContent.h"
#include "production/ProductionSheetWorkbook.h"
#include "ui/production/ProductionSheetPrinter.h"
#include "ui/UiLog.h"
#include "ui/common/ManagedExportDialog.h"
#include "ui/common/ManagedFileDialogs.h"
#include "workbench/recipes/RecipeProductionSheet.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMessageBox>

// Factor that turns amounts per kilogram into amounts for the batch. The batch panel's value wins
// over the stored weight whenever the panel exists, and the workbench alone converts kilograms
// into the factor.
double RecipesTab::productionSheetScaleFactor() const
{
    double target = m_workbench->batchWeightKg();
    // A value still being typed counts, as the user sees it.
    if (analysisPane->batchPanel())
        target = analysisPane->batchPanel()->targetBatchKg();
    return m_workbench->scaleFactorFor(target);
}

// Chooses its source just as productionSheetScaleFactor() does. The two must stay in step, or the
// sheet would print one batch size beside amounts scaled for another.
double RecipesTab::productionSheetTargetBatchKg() const
{
    if (analysisPane->batchPanel())
        return analysisPane->batchPanel()->targetBatchKg();
    return m_workbench->batchWeightKg();
}

// Const for the tab, yet not a plain read: the flush and the refresh work on the workbench, so a
// call can bring its display state forward.
RecipeDisplayState RecipesTab::productionSheetDisplayState() const
{
    // Edits still waiting for the refresh timer are shown first, so the sheet
    // prints what the screen shows once the user looks again; an up-to-date
    // state is handed back as it is.
    m_workbench->flushPendingRefresh();
    return m_workbench->refresh(currentRecipe(), RefreshScheduledEdit, QStringLiteral("production_sheet"),
                                refreshContext());
}

// Gathers what the sheet needs beyond the recipe's own figures. Batch size and scale factor are
// both read from the panel's present value, so they describe the same batch. The time stamp is
// local time, to the minute.
RecipeProductionSheetRequest RecipesTab::productionSheetRequest(const RecipeVersion &version) const
{
    RecipeProductionSheetRequest request;
    request.versionName = version.name;
    request.versionNumber = version.versionNumber;
    request.locked = version.isLocked;
    request.generatedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    request.batchKg = productionSheetTargetBatchKg();
    request.scaleFactor = productionSheetScaleFactor();
    request.context = refreshContext();
    return request;
}

// Gives default data when no version or recipe is selected; exportProductionSheet() tests for that
// itself before it calls. Otherwise the inputs and the resulting figures are logged, so a number
// on a sheet can be traced back to what produced it.
ProductionSheetWorkbookData RecipesTab::productionSheetWorkbookData() const
{
    const RecipeVersion *version = currentVersion();
    if (!version || !currentRecipe())
        return {};
    const RecipeDisplayState state = productionSheetDisplayState();
    const ProductionSheetWorkbookData data =
        RecipeProductionSheet::workbookData(*m_workbench, state, productionSheetRequest(*version));

    const ProductionSheetFigures &f = data.figures;
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_INPUT]" << "recipe=" + state->recipe.name
                           << "baitType=" + baitTypeWord(f.baitType) << "batchKg=" + QString::number(data.batchKg)
                           << "exportScaleFactor=" + QString::number(data.scaleFactor)
                           << "dryTotalG=" + QString::number(f.dryTotalG)
                           << "liquidTotalMl=" + QString::number(f.liquidTotalMl)
                           << "eggsPerKg=" + QString::number(f.eggsPerKg)
                           << "extraWaterMlPerKg=" + QString::number(f.extraWaterMlPerKg);
    // A protein figure whose valid flag is off is logged as -1, which no real percentage can be,
    // so the log tells a missing value from a true zero.
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_SUMMARY]" << "recipe=" + state->recipe.name
                           << "hydrationPct=" + QString::number(f.hydrationPercent)
                           << "dryProteinPct=" + QString::number(f.dryNutritionValid ? f.dryProteinPct : -1.0)
                           << "finishedProteinPct="
                                  + QString::number(f.finishedNutritionValid ? f.finishedProteinPct : -1.0)
                           << "shelfLife=" + f.shelfLifeRange << "recipeScore=" + QString::number(state->displayScore)
                           << "carpAttractionScore=" + QString::number(f.attractionScore);
    return data;
}

// The order runs from refusals that cost nothing to the step that replaces a file: selection,
// pending inventory changes, the user's path, the temporary file, the commit. A cancelled dialog
// ends silently. Failures after it are reported against target.path, the name the user chose, and
// not against the temporary one.
void RecipesTab::exportProductionSheet()
{
    const RecipeVersion *version = currentVersion();
    if (!version || !currentRecipe())
        return;
    // The accept button's own rule: a showcase never priced has nothing to accept, and a refusal
    // that points at a disabled button leaves no way forward.
    if (m_workbench->inventoryLink().changesPending(*currentRecipe())) {
        PlainMessageBox::warning(this, tr("Inventory Changes Not Accepted"),
                             tr("Please accept inventory changes before exporting production sheet."),
                             QMessageBox::Ok);
        return;
    }
    // The suggested name joins version name and number: a version named Squid with number 3 gives
    // Squid_v3.
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, tr("Export Production Sheet"), AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2").arg(version->name).arg(version->versionNumber), QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    // The workbook is first written beside the target; for a target a.xlsx the temporary file is
    // a.xlsx.tmp.xlsx. A leftover of that name from an earlier run is removed first, and remove()
    // merely returns false when there is none.
    const QString tempPath = target.path + QStringLiteral(".tmp.xlsx");
    QFile::remove(tempPath);

    // Built only once a path is accepted, so a cancelled dialog costs no refresh.
    const ProductionSheetWorkbookData data = productionSheetWorkbookData();
    const QString notes = ProductionSheetWorkbook::notesText(data.notes);
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_LAYOUT]" << "recipe=" + data.versionName
                           << "summaryColumns=G:J" << "notesLength=" + QString::number(notes.size())
                           << "notesEstimatedRowHeight="
                                  + QString::number(ProductionSheetWorkbook::notesRowHeight(int(notes.size())));

    // The writer is given only the temporary path, so a failed write leaves a file already at
    // target.path as it was. The log keeps the code and the detailed message, whatever was written
    // is deleted, and the user gets a general sentence.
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
    // The commit's own message is shown when it has one; the general sentence stands in only for
    // an empty message.
    ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                            status.message.isEmpty() ? tr("Could not save Excel file.")
                                                                     : status.message);
}

// In the lab workspace, or with nothing selected, the sheet comes back with its defaults, and its
// blank recipe name makes productionSheetPdfRefusal() turn it down. Otherwise header, totals and
// ingredient lines are filled first. The hookbait and character sections follow only where their
// analysis yields something, marked by hasHookbait and hasCharacter.
ProductionSheetContent RecipesTab::buildProductionSheetDocument() const
{
    ProductionSheetContent sheet;
    const RecipeVersion *version = currentVersion();
    const Recipe *current = currentRecipe();
    if (currentWorkspace() == RecipeWorkspace::RecipeLab || !version || !current)
        return sheet;
    const Recipe recipe = *current;
    const double scale = productionSheetScaleFactor();
    Recipe resolved = recipe;
    // The figures the workbook prints, from the state the tab shows, so both sheets say the same.
    const ProductionSheetFigures f =
        RecipeProductionSheet::workbookData(*m_workbench, productionSheetDisplayState(), productionSheetRequest(*version))
            .figures;

    sheet.brandName = tr("Quorvane");
    sheet.title = tr("Production Sheet");
    sheet.recipeName = RecipeWorkbench::shownName(*version);
    sheet.versionLine = tr("v%1 • %2")
                            .arg(version->versionNumber)
                            .arg(version->isLocked ? tr("Production Approved") : tr("Draft"));
    sheet.baitType = f.baitType;
    sheet.generatedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    sheet.batchKg = productionSheetTargetBatchKg();
    // Eggs and extra water are given both per kilogram and for the batch: 8 eggs per kg at a
    // factor of 2.5 give 20 in total. They are read from the recipe itself, whereas the mass
    // totals below come from the shared figures.
    sheet.eggsPerKg = recipe.eggsPerKg;
    sheet.eggsTotal = recipe.eggsPerKg * scale;
    sheet.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    sheet.extraWaterTotalMl = recipe.extraWaterMlPerKg * scale;
    sheet.eggSystemLines = EggSystemTexts::eggSystemDetailText(m_workbench->eggPreparation(recipe, scale));
    sheet.eggSystemNote = tr("Egg-system values are a cross-reference summary. Physical ingredient amounts remain in "
                             "the ingredient list. Recommended reconstitution water is advisory and is not "
                             "automatically included unless it appears in Actual extra water.");
    // The shared figures are taken as unscaled, so each is multiplied here exactly once: a
    // dryTotalG of 1000 at a factor of 2.5 prints as 2500.
    sheet.totalDryMixG = f.dryTotalG * scale;
    sheet.totalLiquidsMl = f.liquidTotalMl * scale;
    sheet.estimatedWetMassG = f.wetDoughMassG * scale;
    sheet.estimatedFinishedMassG = f.finishedMassG * scale;
    sheet.finishedMassEstimated = f.yieldAvailable;
    // A range made only of blanks counts as missing too, so the sheet shows words instead of a
    // gap.
    sheet.shelfLife = f.shelfLifeRange.trimmed().isEmpty() ? tr("Not available") : f.shelfLifeRange;
    sheet.notes = RecipeWorkbench::shownNotes(*version);

    for (const RecipeLine &line : version->items) {
        // A line for which the workbench finds no inventory row is left off. If that leaves no
        // line at all, productionSheetPdfRefusal() stops the export.
        if (!m_workbench->inventoryRowForLine(line))
            continue;
        QString id = line.ingredientId;
        // A line may carry an ingredient index without an id. The first inventory row with the
        // same index and a non-empty id then supplies it for the name lookup. If none does, the id
        // stays empty and the lookup has line.name to go by.
        if (id.isEmpty() && line.ingredientIndex >= 0) {
            for (const InventoryIngredientRow &row : m_workbench->inventoryRows()) {
                if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty()) {
                    id = row.id;
                    break;
                }
            }
        }
        // Each row holds the amount per kilogram and the batch amount, with the unit its type
        // calls for: 120 per kg at a factor of 2.5 gives 300.
        sheet.lines << ProductionSheetLine{
            IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic,
                                                        m_workbench->displayLanguage()),
            recipeLineTypeWord(line.type),
            line.gramsPerKg, line.gramsPerKg * scale, recipeLineUnit(line.type), {}};
    }

    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = currentAnalysis();
    const HookbaitSetupSnapshot diagnosis = m_workbench->hookbaitPhysics(resolved, context);
    if (diagnosis.isHookbait) {
        // The key stays empty when no target is selected and no overlay is available. Otherwise
        // the target's profile id is used, and where that is empty, isPopup decides between popup
        // and wafter.
        QString key;
        if (diagnosis.targetSelected || diagnosis.overlayAvailable) {
            key = diagnosis.targetProfileId;
            if (key.isEmpty())
                key = diagnosis.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
        }
        const HookbaitPerformancePresentation presentation = m_workbench->hookbaitPerformance(diagnosis, key);
        if (presentation.applicable) {
            sheet.hasHookbait = true;
            sheet.hookbaitTypeLabel = presentation.typeLabel;
            sheet.relativeLiftSupport = presentation.liftClassLabel;
            // Unknown buoyancy gives an empty text, so a default number is not printed as if it
            // were a result.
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

    // This cache starts empty and lives only for this call, so no profile from an earlier build is
    // picked up.
    RecipeCharacterCache characterCache;
    // The session id is preferred as the cache key; the name serves only where the id is empty.
    const QString key = recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
    const RecipeCharacterProfileResult character = m_workbench->characterProfile(characterCache, resolved, key);
    if (character.profile) {
        RecipeCharacterSheetBlockRequest request;
        // The request borrows the profile by address, so character has to stay alive until
        // productionSheetBlock() has returned.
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
            // At most four issues are printed: six give the first four, joined by semicolons, and
            // two give both, since mid() stops at the end of the list.
            sheet.evidenceAndLimitations = block.issues.mid(0, 4).join(QStringLiteral("; "));
            sheet.characterNote = block.disclaimer;
            sheet.characterLimitNote = block.catalogNote;
        }
    }
    return sheet;
}

// Returns the reason the PDF cannot be made, or an empty string when it can. The first failing
// test decides, so a sheet left at its defaults is reported as missing recipe data, not as lacking
// ingredients.
QString RecipesTab::productionSheetPdfRefusal(const ProductionSheetContent &sheet)
{
    if (sheet.recipeName.trimmed().isEmpty())
        return tr("Cannot export production sheet PDF because recipe data is missing.");
    // The negated comparison refuses NaN along with zero and negative sizes, because NaN > 0.0 is
    // false.
    if (!(sheet.batchKg > 0.0))
        return tr("Cannot export PDF because batch size must be greater than zero.");
    if (sheet.lines.isEmpty())
        return tr("Cannot export production sheet PDF because the selected recipe has no ingredients.");
    return {};
}

void RecipesTab::exportProductionSheetPdf()
{
    if (currentWorkspace() == RecipeWorkspace::RecipeLab)
        return;
    const QString title = tr("Export Production Sheet PDF");
    const RecipeVersion *version = currentVersion();
    if (!version) {
        PlainMessageBox::information(this, title, tr("Please select a recipe first."));
        return;
    }
    // The refusals depend on the finished contents, so the sheet is built before the file dialog
    // opens and nobody picks a name for a sheet that is then turned down.
    const ProductionSheetContent sheet = buildProductionSheetDocument();
    const QString refusal = productionSheetPdfRefusal(sheet);
    if (!refusal.isEmpty()) {
        PlainMessageBox::warning(this, title, refusal);
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2_production_sheet").arg(version->name).arg(version->versionNumber),
        QStringLiteral("pdf"));
    if (!target.accepted)
        return;
    const OperationStatus status = ProductionSheetBuilder::writePdf(target.path, sheet);
    if (status.ok) {
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(this, title, target.path,
                                            status.message.isEmpty() ? tr("Could not save PDF production sheet.")
                                                                     : status.message);
}
