#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"
#include "core/ReferenceProfileSelection.h"

#include <QList>
#include <QString>

#include <optional>

/**
 * What a recipe is made of, shared by the stored version (`RecipeVersion`)
 * and the working copy (`Recipe`), so a field both carry is added once.
 * Amounts are per kilogram of dry mix. The cost fields are a runtime snapshot
 * taken when the recipe is priced; `costLines` and `pricedEggCostPerUnit`, the
 * prices it was priced at, are also kept in the file, so a later price change can
 * be named and a locked version keeps the cost it was made at.
 */
struct RecipeContent
{
    QString name;
    QString notes;
    QString usagePurpose;
    QString goalProfileId;
    ReferenceProfileSelection referenceProfileSelection;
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
    /** The price of one egg when `costLines` were taken; none in files written before it was kept. */
    std::optional<double> pricedEggCostPerUnit;
    double dryLinesCost = 0.0;
    double otherLinesCost = 0.0;
    double eggCost = 0.0;
    double totalCost = 0.0;
    bool costComplete = true;
};
