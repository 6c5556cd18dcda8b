/*
 * Turns the recipe on show into a production sheet, as an Excel workbook or as a PDF. Both exports
 * gather their content alike: pending edits are flushed, the display state is taken, and a request
 * with batch weight, scale factor and context goes with it to RecipeProductionSheet. Their order
 * differs: the workbook asks for a target first and gathers its data afterwards, while the PDF
 * gathers first, because a refusal is judged on the finished content. The workbook is written
 * beside its target and then committed; the PDF writer gets the target path itself.
 */
#include "ui/recipes/exchange/RecipeProductionSheetExport.h"

#include "core/BaitType.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/PlainMessageBox.h"
#include "ui/UiLog.h"
#include "ui/common/files/ManagedExportDialog.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/production/ProductionSheetPrinter.h"
#include "ui/recipes/water/RecipeBatchPanel.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/exchange/RecipeProductionSheet.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

namespace {

// This part's own texts, under its own context: they move with the code that shows them.
struct SheetExportText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeProductionSheetExport)
};

} // namespace

// The callables in shown are kept and asked again whenever a sheet is gathered, so the recipe and
// context are those of that moment; whatever they refer to has to stay alive as long as this
// object.
RecipeProductionSheetExport::RecipeProductionSheetExport(RecipeWorkbench *workbench, Shown shown, QWidget *view)
    : QObject(view)
    , m_workbench(workbench)
    , m_shown(std::move(shown))
    , m_view(view)
{
    setObjectName(QStringLiteral("recipeProductionSheetExport"));
}

double RecipeProductionSheetExport::targetBatchKg() const
{
    // A value still being typed counts, as the user sees it.
    return m_batchPanel ? m_batchPanel->targetBatchKg() : m_workbench->batchWeightKg();
}

RecipeDisplayState RecipeProductionSheetExport::displayState() const
{
    // Edits still waiting for the refresh timer are shown first, so the sheet
    // prints what the screen shows once the user looks again; an up-to-date
    // state is handed back as it is.
    m_workbench->flushPendingRefresh();
    // The recipe is asked for after the flush, not before, because a refresh rebuilds the object
    // its pointer leads to.
    return m_workbench->refresh(m_shown.recipe(), RefreshScheduledEdit, QStringLiteral("production_sheet"),
                                m_shown.context());
}

RecipeProductionSheetRequest RecipeProductionSheetExport::request(const RecipeVersion &version) const
{
    RecipeProductionSheetRequest request;
    request.versionName = version.name;
    request.versionNumber = version.versionNumber;
    request.locked = version.isLocked;
    request.generatedAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    request.batchKg = targetBatchKg();
    // Derived from the weight already stored in the request rather than from a second reading, so
    // weight and factor on one sheet belong together even while a new value is being typed.
    request.scaleFactor = m_workbench->scaleFactorFor(request.batchKg);
    request.context = m_shown.context();
    return request;
}

ProductionSheetWorkbookData RecipeProductionSheetExport::workbookData() const
{
    const RecipeVersion *version = m_workbench->selection().version();
    // Without a version or a recipe the caller gets default data; the check comes before
    // displayState() because that hands the recipe pointer on to the refresh.
    if (!version || !m_shown.recipe())
        return {};
    const RecipeDisplayState state = displayState();
    const ProductionSheetWorkbookData data = RecipeProductionSheet::workbookData(*m_workbench, state, request(*version));

    // The log lines read the same data object that is returned, so they show the figures the
    // workbook is written from.
    const ProductionSheetFigures &f = data.figures;
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_INPUT]" << "recipe=" + state->recipe.name
                           << "baitType=" + baitTypeWord(f.baitType) << "batchKg=" + QString::number(data.batchKg)
                           << "exportScaleFactor=" + QString::number(data.scaleFactor)
                           << "dryTotalG=" + QString::number(f.dryTotalG)
                           << "liquidTotalMl=" + QString::number(f.liquidTotalMl)
                           << "eggsPerKg=" + QString::number(f.eggsPerKg)
                           << "extraWaterMlPerKg=" + QString::number(f.extraWaterMlPerKg);
    // A protein figure that is not valid is logged as -1, which no real percentage can be, so it
    // stays distinct from a true 0.
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_SUMMARY]" << "recipe=" + state->recipe.name
                           << "hydrationPct=" + QString::number(f.hydrationPercent)
                           << "dryProteinPct=" + QString::number(f.dryNutritionValid ? f.dryProteinPct : -1.0)
                           << "finishedProteinPct="
                                  + QString::number(f.finishedNutritionValid ? f.finishedProteinPct : -1.0)
                           << "shelfLife=" + f.shelfLifeRange << "recipeScore=" + QString::number(state->displayScore)
                           << "carpAttractionScore=" + QString::number(f.attractionScore);
    return data;
}

void RecipeProductionSheetExport::exportWorkbook()
{
    const RecipeVersion *version = m_workbench->selection().version();
    const Recipe *recipe = m_shown.recipe();
    // Ends without a message, unlike the PDF export, which asks the user to select a recipe when
    // no version is there.
    if (!version || !recipe)
        return;
    // The accept button's own rule: a showcase never priced has nothing to accept, and a refusal
    // that points at a disabled button leaves no way forward.
    if (m_workbench->inventoryLink().changesPending(*recipe)) {
        PlainMessageBox::warning(m_view, SheetExportText::tr("Inventory Changes Not Accepted"),
                                 SheetExportText::tr("Please accept inventory changes before exporting production sheet."),
                                 QMessageBox::Ok);
        return;
    }
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        m_view, SheetExportText::tr("Export Production Sheet"), AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2").arg(version->name).arg(version->versionNumber), QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    // For a target "mix.xlsx" this gives "mix.xlsx.tmp.xlsx": the same folder, still with the
    // workbook's ending. A file already at the target is left alone while the new one is being
    // written.
    const QString tempPath = target.path + QStringLiteral(".tmp.xlsx");
    // Clears what an earlier run may have left under this name; when there is nothing to remove
    // the call just returns false, which is of no interest here.
    QFile::remove(tempPath);

    // Gathered after the dialog has closed, so the refresh and its log lines are skipped when the
    // user cancels.
    const ProductionSheetWorkbookData data = workbookData();
    // The notes text is built here for the log line alone; write() gets the data itself. The row
    // height is estimated from the number of characters.
    const QString notes = ProductionSheetWorkbook::notesText(data.notes);
    qCInfo(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT_LAYOUT]" << "recipe=" + data.versionName
                           << "summaryColumns=G:J" << "notesLength=" + QString::number(notes.size())
                           << "notesEstimatedRowHeight="
                                  + QString::number(ProductionSheetWorkbook::notesRowHeight(int(notes.size())));

    // On failure the partial temporary file goes and the target has not been touched. The code and
    // the reason go to the log, while the user sees a general text.
    if (const OperationStatus written = ProductionSheetWorkbook::write(tempPath, data); !written) {
        qCWarning(lcUi).noquote() << "[PRODUCTION_SHEET_EXPORT]" << "status=failed code=" + written.code
                                  << "reason=" + written.message;
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(m_view, SheetExportText::tr("Export Failed"), target.path,
                                                SheetExportText::tr("Could not save Excel file."));
        return;
    }
    // Reached only with a completely written workbook; this is the step that puts it in the
    // target's place.
    const OperationStatus status = ManagedFileService::commitTempFile(target.path, tempPath);
    if (status.ok) {
        ManagedFileDialogs::reportExportSuccess(m_view, SheetExportText::tr("Export Production Sheet"), target.path);
        return;
    }
    // The service's own message is preferred; the general text stands in when it is empty.
    ManagedFileDialogs::reportExportFailure(m_view, SheetExportText::tr("Export Failed"), target.path,
                                            status.message.isEmpty() ? SheetExportText::tr("Could not save Excel file.")
                                                                     : status.message);
}

ProductionSheetContent RecipeProductionSheetExport::pdfContent() const
{
    const RecipeVersion *version = m_workbench->selection().version();
    const Recipe *current = m_shown.recipe();
    // The Recipe Lab has no PDF sheet, so it yields default content just as a missing version or
    // recipe does.
    if (m_workbench->selection().workspace() == RecipeWorkspace::RecipeLab || !version || !current)
        return {};
    // A copy: refreshing the state rebuilds the object the tab's recipe points to.
    const Recipe recipe = *current;
    // The state first: its refresh is what makes the analysis the hook-bait block reads current.
    const RecipeDisplayState state = displayState();
    // The state keeps its own statement above: C++ leaves the order of evaluating arguments open,
    // so a displayState() written inside this call could run after currentAnalysis() and pair a
    // fresh state with an older analysis.
    return RecipeProductionSheet::pdfContent(*m_workbench, state, request(*version), *version, recipe,
                                             m_workbench->currentAnalysis());
}

void RecipeProductionSheetExport::exportPdf()
{
    if (m_workbench->selection().workspace() == RecipeWorkspace::RecipeLab)
        return;
    const QString title = SheetExportText::tr("Export Production Sheet PDF");
    const RecipeVersion *version = m_workbench->selection().version();
    if (!version) {
        PlainMessageBox::information(m_view, title, SheetExportText::tr("Please select a recipe first."));
        return;
    }
    // Built before the target is asked for, so a sheet that is refused never opens the dialog.
    const ProductionSheetContent sheet = pdfContent();
    // An empty text means the sheet may go out. With a version but no shown recipe, the sheet
    // arrives here as default content, and pdfRefusal() decides on that too.
    const QString refusal = RecipeProductionSheet::pdfRefusal(sheet);
    if (!refusal.isEmpty()) {
        PlainMessageBox::warning(m_view, title, refusal);
        return;
    }
    // Version "Spring Mix" with number 3 proposes "Spring Mix_v3_production_sheet"; the workbook
    // export proposes "Spring Mix_v3".
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        m_view, title, AppDataPaths::exportsProductionDir(),
        QStringLiteral("%1_v%2_production_sheet").arg(version->name).arg(version->versionNumber),
        QStringLiteral("pdf"));
    if (!target.accepted)
        return;
    // Writes the content that passed the refusal check; it is not gathered again after the dialog.
    const OperationStatus status = ProductionSheetBuilder::writePdf(target.path, sheet);
    if (status.ok) {
        ManagedFileDialogs::reportExportSuccess(m_view, title, target.path);
        return;
    }
    ManagedFileDialogs::reportExportFailure(m_view, title, target.path,
                                            status.message.isEmpty() ? SheetExportText::tr("Could not save PDF production sheet.")
                                                                     : status.message);
}
