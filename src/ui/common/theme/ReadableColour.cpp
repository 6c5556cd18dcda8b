/*
 * Measures how two colours contrast and picks one that reads on a given background. `accentOn`
 * searches with `contrastRatio` and takes both its direction and its last resort from `textOn`.
 * Alpha plays no part in the measurement.
 */
#include "ui/common/theme/ReadableColour.h"

#include <algorithm>
#include <cmath>

double ReadableColour::relativeLuminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ReadableColour::contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour::textOn(const QColor &background)
{
    const double luminance = relativeLuminance(background);
    // White has luminance 1 and black 0, so these are `contrastRatio` written out. At luminance
    // 0.5 white gives 1.05 / 0.55 = 1.9 and black 0.55 / 0.05 = 11, so black wins.
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onBlack = (luminance + 0.05) / 0.05;
    return onWhite >= onBlack ? QColor(Qt::white) : QColor(Qt::black);
}

QColor ReadableColour::accentOn(const QColor &accent, const QColor &background, double minimumRatio)
{
    if (contrastRatio(accent, background) >= minimumRatio)
        return accent;
    const bool darken = textOn(background) == QColor(Qt::black);
    const QColor hsl = accent.toHsl();
    // Lightness in steps of 1 of 255: the first step that reads is the closest to the given colour.
    for (int step = 1; step <= 255; ++step) {
        const int lightness = darken ? hsl.lightness() - step : hsl.lightness() + step;
        // Past either end no lightness is left, so black or white is returned.
        if (lightness < 0 || lightness > 255)
            break;
        const QColor candidate = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (contrastRatio(candidate, background) >= minimumRatio)
            return candidate;
    }
    return textOn(background);
}
