/*
 * Turns the first-phase line and group sums into ten group records, then picks the materially
 * limiting ones. For each group, evaluateGroups asks passLines which evidence the counted lines
 * carry, derives mass, ratio and coverage from the core, and lets indicationOf and rankingStateOf
 * judge them. rankLimitingGroups then reads the stored states and ratios, so it has to run after
 * evaluateGroups on the same result. The result's eligibility is an input to the first step and
 * may be lowered by the second.
 */
#include "analysis/amino/gen31/AminoGen31GroupEvaluation.h"

#include "analysis/amino/gen31/AminoGen31RunOrder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace AminoGen31 {

namespace {

// Indexed by group index. Each entry is a divisor in evaluateGroups, so it must be positive; an
// entry left out of the list would be zero-filled and turn the ratio infinite or NaN.
constexpr std::array<double, kGroupCount> kReferencePattern = {7.0, 4.2, 4.2, 1.1, 6.0, 8.0, 4.4, 5.2, 9.5, 2.5};

// Groups made of two amino acids. Their sum is complete only when both members are known, which is
// why they alone can end as a partial pair.
bool isPairedGroup(int group)
{
    return group == kMethionineCystineGroup || group == kPhenylalanineTyrosineGroup;
}

/** What the counted line records say about one group. */
struct LinePass
{
    bool bothKnown = false;
    bool fallbackUsed = false;
    bool comparableUsed = false;
    // Unavailable doubles as "no class found yet" for both class fields.
    EvidenceClass dominantClass = EvidenceClass::Unavailable;
    EvidenceClass leastSecondaryClass = EvidenceClass::Unavailable;
    double meanConfidence01 = 0.0;
    double meanBasisFactor = 0.0;
};

// Collects the evidence for one group over all counted lines. The flags are raised by a single
// line, whatever its share of the protein, and are not tied to `known`. The visit order matters:
// near-equal confidences are compared with the current best, and floating-point sums depend on the
// order of their terms.
LinePass passLines(int group, const QList<LineEvidence> &lines, const QList<int> &visitOrder)
{
    LinePass pass;
    double bestConfidence = -1.0;
    bool hasChoice = false;
    double confidenceSum = 0.0;
    double basisSum = 0.0;
    int valued = 0;
    for (int position : visitOrder) {
        const LineEvidence &record = lines.at(position);
        // Written as a negated comparison so that a NaN protein mass is skipped too.
        if (record.excludedFromProtein || !(record.proteinMassGPerKg > kZeroTolerance) || record.qualitativeOnly)
            continue;
        const GroupEvidence &entry = record.profile.groups.at(std::size_t(group));
        if (isPairedGroup(group) && entry.pairState == PairState::BothKnown)
            pass.bothKnown = true;
        if (entry.primaryFromFallback || entry.secondaryFromFallback)
            pass.fallbackUsed = true;
        if (record.viaReferenceAssignment || entry.primaryEvidenceClass == EvidenceClass::ComparableReference
            || entry.secondaryEvidenceClass == EvidenceClass::ComparableReference)
            pass.comparableUsed = true;
        if (entry.evidenceClass != EvidenceClass::Unavailable) {
            const double confidence = record.profile.meanAcidConfidence01;
            const bool tied = std::abs(confidence - bestConfidence) <= kZeroTolerance;
            // Higher confidence wins; within the tolerance the class with the lower enum number
            // wins. Lines at 0.8 and 0.6 give the class of the first, two lines at 0.8 give the
            // lower-numbered class. The numeric order of EvidenceClass is therefore part of the
            // result.
            if (confidence > bestConfidence + kZeroTolerance
                || (tied && (!hasChoice || int(entry.evidenceClass) < int(pass.dominantClass)))) {
                bestConfidence = confidence;
                pass.dominantClass = entry.evidenceClass;
                hasChoice = true;
            }
        }
        if (entry.secondaryEvidenceClass != EvidenceClass::Unavailable
            && int(entry.secondaryEvidenceClass) < int(pass.leastSecondaryClass))
            pass.leastSecondaryClass = entry.secondaryEvidenceClass;
        // Plain means per line, not weighted by protein: confidences 0.4 and 0.8 give 0.6 even if
        // one line supplies nearly all the protein.
        if (entry.known) {
            confidenceSum += record.profile.meanAcidConfidence01;
            basisSum += record.profile.meanBasisFactor;
            ++valued;
        }
    }
    // Without a known line both means stay 0, which fails the default floors of 0.35 in
    // rankingStateOf.
    if (valued > 0) {
        pass.meanConfidence01 = confidenceSum / valued;
        pass.meanBasisFactor = basisSum / valued;
    }
    return pass;
}

// The order is a precedence: comparable evidence hides fallback use, and both hide a mix of
// sources. Only when none of these applies does the dominant class name the indication.
EvidenceIndication indicationOf(const LinePass &pass)
{
    if (pass.comparableUsed)
        return EvidenceIndication::ComparableReferenceEstimate;
    if (pass.fallbackUsed)
        return EvidenceIndication::FallbackDependentIndication;
    // A secondary class that differs from the dominant one means mixed sources, but without any
    // dominant class there is nothing to mix with and the answer is unknown.
    if (pass.leastSecondaryClass != EvidenceClass::Unavailable && pass.leastSecondaryClass != pass.dominantClass)
        return pass.dominantClass == EvidenceClass::Unavailable ? EvidenceIndication::Unknown
                                                                 : EvidenceIndication::MixedSourceIndication;
    switch (pass.dominantClass) {
    case EvidenceClass::Measured:
        return EvidenceIndication::MeasuredSupported;
    case EvidenceClass::ManufacturerSpecification:
        return EvidenceIndication::ManufacturerSupported;
    case EvidenceClass::UserEntered:
        return EvidenceIndication::UserEnteredSupported;
    case EvidenceClass::LiteratureEstimate:
        return EvidenceIndication::LiteratureSupported;
    case EvidenceClass::ComparableReference:
        return EvidenceIndication::ComparableReferenceEstimate;
    default:
        return EvidenceIndication::Unknown;
    }
}

// The first failing check names the state, so reordering the checks changes the reported reason.
// Besides returning the state it sets `eligible`, and only when every check passed and a ratio
// exists.
RankingState rankingStateOf(GroupResult &group, const LinePass &pass, bool primaryOnly, const Thresholds &t)
{
    if (group.fullCoverage01 < t.minFullCoverage01)
        return RankingState::IneligibleCoverage;
    // Direct coverage is halved for fallback use, so in a primary-only run a full coverage of 0.5
    // gives 0.25 and stops here under the default 0.3, before the fallback policy is reached. At
    // 0.8 it gives 0.4, passes, and the fallback share of 1.0 is refused below.
    if (primaryOnly && group.directCoverage01 < t.minDirectCoverage01)
        return RankingState::IneligibleCoverage;
    if (pass.meanConfidence01 < t.minMeanConfidence01)
        return RankingState::IneligibleCoverage;
    if (pass.meanBasisFactor < t.minMeanBasisFactor01)
        return RankingState::IneligibleCoverage;
    if (primaryOnly && group.fallbackShare01 > t.maxFallbackShare01 + kZeroTolerance)
        return RankingState::IneligibleFallbackPolicy;
    // Applies in every mode. The share is 0 or 1, so the default maximum of 0 bars any group with
    // comparable evidence.
    if (group.comparableShare01 > t.maxComparableShare01 + kZeroTolerance)
        return RankingState::IneligibleComparablePolicy;
    // These two checks hold even when a custom threshold set allows shares of 1: a primary-only
    // run ranks no group that used comparable or fallback evidence.
    if (primaryOnly && pass.comparableUsed)
        return RankingState::IneligibleComparablePolicy;
    if (primaryOnly && pass.fallbackUsed)
        return RankingState::IneligibleFallbackPolicy;
    if (group.ratioToReference) {
        group.eligible = true;
        // The tolerance keeps a ratio of 0.9 out of the ranking under the default limit; 0.85 is
        // ranked.
        return *group.ratioToReference < t.materialLimitRatio - kZeroTolerance
            ? RankingState::Ranked
            : RankingState::EligibleNotMateriallyLimiting;
    }
    return RankingState::Unknown;
}

} // namespace

double referencePatternValue(int group)
{
    return (group >= 0 && group < kGroupCount) ? kReferencePattern.at(std::size_t(group)) : 0.0;
}

RatioBand ratioBandOf(std::optional<double> ratio, const Thresholds &thresholds)
{
    if (!ratio || !std::isfinite(*ratio))
        return RatioBand::Unknown;
    const double r = *ratio;
    if (r < thresholds.wellBelowRatio)
        return RatioBand::WellBelow;
    if (r < thresholds.belowRatio)
        return RatioBand::Below;
    if (r <= thresholds.nearReferenceMaxRatio)
        return RatioBand::NearReference;
    if (r <= thresholds.nearBalanceMaxRatio)
        return RatioBand::NearBalance;
    return RatioBand::Above;
}

// `groups` is rebuilt, while `unavailableGroupIds` is only appended to, so it must be empty on
// entry.
void evaluateGroups(HybridResult &result, const ShadowCoreResult &core, const Thresholds &thresholds)
{
    const double protein = result.nutritionalProteinMass;
    const bool hasProtein = protein > kZeroTolerance;
    const QList<int> visitOrder = lineVisitOrder(core.lines);
    result.groups.clear();
    result.groups.reserve(kGroupCount);

    for (int i = 0; i < kGroupCount; ++i) {
        const std::size_t g = std::size_t(i);
        GroupResult group(i);
        const LinePass pass = passLines(i, core.lines, visitOrder);
        const double groupAminoMass = core.groupAminoMass.at(g);

        // A partial pair gets no ratio and so can't be ranked. Its mass is stored only as a
        // positive lower bound, and only when there is protein to relate it to.
        if (isPairedGroup(i) && core.groupPartial.at(g)) {
            group.completeness = Completeness::PartialPair;
            group.rankingState = RankingState::IneligiblePartialPair;
            group.evidenceIndication = EvidenceIndication::InsufficientDirectEvidence;
            group.partialLowerBound = groupAminoMass > kZeroTolerance;
            if (group.partialLowerBound && hasProtein) {
                group.aminoMass = groupAminoMass;
                group.aminoPer100gProtein = groupAminoMass / protein * 100.0;
            }
        } else if (core.groupValued.at(g) && !core.groupPartial.at(g) && (!isPairedGroup(i) || pass.bothKnown)) {
            // One label per group, strongest dependence first: comparable evidence outranks
            // fallback, and the run's mode decides only when neither was used.
            if (pass.comparableUsed)
                group.completeness = Completeness::FullComparableCompleted;
            else if (pass.fallbackUsed)
                group.completeness = Completeness::FullFallbackCompleted;
            else if (result.primaryOnly)
                group.completeness = Completeness::FullPrimary;
            else
                group.completeness = Completeness::FullMixedPrimary;

            group.aminoMass = groupAminoMass;
            if (hasProtein) {
                // Example for group 0: 14 g amino mass in 250 g protein is 5.6 g per 100 g, and
                // 5.6 / 7.0 gives a ratio of 0.8. If 200 g of that protein is covered, full
                // coverage is 0.8.
                group.aminoPer100gProtein = groupAminoMass / protein * 100.0;
                group.ratioToReference = *group.aminoPer100gProtein / referencePatternValue(i);
                group.fullCoverage01 = std::clamp(core.groupProteinMass.at(g) / protein, 0.0, 1.0);
            }
            group.directCoverage01 = pass.fallbackUsed ? group.fullCoverage01 * 0.5 : group.fullCoverage01;
            group.fallbackShare01 = pass.fallbackUsed ? 1.0 : 0.0;
            group.comparableShare01 = pass.comparableUsed ? 1.0 : 0.0;
            group.meanConfidence01 = pass.meanConfidence01;
            group.ratioBand = ratioBandOf(group.ratioToReference, thresholds);
            group.evidenceIndication = indicationOf(pass);
            // In a run that is not eligible the state stays Unknown, though mass, ratio and band
            // are still filled.
            if (result.eligibility == Eligibility::Eligible)
                group.rankingState = rankingStateOf(group, pass, result.primaryOnly, thresholds);
        } else {
            result.unavailableGroupIds.append(group.groupId);
        }

        // Checked after the ranking state was decided, so `eligible` and the state have to be
        // taken back; otherwise rankLimitingGroups could still count the group as rankable.
        if (group.aminoMass) {
            const double mass = *group.aminoMass;
            const bool finite = std::isfinite(mass);
            if (!finite || mass < 0.0) {
                result.rejected = true;
                result.rejectionCode = finite ? QStringLiteral("negative_amino_mass")
                                              : QStringLiteral("non_finite_amino_mass");
                group.aminoMass.reset();
                group.ratioToReference.reset();
                group.eligible = false;
                group.rankingState = RankingState::Unknown;
            }
        }
        // Appended for unavailable groups too, which keeps list position equal to group index.
        result.groups.append(group);
    }
}

void rankLimitingGroups(HybridResult &result, const Thresholds &thresholds)
{
    // Positions in `result.groups`, not copies, so the flags below land on the stored records.
    QList<int> candidates;
    for (int i = 0; i < result.groups.size(); ++i) {
        const GroupResult &group = result.groups.at(i);
        if (group.rankingState == RankingState::Ranked && group.ratioToReference)
            candidates.append(i);
    }
    sortGroupsForRanking(candidates, result.groups, thresholds);

    result.limitingGroupIds.clear();
    // A fourth candidate keeps its Ranked state but gets no flag and no rank.
    const qsizetype count = std::min<qsizetype>(candidates.size(), 3);
    for (qsizetype rank = 0; rank < count; ++rank) {
        GroupResult &group = result.groups[candidates.at(rank)];
        group.limiting = true;
        group.limitingRank = qint32(rank + 1);
        result.limitingGroupIds.append(group.groupId);
    }
    result.rankingAvailable = count > 0 && result.eligibility == Eligibility::Eligible;

    // An empty ranking alone is no failure: if every group has a ratio of 1.0 and passes the
    // checks, the result stays eligible with no limiting group. Only when no group passed does the
    // eligibility change.
    if (result.eligibility == Eligibility::Eligible && count == 0) {
        const bool anyRankable = std::any_of(result.groups.cbegin(), result.groups.cend(), [](const GroupResult &g) {
            return g.rankingState == RankingState::Ranked
                || g.rankingState == RankingState::EligibleNotMateriallyLimiting;
        });
        if (!anyRankable)
            result.eligibility = Eligibility::UnknownNoEligibleGroups;
    }
    // Must follow the adjustment above, which may just have made the result ineligible.
    if (result.eligibility != Eligibility::Eligible) {
        result.rankingAvailable = false;
        result.limitingGroupIds.clear();
        for (GroupResult &group : result.groups) {
            group.limiting = false;
            group.limitingRank = 0;
            if (group.rankingState == RankingState::Ranked)
                group.rankingState = RankingState::IneligibleCoverage;
        }
    }
}

} // namespace AminoGen31
