#pragma once

#include "analysis/hookbait/HookbaitComparePresentation.h"
#include "catalog/IngredientIntelligence.h"

#include <QCoreApplication>
#include <QString>

struct Recipe;
struct RecipeCompositionInsight;
struct ReferenceProfileSet;

/*
 * One side of the compare tab's hook-bait card: the recipe's hook-bait physics
 * diagnosis and performance presentation, and the line the card shows for it.
 * Pure functions; texts in the context "HookbaitCompareSides".
 */
struct HookbaitCompareSides
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitCompareSides)

public:
    /**
     * Diagnoses `recipe` with its analysis (built-in type target and wafter
     * diagnosis on) and presents it; a pop-up or wafter with a built-in target
     * is shown against the buoyancy band of that profile in `profiles` when the
     * set holds it and the band is valid. `intelligence` may be null: every
     * line then counts as missing physics metadata.
     */
    static HookbaitCompareInput buildSide(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                          const IngredientIntelligenceMap *intelligence,
                                          const ReferenceProfileSet &profiles);

    /**
     * "<label>: " and, for an applicable side, type, lift, "Buoyancy N%",
     * "Confidence …", the evidence as the recipe's hook-bait card shows it
     * ("Explicit N% · Estimated N% · Missing N%") and the target status (or
     * "Informational") joined by " · "; else the not-applicable text.
     */
    static QString sideText(const HookbaitCompareSide &side, const QString &label);
};
