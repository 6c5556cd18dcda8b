/*
 * Computes the looping soak of a pop-up bait without keeping any state of its own. advance() moves
 * the caller's clock and yields the hours in water, frameAt() turns those hours and two buoyancy
 * values into a jar fill, and statusText() words the result. The debug helpers describe the same
 * frame as log lines and limit how often they are due.
 */
#include "ui/recipes/water/PopupJarSimulation.h"

#include "ui/UiLog.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The status is the simulation's own text, under its own context.
struct PopupJarText
{
    // Gives the free functions below a static tr() with the context "PopupJarSimulation". Their
    // translations are looked up under that name, so it must match the one in the translation
    // files.
    Q_DECLARE_TR_FUNCTIONS(PopupJarSimulation)
};

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

namespace PopupJarSimulation {

double advance(Clock &clock, int intervalMs)
{
    // One tick of 33 ms adds 0.033 s, which is 0.396 simulated hours.
    clock.elapsedSeconds += std::max(intervalMs, 0) / 1000.0;
    clock.hoursInWater = clock.elapsedSeconds * kHoursPerSecond;
    // At 33 ms per tick, tick 121 reaches 47.9 h and tick 122 would reach 48.3 h, so that one
    // restarts the loop. The overshoot is dropped, not carried over, and 48 itself is never
    // returned.
    if (clock.hoursInWater >= kSoakHours) {
        clock.elapsedSeconds = 0.0;
        clock.hoursInWater = 0.0;
    }
    return clock.hoursInWater;
}

Frame frameAt(double startBuoyancy, double soakedBuoyancy, double hours)
{
    Frame frame;
    const double h = std::isfinite(hours) ? hours : 0.0;
    frame.progress = std::clamp(h / kSoakHours, 0.0, 1.0);
    // Linear between the two ends: from 70 fresh to 40 soaked, 24 hours give progress 0.5 and
    // buoyancy 55.
    frame.buoyancy = startBuoyancy + (soakedBuoyancy - startBuoyancy) * frame.progress;
    // Leaves normalized at 0 and jarFill at its default of 0.05, so no NaN reaches the clamps and
    // the power below.
    if (!std::isfinite(frame.buoyancy) || !std::isfinite(startBuoyancy))
        return frame;
    // The span is at least 50, and a bait that starts above 60 is measured against its own start.
    // For a start of 70 it is 60, so buoyancy 55 gives 45 / 60 = 0.75, a curve value of about 0.84
    // and the same jar fill.
    const double span = std::max(std::max(60.0, startBuoyancy) - 10.0, 1e-9);
    frame.normalized = std::clamp((frame.buoyancy - 10.0) / span, 0.0, 1.0);
    frame.positionCurve = std::pow(frame.normalized, 0.6);
    frame.jarFill = std::clamp(frame.positionCurve, 0.05, 0.95);
    return frame;
}

QString liftClassText(double buoyancy)
{
    // Compares the unrounded value, so 57.96 is still "Strong lift". NaN fails each comparison and
    // ends as "Low lift".
    if (buoyancy >= 58.0)
        return PopupJarText::tr("High lift");
    if (buoyancy >= 45.0)
        return PopupJarText::tr("Strong lift");
    if (buoyancy >= 32.0)
        return PopupJarText::tr("Moderate lift");
    return PopupJarText::tr("Low lift");
}

QString statusText(double buoyancy, double hours)
{
    return PopupJarText::tr("Status: %1 (~%2 h in water)").arg(liftClassText(buoyancy), fixed(hours, 1));
}

QString visualModeName(double jarFill)
{
    const double m = std::clamp(jarFill, 0.0, 1.0);
    if (m < 0.35)
        return QStringLiteral("lower_column");
    if (m < 0.55)
        return QStringLiteral("rising_submerged");
    if (m < 0.85)
        return QStringLiteral("near_surface");
    return QStringLiteral("surface_float");
}

double floatHeightEstimate(double jarFill)
{
    const double m = std::clamp(jarFill, 0.0, 1.0);
    double h = 0.0;
    if (m < 0.55) {
        // Two smooth S-curves that meet at 0.73 for a fill of 0.55. The lower one starts at 0.28
        // and the upper one ends at 0.835; changing one end at the joint without the other would
        // make the estimate jump.
        const double t = std::clamp(m / 0.55, 0.0, 1.0);
        h = 0.28 + 0.45 * (3.0 - 2.0 * t) * t * t;
    } else {
        const double t = std::clamp((m - 0.55) / 0.45, 0.0, 1.0);
        h = 0.73 + 0.105 * (3.0 - 2.0 * t) * t * t;
    }
    return std::clamp(h, 0.12, 0.93);
}

QStringList debugLines(const Frame &frame, const DebugContext &context)
{
    const double height = floatHeightEstimate(frame.jarFill);
    // Pixels count down from the top edge, so a height of 0.73 in a 300 px view gives 81.
    const double pixels = (1.0 - height) * std::max(context.viewHeight_px, 1);
    const QString mode = visualModeName(frame.jarFill);
    return {
        QStringLiteral("[POPUP_JAR_POSITION] buoyancy=%1 normalized=%2 positionCurve=%3 jarFill=%4 visualMode=%5")
            .arg(fixed(frame.buoyancy, 2), fixed(frame.normalized, 4), fixed(frame.positionCurve, 4),
                 fixed(frame.jarFill, 4), mode),
        QStringLiteral("[POPUP_JAR_GLOBAL] currentBuoyancy=%1 normalized=%2 jarFill=%3 surfaceY=%4 floatYEst=%5")
            .arg(fixed(frame.buoyancy, 2), fixed(frame.normalized, 4), fixed(frame.jarFill, 4), fixed(kJarSurfaceY, 2),
                 fixed(height, 4)),
        QStringLiteral("[POPUP_JAR_DEBUG] startBuoyancy=%1 currentBuoyancy=%2 endBuoyancy=%3 normalized=%4 yPx=%5 "
                       "progress=%6")
            .arg(fixed(context.startBuoyancy, 2), fixed(frame.buoyancy, 2), fixed(context.soakedBuoyancy, 2),
                 fixed(frame.normalized, 4), fixed(pixels, 1), fixed(frame.progress, 4)),
        QStringLiteral("[POPUP_JAR_SIM] time=%1 currentBuoyancy=%2 normalized=%3 jarFill=%4 decayRate=%5 initial=%6 "
                       "soakedFinal=%7")
            .arg(fixed(context.hours, 3), fixed(frame.buoyancy, 2), fixed(frame.normalized, 4), fixed(frame.jarFill, 4),
                 fixed(context.decayRate, 4), fixed(context.startBuoyancy, 2), fixed(context.soakedBuoyancy, 2)),
    };
}

bool debugEnabled()
{
    return lcUiPopupJar().isDebugEnabled();
}

bool debugDue(qint64 lastMs, qint64 nowMs)
{
    // A `lastMs` of 0 is due at once. After a group at 1000 the next is due at 1200, not at 1199.
    return lastMs == 0 || nowMs - lastMs >= 200;
}

} // namespace PopupJarSimulation
