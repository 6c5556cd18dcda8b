/*
 * Builds up to four translated sentences that explain a hook bait's scores, in a fixed order: the
 * comparison of the two dimensions, the strongest mechanical group, the biological groups, then
 * the release evidence. Each block runs only when its inputs are given, and the order is also the
 * priority, since release sentences are added only while there is room. Group names come from a
 * table of translatable labels, and an id missing from it drops the sentence that would name it.
 * The inputs are only read, so calls do not affect each other.
 */
#include "presentation/hookbait/HookbaitWhyResultSummary.h"

#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitReleaseEvidence.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Exists for its tr(): the class name is the translation context, so it must match the context
// string in the QT_TRANSLATE_NOOP entries below.
class HookbaitWhyResultSummary
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitWhyResultSummary)
};

// Two dimensions closer than this read as balanced.
constexpr double kMaterialDifferencePoints = 8.0;
// Release and retention differing by more than this get a sentence.
constexpr double kReleaseRetentionMargin = 0.15;
constexpr int kMaxSentences = 4;

// Returns a pointer into the dimension's own list, or null when it has no groups. The comparisons
// are strict, so of equal groups the first one wins; with a single group the largest and the
// smallest are the same.
const HookbaitGroupContribution *extremeGroup(const HookbaitPerformanceDimension &dimension, bool largest)
{
    const HookbaitGroupContribution *found = nullptr;
    for (const HookbaitGroupContribution &group : dimension.contributions) {
        if (!found || (largest ? group.contributionPoints > found->contributionPoints
                               : group.contributionPoints < found->contributionPoints))
            found = &group;
    }
    return found;
}

bool isLowRelease(ReleaseEvidenceLevel level)
{
    return level == ReleaseEvidenceLevel::VeryLow || level == ReleaseEvidenceLevel::Low;
}

} // namespace

QString whyResultGroupLabel(const QString &groupId)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation happens in tr(row[1])
    // on each call, so it follows the translator installed at that time.
    static constexpr const char *kLabels[][2] = {
        {"physics_suitability", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Physics suitability")},
        {"structural_matrix", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Structural matrix")},
        {"retention_breakdown_control",
         QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Retention and breakdown control")},
        {"release_compatibility", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Release compatibility")},
        {"soluble_biological_signal", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Soluble biological signal")},
        {"natural_attraction", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Natural attraction")},
        {"nutritional_amino_quality",
         QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Nutritional and amino quality")},
        {"release_availability", QT_TRANSLATE_NOOP("HookbaitWhyResultSummary", "Release availability")},
    };
    for (const auto &row : kLabels) {
        if (groupId == QLatin1String(row[0]))
            return HookbaitWhyResultSummary::tr(row[1]);
    }
    return QString();
}

HookbaitTargetStatus solubleReleaseTargetStatus(const HookbaitTargetProfileResult &result)
{
    // An unavailable entry does not end the search, so a later available one with the same id is
    // used.
    for (const HookbaitTargetResult &target : result.targets) {
        if (target.id == QLatin1String("soluble_release_potential") && target.available)
            return target.status;
    }
    return HookbaitTargetStatus::Unavailable;
}

QStringList buildHookbaitWhyResultSummary(const HookbaitWhyResultInputs &inputs)
{
    QStringList sentences;
    // Release evidence or targets alone give no summary.
    if (!inputs.mechanical && !inputs.biological)
        return sentences;

    if (inputs.mechanical && inputs.biological) {
        const double difference = inputs.mechanical->score100 - inputs.biological->score100;
        // The limit itself counts as material: 70 against 62 reads as stronger, 70 against 63 as
        // balanced.
        if (difference >= kMaterialDifferencePoints)
            sentences << HookbaitWhyResultSummary::tr(
                "Mechanical performance is materially stronger than biological performance for this formulation.");
        else if (difference <= -kMaterialDifferencePoints)
            sentences << HookbaitWhyResultSummary::tr(
                "Biological performance is materially stronger than mechanical performance for this formulation.");
        else
            sentences << HookbaitWhyResultSummary::tr(
                "Mechanical and biological performance are relatively balanced for this formulation.");
    }

    if (inputs.mechanical) {
        if (const HookbaitGroupContribution *strongest = extremeGroup(*inputs.mechanical, true)) {
            const QString label = whyResultGroupLabel(strongest->groupId);
            if (!label.isEmpty())
                sentences << HookbaitWhyResultSummary::tr("%1 is the strongest mechanical contribution group.")
                                 .arg(label);
        }
    }

    if (inputs.biological) {
        if (const HookbaitGroupContribution *weakest = extremeGroup(*inputs.biological, false)) {
            const QString label = whyResultGroupLabel(weakest->groupId);
            const QString &id = weakest->groupId;
            // The id filter passes the soluble, natural attraction and release groups; when
            // nutritional quality is the weakest, no limiting sentence is added.
            if (!label.isEmpty()
                && (id.contains(QLatin1String("release")) || id.contains(QLatin1String("soluble"))
                    || id.contains(QLatin1String("attraction"))))
                sentences << HookbaitWhyResultSummary::tr("%1 is a limiting biological contribution area.")
                                 .arg(label);
        }
        const HookbaitGroupContribution *strongest = extremeGroup(*inputs.biological, true);
        if (strongest && strongest->groupId == QLatin1String("nutritional_amino_quality"))
            sentences << HookbaitWhyResultSummary::tr(
                "Nutritional and amino quality remains comparatively strong on the biological side.");
    }

    if (const HookbaitReleaseEvidence *release = inputs.releaseEvidence) {
        const double soluble = release->solubleReleasePotential01;
        // With both dimensions given, the blocks above can already fill all four places, and the
        // release sentences are then left out. A non-finite or negative potential counts as not
        // given.
        if (std::isfinite(soluble) && soluble >= 0.0 && sentences.size() < kMaxSentences) {
            const double retention = release->structuralRetentionEvidence01;
            // Retention 0.60 against release 0.40 clears the 0.55 needed and gets a sentence; 0.50
            // against 0.40 gets none.
            if (retention > soluble + kReleaseRetentionMargin)
                sentences << HookbaitWhyResultSummary::tr(
                    "Structural retention evidence is stronger than soluble release potential.");
            else if (soluble > retention + kReleaseRetentionMargin)
                sentences << HookbaitWhyResultSummary::tr(
                    "Soluble release potential exceeds structural retention evidence.");
        }
        // Room is checked again because the block above may have taken the last place. This
        // sentence rests on the release level and both target statuses, not on the numeric
        // potential, so it can appear when that was skipped.
        if (sentences.size() < kMaxSentences && inputs.balancedTarget && inputs.hnvTarget
            && isLowRelease(release->solubleReleaseLevel)
            && solubleReleaseTargetStatus(*inputs.balancedTarget) == HookbaitTargetStatus::WithinTarget
            && solubleReleaseTargetStatus(*inputs.hnvTarget) == HookbaitTargetStatus::WithinTarget)
            sentences << HookbaitWhyResultSummary::tr(
                "Release is low on the absolute scale but remains within Balanced and HNV target ranges.");
    }

    sentences = sentences.mid(0, kMaxSentences);
    QStringList result;
    // Drops blank and repeated sentences while keeping the order of the rest.
    for (const QString &sentence : std::as_const(sentences)) {
        if (!sentence.trimmed().isEmpty() && !result.contains(sentence))
            result << sentence;
    }
    return result;
}
