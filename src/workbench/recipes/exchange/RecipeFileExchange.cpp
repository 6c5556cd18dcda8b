/*
 * Moves recipes between the workbench and exchange files. Export hands straight over to the
 * storage writer, while import takes two steps: the file is read into a result with its warnings,
 * and that result is then turned into a family beside the existing ones.
 */
#include "workbench/recipes/exchange/RecipeFileExchange.h"

#include "platform/Clock.h"
#include "reference/ImportedReferenceNotes.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/RecipeImportFamily.h"

#include <QUuid>

RecipeExportResult writeRecipeFileForExport(const QString &path, const RecipeFamily &family, const RecipeVersion &version,
                                            const QList<Ingredient> *catalog)
{
    return writeRecipeExportFile(path, family, version, catalog);
}

RecipeImportResult readRecipeFileForImport(const QString &path, const QList<InventoryIngredientRow> &rows,
                                           const QList<Ingredient> *catalog)
{
    RecipeImportResult imported = readRecipeImportFile(path, rows, catalog);
    // The file is read without the library; what its profile reference means here is said against the
    // library as it now stands on disk.
    if (imported.ok && !imported.referenceProfileSelection.profileId.isEmpty()) {
        ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
        library.reload();
        // Appended, so warnings already raised while reading the file stay in front. A failed read
        // or an empty profile id never gets here, and so causes no library reload.
        imported.warnings += importedReferenceNotes(imported.referenceProfileSelection,
                                                    library.findProfile(imported.referenceProfileSelection.profileId));
    }
    return imported;
}

RecipeFamily myRecipesFamilyFromImport(const RecipeImportResult &imported, const QList<RecipeFamily> &myRecipes)
{
    RecipeFamily family = RecipeImportFamily::familyFromImport(imported, myRecipes, Clock::instance().currentUtc());
    // An id that is empty or only spaces counts as missing and gets a fresh UUID; one already set
    // is kept.
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return family;
}
