#pragma once

#include "guided/GuidedPlanState.h"

#include <QList>

/*
 * The structured plan of a guided recipe without reference style: one amount
 * per selected ingredient (g/kg of dry mix, ml/kg for liquids). Functional
 * items, shelf additives and liquids get starters; wafter and pop-up base
 * items get starters of their own; a boilie's base shares the rest of 1000 g
 * by structured dry buckets, with caps, style corrections, normalisation and
 * a final cleanup. Every stage works on one `GuidedPlanState`, so each can be
 * run and checked alone. GUI thread or any other; no state survives a run.
 */

/** Steps 1 to 7: selections, shelf kinds and the fixed starters. False when there is nothing to plan (zeros logged). */
bool guidedPlanStart(GuidedPlanState &state, const GuidedPlanRequest &request);
/** Step 8: starters of wafter and pop-up base items; the run ends after it for those types. */
void guidedPlanHookbaitBase(GuidedPlanState &state, const GuidedPlanRequest &request);
/** Steps 9 to 12: dry buckets, shares, base budget and style flags of a boilie. */
void guidedPlanBuckets(GuidedPlanState &state, const GuidedPlanRequest &request);
/** Steps 13 to 15: each bucket's share split among its items. */
void guidedPlanSplitShares(GuidedPlanState &state);
/** Step 16: role caps recorded and applied. */
void guidedPlanStyleCaps(GuidedPlanState &state);
/** Step 17: usage maximum (not for core base items) and minimum. */
void guidedPlanUsageClamp(GuidedPlanState &state);

/** Marine floor: a marine style or fishmeal category keeps 300 / 220 g of marine protein, taken from carriers. */
void guidedPlanMarineFloor(GuidedPlanState &state);
/** Marine anchor reserve of a marine fishmeal style (main fishmeal, predigested, marine meal). */
void guidedPlanMarineAnchorReserve(GuidedPlanState &state);
/** A predigested fishmeal of a marine fishmeal style held at 58 g. */
void guidedPlanFoundationReserve(GuidedPlanState &state);
/** Milk protein capped at 320 g (milk style) or 180 g, the excess moved to marine, cereal, birdfood, binder. */
void guidedPlanMilkCap(GuidedPlanState &state);
/** Dry candidates filled up (by bucket, within caps) or trimmed to the base budget. */
void guidedPlanFillOrTrim(GuidedPlanState &state);
/** A marine fishmeal style laid out after its slot template and scaled to the base budget. */
void guidedPlanMarineTemplate(GuidedPlanState &state, const GuidedPlanRequest &request);

/** Tiny dry items (under 15 g) removed or raised to 20 g, the difference spread over the others. */
void guidedPlanTinyItems(GuidedPlanState &state);
/** The positive dry candidates scaled back to the base budget, within style caps. */
void guidedPlanRescale(GuidedPlanState &state);
/** A marine fishmeal style's cereals and binders capped at 430 g, the excess moved to marine and other items. */
void guidedPlanMarineCerealCap(GuidedPlanState &state);
/** A marine fishmeal style's dry mix held at 1000 g through its main base slots. */
void guidedPlanFinalNonZeroTotal(GuidedPlanState &state);
/** The accounting log lines (normalise, buckets, target, totals, summaries). */
void guidedPlanLogTotals(const GuidedPlanState &state, const GuidedPlanRequest &request);
/** The base budget reached where caps allow, else by a scale that ignores caps. */
void guidedPlanDryGuarantee(GuidedPlanState &state);

/**
 * Takes up to `wanted` g from `donors` above `floor`, in proportion to what
 * each has above it (a donor below the floor rises to it when anything is
 * taken). Returns the grams taken.
 */
double guidedTakeFromDonors(GuidedPlanState &state, const QList<int> &donors, double wanted, double floor);
/** Gives up to `grams` to the first item of `positions` with the best marine meal score, within its cap. */
double guidedGiveToBestMarineMeal(GuidedPlanState &state, const QList<int> &positions, double grams);
/** Gives up to `grams` to `positions` in proportion to their room below their role caps. Returns the grams given. */
double guidedGiveWithinCaps(GuidedPlanState &state, const QList<int> &positions, double grams);

/** The whole plan: one amount per selection, in selection order. */
QList<double> guidedStructuredBuckets(const GuidedPlanRequest &request);
