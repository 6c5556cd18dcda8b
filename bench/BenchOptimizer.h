#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/TrialAnalyzer.h"

#include <atomic>

// What the optimizer benchmarks share: the bench pop-up and a counting analysis.

/** A dry line of `grams` g/kg. */
inline RecipeLine benchDryLine(const char *id, const char *name, double grams)
{
    RecipeLine l;
    l.ingredientId = QString::fromLatin1(id);
    l.name = QString::fromLatin1(name);
    l.type = RecipeLineType::Dry;
    l.gramsPerKg = grams;
    return l;
}

/** A pop-up on the plain base mix with fishmeal and krill. */
inline Recipe benchPopupRecipe()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Bench pop-up");
    recipe.baitType = BaitType::Popup;
    recipe.eggsPerKg = 6.0;
    recipe.items = {benchDryLine("popup_plain_base_mix", "Popup Plain Base Mix", 800.0),
                    benchDryLine("fishmeal", "Fishmeal", 120.0), benchDryLine("krill_meal", "Krill Meal", 80.0)};
    return recipe;
}

/** The real trial analysis, counted in `count`. */
inline TrialAnalyzer countingAnalyzer(std::atomic<long> &count)
{
    return [&count](const Recipe &recipe, BaitType baitType, const QList<InventoryIngredientRow> &rows,
                    const InsightConfig &config, bool useCache, const QString &tag) {
        ++count;
        return analyzeTrialRecipe(recipe, baitType, rows, config, useCache, tag);
    };
}
