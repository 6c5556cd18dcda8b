/*
 * Decides whether a recipe has enough evidence for a biological comparison and, if so, copies its
 * group scores into a snapshot with a fingerprint. The checks run from applicability over evidence
 * to grading, and each early return leaves the scores at 0 and the fingerprint empty. No state is
 * kept between calls.
 */
#include "HookbaitBiologicalSnapshot.h"

#include "analysis/hookbait/HookbaitEvidenceGroups.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitRecordKind.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QStringList>

QString hookbaitBiologicalSnapshotFingerprint(const HookbaitBiologicalGroupScores &scores, int availability,
                                              double confidence)
{
    // The methodology id is written out here and not read from the snapshot, so a change of
    // `methodologyId` has to be made in both places. The order of the parts is part of the hash.
    QStringList parts{QStringLiteral("hookbait_dual_performance_4.10d.1")};
    for (double value : {scores.solubleBiologicalSignal01, scores.naturalAttraction01,
                         scores.nutritionalAminoQuality01, scores.releaseAvailability01, scores.freeAminoSignal01,
                         scores.hydrolysateSignal01, scores.yeastNucleotideSignal01, scores.solubleFoodSignal01})
        parts.append(hookbaitFixed(value, 8));
    parts.append(hookbaitFixed(confidence, 6));
    parts.append(QString::number(availability));
    return hookbaitFingerprint(parts.join(QLatin1Char('|')));
}

HookbaitBiologicalSnapshot buildHookbaitBiologicalSnapshot(const HookbaitBiologicalSnapshotInput &input)
{
    HookbaitBiologicalSnapshot snapshot;
    if (!isHookbaitRecordApplicable(input.baitKind, input.boilieAuditEnabled))
        return snapshot;
    const HookbaitReleaseEvidence fallbackRelease;
    const HookbaitReleaseEvidence &release = input.releaseEvidence ? *input.releaseEvidence : fallbackRelease;
    // Set before the evidence check, so a snapshot without enough evidence still reports the
    // confidence it was refused with.
    snapshot.confidence = input.recipeConfidence ? *input.recipeConfidence : 0.0;
    const bool hasAmino = input.insight && input.insight->aminoLimiting.valid;
    const bool hasProtein = input.insight && input.insight->finishedProteinPct > 0.0;
    const double c = snapshot.confidence;
    // Amino or protein data suffices here. The test is the negation of what must hold, so a NaN
    // confidence, which fails `>=`, also ends as insufficient evidence.
    if (!(release.evaluated && input.recipeConfidence && c >= 0.42 && (hasAmino || hasProtein))) {
        snapshot.availability = HookbaitAvailability::InsufficientEvidence;
        snapshot.issues.append({QStringLiteral("snapshot_insufficient_evidence"), 2,
                                QStringLiteral("biological_snapshot_unavailable"), QString(), {}});
        return snapshot;
    }
    // Full availability needs both kinds of data: a confidence of 0.60 with protein only is still
    // confidence-limited, while 0.55 with both is available.
    snapshot.availability = c >= 0.55 && hasAmino && hasProtein ? HookbaitAvailability::Available
                                                                : HookbaitAvailability::ConfidenceLimited;
    // The null means no amino override, whatever the GEN 3.1 switch says, so the amino score here
    // can differ from that of the dual performance model.
    HookbaitBiologicalGroupScores groups = computeHookbaitBiologicalGroups(release, input.insight, nullptr);
    snapshot.solubleBiologicalSignal01 = groups.solubleBiologicalSignal01;
    snapshot.naturalAttraction01 = groups.naturalAttraction01;
    snapshot.nutritionalAminoQuality01 = groups.nutritionalAminoQuality01;
    snapshot.releaseAvailability01 = groups.releaseAvailability01;
    snapshot.freeAminoSignal01 = groups.freeAminoSignal01;
    snapshot.hydrolysateSignal01 = groups.hydrolysateSignal01;
    snapshot.yeastNucleotideSignal01 = groups.yeastNucleotideSignal01;
    snapshot.solubleFoodSignal01 = groups.solubleFoodSignal01;
    snapshot.evidence = std::move(groups.evidence);
    // Moving the evidence out beforehand does no harm, because the fingerprint reads only the
    // scores of `groups`.
    snapshot.fingerprint = hookbaitBiologicalSnapshotFingerprint(groups, int(snapshot.availability), c);
    return snapshot;
}
