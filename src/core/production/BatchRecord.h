#pragma once

#include "core/production/BatchItem.h"

#include <QList>
#include <QString>

/**
 * The smallest and the largest batch a commit takes, in kilograms of dry mix:
 * 1000 kg is a tonne of mix, more than any bait maker rolls at once. A stored
 * batch larger than that (or below zero) was never committed: its file is damaged.
 */
inline constexpr double kBatchKgMinimum = 0.1;
inline constexpr double kBatchKgMaximum = 1000.0;
/** A batch size is typed and shown to hundredths of a kilogram (10 g), wherever it is named. */
inline constexpr int kBatchKgDecimals = 2;

/**
 * One committed production batch of the batch history. Masses are in kg,
 * liquids in ml, money in the user's currency. A has-flag that is false means
 * the value beside it was not recorded: the value is then 0 and must never be
 * read as a measured zero.
 */
struct BatchRecord
{
    QString recipeName;
    /** Dry mix mass of the batch. */
    double batchKg = 0.0;
    double wetMixKg = 0.0;
    /** Finished (dried) mass. */
    double finishedKg = 0.0;
    double costPerKgFinished = 0.0;
    QString dryingProfile;
    /** Finished mass per wet mass. */
    double dryingYieldFactor = 0.82;
    /** Commit time, ISO-8601 UTC. */
    QString timestampUtc;
    QString batchId;
    /** Operator name. */
    QString producedBy;
    QString productionNotes;
    QString appVersion;
    double totalCost = 0.0;
    /**
     * Every line had a price when the batch was committed. False: `totalCost` and
     * `costPerKgFinished` hold only the priced part and are not the batch's cost.
     */
    bool costComplete = true;
    double hydrationPercent = 0.0;
    double eggsUsed = 0.0;
    /** Liquid without egg liquid: the non-dry lines (grams taken as ml) plus the extra water. */
    double liquidMlUsed = 0.0;
    double extraWaterMlUsed = 0.0;
    /** Price of one egg at commit. */
    double eggCostPerUnitAtCommit = 0.0;
    /** Cost of the batch's fresh eggs at commit. */
    double freshEggCostAtCommit = 0.0;
    bool hasHydration = false;
    bool hasEggs = false;
    bool hasLiquidMl = false;
    bool hasExtraWaterMl = false;
    /** Both egg costs are known values. */
    bool hasEggCostAtCommit = false;
    int recipeVersion = 0;
    /** Recipe family key. */
    QString familyId;
    /** Numeric version id; batches committed by this program hold the version number here too. */
    int versionId = 0;
    QString versionNumber;
    QString recipeFamilyId;
    QString recipeVersionId;
    QString lotId;
    QString lotNote;
    QString recipeVersionDateUtc;
    /** The version was locked when the batch was committed. */
    bool recipeWasLocked = false;
    QList<BatchItem> items;
};
