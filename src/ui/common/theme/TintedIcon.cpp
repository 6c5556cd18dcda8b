/*
 * Recolours a monochrome picture into an icon by scaling it to device pixels and flooding its
 * opaque area, and picks a light or dark tint from a palette's window colour. When loading,
 * scaling or painting fails, a less processed icon is returned instead of an error.
 */
#include "TintedIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace {

int scaledExtent(int logical, qreal ratio)
{
    // Clamped before the cast, since converting an out-of-range double to int is undefined. A
    // logical 24 at ratio 1.5 gives 36.
    const double value = std::round(static_cast<double>(logical) * ratio);
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

QIcon tintedIcon(const QString &path, const QColor &colour, const QSize &logicalSize)
{
    QPixmap source(path);
    if (source.isNull())
        return QIcon(path);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    source.setDevicePixelRatio(ratio);

    const QSize target(scaledExtent(logicalSize.width(), ratio),
                       scaledExtent(logicalSize.height(), ratio));
    QPixmap scaled = source.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (scaled.isNull())
        return QIcon(source);
    scaled.setDevicePixelRatio(ratio);

    QPainter painter;
    if (!painter.begin(&scaled))
        return QIcon(source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn replaces the colour and keeps the alpha already there. The rectangle is in device
    // pixels while the painter counts logical ones, so at ratio 2 it overshoots and is clipped.
    painter.fillRect(scaled.rect(), colour);
    painter.end();
    return QIcon(scaled);
}

QColor themeIconColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const double luminance = 0.299 * window.red() + 0.587 * window.green() + 0.114 * window.blue();
    return luminance < 140.0 ? QColor(232, 234, 237) : QColor(31, 41, 51);
}
