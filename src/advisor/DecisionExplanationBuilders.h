#pragma once

#include "analysis/decisions/OptimizerDecisionExplanation.h"

struct OptimizationResult;
struct Recipe;
struct RecipeImprovementItem;

/*
 * The two builders of the decision explanation and the recipe and name rules
 * they share with the advisor. Each builder runs at most one whole-recipe
 * analysis and keeps its finished report in the explanation cache.
 */
namespace OptimizerDecisionExplanation {

/**
 * Why the optimizer proposed its candidate, with a whole-recipe re-analysis of
 * the optimized recipe. Runs on the optimizer's worker thread.
 */
OptimizerDecisionExplanationReport explainOptimizationCandidate(const OptimizationResult &result,
                                                                const DecisionExplanationContext &context);

/**
 * Why the advisor proposed a recommendation, with a simulation of the change
 * where the action can be tried on the recipe. Runs on the GUI thread.
 */
OptimizerDecisionExplanationReport explainRecipeImprovement(const RecipeImprovementItem &item,
                                                            const DecisionExplanationContext &context);

/** The metric a recommendation is about: its explicit key, else one found in its texts. */
QString metricKeyForItem(const RecipeImprovementItem &item);

/** Grams of a recommendation's change; 0 when none can be read. */
double recommendationAmountGrams(const RecipeImprovementItem &item);

/** The dry line that takes up grams a reduction frees. */
QString defaultDryDonor(const Recipe &recipe);

/** Adds grams to the matching line, or appends a dry line; false for grams ≤ 1e-9 or no key. */
bool addGramsToLine(Recipe &recipe, const QString &id, const QString &name, double grams);

/** Moves grams from the source dry line to the target dry line (appended when missing). */
bool moveGramsBetweenDryLines(Recipe &recipe, const QString &source, double grams, const QString &targetId);

bool isEggAlbuminName(const QString &text);
bool isCaseinName(const QString &text);
bool isCaseinateName(const QString &text);

/** Why egg albumin is proposed next to casein proteins. */
QString eggAlbuminNote();

/** The egg albumin note when the recommendation is about egg albumin in that role; else empty. */
QString eggAlbuminNoteForItem(const RecipeImprovementItem &item);

} // namespace OptimizerDecisionExplanation
