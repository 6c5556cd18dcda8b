/*
 * Measures how far a recipe's character moved between two profiles and turns that into a state, a
 * magnitude and sorted lists of changes. compare first decides whether both sides carry enough
 * coverage, then fills the three group comparisons, and stops there if they do not. Otherwise it
 * collects lane changes and ingredient changes, merges the issues and lets magnitudeOf judge the
 * distances. Distances and lane changes both rest on comparableLaneShares, so they look at the
 * same lanes. Nothing is shared between calls; each result is built from the two arguments.
 */
#include "analysis/character/RecipeCharacterComparison.h"

#include "analysis/character/CharacterLanes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

namespace Lane = CharacterLane;
namespace Kind = CharacterChangeKind;
namespace Magnitude = CharacterChangeMagnitude;
namespace State = CharacterComparisonState;

// Shares up to this size count as absent, and differences up to it as rounding noise rather than
// change.
constexpr double kTie = 1e-12;

// The marine family repeats mass already counted in its member lanes, so comparing it would count
// one shift twice. The unknown and neutral lanes say nothing about identity.
bool isComparableLane(int lane)
{
    return lane != Lane::Marine && lane != Lane::BaseUnknown && lane != Lane::NeutralSensory
        && lane != Lane::SensoryUnknown;
}

// Unavailable rules a profile out whatever its coverage. Otherwise either coverage above 0.05 is
// enough: base 0.04 with sensory 0.06 passes, while 0.05 in both passes only through one of the
// three listed availabilities.
bool usable(const RecipeCharacterProfile &p)
{
    if (p.availability == CharacterAvailability::Unavailable)
        return false;
    return p.baseCoverage01 > 0.05 || p.sensoryCoverage01 > 0.05
        || p.availability == CharacterAvailability::Available
        || p.availability == CharacterAvailability::TechnicalNeutralBase
        || p.availability == CharacterAvailability::Mixed;
}

// Only base coverage is tested here. A profile with base 0.10 and sensory 0.90 is usable but
// limited, which makes the comparison PartiallyComparable.
bool limitedSide(const RecipeCharacterProfile &p)
{
    return p.confidence == CharacterConfidence::Insufficient || p.baseCoverage01 < 0.15
        || p.availability == CharacterAvailability::Unknown;
}

CharacterGroupComparison groupComparison(int group, const CharacterGroupSummary &left,
                                         const CharacterGroupSummary &right)
{
    CharacterGroupComparison g;
    g.group = group;
    g.distance01 = RecipeCharacter::groupDistance(left, right);
    g.leftDominantLane = left.dominantLane;
    g.rightDominantLane = right.dominantLane;
    g.leftHasDominant = left.hasDominant;
    g.rightHasDominant = right.hasDominant;
    // Gaining or losing a dominant lane altogether is not a change of dominant; both sides must
    // have one. This flag alone can lift the verdict in magnitudeOf.
    g.dominantChanged = left.hasDominant && right.hasDominant && left.dominantLane != right.dominantLane;
    return g;
}

// The first matching rule wins, so the order matters. With limited evidence the strong verdicts
// become Unknown, and near equality becomes SlightlyShifted instead of Preserved. The functional
// group only separates Preserved from SlightlyShifted: with base and sensory unmoved, a functional
// distance of 0.9 still gives SlightlyShifted.
int magnitudeOf(const RecipeCharacterComparison &c, bool limited)
{
    const double b = c.base.distance01;
    const double s = c.sensory.distance01;
    const double f = c.functional.distance01;
    const bool db = c.base.dominantChanged;
    const bool ds = c.sensory.dominantChanged;
    // Equal distributions stay Preserved even with limited evidence, because this test comes
    // before any use of that flag.
    if (b <= kTie && s <= kTie && f <= kTie)
        return Magnitude::Preserved;
    if (db && ds)
        return limited ? Magnitude::Unknown : Magnitude::FundamentallyChanged;
    if (b <= 0.1 && s <= 0.1 && !db && !ds && f <= 0.2)
        return limited ? Magnitude::SlightlyShifted : Magnitude::Preserved;
    // Must come before the next rule, whose 0.25 limits would also catch these values. Base 0.5
    // with sensory 0.45 is fundamental; base 0.5 with sensory 0.3 falls through and is meaningful.
    if (b >= 0.45 && s >= 0.45)
        return limited ? Magnitude::Unknown : Magnitude::FundamentallyChanged;
    if (db || ds || b > 0.25 || s > 0.25)
        return limited ? Magnitude::Unknown : Magnitude::MeaningfullyChanged;
    // Left over are moderate shifts without a changed dominant, such as base 0.2 with sensory
    // 0.05, and cases where only the functional distance exceeds 0.2.
    return Magnitude::SlightlyShifted;
}

void appendIssue(QStringList &issues, const QString &code)
{
    if (!issues.contains(code))
        issues << code;
}

} // namespace

std::map<int, double> RecipeCharacter::comparableLaneShares(const CharacterGroupSummary &summary)
{
    std::map<int, double> shares;
    for (const CharacterLaneShare &s : summary.laneShares) {
        if (s.derived || !isComparableLane(s.lane))
            continue;
        // Repeated entries of one lane are added up. The shares are not rescaled after lanes are
        // left out, so a summary with much unknown mass yields a total well below 1.
        shares[s.lane] += s.share01;
    }
    return shares;
}

namespace {

/** The lanes present in either share map, ascending. */
std::set<int> lanesOfEither(const std::map<int, double> &left, const std::map<int, double> &right)
{
    std::set<int> lanes;
    for (const auto &entry : left)
        lanes.insert(entry.first);
    for (const auto &entry : right)
        lanes.insert(entry.first);
    return lanes;
}

} // namespace

// With left shares 0.6 and 0.4 in lanes A and B, and right shares 0.3 and 0.7 in A and C, the
// differences 0.3, 0.4 and 0.7 sum to 1.4, a distance of 0.7. Two empty sides give 0; an empty
// side against shares totalling 1 gives 0.5, not 1.
double RecipeCharacter::groupDistance(const CharacterGroupSummary &left, const CharacterGroupSummary &right)
{
    const std::map<int, double> l = comparableLaneShares(left);
    const std::map<int, double> r = comparableLaneShares(right);
    const std::set<int> lanes = lanesOfEither(l, r);
    double sum = 0.0;
    for (int lane : lanes) {
        const auto li = l.find(lane);
        const auto ri = r.find(lane);
        const double a = li == l.end() ? 0.0 : li->second;
        const double b = ri == r.end() ? 0.0 : ri->second;
        // A single NaN would otherwise spread through the sum, and the clamp would not remove it.
        if (!std::isfinite(a) || !std::isfinite(b))
            continue;
        sum += std::abs(a - b);
    }
    return std::clamp(sum / 2.0, 0.0, 1.0);
}

int RecipeCharacter::laneRoleIn(const CharacterGroupSummary &summary, int lane)
{
    // The first entry settles the role even when that role is None. The lists below matter only
    // for a lane without a share entry, such as a functional fallback lane.
    for (const CharacterLaneShare &s : summary.laneShares) {
        if (s.lane == lane)
            return s.role;
    }
    if (summary.hasDominant && summary.dominantLane == lane)
        return CharacterRole::Dominant;
    if (summary.supportingLanes.contains(lane))
        return CharacterRole::Supporting;
    if (summary.accentLanes.contains(lane))
        return CharacterRole::Accent;
    return CharacterRole::None;
}

// Each lane gets one kind, tested in the order presence, dominance, share, other role. Lanes that
// match on all of these are skipped.
void RecipeCharacter::appendLaneChanges(RecipeCharacterComparison &comparison, int group,
                                        const CharacterGroupSummary &left, const CharacterGroupSummary &right)
{
    const std::map<int, double> l = comparableLaneShares(left);
    const std::map<int, double> r = comparableLaneShares(right);
    const std::set<int> lanes = lanesOfEither(l, r);

    for (int lane : lanes) {
        CharacterLaneChange change;
        change.group = group;
        change.lane = lane;
        const auto li = l.find(lane);
        const auto ri = r.find(lane);
        change.leftShare01 = li == l.end() ? 0.0 : li->second;
        change.rightShare01 = ri == r.end() ? 0.0 : ri->second;
        change.delta = change.rightShare01 - change.leftShare01;
        change.absDelta = std::abs(change.delta);
        // Roles come from the full summaries, not the share maps, so a lane without a share on one
        // side can still have a role there.
        change.leftRole = laneRoleIn(left, lane);
        change.rightRole = laneRoleIn(right, lane);

        const bool wasDominant = change.leftRole == CharacterRole::Dominant;
        const bool isDominant = change.rightRole == CharacterRole::Dominant;
        // Presence is tested first: a lane going from 0 to 0.4 as the dominant one is Added, not
        // BecameDominant. Likewise dominance goes before share, so a lane falling from dominant to
        // supporting is NoLongerDominant even if its share grew.
        if (change.leftShare01 <= kTie && change.rightShare01 > kTie)
            change.kind = Kind::Added;
        else if (change.leftShare01 > kTie && change.rightShare01 <= kTie)
            change.kind = Kind::Removed;
        else if (wasDominant && !isDominant)
            change.kind = Kind::NoLongerDominant;
        else if (!wasDominant && isDominant)
            change.kind = Kind::BecameDominant;
        else if (change.absDelta > kTie)
            change.kind = change.rightShare01 > change.leftShare01 ? Kind::Increased : Kind::Decreased;
        else if (change.leftRole == change.rightRole)
            continue;
        // Role codes run strongest first (1 dominant, 2 supporting, 3 accent); 0 is no role.
        else if (change.rightRole != CharacterRole::None
                 && (change.leftRole == CharacterRole::None || change.rightRole < change.leftRole))
            change.kind = Kind::RoleStrengthened;
        else
            change.kind = Kind::RoleReduced;
        comparison.laneChanges << change;
    }
}

RecipeCharacterComparison RecipeCharacter::compare(const RecipeCharacterProfile &left,
                                                   const RecipeCharacterProfile &right)
{
    RecipeCharacterComparison c;
    c.leftRecipeKey = left.recipeKey;
    c.leftVersionKey = left.versionKey;
    c.leftRecipeFingerprint = left.recipeFingerprint;
    c.rightRecipeKey = right.recipeKey;
    c.rightVersionKey = right.versionKey;
    c.rightRecipeFingerprint = right.recipeFingerprint;
    c.leftBaitType = left.baitType;
    c.rightBaitType = right.baitType;

    // Usability of both sides is settled before limits are considered, so one unusable profile
    // makes the pair NotComparable however good the other is.
    if (!usable(left) || !usable(right))
        c.state = State::NotComparable;
    else if (limitedSide(left) || limitedSide(right))
        c.state = State::PartiallyComparable;
    else
        c.state = State::Comparable;

    const bool crossBait = left.baitType != right.baitType;

    // The group comparisons are filled in every state: views show the distances even when no verdict is given.
    c.base = groupComparison(CharacterLaneGroup::BaseIdentity, left.base, right.base);
    c.sensory = groupComparison(CharacterLaneGroup::SensoryDirection, left.sensory, right.sensory);
    c.functional = groupComparison(CharacterLaneGroup::FunctionalTechnical, left.functional, right.functional);
    // Set separately because groupComparison sees only the summaries, not the bait types.
    c.functional.crossBaitType = crossBait;

    // Leaves before any change list is filled. The single issue stands alone here: the issues of
    // the two profiles are not merged in.
    if (c.state == State::NotComparable) {
        c.magnitude = Magnitude::Unknown;
        c.issues = QStringList{QStringLiteral("insufficient_character_coverage")};
        return c;
    }

    appendLaneChanges(c, CharacterLaneGroup::BaseIdentity, left.base, right.base);
    appendLaneChanges(c, CharacterLaneGroup::SensoryDirection, left.sensory, right.sensory);
    appendLaneChanges(c, CharacterLaneGroup::FunctionalTechnical, left.functional, right.functional);
    // Changes of all three groups are mixed in one list by size. The stable sort keeps the order
    // in which the groups were appended where size and lane id both tie.
    std::stable_sort(c.laneChanges.begin(), c.laneChanges.end(),
                     [](const CharacterLaneChange &a, const CharacterLaneChange &b) {
                         if (std::abs(a.absDelta - b.absDelta) > kTie)
                             return a.absDelta > b.absDelta;
                         return laneId(a.lane) < laneId(b.lane);
                     });

    using Key = std::tuple<QString, int, int>;
    // One entry per ingredient, group and lane, so an ingredient that appears in several
    // contributions to the same lane is summed on each side before the sides are compared.
    std::map<Key, CharacterIngredientChange> byIngredient;
    const auto collect = [&byIngredient](const RecipeCharacterProfile &profile, bool rightSide) {
        for (const CharacterContribution &contribution : profile.contributions) {
            // Only the marine lane is left out here. Contributions to unknown and neutral lanes
            // are kept, so an ingredient change can name a lane that has no lane change.
            if (contribution.lane == Lane::Marine)
                continue;
            CharacterIngredientChange &entry =
                byIngredient[Key(contribution.ingredientId, contribution.group, contribution.lane)];
            entry.ingredientId = contribution.ingredientId;
            entry.group = contribution.group;
            entry.lane = contribution.lane;
            entry.evidenceLevel = contribution.evidenceLevel;
            (rightSide ? entry.rightContribution01 : entry.leftContribution01) += contribution.contribution01;
        }
    };
    // The left side must go first: collect overwrites the evidence level each time, and the right
    // one is meant to remain.
    collect(left, false);
    collect(right, true);
    for (auto &[key, entry] : byIngredient) {
        // A fall from 0.10 to 0.04 gives delta -0.06 and kind Increased, so a reader of this list
        // must check the sign of delta.
        entry.delta = entry.rightContribution01 - entry.leftContribution01;
        if (entry.leftContribution01 <= kTie && entry.rightContribution01 > kTie)
            entry.kind = Kind::Added;
        else if (entry.leftContribution01 > kTie && entry.rightContribution01 <= kTie)
            entry.kind = Kind::Removed;
        else if (std::abs(entry.delta) > kTie)
            entry.kind = Kind::Increased;
        else
            continue;
        c.ingredientChanges << entry;
    }
    // Sorted by absolute delta, so gains and losses of equal size rank alike. Equal ids then keep
    // the map's order by group and lane.
    std::stable_sort(c.ingredientChanges.begin(), c.ingredientChanges.end(),
                     [](const CharacterIngredientChange &a, const CharacterIngredientChange &b) {
                         const double da = std::abs(a.delta);
                         const double db = std::abs(b.delta);
                         if (std::abs(da - db) > kTie)
                             return da > db;
                         return a.ingredientId < b.ingredientId;
                     });

    // Codes reported by both profiles appear once, at the place where the left side put them.
    for (const QString &code : left.issues)
        appendIssue(c.issues, code);
    for (const QString &code : right.issues)
        appendIssue(c.issues, code);
    if (crossBait)
        c.issues << QStringLiteral("cross_bait_type_functional_context");

    // limitedSide already turns an Insufficient confidence into PartiallyComparable, so the
    // confidence tests and the state agree here.
    const bool limited = left.confidence == CharacterConfidence::Insufficient
        || right.confidence == CharacterConfidence::Insufficient || c.state == State::PartiallyComparable;
    // magnitudeOf reads the distances and dominant flags from c, so the three group comparisons
    // must be filled by now.
    c.magnitude = magnitudeOf(c, limited);
    return c;
}
