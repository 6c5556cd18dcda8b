// The objective evidence of an optimizer result. Declared with DecisionEvidence,
// defined here beside the result record it fills.

#include "analysis/nutrition/DryNutrition.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"

// Fills the objective fields of a result from how well the recipe's nutrient data covers what the
// profile requires, not from how good the values are. The coverage of the required properties is
// reduced to one state, and that state's eligibility files the objective as evaluated or
// unevaluated, picks the notes and can withdraw `canApply`. `message`, `canApply` and
// `hasCandidate` should be set before the call, since this code extends, clears or reads them. The
// same verdict is logged as a decision at the end.
void DecisionEvidence::evaluateObjectives(OptimizationResult &result, OptimizationProfile profile, const Recipe &recipe,
                                          const QList<InventoryIngredientRow> &inventoryRows,
                                          const QList<Ingredient> *catalog)
{
    // The reset comes before the early return, so with profile None a reused result ends as
    // Unavailable with empty lists instead of keeping the verdict of an earlier call.
    result.objectiveEvaluationState = CoverageState::Unavailable;
    result.objectiveEvaluations.clear();
    result.evaluatedObjectives.clear();
    result.unevaluatedObjectives.clear();
    if (profile == OptimizationProfile::None)
        return;

    const DryNutritionResult nutrition = RecipeMath::computeDryNutrition(recipe, inventoryRows, catalog, 55.0,
                                                                         NutritionBasis::AsMixed, 0.0);
    const QString objectiveId = objectiveRuleId(profile);
    QStringList ids;
    QList<NutrientCoverage> coverages;
    for (const RequiredProperty &property : requiredPropertiesFor(objectiveId)) {
        ids.append(property.id);
        // `ids` and `coverages` grow in step, so index i in both lists means the same property;
        // append to both or to neither.
        coverages.append(propertyCoverage(property.id, nutrition));
    }
    const EvidenceCoverage coverage = fromPropertyAvailability(ids, coverages, false, false);
    const DecisionEligibility eligibility = eligibilityForState(coverage.state);
    const bool evaluable = eligibility != DecisionEligibility::NotEvaluable;

    result.objectiveEvaluations.append(ObjectiveEvidence{objectiveId, coverage, evaluable});
    result.objectiveEvaluationState = coverage.state;
    (evaluable ? result.evaluatedObjectives : result.unevaluatedObjectives).append(objectiveId);

    const QString evaluatedLine = tr("Evaluated objectives") + QStringLiteral(": ") + objectiveId;
    if (!evaluable) {
        const QString notice = tr("Some objectives could not be evaluated");
        // The test keeps the notice from appearing twice in the message when the result already
        // carries it.
        if (!result.message.contains(notice))
            result.message = result.message.isEmpty() ? notice : result.message + QLatin1Char(' ') + notice;
        result.evidenceNotes << tr("Unevaluated objectives") + QStringLiteral(": ") + objectiveId
                             << unavailableText() << missingNotZeroText();
        // A high-protein result computed without protein data must not be applied.
        if (profile == OptimizationProfile::HighProtein)
            result.canApply = false;
    } else if (coverage.state == CoverageState::Partial) {
        result.evidenceNotes << partialDataText() << evaluatedLine << missingNotZeroText();
    } else {
        result.evidenceNotes << evaluatedLine;
    }

    DecisionEvidence evidence;
    evidence.decisionId = objectiveId;
    evidence.ruleId = objectiveId;
    evidence.requiredProperties = ids;
    evidence.eligibility = eligibility;
    evidence.coverage = coverage;
    // An evaluable objective without a candidate is neither generated nor suppressed; suppression
    // follows from the evidence alone.
    evidence.generated = evaluable && result.hasCandidate;
    evidence.suppressed = !evaluable;
    evidence.reason = evaluable ? QString() : QStringLiteral("objective_not_evaluable");
    logDiagnostics(evidence);
}
