#pragma once

// The large "My Recipes" workspace the storage and session benchmarks save and load:
// families of 10 versions with 25 lines each over a generated catalog.
#include "core/Ingredient.h"
#include "core/RecipeFamily.h"

#include <QList>

namespace bench {

inline constexpr int kVersionsPerFamily = 10;
inline constexpr int kLinesPerVersion = 25;
inline constexpr int kCatalogRows = 518;

/** `kCatalogRows` plain rows "ingredient_<i>"; every third one is a liquid. */
inline QList<Ingredient> makeCatalog()
{
    QList<Ingredient> catalog;
    for (int i = 0; i < kCatalogRows; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ingredient_%1").arg(i);
        ingredient.name = QStringLiteral("Ingredient %1").arg(i);
        ingredient.form = i % 3 == 0 ? RecipeLineType::Liquid : RecipeLineType::Dry;
        catalog.append(ingredient);
    }
    return catalog;
}

/**
 * `families` families over `makeCatalog()`. With `staleLines`, every seventh line
 * points at a wrong catalog position, as after a catalog change, so the line repair
 * has work to do.
 */
inline QList<RecipeFamily> makeWorkspace(int families, bool staleLines)
{
    QList<RecipeFamily> result;
    for (int f = 0; f < families; ++f) {
        RecipeFamily family;
        family.familyName = QStringLiteral("Family %1").arg(f);
        family.type = static_cast<RecipeType>(f % 3);
        for (int v = 0; v < kVersionsPerFamily; ++v) {
            RecipeVersion version;
            version.versionNumber = v + 1;
            version.name = family.familyName;
            version.notes = QStringLiteral("Roll at 18 mm, boil 90 s.");
            version.eggsPerKg = 6;
            version.mlPerEgg = 55;
            version.createdAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).addDays(v);
            version.analyticalCoverage.hasCoverage = true;
            for (int l = 0; l < kLinesPerVersion; ++l) {
                const int row = (f * 31 + v * 7 + l * 13) % kCatalogRows;
                const bool stale = staleLines && l % 7 == 0;
                version.items.append(RecipeLine{stale ? (row + 1) % kCatalogRows : row,
                                                QStringLiteral("Ingredient %1").arg(row),
                                                RecipeLineType::Dry, 40.0,
                                                QStringLiteral("ingredient_%1").arg(row)});
            }
            family.versions.append(version);
        }
        family.ensureValidIds();
        family.normalizeActiveVersion();
        result.append(family);
    }
    return result;
}

} // namespace bench
