/*
 * Feeds the scores of an insight through three knowledge engines and stores their results back in
 * it. The order is fixed: the relationship evidence goes into the functional-systems input, and
 * the explainability composer receives the insight with both in place. One entry point recomputes
 * all three results, the other fills only missing systems and a missing report. The relationship
 * database and the system registry are shared by the whole process, and each is loaded here
 * through its own once-flag.
 */
#include "analysis/insights/KnowledgeAttachments.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/RelationshipRecipeInput.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QSet>

#include <mutex>

namespace {


constexpr int kMajorIngredientLimit = 8;

// Both parts must be absent: a report with statements but a blank summary is kept.
bool explainabilityMissing(const RecipeExplainabilityReport &report)
{
    return report.executiveSummary.trimmed().isEmpty() && report.statements.isEmpty();
}

// A null catalog gives an empty set. Ids are trimmed and blank ones left out, so the set never
// holds an empty id.
QSet<QString> knownIngredientIds(const IngredientCatalog *catalog)
{
    QSet<QString> ids;
    if (!catalog)
        return ids;
    ids.reserve(catalog->size());
    for (const Ingredient &ingredient : *catalog) {
        const QString id = ingredient.id.trimmed();
        if (!id.isEmpty())
            ids.insert(id);
    }
    return ids;
}

} // namespace

namespace RecipeInsightsService {

bool knowledgeAttachmentsRun(const InsightConfig &config)
{
    // Forcing wins over both the skip option and a running simulation.
    return config.forcePostScore || (!config.skipPostScore && !::recommendationSimulationActive());
}

FunctionalSystemAnalysisInput functionalSystemInput(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    FunctionalSystemAnalysisInput input;
    input.bindingScore = insight.bindingScore;
    input.solubilityScore = insight.solubilityScore;
    input.digestibilityScore = insight.digestibilityScore;
    input.oilScore = insight.oilScore;
    input.leakageScore = insight.leakageScore;
    input.porosityScore = insight.porosityScore;
    input.structureScore = insight.structureScore;
    input.attractionScore = insight.attractionScore;
    input.airContentScore = insight.buoyancyScore;
    input.finishedProteinCoverage01 = insight.finishedProteinCoverage01;
    input.finishedFatCoverage01 = insight.finishedFatCoverage01;
    input.baitType = recipe.baitType;
    input.hasBaitType = true;
    // The evidence is taken as it stands, so the relationship evaluation must be stored in the
    // insight before this input is built.
    input.relationships = insight.interactionEvidence;
    input.contributionNames.reserve(kMajorIngredientLimit);
    for (const InsightShare &share : insight.ingredientShares) {
        // The limit counts collected names, so blank ones use up no place. Names are taken in list
        // order, which means the first eight are the largest shares only when the shares were
        // sorted beforehand.
        if (input.contributionNames.size() >= kMajorIngredientLimit)
            break;
        if (!share.first.trimmed().isEmpty())
            input.contributionNames.append(share.first);
    }
    input.shelfLifeEstimate = false;
    input.preservationMetadataLimited = true;
    return input;
}

FunctionalSystemSnapshot analyzeFunctionalSystems(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    // One attempt per process: a failed load leaves the registry empty (no
    // system covered) and must not send every later analysis to the disk.
    static std::once_flag attempt;
    // Threads that find the registry unloaded wait here for a running attempt to end before they
    // read its systems and rules.
    if (!registry.loaded())
        std::call_once(attempt, [&registry] { (void)registry.ensureLoaded(); });
    return FunctionalSystemAnalyzer::analyze(functionalSystemInput(recipe, insight), registry.activeSystems(),
                                             registry.activeRules());
}

RecipeExplainabilityInput explainabilityInput(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    const ReferenceProfileSelection &selection = recipe.referenceProfileSelection;
    RecipeExplainabilityInput input;
    input.recipeName = recipe.name;
    input.baitType = recipe.baitType;
    input.insight = &insight;
    input.assignedReferenceProfileId = selection.profileId;
    input.referenceProfileUsable = selection.hasSelection() && !selection.profileId.trimmed().isEmpty();
    return input;
}

void attachExplainability(RecipeCompositionInsight &insight, const Recipe &recipe)
{
    // The test looks only at whether the list is empty, so an earlier analysis that gave no
    // systems is run again. The report is checked separately: an existing one stays even when the
    // systems have just been filled in.
    if (insight.functionalSystems.systems.isEmpty())
        insight.functionalSystems = analyzeFunctionalSystems(recipe, insight);
    if (explainabilityMissing(insight.explainabilityReport))
        insight.explainabilityReport = RecipeExplainability::compose(explainabilityInput(recipe, insight));
}

void attachKnowledgeResults(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config)
{
    IngredientRelationshipDatabase &relationships = IngredientRelationshipDatabase::instance();
    // The known ids take a catalog pass, so they are gathered only for the
    // first load. One attempt per process: the others wait for it and then read
    // the complete database, and a missing file is not looked for on every edit.
    static std::once_flag attempt;
    // Only the catalog of the call that performs the load supplies the known ids; a later call
    // with another catalog does not load again from here.
    if (!relationships.isLoaded())
        std::call_once(attempt, [&relationships, &config] {
            (void)relationships.ensureLoaded(knownIngredientIds(config.catalog));
        });
    // This must come first, because the functional-systems input copies the evidence from the
    // insight.
    insight.interactionEvidence = IngredientRelationshipEvaluator::evaluateRecipe(
        RelationshipRecipeInput::fromRecipe(recipe), relationships.activeRelationships());
    // Systems and report are replaced even when the insight already holds some, so they match the
    // evidence just evaluated.
    insight.functionalSystems = analyzeFunctionalSystems(recipe, insight);
    insight.explainabilityReport = RecipeExplainability::compose(explainabilityInput(recipe, insight));
}

} // namespace RecipeInsightsService
