/*
 * Shows one explainability report as read-only text and writes that same report out as JSON or
 * HTML. The dialog keeps a copy of the report, and the view, both exports and the redraw after a
 * language change read that copy. Each export handler turns the copy into bytes and a log message,
 * then hands them to one common routine that asks for a path, writes the file and tells the user.
 * Labels are set apart from the building of the widgets, so a language change can set them again.
 */
#include "ui/explain/RecipeExplainabilityReportDialog.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityStoredReport.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/common/files/ManagedFileDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Supplies a tr() whose context is RecipeExplainability instead of the dialog class. Translations
// are looked up by that context, so under a changed name the texts would fall back to their source
// wording.
struct ExplainabilityText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

const QLatin1String kSuggestedName("recipe_explainability_report");

} // namespace

RecipeExplainabilityReportDialog::RecipeExplainabilityReportDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipeExplainabilityReportDialog"));
    setModal(true);
    resize(720, 560);

    auto *layout = new QVBoxLayout(this);
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_view);

    m_buttons = new QDialogButtonBox(this);
    // The export buttons start without text because retranslateUi labels them. With ActionRole a
    // click makes the box emit neither accepted nor rejected, so the dialog stays open after an
    // export.
    m_exportJsonButton = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_exportJsonButton->setObjectName(QStringLiteral("explainabilityExportJsonButton"));
    m_exportHtmlButton = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_exportHtmlButton->setObjectName(QStringLiteral("explainabilityExportHtmlButton"));
    QPushButton *close = m_buttons->addButton(QDialogButtonBox::Close);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_exportJsonButton, &QPushButton::clicked, this, &RecipeExplainabilityReportDialog::exportJson);
    connect(m_exportHtmlButton, &QPushButton::clicked, this, &RecipeExplainabilityReportDialog::exportHtml);
    layout->addWidget(m_buttons);

    // Has to come after the buttons are created, since it sets their texts through the stored
    // pointers.
    retranslateUi();
}

RecipeExplainabilityReportDialog::~RecipeExplainabilityReportDialog() = default;

void RecipeExplainabilityReportDialog::setReport(const RecipeExplainabilityReport &report)
{
    m_report = report;
    m_view->setPlainText(reportViewText(m_report));
}

QString RecipeExplainabilityReportDialog::reportViewText(const RecipeExplainabilityReport &report)
{
    const QString heading = report.frozen ? ExplainabilityText::tr("Frozen Recipe Explainability Report")
                                          : ExplainabilityText::tr("Current Recipe Explainability Report");
    return heading + QStringLiteral("\n\n") + RecipeExplainability::toPlainText(report);
}

void RecipeExplainabilityReportDialog::showReport(QWidget *parent, const RecipeExplainabilityReport &report)
{
    RecipeExplainabilityReportDialog dialog(parent);
    dialog.setReport(report);
    dialog.exec();
}

void RecipeExplainabilityReportDialog::exportBytes(const QString &title, const QString &extension,
                                                   const QByteArray &bytes, const QString &cancelStage,
                                                   const QString &okStage, const QString &okMessage)
{
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsReportsDir(), kSuggestedName, extension);
    // Cancelling does not count as a failure: it is logged, but the user gets no message.
    if (!target.accepted) {
        RecipeExplainability::logDiag(cancelStage);
        return;
    }
    const OperationStatus status = ManagedFileService::writeFileAtomically(target.path, bytes);
    // A failed write returns before okStage is logged, so that entry stands for a write that
    // reported success.
    if (!status) {
        ManagedFileDialogs::reportExportFailure(this, title, target.path, status.message);
        return;
    }
    RecipeExplainability::logDiag(okStage, okMessage);
    ManagedFileDialogs::reportExportSuccess(this, title, target.path);
}

void RecipeExplainabilityReportDialog::exportJson()
{
    const QString title = ExplainabilityText::tr("Export Explainability Report");
    const QByteArray bytes = QJsonDocument(RecipeExplainability::reportToJson(m_report)).toJson(QJsonDocument::Indented);
    // A frozen report gives "format=json frozen=1 hash=" followed by its content hash; a live one
    // gives frozen=0.
    const QString okMessage = QStringLiteral("format=json frozen=%1 hash=%2")
                                  .arg(m_report.frozen ? 1 : 0)
                                  .arg(RecipeExplainability::contentHash(m_report));
    exportBytes(title, QStringLiteral("json"), bytes, QStringLiteral("export_json_cancelled"),
                      QStringLiteral("export_json_ok"), okMessage);
}

void RecipeExplainabilityReportDialog::exportHtml()
{
    const QString title = ExplainabilityText::tr("Export Explainability Report HTML");
    const QByteArray bytes = RecipeExplainability::toHtml(m_report).toUtf8();
    exportBytes(title, QStringLiteral("html"), bytes, QStringLiteral("export_html_cancelled"),
                      QStringLiteral("export_html_ok"),
                      QStringLiteral("format=html frozen=%1").arg(m_report.frozen ? 1 : 0));
}

void RecipeExplainabilityReportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The heading inside the text is translated as well, so new labels alone would leave it in
        // the old language. The whole text is built again from the stored copy.
        m_view->setPlainText(reportViewText(m_report));
    }
    QDialog::changeEvent(event);
}

void RecipeExplainabilityReportDialog::retranslateUi()
{
    setWindowTitle(ExplainabilityText::tr("Recipe Explainability Report"));
    m_exportJsonButton->setText(ExplainabilityText::tr("Export JSON"));
    m_exportHtmlButton->setText(ExplainabilityText::tr("Export HTML"));
    // Close is a standard button of the box and has no member of its own, so it is looked up here.
    // Setting its text takes the wording from the same translation context as the other labels.
    m_buttons->button(QDialogButtonBox::Close)->setText(ExplainabilityText::tr("Close"));
}
