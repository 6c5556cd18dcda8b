/*
 * Copies what the diagnosis rules need out of a composition insight into a plain value. The amino,
 * digestibility and dough parts are each copied only when their source shows that a result exists;
 * otherwise the defaults stay in place and read as unknown.
 */
#include "presentation/diagnosis/DiagnosisAnalysis.h"

#include "analysis/results/RecipeCompositionInsight.h"

DiagnosisAnalysis diagnosisAnalysisOf(const RecipeCompositionInsight &insight)
{
    DiagnosisAnalysis a;
    a.warnings = insight.warnings;
    a.conflicts = insight.ingredientConflicts;
    a.usagePurposeWarnings = insight.usagePurposeWarnings;
    a.finishedProblems = insight.finishedBaitProblemKeys;
    a.finishedProblemTexts = insight.finishedBaitProblemTexts;
    a.finishedYield = insight.finishedYieldFactor;
    a.dryingLossGPerKg = insight.dryingLossPerKgDry;
    a.finishedMoisturePct = insight.finishedMoisturePct;
    a.moistureSources = insight.finishedWaterSources;

    const AminoLimitingResult &amino = insight.aminoLimiting;
    a.aminoValid = amino.valid;
    if (amino.valid) {
        a.aminoCoverage = amino.coverage;
        a.aminoConfidence = amino.avgConfidence;
        a.aminoNote = amino.confidenceLabel;
        a.aminoContributorDetailLimited = amino.breakdownLimited;
        a.aminoWarnings = amino.warnings;
    }

    // A blank confidence text is the sign that there is no result, so the number beside it is not
    // taken over and stays NaN.
    if (!insight.digestibilityConfidenceText.trimmed().isEmpty()) {
        a.digestibilityLedgerConfidence01 = insight.digestibilityConfidence;
        a.digestibilityConfidenceBand = insight.digestibilityConfidenceText;
    }

    const DoughStructureAssessment &dough = insight.doughStructure;
    a.bindingProfile.valid = dough.evaluated;
    if (dough.evaluated) {
        a.bindingProfile.thermalSetTotal = dough.thermalSetRaw;
        a.bindingProfile.freshEggStructuralSignal = dough.freshEggEffect;
        a.bindingProfile.functionalCoverage01 = dough.confidence;
        a.bindingProfile.contributions.reserve(dough.contributions.size());
        // Only the band is carried over, as its enum number, so those numbers must agree with the
        // evidence classes 3 to 0.
        for (const DoughStructureContribution &c : dough.contributions)
            a.bindingProfile.contributions.append(DiagnosisBindingContribution{int(c.confidenceBand)});
    }
    return a;
}
