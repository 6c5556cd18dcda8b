#pragma once

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

/*
 * How far the character moved between two profiles. The left profile is the
 * older or reference one; every difference is right minus left. A plain value
 * record, built by a pure function.
 */

namespace CharacterComparisonState {
enum Code : int { Comparable = 0, PartiallyComparable = 1, NotComparable = 2, Unknown = 3 };
}

namespace CharacterChangeMagnitude {
enum Code : int { Preserved = 0, SlightlyShifted = 1, MeaningfullyChanged = 2, FundamentallyChanged = 3, Unknown = 4 };
}

namespace CharacterChangeKind {
enum Code : int {
    Unchanged = 0,
    Added = 1,
    Removed = 2,
    Increased = 3,
    Decreased = 4,
    BecameDominant = 5,
    NoLongerDominant = 6,
    RoleStrengthened = 7,
    RoleReduced = 8,
};
}

/** One lane group on both sides. */
struct CharacterGroupComparison
{
    int group = CharacterLaneGroup::BaseIdentity;
    double distance01 = 0.0;
    int leftDominantLane = 14;
    int rightDominantLane = 14;
    bool leftHasDominant = false;
    bool rightHasDominant = false;
    /** Both sides have a dominant lane and the two differ. */
    bool dominantChanged = false;
    /** Functional group only: the bait types differ. */
    bool crossBaitType = false;
};

/** One lane that changed; never kind Unchanged. */
struct CharacterLaneChange
{
    int group = 0;
    int lane = 14;
    double leftShare01 = 0.0;
    double rightShare01 = 0.0;
    double delta = 0.0;
    double absDelta = 0.0;
    int leftRole = CharacterRole::None;
    int rightRole = CharacterRole::None;
    int kind = CharacterChangeKind::Unchanged;
};

/** One ingredient's summed contribution to one lane that changed. */
struct CharacterIngredientChange
{
    QString ingredientId;
    int group = 0;
    int lane = 14;
    double leftContribution01 = 0.0;
    double rightContribution01 = 0.0;
    double delta = 0.0;
    /** Of the last contribution seen; a right one overrides a left one. */
    int evidenceLevel = 3;
    /** Added, Removed, or Increased for any other change (the sign of `delta` gives the direction). */
    int kind = CharacterChangeKind::Unchanged;
};

struct RecipeCharacterComparison
{
    QString leftRecipeKey;
    QString leftVersionKey;
    QString leftRecipeFingerprint;
    QString rightRecipeKey;
    QString rightVersionKey;
    QString rightRecipeFingerprint;
    BaitType leftBaitType = BaitType::Boilie;
    BaitType rightBaitType = BaitType::Boilie;
    int state = CharacterComparisonState::Unknown;
    int magnitude = CharacterChangeMagnitude::Unknown;
    CharacterGroupComparison base;
    CharacterGroupComparison sensory;
    CharacterGroupComparison functional;
    /** Largest change first. */
    QList<CharacterLaneChange> laneChanges;
    /** Largest change first. */
    QList<CharacterIngredientChange> ingredientChanges;
    QStringList issues;
};

namespace RecipeCharacter {

/** Compares `left` (older or reference) with `right`. Never fails. */
RecipeCharacterComparison compare(const RecipeCharacterProfile &left, const RecipeCharacterProfile &right);

/**
 * Half the summed absolute share difference over the comparable lanes of both
 * summaries, clamped to 0..1: 0 for identical distributions, 1 for disjoint ones.
 * Pairs with a value that is not finite are skipped.
 */
double groupDistance(const CharacterGroupSummary &left, const CharacterGroupSummary &right);

/**
 * Summed share per lane, leaving out derived entries and the lanes that carry
 * no comparable identity (marine family, both unknowns, neutral sensory).
 */
std::map<int, double> comparableLaneShares(const CharacterGroupSummary &summary);

/** The lane's role: that of its first share entry, else from the summary's role lists, else none. */
int laneRoleIn(const CharacterGroupSummary &summary, int lane);

/** Appends the changed lanes of one group, in ascending lane code order (unsorted). */
void appendLaneChanges(RecipeCharacterComparison &comparison, int group, const CharacterGroupSummary &left,
                       const CharacterGroupSummary &right);

} // namespace RecipeCharacter
