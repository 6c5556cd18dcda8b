#pragma once

#include "core/RecipeEnums.h"

#include <QStringList>

/**
 * The egg system of one recipe: fresh eggs, the dry egg products among its
 * lines, the water and solids they bring and the egg source selection. Grams
 * and millilitres are per kilogram of dry mix, as the recipe is. A new state
 * is all zero, false and empty.
 */
struct EggSystemState
{
    /** Fresh eggs, max(0, eggsPerKg). */
    double freshEggCount = 0.0;
    double freshEggLiquidMl = 0.0;
    /** Water of the fresh eggs: 0.75 of their liquid. */
    double eggWater = 0.0;
    /** 0.25 of the fresh egg liquid plus the grams of every explicit dry egg line. */
    double eggSolids = 0.0;
    /** The liquid workability sees (copy of freshEggLiquidMl). */
    double workableLiquidMl = 0.0;
    /** The water moisture sees (copy of eggWater). */
    double trueWaterMl = 0.0;
    double totalEggSolidsG = 0.0;
    double eggProteinEq = 0.0;
    double eggFatEq = 0.0;
    /** Structural effects, 0..1. */
    double bindingEffect = 0.0;
    double tighteningEffect = 0.0;
    double hydrationDemandEffect = 0.0;
    double wholeEggPowderG = 0.0;
    double effectiveWholeEggPowderG = 0.0;
    double albuminG = 0.0;
    double yolkG = 0.0;
    /** Other egg products (egg mix, egg protein, lines that only say "egg"). */
    double genericEggCompound = 0.0;
    double eggCompoundG = 0.0;
    /** Sum of the five explicit dry egg kinds. */
    double explicitDryEggG = 0.0;
    /** Egg powder carried inside other dry lines. */
    double embeddedDryEggG = 0.0;
    double effectiveDryEggG = 0.0;
    /** A base-mix line whose egg content is unknown. */
    bool unknownBaseMix = false;
    double liquidEggG = 0.0;
    /** Whole egg powder / 12.5 + egg compound / 21. */
    double totalDryEggEquivalentEggs = 0.0;
    double albuminBindingShare = 0.0;
    double yolkShare = 0.0;
    EggSourceMode sourceMode = EggSourceMode::None;
    bool explicitlySelected = false;
    bool reviewRequired = false;
    bool hasFreshEggs = false;
    bool hasDryEggReplacement = false;
    bool mixedSystem = false;
    /** Advisory reconstitution water for the whole egg powder, ml. */
    double recommendedWepWaterMl = 0.0;
    double currentExtraWaterMl = 0.0;
    double remainingRecommendationMl = 0.0;
    /** Source tags ("whole_egg_powder", "liquid_egg_line", ...), no duplicates, in order of detection. */
    QStringList sources;

    /**
     * Whole-egg equivalents of the selected source: the fresh eggs, the dry egg
     * equivalents, the larger of both for mixed, 0 for none.
     */
    double effectiveEggEquivalents() const;
};
