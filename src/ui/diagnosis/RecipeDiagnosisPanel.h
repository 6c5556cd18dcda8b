#pragma once

#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "ui/common/HelpTopic.h"

#include <QList>
#include <QWidget>

class ContextHelpButton;
class QLabel;
class QVBoxLayout;
class RecipeDiagnosticMetricCard;

/**
 * The "Recipe Diagnosis" section of the recipes tab: a title with its help
 * button and eight metric cards, filled from the rows of one analysis.
 */
class RecipeDiagnosisPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeDiagnosisPanel(QWidget *parent = nullptr);

    void applyMetricRows(const RecipeDiagnosisMetrics &metrics);
    void setHelpRelatedActionAvailability(bool available, const QString &reason);

    /** Protein, structure, binding, solubility, leakage, hardness, digestibility, energy. */
    QList<RecipeDiagnosticMetricCard *> cards() const { return m_cards; }

signals:
    void helpRelatedActionRequested(HelpRelatedAction action);

private:
    void rebuildMetricsLayout();

    QLabel *m_titleLabel = nullptr;
    ContextHelpButton *m_helpButton = nullptr;
    QWidget *m_metricsHost = nullptr;
    QVBoxLayout *m_metricsLayout = nullptr;
    QList<RecipeDiagnosticMetricCard *> m_cards;
};
