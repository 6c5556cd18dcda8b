#pragma once

#include <QList>
#include <QStringList>

#include <array>
#include <map>

/*
 * One lane group of a recipe character summarised: the lanes that received
 * mass as ordered shares, and the lanes that play a role (one dominant, at
 * most one supporting, in the sensory group at most one accent). Pure
 * functions, safe on any thread.
 */

/** State of a group summary. */
namespace CharacterGroupState {
enum Code : int { Resolved = 0, TechnicalBase = 1, Tie = 2, NoDominant = 3, NoEvidence = 4 };
}

/** Role of a lane in its group. */
namespace CharacterRole {
enum Code : int { None = 0, Dominant = 1, Supporting = 2, Accent = 3 };
}

/** One lane's share of its group. */
struct CharacterLaneShare
{
    int lane = 14;
    int role = CharacterRole::None;
    double share01 = 0.0;
    /** Only the marine family entry that the base group derives from fishmeal, crustacean and mollusc. */
    bool derived = false;
};

/** Working accumulator of one lane while a profile is computed. */
struct LaneMass
{
    double mass = 0.0;
    /** Strongest evidence level seen (`CharacterEvidenceLevel`). */
    int level = 3;
};

/** Lane masses of one group, keyed by lane code. */
using LaneMassMap = std::map<int, LaneMass>;

/** Summary of one lane group. */
struct CharacterGroupSummary
{
    int state = CharacterGroupState::NoEvidence;
    /** 14 also in the sensory and functional summaries while they have none. */
    int dominantLane = 14;
    bool hasDominant = false;
    /** At most one lane; in the functional group possibly the fallback lane. */
    QList<int> supportingLanes;
    /** Sensory group only, at most one lane. */
    QList<int> accentLanes;
    /** Every lane with mass, largest share first; the base list may end with the derived marine entry. */
    QList<CharacterLaneShare> laneShares;
    double totalMass = 0.0;
    double coverage01 = 0.0;
    /** Base group: the profile's unknown share; 0 in the other two. */
    double unknownShare01 = 0.0;
    /** Lanes whose strongest evidence level is 0, 1, 2, or anything else. */
    std::array<int, 4> levelCounts{0, 0, 0, 0};
    /** "dominance_tie" or "low_lane_coverage". */
    QStringList issues;
};

namespace RecipeCharacter {

/**
 * Fills `summary` (expected default) from the lane masses of `group`:
 * shares, order, tie and coverage checks, and roles. `baseRules` is set only
 * for the base identity group, where distinctive food families are preferred
 * over cereal and neutral bases. Coverage and unknown share are clamped to 0..1.
 */
void resolveDominance(CharacterGroupSummary &summary, int group, LaneMassMap laneMasses, double coverage,
                      double unknownShare, bool baseRules);

/**
 * Adds `mass` (when above 1e-9) to the lane's entry, creating it at mass 0 and
 * level 3, and raises the entry's level to `level` when that is stronger evidence.
 */
void accumulateLane(LaneMassMap &masses, int lane, double mass, int level);

/** Larger share first (beyond 1e-9); shares within 1e-9 ordered by lane id text. */
bool laneShareBefore(const CharacterLaneShare &a, const CharacterLaneShare &b);

} // namespace RecipeCharacter
