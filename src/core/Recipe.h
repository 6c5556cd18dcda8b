#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"
#include "core/RecipeVersion.h"
#include "core/ReferenceProfileSelection.h"

#include <QList>
#include <QString>

/**
 * The working copy of a recipe that the analysis, optimizer, batches and
 * compare views receive. Amounts are per kilogram of dry mix.
 */
struct Recipe
{
    QString name;
    QString notes;
    double eggsPerKg = 0.0;
    double mlPerEgg = 0.0;
    double extraWaterMlPerKg = 0.0;
    EggSourceMode eggSourceMode = EggSourceMode::None;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    bool eggSourceModeSet = false;
    MassAccountingMode massAccountingMode = MassAccountingMode::LegacyUnified;
    QList<RecipeLine> items;
    QString inventoryFingerprint;
    QString lastCalculatedAtUtc;
    QList<RecipeCostLine> costLines;
    double dryLinesCost = 0.0;
    double otherLinesCost = 0.0;
    double eggCost = 0.0;
    double totalCost = 0.0;
    bool costComplete = true;
    /** "boilie", "wafter" or "popup": the type of the family the recipe came from. */
    QString baitType = QStringLiteral("boilie");
    QString usagePurpose;
    QString goalProfileId;
    ReferenceProfileSelection referenceProfileSelection;
    /** Per-session identity of this working copy; see ensureRecipeSessionId(). */
    QString runtimeSessionId;

    /**
     * The working copy of `version`: the fields of the same name, the cost
     * snapshot and the reference-profile selection are copied, and `baitType`
     * follows the family's integer type (1 "wafter", 2 "popup", else "boilie").
     */
    static Recipe fromVersion(const RecipeVersion &version, RecipeType familyType);
};

/**
 * The session identity of `recipe`, trimmed. When it is blank a new random
 * UUID (36 lower-case hex characters with dashes, no braces) is stored in the
 * recipe first. Returns an empty text when `recipe` is null.
 */
QString ensureRecipeSessionId(Recipe *recipe);
