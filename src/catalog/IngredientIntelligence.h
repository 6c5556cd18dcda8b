#pragma once

#include "core/IngredientKnowledgeBlocks.h"

#include <QMap>
#include <QString>

/**
 * Default functional knowledge of one ingredient, read from
 * "data/ingredient_intelligence.json". A default-constructed record holds the
 * record defaults below; the loader applies the per-key file defaults instead
 * (binding 0.3, solubility 0.3, ...), see IngredientIntelligenceDb.
 */
struct IngredientIntelligence
{
    double binding = 0.0;
    double solubility = 0.0;
    double digestibility = 0.0;
    double oil = 0.0;
    double attraction = 0.0;
    double gluten = 0.0;
    double oilContent = 0.0;
    double leakage = 0.0;
    /** 0 to 1; -1 when not given. */
    double hardness = -1.0;
    /** g/ml; 0.6 means "not given" to the density model. */
    double density = 0.6;
    double buoyancyEffect = 0.0;
    double buoyancyFactor = 0.0;
    /** The file gave a buoyancy factor. */
    bool hasBuoyancyFactor = false;
    /** The file gave a density. */
    bool hasDensity = false;
    /** The density was filled in from the ingredient's physical role. */
    bool densityFromModel = false;
    /** The file gave a water absorption. */
    bool hasWaterAbsorption = false;
    double waterAbsorption = 0.3;
    double oilAffinity = 0.3;
    double bindingStrength = 0.0;
    double rollingResistance = 0.5;
    double proteinQuality = 0.5;
    double aminoScore = 0.5;
    double thermalBinding = 1.0;
    double thermalSolubility = 1.0;
    /** Usage bounds in grams per kg of dry mix; 0 means no bound. The knowledge file states none. */
    double optimalMin_g = 0.0;
    double optimalMax_g = 0.0;
    double safeMax_g = 0.0;
    QString category;
    QString description;
    QString notes;
    /** Comma-separated. */
    QString tags;
    IngredientLiquidComposition liquidComposition;
    IngredientPreservation preservation;
    IngredientNutritionHandling nutritionHandling;
    // Carried with the record; no loader sets them.
    double spareFactor1 = 0.0;
    double spareFactor2 = 0.0;
    double spareFactor3 = 0.0;
};

/** Intelligence records by canonical ingredient key, in key order. */
using IngredientIntelligenceMap = QMap<QString, IngredientIntelligence>;
