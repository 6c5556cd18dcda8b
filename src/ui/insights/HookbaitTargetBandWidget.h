#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/hookbait/HookbaitTargetMetricRow.h"

#include <QWidget>

class MetricStatusIndicator;
class QLabel;

/**
 * One target metric of a Balanced or HNV profile: title, a Required/Supporting
 * badge, a status badge in its status colour, the current value, the target
 * and a compact banded indicator. Percentages always use a point, like every
 * hook-bait card.
 */
class HookbaitTargetBandWidget : public QWidget
{
    Q_OBJECT

public:
    /** An empty widget: no metric, empty labels and indicator. */
    explicit HookbaitTargetBandWidget(QWidget *parent = nullptr);
    ~HookbaitTargetBandWidget() override;

    /** Copies the row and refreshes texts and indicator. */
    void setMetric(const HookbaitTargetMetricRow &row);
    /** The owning profile's translated title and the bait type (0 boilie, 1 wafter, 2 pop-up) for the indicator. */
    void setProfileContext(const QString &profileTitle, int baitType);
    /** Back to no metric. */
    void clear();

    const HookbaitTargetMetricRow &metric() const { return m_row; }
    bool hasMetric() const { return m_hasMetric; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /** `value01` × 100 with one decimal and "%"; "—" for a value that is not finite. */
    static QString formatPercent(double value01);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshTexts();
    void refreshScale();
    QString metricTitle() const;
    QString statusText() const;
    QString targetText() const;

    HookbaitTargetMetricRow m_row;
    bool m_hasMetric = false;
    QString m_profileTitle;
    int m_baitType = 0;
    MetricStatus m_scale;

    QLabel *m_title = nullptr;
    QLabel *m_role = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_current = nullptr;
    QLabel *m_target = nullptr;
    MetricStatusIndicator *m_indicator = nullptr;
};
