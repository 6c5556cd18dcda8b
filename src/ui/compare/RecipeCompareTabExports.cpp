/*
 * Sends the current comparison to the clipboard, a CSV file, an Excel workbook or a JSON file.
 * Every export first asks the workbench whether there is something to export and ends silently if
 * not, so no file dialog opens for nothing. The three file exports then take the same path: the
 * user picks a target, the workbench writes it, and the returned status decides between the
 * success and the failure report.
 */
#include "ui/compare/RecipeCompareTab.h"

#include "compare/RecipeCompareExports.h"
#include "platform/AppDataPaths.h"
#include "ui/common/files/ManagedFileDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>

void RecipeCompareTab::copyCsv()
{
    const std::optional<RecipeCompareExportData> data = m_workbench->exportData();
    if (!data)
        return;
    // Reached only with data in hand, so a copy without a comparison leaves the clipboard's old
    // content alone.
    QApplication::clipboard()->setText(RecipeCompareExports::csvText(*data), QClipboard::Clipboard);
}

void RecipeCompareTab::saveCsv()
{
    // Taken before the dialog opens: the file gets the comparison the user asked to save, whatever
    // the workbench holds by the time a path is chosen.
    const std::optional<RecipeCompareExportData> data = m_workbench->exportData();
    if (!data)
        return;
    const QString title = tr("Save comparison");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(), QStringLiteral("recipe-comparison"), QStringLiteral("csv"));
    // A target that was not accepted ends the export without a report; only an attempted write is
    // reported.
    if (!target.accepted)
        return;
    const OperationStatus written = CompareWorkbench::writeCsv(target.path, *data);
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write CSV file.")
                                                                          : written.message);
}

void RecipeCompareTab::exportExcel()
{
    const std::optional<RecipeCompareExportData> data = m_workbench->exportData();
    if (!data)
        return;
    const QString title = tr("Export Recipe Comparison (Excel)");
    // The suggested name uses the data's own time, not the clock, so it agrees with the comparison
    // being written.
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(),
        RecipeCompareExports::workbookBaseName(data->recipeAName, data->recipeBName, data->generatedAt),
        QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    const OperationStatus written = CompareWorkbench::writeWorkbook(target.path, *data);
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Excel export failed.")
                                                                          : written.message);
}

void RecipeCompareTab::exportIntelligentCompareJson()
{
    // Only a flag is read here; the report itself stays in the workbench, which writes it once the
    // path is known.
    if (!m_workbench->hasIntelligentReport())
        return;
    const QString title = tr("Export Intelligent Compare JSON");
    // The time goes to the minute with a hyphen, as Windows file names allow no colon: at 14:05
    // the name ends in "_14-05". Two exports within one minute suggest the same name.
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(),
        QStringLiteral("intelligent_compare_%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm"))),
        QStringLiteral("json"));
    if (!target.accepted)
        return;
    const OperationStatus written = m_workbench->writeIntelligentJson(target.path);
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write file.")
                                                                          : written.message);
}
