#pragma once

#include "platform/OperationStatus.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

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

/** What an optimized result did to "My Recipes": the version that took it, or why none did. */
struct InsightsApplyOutcome
{
    /** Refused, with the reason when there is one to tell. */
    OperationStatus status;
    /** The confirmed write of the change; only tried once it went in. */
    OperationStatus written;
    /** The version that took the result, or the new version made for it; meaningful only when `status.ok`. */
    RecipeVersionAddress address;
    int versionNumber = 0;
    /** The result went into a new version carried on from the one addressed. */
    bool newVersion = false;
};
