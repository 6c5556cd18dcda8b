/*
 * Puts two recipes' hook-bait diagnoses side by side for display and for a spoken text. `build`
 * reduces each input to a side, compares the kinds and targets of the two, picks a note and lets
 * `sideLines` word each side for the accessible text. A side that is not applicable keeps its
 * place in the comparison as long as the other one is applicable.
 */
#include "analysis/hookbait/HookbaitComparePresentation.h"

#include "core/BaitType.h"

#include <array>
#include <cmath>
#include <utility>

QStringList hookbaitLimitationCodes(int flags)
{
    // The order of this table is the order of the codes returned. A set bit without a row here is
    // dropped silently, so a new limitation needs its own row.
    static const std::array<std::pair<int, const char *>, 7> codes = {{
        {HookbaitLimitationQualitativePrediction, "qualitative_prediction"},
        {HookbaitLimitationNoPhysicalForce, "no_physical_force"},
        {HookbaitLimitationNoHookWeightModel, "no_hook_weight_model"},
        {HookbaitLimitationNoDiameterPhysics, "no_diameter_physics"},
        {HookbaitLimitationSparsePhysicsMetadata, "sparse_physics_metadata"},
        {HookbaitLimitationHeuristicDominant, "heuristic_dominant"},
        {HookbaitLimitationNoCalibratedTarget, "no_calibrated_target"},
    }};
    QStringList result;
    for (const auto &[bit, code] : codes) {
        if (flags & bit)
            result << QString::fromLatin1(code);
    }
    return result;
}

HookbaitCompareSide HookbaitComparePresentationBuilder::side(const HookbaitSetupSnapshot &s,
                                                             const HookbaitPerformancePresentation &p)
{
    HookbaitCompareSide side;
    // The snapshot must be a hook bait with applicable physics and the presentation must be
    // applicable too. If one of these fails, the side keeps its default values and is labelled as
    // a boilie, whatever kind the snapshot names.
    if (!s.physicsApplicable || !s.isHookbait || p.applicable != 1) {
        side.typeLabel = baitTypeLabel(BaitType::Boilie);
        side.notApplicableLabel = tr("Not applicable");
        return side;
    }
    side.applicable = 1;
    side.baitKind = s.baitKind;
    side.buoyancyKnown = s.buoyancyKnown;
    side.buoyancy01 = s.buoyancy01;
    side.densityKnown = s.densityKnown;
    side.density01 = s.density01;
    side.physicsConfidence = s.physicsConfidence;
    side.explicitCount = s.explicitCount;
    side.estimatedCount = s.estimatedCount;
    side.missingCount = s.missingCount;
    side.relevantCount = s.relevantCount;
    side.typeLabel = p.typeLabel;
    side.liftLabel = p.liftClassLabel;
    side.confidenceLabel = p.confidenceLabel;
    side.targetShown = p.targetShown;
    side.buoyancyStatus = p.buoyancyStatus;
    side.targetSource = p.targetSource;
    side.targetCompatibility = p.targetCompatibility;
    side.limitationCodes = hookbaitLimitationCodes(s.limitationFlags);
    return side;
}

void HookbaitComparePresentationBuilder::sideLines(const QString &name, const HookbaitCompareSide &side,
                                                   QStringList &lines)
{
    // An inapplicable side gives this one line, as its other labels are not filled.
    if (side.applicable != 1) {
        lines << tr("%1: Not applicable").arg(name);
        return;
    }
    // Name and value go into a single `arg` call, so a "%2" inside a name is not taken for a
    // placeholder.
    lines << tr("%1 type %2").arg(name, side.typeLabel) << tr("%1 lift %2").arg(name, side.liftLabel);
    // Left out when unknown, so that the default 0.0 is not read out as a measured 0 percent. A
    // known 0.456 becomes "46 percent".
    if (side.buoyancyKnown)
        lines << tr("%1 buoyancy %2 percent").arg(name, QString::number(std::llround(side.buoyancy01 * 100.0)));
    lines << tr("%1 physics confidence %2").arg(name, side.confidenceLabel);
    if (side.targetShown)
        lines << tr("%1 target %2").arg(name, side.targetCompatibility);
}

HookbaitComparePresentation HookbaitComparePresentationBuilder::build(const HookbaitCompareInput &a,
                                                                      const HookbaitCompareInput &b)
{
    HookbaitComparePresentation result;
    const HookbaitCompareSide sideA = side(a.snapshot, a.presentation);
    const HookbaitCompareSide sideB = side(b.snapshot, b.presentation);
    const bool applicableA = sideA.applicable == 1;
    const bool applicableB = sideB.applicable == 1;
    // With no applicable side the default result goes back: `applicable` is 0, both sides are
    // blank and there is no text, so the "Not applicable" labels made above are not passed on.
    if (!applicableA && !applicableB)
        return result;
    result.sideA = sideA;
    result.sideB = sideB;

    result.applicable = 1;
    // Both sides must be applicable before their kinds count, because an inapplicable side has the
    // default kind 0 rather than its real one.
    result.sameType = applicableA && applicableB && result.sideA.baitKind == result.sideB.baitKind;
    result.bothTargets = result.sameType && result.sideA.targetShown && result.sideB.targetShown;
    // Two applicable sides of different kinds get the first note, and two of the same kind with a
    // target missing get the second. A pop-up against a boilie gets none, as only one side is
    // applicable, nor do two sides that both show a target.
    if (applicableA && applicableB && !result.sameType) {
        result.note = tr("Popup and Wafter targets describe different intended behavior, so their target statuses "
                         "are shown separately rather than ranked against each other. Current values, confidence "
                         "and evidence remain available.");
    } else if (result.sameType && !result.bothTargets) {
        result.note = tr("Target compatibility is shown per recipe where an accepted target exists.");
    }

    QStringList lines{tr("Hookbait comparison")};
    sideLines(QStringLiteral("A"), result.sideA, lines);
    sideLines(QStringLiteral("B"), result.sideB, lines);
    if (!result.note.isEmpty())
        lines << result.note;
    // The parts are joined as sentences, for example "Hookbait comparison. A: Not applicable. B
    // type ...", with the note last when there is one.
    result.accessibleText = lines.join(QStringLiteral(". "));
    return result;
}
