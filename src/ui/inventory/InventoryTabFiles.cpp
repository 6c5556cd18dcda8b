// The inventory tab's import and exports: the file work is model code
// (InventorySpreadsheets), this file asks for files, shows the outcome and
// writes a committed import back through the session.

#include "ui/inventory/InventoryTab.h"

#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientSearch.h"
#include "core/XlsxReader.h"
#include "inventory/InventoryLog.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/ManagedFileService.h"
#include "session/AppSession.h"
#include "ui/catalog/ReferenceAssignmentImportReviewDialog.h"
#include "ui/common/ManagedFileDialogs.h"
#include "ui/common/ToastWidget.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Files name and match ingredients in the language the session shows them in.
std::function<QString(const Ingredient &)> displayNamesIn(const DisplayLanguage &language)
{
    return [language](const Ingredient &ingredient) { return IngredientNameLocalizer::displayName(ingredient, language); };
}

std::function<QStringList(const Ingredient &)> aliasesIn(const DisplayLanguage &language)
{
    return [language](const Ingredient &ingredient) { return IngredientNameLocalizer::aliases(ingredient.id, language); };
}

QString lotKeptText(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("InventoryTab",
                                       "%1 lot-tracked item(s) keep the quantity of their lots; their other fields "
                                       "were imported:\n%2")
        .arg(names.size())
        .arg(names.mid(0, 12).join(QLatin1Char('\n')));
}

} // namespace

void InventoryTab::installDefaultFileHooks()
{
    m_files.chooseImportFile = [](QWidget *parent) {
        const QString importsDir = AppDataPaths::importsDir();
        const QString chosen = ManagedFileDialogs::getImportFilePath(parent, tr("Import Inventory"), importsDir,
                                                                     tr("Excel (*.xlsx);;CSV (*.csv)"));
        if (chosen.isEmpty())
            return QString();
        return ManagedFileDialogs::prepareImport(parent, chosen, importsDir,
                                                 {QStringLiteral("xlsx"), QStringLiteral("csv")});
    };
    m_files.chooseExportPath = [](QWidget *parent, const QString &title, const QString &baseName,
                                  const QString &suffix) {
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
            parent, title, AppDataPaths::exportsInventoryDir(), baseName, suffix);
        return target.accepted ? target.path : QString();
    };
    m_files.reportExportSuccess = &ManagedFileDialogs::reportExportSuccess;
    m_files.reportExportFailure = &ManagedFileDialogs::reportExportFailure;
    m_files.reportImportFailure = &ManagedFileDialogs::reportImportFailure;
    m_files.reviewReferences = [](QWidget *parent, const ReferenceImportSummary &summary,
                                  const IngredientCatalog &catalog, QList<ReferenceImportMatch> *accepted) {
        ReferenceAssignmentImportReviewDialog dialog(summary, &catalog, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *accepted = dialog.acceptedMatches();
        return true;
    };
    m_files.toast = [](QWidget *parent, const QString &text) { showToast(parent, text, ToastWidget::Type(0)); };
    m_files.chooseImportMode = [](QWidget *parent, const QString &title,
                                  const QString &question) -> std::optional<InventoryImportMode> {
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
        QPushButton *merge = box.addButton(tr("Merge"), QMessageBox::AcceptRole);
        QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        // Merge loses nothing, so it is what Return chooses.
        box.setDefaultButton(merge);
        box.exec();
        if (box.clickedButton() == merge)
            return InventoryImportMode::Merge;
        if (box.clickedButton() == replace)
            return InventoryImportMode::Replace;
        return std::nullopt;
    };
    m_files.safetyCopyFolder = [] { return AppDataPaths::managedBackupsDir(); };
}

void InventoryTab::setFileHooks(const FileHooks &hooks)
{
    if (hooks.chooseImportFile)
        m_files.chooseImportFile = hooks.chooseImportFile;
    if (hooks.chooseExportPath)
        m_files.chooseExportPath = hooks.chooseExportPath;
    if (hooks.reportExportSuccess)
        m_files.reportExportSuccess = hooks.reportExportSuccess;
    if (hooks.reportExportFailure)
        m_files.reportExportFailure = hooks.reportExportFailure;
    if (hooks.reportImportFailure)
        m_files.reportImportFailure = hooks.reportImportFailure;
    if (hooks.reviewReferences)
        m_files.reviewReferences = hooks.reviewReferences;
    if (hooks.toast)
        m_files.toast = hooks.toast;
    if (hooks.chooseImportMode)
        m_files.chooseImportMode = hooks.chooseImportMode;
    if (hooks.safetyCopyFolder)
        m_files.safetyCopyFolder = hooks.safetyCopyFolder;
}

InventoryExportRequest InventoryTab::exportRequest() const
{
    InventoryExportRequest request;
    request.items = m_session->inventoryItems();
    request.catalog = m_session->catalog();
    request.displayName = displayNamesIn(m_session->displayLanguage());
    request.currencyCode = m_session->settings().currency;
    request.costPerKg = costPerKg();
    request.generatedAt = Clock::instance().currentUtc().toLocalTime();
    return request;
}

bool InventoryTab::exportableOrSay()
{
    if (!m_session->inventoryItems().isEmpty())
        return true;
    message(QMessageBox::Information, tr("Inventory Empty"), tr("There is no inventory to export."));
    return false;
}

void InventoryTab::exportInventoryCSV()
{
    if (!exportableOrSay())
        return;
    const InventoryExportRequest request = exportRequest();
    const QString title = tr("Export Inventory (CSV)");
    const QString path = m_files.chooseExportPath(
        this, title, QStringLiteral("inventory_%1").arg(request.generatedAt.toString(QStringLiteral("yyyy-MM-dd"))),
        QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const OperationStatus written =
        ManagedFileService::writeFileAtomically(path, InventorySpreadsheets::csvText(request).toUtf8());
    if (!written.ok) {
        m_files.reportExportFailure(this, tr("Export Failed"), path,
                                    written.message.isEmpty() ? tr("Could not write CSV file.") : written.message);
        return;
    }
    m_files.reportExportSuccess(this, title, path);
}

void InventoryTab::exportInventoryExcel()
{
    if (!exportableOrSay())
        return;
    const InventoryExportRequest request = exportRequest();
    const QString title = tr("Export Inventory (Excel)");
    const QString path = m_files.chooseExportPath(
        this, title,
        QStringLiteral("inventory_report_%1").arg(request.generatedAt.toString(QStringLiteral("yyyy-MM-dd_HH-mm"))),
        QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    const OperationStatus written = InventorySpreadsheets::writeReport(path, request);
    if (!written.ok) {
        const bool saving = written.code.startsWith(QLatin1String("workbook_"));
        m_files.reportExportFailure(this, tr("Export Failed"), path,
                                    saving || written.message.isEmpty() ? tr("Could not write the Excel file.")
                                                                        : written.message);
        return;
    }
    m_files.reportExportSuccess(this, title, path);
}

void InventoryTab::loadInventory()
{
    const QString managedPath = m_files.chooseImportFile(this);
    if (managedPath.isEmpty())
        return;
    const QString suffix = QFileInfo(managedPath).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        importCsv(managedPath);
    else if (suffix == QLatin1String("xlsx"))
        importWorkbook(managedPath);
    else
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), tr("Unsupported file type."), managedPath);
}

bool InventoryTab::finishImport(const InventoryImportData &data, const QString &managedPath, QStringList *notes)
{
    if (data.items.isEmpty()) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"),
                                    (tr("No row of the file could be imported.") + QStringLiteral("\n\n")
                                     + InventoryImport::unmatchedReport(data))
                                        .trimmed(),
                                    managedPath);
        return false;
    }
    const InventoryTransactionContext context = m_session->captureTransactionContext();
    const InventoryImport::Plan plan = InventoryImport::plan(context, data);
    const std::optional<InventoryImportMode> mode =
        m_files.chooseImportMode(this, tr("Import Inventory"), InventoryImport::planQuestion(plan));
    if (!mode)
        return false;
    QString safetyCopy;
    if (*mode == InventoryImportMode::Replace) {
        // Written before anything changes: a replace that cannot keep its copy does not run.
        const InventoryExportRequest request = exportRequest();
        safetyCopy = QDir(m_files.safetyCopyFolder())
                         .filePath(QStringLiteral("QVN_inventory_before_import_%1.xlsx")
                                       .arg(request.generatedAt.toString(QStringLiteral("yyyy-MM-dd_HHmmss"))));
        const OperationStatus kept = QDir().mkpath(m_files.safetyCopyFolder())
                                         ? InventorySpreadsheets::writeReport(safetyCopy, request)
                                         : OperationStatus::failure(QStringLiteral("folder_not_created"), QString());
        if (!kept.ok) {
            m_files.reportImportFailure(
                this, tr("Inventory Import Failed"),
                tr("The copy of the inventory could not be saved as %1, so nothing was replaced.")
                    .arg(QDir::toNativeSeparators(safetyCopy)),
                managedPath);
            return false;
        }
    }
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, m_session->catalog(), displayNamesIn(m_session->displayLanguage()), *mode);
    if (outcome.result.idempotentHit) {
        message(QMessageBox::Information, tr("Inventory import review"),
                tr("This file's stock was already imported; nothing was changed."));
        return false;
    }
    if (!outcome.result.committed()) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), outcome.result.message, managedPath);
        return false;
    }
    m_session->applyTransactionContext(outcome.result.context);
    notes->append(lotKeptText(outcome.lotQuantitiesKept));
    if (!safetyCopy.isEmpty())
        notes->append(tr("The inventory as it was before the import was saved as:\n%1")
                          .arg(QDir::toNativeSeparators(safetyCopy)));
    QList<int> indices;
    for (const InventoryItem &item : m_session->inventoryItems())
        indices.append(item.ingredientIndex);
    QStringList ids = uniqueCatalogIdsForIndices(m_session->catalog(), indices);
    for (QString &id : ids)
        id = id.toLower();
    if (!ids.isEmpty())
        emit ingredientsAcquiredForOwnership(ids);
    return true;
}

void InventoryTab::importCsv(const QString &managedPath)
{
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readIndexCsv(managedPath, &data);
    if (!read.ok) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), read.message, managedPath);
        return;
    }
    QStringList notes;
    if (!finishImport(data, managedPath, &notes))
        return;
    QStringList report = QStringList{InventoryImport::unmatchedReport(data)} + notes;
    report.removeAll(QString());
    if (!report.isEmpty())
        message(QMessageBox::Information, tr("Inventory import review"), report.join(QStringLiteral("\n\n")));
    m_files.toast(this, tr("Inventory imported from CSV"));
}

void InventoryTab::importWorkbook(const QString &managedPath)
{
    XlsxReader reader;
    const OperationStatus opened = reader.open(managedPath);
    if (!opened.ok) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), tr("Could not open Excel file."), managedPath);
        return;
    }
    InventoryImportRequest request;
    request.catalog = m_session->catalog();
    request.displayName = displayNamesIn(m_session->displayLanguage());
    request.aliases = aliasesIn(m_session->displayLanguage());
    request.language = m_session->displayLanguage();
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readWorkbook(reader, request, &data);
    if (!read.ok) {
        m_files.reportImportFailure(this, tr("Inventory Import Failed"), read.message, managedPath);
        return;
    }
    QStringList notes;
    if (!finishImport(data, managedPath, &notes))
        return;

    const ReferenceImportSummary summary = summarizeReferenceImport(data.referenceMatches);
    QList<ReferenceImportMatch> accepted;
    if (summary.needsReview() && m_files.reviewReferences(this, summary, m_session->catalog(), &accepted)) {
        IngredientCatalog catalog = m_session->catalog();
        const int applied = applyReferenceImportMatches(accepted, catalog, Clock::instance().currentUtc());
        // Each changed row goes through the session so it is saved like any other edit.
        for (int index = 0; index < catalog.size() && applied > 0; ++index) {
            const Ingredient &after = catalog.at(index);
            const Ingredient &before = m_session->catalog().at(index);
            const quint32 flags = IngredientEditDiff::compare(before, after).flags;
            if (flags == 0 && after.referenceAssignment.assignedUtc == before.referenceAssignment.assignedUtc)
                continue;
            const OperationStatus saved =
                m_session->editIngredient(index, after, flags | quint32(IngredientEditDiff::ReferenceChanged));
            if (!saved.ok)
                qCWarning(lcInventory).noquote().nospace() << "[INVENTORY_IMPORT] reference not saved index=" << index << " code=" << saved.code;
        }
        if (applied > 0)
            emit ingredientReferenceAssignmentsChanged();
        m_files.toast(this, tr("Inventory imported · %1 reference assignment(s) applied").arg(applied));
    }

    QStringList report = QStringList{InventoryImport::unmatchedReport(data)} + notes;
    report.removeAll(QString());
    if (!report.isEmpty())
        message(QMessageBox::Information, tr("Inventory import review"), report.join(QStringLiteral("\n\n")));
    m_files.toast(this, tr("Inventory imported from Excel · %n items", nullptr, static_cast<int>(data.items.size())));
}
