#pragma once

#include "analysis/results/DoughStructureAssessment.h"

#include "catalog/IngredientIntelligence.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QMap>
#include <QString>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** One distinct dry ingredient of the dough with its binding values and profile. */
struct DoughStructureEntry
{
    /** Canonical key; empty for an unresolved line. */
    QString key;
    QString name;
    double grams = 0.0;
    double binding = 0.0;
    double gluten = 0.0;
    double confidence = 0.2;
    double cohesionFactor = 0.0;
    double elasticityFactor = 0.0;
    double thermalSetFactor = 0.0;
    double profileConfidence = 0.0;
    QString mechanism;
};

/** Dough entries by map key (canonical key or "__unresolved_N"), in ascending key order. */
using DoughStructureEntryMap = QMap<QString, DoughStructureEntry>;

/** What the evaluation needs beside the entries. */
struct DoughStructureFrame
{
    double totalDryGrams = 0.0;
    /** Fresh eggs per kg of dry mix. */
    double freshEggsPerKg = 0.0;
    /** Read in full mode only. */
    double waterAbsorption = 0.0;
    double leakageScore = 0.0;
    double porosityScore = 0.0;
    /** Hydration band 0..4 of the recipe's workability (full mode only). */
    int hydrationBand = 2;
    /** The recipe's kind. */
    BaitType baitType = BaitType::Boilie;
};

namespace RecipeInsightsService {

/** The entry of `mapKey`, created with the defaults when absent. */
DoughStructureEntry &doughEntryFor(DoughStructureEntryMap &entries, const QString &mapKey);

/** Appends `row` when its contribution is above 1e-12, with the band of `confidence`. */
void appendDoughContribution(DoughStructureAssessment &result, DoughStructureContribution row, double confidence);

/** 1 inside [low, high]; below it x / low, above it (1 − x) / (1 − high); x clamped to 0..1. */
double bandScore(double x, double low, double high);

/**
 * The dough structure of the entries. Without dry grams (at most 1e-6) the
 * default record. Quick mode stops after the raw and saturated values and the
 * confidence; full mode adds strength, balance, the state words and sorts the
 * contributions (largest first).
 */
DoughStructureAssessment assessDoughStructure(const DoughStructureEntryMap &entries,
                                              const DoughStructureFrame &frame, bool quickMode);

/**
 * The dough entries of a recipe: one per distinct ingredient id among its dry
 * lines (grams above 0), valued from the knowledge map
 * overlaid with the catalog row of the same key. The first line of an
 * ingredient decides its name and values; later lines add grams. A dry line
 * without id fails closed under "__unresolved_N". `intelligence` and the
 * options' catalog may be null.
 */
DoughStructureEntryMap collectDoughStructureEntries(const Recipe &recipe,
                                                    const IngredientIntelligenceMap *intelligence,
                                                    const InsightConfig &config);

/** Hydration band 0..4 of the recipe's workability, as the dough states read it. */
int doughHydrationBand(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const InsightConfig &config);

/**
 * The dough structure of `recipe` as the analysis sees it: the entries against
 * the pinned knowledge snapshot and the options' catalog, the fresh eggs of its
 * egg system and, in full mode, the water absorption, leakage and porosity of
 * `insight` and the recipe's hydration band.
 */
DoughStructureAssessment evaluateDoughStructure(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config, const RecipeCompositionInsight &insight,
                                                double totalDryGrams, bool quickMode);

} // namespace RecipeInsightsService
