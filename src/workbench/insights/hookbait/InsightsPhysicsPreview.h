#pragma once

#include "analysis/physics/BaitPhysics.h"

#include <QString>

struct Recipe;

/** What the "Bait Physics (Soak Simulation)" card shows for one hour of the slider. */
struct InsightsPhysicsPreview
{
    /** Lift and balance rounded half away from zero; density with two decimals in its label. */
    int lift = 0;
    double density = 0.0;
    int balance = 0;
    /** The bars: the rounded values limited to 0..100. */
    int liftBar = 0;
    int densityBar = 0;
    int balanceBar = 0;
    QString liftText;
    QString densityText;
    QString balanceText;
};

/** The card's values for a soak estimate (the labels are not limited, the bars are). */
InsightsPhysicsPreview physicsPreviewFrom(const BaitPhysicsEstimate &estimate);

/**
 * The soak estimate of `recipe` after `hours` in water with the published
 * physics table; zeros while no analysis snapshot is published.
 */
InsightsPhysicsPreview soakPreview(const Recipe &recipe, int hours);
