/*
 * Draws one target metric as a title row with two badges, a value row and a banded indicator.
 * setMetric() keeps a copy of the row, and refreshTexts() and refreshScale() derive everything on
 * screen from that copy, so a language change can redraw without the caller. The indicator also
 * depends on the profile title and bait type from setProfileContext(); giving those before the
 * metric means the scale is built once. While no metric is held, the labels are empty and the
 * indicator has no scale.
 */
#include "ui/insights/HookbaitTargetBandWidget.h"

#include "analysis/hookbait/HookbaitTargetBand.h"
#include "core/BaitType.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

HookbaitTargetBandWidget::HookbaitTargetBandWidget(QWidget *parent) : QWidget(parent)
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 2, 0, 2);
    root->setSpacing(2);

    auto *first = new QWidget(this);
    auto *firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(6);
    m_title = new WrappedLabel(first);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_role = new QLabel(first);
    m_role->setObjectName(QStringLiteral("hookbaitRoleBadge"));
    m_status = new QLabel(first);
    m_status->setObjectName(QStringLiteral("hookbaitStatusBadge"));
    // Only the title stretches, so a narrow widget wraps the title and leaves the badges at their
    // natural width.
    firstRow->addWidget(m_title, 1);
    firstRow->addWidget(m_role, 0);
    firstRow->addWidget(m_status, 0);
    root->addWidget(first);

    auto *second = new QWidget(this);
    auto *secondRow = new QHBoxLayout(second);
    secondRow->setContentsMargins(0, 0, 0, 0);
    secondRow->setSpacing(8);
    m_current = new QLabel(second);
    m_target = new WrappedLabel(second);
    m_target->setWordWrap(true);
    m_target->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    secondRow->addWidget(m_current, 0);
    secondRow->addWidget(m_target, 1);
    root->addWidget(second);

    m_indicator = new MetricStatusIndicator(this);
    m_indicator->setLayoutVariant(0);
    m_indicator->setDensity(1);
    m_indicator->setReserveTitleRow(false);
    m_indicator->setLabelsVisible(false);
    root->addWidget(m_indicator);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    // Has to come last: clear() writes to the labels and the indicator created above.
    clear();
}

HookbaitTargetBandWidget::~HookbaitTargetBandWidget() = default;

void HookbaitTargetBandWidget::setMetric(const HookbaitTargetMetricRow &row)
{
    m_row = row;
    // Set before the refreshes, because both of them take their empty branch while this flag is
    // false.
    m_hasMetric = true;
    refreshTexts();
    refreshScale();
    update();
}

void HookbaitTargetBandWidget::setProfileContext(const QString &profileTitle, int baitType)
{
    m_profileTitle = profileTitle;
    m_baitType = baitType;
    // Without a metric the context is only stored; the next setMetric() builds the scale with it.
    if (m_hasMetric)
        refreshScale();
}

void HookbaitTargetBandWidget::clear()
{
    // The profile title and bait type survive a clear, so a later setMetric() still draws for the
    // same context.
    m_row = HookbaitTargetMetricRow();
    m_hasMetric = false;
    m_scale = MetricStatus();
    refreshTexts();
    m_indicator->clearScale();
}

QSize HookbaitTargetBandWidget::sizeHint() const
{
    // A fixed hint instead of the layout's computed one, so the text length does not change the
    // size asked for.
    return {280, 78};
}

QSize HookbaitTargetBandWidget::minimumSizeHint() const
{
    return {180, 68};
}

QString HookbaitTargetBandWidget::formatPercent(double value01)
{
    // Catches NaN and both infinities before the shared formatter, so a target bound that is not
    // finite also reads as a dash.
    if (!std::isfinite(value01))
        return tr("—");
    // A point, not the interface locale: the band sits among cards that all print a point.
    return hookbaitPercent(value01);
}

void HookbaitTargetBandWidget::changeEvent(QEvent *event)
{
    // The labels hold finished translated strings, so they must be written again in the new
    // language.
    if (event->type() == QEvent::LanguageChange) {
        refreshTexts();
        if (m_hasMetric)
            refreshScale();
    }
    QWidget::changeEvent(event);
}

QString HookbaitTargetBandWidget::metricTitle() const
{
    if (!m_hasMetric)
        return {};
    const QString known = HookbaitTargetBand::metricLabel(m_row);
    // The metrics layer returns an unknown label key unchanged; the raw metric id names it here.
    return known == m_row.labelKey ? m_row.metricId : known;
}

QString HookbaitTargetBandWidget::statusText() const
{
    // A default row stands in for a missing metric, so refreshTexts() still has a status for the
    // accessible description.
    return HookbaitTargetBand::statusLabel(m_hasMetric ? m_row : HookbaitTargetMetricRow());
}

QString HookbaitTargetBandWidget::targetText() const
{
    // The bounds are formatted here so they match the current value: a minimum of 0.4 arrives as
    // "40.0%".
    return HookbaitTargetBand::targetText(m_hasMetric ? m_row : HookbaitTargetMetricRow(),
                                          formatPercent(m_row.targetMin), formatPercent(m_row.targetMax));
}

void HookbaitTargetBandWidget::refreshTexts()
{
    if (!m_hasMetric) {
        for (QLabel *label : {m_title, m_role, m_current, m_target, m_status})
            label->clear();
        // The widget takes keyboard focus even when empty, so it keeps a name to announce.
        setAccessibleName(tr("Target metric"));
        setAccessibleDescription(statusText());
        setToolTip(QString());
        return;
    }
    const QString title = metricTitle();
    const QString role = HookbaitTargetBand::roleLabel(m_row);
    const QString current = m_row.evidenceAvailable ? formatPercent(m_row.value) : QString();
    const QString status = statusText();
    const QString target = targetText();
    m_title->setText(title);
    m_role->setText(role);
    m_current->setText(m_row.evidenceAvailable ? tr("Current: %1").arg(current) : tr("Current: —"));
    m_target->setText(target);
    m_status->setText(status);
    // The colour is resolved to its hex name here, so a different severity colour appears only
    // after the next refresh.
    const QColor colour = StyleManager::severityColor(HookbaitTargetBand::stateBand(m_row.displayStatus));
    m_status->setStyleSheet(QStringLiteral("color:%1; font-weight:600;").arg(colour.name()));
    // The label shows a dash when evidence is missing; the tooltip and the accessible texts use
    // the unavailable wording instead.
    const QString spoken = m_row.evidenceAvailable ? current : HookbaitTargetBand::unavailableValueText();
    // Passing all strings to one arg() call replaces the markers in a single pass, so a percent
    // sign inside a value is not taken for a marker.
    const QString description = tr("%1. Current %2. %3. %4. %5.").arg(title, spoken, target, role, status);
    setAccessibleDescription(description);
    setToolTip(description);
    setAccessibleName(tr("%1, %2, %3").arg(title, spoken, status));
}

void HookbaitTargetBandWidget::refreshScale()
{
    if (!m_indicator)
        return;
    if (!m_hasMetric) {
        m_indicator->clearScale();
        return;
    }
    // The int is cast straight to BaitType, so setProfileContext() must be given one of that
    // enum's values.
    m_scale = HookbaitTargetBand::presentation(m_row, m_profileTitle, BaitType(m_baitType));
    // The widget shows its own title row above the indicator.
    m_scale.title.clear();
    m_indicator->setReserveTitleRow(false);
    m_indicator->setScale(m_scale);
}
