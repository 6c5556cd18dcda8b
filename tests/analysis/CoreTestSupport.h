/*
 * Builds test input in memory: a knowledge record from plain values, a recipe from a braced list
 * of literals, and a config holding a given snapshot. Each helper returns a fresh object by value,
 * so a test can change its copy without touching another.
 */
#pragma once

// Small knowledge snapshots and recipes for the boilie core tests.

#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Recipe.h"

#include <QString>

#include <initializer_list>

/** One knowledge record with the values the core reads; the rest keeps the record defaults. */
inline IngredientIntelligence knowledge(double binding, double solubility, double digestibility, double oil,
                                        double leakage, double hardness, double density, double waterAbsorption,
                                        const QString &category, const QString &tags)
{
    IngredientIntelligence k;
    k.binding = binding;
    k.solubility = solubility;
    k.digestibility = digestibility;
    k.oil = oil;
    // One argument fills both oil fields, so a test that needs them to differ must change the
    // record afterwards.
    k.oilContent = oil;
    k.leakage = leakage;
    k.hardness = hardness;
    k.density = density;
    k.waterAbsorption = waterAbsorption;
    k.category = category;
    k.tags = tags;
    return k;
}

// Plain aggregate, so recipes can be written as nested braces. It does not own its strings;
// makeRecipe copies them into QStrings.
struct TestLine
{
    const char *id;
    const char *name;
    const char *kind;
    double grams;
};

inline Recipe makeRecipe(std::initializer_list<TestLine> lines, double eggsPerKg = 0.0)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Test recipe");
    recipe.eggsPerKg = eggsPerKg;
    recipe.mlPerEgg = 55.0;
    for (const TestLine &l : lines) {
        RecipeLine line;
        // Latin-1 decoding takes one byte per character, so ids, names and kinds should stay
        // ASCII.
        line.ingredientId = QString::fromLatin1(l.id);
        line.name = QString::fromLatin1(l.name);
        line.type = QString::fromLatin1(l.kind);
        line.gramsPerKg = l.grams;
        recipe.items.append(line);
    }
    return recipe;
}

/** Options that pin `snapshot` and carry no catalog. */
inline InsightConfig configFor(const SharedAnalysisDataSnapshot::Ptr &snapshot)
{
    InsightConfig config;
    config.snapshot = snapshot;
    return config;
}
