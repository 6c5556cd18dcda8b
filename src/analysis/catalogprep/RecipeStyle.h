#pragma once

#include "catalog/IngredientIntelligence.h"
#include "core/BaitType.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

struct Recipe;

/**
 * The coarse style family of a mix ("Modern Marine", "Milk Protein", ...),
 * detected from the bait type and the composition shares of the dry mix.
 * Display names use the translation context "RecipeStyle".
 */
class RecipeStyle
{
    Q_DECLARE_TR_FUNCTIONS(RecipeStyle)

public:
    // The style ids: fixed texts that findings and stored results compare.
    static QString popupMixId() { return QStringLiteral("popup_mix"); }
    static QString wafterMixId() { return QStringLiteral("wafter_mix"); }
    static QString modernMarineId() { return QStringLiteral("modern_marine"); }
    static QString marineFishmealId() { return QStringLiteral("marine_fishmeal"); }
    static QString milkProteinId() { return QStringLiteral("milk_protein"); }
    static QString birdfoodMixId() { return QStringLiteral("birdfood_mix"); }
    static QString highAttractionId() { return QStringLiteral("high_attraction"); }
    static QString highProteinFoodbaitId() { return QStringLiteral("high_protein_foodbait"); }
    static QString nutSeedMixId() { return QStringLiteral("nut_seed_mix"); }
    /** Never detected here; named for ids that come from elsewhere. */
    static QString solubleStickMixId() { return QStringLiteral("soluble_stick_mix"); }
    static QString balancedCommercialId() { return QStringLiteral("balanced_commercial"); }

    /**
     * The style id of a mix. The shares are fractions 0..1 of the dry mix
     * computed by the caller; `proteinSources` is marine + milk. A pop-up or
     * a wafter decides before the shares.
     */
    static QString detectStyleId(BaitType baitType, double marine, double milk, double birdfood,
                                 double hydrolysate, double yeast, double proteinSources, double oil,
                                 double soluble);

    /** Translated name of a style id (exact match); an unknown id is returned unchanged. */
    static QString displayName(const QString &styleId);

    /**
     * Hydration demand of the dry mix, 0..1: the dry-gram-weighted mean water
     * absorption of the dry lines' knowledge records, 0.55 for a line without a
     * record and for a recipe without dry grams. A line is found by its id, by
     * its inventory row's id when it has none, else by its name.
     * `intelligence` may be null.
     */
    static double computeCompositionShares(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                           const IngredientIntelligenceMap *intelligence);
};
