#pragma once

#include "core/RecipeLine.h"
#include "guided/GuidedCatalog.h"

#include <QList>
#include <QPair>

/*
 * Extra dry ingredients joining a recipe built from a reference style: their
 * grams are taken out of reference lines that can spare them (bulk cereals
 * first, the pop-up or wafter base last, shelf, acid, attractor and humectant
 * lines never), each donor keeping 5 g, and the extras are appended.
 */

/** One extra dry addition: catalog index and g/kg of dry mix. */
using GuidedExtraDry = QPair<int, double>;

/** The catalog index of a recipe line by its id, else its name (trimmed, any case); -1 when none. */
int guidedRecipeLineCatalogIndex(const RecipeLine &line, const GuidedCatalog &catalog);
/** Whether a reference line of `grams` of the ingredient may give grams to extras in a recipe of `recipeType`. */
bool guidedIsReferenceDonor(const Ingredient &ingredient, double grams, int recipeType);
/**
 * Donor priority, higher gives first: cereals 970, meals 260, base mixes 220 …
 * a hook-bait base 40, and binders last of all, 10: a binder or gluten by its
 * name or category, or an ingredient tagged "binder" that is not a cereal.
 */
int guidedReferenceDonorPriority(const Ingredient &ingredient, int recipeType);
/**
 * Takes the extras' grams from the donor lines (positions in `lines`, in
 * written order) by priority and capacity, then appends the extras. A
 * shortfall is logged as a warning; the extras are added in full regardless.
 */
void guidedBalanceReferenceExtraDry(QList<RecipeLine> &lines, const QList<int> &donorIndices,
                                    const QList<GuidedExtraDry> &extras, const GuidedCatalog &catalog,
                                    int recipeType);
