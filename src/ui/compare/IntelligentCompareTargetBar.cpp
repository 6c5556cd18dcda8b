/*
 * Paints one row's A/B comparison from a stored geometry and mode. The setters only store their
 * input and request a repaint, and paintEvent turns the stored fractions into pixels. It paints
 * back to front: track, target band, preferred mark, markers A and B, then the legend. A geometry
 * that can't be compared ends the painting early with a dashed line.
 */
#include "ui/compare/IntelligentCompareTargetBar.h"

#include "ui/PlainToolTip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Draws an arrowhead beside a marker, pointing away from it: left for below, right for above. With
// x = 50 and below set, both strokes run from x = 48 to a tip at x = 43. If both flags are set,
// below wins. The painter keeps the new pen afterwards.
void drawChevron(QPainter &painter, double x, double cy, bool below, bool above, const QColor &colour)
{
    if (!below && !above)
        return;
    const double d = below ? -1.0 : 1.0;
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(QPointF(x + 2 * d, cy - 5), QPointF(x + 7 * d, cy));
    painter.drawLine(QPointF(x + 2 * d, cy + 5), QPointF(x + 7 * d, cy));
}

} // namespace

// Strong focus lets Tab and clicks reach the bar; the row's event filter watches for that focus to
// make its evidence buttons.
IntelligentCompareTargetBar::IntelligentCompareTargetBar(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(28);
    setMaximumHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

// Keeps its own copy, so the caller's geometry may go out of scope. update() only schedules a
// paint, so setting mode and geometry one after the other, in either order, paints both together.
void IntelligentCompareTargetBar::setBarGeometry(const IntelligentCompareBarGeometry &geometry)
{
    m_geometry = geometry;
    update();
}

void IntelligentCompareTargetBar::setTargetMode(bool targetMode)
{
    m_targetMode = targetMode;
    update();
}

void IntelligentCompareTargetBar::setDescription(const QString &propertyLabel, const QString &text)
{
    m_description = text;
    setAccessibleName(tr("Recipe A and B comparison bar: %1").arg(propertyLabel));
    setAccessibleDescription(text);
    setToolTip(plainToolTip(text));
}

QSize IntelligentCompareTargetBar::sizeHint() const
{
    return {200, 32};
}

QSize IntelligentCompareTargetBar::minimumSizeHint() const
{
    return {100, 28};
}

void IntelligentCompareTargetBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    // The 6 px side inset equals half a marker's width, so a marker at either end of the track
    // still fits inside the widget.
    const QRectF track = QRectF(rect()).adjusted(6, 10, -6, -10);
    const QColor trackColour = colours.color(QPalette::Mid);
    const QColor rangeColour = colours.color(QPalette::Highlight).lighter(160);
    const QColor preferredColour = colours.color(QPalette::Link);
    const QColor outline = colours.color(QPalette::ButtonText);

    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 3, 3);
    const IntelligentCompareBarGeometry &g = m_geometry;
    const double cy = track.center().y();
    // Nothing can be placed on the scale here, so the markers and the legend are left out too.
    if (g.notComparable || g.missingData || !g.available) {
        QPen dashed(colours.color(QPalette::Text), 1, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(int(track.left() + 4), int(cy), int(track.right() - 4), int(cy));
        return;
    }
    // Maps a fraction of the track to a pixel without clamping: in a 200 px wide bar the track
    // starts at 6 and is 188 wide, so 0.5 lands on 100.
    const auto x = [&track](double p) { return track.left() + track.width() * p; };
    if (m_targetMode && g.bandStart && g.bandEnd) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rangeColour);
        painter.drawRoundedRect(QRectF(QPointF(x(*g.bandStart), track.top()), QPointF(x(*g.bandEnd), track.bottom())),
                                2, 2);
    }
    if (m_targetMode && g.preferredPosition) {
        painter.setPen(QPen(preferredColour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x(*g.preferredPosition), track.top() - 2),
                         QPointF(x(*g.preferredPosition), track.bottom() + 2));
    }
    const bool overlap = g.markersOverlap(0.02);
    QFont letterFont = font();
    letterFont.setWeight(QFont::Bold);
    // The floor of 7 also covers a font sized in pixels, whose point size reads as -1.
    letterFont.setPointSizeF(std::max(7.0, letterFont.pointSizeF() - 1.0));
    if (g.markerA && !g.aMissing) {
        const double mx = x(*g.markerA);
        // Overlapping markers move 5 px apart: A then spans cy - 12 to cy - 1 and B cy + 1 to cy +
        // 12, so both letters stay readable.
        const double my = overlap ? cy - 5 : cy;
        QPainterPath triangle;
        triangle.moveTo(mx, my - 7);
        triangle.lineTo(mx - 6, my + 4);
        triangle.lineTo(mx + 6, my + 4);
        triangle.closeSubpath();
        painter.setPen(QPen(outline, 1));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawPath(triangle);
        painter.setFont(letterFont);
        painter.drawText(QRectF(mx - 6, my - 6, 12, 10), Qt::AlignCenter, QStringLiteral("A"));
        // Uses cy rather than my, so the chevron stays on the track's centre line when the marker
        // is shifted.
        drawChevron(painter, mx, cy, g.aBelowScale, g.aAboveScale, outline);
    }
    if (g.markerB && !g.bMissing) {
        const double mx = x(*g.markerB);
        const double my = overlap ? cy + 5 : cy;
        QPainterPath triangle;
        triangle.moveTo(mx, my + 7);
        triangle.lineTo(mx - 6, my - 4);
        triangle.lineTo(mx + 6, my - 4);
        triangle.closeSubpath();
        painter.setPen(QPen(outline, 1.2));
        painter.setBrush(colours.color(QPalette::Window));
        painter.drawPath(triangle);
        painter.setFont(letterFont);
        painter.drawText(QRectF(mx - 6, my - 4, 12, 10), Qt::AlignCenter, QStringLiteral("B"));
        drawChevron(painter, mx, cy, g.bBelowScale, g.bAboveScale, outline);
    }
    QFont legendFont = font();
    legendFont.setPointSizeF(std::max(7.0, legendFont.pointSizeF() - 2.0));
    painter.setFont(legendFont);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRect(4, rect().bottom() - 11, width() - 8, 10), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("A ▲  B ▼"));
}
