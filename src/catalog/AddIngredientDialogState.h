#pragma once

#include "core/Ingredient.h"
#include "core/IngredientReference.h"
#include "platform/OperationStatus.h"

#include <QString>

/**
 * What the add and edit ingredient dialog holds when the user saves: the plain
 * values of its fields, so that the ingredient is built (and tested) without
 * widgets. The dialog fills it from its widgets.
 */
struct AddIngredientDialogState
{
    QString name;
    /** The physical-form choice. */
    RecipeLineType physicalForm = RecipeLineType::Dry;
    /** Item data of the selected category. */
    QString category;
    /** Index of the selected category in its choice. */
    int categoryIndex = -1;
    /** Category text of the ingredient the dialog was loaded from. */
    QString loadedCategoryText;
    /** Choice index selected for it then; −1 when the dialog was not loaded from an ingredient. */
    int loadedCategoryIndex = -1;
    /** Id of the ingredient being edited; empty when a new ingredient is added. */
    QString loadedIngredientId;
    /** Percent of the dry mix; negative means no value. */
    double usageMin = -1.0;
    double usageMax = -1.0;
    /** Percent of mass; negative means no value. */
    double protein = -1.0;
    double fat = -1.0;
    double fiber = -1.0;
    /** Item data of the dry-egg choice: "contains", "none" or "unknown". */
    QString dryEggChoice = QStringLiteral("unknown");
    int dryEggPercent = 0;
    /** Picture the user picked, or empty. */
    QString chosenImagePath;
    bool hasPendingReference = false;
    ReferenceAssignment pendingReference;
    bool hasPendingIdentityMapping = false;
    IdentityMapping pendingIdentityMapping;

    /**
     * Builds the complete ingredient into `out` (reset first). False, leaving `out`
     * as it was, when the trimmed name is empty. An edited ingredient keeps its id;
     * a new one gets the id of its name, made unique against `catalog` (may be null).
     * A chosen picture is copied to "images/ingredients/<id>.png" in the data folder,
     * replacing an older one, when `checkIngredientPictureFile` takes it (at most
     * kIngredientPictureMaxBytes); a refused or failed copy is reported through
     * `imageStatus` (may be null) and leaves `imagePath` empty. `userAdded` and
     * `userModified` are left to the caller.
     */
    bool buildIngredient(Ingredient &out, const IngredientCatalog *catalog = nullptr,
                         OperationStatus *imageStatus = nullptr) const;
};
