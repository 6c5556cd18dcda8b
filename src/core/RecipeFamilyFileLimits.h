#pragma once

#include "platform/InputLimits.h"

/**
 * Limits of "recipes_autosave.json" and "recipe_lab_autosave.json": a thousand
 * families of ten versions with 25 lines each take about 20 MiB. Every reader
 * of those files keeps them.
 */
inline constexpr InputLimits kRecipeFamilyFileLimits{256 * kMiB, 64};
