#include "presentation/metricexplanations/AnalysisAttributionCapture.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>

namespace {

/** A line's part of the weighted digestibility mean; never negative. */
double termOf(const DigestibilitySourceEntry &source)
{
    return std::max(0.0, source.confidenceWeight) * std::max(0.0, source.adjustedDigestibility);
}

} // namespace

AnalysisAttributionSnapshot captureAnalysisAttributions(const RecipeCompositionInsight &insight)
{
    const CoreScoreTrace &trace = insight.scoreTrace;
    // Only the boilie core writes the digestibility record, so it marks a trace of a real scoring.
    if (!trace.digestibility)
        return AnalysisAttributionSnapshot();

    AnalysisAttributionSnapshot snapshot;
    snapshot.valid = true;

    snapshot.bindingIntelligence = trace.binding.bindingTerm;
    snapshot.structuralGroupMass = trace.binding.structureTerm;
    snapshot.eggSystemSupport = trace.binding.eggTerm;
    snapshot.liquidWeakening = trace.binding.liquidPenalty;

    snapshot.cohesionTerm = trace.hardness.cohesionTerm;
    snapshot.thermalSetTerm = trace.hardness.thermalTerm;
    snapshot.freshEggTerm = trace.hardness.eggTerm;
    snapshot.liquidSoftening = trace.hardness.liquidPenalty;

    snapshot.solubilityIntelligence = trace.solubility.weightedSum;
    snapshot.solubleGroupShare = trace.solubility.solubleSignal;
    snapshot.liquidPowderSoluble = trace.solubility.attractorTerm;

    snapshot.solubleComponent = trace.leakage.solubilityTerm;
    snapshot.matrixOpenness = trace.leakage.porosityTerm;
    snapshot.retention = trace.leakage.structurePenalty;
    snapshot.oilLoad = trace.leakage.oilPenalty;

    const DigestibilityTrace &digestibility = *trace.digestibility;
    snapshot.processingBonus = digestibility.meanAdjustment;
    // Each line's term of the weighted mean (its weight times its own digestibility), scaled so the shares
    // add up to the score. Weighing by mass alone would credit a line that carries no digestibility, such
    // as salt, with the digestibility of the others.
    double total = 0.0;
    for (const DigestibilitySourceEntry &source : digestibility.sources)
        total += termOf(source);
    snapshot.digestibilityRows.reserve(digestibility.sources.size());
    for (const DigestibilitySourceEntry &source : digestibility.sources) {
        const double share = total > 1e-12 ? termOf(source) / total * digestibility.digestibilityScore : 0.0;
        snapshot.digestibilityRows.append({source.key, share});
    }
    return snapshot;
}
