#pragma once

#include <QColor>

/** Colour contrast as the accessibility guidelines measure it (sRGB relative luminance). */
namespace ReadableColour {

double relativeLuminance(const QColor &colour);
/** From 1 (none) to 21 (black on white). */
double contrastRatio(const QColor &a, const QColor &b);
/** Black or white, whichever reads better on `background`. */
QColor textOn(const QColor &background);
/**
 * `accent` when it reads on `background` at `minimumRatio`; otherwise the
 * nearest lightness of the same hue that does (darker on light backgrounds,
 * lighter on dark ones), or black or white when none does.
 */
QColor accentOn(const QColor &accent, const QColor &background, double minimumRatio = 4.5);

} // namespace ReadableColour
