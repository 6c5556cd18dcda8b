#pragma once

#include "advisor/AdviceTargetMatching.h"
#include "advisor/RecommendationSimulation.h"

#include <QList>

struct RecipeImprovementItem;

/*
 * Why each tested candidate of a rule was or was not chosen. Builders replace
 * the item's `candidateDecisions`, one entry per tested candidate in list order.
 */
namespace RecipeImprovementAdvisor {

/**
 * Decisions for targets without trials; the chosen index is clamped into the
 * list (a negative index picks the first). An empty list leaves no entries.
 */
void buildTargetDecisions(RecipeImprovementItem &item, const QList<AdviceTarget> &targets, int chosenIndex);

/**
 * Decisions for binder candidates with their dose-search trials; the chosen
 * candidate is the search's `bestIndex` (−1: none chosen).
 */
void buildBindingCandidateDecisions(RecipeImprovementItem &item, const QList<AdviceTarget> &candidates,
                                    const BindingCandidateSearchResult &search);

} // namespace RecipeImprovementAdvisor

/** True when the normalised key and display name of the target mention krill. */
bool mentionsKrill(const AdviceTarget &target);

/** Krill-free targets first, then by score, highest first; ties keep their order. */
void orderKrillLast(QList<AdviceTarget> &targets);
