#pragma once

// Small catalogs and recipes for the amino model tests.

#include "analysis/results/InsightConfig.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QString>

#include <initializer_list>

namespace AminoFixtures {

/** A catalog row with the fields the amino models read; protein < 0 leaves it unset. */
inline Ingredient ingredient(const QString &id, const QString &name, const QString &category = QString(),
                             double protein = -1.0)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.category = category;
    i.form = RecipeLineType::Dry;
    i.unit = QStringLiteral("g");
    if (protein >= 0.0)
        i.protein.set(protein);
    return i;
}

/**
 * Twelve amino values in profile order (lysine, methionine, cysteine, threonine,
 * tryptophan, arginine, leucine, isoleucine, valine, phenylalanine, tyrosine,
 * histidine); −1 marks an absent value.
 */
inline void setProfile(Ingredient &i, std::initializer_list<double> values, const QString &source,
                       double confidence = 0.0, const QString &kind = QString())
{
    int n = 0;
    for (double v : values)
        i.aminoProfile[n++] = v;
    i.aminoProfileSource = source;
    i.aminoProfileConfidence = confidence;
    i.aminoProfileKind = aminoProfileKindFromWord(kind);
}

/** A profile whose ten groups are `factor` × the reference (cysteine and tyrosine absent). */
inline void setReferenceProfile(Ingredient &i, double factor, const QString &source = QStringLiteral("measured"))
{
    setProfile(i,
               {7.0 * factor, 4.2 * factor, -1, 4.2 * factor, 1.1 * factor, 6.0 * factor, 8.0 * factor, 4.4 * factor,
                5.2 * factor, 9.5 * factor, -1, 2.5 * factor},
               source);
}

struct Line
{
    const char *id;
    const char *name;
    const char *type;
    double grams;
};

inline Recipe recipe(std::initializer_list<Line> lines)
{
    Recipe r;
    r.name = QStringLiteral("Amino test");
    for (const Line &l : lines) {
        RecipeLine line;
        line.ingredientId = QString::fromUtf8(l.id);
        line.name = QString::fromUtf8(l.name);
        line.type = recipeLineTypeFromWord(QString::fromUtf8(l.type));
        line.gramsPerKg = l.grams;
        r.items.append(line);
    }
    return r;
}

inline InsightConfig configWith(const IngredientCatalog *catalog)
{
    InsightConfig c;
    c.catalog = catalog;
    return c;
}

} // namespace AminoFixtures
