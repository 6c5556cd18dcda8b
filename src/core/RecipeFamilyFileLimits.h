#pragma once

#include "platform/InputLimits.h"

/**
 * Limits of "recipes_autosave.json" and "recipe_lab_autosave.json": a thousand
 * families of three versions with 25 lines each take about 25 MB, four thousand
 * about 98 MB; the limit leaves room for twenty thousand. Every reader of those
 * files keeps them (they are read object by object, not as one document).
 */
inline constexpr InputLimits kRecipeFamilyFileLimits{512 * kMiB, 64};
