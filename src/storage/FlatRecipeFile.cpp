/*
 * Turns the recipe list into one indented JSON document and hands its bytes to the atomic writer.
 * The data passes from the document to the recipe to its lines, and the catalog travels along only
 * so that each line can be given its ingredient's id. Nothing is kept between calls.
 */
#include "storage/FlatRecipeFile.h"

#include "platform/AtomicFileWriter.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "storage/RecipeVersionJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kFlatRecipesSchemaVersion = 3;

QJsonObject itemToJson(const RecipeLine &line, const QList<Ingredient> &catalog)
{
    // The check guards catalog.at, which must not get an index outside the list. With three
    // ingredients, index 2 takes the catalog's id, while -1 or 3 falls back to the id held by the
    // line. The index itself is written unchanged in both cases.
    const bool indexInCatalog = line.ingredientIndex >= 0 && line.ingredientIndex < catalog.size();
    QJsonObject object;
    object.insert(QLatin1String("ingredientIndex"), line.ingredientIndex);
    object.insert(QLatin1String("ingredientId"),
                  indexInCatalog ? catalog.at(line.ingredientIndex).id : line.ingredientId);
    object.insert(QLatin1String("name"), line.name);
    object.insert(QLatin1String("type"), recipeLineTypeWord(line.type));
    object.insert(QLatin1String("gramsPerKg"), line.gramsPerKg);
    return object;
}

QJsonObject recipeToJson(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    QJsonObject object;
    object.insert(QLatin1String("name"), recipe.name);
    object.insert(QLatin1String("notes"), recipe.notes);
    object.insert(QLatin1String("baitType"), baitTypeWord(recipe.baitType));
    object.insert(QLatin1String("eggsPerKg"), recipe.eggsPerKg);
    object.insert(QLatin1String("mlPerEgg"), recipe.mlPerEgg);
    object.insert(QLatin1String("extraWaterMlPerKg"), recipe.extraWaterMlPerKg);
    object.insert(QLatin1String("eggSourceMode"), storedEggSourceWord(recipe));
    object.insert(QLatin1String("eggSourceExplicitlySelected"), recipe.eggSourceExplicitlySelected);
    object.insert(QLatin1String("eggSourceReviewRequired"), recipe.eggSourceReviewRequired);
    object.insert(QLatin1String("lastCalculatedAtUtc"), recipe.lastCalculatedAtUtc);
    object.insert(QLatin1String("inventoryFingerprint"), recipe.inventoryFingerprint);
    QJsonArray items;
    for (const RecipeLine &line : recipe.items)
        items.append(itemToJson(line, catalog));
    // A recipe without lines still gets this key, with an empty array. QJsonObject sorts its keys,
    // so the order of the inserts does not show in the file.
    object.insert(QLatin1String("items"), items);
    return object;
}

} // namespace

QByteArray serializeFlatRecipesJson(const QList<Recipe> &recipes, const QList<Ingredient> &catalog)
{
    // An empty recipe list gives a complete document with an empty array, not zero bytes.
    QJsonArray array;
    for (const Recipe &recipe : recipes)
        array.append(recipeToJson(recipe, catalog));
    QJsonObject root;
    root.insert(QLatin1String("schemaVersion"), kFlatRecipesSchemaVersion);
    root.insert(QLatin1String("recipes"), array);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

OperationStatus saveFlatRecipesJson(const QString &path, const QList<Recipe> &recipes,
                                    const QList<Ingredient> &catalog, int rollingCopiesToKeep)
{
    // The whole text is in memory before the writer is called, and the writer's status goes back
    // unchanged.
    return writeFileAtomically(path, serializeFlatRecipesJson(recipes, catalog),
                               rollingCopiesToKeep);
}
