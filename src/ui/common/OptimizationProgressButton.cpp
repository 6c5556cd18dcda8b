#include "OptimizationProgressButton.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

OptimizationProgressButton::OptimizationProgressButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover, true);
}

void OptimizationProgressButton::setProgress(double progress)
{
    const double clamped = std::clamp(progress, 0.0, 1.0);
    // Compared shifted by one so that values near 0 are not all "different".
    if (qFuzzyCompare(clamped + 1.0, m_progress + 1.0))
        return;
    m_progress = clamped;
    update();
}

void OptimizationProgressButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    update();
}

void OptimizationProgressButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void OptimizationProgressButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect frame = rect().adjusted(1, 1, -1, -1);
    const bool hovered = isEnabled() && underMouse();
    const bool pressed = isEnabled() && isDown();
    // The theme's window colour, not the button's: under a theme sheet the
    // button's own palette carries its sheet background (gold for a primary
    // button in the gold theme), which says nothing about light or dark.
    const bool lightTheme = QApplication::palette().color(QPalette::Window).lightness() > 127;
    const bool primary = property("role").toString() == QLatin1String("primary");

    QColor fill = palette().color(QPalette::Button);
    QColor border = palette().color(QPalette::Mid);
    if (primary) {
        if (lightTheme) {
            fill = QColor(107, 114, 128);
            border = QColor(90, 96, 108);
            if (pressed)
                fill = QColor(96, 103, 116);
            else if (hovered)
                fill = QColor(122, 130, 145);
            if (hovered || pressed)
                border = QColor(78, 85, 97);
        } else {
            fill = QColor(74, 80, 87);
            border = QColor(74, 80, 87);
            if (pressed)
                fill = QColor(58, 64, 71);
            else if (hovered)
                fill = QColor(61, 67, 73);
            if (hovered || pressed)
                border = fill.darker(110);
        }
    }
    if (!isEnabled())
        p.setOpacity(0.85);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(frame), 4, 4);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(shape);

    if (hovered) {
        p.save();
        p.setClipPath(shape);
        p.fillRect(frame, QColor(255, 255, 255, lightTheme ? 30 : 18));
        p.restore();
    }

    const int fillWidth = std::min(frame.width(), static_cast<int>(std::ceil(frame.width() * m_progress)));
    if (fillWidth > 0 && m_progress > 0.0) {
        QColor progressColour = palette().color(QPalette::Highlight);
        progressColour.setAlpha(isEnabled() ? 170 : 120);
        p.save();
        p.setClipPath(shape);
        p.fillRect(QRect(frame.left(), frame.top(), fillWidth, frame.height()), progressColour);
        p.restore();
    }

    // The primary fill is painted here, not by the sheet, so the sheet's text
    // colour for primary buttons (dark on gold, for one) could be unreadable on
    // it; white always reads on the grey primary fill.
    QPalette textPalette = palette();
    if (primary && isEnabled())
        textPalette.setColor(QPalette::ButtonText, Qt::white);
    style()->drawItemText(&p, rect(), Qt::AlignCenter, textPalette, isEnabled(), text(),
                          QPalette::ButtonText);
}
