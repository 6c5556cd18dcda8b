/*
 * Paints one comparison strip from a stored geometry and hands its description to the tooltip and
 * to assistive tools. Setting the geometry or the status stores the value and schedules a repaint;
 * paintEvent then works from the stored geometry and the current palette. It paints from back to
 * front, track, band, tick, dot and arrowhead, so the recipe's value stays visible on top of the
 * range.
 */
#include "ui/reference/ReferenceTargetBar.h"

#include "ui/PlainToolTip.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

ReferenceTargetBar::ReferenceTargetBar(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(18);
    setMaximumHeight(22);
    // With a Fixed vertical policy a layout gives the bar its hinted height of 20, which lies
    // within the 18 to 22 set above; only the width grows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focusable so that the description reaches keyboard and screen-reader users.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Target comparison"));
}

void ReferenceTargetBar::setBarGeometry(const ReferenceTargetBarGeometry &geometry)
{
    m_geometry = geometry;
    update();
}

void ReferenceTargetBar::setStatus(int status)
{
    m_status = status;
    update();
}

void ReferenceTargetBar::setDescription(const QString &text)
{
    m_description = text;
    setAccessibleName(tr("Target comparison"));
    setAccessibleDescription(text);
    setToolTip(plainToolTip(text));
}

QSize ReferenceTargetBar::sizeHint() const
{
    return {160, 20};
}

QSize ReferenceTargetBar::minimumSizeHint() const
{
    return {80, 18};
}

void ReferenceTargetBar::changeEvent(QEvent *event)
{
    // Only the fixed name is renewed here. The description arrives as finished text and stays in
    // the old language until setDescription is called again.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Target comparison"));
    QWidget::changeEvent(event);
}

void ReferenceTargetBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette pal = palette();
    // A bar of 160 by 20 gets a track from x 1 to 159 and y 4 to 16. The margin leaves room for
    // the tick, which reaches one pixel past the track at top and bottom.
    const QRectF track = QRectF(rect()).adjusted(1, 4, -1, -4);
    const QColor trackColour = pal.color(QPalette::Mid);
    const QColor rangeColour = pal.color(QPalette::Highlight).lighter(160);
    const QColor markColour = pal.color(QPalette::ButtonText);
    const QColor tickColour = pal.color(QPalette::Link);
    const QColor dashColour = pal.color(QPalette::Text);

    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 3, 3);

    const ReferenceTargetBarGeometry &g = m_geometry;
    const double centre = track.center().y();
    // Any one of the three conditions is enough to stop here, so positions that are still set in
    // such a geometry are not drawn.
    if (g.missingData || g.notComparable || !g.available) {
        painter.setPen(QPen(dashColour, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QLine(int(track.left() + 4), int(centre), int(track.right() - 4), int(centre)));
        return;
    }

    // Maps 0 to the left end and 1 to the right: on a track from 1 to 159, 0.5 lands at 80.
    // Nothing is clamped, so a fraction outside 0 to 1 would land outside the track.
    const auto xAt = [&track](double position) { return track.left() + track.width() * position; };
    // A band needs both ends; with only one of them set, none is drawn.
    if (g.bandStart && g.bandEnd) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rangeColour);
        // A range given with its bounds swapped is drawn between them as given, not dropped.
        painter.drawRoundedRect(
            QRectF(QPointF(xAt(*g.bandStart), track.top()), QPointF(xAt(*g.bandEnd), track.bottom())).normalized(), 2,
            2);
    }
    if (g.preferredPosition) {
        painter.setPen(QPen(tickColour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double x = xAt(*g.preferredPosition);
        painter.drawLine(QPointF(x, track.top() - 1), QPointF(x, track.bottom() + 1));
    }
    if (g.actualPosition) {
        double x = xAt(*g.actualPosition);
        // A value beyond the scale sits at an end of the track, where an arrowhead drawn
        // outside the dot would fall off the widget: move the marker in just far enough.
        constexpr double kArrowReach = 7.0;
        // For a track from 1 to 159, a value above the scale at position 1 moves from 159 to 152,
        // and one below it at position 0 moves from 1 to 8.
        if (g.actualBelowScale)
            x = std::max(x, track.left() + kArrowReach);
        else if (g.actualAboveScale)
            x = std::min(x, track.right() - kArrowReach);
        painter.setPen(Qt::NoPen);
        painter.setBrush(markColour);
        painter.drawEllipse(QPointF(x, centre), 4.5, 4.5);
        if (g.actualBelowScale || g.actualAboveScale) {
            // Mirrors the arrowhead by sign: a dot at 152 gets its tip at 158, a dot at 8 gets it
            // at 2, both still on the track.
            const double e = g.actualBelowScale ? -1.0 : 1.0;
            painter.setPen(QPen(markColour, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(QPointF(x + 2 * e, centre - 4), QPointF(x + 6 * e, centre));
            painter.drawLine(QPointF(x + 2 * e, centre + 4), QPointF(x + 6 * e, centre));
        }
    }
}
