#pragma once

#include <QList>
#include <QString>

struct InsightConfig;
struct Recipe;
struct RecipeLine;
struct Ingredient;

/** Preservation agents of a recipe, summed over its lines, per kilogram of dry mix. */
struct PreservationSignals
{
    /** Propylene glycol, ml. */
    double pgMl = 0.0;
    /** Sorbate preservative, g. */
    double sorbateG = 0.0;
    /** Salt of lines up to 12 g that are neither epsom nor himalayan salt, g. */
    double saltG = 0.0;
};

/*
 * The performance copy: preservation agents keep a bait longer but would pull
 * its quality and performance scores down, so with the option set those
 * scores come from a copy of the recipe without them, whose liquid is made up
 * with eggs or water.
 */
namespace RecipeInsightsService {

/** The preservation signals of `recipe`, lines classified with `catalog` (may be null). */
PreservationSignals shelfSignalsForCacheKey(const Recipe &recipe, const QList<Ingredient> *catalog);

/**
 * Whether `line` leaves the performance copy: a preservation agent, propylene
 * glycol, potassium sorbate, or salt up to 12 g beside propylene glycol or
 * sorbate above 0.1 (epsom and himalayan salt never).
 */
bool isPreservationLine(const RecipeLine &line, const PreservationSignals &agents);

/**
 * `recipe` without its preservation lines; the propylene glycol's volume comes
 * back as whole eggs while the recipe has fewer than 8 per kilogram (at most
 * 40 more), the rest as extra water.
 */
Recipe makePreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config);

/** `makePreservationPerformanceCopy` with the recipe's signals taken already. */
Recipe makePreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config,
                                       const PreservationSignals &agents);

/**
 * Whether the entry scores a performance copy: with the option set, always
 * under a preservation profile, otherwise when the recipe carries propylene
 * glycol above 0.5 ml, or above 0.1 ml together with sorbate above 0.1 g.
 */
bool wantsPreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config);

/** `wantsPreservationPerformanceCopy` with the recipe's signals taken already. */
bool wantsPreservationPerformanceCopy(const PreservationSignals &agents, const InsightConfig &config);

} // namespace RecipeInsightsService
