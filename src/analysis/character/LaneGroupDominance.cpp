/*
 * Adds up mass per lane and turns the masses of one lane group into sorted shares, a state, and
 * dominant, supporting and accent lanes. accumulateLane fills the map that resolveDominance later
 * receives; there walk picks the two strongest lanes allowed to play a role, and fixed thresholds
 * on their shares decide the outcome. Roles are written to the shares stored in the summary, while
 * the local sorted list stays as it was for the later passes.
 */
#include "analysis/character/LaneGroupDominance.h"

#include "analysis/character/CharacterLanes.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Lane = CharacterLane;

// Serves both as the smallest mass or share that counts and as the tolerance for treating two
// shares as equal.
constexpr double kEmpty = 1e-9;

// NaN fails both comparisons and comes out as 0.
double clamp01(double value)
{
    return value > 1.0 ? 1.0 : (value >= 0.0 ? value : 0.0);
}

struct Candidates
{
    int top = Lane::BaseUnknown;
    double topShare = 0.0;
    int second = Lane::BaseUnknown;
    double secondShare = 0.0;
};

// Relies on the list being sorted by falling share. Shares remain fractions of the whole group,
// skipped lanes included: with Salty at 0.6 and Sweet at 0.4, the sensory top is Sweet at 0.4.
template<typename Eligible>
Candidates walk(const QList<CharacterLaneShare> &sorted, Eligible eligible)
{
    Candidates c;
    bool haveTop = false;
    for (const CharacterLaneShare &s : sorted) {
        if (!eligible(s.lane))
            continue;
        if (!haveTop) {
            c.top = s.lane;
            c.topShare = s.share01;
            haveTop = true;
        } else {
            c.second = s.lane;
            c.secondShare = s.share01;
            break;
        }
    }
    return c;
}

// Lanes that say nothing about a sensory direction never take a sensory role.
bool isSensoryRoleLane(int lane)
{
    return lane != Lane::NeutralSensory && lane != Lane::SensoryUnknown && lane != Lane::Salty;
}

void setRole(QList<CharacterLaneShare> &shares, int lane, int role)
{
    for (CharacterLaneShare &s : shares) {
        if (s.lane == lane) {
            s.role = role;
            return;
        }
    }
}

} // namespace

// Equal shares are ordered by lane id, so ties come out the same on each run.
bool RecipeCharacter::laneShareBefore(const CharacterLaneShare &a, const CharacterLaneShare &b)
{
    if (std::abs(a.share01 - b.share01) <= kEmpty)
        return laneId(a.lane) < laneId(b.lane);
    return a.share01 > b.share01;
}

void RecipeCharacter::accumulateLane(LaneMassMap &masses, int lane, double mass, int level)
{
    // Written as a negation so that NaN is turned away together with zero and negative masses.
    if (!(mass > kEmpty))
        return;
    LaneMass &entry = masses[lane];
    entry.mass += mass;
    // The best-ranked evidence stands for the whole lane, even if it came with a small part of the
    // mass.
    if (evidenceRank(level) > evidenceRank(entry.level))
        entry.level = level;
}

// Expects a fresh summary: level counts, issues and lane lists are added to and not cleared first.
void RecipeCharacter::resolveDominance(CharacterGroupSummary &summary, int group, LaneMassMap laneMasses,
                                       double coverage, double unknownShare, bool baseRules)
{
    summary.coverage01 = clamp01(coverage);
    summary.unknownShare01 = clamp01(unknownShare);
    double total = 0.0;
    for (const auto &[lane, m] : laneMasses)
        total += m.mass;
    summary.totalMass = total;
    // Leaves before the division by total; coverage and unknown share are already set at this
    // point.
    if (total <= kEmpty) {
        summary.state = CharacterGroupState::NoEvidence;
        return;
    }

    QList<CharacterLaneShare> sorted;
    sorted.reserve(qsizetype(laneMasses.size()));
    for (const auto &[lane, m] : laneMasses)
        sorted.append(CharacterLaneShare{lane, CharacterRole::None, m.mass / total, false});
    std::stable_sort(sorted.begin(), sorted.end(), laneShareBefore);
    for (const CharacterLaneShare &s : std::as_const(sorted)) {
        const int level = laneMasses.at(s.lane).level;
        // Levels outside 0 to 2 are counted together in slot 3.
        ++summary.levelCounts[std::size_t(level >= 0 && level <= 2 ? level : 3)];
    }
    summary.laneShares = sorted;

    const bool sensory = group == CharacterLaneGroup::SensoryDirection;
    const bool functional = group == CharacterLaneGroup::FunctionalTechnical;
    Candidates c;
    if (group == CharacterLaneGroup::BaseIdentity && baseRules) {
        c = walk(sorted, isDistinctiveBaseLane);
        // A weak food family gives way to a cereal or neutral base that carries the mix.
        if (c.topShare < 0.28) {
            // With a food family at 0.20 and cereal at 0.50, this second pass makes cereal the top
            // and the family the runner-up.
            c = walk(sorted, [](int lane) {
                return isDistinctiveBaseLane(lane) || lane == Lane::CerealSeed || lane == Lane::NeutralBase;
            });
        }
    } else if (sensory) {
        c = walk(sorted, isSensoryRoleLane);
    } else {
        c = walk(sorted, [](int) { return true; });
    }
    const double u = c.topShare;
    const double f = c.secondShare;

    // Shares of 0.40 and 0.35 give a ratio of 0.875 and tie; 0.40 and 0.33 pass this test and the
    // 0.06 gap below. At 0.30 and 0.25 there is neither a tie nor enough of a gap.
    if (f > kEmpty && f / std::max(kEmpty, u) >= 0.85) {
        summary.issues << QStringLiteral("dominance_tie");
        summary.state = CharacterGroupState::Tie;
    } else if (summary.coverage01 >= 0.2 && u >= 0.28 && (u - f >= 0.06 || f <= kEmpty)
               && isCharacterBearingLane(c.top)) {
        summary.hasDominant = true;
        summary.dominantLane = c.top;
        summary.state = CharacterGroupState::Resolved;
        setRole(summary.laneShares, c.top, CharacterRole::Dominant);
        // Beside a top of 0.50 the runner-up needs at least 0.175.
        if (f >= 0.12 && f >= 0.35 * u) {
            summary.supportingLanes << c.second;
            setRole(summary.laneShares, c.second, CharacterRole::Supporting);
        }
        if (sensory) {
            for (const CharacterLaneShare &s : std::as_const(sorted)) {
                // The runner-up is skipped even when it was too weak to support, so the accent is
                // at best the third lane.
                if (s.lane == c.top || s.lane == c.second || !isSensoryRoleLane(s.lane) || s.share01 < 0.08)
                    continue;
                summary.accentLanes << s.lane;
                setRole(summary.laneShares, s.lane, CharacterRole::Accent);
                break;
            }
        }
    } else if (sensory && u >= 0.08 && isCharacterBearingLane(c.top)) {
        // A faint direction is still reported: Sweet at 0.15 beside neutral lanes becomes an
        // accent with no dominant lane.
        summary.accentLanes << c.top;
        setRole(summary.laneShares, c.top, CharacterRole::Accent);
        summary.state = CharacterGroupState::Resolved;
    } else {
        summary.state = CharacterGroupState::NoDominant;
        if (summary.coverage01 < 0.2)
            summary.issues << QStringLiteral("low_lane_coverage");
    }

    // Also applies after a tie: the stronger lane becomes supporting and the state Resolved, while
    // the tie stays listed among the issues.
    if (functional && !summary.hasDominant) {
        for (const CharacterLaneShare &s : std::as_const(sorted)) {
            if (s.lane == Lane::TechnicalNeutralBase || s.share01 < 0.2)
                continue;
            summary.supportingLanes << s.lane;
            summary.state = CharacterGroupState::Resolved;
            break;
        }
    }
}
