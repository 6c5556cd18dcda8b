#pragma once

#include "core/RecipeContent.h"
#include "core/RecipeEnums.h"
#include "core/RecipeVersion.h"

#include <QDateTime>
#include <QString>

/**
 * The working copy of a recipe that the analysis, optimizer, batches and
 * compare views receive. Amounts are per kilogram of dry mix.
 */
struct Recipe : RecipeContent
{
    /** The kind of the family the recipe came from. */
    BaitType baitType = BaitType::Boilie;
    /** Whether the version it came from is locked, and since when: a locked version keeps its prices. */
    bool versionLocked = false;
    QDateTime versionLockedAt;
    /** Per-session identity of this working copy; see ensureRecipeSessionId(). */
    QString runtimeSessionId;

    /**
     * The working copy of `version`: its `RecipeContent` and its lock are copied,
     * and `baitType` is the family's type.
     */
    static Recipe fromVersion(const RecipeVersion &version, RecipeType familyType);
};

/**
 * The session identity of `recipe`, trimmed. When it is blank a new random
 * UUID (36 lower-case hex characters with dashes, no braces) is stored in the
 * recipe first. Returns an empty text when `recipe` is null.
 */
QString ensureRecipeSessionId(Recipe *recipe);
