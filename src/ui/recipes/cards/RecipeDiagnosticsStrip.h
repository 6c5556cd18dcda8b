#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

/**
 * The analysis pane's "Recipe Diagnostics" card: a title, the one-line
 * summary of the findings, and the buttons that open the detailed report and
 * the improvement advice. The tab words the summary and decides what is
 * available; the strip shows it and says which button was pressed.
 */
class RecipeDiagnosticsStrip : public QFrame
{
    Q_OBJECT

public:
    /** Nothing is available until a recipe is selected. */
    explicit RecipeDiagnosticsStrip(QWidget *parent);

    /** The report button's availability; `reason` becomes the summary and the disabled button's tip. */
    void setReportAvailability(bool available, const QString &reason);
    /** Whether the report button can be pressed. */
    bool reportAvailable() const;
    /** The improve button's availability with its tip while enabled and its reason while not. */
    void setImproveAvailability(bool available, const QString &enabledTip, const QString &reason);
    /** Shows `text` as the summary in the summary's current colours. */
    void showSummary(const QString &text);
    /** Shows the warning status `text` as the summary, bold in the severity's `colour`. */
    void showStatus(const QString &text, const QColor &colour);
    /** The title, its tip and the button texts in the interface language. */
    void retranslate();

signals:
    /** "View Detailed Diagnostics" was pressed. */
    void reportRequested();
    /** "Improve" was pressed. */
    void improveRequested();

private:
    QLabel *m_title = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_viewButton = nullptr;
    QPushButton *m_improveButton = nullptr;
};
