#pragma once

#include <QString>

/**
 * Liquid composition block of an ingredient, taken from the ingredient
 * intelligence. Every number is −1 while the source states nothing.
 */
struct IngredientLiquidComposition
{
    bool present = false;
    double moisturePct = -1.0;
    double dryMatterPct = -1.0;
    double ashPct = -1.0;
    double saltPct = -1.0;
    double ph = -1.0;
    double kcalPer100g = -1.0;
    QString proteinBasis;
    QString sourceQuality;
    QString sourceReference;
};

/**
 * Preservation block of an ingredient, taken from the ingredient intelligence.
 * Every number is −1 while the source states nothing.
 */
struct IngredientPreservation
{
    bool present = false;
    QString role;
    double activePct = -1.0;
    double targetUsePctMin = -1.0;
    double targetUsePctMax = -1.0;
    double awReductionStrength = -1.0;
    double moldInhibitionStrength = -1.0;
    double yeastInhibitionStrength = -1.0;
    double bacteriaInhibitionStrength = -1.0;
    QString phEffect;
    double effectivePhMax = -1.0;
    bool requiresLowPh = false;
    QString sourceQuality;
    QString sourceReference;
};

/**
 * How an ingredient counts in nutrition. `mode` holds a NutritionHandlingMode
 * text ("normal", "free_amino", "exclude_bulk_nutrition", "structure_only",
 * "visual_only", "trace_additive"); `aminoScoringMode` holds an
 * AminoScoringMode text ("none", "free_amino", "intact_protein").
 */
struct IngredientNutritionHandling
{
    bool present = false;
    QString mode;
    double bulkNutritionWeight = 1.0;
    QString aminoScoringMode;
    bool displayMacros = true;
    QString sourceQuality;
};
