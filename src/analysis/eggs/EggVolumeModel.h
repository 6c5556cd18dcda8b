#pragma once

#include "analysis/physics/BaitPhysics.h"

struct Recipe;

/*
 * The bait physics estimate of a bait that has soaked: water entering the
 * bait lowers its lift towards a retention floor and raises its density.
 */
namespace EggVolumeModel {

/**
 * Lift, density and balance of the recipe after `hours` of soaking (negative
 * hours count as 0), on the ranges of the physics table. All 0 when the lines
 * weigh nothing, 50/50/100 when none of them is in the table. At 0 hours the
 * lift is already 95 % of the fresh lift.
 */
BaitPhysicsEstimate estimate(const Recipe &recipe, const BaitPhysics::PhysicsTable *table, double hours);

} // namespace EggVolumeModel
