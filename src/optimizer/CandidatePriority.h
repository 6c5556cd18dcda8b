#pragma once

#include "core/BaitType.h"

#include <QSet>
#include <QString>

struct Ingredient;

/**
 * The general priority of a catalog ingredient as an addition: −100 for a usage
 * maximum between 0 and 5 %; for boilies the profile's hard gates (−50, −100 or a
 * fixed penalty); for pop-ups and wafters the hook-bait keyword ladder (−40 ends
 * it); otherwise a nutrient score raised by the baseline's goal keys and the
 * profile, times one plus the family-weighted sum of its values. Not clamped; the
 * search adds the profile bonus and drops negative sums. Pure apart from the
 * ladder's two optional debug lines.
 */
double candidateIngredientPriority(const Ingredient &ingredient, const QSet<QString> &problemGoals, int profile,
                                   BaitType baitType);
