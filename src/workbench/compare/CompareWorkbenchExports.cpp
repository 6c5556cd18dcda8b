/*
 * Turns the current two-sided comparison into CSV text, a workbook or a JSON report. The CSV and
 * workbook paths work on one RecipeCompareExportData value that exportData gathers from the
 * session and m_state, while the JSON report is read straight from m_state.view.
 */
#include "workbench/compare/CompareWorkbench.h"

#include "platform/ManagedFileService.h"
#include "session/AppSession.h"

#include <QDateTime>

std::optional<RecipeCompareExportData> CompareWorkbench::exportData() const
{
    const std::optional<RecipeVersionSnapshot> a = selectedSnapshot(CompareSide::Left);
    const std::optional<RecipeVersionSnapshot> b = selectedSnapshot(CompareSide::Right);
    // A comparison needs both sides; with one unselected the result is empty, and comparisonCsv
    // passes that on as an empty string.
    if (!a || !b)
        return std::nullopt;
    RecipeCompareExportData data = RecipeCompareExports::versionsData(
        *a, *b, m_session->inventoryRows(), m_session->settings(), &m_session->catalog(), m_session->displayLanguage());
    data.hideIdentical = m_state.hideIdentical;
    data.showPercent = m_state.showPercent;
    // The delta is copied only when a view exists, and insightDeltaComputed is set with it, so a
    // reader can tell a computed delta from a default one.
    if (m_state.view) {
        data.insightDelta = m_state.view->comparison.insightDelta;
        data.insightDeltaComputed = true;
        data.character = m_state.view->character;
        data.characterAvailable = m_state.view->character.available;
    }
    data.generatedAt = QDateTime::currentDateTime();
    return data;
}

QString CompareWorkbench::comparisonCsv() const
{
    const std::optional<RecipeCompareExportData> data = exportData();
    return data ? RecipeCompareExports::csvText(*data) : QString();
}

OperationStatus CompareWorkbench::writeCsv(const QString &path, const RecipeCompareExportData &data)
{
    return ManagedFileService::writeFileAtomically(path, RecipeCompareExports::csvText(data).toUtf8());
}

OperationStatus CompareWorkbench::writeWorkbook(const QString &path, const RecipeCompareExportData &data)
{
    return RecipeCompareExports::writeWorkbook(path, data);
}

bool CompareWorkbench::hasIntelligentReport() const
{
    // The null test must come first because the view is dereferenced next. An empty fingerprint
    // counts as no report.
    return m_state.view && !m_state.view->comparison.intelligentReport.reportFingerprint.isEmpty();
}

OperationStatus CompareWorkbench::writeIntelligentJson(const QString &path) const
{
    // This check also protects the dereference of m_state.view below.
    if (!hasIntelligentReport())
        return OperationStatus::failure(QStringLiteral("no_comparison"),
                                        RecipeCompareViewBuilder::tr("Could not write file."));
    return ManagedFileService::writeFileAtomically(
        path, RecipeCompareExports::intelligentCompareJsonBytes(m_state.view->comparison.intelligentReport));
}
