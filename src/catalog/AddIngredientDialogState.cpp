/*
 * Turns the plain field values of the dialog into one ingredient, assembled in a local copy and
 * handed over only at the end. The id is settled early because the picture's file name and the
 * reference assignment are both derived from it. Category, numbers and dry-egg share follow, then
 * the optional picture copy, which is the step that writes to disk. A failed picture does not stop
 * the build, so the result and the image status have to be read separately.
 */
#include "AddIngredientDialogState.h"

#include "catalog/CategoryFields.h"
#include "catalog/IngredientPictureFile.h"
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "catalog/NewIngredientId.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/Clock.h"
#include "catalog/IngredientReferenceRules.h"

#include <QDir>

namespace {

OptionalNumber fieldValue(double value)
{
    // Zero is a real value and is kept: 0.0 stays 0, while the dialog's -1.0 becomes an absent
    // number. NaN fails the comparison and is absent too.
    return value >= 0.0 ? OptionalNumber(value) : OptionalNumber();
}

} // namespace

bool AddIngredientDialogState::buildIngredient(Ingredient &out, const IngredientCatalog *catalog,
                                               OperationStatus *imageStatus) const
{
    // Set before the name check, so the caller's status is defined even when the build returns
    // false.
    if (imageStatus)
        *imageStatus = OperationStatus::success();
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        return false;

    Ingredient ing;
    ing.name = trimmedName;
    // Renaming an edited ingredient does not change its id; only an ingredient without a loaded id
    // gets one from its name.
    if (!loadedIngredientId.trimmed().isEmpty())
        ing.id = loadedIngredientId.trimmed();
    else
        ing.id = catalog ? uniqueIngredientId(trimmedName, *catalog) : ingredientIdBaseForName(trimmedName);
    ing.form = physicalForm;

    // Editing without touching the category keeps the loaded text when it is only
    // another spelling of the same registry category.
    QString chosen = category;
    const QString loaded = loadedCategoryText.trimmed();
    // With loaded index 3 and current index 3, the loaded spelling survives if both texts resolve
    // to the same non-empty id; with current index 4 the new choice is taken as it is.
    if (loadedCategoryIndex != -1 && categoryIndex == loadedCategoryIndex && !loaded.isEmpty()) {
        QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
        const QString loadedId = registry.resolveCategory(loadedCategoryText).id;
        if (!loadedId.isEmpty() && loadedId == registry.resolveCategory(category).id)
            chosen = loadedCategoryText;
    }
    ing.category = chosen;
    applyCategoryFields(QvnCategoryRegistry::instance(), ing);

    ing.unit = recipeLineUnit(physicalForm);
    ing.usageMin = fieldValue(usageMin);
    ing.usageMax = fieldValue(usageMax);
    ing.protein = fieldValue(protein);
    ing.fat = fieldValue(fat);
    ing.fiber = fieldValue(fiber);

    // 0 states that there is no dry egg, whereas -1 keeps the answer open.
    if (dryEggChoice == QLatin1String("contains"))
        ing.dryEggPowderPercent = dryEggPercent;
    else if (dryEggChoice == QLatin1String("none"))
        ing.dryEggPowderPercent = 0;
    else
        ing.dryEggPowderPercent = -1;

    if (!chosenImagePath.isEmpty()) {
        const QString relative = QStringLiteral("images/ingredients/%1.png").arg(ing.id);
        const QString dataDir = AppDataPaths::dataDir();
        // Checked before the copy: a picture is decoded at every showing of its ingredient.
        OperationStatus copied = checkIngredientPictureFile(chosenImagePath);
        // A refused check skips the folder and the copy, and its status is the one reported below.
        if (copied) {
            QDir().mkpath(dataDir + QStringLiteral("/images/ingredients"));
            // Replaced atomically: the old picture stays until the new one is complete.
            copied = copyFileAtomically(chosenImagePath, dataDir + QLatin1Char('/') + relative);
        }
        if (imageStatus)
            *imageStatus = copied;
        // A picture that was not copied is not named: the ingredient would point at nothing.
        if (copied)
            ing.imagePath = relative;
    }

    if (hasPendingReference && !pendingReference.referenceIngredientId.isEmpty()) {
        ing.hasReferenceAssignment = true;
        ing.referenceAssignment = pendingReference;
        // Overwrites whatever id the pending assignment carried, since a new ingredient's id is
        // first known in this method.
        ing.referenceAssignment.userIngredientId = ing.id;
        ing.referenceAssignment.modifiedUtc = Clock::instance().currentUtc().toString(Qt::ISODate);
    }
    if (hasPendingIdentityMapping && isValidIdentityMapping(pendingIdentityMapping)) {
        ing.hasIdentityMapping = true;
        ing.identityMapping = pendingIdentityMapping;
    }

    out = ing;
    return true;
}
