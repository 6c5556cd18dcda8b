/*
 * Shows one metric as a row of labels above a painted bar with a marker. A status enters through
 * setScale() and is kept whole; the label texts, tooltip and accessible texts are derived from it
 * at once, while the bar is worked out from it again on each paint. Density, layout variant and
 * font are turned into sizes by one metrics function that layout, size hints and painting share,
 * so the three agree. The labels can be absent altogether, and code that touches them tests for
 * null first. Painting picks one of three looks: a ten-cell profile, the status's bands, or a
 * neutral track.
 */
#include "MetricStatusIndicator.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/ReadableColour.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/WrappedLabel.h"
#include "core/DisplayNumber.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Bands that say nothing about where the value lies. isActive() and markerPresent() both reject
// them, so such a status gets no marker and no band colours, even when it carries a position.
bool givesNoVerdictOnScale(MetricStatusBand band)
{
    return band == MetricStatusBand::InsufficientData || band == MetricStatusBand::Unknown
        || band == MetricStatusBand::NotApplicable;
}

// A missing value, NaN and infinity all count as no value, so the callers can dereference the
// optional and round the number without further tests.
bool isFinite(const std::optional<double> &v)
{
    return v.has_value() && std::isfinite(*v);
}

// Changes the size by delta points but not below minimum: a 9-point base with delta -1 and minimum
// 9 stays at 9, a 12-point base gives 11. A font sized in pixels reports a point size of -1, so 9
// points stands in for it.
QFont derivedFont(const QFont &base, double delta, double minimum, int weight)
{
    QFont font = base;
    const double size = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    font.setPointSizeF(std::max(size + delta, minimum));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

/**
 * The status colour, darkened on light backgrounds or lightened on dark ones
 * until the small status word reads at 3:1 at least: the theme's yellow on a
 * near-white page and its dark green on the gold theme's black do not.
 */
QColor readableOn(QColor color, const QColor &background)
{
    const bool darkBackground = ReadableColour::relativeLuminance(background) < 0.18;
    // Each step changes the brightness by a factor of 1.15. The limit of 12 steps ends the loop
    // for a colour that cannot reach the contrast, such as pure black, which multiplying does not
    // lighten.
    for (int step = 0; step < 12 && ReadableColour::contrastRatio(color, background) < 3.0; ++step)
        color = darkBackground ? color.lighter(115) : color.darker(115);
    return color;
}

// How a value is to be written. With both flags false the value is a plain number in its own unit.
struct ValueScale
{
    bool zeroToHundred = false;
    bool zeroToOne = false;
};

// A missing limit counts as 0 or 100, so a status without any scale reads as a score out of 100,
// and one with just a maximum of 1 reads as a fraction. The small tolerance accepts limits that
// come out of floating-point arithmetic.
ValueScale valueScaleOf(const MetricStatus &status)
{
    const double min = status.scaleMin.value_or(0.0);
    const double max = status.scaleMax.value_or(100.0);
    ValueScale scale;
    scale.zeroToHundred = std::abs(max - 100.0) < 1e-9 && std::abs(min) < 1e-9;
    scale.zeroToOne = std::abs(max - 1.0) < 1e-9 && std::abs(min) < 1e-9;
    return scale;
}

} // namespace

// Any density other than 0 means compact. The bar area must hold the marker height, a 2-pixel gap
// and the bar, because paintEvent() stacks them in that order: 6 + 2 + 8 = 16 of 20 pixels when
// compact, 10 + 2 + 16 = 28 of 38 otherwise. Raise barAreaHeight along with the others if they
// grow.
MetricStatusIndicatorMetrics metricStatusIndicatorMetrics(int density, int layoutVariant,
                                                          const QFont &baseFont)
{
    MetricStatusIndicatorMetrics m;
    if (density != 0) {
        m.barThickness = 8;
        m.barAreaHeight = 20;
        m.markerHalfWidth = 3;
        m.markerHeight = 6;
        m.minimumWidth = layoutVariant == 1 ? 160 : 120;
        m.rowSpacing = 2;
        m.valueFont = derivedFont(baseFont, -1, 9, 400);
        m.statusFont = derivedFont(baseFont, -1, 9, 500);
        m.titleFont = derivedFont(baseFont, -1, 9, 500);
    } else {
        m.barThickness = 16;
        m.barAreaHeight = 38;
        m.markerHalfWidth = 5;
        m.markerHeight = 10;
        m.minimumWidth = layoutVariant == 1 ? 180 : 140;
        m.rowSpacing = 4;
        m.valueFont = derivedFont(baseFont, 1, 10, 600);
        m.statusFont = derivedFont(baseFont, 1, 10, 600);
        // The regular title keeps the base size and changes just its weight, while value and
        // status grow by one point.
        m.titleFont = baseFont;
        m.titleFont.setWeight(QFont::DemiBold);
    }
    return m;
}

MetricStatusIndicator::MetricStatusIndicator(QWidget *parent)
    : QWidget(parent)
{
    // An empty child that reserves the bar's place in the layout. The indicator itself paints
    // there, using this child's geometry.
    m_barArea = new QWidget(this);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The label row must be the first item of the box, since labelRow() finds it by that position.
    // It also has to exist before createLabels() runs.
    box->addLayout(row);
    box->addWidget(m_barArea);
    createLabels();

    m_barArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    applyMetrics();
    // The status label's sheet holds a computed colour, so a new theme needs fresh labels as well
    // as a repaint. Passing this as context ends the connection when the indicator is destroyed.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] {
        refreshLabels();
        update();
    });
    // Starts in the empty state, with the accessible texts for a missing status already set.
    clearScale();
}

// The flag and the status must be stored before the refresh calls, which read both. No geometry
// update is requested, because the size hints depend on density, variant, font and label settings
// and not on the status.
void MetricStatusIndicator::setScale(const MetricStatusScale &status)
{
    m_status = status;
    m_hasStatus = true;
    refreshLabels();
    updateAccessibleText();
    update();
}

void MetricStatusIndicator::clearScale()
{
    m_hasStatus = false;
    m_status = MetricStatusScale();
    refreshLabels();
    updateAccessibleText();
    update();
}

// The new metrics go to the bar area and fonts first; the size hints change with them, so the
// parent layout has to be told.
void MetricStatusIndicator::setDensity(int density)
{
    if (density == m_density)
        return;
    m_density = density;
    applyMetrics();
    refreshLabels();
    updateGeometry();
    update();
}

// Variant 1 widens the minimum and the hint, and lets a title show that titleShows() would
// otherwise hold back.
void MetricStatusIndicator::setLayoutVariant(int variant)
{
    if (variant == m_layoutVariant)
        return;
    m_layoutVariant = variant;
    applyMetrics();
    refreshLabels();
    updateGeometry();
    update();
}

void MetricStatusIndicator::setReserveTitleRow(bool reserve)
{
    if (reserve == m_reserveTitleRow)
        return;
    m_reserveTitleRow = reserve;
    refreshLabels();
    updateGeometry();
    update();
}

// The choice is remembered even while there are no labels; createLabels() applies it to the next
// status label. Until this is called, a new label keeps the alignment and stretch it is created
// with.
void MetricStatusIndicator::setStatusWordWrap(bool wrap)
{
    m_statusWordWrap = wrap;
    m_statusWordWrapSet = true;
    applyStatusWordWrap();
    updateGeometry();
}

// Returns null when the layout is not the expected box with a row in front, so callers must check.
QHBoxLayout *MetricStatusIndicator::labelRow() const
{
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    return box ? qobject_cast<QHBoxLayout *>(box->itemAt(0)->layout()) : nullptr;
}

void MetricStatusIndicator::applyStatusWordWrap()
{
    if (!m_statusLabel)
        return;
    m_statusLabel->setWordWrap(m_statusWordWrap);
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A wrapping status takes the row's free width, so it breaks only when the text does not fit there.
    if (QHBoxLayout *row = labelRow()) {
        row->setStretchFactor(m_statusLabel, m_statusWordWrap ? 1 : 0);
        // A layout item with an alignment keeps to its size hint inside its cell. Clearing the
        // alignment lets a wrapping label fill the width that the stretch factor gives it.
        row->setAlignment(m_statusLabel, m_statusWordWrap ? Qt::Alignment() : Qt::AlignRight);
    }
}

// A hidden label row has no labels: most indicators sit in cards that show their own
// title and value, and each label, hidden or not, held its share of the application
// sheet's style data and the status label a sheet of its own.
void MetricStatusIndicator::createLabels()
{
    QHBoxLayout *row = labelRow();
    // The three labels are created and deleted together, so the title pointer answers for all of
    // them and a second call does nothing.
    if (m_titleLabel || !row)
        return;
    m_titleLabel = new WrappedLabel(this);
    m_valueLabel = new QLabel(this);
    m_statusLabel = new QLabel(this);
    // The title takes the stretch, which pushes value and status to the right edge.
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_valueLabel, 0, Qt::AlignRight);
    row->addWidget(m_statusLabel, 0, Qt::AlignRight);
    if (m_statusWordWrapSet)
        applyStatusWordWrap();
}

void MetricStatusIndicator::setLabelsVisible(bool visible)
{
    if (visible == m_labelsVisible)
        return;
    m_labelsVisible = visible;
    // New labels start with default fonts and no text, so metrics and texts are applied again from
    // the stored status.
    if (visible) {
        createLabels();
        applyMetrics();
        refreshLabels();
    } else {
        // Deleting a label also takes it out of the row. The pointers must be cleared afterwards,
        // because applyMetrics(), refreshLabels() and applyStatusWordWrap() use null to tell that
        // the labels are gone.
        delete m_titleLabel;
        delete m_valueLabel;
        delete m_statusLabel;
        m_titleLabel = m_valueLabel = m_statusLabel = nullptr;
    }
    updateGeometry();
    update();
}

// Wide mode prefers its hinted width up to 360 pixels and fixes the height to the hint; leaving it
// restores the policy set in the constructor and lifts the limit.
void MetricStatusIndicator::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    if (wide) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setMaximumWidth(360);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
    updateGeometry();
}

void MetricStatusIndicator::setProfileScale(bool profile)
{
    if (profile == m_profileScale)
        return;
    m_profileScale = profile;
    // The spoken description says whether the marker is a verdict or a magnitude.
    updateAccessibleText();
    update();
}

// Turning tooltips on without a status sets nothing yet; refreshLabels() reads the flag when a
// status arrives.
void MetricStatusIndicator::setToolTipEnabled(bool enabled)
{
    if (enabled == m_toolTipEnabled)
        return;
    m_toolTipEnabled = enabled;
    if (enabled && m_hasStatus)
        setToolTip(plainToolTip(m_status.explanation));
    else if (!enabled)
        setToolTip(QString());
}

MetricStatusIndicatorMetrics MetricStatusIndicator::layoutMetrics() const
{
    return metricStatusIndicatorMetrics(m_density, m_layoutVariant, font());
}

// Does not touch texts, so callers follow it with refreshLabels() where the labels' contents
// matter. It must run again whenever density, variant or font changes, or the layout and the
// painted bar would use different sizes.
void MetricStatusIndicator::applyMetrics()
{
    const MetricStatusIndicatorMetrics m = layoutMetrics();
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->setSpacing(m.rowSpacing);
    m_barArea->setFixedHeight(m.barAreaHeight);
    m_barArea->setMinimumWidth(m.minimumWidth);
    if (m_titleLabel) {
        m_titleLabel->setFont(m.titleFont);
        m_valueLabel->setFont(m.valueFont);
        m_statusLabel->setFont(m.statusFont);
    }
    setMinimumWidth(m.minimumWidth);
}

// Decides whether the bar is drawn in full colour. Unlike markerPresent(), it asks for
// showIndicator and does not need a position, so a bar can be coloured without a marker.
bool MetricStatusIndicator::isActive() const
{
    return m_hasStatus && !givesNoVerdictOnScale(m_status.band) && m_status.showIndicator;
}

bool MetricStatusIndicator::markerPresent() const
{
    return m_hasStatus && !givesNoVerdictOnScale(m_status.band) && isFinite(m_status.markerPosition);
}

// Positions outside the scale are pinned to its ends, so 1.2 becomes 1.0. A missing position gives
// 0, which is why the result counts only together with markerPresent().
double MetricStatusIndicator::markerFraction() const
{
    return std::clamp(m_status.markerPosition.value_or(0.0), 0.0, 1.0);
}

// The status's own bands win; Confidence and Score fall back to their standard bands. Other kinds
// may yield an empty list, and the bar is then drawn as a neutral track unless it is a profile.
MetricBandSegments MetricStatusIndicator::effectiveSegments() const
{
    if (!m_hasStatus || !MetricStatus::hasIndicator(m_status))
        return {};
    if (!m_status.bands.isEmpty())
        return m_status.bands;
    if (m_status.scaleKind == MetricScaleKind::Confidence)
        return MetricStatus::confidenceBandScale();
    if (m_status.scaleKind == MetricScaleKind::Score)
        return MetricStatus::qualityBandScale();
    return {};
}

// A reserved row is not enough: the title also needs text, and either variant 1, a preferred
// display label or a confidence scale.
bool MetricStatusIndicator::titleShows() const
{
    return m_reserveTitleRow && m_hasStatus && !m_status.title.isEmpty()
        && (m_layoutVariant == 1 || m_status.preferDisplayLabel
            || m_status.scaleKind == MetricScaleKind::Confidence);
}

void MetricStatusIndicator::refreshLabels()
{
    // Without labels the tooltip is the one thing left to refresh, and it is emptied when there is
    // no status or tooltips are off.
    if (!m_titleLabel) {
        setToolTip(plainToolTip(m_hasStatus && m_toolTipEnabled ? m_status.explanation : QString()));
        return;
    }
    if (!m_hasStatus) {
        m_titleLabel->clear();
        m_valueLabel->clear();
        m_statusLabel->clear();
        m_titleLabel->hide();
        setToolTip(QString());
        return;
    }
    const MetricStatusIndicatorMetrics m = layoutMetrics();

    m_titleLabel->setText(m_status.title);
    m_titleLabel->setFont(m.titleFont);
    m_titleLabel->setVisible(m_labelsVisible && titleShows());

    QString valueText;
    // A missing or non-finite value leaves the value text empty.
    if (isFinite(m_status.value)) {
        const double v = *m_status.value;
        const ValueScale scale = valueScaleOf(m_status);
        if (scale.zeroToHundred) {
            // Whole scores are written without a decimal, others with one: 85 gives "85 / 100", or
            // just the number when plainScoreValue is set. The tolerance keeps a value such as
            // 84.9999999999 from counting as fractional.
            const bool whole = std::abs(v - std::round(v)) < 1e-9;
            const QString number = displayNumber(v, whole ? 0 : 1);
            valueText = m_status.plainScoreValue ? number : tr("%1 / 100").arg(number);
        } else if (scale.zeroToOne) {
            // On a 0 to 1 scale 0.85 is written as 85%, or with two decimals when
            // plainFractionValue is set.
            valueText = m_status.plainFractionValue
                ? displayNumber(v, 2)
                : tr("%1%").arg(displayNumber(v * 100.0, 0));
        } else {
            valueText = displayNumber(v, 2);
        }
    }
    m_valueLabel->setText(valueText);
    m_valueLabel->setFont(m.valueFont);
    m_valueLabel->setVisible(m_labelsVisible);

    m_statusLabel->setText(MetricStatus::statusText(m_status));
    m_statusLabel->setFont(m.statusFont);
    // The colour depends on both the band and the window background, so the sheet is built anew
    // each time and compared with the current one before it is set.
    const QString statusSheet = QStringLiteral("font-weight:%1; color:%2;")
                                    .arg(m.statusFont.weight() < QFont::DemiBold ? 500 : 600)
                                    .arg(readableOn(StyleManager::severityColor(m_status.band),
                                                    palette().color(QPalette::Window))
                                             .name());
    // An unchanged sheet would still polish the label again, on every refresh of every card.
    if (m_statusLabel->styleSheet() != statusSheet)
        m_statusLabel->setStyleSheet(statusSheet);
    m_statusLabel->setVisible(m_labelsVisible);

    setToolTip(plainToolTip(m_toolTipEnabled ? m_status.explanation : QString()));
}

// Builds what a screen reader says. It repeats the value rules of refreshLabels() in spoken form,
// so a change to scales or units there belongs here too.
void MetricStatusIndicator::updateAccessibleText()
{
    if (!m_hasStatus) {
        setAccessibleName(tr("Metric status"));
        setAccessibleDescription(tr("No status available"));
        return;
    }
    const QString title = m_status.title.isEmpty() ? tr("Metric status") : m_status.title;
    const QString statusWord = MetricStatus::statusText(m_status);
    const QString explanation = m_status.explanation;
    const ValueScale scale = valueScaleOf(m_status);
    QString value = tr("unavailable");
    if (isFinite(m_status.value)) {
        const double v = *m_status.value;
        // Units are spelled out as words: 0.85 becomes "85 percent" and 84.5 becomes "84.5 out of
        // 100".
        if (scale.zeroToOne)
            value = m_status.plainFractionValue
                ? QString::number(v, 'f', 2)
                : tr("%1 percent").arg(QString::number(v * 100.0, 'f', 0));
        else if (scale.zeroToHundred)
            value = tr("%1 out of 100").arg(QString::number(v, 'f', 1));
        else
            value = QString::number(v, 'f', 1);
    }
    // A status that prefers its display label is announced as a rating, and on a score scale it
    // gets the attraction wording below.
    const bool rating = m_status.preferDisplayLabel;
    setAccessibleName(rating ? tr("%1, %2, rating %3").arg(title, value, statusWord)
                             : tr("%1, %2, status %3").arg(title, value, statusWord));

    QString description;
    switch (m_status.scaleKind) {
    case MetricScaleKind::Confidence:
        // Passing all texts in one arg() call fills the places in a single pass, so a percent sign
        // followed by a digit inside a title or explanation is not taken for a place marker.
        description = tr("%1. Current value is in the %2 confidence band. The visual scale contains "
                         "Low, Limited, Moderate, High, and Very High bands. Confidence describes "
                         "data reliability, not recipe quality. %3")
                          .arg(title, statusWord, explanation);
        break;
    case MetricScaleKind::Score:
        if (rating) {
            description = tr("%1. The marker is in the %2 attraction range. The scale includes "
                             "Weak, Moderate, Strong, Very Strong, and Exceptional. %3")
                              .arg(title, statusWord, explanation);
        } else {
            // The display label names the range when there is one; otherwise the status word does.
            const QString range = m_status.displayLabel.isEmpty() ? statusWord : m_status.displayLabel;
            description = tr("%1. Current value is in the %2 recipe-rating range. The visual scale "
                             "contains Critical, Weak, Acceptable, Good, and Excellent bands. %3")
                              .arg(title, range, explanation);
        }
        break;
    case MetricScaleKind::Range:
    case MetricScaleKind::Point: {
        QString target;
        // A full range takes precedence over a target point. A single bound without its partner is
        // not spoken as a range.
        if (m_status.targetLower && m_status.targetUpper)
            target = tr("Target range %1 to %2")
                         .arg(QString::number(*m_status.targetLower, 'f', 2),
                              QString::number(*m_status.targetUpper, 'f', 2));
        else if (m_status.targetPoint)
            target = tr("Target point %1").arg(QString::number(*m_status.targetPoint, 'f', 2));
        description = tr("%1. Current value %2. Position %3. %4. %5")
                          .arg(title, value, statusWord, target, explanation);
        break;
    }
    default:
        // In profile mode a status without a scale kind gets a sentence saying that the colours
        // show magnitude, so that they are not heard as a verdict.
        if (m_profileScale && m_status.scaleKind == MetricScaleKind::None)
            description = tr("%1. Current value %2. Status %3. The marker shows magnitude on a "
                             "shared multicolor profile scale, not a quality pass/fail verdict. %4")
                              .arg(title, value, statusWord, explanation);
        else
            description = tr("%1. Current value %2. Status %3. %4").arg(title, value, statusWord, explanation);
        break;
    }
    setAccessibleDescription(description);
}

QSize MetricStatusIndicator::sizeHint() const
{
    const MetricStatusIndicatorMetrics m = layoutMetrics();
    int width = m_wide ? 300 : (m_layoutVariant == 1 ? 240 : 180);
    width = std::max(width, m.minimumWidth);
    // With no labels the bar area is the whole height: 20 pixels compact, 38 otherwise.
    if (!m_labelsVisible)
        return {width, m.barAreaHeight};
    int row = std::max(QFontMetrics(m.valueFont).height(), QFontMetrics(m.statusFont).height());
    // The title's height counts only in variant 1 with a reserved row. For a text height of 16,
    // the regular hint is 16 + 2 + 4 + 38 = 60 pixels.
    if (m_reserveTitleRow && m_layoutVariant == 1)
        row = std::max(row, QFontMetrics(m.titleFont).height());
    return {width, row + 2 + m.rowSpacing + m.barAreaHeight};
}

QSize MetricStatusIndicator::minimumSizeHint() const
{
    const MetricStatusIndicatorMetrics m = layoutMetrics();
    if (!m_labelsVisible)
        return {m.minimumWidth, m.barAreaHeight};
    return {m.minimumWidth, m.rowSpacing + 2 + QFontMetrics(m.valueFont).height() + m.barAreaHeight};
}

void MetricStatusIndicator::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_barArea || m_barArea->width() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);

    const MetricStatusIndicatorMetrics m = layoutMetrics();
    const qreal radius = m_density != 0 ? 2.0 : 3.0;
    const QRect area = m_barArea->geometry();
    // The space above the bar is where the marker's triangle goes, so the bar starts below the
    // marker height and a 2-pixel gap.
    const QRect bar(area.left(), area.top() + m.markerHeight + 2, area.width(), m.barThickness);
    QPainterPath barPath;
    barPath.addRoundedRect(QRectF(bar), radius, radius);
    // The clip gives the square-cornered cells rounded outer corners. Each branch lifts it before
    // drawing the marker, which reaches above the bar and would be cut off.
    p.setClipPath(barPath);

    const bool active = isActive();
    const bool hasMarker = markerPresent();
    const double fraction = markerFraction();
    const int x = bar.left();

    // Outlines the target on Range and Point scales. -1 means that no zone has been found, since
    // real positions start at 0.
    auto drawTargetZone = [&](int trackWidth) {
        if (m_status.scaleKind != MetricScaleKind::Range && m_status.scaleKind != MetricScaleKind::Point)
            return;
        double from = -1.0;
        double to = -1.0;
        // A band labelled WithinTarget sets the zone directly, which keeps the outline on the same
        // edges as the band's fill.
        for (const MetricBandSegment &segment : effectiveSegments()) {
            if (segment.label == QLatin1String("WithinTarget")) {
                from = segment.start;
                to = segment.end;
                break;
            }
        }
        // Otherwise the limits are placed on the scale: on 0 to 50, a target of 10 to 20 becomes
        // 0.2 to 0.4, or pixels 40 to 80 of a 200-pixel bar. The span test prevents a division by
        // zero, and clamping holds the zone inside the bar.
        if (from < 0.0 && m_status.targetLower && m_status.targetUpper && m_status.scaleMin
            && m_status.scaleMax && *m_status.scaleMax > *m_status.scaleMin + 1e-9) {
            const double span = *m_status.scaleMax - *m_status.scaleMin;
            from = std::clamp((*m_status.targetLower - *m_status.scaleMin) / span, 0.0, 1.0);
            to = std::clamp((*m_status.targetUpper - *m_status.scaleMin) / span, 0.0, 1.0);
        }
        if (from < 0.0)
            return;
        const int left = static_cast<int>(std::lround(trackWidth * from)) + x;
        const int right = static_cast<int>(std::lround(trackWidth * to)) + x;
        // A target too narrow to cover a pixel still gets a zone one pixel wide.
        const QRect zone(left, bar.top(), std::max(right - left, 1), bar.height());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(StyleManager::targetZoneColor(), 2));
        p.drawRoundedRect(QRectF(zone.adjusted(0, 0, -1, -1)), radius, radius);
    };

    auto drawMarker = [&](int trackWidth) {
        if (!hasMarker)
            return;
        const int half = m.markerHalfWidth;
        // The marker's travel is shortened by its half width at each end so that the triangle
        // stays within the bar. With 200 pixels and a half width of 5, fraction 0 lands at 5, 0.5
        // at 100 and 1 at 195.
        const int markerX = static_cast<int>(std::lround(std::max(trackWidth - 2 * half, 0) * fraction))
            + x + half;
        p.setPen(QPen(StyleManager::textColor(), 1));
        p.setBrush(StyleManager::strongTextColor());
        p.drawLine(QPoint(markerX, bar.top() - 3), QPoint(markerX, bar.bottom() + 1));
        const QPoint triangle[3] = {QPoint(markerX, bar.top() - 1),
                                    QPoint(markerX - half, bar.top() - m.markerHeight),
                                    QPoint(markerX + half, bar.top() - m.markerHeight)};
        p.drawPolygon(triangle, 3);
    };

    const MetricBandSegments segments = effectiveSegments();
    if (m_profileScale) {
        p.setPen(Qt::NoPen);
        // Ten cells leave nine one-pixel gaps. A 200-pixel bar gives (200 - 9) / 10 = 19 pixels
        // per cell, and the last cell takes the remainder, 20 pixels here, so the row ends flush
        // with the bar.
        const int cellWidth = std::max((bar.width() - 9) / 10, 1);
        for (int i = 0; i < 10; ++i) {
            const int left = x + i * (cellWidth + 1);
            const int width = i == 9 ? bar.right() + 1 - left : cellWidth;
            p.setBrush(StyleManager::statusIndicatorColor(i, 10, active));
            p.drawRect(QRect(left, bar.top(), std::max(width, 1), bar.height()));
        }
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(StyleManager::borderColor(), 1));
        p.drawPath(barPath);
        // An inactive profile keeps its cells and border but gets neither target nor marker, even
        // when a position is present.
        if (active) {
            drawTargetZone(std::max(bar.width(), 1));
            drawMarker(std::max(bar.width(), 1));
        }
        return;
    }

    if (active && !segments.isEmpty()) {
        const int width = std::max(bar.width(), 1);
        p.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < segments.size(); ++i) {
            const MetricBandSegment &segment = segments.at(i);
            const bool last = i == segments.size() - 1;
            const int left = static_cast<int>(std::lround(width * segment.start)) + x;
            // The last band is drawn to the bar's full width whatever its stored end, so rounding
            // leaves no gap there.
            const int right = last ? x + width : static_cast<int>(std::lround(width * segment.end)) + x;
            // A band owns its start but not its end, so a marker at 0.4 between 0 to 0.4 and 0.4
            // to 0.7 belongs to the second. The last band includes its end, or a marker at 1.0
            // would highlight none.
            const bool holdsMarker = hasMarker && fraction >= segment.start
                && (last ? fraction <= segment.end : fraction < segment.end);
            QColor fill = StyleManager::indicatorSeverityColor(static_cast<MetricStatusBand>(segment.band));
            // The band holding the marker is opaque and the others slightly transparent, which
            // makes it stand out.
            fill.setAlpha(holdsMarker ? 255 : 200);
            p.setBrush(fill);
            p.drawRect(QRect(left, bar.top(), std::max(right - left, 1), bar.height()));
        }
        p.setPen(QPen(StyleManager::borderColor(), 1));
        // Separators come after all the fills, which would otherwise paint over them; the first
        // band needs none because the border marks its edge.
        for (qsizetype i = 1; i < segments.size(); ++i) {
            const int left = static_cast<int>(std::lround(width * segments.at(i).start)) + x;
            p.drawLine(QPoint(left, bar.top()), QPoint(left, bar.bottom()));
        }
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.drawPath(barPath);
        drawTargetZone(width);
        drawMarker(width);
        return;
    }

    // Reached when the status is inactive or has no bands: a faint track without border or target
    // zone.
    QColor empty = StyleManager::secondaryTextColor();
    empty.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(empty);
    p.drawRect(bar);
    p.setClipping(false);
    // An informational value without a scale kind can still show its position, although there are
    // no bands to judge it by.
    if (hasMarker && m_status.band == MetricStatusBand::Informational
        && m_status.scaleKind == MetricScaleKind::None)
        drawMarker(std::max(bar.width(), 1));
}

void MetricStatusIndicator::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The metrics derive from the widget's font, so sizes are applied before the labels are filled
    // again.
    if (event->type() == QEvent::FontChange) {
        applyMetrics();
        refreshLabels();
    } else if (event->type() == QEvent::LanguageChange) {
        // The value text and the spoken sentences are stored already translated and must be
        // rebuilt from the status in the new language.
        refreshLabels();
        updateAccessibleText();
    }
}
