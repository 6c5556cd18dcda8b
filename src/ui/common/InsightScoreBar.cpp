/*
 * Shows one metric as a row of caption, bar and value text, where the bar can be swapped for a
 * status indicator. The fill's pixel width and the value label hold the current state, and the
 * indicator is fed from those two widgets rather than from stored numbers. Setters therefore
 * update the widgets first, then the indicator, and finish with relayout, which recomputes the
 * widest size the row may take. Caption changes also pass through fitCaption, which decides
 * whether the caption stands beside the bar or above it.
 */
#include "InsightScoreBar.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/common/WrappedLabel.h"

#include <QFrame>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Captions wrap at spaces only; one long word (a German compound) must still fit whole.
constexpr int kCaptionMinWidth_px = 110;
constexpr int kCaptionMaxWidth_px = 140;
constexpr int kMaxWidth_px = 360;
constexpr int kSpacing_px = 8;

// Width in pixels of the longest space-separated word, which is the narrowest the text can wrap
// to; 0 for a text without words.
int widestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Fractions outside 0 to 1 are clamped, so the fill never extends past the track: 1.3 gives the
// full track width and -0.2 gives 0.
int fillWidth(double fraction)
{
    return qRound(std::clamp(fraction, 0.0, 1.0) * InsightScoreBar::kTrackWidth_px);
}

} // namespace

InsightScoreBar::InsightScoreBar(const QString &caption, double fraction, const QString &valueText,
                                 QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMaximumWidth(kMaxWidth_px);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(2);
    m_row = new QHBoxLayout();
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(kSpacing_px);
    m_outer->addLayout(m_row);
    QHBoxLayout *row = m_row;

    m_caption = new WrappedLabel(caption, this);
    m_caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_caption->setToolTip(plainToolTip(caption));

    m_track = new QFrame(this);
    m_track->setObjectName(QStringLiteral("metricBarTrack"));
    m_track->setFixedSize(kTrackWidth_px, 8);
    auto *trackLayout = new QHBoxLayout(m_track);
    trackLayout->setContentsMargins(0, 0, 0, 0);
    trackLayout->setSpacing(0);
    m_fill = new QFrame(m_track);
    m_fill->setObjectName(QStringLiteral("metricBarFill"));
    m_fill->setFixedSize(fillWidth(fraction), 8);
    trackLayout->addWidget(m_fill, 0, Qt::AlignLeft);
    trackLayout->addStretch();

    m_value = new QLabel(valueText, this);
    m_value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    row->addWidget(m_caption, 0, Qt::AlignVCenter);
    row->addWidget(m_track, 0, Qt::AlignVCenter);
    row->addWidget(m_value, 0, Qt::AlignVCenter);
    row->addStretch();

    // Needs the caption already in the row and its text set, because it measures the label and may
    // move it.
    fitCaption();
    applyThemeStyle();
    connect(StyleManager::instance(), &StyleManager::themeChanged, this,
            &InsightScoreBar::applyThemeStyle);
}

void InsightScoreBar::fitCaption()
{
    // A word wider than the caption column (a German compound) cannot wrap: the
    // caption then goes above the bar, where the whole row's width is free.
    const int word = widestWord(m_caption->fontMetrics(), m_caption->text()) + 2;
    // The word width includes 2 px of slack: a word of 138 px gives 140 and stays in the row, one
    // of 139 px gives 141 and moves the caption above.
    const bool above = word > kCaptionMaxWidth_px;
    if (above != m_captionAbove) {
        m_captionAbove = above;
        // The caption sits in one of the two layouts; removing it from both spares finding out
        // which, as removal from the other does nothing.
        m_row->removeWidget(m_caption);
        m_outer->removeWidget(m_caption);
        if (above)
            m_outer->insertWidget(0, m_caption);
        else
            m_row->insertWidget(0, m_caption, 0, Qt::AlignVCenter);
    }
    m_caption->setMinimumWidth(above ? word : kCaptionMinWidth_px);
    m_caption->setMaximumWidth(above ? QWIDGETSIZE_MAX : kCaptionMaxWidth_px);
}

InsightScoreBar::~InsightScoreBar() = default;

// Runs once from the constructor and again on each theme change, as the style sheets are fixed
// strings that do not follow the theme by themselves.
void InsightScoreBar::applyThemeStyle()
{
    m_track->setStyleSheet(StyleManager::scoreBarTrackStyleSheet());
    m_fill->setStyleSheet(StyleManager::scoreBarFillStyleSheet());
}

void InsightScoreBar::setText(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setToolTip(plainToolTip(caption));
    fitCaption();
    relayout();
}

// The order matters: updateIndicator reads the fill width and the value text, and relayout reads
// the value's size hint.
void InsightScoreBar::setValue(double fraction, const QString &valueText)
{
    m_fill->setFixedWidth(fillWidth(fraction));
    m_value->setText(valueText);
    if (m_indicatorMode)
        updateIndicator();
    relayout();
}

// In indicator mode the flag is only remembered, and it decides whether the track comes back when
// that mode is switched off.
void InsightScoreBar::setShown(bool shown)
{
    m_barShown = shown;
    if (m_indicatorMode) {
        m_track->hide();
        if (m_indicator)
            m_indicator->show();
    } else {
        m_track->setVisible(shown);
    }
    relayout();
}

void InsightScoreBar::setStatusIndicatorMode(bool on)
{
    if (on == m_indicatorMode)
        return;
    m_indicatorMode = on;
    if (on) {
        QHBoxLayout *row = m_row;
        // The indicator is created the first time the mode is switched on and is kept, hidden,
        // when it is switched off.
        if (!m_indicator && row) {
            m_indicator = new MetricStatusIndicator(this);
            m_indicator->setLayoutVariant(0);
            m_indicator->setDensity(1);
            m_indicator->setReserveTitleRow(false);
            m_indicator->setLabelsVisible(false);
            m_indicator->setProfileScale(true);
            m_indicator->setWide(true);
            m_indicator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            m_indicator->setFixedWidth(148);
            m_indicator->setFixedHeight(m_indicator->layoutMetrics().barAreaHeight);
            m_indicator->hide();
            // Lands directly before the track: index 1 when the caption holds index 0 of the row,
            // index 0 when the caption is above.
            row->insertWidget(m_captionAbove ? 0 : 1, m_indicator, 0, Qt::AlignVCenter);
        }
        m_track->hide();
        if (m_indicator) {
            m_indicator->show();
            // Values set while the mode was off did not reach the indicator, so it is refreshed
            // here.
            updateIndicator();
        }
    } else {
        if (m_indicator)
            m_indicator->hide();
        if (m_barShown)
            m_track->show();
    }
    relayout();
}

// Passes the value on without judging it: the band is Informational, there is no scale kind, and
// the value text serves as both label and explanation.
void InsightScoreBar::updateIndicator()
{
    if (!m_indicator)
        return;
    const QString text = m_value->text();
    MetricStatusScale scale;
    scale.band = MetricStatusBand::Informational;
    scale.scaleKind = MetricScaleKind::None;
    scale.bandLabel = MetricStatus::bandLabelFor(MetricStatusBand::Informational);
    scale.displayLabel = text;
    scale.preferDisplayLabel = true;
    scale.explanation = text;
    // Derived from the drawn width, so the marker is as coarse as the bar: a fraction is first
    // rounded to whole pixels of the track.
    scale.markerPosition = std::clamp(static_cast<double>(m_fill->width()) / kTrackWidth_px, 0.0, 1.0);
    scale.hasMarker = true;
    scale.showIndicator = true;
    m_indicator->setScale(scale);
}

void InsightScoreBar::relayout()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A long caption or value widens the row instead of being cut.
    const int bar = m_indicatorMode && m_indicator ? m_indicator->width() : kTrackWidth_px;
    // A caption above the bar takes no room in the row; beside it, its full column of 140 px plus
    // 8 px spacing is reserved, whatever its text.
    const int caption = m_captionAbove ? 0 : m_caption->maximumWidth() + kSpacing_px;
    const int needed = std::max(caption + bar + kSpacing_px + m_value->sizeHint().width(),
                                m_captionAbove ? m_caption->minimumWidth() : 0);
    // Example with the 148 px indicator and the caption beside it: a value 60 px wide needs 148 +
    // 148 + 8 + 60 = 364, so the limit rises to 364; one of 40 px needs 344, and the limit stays
    // at 360.
    setMaximumWidth(std::max(kMaxWidth_px, needed));
    updateGeometry();
}
