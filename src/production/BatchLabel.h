#pragma once

#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeFamily.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionFrozenSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ProductionRecord;

/**
 * The label of a committed batch: identity, production figures, costs,
 * finished-basis nutrition, shelf life, liquid summary and ingredients. Built
 * from the batch, the production record's frozen snapshot when there is one,
 * the settings, the inventory rows and the catalog; missing values read "—"
 * and a label whose recipe, drying or nutrition could not be computed is
 * marked incomplete. Texts are translated in the context "BatchLabel".
 */
struct BatchLabel
{
    QString batchId;
    QString lotId;
    QString recipeTitle;
    QString productionDate;
    /** The batch size (kg of dry mix the recipe is scaled to), two decimals. */
    QString batchKgText;
    /** The wet dough as mixed (dry mix, eggs, liquids), two decimals; empty when not recorded. */
    QString wetMixKgText;
    QString finishedKgText;
    /** The finished mass was weighed and logged; otherwise it is an estimate. */
    bool finishedWeighed = false;
    QString yieldText;
    QString dryingText;
    bool incomplete = false;
    bool hasNutrition = false;
    double proteinPct = 0.0;
    double fatPct = 0.0;
    double fiberPct = 0.0;
    double moisturePct = 0.0;
    /** The totals' hydration under its one name (`BatchPlanning::liquidToDryMixText`); empty when not recorded. */
    QString liquidToDryMixText;
    QString eggsText;
    QString extraWaterText;
    QString costPerKgText;
    QString totalCostText;
    QString shelfLifeText;
    QStringList liquidSummaryLines;
    QStringList ingredientLines;
    QString lotNote;
    QString operatorName;
};

/** The inputs of a label; the frozen snapshot and the production time are those of the batch's production record. */
struct BatchLabelRequest
{
    BatchRecord batch;
    AppSettings settings;
    QList<InventoryIngredientRow> inventoryRows;
    const IngredientCatalog *catalog = nullptr;
    bool hasFrozen = false;
    ProductionFrozenSnapshot frozen;
    QDateTime productionTimeUtc;
    /** The finished mass (kg) the user weighed and logged; it replaces the drying model's. */
    std::optional<double> measuredFinishedKg;
    /** The final moisture (%) the user measured; it replaces the model's on the label and in the shelf life. */
    std::optional<double> measuredMoisturePct;
    /**
     * The version the batch was made of, as the recipes tab works on it (`Recipe::fromVersion`): its
     * lines under the names and ids the user gave them, eggs, water, egg source and mass accounting.
     * The label's figures are this recipe's, so its finished bait is the one Recipes reports; without
     * it (the version is gone or no longer holds what the batch drew) they are the record's.
     */
    std::optional<Recipe> madeOf;
};

/**
 * Takes what `record` (the production log's record of the request's batch)
 * holds for the label: its frozen snapshot, its production time and the
 * logged finished mass and final moisture, when positive and finite.
 */
void takeProductionRecord(BatchLabelRequest &request, const ProductionRecord &record);

BatchLabel buildBatchLabel(const BatchLabelRequest &request);
QString batchLabelText(const BatchLabelRequest &request);
QString formatBatchLabelText(const BatchLabel &label);
/** "Finished: 3.60 kg (weighed)" or "… (estimated)"; "Finished: —" without a mass. */
QString batchLabelFinishedText(const BatchLabel &label);

/** The per-kilogram recipe of a batch (frozen lines first, else the batch items); false when none can be made. */
bool rebuildRecipeFromBatch(const BatchLabelRequest &request, Recipe *recipe);

/** Up to twelve "name — g (share %)" lines, largest first, and "… and N more ingredients"; items of 0.01 g or less are ignored. */
QStringList batchLabelIngredientLines(const QList<BatchItem> &items);

/**
 * Takes the version of `families` the request's batch was made of (its family and version id, or its
 * version number) into `madeOf`, when that version still holds what the batch drew: the same lines
 * in the same order at the batch's amounts, and its eggs. A version edited since the commit, or none
 * found, leaves `madeOf` empty.
 */
void takeRecipeVersion(BatchLabelRequest &request, const QList<RecipeFamily> &families);

/**
 * A batch id as part of a file name: trimmed, without < > : " / \ | ? *,
 * blanks as underscores; "batch" when nothing is left.
 */
QString sanitizeExportFileName(const QString &text);

/** The label's missing-value mark. */
QString batchLabelMissing();
