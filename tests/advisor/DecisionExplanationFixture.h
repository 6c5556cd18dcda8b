/*
 * Analyses a recipe it owns and hands out a context that points back into the fixture. load()
 * comes first, because analysis and context both read the showcase's configuration. useRecipe()
 * then replaces recipe and insight together, so the two stay in step.
 */
#pragma once

// A real analysis of a small boilie against the built-in knowledge, and the
// explanation context the callers would pass for it.

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/ShowcaseFixture.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"
#include "support/Builders.h"

struct DecisionExplanationFixture
{
    ShowcaseFixture showcase;
    Recipe recipe;
    RecipeCompositionInsight insight;

    bool load()
    {
        if (!showcase.load())
            return false;
        // The four dry amounts add up to 1000: 300 + 400 + 200 + 100.
        useRecipe(TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 300.0},
                                           {"rice_flour", "Rice Flour", "dry", 400.0},
                                           {"soya_flour", "Soya Flour", "dry", 200.0},
                                           {"whey_protein_concentrate", "Whey", "dry", 100.0}},
                                          8.0));
        return true;
    }

    void useRecipe(const Recipe &r)
    {
        recipe = r;
        insight = analyse(recipe);
    }

    RecipeCompositionInsight analyse(const Recipe &r) const
    {
        return RecipeInsightsService::analyzeComposition(r, {}, showcase.config(), false);
    }

    // Borrows recipe, insight and catalog by address, so the fixture must outlive the context; a
    // later useRecipe() changes what an earlier context sees.
    DecisionExplanationContext context(qint64 generation = 1) const
    {
        DecisionExplanationContext c;
        c.recipe = &recipe;
        c.insight = &insight;
        c.catalog = &showcase.catalog;
        c.options = showcase.config();
        c.generation = generation;
        return c;
    }
};
