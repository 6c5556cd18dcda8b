#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>

/** Recipe families a user made by hand and saved earlier, as the recipe file holds them. */
namespace HandMadeRecipes {

/**
 * "Spring Fishmeal": 980 g of dry lines, six fresh eggs chosen in the egg card (so its egg system
 * is split from the Base Mix) and a little oil, which wets the dough less than its grams.
 */
inline constexpr char kSpringFishmeal[] = R"( {"familyName": "Spring Fishmeal", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Spring Fishmeal", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 6, "mlPerEgg": 55, "extraWaterMlPerKg": 20,
                "eggSourceMode": "freshEggs", "eggSourceExplicitlySelected": true,
                "massAccountingMode": "base_plus_egg_system",
                "items": [{"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "semolina", "name": "Semolina", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 200},
                          {"ingredientIndex": -1, "ingredientId": "wheat_flour", "name": "Wheat Flour", "type": "dry", "gramsPerKg": 180},
                          {"ingredientIndex": -1, "ingredientId": "fish_oil", "name": "Fish Oil", "type": "liquid", "gramsPerKg": 15}]}]})";

/**
 * "Harbour Fishmeal" as a new user first makes it: four meals, no eggs or water yet, a dough that
 * neither binds nor holds its shape.
 */
inline constexpr char kHarbourFishmeal[] = R"( {"familyName": "Harbour Fishmeal", "type": "boilie", "activeVersionIndex": 0,
  "versions": [{"versionNumber": 1, "name": "Harbour Fishmeal", "isActive": true, "createdAt": "2027-01-02T08:00:00Z",
                "eggsPerKg": 0, "mlPerEgg": 55, "extraWaterMlPerKg": 0,
                "items": [{"ingredientIndex": -1, "ingredientId": "lt94_fishmeal", "name": "LT94 Fishmeal", "type": "dry", "gramsPerKg": 400},
                          {"ingredientIndex": -1, "ingredientId": "krill_meal", "name": "Krill Meal", "type": "dry", "gramsPerKg": 150},
                          {"ingredientIndex": -1, "ingredientId": "maize_meal", "name": "Maize Meal", "type": "dry", "gramsPerKg": 300},
                          {"ingredientIndex": -1, "ingredientId": "soya_flour_full_fat", "name": "Soya Flour Full Fat", "type": "dry", "gramsPerKg": 150}]}]})";

/** The recipe file holding `families`, each one family object as above. */
inline QByteArray recipeFile(std::initializer_list<const char *> families)
{
    QByteArray file("[\n");
    bool first = true;
    for (const char *family : families) {
        if (!first)
            file += ",\n";
        file += family;
        first = false;
    }
    file += "\n]";
    return file;
}

/** Writes the recipe file holding `families` at `path` (a data folder's recipes_autosave.json); false when it could not. */
inline bool writeRecipeFile(const QString &path, std::initializer_list<const char *> families)
{
    QFile file(path);
    const QByteArray bytes = recipeFile(families);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace HandMadeRecipes
