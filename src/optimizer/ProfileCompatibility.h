#pragma once

#include <QString>

struct Ingredient;

/*
 * Turns the profile-compatibility verdict into one diagnostic line per check and
 * a hard block of incompatible ingredients under the structural profiles 3 and
 * 4; other profiles only penalise (their callers subtract the penalty).
 */

/** Logs "[OPT_PROFILE_COMPAT]" with the stage, profile, ingredient name, verdict (0/1) and penalty. */
void profileCompatibility(const Ingredient &ingredient, int profile, bool compatible, double penalty,
                          const QString &stage);

/**
 * True when the ingredient is incompatible and the profile is 3 or 4; logs the
 * check (stage "catalog_trial") and a block.
 */
bool isProfileBlockedIngredient(const Ingredient &ingredient, int profile);

/** The first blocked of the two, in argument order; later ones are not tested. */
bool isPairProfileBlocked(const Ingredient &first, const Ingredient &second, int profile);

/** The first blocked of the three, in argument order; later ones are not tested. */
bool isTripleProfileBlocked(const Ingredient &first, const Ingredient &second, const Ingredient &third, int profile);
