#pragma once

#include "advisor/RecommendationSimulation.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** One simulated move of an oil-carrying dry ingredient into a lower-oil dry base. Amounts in g/kg. */
struct OilDoseCandidate
{
    /** Key of the oil source (the chosen oil target's key). */
    QString sourceKey;
    /** Ingredient id of the lower-oil dry base that receives the grams. */
    QString replacementId;
    /** The grid step the dose came from: 20 or 40. */
    double nominalDose = 0.0;
    /** The smaller of the source's grams and the nominal dose. */
    double actualDose = 0.0;
    double sourceGramsBefore = 0.0;
    /** 0 when the move failed. */
    double sourceGramsAfter = 0.0;
    double replacementGramsBefore = 0.0;
    double replacementGramsAfter = 0.0;
    double dryTotalBefore = 0.0;
    double dryTotalAfter = 0.0;
    /** Oil Load intensity, 0..15, of the unchanged recipe. */
    double baselineIntensity = 0.0;
    /** Of the changed copy; 0 unless analysed. */
    double predictedIntensity = 0.0;
    /** predicted − baseline; 0 unless analysed. */
    double intensityChange = 0.0;
    /** Band keys of `oilIntensityBand`, never translated; the predicted one empty unless analysed. */
    QString baselineBand;
    QString predictedBand;
    /** The move takes the Oil Load out of the high band ("High" or "Very High"). */
    bool boundaryReached = false;
    /** Percent of the dry mix before the move; 0 without dry mass. */
    double doseShareOfDry = 0.0;
    /** Percent of the source's grams before the move; 0 without source grams. */
    double doseShareOfSource = 0.0;
    /** The move succeeded, the dry total held and the copy was analysed. */
    bool simulationValid = false;
    /** Empty, "applyFixedTotalDryMove_failed" or "mass_mismatch". */
    QString failureReason;
};

/** Oil Load intensity 0..15 of an analysis's oil score (0..1, clamped). */
double oilLoadIntensity(double oilScore);

/** True for the keys of the high band, "High" and "Very High". */
bool isHighOilBand(const QString &bandKey);

/*
 * Moving part of an oil-carrying dry ingredient into a lower-oil dry base the
 * recipe already holds, with the dry total kept, and re-analysing the copies.
 * Runs on the caller's thread and never changes the caller's recipe.
 */
namespace RecipeImprovementAdvisor {

/**
 * Band key of an Oil Load intensity: "Very Low" below 3.5, "Low" below 6,
 * "Moderate" below 9.5, "High" below 12.5, else "Very High". Untranslated;
 * the logic compares these keys so that it works in every interface language.
 */
QString oilIntensityBand(double intensity);

/**
 * Id of the recipe's lower-oil dry base: semolina, rice flour or wholemeal
 * flour by id, else the first dry line whose name or id says semolina, flour,
 * or meal without krill or fish. Empty when there is none.
 */
QString findLowerOilDryBase(const Recipe &recipe);

/** Sum of the grams of dry lines whose id has the key of `key`; lines without id never match. */
double dryGramsForKey(const Recipe &recipe, const QString &key);

/**
 * One record per dose of the grid 20 and 40 g/kg (each at most the source's
 * grams), in ascending dose: the move on a copy, its mass check and the
 * analysis of the copy as a recommendation simulation (through the simulation
 * cache, without post-score stages or advice). Empty when
 * a key is blank or no dry line holds the source by id. Failed moves are kept
 * with their reason. `engine` stands in for the analysis; empty is the real one.
 */
QList<OilDoseCandidate> simulateOilDoseCandidates(const Recipe &recipe, const QString &sourceKey,
                                                  const QString &replacementId,
                                                  const RecipeCompositionInsight &baseline,
                                                  const InsightConfig &config,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const CompositionEngine &engine = {});

} // namespace RecipeImprovementAdvisor

/**
 * Moves `grams` from the first dry line matching `from` (by id key or by name)
 * to the first dry line with the id of `to`, appending a dry line for `to`
 * when there is none. False, and the recipe unchanged, when `grams` is not a
 * positive number, `to` is blank, no source exists or it holds too little.
 */
bool applyFixedTotalDryMove(Recipe &recipe, const QString &from, const QString &to, double grams);
