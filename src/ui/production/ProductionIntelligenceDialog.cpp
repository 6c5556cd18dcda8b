/*
 * Lets the user analyse production records by recipe and grouping and save the result as JSON.
 * `m_session` holds the records and the report, while the widgets supply the inputs and show its
 * text. `setRecords` has to come before `runAnalysis`, which hands filter and grouping to the
 * session and renders the result. `showProductionIntelligenceDialog` makes these calls in that
 * order and then blocks until the dialog closes.
 */
#include "ui/production/ProductionIntelligenceDialog.h"

#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "production/ProductionLog.h"
#include "ui/common/files/ManagedFileDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ProductionIntelligenceDialog::ProductionIntelligenceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("productionIntelligenceDialog"));
    setWindowTitle(tr("Production Intelligence"));
    setModal(true);
    setMinimumSize(560, 480);
    resize(720, 560);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("productionIntelligenceFilter"));
    m_filter->setPlaceholderText(tr("Recipe name filter (optional)"));
    form->addRow(tr("Recipe"), m_filter);
    m_grouping = new QComboBox(this);
    m_grouping->setObjectName(QStringLiteral("productionIntelligenceGrouping"));
    // The text is for display; the code stored as item data is what `runAnalysis` passes on. The
    // first mode added becomes the current item and so the default grouping.
    for (ProductionGroupingMode mode : {ProductionGroupingMode::SameRecipeVersion, ProductionGroupingMode::ExactSnapshot,
                                        ProductionGroupingMode::SameRecipeAcrossVersions})
        m_grouping->addItem(groupingModeText(mode), groupingModeCode(mode));
    form->addRow(tr("Grouping"), m_grouping);
    layout->addLayout(form);

    auto *analyze = new QPushButton(tr("Analyze"), this);
    analyze->setObjectName(QStringLiteral("productionIntelligenceAnalyze"));
    layout->addWidget(analyze, 0, Qt::AlignLeft);

    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("productionIntelligenceResult"));
    m_result->setReadOnly(true);
    m_result->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_result, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // With the action role the button sits in the row but does not close the dialog when clicked.
    QPushButton *exportButton = buttons->addButton(tr("Export JSON"), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("productionIntelligenceExport"));
    layout->addWidget(buttons);

    connect(analyze, &QPushButton::clicked, this, &ProductionIntelligenceDialog::runAnalysis);
    connect(exportButton, &QPushButton::clicked, this, &ProductionIntelligenceDialog::exportJson);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ProductionIntelligenceDialog::setRecords(const QList<ProductionRecord> &records)
{
    m_session.setRecords(records);
}

void ProductionIntelligenceDialog::runAnalysis()
{
    m_session.analyze(m_filter->text(), m_grouping->currentData().toString());
    renderReport();
}

void ProductionIntelligenceDialog::renderReport()
{
    m_result->setPlainText(m_session.resultText());
}

QString ProductionIntelligenceDialog::resultText() const
{
    return m_result->toPlainText();
}

// The controls are not read here: a filter typed after the last Analyze does not reach the file.
void ProductionIntelligenceDialog::exportJson()
{
    const QString title = tr("Export Production Intelligence");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsReportsDir(), QStringLiteral("production_intelligence"),
        QStringLiteral("json"));
    // Cancelling the file choice is noted for diagnosis but not reported as a failure.
    if (!target.accepted) {
        productionIntelligenceDiag(QStringLiteral("export_cancelled"), QString());
        return;
    }
    const OperationStatus written =
        ManagedFileService::writeFileAtomically(target.path, m_session.exportDocument());
    // A failed write tests as false and carries the message to show. Returning here keeps the
    // success report from following it.
    if (!written) {
        ManagedFileDialogs::reportExportFailure(this, title, target.path, written.message);
        return;
    }
    productionIntelligenceDiag(QStringLiteral("export_json_ok"), target.path);
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}

void showProductionIntelligenceDialog(QWidget *parent, const QList<ProductionRecord> &records)
{
    ProductionIntelligenceDialog dialog(parent);
    dialog.setRecords(records);
    // Runs before `exec`, so the window opens with a report instead of an empty text.
    dialog.runAnalysis();
    dialog.exec();
}
