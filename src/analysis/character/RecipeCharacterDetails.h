#pragma once

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The evidence behind a recipe character, lane by lane: per lane group the
 * lanes with their share, role and display tier, and the ingredients that feed
 * each lane. Built on request from a profile; a plain value record.
 */

/** Display tier of a lane in the evidence details. */
namespace CharacterContributionTier {
enum Code : int { Dominant = 0, Supporting = 1, Accent = 2, Minor = 3, General = 4 };
}

/** One ingredient's contribution to one lane, copied from the profile. */
struct CharacterEvidenceRow
{
    QString ingredientId;
    /** The line's amount per kg of recipe, as the line stores it. */
    double grams = 0.0;
    QString unit;
    double contribution01 = 0.0;
    int evidenceLevel = 3;
    QString provenance;
    QStringList issues;
};

/** One lane of a group with the ingredients that feed it. */
struct CharacterLaneDetail
{
    int lane = 14;
    /** The lane's share of its group, 0..1. */
    double share01 = 0.0;
    int role = CharacterRole::None;
    int tier = CharacterContributionTier::General;
    /** Never true in a built record: derived entries are dropped. */
    bool derived = false;
    /** Contributions of at least 0.02, largest first. */
    QList<CharacterEvidenceRow> evidence;
    /** Sum of the contributions under 0.02 left out of `evidence`. */
    double otherShare01 = 0.0;
};

/** The lanes of one group in display order. */
struct CharacterGroupDetails
{
    int group = CharacterLaneGroup::BaseIdentity;
    QList<CharacterLaneDetail> lanes;
};

/** The evidence details of one profile. */
struct RecipeCharacterDetails
{
    int modelVersion = 0;
    QString recipeKey;
    QString versionKey;
    QString recipeFingerprint;
    int availability = CharacterAvailability::Unknown;
    /** Base identity, sensory direction, functional/technical, in this order, once built. */
    QList<CharacterGroupDetails> groups;
    QStringList issues;
};

namespace RecipeCharacter {

/**
 * Tier from a role and a share: the three roles map to their tiers; a lane
 * without role is Minor at a share of 0.08 or more, else General.
 */
int contributionTier(int role, double share01);

/**
 * The details of `profile`: identity copied, three groups built from the
 * base, sensory and functional summaries, the profile's issue codes appended.
 * Never fails; a default profile gives three groups without lanes.
 */
RecipeCharacterDetails buildDetails(const RecipeCharacterProfile &profile);

/**
 * The details of one group: the summary's lane shares joined with the
 * profile's contributions of that group. Derived entries are dropped and
 * contributions under 0.02 fold into each lane's `otherShare01`.
 */
CharacterGroupDetails buildGroupDetails(const RecipeCharacterProfile &profile, int group,
                                        const CharacterGroupSummary &summary);

} // namespace RecipeCharacter
