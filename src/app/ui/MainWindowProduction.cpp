#include "MainWindow.h"

#include "app/ui/MainWindowPrompts.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/BatchCommitService.h"
#include "production/BatchLabel.h"
#include "production/BatchPlanning.h"
#include "production/LabelBranding.h"
#include "production/ProductionService.h"
#include "ui/production/BatchLabelRenderer.h"
#include "ui/production/BatchLotSelectionDialog.h"
#include "ui/production/BatchesTab.h"
#include "ui/production/OverviewTab.h"
#include "ui/production/ProductionLogTab.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "storage/PersistenceManager.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/production/ProductionWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/PlainMessageBox.h"
#include "QvnVersion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct NotWrittenNotice
{
    QString title;
    QString text;
};

/**
 * What the user is told when files of batch `batchId`'s commit (`commit`) or of another
 * production change (a delete, saved observations) could not be written.
 */
NotWrittenNotice batchNotWrittenNotice(const QString &batchId, bool commit, const QStringList &failedFiles,
                                       const QList<UnsavedDataFile> &unsaved)
{
    const QString files = failedFiles.join(QStringLiteral(", "));
    if (!commit)
        return {MainWindow::tr("Data not saved"),
                MainWindow::tr("The change was made, but these files could not be written: %1.\n\nIt is kept and "
                               "written again at the next save and when QVN closes.")
                    .arg(files)};
    // The records stay in memory. Why they were not written says what happens next (the
    // next save writes them, or the folder must come back first): the save's own reason.
    QString why = MainWindow::tr("The records are kept and written again at the next save and when QVN closes.");
    for (const UnsavedDataFile &file : unsaved) {
        if (failedFiles.contains(QFileInfo(file.path).fileName()) && !file.message.isEmpty()) {
            why = file.message;
            break;
        }
    }
    return {MainWindow::tr("Batch saved in memory only"),
            MainWindow::tr("Batch %1 was committed and the inventory was updated, but these files could not be "
                           "written: %2.\n\n%3")
                .arg(batchId, files, why)};
}

} // namespace

QWidget *MainWindow::createBatchesTab(QWidget *pageParent)
{
    m_batchesTab = new ::BatchesTab(batchesWorkbench(), pageParent);
    connectBatchesTab();
    return m_batchesTab;
}

BatchesWorkbench *MainWindow::batchesWorkbench()
{
    // Built with the page or by a command that comes first; building it reads no store.
    if (!m_batchesWorkbench) {
        m_batchesWorkbench = new BatchesWorkbench(m_session, m_batchInventory.get(), QStringLiteral(QVN_VERSION), this);
        connect(m_batchesWorkbench, &BatchesWorkbench::viewStateChanged, this, &MainWindow::scheduleViewStateSave);
    }
    return m_batchesWorkbench;
}

ProductionWorkbench *MainWindow::productionWorkbench()
{
    // One for the log and the overview; building it reads no store.
    if (!m_productionWorkbench)
        m_productionWorkbench = new ProductionWorkbench(m_session, m_batchInventory.get(), this);
    return m_productionWorkbench;
}

QWidget *MainWindow::createProductionLogTab(QWidget *pageParent)
{
    // Its columns are fitted to the rows in a step of the page's build of their own (`advancePageBuild`).
    m_productionLogTab =
        new ::ProductionLogTab(productionWorkbench(), pageParent, ::ProductionLogTab::ColumnFit::WhenAsked);
    connectProductionLogTab();
    return m_productionLogTab;
}

QWidget *MainWindow::createOverviewTab(QWidget *pageParent)
{
    m_overviewTab = new ::OverviewTab(productionWorkbench(), pageParent);
    return m_overviewTab;
}

void MainWindow::connectProductionLogTab()
{
    m_productionLogTab->setLabelBrandingStore(productionWorkbench()->labelBrandingStore());
    connect(m_productionLogTab, &::ProductionLogTab::openBatchRequested, this, [this](const QString &batchId) {
        m_tabs->setCurrentIndex(BatchesTab);
        // The page in place and filled first: a build across turns would plan over the batch shown.
        batchesTab()->selectHistoryBatch(batchId);
    });
    connect(m_productionLogTab, &::ProductionLogTab::productionObservationsSaved, this,
            &MainWindow::saveProductionObservations);
    connect(m_productionLogTab, &::ProductionLogTab::batchLabelRequested, this, &MainWindow::showBatchLabel);
    connect(m_productionLogTab, &::ProductionLogTab::batchLabelExportPdfRequested, this,
            &MainWindow::exportBatchLabelPdf);
    connect(m_productionLogTab, &::ProductionLogTab::batchLabelExportPngRequested, this,
            &MainWindow::exportBatchLabelPng);
}

void MainWindow::connectBatchesTab()
{
    // The versions are read from the session through the recipe workbench, never the recipes tab;
    // they follow the recipe lists by themselves, the window hands them on at its first show and
    // when the settings or the stock they are costed with change.
    if (m_recipeWorkbench) {
        batchesWorkbench()->setRecipeWorkbench(m_recipeWorkbench);
        batchesWorkbench()->followRecipes([this] { return recipeSnapshots().batchNames(); });
    }
    m_batchesTab->suggestLotId(batchesWorkbench()->nextLotId());
    connect(m_batchesTab, &::BatchesTab::commitBatchRequested, this, &MainWindow::handleBatchCommit);
    connect(m_batchesTab, &::BatchesTab::deleteBatchRequested, this, &MainWindow::deleteCommittedBatch);
    // A commit or delete is written off this thread; a file it could not write is said when the write ends.
    connect(m_session->persistenceManager(), &PersistenceManager::batchChangeWritten, this,
            [this](const QString &batchId, bool deletion, const QStringList &failedFiles) {
                if (failedFiles.isEmpty())
                    return;
                const NotWrittenNotice notice =
                    batchNotWrittenNotice(batchId, !deletion, failedFiles, m_session->unsavedFiles());
                m_prompts->warning(this, notice.title, notice.text);
            });
}

void MainWindow::handleBatchCommit(const BatchCommitRequest &form)
{
    // The commit reads the page's selection and resets its lot fields.
    ensurePage(BatchesTab);
    if (!m_batchesTab || !m_batchInventory)
        return;
    BatchCommitRequest request = form;
    request.entry = m_batchesTab->selectedRecipeEntry();

    BatchCommitPrompts prompts;
    prompts.confirmUnlocked = [this](const QString &name, int version) {
        UiDestructiveConfirmation confirm;
        confirm.title = tr("Recipe not locked");
        confirm.question = tr("Recipe \"%1\" version %2 is NOT locked.").arg(name).arg(version);
        confirm.impact = tr("Locking prevents accidental production changes.");
        confirm.note = tr("Commit anyway?");
        confirm.confirmLabel = tr("Yes");
        confirm.cancelLabel = tr("Cancel");
        return m_prompts->confirmDestructive(this, confirm);
    };
    prompts.chooseLots = [this](const QList<int> &indices, const QList<double> &amounts,
                                const QStringList &names) -> std::optional<BatchLotChoice> {
        BatchLotSelectionDialog dialog(*m_batchInventory, indices, amounts, names, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return BatchLotChoice{dialog.selection(), dialog.shownWarnings()};
    };
    prompts.showLotWarning = [this](const QString &warning) { m_prompts->warning(this, tr("Lot selection"), warning); };

    const BatchCommitResult result = batchesWorkbench()->commitBatch(request, prompts);
    switch (result.outcome) {
    case BatchCommitOutcome::Cancelled:
        return;
    case BatchCommitOutcome::Refused:
        m_prompts->warning(this, BatchesWorkbench::commitRefusedTitle(), result.refusal);
        return;
    case BatchCommitOutcome::InsufficientStock:
        m_prompts->warning(this, tr("Insufficient Stock"), result.stockMessage);
        m_tabs->setCurrentIndex(InventoryTab);
        showToast(this, tr("Inventory item highlighted."), ToastWidget::Info);
        return;
    case BatchCommitOutcome::Committed:
        break;
    }
    m_batchesTab->clearLotFields();
    m_batchesTab->suggestLotId(batchesWorkbench()->nextLotId());
    if (!result.failedFiles.isEmpty()) {
        const NotWrittenNotice notice =
            batchNotWrittenNotice(result.batchId, true, result.failedFiles, m_session->unsavedFiles());
        m_prompts->warning(this, notice.title, notice.text);
    }
    // The commit locked the produced version in its change; the recipes followed it from the session.
    const int familyIndex = result.producedFamilyIndex;
    const int versionIndex = result.producedVersionIndex;
    if (result.failedFiles.isEmpty()) {
        // The lock is read back from the family, not assumed.
        QString text = result.successText;
        if (const QString lock =
                batchesWorkbench()->producedVersionLockText(familyIndex, versionIndex, result.lockProducedVersion);
            !lock.isEmpty())
            text += QLatin1Char(' ') + lock;
        showToast(this, text, ToastWidget::Success);
    }
    if (!result.lockProducedVersion)
        return;
    if (const auto offer = batchesWorkbench()->newVersionOfferAfterLock(familyIndex, versionIndex)) {
        UiDestructiveConfirmation confirm;
        confirm.title = offer->title;
        confirm.question = offer->question;
        confirm.impact = offer->impact;
        confirm.note = offer->note;
        confirm.confirmLabel = offer->confirmLabel;
        confirm.cancelLabel = offer->cancelLabel;
        if (m_prompts->confirmDestructive(this, confirm))
            createVersionFromProduced(familyIndex, versionIndex, offer->confirmLabel);
    }
}

void MainWindow::createVersionFromProduced(int familyIndex, int versionIndex, const QString &action)
{
    // The copy is the recipe workbench's edit; the recipes tab is only opened on it.
    const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
    if (!m_recipeWorkbench || familyIndex < 0 || familyIndex >= families.size() || versionIndex < 0
        || versionIndex >= families.at(familyIndex).versions.size())
        return;
    const int produced = families.at(familyIndex).versions.at(versionIndex).versionNumber;
    const int created = m_recipeWorkbench->carryVersionOn({RecipeWorkspace::MyRecipes, familyIndex, versionIndex},
                                                          RecipeWorkbench::createdFromNote(produced));
    if (created < 0)
        return;
    const RecipeFamily &family = m_session->myRecipeFamilies().at(familyIndex);
    const int number = family.versions.at(created).versionNumber;
    const OperationStatus written = m_recipeWorkbench->writeConfirmedChange(action);
    m_tabs->setCurrentIndex(RecipesTab);
    if (m_recipesTab) {
        m_recipesTab->setMode(RecipeWorkspace::MyRecipes);
        m_recipesTab->openRecipe(family.familyName, number);
    }
    if (!written.ok)
        m_prompts->warning(this, action, written.message);
    else
        showToast(this, tr("Created as v%1").arg(number), ToastWidget::Success);
}

void MainWindow::deleteCommittedBatch(const QString &batchId)
{
    if (!m_batchInventory)
        return;
    showProductionResult(batchesWorkbench()->deleteBatch(batchId));
}

void MainWindow::showProductionResult(const ProductionActionResult &result)
{
    if (!result.ok) {
        m_prompts->warning(this, result.title, result.message);
        return;
    }
    if (!result.failedFiles.isEmpty()) {
        // The change is kept in memory; the next save and the exit write it.
        const NotWrittenNotice notice = batchNotWrittenNotice(QString(), false, result.failedFiles, {});
        m_prompts->warning(this, notice.title, notice.text);
        return;
    }
    if (!result.successText.isEmpty())
        showToast(this, result.successText, ToastWidget::Success);
}

void MainWindow::saveProductionObservations(const QString &batchId, const ProductionProcessObservations &observations,
                                            bool hasObservations)
{
    if (!m_batchInventory)
        return;
    showProductionResult(productionWorkbench()->saveObservations(batchId, observations, hasObservations));
}

bool MainWindow::batchLabelRequestFor(const QString &batchId, BatchLabelRequest *request) const
{
    // Exact, untrimmed match: a stored id with a trailing blank is a different batch.
    const QList<BatchRecord> &history = m_session->batchHistory();
    const auto batch = std::find_if(history.cbegin(), history.cend(),
                                    [&batchId](const BatchRecord &b) { return b.batchId == batchId; });
    if (batch == history.cend())
        return false;
    request->batch = *batch;
    request->settings = m_session->settings();
    request->inventoryRows = m_session->inventoryRows();
    request->catalog = &m_session->catalog();
    for (const ProductionRecord &record : m_session->productionRecords()) {
        if (record.batchId == batchId) {
            takeProductionRecord(*request, record);
            break;
        }
    }
    // The label's figures from the version as the recipes tab has it, custom lines and egg source included.
    takeRecipeVersion(*request, m_session->myRecipeFamilies());
    return true;
}

void MainWindow::showBatchLabel(const QString &batchId)
{
    BatchLabelRequest request;
    if (!batchLabelRequestFor(batchId, &request)) {
        PlainMessageBox::information(this, tr("Production log"), tr("This batch is not in local batch history."),
                                 QMessageBox::Ok);
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("batchLabelDialog"));
    dialog.setWindowTitle(tr("Batch label"));
    dialog.resize(440, 520);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setPlainText(batchLabelText(request));
    layout->addWidget(text, 1);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

void MainWindow::exportBatchLabelPdf(const QString &batchId)
{
    exportBatchLabel(batchId, true);
}

void MainWindow::exportBatchLabelPng(const QString &batchId)
{
    exportBatchLabel(batchId, false);
}

void MainWindow::exportBatchLabel(const QString &batchId, bool pdf)
{
    BatchLabelRequest request;
    if (!batchLabelRequestFor(batchId, &request)) {
        PlainMessageBox::warning(this, tr("Production log"), tr("Export failed"), QMessageBox::Ok);
        return;
    }
    const BatchLabel label = buildBatchLabel(request);
    const QString title = pdf ? tr("Export label as PDF") : tr("Export label as PNG");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsLabelsDir(), QStringLiteral("Batch_%1").arg(sanitizeExportFileName(batchId)),
        pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
    if (!target.accepted)
        return;
    // Painted to a side file first, so a failed write never touches an existing label.
    const QString tempPath = target.path + QStringLiteral(".tmp");
    // Read afresh at every export: the label editor may have changed it since.
    const LabelBranding branding = storedLabelBranding(LabelBrandingStore());
    const bool written = pdf ? BatchLabelRenderer::exportPdf(tempPath, label, branding)
                             : BatchLabelRenderer::exportPng(tempPath, label, branding);
    if (!written) {
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(this, tr("Production log"), target.path, tr("Export failed"));
        return;
    }
    const OperationStatus committed = ManagedFileService::commitTempFile(target.path, tempPath);
    if (!committed) {
        QFile::remove(tempPath);
        ManagedFileDialogs::reportExportFailure(this, tr("Production log"), target.path,
                                                committed.message.isEmpty() ? tr("Export failed") : committed.message);
        return;
    }
    // The painter falls back to the built-in logo; a label that silently lost the chosen one reads as done.
    if (QImage logo; !branding.logoPath.isEmpty()) {
        if (const OperationStatus read = BatchLabelRenderer::readLogoImage(branding.logoPath, &logo); !read)
            PlainMessageBox::warning(this, title,
                                 tr("The label was exported with the built-in logo: %1\n\nChoose the logo again in "
                                    "the Label Editor.")
                                     .arg(read.message.isEmpty() ? QDir::toNativeSeparators(branding.logoPath)
                                                                 : read.message));
    }
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}
