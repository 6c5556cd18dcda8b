/*
 * Copies the physical recipe fields of a stored version one by one into the smaller snapshot; a
 * field added there stays at its default until it is copied here too.
 */
#include "core/production/BatchRecipeSnapshot.h"

#include "core/RecipeVersionSnapshot.h"

BatchRecipeSnapshot physicalSnapshotOf(const RecipeVersionSnapshot &snapshot)
{
    BatchRecipeSnapshot physical;
    physical.name = snapshot.name;
    physical.versionNumber = snapshot.versionNumber;
    physical.items = snapshot.items;
    physical.eggsPerKg = snapshot.eggsPerKg;
    physical.mlPerEgg = snapshot.mlPerEgg;
    physical.extraWaterMlPerKg = snapshot.extraWaterMlPerKg;
    physical.eggSourceMode = snapshot.eggSourceMode;
    physical.eggSourceExplicitlySelected = snapshot.eggSourceExplicitlySelected;
    physical.eggSourceReviewRequired = snapshot.eggSourceReviewRequired;
    // Keeps an egg source stored as None apart from none stored.
    physical.eggSourceModeSet = snapshot.eggSourceModeStored;
    return physical;
}
