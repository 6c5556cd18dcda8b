#pragma once

#include "analysis/insights/CompositionCoreState.h"

#include <QStringList>

struct LineSignalFlags;
struct RecipeLine;

/*
 * The per-ingredient loop of the boilie core: for one merged line its
 * identity, knowledge and classes, its attractant, fat and oxidation signals,
 * and its property contributions and texts, accumulated into the call state.
 */
namespace RecipeInsightsService {

/**
 * Appends the tags that the line signals imply ("krill", "marine", "protein",
 * "yeast", "extract", ...) unless the list already holds them.
 */
void addSignalTags(QStringList &tags, const LineSignalFlags &signalFlags);

/** Runs the three stages of the loop for `line` and appends it to `state.lines`. */
void evaluateIngredientLine(CompositionCoreState &state, const RecipeLine &line);

/** Identity, knowledge record, catalog overlay, tags, signals and classes of one line. */
CoreLine identifyLine(CompositionCoreState &state, const RecipeLine &line);

/** Adds the line's attractant, fat and oxidation signals to the state. */
void accumulateAttractantSignals(CompositionCoreState &state, const CoreLine &line);

/** Adjusts the line's knowledge by its tags and adds its weighted properties and texts. */
void accumulatePropertyContributions(CompositionCoreState &state, CoreLine &line);

} // namespace RecipeInsightsService
