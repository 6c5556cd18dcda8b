#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;
class QPushButton;

/**
 * One recipe explainability report as read-only text, either the live report
 * of the selected recipe or one frozen into a production record, with exports
 * of the same report as JSON or HTML into the managed "Exports/Reports"
 * folder. Works on its own copy of the report. GUI thread only.
 */
class RecipeExplainabilityReportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeExplainabilityReportDialog(QWidget *parent = nullptr);
    ~RecipeExplainabilityReportDialog() override;

    /** Copies `report` into the dialog and shows its heading and text. */
    void setReport(const RecipeExplainabilityReport &report);

    /** "Frozen …" or "Current Recipe Explainability Report", two line feeds, then the report's text. */
    static QString reportViewText(const RecipeExplainabilityReport &report);

    /** Shows `report` modally on `parent`; returns when the dialog is closed. */
    static void showReport(QWidget *parent, const RecipeExplainabilityReport &report);

protected:
    void changeEvent(QEvent *event) override;

private:
    void exportJson();
    void exportHtml();
    /**
     * Asks for a destination and writes `bytes` there. A cancelled request logs
     * `cancelStage`; a written file logs `okStage` with `okMessage` and is
     * confirmed; a failed write shows the reason and keeps the dialog open.
     */
    void exportBytes(const QString &title, const QString &extension, const QByteArray &bytes,
                     const QString &cancelStage, const QString &okStage, const QString &okMessage);
    void retranslateUi();

    RecipeExplainabilityReport m_report;
    QPlainTextEdit *m_view = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_exportJsonButton = nullptr;
    QPushButton *m_exportHtmlButton = nullptr;
};
