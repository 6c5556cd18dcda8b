#pragma once

struct RecipeCompositionInsight;

/** Five category shares of the dry mix, fractions (percent / 100); 0 when absent. */
struct CategoryShares
{
    double protein = 0.0;
    double birdfood = 0.0;
    double fiber = 0.0;
    double binder = 0.0;
    double cereal = 0.0;

    /**
     * The shares of the insight's role-group list: names (any case) equal to
     * "protein", "birdfood", "binder" or "cereal", or containing "fiber"; a later
     * entry of the same kind wins.
     */
    static CategoryShares fromInsight(const RecipeCompositionInsight &insight);
};
