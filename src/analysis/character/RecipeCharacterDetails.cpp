/*
 * Joins a profile's lane shares with its ingredient contributions into evidence details for three
 * lane groups. buildDetails copies the identity fields and calls buildGroupDetails once per group.
 * That method seeds one entry per lane from the group summary, attaches the matching
 * contributions, then filters, totals and sorts them. Lanes that appear in contributions alone get
 * an entry as well.
 */
#include "analysis/character/RecipeCharacterDetails.h"

#include "analysis/character/CharacterLanes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kTie = 1e-12;
// Shares up to this size count as missing, which lets summed contributions take their place.
constexpr double kEmpty = 1e-9;
constexpr double kEvidenceFloor = 0.02;
constexpr double kMinorShare = 0.08;

// NaN fails both comparisons and comes out as 0.
double clamp01(double value)
{
    return value > 1.0 ? 1.0 : (value >= 0.0 ? value : 0.0);
}

// Largest contribution first, with near-equal ones ordered by ingredient id.
bool evidenceBefore(const CharacterEvidenceRow &a, const CharacterEvidenceRow &b)
{
    if (std::abs(a.contribution01 - b.contribution01) > kTie)
        return a.contribution01 > b.contribution01;
    return a.ingredientId < b.ingredientId;
}

// Largest share first, and lane id order for near-equal shares.
bool laneDetailBefore(const CharacterLaneDetail &a, const CharacterLaneDetail &b)
{
    if (a.derived != b.derived)
        return !a.derived;
    if (std::abs(a.share01 - b.share01) > kTie)
        return a.share01 > b.share01;
    return RecipeCharacter::laneId(a.lane) < RecipeCharacter::laneId(b.lane);
}

} // namespace

int RecipeCharacter::contributionTier(int role, double share01)
{
    switch (role) {
    case CharacterRole::Dominant:
        return CharacterContributionTier::Dominant;
    case CharacterRole::Supporting:
        return CharacterContributionTier::Supporting;
    case CharacterRole::Accent:
        return CharacterContributionTier::Accent;
    default:
        // The share matters only without a known role: 0.08 gives Minor and 0.079 gives General,
        // while an Accent lane stays Accent at any share.
        return share01 >= kMinorShare ? CharacterContributionTier::Minor : CharacterContributionTier::General;
    }
}

RecipeCharacterDetails RecipeCharacter::buildDetails(const RecipeCharacterProfile &profile)
{
    RecipeCharacterDetails details;
    details.modelVersion = profile.modelVersion;
    details.recipeKey = profile.recipeKey;
    details.versionKey = profile.versionKey;
    details.recipeFingerprint = profile.recipeFingerprint;
    details.availability = profile.availability;
    details.groups.reserve(3);
    details.groups << buildGroupDetails(profile, CharacterLaneGroup::BaseIdentity, profile.base)
                   << buildGroupDetails(profile, CharacterLaneGroup::SensoryDirection, profile.sensory)
                   << buildGroupDetails(profile, CharacterLaneGroup::FunctionalTechnical, profile.functional);
    details.issues = profile.issues;
    return details;
}

CharacterGroupDetails RecipeCharacter::buildGroupDetails(const RecipeCharacterProfile &profile, int group,
                                                         const CharacterGroupSummary &summary)
{
    // Entries are keyed by lane, so if a lane occurs twice in the summary, the later share
    // overwrites the earlier. The map iterates by lane number, which gives the final stable sort a
    // fixed starting order.
    std::map<int, CharacterLaneDetail> byLane;

    for (const CharacterLaneShare &share : summary.laneShares) {
        CharacterLaneDetail &entry = byLane[share.lane];
        entry.lane = share.lane;
        entry.share01 = share.share01;
        entry.role = share.role;
        entry.derived = share.derived;
        entry.tier = contributionTier(share.role, share.share01);
    }

    for (const CharacterContribution &c : profile.contributions) {
        if (c.group != group)
            continue;
        // The base marine lane holds only the derived family entry; its rows live on fishmeal, crustacean, mollusc.
        if (group == CharacterLaneGroup::BaseIdentity && c.lane == CharacterLane::Marine)
            continue;
        auto it = byLane.find(c.lane);
        // The summary has no share for this lane. share01 stays 0 here, which is what lets the
        // contribution total fill it in below.
        if (it == byLane.end()) {
            CharacterLaneDetail fresh;
            fresh.lane = c.lane;
            fresh.role = c.role;
            fresh.tier = contributionTier(c.role, c.contribution01);
            it = byLane.emplace(c.lane, fresh).first;
        }
        CharacterEvidenceRow row;
        row.ingredientId = c.ingredientId;
        row.grams = c.grams;
        row.unit = c.unit;
        row.contribution01 = c.contribution01;
        row.evidenceLevel = c.evidenceLevel;
        row.provenance = c.provenance;
        row.issues = c.issues;
        it->second.evidence << row;
    }

    CharacterGroupDetails out;
    out.group = group;
    for (auto &[lane, entry] : byLane) {
        // Derived entries had to stay in the map until now, so that contributions to their lanes
        // found them instead of creating a fresh entry that would be shown.
        if (entry.derived)
            continue;
        std::stable_sort(entry.evidence.begin(), entry.evidence.end(), evidenceBefore);
        double total = 0.0;
        QList<CharacterEvidenceRow> kept;
        kept.reserve(entry.evidence.size());
        for (const CharacterEvidenceRow &row : std::as_const(entry.evidence)) {
            // The total includes the small rows too. Contributions of 0.3 and 0.01 keep one
            // evidence row, put 0.01 into otherShare01 and add up to 0.31, which becomes the share
            // if the summary gave none.
            total += row.contribution01;
            if (row.contribution01 < kEvidenceFloor)
                entry.otherShare01 += row.contribution01;
            else
                kept << row;
        }
        entry.evidence = kept;
        // A lane known only from its contributions shows their summed weight; its tier stays as first set.
        if (entry.share01 <= kEmpty && total > kEmpty)
            entry.share01 = clamp01(total);
        out.lanes << entry;
    }
    std::stable_sort(out.lanes.begin(), out.lanes.end(), laneDetailBefore);
    return out;
}
