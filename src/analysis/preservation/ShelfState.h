#pragma once

#include <QList>

struct Ingredient;
struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;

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

/**
 * Preservation doses for a recipe under shelf-stable correction: the same
 * values as `TrialShelfCorrection`, under the names the correction reads.
 */
struct ShelfSupportDoses
{
    double carrierDose = 0.0;
    double humectantDose = 0.0;
    double saltDose = 0.0;
    double sorbateDose = 0.0;
};

/** Oil, solubility and binding of the dough matrix, each 0..1, as they add to the preservation power. */
struct MatrixPreservationInputs
{
    double oil = 0.0;
    double solubility = 0.0;
    double binding = 0.0;
};

/** A score with the shelf adjustment that was applied to it. */
struct ShelfAdjustedScore
{
    double score = 0.0;
    /** The recipe is formulated for shelf stability. */
    bool hasFormulatedShelfStabilization = false;
    double factor = 1.0;
};

/*
 * Shelf state of a recipe and the 0..100 shelf score the insights tab and the
 * optimizer derive from it. Pure apart from debug lines, which are written
 * only while "QVN_DEBUG_SHELF_LIFE" is set.
 */
namespace ShelfLife {

/**
 * Shelf state of `recipe`: the effective free water of the free-water model,
 * a preservation power of 20 × solubility + 0.3 × oil + 15 × binding plus the
 * power of the preservation lines, their difference and whether some
 * preservation support is present. The catalog is the config's (none without
 * a config); insight, config and rows may be null.
 */
ShelfState computeShelfState(const Recipe &recipe, const RecipeCompositionInsight *insight,
                             const InsightConfig *config, const QList<InventoryIngredientRow> *inventoryRows);

/**
 * Oil, solubility and binding of the matrix: the insight's scores clamped to
 * 0..1, or without an insight estimates from the line names (oils and lipids
 * over 120 g, soluble lines over 200 g, egg powder, albumen and meals or flours
 * over 450 g).
 */
MatrixPreservationInputs matrixPreservationInputs(const Recipe &recipe, const RecipeCompositionInsight *insight);

/**
 * The salt, sorbate and water changes the optimizer tries when the free water
 * (no config, no rows, no catalog) is at least 25 and exceeds the
 * preservation power by more than 20; all 0 otherwise.
 */
TrialShelfCorrection computeTrialShelfCorrection(const Recipe &recipe, const RecipeCompositionInsight *insight);

/**
 * `computeTrialShelfCorrection` as doses: carrier = water share, humectant =
 * excess share, salt and sorbate as they are; all 0 when no correction is due.
 */
ShelfSupportDoses computeTrialShelfState(const Recipe &recipe, const RecipeCompositionInsight *insight);

/**
 * `score` unchanged with factor 1 (the shelf state does not change the score),
 * together with whether the recipe is formulated for shelf stability.
 */
ShelfAdjustedScore shelfAdjustedScore(double score, const ShelfState &state, const Recipe &recipe,
                                      const QList<Ingredient> *catalog);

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
