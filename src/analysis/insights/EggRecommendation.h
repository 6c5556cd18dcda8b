#pragma once

#include "core/BaitType.h"

#include <QCoreApplication>
#include <QString>

struct EggSystemState;
struct RecipeCompositionInsight;

/**
 * The fresh eggs proposed for a kilogram of dry mix, or the water proposed in
 * their place. Texts are translated in the context "EggVolumeModel".
 */
struct EggRecommendation
{
    Q_DECLARE_TR_FUNCTIONS(EggVolumeModel)

public:
    /** Proposed fresh eggs per kg of dry mix. */
    double eggs = 0.0;
    /** Liquid phase in ml: eggs × egg liquid, or the water proposed for a pop-up. */
    double liquidMl = 0.0;
    /** The proposal sentence; empty when the egg powder covers the eggs. */
    QString text;
    /** The dry egg in the recipe covers the eggs. */
    bool coveredByPowder = false;
    /** Whole-egg equivalents of the dry egg. */
    double powderEggEquivalent = 0.0;
    /** Proposed reconstitution water for the whole egg powder, ml. */
    double extraWaterMl = 0.0;
    /** "Too much egg powder (structure too hard / rubbery)" above 10 egg equivalents, else empty. */
    QString warning;

    /** Shelf mode of a shelf-stable formulation: no reconstitution water is proposed. */
    static constexpr int kShelfStableMode = 5;

    /**
     * The proposal for the bait type (trimmed, any case): "popup" takes about
     * 350 ml water and no eggs; "boilie" a structural baseline of about seven
     * eggs moved by hydration demand, category shares, binding and oil; any
     * other type the eggs that carry 70 % of the liquid demand, trimmed the
     * same way (wafters × 0.55). Dry egg equivalents count against the eggs,
     * and from six on cover them. `eggLiquidMl` counts 55 when not above 1e-9.
     * Writes "[EGG_…]" debug lines while "QVN_DEBUG_EGG" is not empty.
     */
    static EggRecommendation compute(const RecipeCompositionInsight &analysis, BaitType baitType,
                                     const EggSystemState &eggSystem, double eggLiquidMl, int shelfMode);
};
