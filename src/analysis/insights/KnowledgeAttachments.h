#pragma once

#include "analysis/insights/AdviceStage.h"

#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"

struct Recipe;

/*
 * The results of the knowledge engines that every insight carries: the
 * documented-relationship evaluation, the functional-systems analysis and the
 * explainability report. The relationship database and the functional-system
 * registry are process-wide; their first load goes through their own guarded
 * load, so analyses on several threads load each once and read either the
 * empty or the complete content. Runs on the analysing thread.
 */
namespace RecipeInsightsService {


/**
 * Whether the boilie core attaches the knowledge results: forced, or neither
 * skipped by the options nor inside a recommendation simulation.
 */
bool knowledgeAttachmentsRun(const InsightConfig &config);

/**
 * The functional-systems input of `insight`: its eleven scores as they are
 * (the buoyancy score as air content), the recipe's bait type, a copy of the
 * relationship evaluation, the first eight non-blank names of the ingredient
 * shares as stored, no shelf-life estimate and limited preservation metadata.
 */
FunctionalSystemAnalysisInput functionalSystemInput(const Recipe &recipe, const RecipeCompositionInsight &insight);

/**
 * The functional-systems analysis of `insight` with the registry's active
 * systems and rules, loading the registry first when needed (a failed load
 * leaves it empty, so no system is covered). The insight is not changed.
 */
FunctionalSystemSnapshot analyzeFunctionalSystems(const Recipe &recipe, const RecipeCompositionInsight &insight);

/**
 * The explainability request of `insight`: recipe name, bait type, the insight
 * and the recipe's reference-profile id; the profile counts as usable when the
 * selection holds one and its trimmed id is not blank. `insight` must outlive
 * the request.
 */
RecipeExplainabilityInput explainabilityInput(const Recipe &recipe, const RecipeCompositionInsight &insight);

/**
 * Fills what `insight` lacks: the functional systems when it holds no system
 * result, then the explainability report when its summary is blank and it has
 * no statement (composed after the systems, so it sees them).
 */
void attachExplainability(RecipeCompositionInsight &insight, const Recipe &recipe);

/**
 * The boilie core's attachments after scoring: the relationship evaluation of
 * the recipe's trimmed ingredient ids (the database loaded once with the ids
 * of the options' catalog), the functional systems and the explainability
 * report. The caller checks `knowledgeAttachmentsRun` first.
 */
void attachKnowledgeResults(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config);

} // namespace RecipeInsightsService
