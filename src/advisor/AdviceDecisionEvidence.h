#pragma once

#include "core/AnalyticalCoverage.h"

#include <QString>

struct RecipeCompositionInsight;
struct RecipeImprovementAdvice;

/** How far the analysis backs property `name`: protein, fat, fiber and amino from the insight; any other is complete. */
NutrientCoverage insightPropertyCoverage(const QString &name, const RecipeCompositionInsight &insight);

/*
 * The data behind each advice item. An item whose rule needs data the recipe
 * lacks becomes an evaluation note instead; one on partial data says so.
 */
namespace RecipeImprovementAdvisor {

/**
 * Records the evidence of every item's required properties; items on
 * unavailable data move to the notes as "Required data is unavailable",
 * items on partial data get "Recommendation based on partial data" in their
 * reason once. Item order is kept.
 */
void applyDecisionEvidence(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight);

/**
 * Appends the low-protein note when the finished protein coverage is
 * unavailable and no low-protein note exists yet.
 */
void addProteinUnavailableNote(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight);

} // namespace RecipeImprovementAdvisor
