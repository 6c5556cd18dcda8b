#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeVersion.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/**
 * True when `text`, trimmed, is non-empty and parses as a non-null UUID, with
 * or without braces.
 */
bool isValidUuidString(const QString &text);

/**
 * A named list of versions of one recipe, of one bait type. Each workspace
 * ("My Recipes", "Recipe Lab") is a list of families.
 *
 * Invariant after loading and after every operation that changes the active
 * version: a family with versions has exactly one version with `isActive` set
 * and `activeVersionIndex` points at it; an empty family has index 0.
 */
struct RecipeFamily
{
    QString familyName;
    /** A UUID without braces; repaired by `ensureValidIds`. */
    QString familyId;
    RecipeType type = RecipeType::Boilie;
    int activeVersionIndex = 0;
    QList<RecipeVersion> versions;
    /**
     * Identifies the family while the program runs (a UUID without braces, or
     * empty until the recipes tab gives it one); never written to the files.
     */
    QString recipeId;

    /**
     * Replaces every id that fails `isValidUuidString` (the family's, then each
     * version's in order) by a fresh random UUID without braces. Valid ids are
     * left exactly as they are, braces included. Returns true when an id changed.
     */
    bool ensureValidIds();

    /** Index of the first version with `isActive` set, -1 when none. */
    int activeFlagIndex() const;

    /**
     * Number for a new version: one above the largest number in the family
     * (starting from 0), capped at 2147483646 so it never overflows.
     */
    int nextVersionNumber() const;

    /**
     * A copy of `source` prepared as the next version of `family`: new random
     * id, the family's next number, created now (UTC, from `Clock`), active,
     * unlocked, with `note` as its version note. Everything else is copied.
     * The copy is not appended.
     */
    static RecipeVersion cloneVersion(const RecipeVersion &source, const RecipeFamily &family,
                                      const QString &note);

    /**
     * Appends `cloneVersion` of the version at `sourceIndex` with `note` and
     * makes it the only active version; the source itself, locked or not, is
     * left as it is. Returns the new version's index, -1 (nothing changes) for
     * an index out of range. This is how a locked or older version is carried
     * on: the edits go into the copy, the record stays what was made.
     */
    int appendActiveCopy(int sourceIndex, const QString &note);

    /**
     * Locks the version at `versionIndex` after a committed batch: locked at
     * `lockedAtUtc`, noted "Locked after production" (once), no longer active.
     * The first unlocked version in stored order becomes the only active one;
     * without one an unlocked copy of the produced version (new id, next
     * number, "Draft created after production") is appended and made active.
     * Ids are repaired first. Returns false, changing nothing, for an index out
     * of range.
     */
    bool lockAfterProduction(int versionIndex, const QDateTime &lockedAtUtc);

    /**
     * Makes exactly one version active: the first flagged one, else the one at
     * `activeVersionIndex` when in range, else the first unlocked one, else the
     * last. Sets `activeVersionIndex` to it (0 for an empty family).
     */
    void normalizeActiveVersion();

    /**
     * Makes the version at `index` the only active one. Returns false and
     * changes nothing when `index` is out of range.
     */
    bool setActiveVersion(int index);

    /**
     * The family's object in the recipe family files. A version of a wafter or
     * pop-up family never carries "usagePurpose"; a boilie's is kept only when it
     * is one of the three labels. Defined in storage/RecipeFamilyJson.cpp.
     */
    QJsonObject toJson() const;

    /**
     * The family read from its object: type words "wafter" and "popup" exactly,
     * anything else boilie; an out-of-range active index of a family with
     * versions becomes 0; usage purposes are checked again and dropped for
     * wafters and pop-ups. Ids and the active flag are repaired by the file
     * loader, not here. Never fails. Defined in storage/RecipeFamilyJson.cpp.
     */
    static RecipeFamily fromJson(const QJsonObject &object);
};

/**
 * Whether the family's draft (its active, unlocked version) differs from its
 * newest locked version in eggs, extra water or line amounts; true when either
 * is missing or the family has no versions. A produced draft that differs is
 * locked after its batch is committed.
 */
bool draftDiffersFromLastLocked(const RecipeFamily &family);

/**
 * Whether the family has both a draft and a locked version and the draft's
 * eggs, extra water or line amounts differ from the newest locked one: what
 * "Modified" means to the user. Unlike `draftDiffersFromLastLocked` a family
 * that was never locked has nothing it could be modified from, and a draft that
 * still holds what the version numbered before it holds (a version just made
 * from it) is not modified either.
 */
bool draftModifiedSinceLastLock(const RecipeFamily &family);

/**
 * The locked version that keeps what the version at `versionIndex` holds: the
 * version itself when it is locked, else the newest locked version when it has
 * the same eggs, extra water and line amounts; null when none does (or the
 * index is outside the family). A batch of a version nothing keeps locks it.
 */
const RecipeVersion *lockedVersionKeeping(const RecipeFamily &family, int versionIndex);

/** Whether two versions hold the same eggs, extra water and line amounts (as `lockedVersionKeeping` compares them). */
bool sameDough(const RecipeVersion &a, const RecipeVersion &b);
