#pragma once

// The pop-up float simulation of the liquid jar as pure functions: the recipes tab
// keeps the clock and the three buoyancy values and only hands the results on to
// the water view and the status label. No widget types here.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace PopupJarSimulation {

/** Simulated soak that one loop plays, in hours. */
constexpr double kSoakHours = 48.0;
/** Simulated hours shown per real second (a loop lasts four seconds). */
constexpr double kHoursPerSecond = 12.0;
/** Interval of the tab's simulation timer, in milliseconds. */
constexpr int kTickIntervalMs = 33;
/** Height of the jar's water surface, 0 bottom to 1 top. */
constexpr double kJarSurfaceY = 0.82;

/** The simulation clock: real seconds since the start of the current loop. */
struct Clock
{
    double elapsedSeconds = 0.0;
    double hoursInWater = 0.0;
};

/**
 * Advances `clock` by one timer interval (ms; a negative interval counts as 0)
 * and returns the hours in water. On the tick that would reach 48 hours the
 * clock and the hours start again at 0.
 */
double advance(Clock &clock, int intervalMs);

/** One frame of the simulation. */
struct Frame
{
    /** Hours in water / 48, clamped to 0..1. */
    double progress = 0.0;
    /** Buoyancy on the buoyancy model's lift scale at that time. */
    double buoyancy = 0.0;
    /** 0..1 against the larger of 60 and the fresh buoyancy, from a floor of 10. */
    double normalized = 0.0;
    /** normalized^0.6. */
    double positionCurve = 0.0;
    /** positionCurve clamped to 0.05..0.95: the water view's buoyancy. */
    double jarFill = 0.05;
};

/**
 * The frame after `hours` in water for a bait whose buoyancy decays linearly
 * from `startBuoyancy` (fresh) to `soakedBuoyancy` (after 48 hours). Non-finite
 * hours count as 0; a non-finite buoyancy gives the bottom of the jar.
 */
Frame frameAt(double startBuoyancy, double soakedBuoyancy, double hours);

/** "High lift" from 58, "Strong lift" from 45, "Moderate lift" from 32, else "Low lift" (translated). */
QString liftClassText(double buoyancy);

/** "Status: %1 (~%2 h in water)" with the lift class and the hours to one decimal (translated). */
QString statusText(double buoyancy, double hours);

/** Debug name of the bait's place for a jar fill: lower column, rising, near the surface or floating. */
QString visualModeName(double jarFill);

/** Estimated height of a floating pop-up in the jar (0 bottom to 1 top) for a jar fill. */
double floatHeightEstimate(double jarFill);

/** What one debug group describes beyond the frame. */
struct DebugContext
{
    double hours = 0.0;
    double startBuoyancy = 0.0;
    double soakedBuoyancy = 0.0;
    double decayRate = 0.0;
    /** Height of the water view in pixels; values below 1 count as 1. */
    int viewHeight_px = 1;
};

/** The four "[POPUP_JAR_…]" debug lines of one frame, without quoting. */
QStringList debugLines(const Frame &frame, const DebugContext &context);

/** True when the integer value of "QVN_DEBUG_POPUP_JAR" is not 0. */
bool debugEnabled();

/** Whether a debug group may be written at `nowMs` after the last one at `lastMs` (0 = none): 200 ms apart. */
bool debugDue(qint64 lastMs, qint64 nowMs);

} // namespace PopupJarSimulation
