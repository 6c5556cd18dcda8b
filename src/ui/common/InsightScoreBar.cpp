#include "InsightScoreBar.h"

#include "ui/common/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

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
    setMaximumWidth(360);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_caption = new QLabel(caption, this);
    m_caption->setMinimumWidth(110);
    m_caption->setMaximumWidth(140);
    m_caption->setWordWrap(true);
    m_caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_caption->setToolTip(caption);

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

    applyThemeStyle();
    connect(StyleManager::instance(), &StyleManager::themeChanged, this,
            &InsightScoreBar::applyThemeStyle);
}

InsightScoreBar::~InsightScoreBar() = default;

void InsightScoreBar::applyThemeStyle()
{
    m_track->setStyleSheet(StyleManager::scoreBarTrackStyleSheet());
    m_fill->setStyleSheet(StyleManager::scoreBarFillStyleSheet());
}

void InsightScoreBar::setText(const QString &caption)
{
    m_caption->setText(caption);
}

void InsightScoreBar::setValue(double fraction, const QString &valueText)
{
    m_fill->setFixedWidth(fillWidth(fraction));
    m_value->setText(valueText);
    if (m_indicatorMode)
        updateIndicator();
    relayout();
}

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
        auto *row = qobject_cast<QHBoxLayout *>(layout());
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
            row->insertWidget(1, m_indicator, 0, Qt::AlignVCenter);
        }
        m_track->hide();
        if (m_indicator) {
            m_indicator->show();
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
    scale.markerPosition = std::clamp(static_cast<double>(m_fill->width()) / kTrackWidth_px, 0.0, 1.0);
    scale.hasMarker = true;
    scale.showIndicator = true;
    m_indicator->setScale(scale);
}

void InsightScoreBar::relayout()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMaximumWidth(360);
    updateGeometry();
}
