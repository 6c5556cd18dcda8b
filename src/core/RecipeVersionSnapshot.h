#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"
#include "core/ReferenceProfileSelection.h"
#include "core/BaitType.h"
#include "core/Vocabulary.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/**
 * A self-contained copy of one recipe version with the family data the
 * batches and compare tabs need, so that they never hold on to the recipes
 * tab's families. Built by the recipes tab.
 */
struct RecipeVersionSnapshot
{
    /** The stored name: what batches, records and selections are kept under. */
    QString name;
    /** The name a list shows: a built-in showcase's in the interface language, any other as stored. */
    QString shownName() const { return builtInShowcaseText(name); }
    int versionNumber = 0;
    /** `versionNumber` as plain decimal text. */
    QString versionLabel;
    QString familyId;
    QString versionId;
    QString inventoryFingerprint;
    QList<RecipeLine> items;
    double eggsPerKg = 0.0;
    /** The egg liquid of the settings, not the version's own value. */
    double mlPerEgg = 0.0;
    double extraWaterMlPerKg = 0.0;
    /**
     * The version's egg source as stored (its mode, its flags and whether it was set), which each
     * receiver's analysis settles by the one rule (`RecipeMath::settledEggSource`).
     */
    EggSourceMode eggSourceMode = EggSourceMode::None;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    bool eggSourceModeStored = false;
    /** How the dry lines split into Base Mix and Egg System; analysed as the recipes tab analyses it. */
    MassAccountingMode massAccountingMode = MassAccountingMode::LegacyUnified;
    double batchScaleFactor = 1.0;
    double batchWeightKg = 1.0;
    bool isLocked = false;
    QDateTime lockedAt;
    /** The prices the version was priced at (`RecipeContent`), for its one cost. */
    QList<RecipeCostLine> costLines;
    std::optional<double> pricedEggCostPerUnit;
    BaitType baitType = BaitType::Boilie;
    /** As stored in the version, not validated. */
    QString usagePurpose;
    ReferenceProfileSelection referenceProfileSelection;
    QString goalProfileId;
};
