#pragma once

#include "presentation/diagnosis/RecipeDiagnosisRows.h"

#include <QWidget>

class MetricEvidenceCompactAffordance;
class MetricStatusIndicator;
class QFrame;
class QLabel;

/**
 * One metric of the recipe diagnosis panel: icon, title with value and status
 * word, a compact status bar, the evidence confidence and one interpretation
 * line. It lays out what the row says; texts in context "RecipeDiagnosis".
 */
class RecipeDiagnosticMetricCard : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeDiagnosticMetricCard(QWidget *parent = nullptr);

    void setIconPath(const QString &path);
    void setValuePresentation(const RecipeDiagnosisMetricRow &row);
    void setProteinPresentation(const RecipeDiagnosisProteinRow &row);

    /** The bar, for tests and screenshots. */
    MetricStatusIndicator *indicator() const { return m_indicator; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setContent(const QString &title, const QString &primary, const QString &detail,
                    const QString &interpretation, const QString &accessibleDescription, const QString &toolTip,
                    const MetricStatus &status);
    void refreshIcon();
    void applyCardStyle();
    void applyIconHostStyle();
    void applyInterpretationStyle();
    void syncIndicatorWidth();
    /** Gives every wrapping label the height its lines need at its present width. */
    void adjustWrappedLabels();
    void onThemeChanged();

    QFrame *m_iconHost = nullptr;
    QLabel *m_iconLabel = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_primaryLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QWidget *m_barHost = nullptr;
    MetricStatusIndicator *m_indicator = nullptr;
    MetricEvidenceCompactAffordance *m_evidenceAffordance = nullptr;
    QLabel *m_interpretationLabel = nullptr;
    QString m_iconPath;
    bool m_stylingIconHost = false;
};

/** The indicator width for a bar host of `width` pixels: 120 to 260, 260 when unknown. */
int diagnosticIndicatorWidth(int width);
