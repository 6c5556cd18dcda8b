#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"

#include <QList>
#include <QString>

struct RecipeVersionSnapshot;

/**
 * The recipe data of one recipe version as the batches tab commits from it and
 * recipe compare compares it. Amounts are per kilogram of dry mix.
 */
struct BatchRecipeSnapshot
{
    QString name;
    int versionNumber = 0;
    QList<RecipeLine> items;
    double eggsPerKg = 0.0;
    double mlPerEgg = 0.0;
    double extraWaterMlPerKg = 0.0;
    EggSourceMode eggSourceMode = EggSourceMode::None;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    /** The version carries an egg source block at all. */
    bool eggSourceModeSet = false;
};

/** The physical recipe of a stored version: its lines, eggs, water and egg source. */
BatchRecipeSnapshot physicalSnapshotOf(const RecipeVersionSnapshot &snapshot);
