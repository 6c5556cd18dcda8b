#pragma once

struct Recipe;

/**
 * Keeping quality of a recipe in four values. Water per kilogram of dry mix;
 * the preservation power is on the same scale so that the two subtract.
 */
struct ShelfState
{
    /** Free water the shelf rules use (effective free water). */
    double freeWater = 0.0;
    /** Preservation power. */
    double preservation = 0.0;
    /** Water-activity risk: free water minus preservation. */
    double awRisk = 0.0;
    /** Some glycerin, propylene glycol, salt or sorbate of weight is present. */
    bool hasPreservationSupport = false;
};

/** Correction the optimizer tries on a recipe with too much free water; all 0 when none is due. */
struct TrialShelfCorrection
{
    /** min(200, 0.6 × free water), ml. */
    double waterShareMl = 0.0;
    /** min(100, 0.4 × excess), ml. */
    double excessShareMl = 0.0;
    /** min(10, 0.1 × excess), g. */
    double saltG = 0.0;
    /** min(3, 0.02 × excess), g. */
    double sorbateG = 0.0;
};

/*
 * Shelf state of a recipe and the 0..100 shelf score the insights tab and the
 * optimizer derive from it. Pure apart from debug lines, which are written
 * only while "QVN_DEBUG_SHELF_LIFE" is set.
 */
namespace ShelfLife {

/**
 * Shelf score 0..100: a risk score stepping down with the water-activity
 * risk (100 at or below 0, 0 above 550), plus up to 20 for preservation power
 * (full at 120) minus up to 15 for free water beyond 250 (full at 600).
 */
double scoreFromState(const ShelfState &state);

/** 0.4 × the shelf score of `state` + 0.6 × `normalQuality`. */
double optimizerShelfScore(double normalQuality, const ShelfState &state);

/**
 * Simple water load of a recipe, ml per kg of dry mix: extra water, 0.75 of
 * the fresh egg liquid (55 ml per egg unless the recipe says otherwise) and 0.3
 * of every liquid, flavour or "liquid"-named line. Humectants and oils (not
 * meals) carry no water.
 */
double estimateWaterLoad(const Recipe &recipe);

} // namespace ShelfLife
