#pragma once

#include "analysis/metrics/MetricStatus.h"

#include <QFont>
#include <QWidget>

class QHBoxLayout;
class QLabel;

/** The status record an indicator draws. */
using MetricStatusScale = MetricStatus;

/** Size metrics of a metric status indicator in one density, in pixels except the fonts. */
struct MetricStatusIndicatorMetrics
{
    int barThickness = 0;
    int barAreaHeight = 0;
    /** Half width of the marker, also the horizontal inset of its track. */
    int markerHalfWidth = 0;
    int markerHeight = 0;
    int minimumWidth = 0;
    /** Vertical spacing between the label row and the bar. */
    int rowSpacing = 0;
    QFont valueFont;
    QFont statusFont;
    QFont titleFont;
};

/**
 * Metrics for `density` (nonzero is compact) and `layoutVariant` (1 is the wider
 * labelled variant), with fonts derived from `baseFont`.
 */
MetricStatusIndicatorMetrics metricStatusIndicatorMetrics(int density, int layoutVariant,
                                                          const QFont &baseFont);

/**
 * Small banded horizontal scale that shows where one metric value lies: coloured
 * segments (or the shared ten-step profile scale), a marker, an outline around
 * the target zone and an optional label row (title, value, status word). It draws
 * whatever status it is given and decides nothing about the metric. Colours come
 * from the theme at paint time. GUI thread only.
 */
class MetricStatusIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit MetricStatusIndicator(QWidget *parent = nullptr);

    /** Shows a copy of `status`. */
    void setScale(const MetricStatusScale &status);
    /** Shows nothing (an empty grey bar). */
    void clearScale();

    /** Whether a status is held. */
    bool hasStatus() const { return m_hasStatus; }
    /** The status held (a default one when none is). */
    const MetricStatusScale &status() const { return m_status; }

    /** Nonzero selects the compact metrics. */
    void setDensity(int density);
    /** 1 selects the wider labelled variant. */
    void setLayoutVariant(int variant);
    /** Whether the title row may show at all. */
    void setReserveTitleRow(bool reserve);
    /** Shows or hides the whole label row. */
    void setLabelsVisible(bool visible);
    /** Wide mode: preferred width 300, maximum 360. */
    void setWide(bool wide);
    /** Draws the shared ten-step profile scale instead of bands; it is no pass/fail verdict. */
    void setProfileScale(bool profile);
    /** Whether the status explanation is the tooltip. */
    void setToolTipEnabled(bool enabled);
    /** Lets a long status text wrap onto more lines instead of widening the indicator. */
    void setStatusWordWrap(bool wrap);

    /** Metrics of the current density, variant and font. */
    MetricStatusIndicatorMetrics layoutMetrics() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyMetrics();
    void createLabels();
    QHBoxLayout *labelRow() const;
    void applyStatusWordWrap();
    void refreshLabels();
    void updateAccessibleText();
    bool isActive() const;
    bool markerPresent() const;
    double markerFraction() const;
    MetricBandSegments effectiveSegments() const;
    bool titleShows() const;

    MetricStatusScale m_status;
    bool m_hasStatus = false;
    int m_layoutVariant = 0;
    int m_density = 0;
    bool m_reserveTitleRow = true;
    bool m_labelsVisible = true;
    bool m_profileScale = false;
    bool m_wide = false;
    bool m_toolTipEnabled = true;
    bool m_statusWordWrap = false;
    bool m_statusWordWrapSet = false;
    // Only while the label row shows.
    QLabel *m_titleLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_barArea = nullptr;
};
