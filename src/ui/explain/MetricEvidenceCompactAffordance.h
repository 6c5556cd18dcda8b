#pragma once

#include "analysis/metrics/MetricEvidence.h"

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

/**
 * A one-line caption under a metric naming its confidence level, with a round
 * "?" button that opens the metric's full evidence text. Hidden until it gets
 * an evaluable evidence record. GUI thread only.
 */
class MetricEvidenceCompactAffordance : public QWidget
{
    Q_OBJECT

public:
    explicit MetricEvidenceCompactAffordance(QWidget *parent = nullptr);
    ~MetricEvidenceCompactAffordance() override;

    /**
     * Keeps a copy of `evidence` with the metric's display title and its
     * current value text (both go into the details text). An evaluable record
     * shows the caption and the button; any other hides the whole affordance.
     */
    void setEvidence(const MetricEvidence &evidence, const QString &metricTitle, const QString &resultText);

    /** Forgets the evidence and both texts and hides the affordance. */
    void clear();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void openDetails();
    /** Sets the caption's colour from the current theme. */
    void applyCaptionColour();

    MetricEvidence m_evidence;
    QString m_metricTitle;
    QString m_resultText;
    QLabel *m_caption = nullptr;
    QToolButton *m_helpButton = nullptr;
};
