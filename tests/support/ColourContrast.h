#pragma once

// How far apart two colours look to a reader (the WCAG 2 contrast ratio), for
// widget tests that check a theme keeps something visible. Header only: the
// support library itself links no Qt Gui.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace TestSupport {

/** Relative luminance of `colour` with its alpha ignored: 0 for black, 1 for white. */
inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/** Lighter over darker luminance, each plus 0.05: 1 for equal colours, 21 for black on white. */
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/**
 * The mean colour of the ink of `image` laid over `background`: every pixel at
 * least half opaque, blended with the background by its alpha. Invalid when
 * the image has no such pixel.
 */
inline QColor inkOver(const QImage &image, const QColor &background)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QColor pixel = argb.pixelColor(x, y);
            const double alpha = pixel.alphaF();
            if (alpha < 0.5)
                continue;
            red += alpha * pixel.redF() + (1.0 - alpha) * background.redF();
            green += alpha * pixel.greenF() + (1.0 - alpha) * background.greenF();
            blue += alpha * pixel.blueF() + (1.0 - alpha) * background.blueF();
            ++count;
        }
    }
    if (count == 0)
        return {};
    return QColor::fromRgbF(float(red / count), float(green / count), float(blue / count));
}

} // namespace TestSupport
