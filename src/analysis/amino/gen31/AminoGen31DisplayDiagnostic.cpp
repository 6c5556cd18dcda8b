/*
 * Compares the limiting groups of the current amino result with those of the experimental one and
 * gathers the outcome in one record for display. shadowDiagnostic copies the experimental header
 * values, decides whether that ranking may be shown, fills both limiting lists, derives a row per
 * group from them and collects the notes last. The order counts, since the rows, the shared and
 * one-sided lists and several notes all read the two limiting lists.
 */
#include "analysis/amino/gen31/AminoGen31DisplayDiagnostic.h"

#include "analysis/results/AminoLimitingResult.h"

#include <algorithm>

namespace AminoGen31 {

namespace {

bool isPairedGroup(int group)
{
    return group == kMethionineCystineGroup || group == kPhenylalanineTyrosineGroup;
}

// Any one of the three marks is enough, so a record whose fields disagree is still treated as
// partial.
bool isPartialPair(const GroupResult &group)
{
    return group.completeness == Completeness::PartialPair
        || group.rankingState == RankingState::IneligiblePartialPair || group.partialLowerBound;
}

// Searches by group index because a record's place in the list need not equal it. The pointer
// leads into `result` and must not outlive it.
const GroupResult *groupRecord(const HybridResult &result, int index)
{
    const auto it = std::find_if(result.groups.cbegin(), result.groups.cend(),
                                 [index](const GroupResult &g) { return g.groupIndex == index; });
    return it == result.groups.cend() ? nullptr : &*it;
}

/** 1-based position of `index` in `list`, the later one when it occurs twice; 0 when absent. */
qint32 rankIn(const QList<qint32> &list, int index)
{
    qint32 rank = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i) == index)
            rank = qint32(i + 1);
    }
    return rank;
}

} // namespace

DisplayGroupRow::DisplayGroupRow(int index) : groupIndex(index), groupId(essentialGroupIds(index)) {}

DisplayDiagnostic shadowDiagnostic(const AminoLimitingResult &current, const HybridResult &experimental)
{
    DisplayDiagnostic d;
    d.currentAvailable = current.valid;
    d.experimentalAvailable = !experimental.rejected;
    // 0 means both results are available, 1 only the experimental one, 2 only the current one, 3
    // neither.
    d.state = (experimental.rejected ? 2 : 0) + (d.currentAvailable ? 0 : 1);

    d.methodologyId = experimental.methodologyId;
    d.referencePatternId = experimental.referencePatternId;
    d.thresholdSetId = experimental.thresholdSetId;
    d.eligibility = experimental.eligibility;
    d.fingerprint = experimental.fingerprint;
    d.unknownRoleLineCount = experimental.unknownRoleLineCount;
    d.unknownRoleDryFraction01 = experimental.unknownRoleDryFraction01;
    d.unknownRoleLiquidVolume = experimental.unknownRoleLiquidVolume;
    d.proteinEquivalentResolvable = experimental.proteinEquivalentResolvable;
    d.unknownRoleMaterial = experimental.unknownRoleMaterial;
    d.unknownRoleRisk = experimental.unknownRoleRisk;
    const Eligibility eligibility = experimental.eligibility;
    d.unresolvedRolesMaterial =
        experimental.unknownRoleMaterial || eligibility == Eligibility::UnknownDueToUnresolvedNutritionalRoles;
    d.insufficientEvidence = eligibility == Eligibility::InsufficientEvidence;

    const bool hidden =
        !d.experimentalAvailable || eligibility != Eligibility::Eligible || !experimental.rankingAvailable;
    if (hidden) {
        // Hidden is wider than withheld. A recipe that is not applicable for low protein has its
        // ranking hidden but is not marked as withheld.
        d.experimentalWithheld = !d.experimentalAvailable || eligibility == Eligibility::InsufficientEvidence
            || eligibility == Eligibility::UnknownNoEligibleGroups
            || eligibility == Eligibility::UnknownDueToUnresolvedNutritionalRoles;
    }

    if (d.currentAvailable) {
        for (const LimitingAminoGroup &entry : current.limitingGroups) {
            int index = -1;
            // Names that match no group are dropped, so the ranks below count recognised groups
            // only.
            if (essentialGroupIndex(entry.name, &index))
                d.currentLimitingGroups.append(index);
        }
    }
    if (d.experimentalAvailable && !hidden) {
        for (const QString &id : experimental.limitingGroupIds) {
            int index = -1;
            if (!essentialGroupIndex(id, &index))
                continue;
            // Without a record for the group the id list is taken at its word; with one, the
            // record's own limiting flag must agree.
            const GroupResult *record = experimental.groups.isEmpty() ? nullptr : groupRecord(experimental, index);
            // A partial pair is a lower bound and never shown as limiting, whatever the id list says.
            if (!record || (!isPartialPair(*record) && record->limiting))
                d.experimentalLimitingGroups.append(index);
        }
    }

    bool rankDiffers = false;
    for (int i = 0; i < kGroupCount; ++i) {
        DisplayGroupRow row(i);
        row.currentRank = rankIn(d.currentLimitingGroups, i);
        row.experimentalRank = rankIn(d.experimentalLimitingGroups, i);
        row.inCurrent = row.currentRank > 0;
        row.inExperimental = row.experimentalRank > 0;
        // Ranks are positions in each full list. If the current list is A, B and the experimental
        // one only B, then B has ranks 2 and 1 and counts as differing.
        row.rankDiffers = row.inCurrent && row.inExperimental && row.currentRank != row.experimentalRank;
        row.currentOnly = row.inCurrent && !row.inExperimental;
        row.experimentalOnly = row.inExperimental && !row.inCurrent;
        if (row.inCurrent && row.inExperimental)
            d.sharedLimitingGroups.append(i);
        else if (row.inCurrent)
            d.currentOnlyGroups.append(i);
        else if (row.inExperimental)
            d.experimentalOnlyGroups.append(i);
        rankDiffers = rankDiffers || row.rankDiffers;

        // With a rejected result the evidence fields of the row keep their defaults.
        if (d.experimentalAvailable) {
            if (const GroupResult *g = groupRecord(experimental, i)) {
                row.eligible = g->eligible || g->rankingState == RankingState::Ranked
                    || g->rankingState == RankingState::EligibleNotMateriallyLimiting;
                // The record's flag alone is not enough: when the ranking is hidden the
                // experimental list is empty, and no row may appear as ranked.
                row.rankedLimiting = g->limiting && row.inExperimental;
                row.partialPair = isPartialPair(*g);
                row.unresolved = g->rankingState == RankingState::Unknown
                    || g->completeness == Completeness::Incomplete || g->completeness == Completeness::Unavailable;
                row.partialLowerBound = g->partialLowerBound;
                row.ratioToReference = g->ratioToReference;
                row.ratioBand = g->ratioBand;
                row.evidenceIndication = g->evidenceIndication;
                row.fullCoverage01 = g->fullCoverage01;
                row.directCoverage01 = g->directCoverage01;
                row.fallbackShare01 = g->fallbackShare01;
                row.comparableShare01 = g->comparableShare01;
            }
        }
        d.groupRows.append(row);
    }

    // These two notes are given in every case. The code below may append the same note for several
    // groups, and the repeats are removed at the end.
    QList<DisplayNote> notes = {DisplayNote::OnlyMaterialLimitations, DisplayNote::FallbackDisabled};
    if (d.experimentalAvailable) {
        if (experimental.comparableReferenceShare01 > 0.0)
            notes.append(DisplayNote::ComparableEstimatesExcluded);
        for (const GroupResult &g : experimental.groups) {
            const bool inCurrent = d.currentLimitingGroups.contains(g.groupIndex);
            const bool inExperimental = d.experimentalLimitingGroups.contains(g.groupIndex);
            if (g.comparableShare01 > 0.0)
                notes.append(DisplayNote::ComparableEstimatesExcluded);
            if (isPairedGroup(g.groupIndex) && isPartialPair(g) && inCurrent)
                notes.append(DisplayNote::PartialPairWithheld);
            // Explains why a group named by the current result is absent from the experimental
            // list; groups the current result does not name get no such note.
            if ((g.completeness == Completeness::Incomplete || g.completeness == Completeness::Unavailable)
                && inCurrent && !inExperimental)
                notes.append(DisplayNote::MissingValuesAreUnknown);
        }
        if (!experimental.unavailableGroupIds.isEmpty())
            notes.append(DisplayNote::UnresolvedGroupsNotRanked);
        switch (eligibility) {
        case Eligibility::Eligible:
            if (d.experimentalLimitingGroups.isEmpty())
                notes.append(DisplayNote::NoGroupMateriallyLimiting);
            break;
        case Eligibility::InsufficientEvidence:
        case Eligibility::UnknownNoEligibleGroups:
            notes.append(DisplayNote::InsufficientDirectEvidence);
            break;
        case Eligibility::NotApplicableLowProtein:
            notes.append(DisplayNote::NotApplicableLowProtein);
            break;
        case Eligibility::NotApplicableNoNutritionalProtein:
            notes.append(DisplayNote::NoNutritionalProteinBasis);
            break;
        case Eligibility::UnknownDueToUnresolvedNutritionalRoles:
            notes.append(DisplayNote::UnresolvedRolesWithheld);
            break;
        case Eligibility::Unknown:
            break;
        }
        // The tolerance keeps mere rounding differences from raising the note.
        if (d.currentAvailable && current.coverage > experimental.directEvidenceShare01 + kZeroTolerance)
            notes.append(DisplayNote::CoverageAboveDirectShare);
    }
    // Also reached when the experimental result is rejected; every current limiting group is then
    // one-sided and this note appears.
    if (!d.currentOnlyGroups.isEmpty())
        notes.append(DisplayNote::AuthoritativeOnlyGroup);
    if (!d.experimentalOnlyGroups.isEmpty())
        notes.append(DisplayNote::ExperimentalOnlyGroup);
    if (rankDiffers)
        notes.append(DisplayNote::OrderDiffers);

    // std::unique removes only neighbouring repeats, so the sort must come first. The enum's
    // numeric values thus set the order of the notes.
    std::sort(notes.begin(), notes.end(), [](DisplayNote a, DisplayNote b) { return qint32(a) < qint32(b); });
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    d.notes = notes;
    return d;
}

} // namespace AminoGen31
