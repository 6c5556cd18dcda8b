#pragma once

#include "workbench/recipes/RecipeWorkspaceSelection.h"

#include <QString>

/** What the insights' apply box says of the "My Recipes" version a result would change. */
struct InsightsApplyTarget
{
    /** Only a "My Recipes" recipe takes a result. */
    bool valid = false;
    RecipeVersionAddress address;
    /** The name the recipe is shown under (a built-in showcase's in the interface language). */
    QString recipeName;
    int versionNumber = 0;
    /** A locked version is never changed: the change needs a new version. */
    bool locked = false;
    /** The number a new version would get. */
    int nextVersionNumber = 0;
    /** The version's dry lines, g per kg: what a result's dry mix is measured against. */
    double dryGrams = 0.0;
};
