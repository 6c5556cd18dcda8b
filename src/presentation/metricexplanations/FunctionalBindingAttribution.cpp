/*
 * Copies an insight's dough structure assessment into the flat profile that the effect cells read,
 * keeping the order of its contributions. An assessment that was not evaluated gives the default
 * profile, whose `present` stays false, so `collectMechanismTotals` adds nothing from it.
 */
#include "presentation/metricexplanations/FunctionalBindingAttribution.h"

#include "analysis/results/RecipeCompositionInsight.h"

namespace MetricExplanation {

FunctionalBindingAttributionProfile bindingAttributionProfile(const RecipeCompositionInsight &insight)
{
    FunctionalBindingAttributionProfile profile;
    const DoughStructureAssessment &dough = insight.doughStructure;
    if (!dough.evaluated)
        return profile;
    profile.present = true;
    profile.doughCohesionRaw = dough.cohesionRaw;
    profile.doughCohesion01 = dough.cohesion01;
    profile.attributions.reserve(dough.contributions.size());
    for (const DoughStructureContribution &c : dough.contributions)
        profile.attributions.append({c.id, c.name, doughWord(c.kind), c.contribution, c.mechanism});
    return profile;
}

} // namespace MetricExplanation
