#pragma once

#include "core/BaitType.h"

#include <QString>

/**
 * The six weights with which the candidate priority multiplies a catalog
 * ingredient's values, by bait class and optimization profile. All 1.0 unless a
 * profile row sets them.
 */
struct PriorityFamilyWeights
{
    /** Binding value (0 when absent). */
    double binding = 1.0;
    /** Solubility value (0 when absent). */
    double solubility = 1.0;
    /** Digestibility value (0 when absent). */
    double digestibility = 1.0;
    /** Solubility clamped to 0..1. */
    double boundedSolubility = 1.0;
    /** Binding clamped to 0..1. */
    double boundedBinding = 1.0;
    /** (buoyancy factor + 1) / 2, clamped to 0..1. */
    double buoyancy = 1.0;
};

/**
 * The weights of `profile` (1..7) for a pop-up or wafter bait type text, else the
 * boilie weights; any other profile keeps all six at 1.0. Pure.
 */
PriorityFamilyWeights priorityFamilyWeights(int profile, BaitType baitType);
