/*
 * Maps raw model numbers to scores through clamped formulas and two fixed curves. The curve
 * functions share `interpolate`, which limits its input to 0..1 and blends linearly between
 * neighbouring points. Nothing is stored between calls.
 */
#include "analysis/insights/ScoreCurves.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct CurvePoint
{
    double x;
    double y;
};

// Points must ascend in x and run from 0 to 1: `interpolate` takes the first segment whose right
// end reaches the input and relies on the last point to catch 1.0.
constexpr CurvePoint kHardnessCurve[] = {{0.0, 0.0},   {0.2, 0.28},  {0.24, 0.45}, {0.26, 0.55},
                                         {0.28, 0.65}, {0.32, 0.74}, {0.35, 0.82}, {0.38, 0.87},
                                         {0.42, 0.91}, {0.5, 0.96},  {1.0, 1.0}};

constexpr CurvePoint kLeakageCurve[] = {{0.0, 0.0},   {0.1, 0.16},  {0.18, 0.28}, {0.24, 0.36},
                                        {0.3, 0.44},  {0.36, 0.52}, {0.42, 0.58}, {0.48, 0.64},
                                        {0.55, 0.72}, {0.65, 0.82}, {0.8, 0.92},  {1.0, 1.0}};

// Clamp that lets NaN through, as every score formula of the core expects.
double clampKeepNan(double x, double lo, double hi)
{
    if (x > hi)
        return hi;
    if (x < lo)
        return lo;
    return x;
}

template <std::size_t N>
double interpolate(const CurvePoint (&points)[N], double raw)
{
    const double x = clampKeepNan(raw, 0.0, 1.0);
    for (std::size_t i = 1; i < N; ++i) {
        if (points[i].x >= x) {
            const CurvePoint &lo = points[i - 1];
            const CurvePoint &hi = points[i];
            // Raw hardness 0.30 falls between 0.28 and 0.32, so t = 0.5 and the score is 0.65 +
            // 0.5 × 0.09 = 0.695.
            const double t = (x - lo.x) / std::max(hi.x - lo.x, 0.000000001);
            return clampKeepNan(lo.y + t * (hi.y - lo.y), 0.0, 1.0);
        }
    }
    // Only NaN gets here: no segment compares as containing it.
    return x;
}

} // namespace

namespace RecipeInsightsService {

double saturation(double a, double b)
{
    // The negated comparison also catches NaN, which `a <= 0.0` would let through.
    if (!(a > 0.0) || !std::isfinite(a))
        return 0.0;
    return clampKeepNan(a / (a + std::max(b, 0.000001)), 0.0, 1.0);
}

double softCap(double a, double k)
{
    return a <= k ? a : k + (a - k) * 0.35;
}

double digestibilitySoftCap(double x)
{
    double a = std::max(x, 0.0);
    // 0.92 becomes 0.72 + 0.20 × 0.3 = 0.78.
    if (a > 0.72)
        a = 0.72 + (a - 0.72) * 0.3;
    return clampKeepNan(a, 0.0, 1.0);
}

double clampUnit(double x)
{
    return clampKeepNan(x, 0.0, 1.0);
}

double eggStructureContribution(double eggEquivalents)
{
    if (!(eggEquivalents > 0.0) || !std::isfinite(eggEquivalents))
        return 0.0;
    // The cap takes over at about 6.5 eggs: 4 give 0.22, 7 give 0.36 instead of 0.385.
    return std::min(0.36, 0.055 * eggEquivalents);
}

double hardnessCurve(double raw)
{
    return interpolate(kHardnessCurve, raw);
}

double leakageCurve(double raw)
{
    return interpolate(kLeakageCurve, raw);
}

} // namespace RecipeInsightsService
