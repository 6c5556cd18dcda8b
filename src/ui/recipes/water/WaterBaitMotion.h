#pragma once

// The bait's movement in the water view: a damped spring toward the target
// buoyancy and a gentle bob once it has arrived. Plain maths, no widget types,
// so the motion can be checked without a GL context.

#include <algorithm>
#include <cmath>

struct WaterBaitMotion
{
    /** Seconds per animation step (the view's 16 ms timer). */
    static constexpr double kStepSeconds = 0.016;

    double position = 0.5;
    double target = 0.5;
    double velocity = 0.0;
    double stiffness = 18.0;
    double damping = 6.5;
    double mass = 1.0;
    float bobPhase = 0.0f;
    float bob = 0.0f;

    /** Target for a buoyancy: clamped to 0..1, NaN becomes 0. */
    void setTarget(double buoyancy)
    {
        target = std::isnan(buoyancy) ? 0.0 : std::clamp(buoyancy, 0.0, 1.0);
    }

    /** One animation step: the spring moves the position, which never leaves 0..1. */
    void step()
    {
        const double dt = kStepSeconds;
        const double diff = target - position;
        // Extra damping near the target keeps the arrival from ringing.
        const double effectiveDamping = std::abs(diff) < 0.02 ? damping * 1.8 : damping;
        velocity += (diff * stiffness - velocity * effectiveDamping) / mass * dt;
        position += velocity * dt;
        if (std::abs(position - target) < 0.02) {
            bobPhase += 0.032f;
            bob = std::sin(bobPhase) * 0.015f;
        } else {
            bob *= 0.9f;
        }
        position = std::clamp(position, 0.0, 1.0);
        if (std::abs(velocity) < 0.0005 && std::abs(target - position) < 0.002) {
            velocity = 0.0;
            position = target;
        }
    }

    /** The buoyancy the shader draws: the position plus the bob. */
    double drawn() const { return position + bob; }
};
