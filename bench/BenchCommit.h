#pragma once

// A batch commit of a showcase recipe as the batches tab asks for it.

#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/production/ProductionProcessObservations.h"
#include "core/production/ProductionRecord.h"
#include "production/BatchCommitService.h"

/** The measured cooking method, moisture and finished mass the benchmark logs give run `r`. */
inline void fillMeasuredObservations(ProductionRecord &record, int r)
{
    record.hasProcessObservations = true;
    record.processObservations.cookingMethod = r % 3 ? QStringLiteral("boil") : QStringLiteral("steam");
    record.processObservations.setFinalMoisturePct(
        makeObservationValue(12.0 + r % 5, ObservationSourceType::Measured, QStringLiteral("%"), 0.8));
    record.processObservations.setFinishedMassKg(
        makeObservationValue(record.batchKg * 0.8, ObservationSourceType::Measured, QStringLiteral("kg"), 0.9));
}

/** `recipe` as its planned version: number 1, locked, its lines on `catalog`'s indices. */
inline RecipeVersionSnapshot plannedVersion(const Recipe &recipe, const IngredientCatalog &catalog)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = recipe.name;
    snapshot.versionNumber = 1;
    snapshot.eggsPerKg = recipe.eggsPerKg;
    snapshot.mlPerEgg = 55.0;
    snapshot.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    snapshot.isLocked = true;
    for (RecipeLine line : recipe.items) {
        for (int i = 0; i < catalog.size(); ++i) {
            if (catalog.at(i).id.compare(line.ingredientId, Qt::CaseInsensitive) == 0) {
                line.ingredientIndex = i;
                break;
            }
        }
        snapshot.items.append(line);
    }
    return snapshot;
}

/** A 2 kg batch of `snapshot` on `catalog` (kept by the caller), committed at 09:00 UTC on 15 December 2025. */
inline BatchCommitRequest commitRequestFor(const RecipeVersionSnapshot &snapshot, const IngredientCatalog *catalog)
{
    BatchCommitRequest r;
    r.recipeName = snapshot.name;
    for (const RecipeLine &line : snapshot.items) {
        r.ingredientIndices.append(line.ingredientIndex);
        r.amounts.append(2.0 * line.gramsPerKg);
    }
    r.batchKg = 2.0;
    r.wetMixKg = 3.2;
    r.dryingProfile = QStringLiteral("Air dry (standard)");
    r.yieldFactor = 0.82;
    r.entry = snapshot;
    r.catalog = catalog;
    r.nowUtc = QDateTime(QDate(2025, 12, 15), QTime(9, 0), Qt::UTC);
    r.today = QDate(2025, 12, 15);
    return r;
}
