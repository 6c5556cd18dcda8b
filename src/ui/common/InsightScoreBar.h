#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class MetricStatusIndicator;

/**
 * A caption, a thin 120-pixel score bar and a value text; can switch to a
 * compact banded profile indicator instead of the bar. Colours follow the theme.
 */
class InsightScoreBar : public QWidget
{
    Q_OBJECT

public:
    /** Width of the bar's track in pixels; the fill is fraction × this. */
    static constexpr int kTrackWidth_px = 120;

    /** `fraction` is clamped to 0..1. */
    InsightScoreBar(const QString &caption, double fraction, const QString &valueText,
                    QWidget *parent = nullptr);
    ~InsightScoreBar() override;

    /** Sets the caption. */
    void setText(const QString &caption);
    /** Sets the fill (fraction clamped to 0..1) and the value text; updates the indicator. */
    void setValue(double fraction, const QString &valueText);
    /** Shows the banded indicator instead of the bar, or the bar again. */
    void setStatusIndicatorMode(bool on);
    /** Shows or hides the bar (outside indicator mode). */
    void setShown(bool shown);

private:
    void updateIndicator();
    void applyThemeStyle();
    void relayout();
    /** Lets the caption's widest word fit whole. */
    void fitCaption();

    QVBoxLayout *m_outer = nullptr;
    /** Caption (unless above), bar or indicator, value. */
    QHBoxLayout *m_row = nullptr;
    bool m_captionAbove = false;
    QLabel *m_caption = nullptr;
    QFrame *m_track = nullptr;
    QFrame *m_fill = nullptr;
    QLabel *m_value = nullptr;
    MetricStatusIndicator *m_indicator = nullptr;
    bool m_indicatorMode = false;
    bool m_barShown = true;
};
