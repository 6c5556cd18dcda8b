#pragma once

#include "core/Ingredient.h"

#include <QString>

#include <functional>

struct GuidedPlanState;

/*
 * The last stage of a guided boilie's structured plan: a marine profile's
 * fishmeal core lifted to 280 g and its predigested proteins to 40 g, dry
 * lines under 15 g removed or raised, and chosen groups trimmed or topped up
 * until the dry mix is within 0.5 g of 1000 g, never above a line cap. Shelf
 * lines are never changed but count in the dry total.
 */

/** The three profile flags of the cleanup. */
struct GuidedCleanupFlags
{
    /** Canonical style "marine_fishmeal"/"modern_marine", or the fishmeal category ticked. */
    bool marineProfile = false;
    /** "Milk protein" or "Protein base" ticked. */
    bool milkCategory = false;
    /** Canonical style "milk_protein". */
    bool milkStyle = false;
};

/** A cereal or soy flour word (any case). */
bool guidedCleanupIsCerealFlour(const QString &text);
/** A fishmeal or marine meal word that is not a predigested marine protein (any case). */
bool guidedCleanupIsFishmeal(const QString &text);
/** CPSP, predigested or hydrolysed fish protein words (any case). */
bool guidedCleanupIsPredigestedMarine(const QString &text);
/** A milk protein or milk powder word (any case). */
bool guidedCleanupIsMilkProtein(const QString &text);
/** A flavour or oil form, the oil flag, or a preservative, acid, salt or humectant word. */
bool guidedFlavourOrShelfKind(const QString &text, const Ingredient &ingredient);

/** The dry total of the state's lines (shelf lines included). */
double guidedCleanupDryTotal(const GuidedPlanState &state);
/** The line cap of `i`: its role cap, else the style cap of its bucket (1e9 when not above 0). */
double guidedCleanupLineCap(const GuidedPlanState &state, int i);
/**
 * Takes up to `needed` g from the adjustable, non-flavour lines above `floor`
 * whose text passes `test`, in proportion to their excess. True when more
 * than 0.001 g was taken.
 */
bool guidedCleanupTrimGroup(GuidedPlanState &state, double needed, double floor,
                            const std::function<bool(const QString &)> &test);
/** Gives up to `needed` g to cereal (`cereal`) or fishmeal lines below their caps. True when more than 0.001 g moved. */
bool guidedCleanupRaiseGroup(GuidedPlanState &state, double needed, bool cereal);

/** Runs the cleanup on the state's amounts (its shelf list marks the shelf lines). */
void guidedFinalCleanup(GuidedPlanState &state, const GuidedCleanupFlags &flags);
