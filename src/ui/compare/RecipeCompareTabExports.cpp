#include "ui/compare/RecipeCompareTab.h"

#include "compare/RecipeCompareExports.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/common/ManagedFileDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>

std::optional<RecipeCompareExportData> RecipeCompareTab::exportData() const
{
    const std::optional<RecipeVersionSnapshot> a = selectedSnapshot(m_leftRecipe, m_leftVersion);
    const std::optional<RecipeVersionSnapshot> b = selectedSnapshot(m_rightRecipe, m_rightVersion);
    if (!a || !b)
        return std::nullopt;
    RecipeCompareExportData data = RecipeCompareExports::versionsData(
        *a, *b, m_inventoryRows, m_settings ? *m_settings : AppSettings(), m_catalog, m_language);
    data.hideIdentical = m_hideIdentical->isChecked();
    data.showPercent = m_showPercent->isChecked();
    if (m_comparisonReady && m_view) {
        data.insightDelta = m_view->comparison.insightDelta;
        data.insightDeltaComputed = true;
        data.character = m_view->character;
        data.characterAvailable = m_view->character.available;
    }
    data.generatedAt = QDateTime::currentDateTime();
    return data;
}

QString RecipeCompareTab::comparisonCsv() const
{
    const std::optional<RecipeCompareExportData> data = exportData();
    return data ? RecipeCompareExports::csvText(*data) : QString();
}

void RecipeCompareTab::copyCsv()
{
    const std::optional<RecipeCompareExportData> data = exportData();
    if (!data)
        return;
    QApplication::clipboard()->setText(RecipeCompareExports::csvText(*data), QClipboard::Clipboard);
}

void RecipeCompareTab::saveCsv()
{
    const std::optional<RecipeCompareExportData> data = exportData();
    if (!data)
        return;
    const QString title = tr("Save comparison");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(), QStringLiteral("recipe-comparison"), QStringLiteral("csv"));
    if (!target.accepted)
        return;
    const OperationStatus written =
        ManagedFileService::writeFileAtomically(target.path, RecipeCompareExports::csvText(*data).toUtf8());
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write CSV file.")
                                                                          : written.message);
}

void RecipeCompareTab::exportExcel()
{
    if (!m_settings || m_leftRecipe->currentIndex() < 0 || m_rightRecipe->currentIndex() < 0)
        return;
    const std::optional<RecipeCompareExportData> data = exportData();
    if (!data)
        return;
    const QString title = tr("Export Recipe Comparison (Excel)");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(),
        RecipeCompareExports::workbookBaseName(data->recipeAName, data->recipeBName, data->generatedAt),
        QStringLiteral("xlsx"));
    if (!target.accepted)
        return;
    const OperationStatus written = RecipeCompareExports::writeWorkbook(target.path, *data);
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export Failed"), target.path,
                                                written.message.isEmpty() ? tr("Excel export failed.")
                                                                          : written.message);
}

void RecipeCompareTab::exportIntelligentCompareJson()
{
    if (!m_comparisonReady || !m_view || m_view->comparison.intelligentReport.reportFingerprint.isEmpty())
        return;
    const QString title = tr("Export Intelligent Compare JSON");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsComparisonsDir(),
        QStringLiteral("intelligent_compare_%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm"))),
        QStringLiteral("json"));
    if (!target.accepted)
        return;
    const QByteArray bytes = RecipeCompareExports::intelligentCompareJsonBytes(m_view->comparison.intelligentReport);
    const OperationStatus written = ManagedFileService::writeFileAtomically(target.path, bytes);
    if (written)
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
    else
        ManagedFileDialogs::reportExportFailure(this, tr("Export failed"), target.path,
                                                written.message.isEmpty() ? tr("Could not write file.")
                                                                          : written.message);
}
