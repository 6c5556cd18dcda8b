#pragma once

#include "core/AnalyticalCoverage.h"
#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"
#include "core/ReferenceProfileSelection.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

/**
 * One stored version of a recipe family, as the recipe files hold it.
 * Amounts are per kilogram of dry mix. The cost fields and `costLines` are a
 * runtime snapshot taken when the recipe is priced; they are copied with the
 * record but never written to the recipe files.
 */
struct RecipeVersion
{
    QString versionId;
    int versionNumber = 1;
    QDateTime createdAt;
    QString versionNote;
    bool isActive = false;
    bool isLocked = false;
    QDateTime lockedAt;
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
    double dryLinesCost = 0.0;
    double otherLinesCost = 0.0;
    double eggCost = 0.0;
    double totalCost = 0.0;
    bool costComplete = true;
    AnalyticalCoverage analyticalCoverage;

    /** True when the note marks the built-in showcase preset (exact text). */
    bool isBuiltInShowcase() const;

    /**
     * The version's object in the recipe family files. The cost snapshot and
     * `eggSourceModeSet` are not written. Pure. Defined in
     * storage/RecipeVersionJson.cpp.
     */
    QJsonObject toJson() const;
    /**
     * The version read from its object; never fails: missing or mistyped keys
     * fall back to their defaults (a missing number reads as 0), and without a
     * readable "eggSourceMode" the mode is inferred from the eggs and lines.
     * Ids are repaired by the family loader, not here.
     */
    static RecipeVersion fromJson(const QJsonObject &object);
};
