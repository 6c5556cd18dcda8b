#include "support/OptimizerFakes.h"

#include "core/Recipe.h"

namespace TestSupport {

RecipeCompositionInsight FakeEngine::analyse(const Recipe &recipe, const QString &callerTag)
{
    ++calls;
    lastTag = callerTag;
    double quality = baseQuality;
    double solubility = 0.5;
    for (const RecipeLine &line : recipe.items) {
        quality += line.gramsPerKg * weightPerGram.value(line.name.toLower(), 0.0);
        solubility += line.gramsPerKg * solubilityPerGram.value(line.name.toLower(), 0.0);
    }
    RecipeCompositionInsight insight;
    insight.recipeQualityScore = quality;
    insight.performanceScore = quality;
    insight.bindingScore = 0.5;
    insight.solubilityScore = solubility;
    insight.digestibilityScore = 0.6;
    insight.leakageScore = 0.5;
    insight.hardnessScore = 0.5;
    insight.densityScore = 50.0;
    insight.buoyancyScore = 50.0;
    return insight;
}

TrialAnalyzer fakeAnalyzer(const std::shared_ptr<FakeEngine> &engine)
{
    return [engine](const Recipe &recipe, const QString &, const QList<InventoryIngredientRow> &,
                    const InsightConfig &, bool, const QString &callerTag) {
        return engine->analyse(recipe, callerTag);
    };
}

} // namespace TestSupport
