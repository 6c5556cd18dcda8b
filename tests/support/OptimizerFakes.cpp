/*
 * Gives optimizer tests a scoring engine whose result is a plain weighted sum, and a search state
 * built around it. The constructor fills the baseline and the state, then `rebaseline()` scores
 * the start recipe. Trials reach the same engine through `analyze`, which logs the caller tag
 * first. Fill the catalog before ranking it or taking the inputs, since both point into the run's
 * own members.
 */
#include "support/OptimizerFakes.h"

#include "core/Recipe.h"

#include <algorithm>

namespace TestSupport {

RecipeCompositionInsight FakeEngine::analyse(const Recipe &recipe, const QString &callerTag)
{
    ++calls;
    lastTag = callerTag;
    lastRecipe = recipe;
    double quality = baseQuality;
    double solubility = 0.5;
    for (const RecipeLine &line : recipe.items) {
        // Keys of the weight tables must be lower case, or no line matches them. With base 60 and
        // a weight of 0.1, a 50 g line gives 65; a second line of that name adds its grams too.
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

SearchRun::SearchRun(const Recipe &recipe, BaitType baitType, int profile)
    : start(recipe)
{
    start.baitType = baitType;
    baseline.baitType = baitType;
    baseline.isPopup = baitType == BaitType::Popup;
    baseline.isWafter = baitType == BaitType::Wafter;
    baseline.isBoilie = !baseline.isPopup && !baseline.isWafter;
    baseline.styleId = QStringLiteral("balanced_commercial");
    baseline.displayScore = 60.0;
    baseline.valid = true;
    // The lambda holds its own shared pointers, so change the engine in place: assigning another
    // one to the member would leave the trials on the old one.
    analyze = [engine = engine, tags = tags](const Recipe &trial, BaitType,
                                             const QList<InventoryIngredientRow> &, const InsightConfig &, bool,
                                             const QString &tag) {
        tags->append(tag);
        return engine->analyse(trial, tag);
    };
    s.profile = profile;
    s.popupLike = !baseline.isBoilie;
    s.baselineDryTotal = 0.0;
    for (const RecipeLine &line : start.items) {
        // Liquids and flavours stay out of the dry total, and a negative amount counts as 0.
        if (line.type != RecipeLineType::Liquid && line.type != RecipeLineType::Flavour)
            s.baselineDryTotal += std::max(line.gramsPerKg, 0.0);
    }
    s.baselineTrialScore = 60.0;
    s.baselineDisplayScore = 60.0;
    s.bestScore = 60.0;
    s.promotedScore = 60.0;
    s.weakScore = 60.0;
    // These copies carry the bait type because it was set on `start` above.
    s.bestRecipe = start;
    s.weakRecipe = start;
    s.best.bestRawScore = 60.0;
    s.best.bestRawRecipe = start;
    s.best.bestPreviewRecipe = start;
    s.maxChangePct = 25.0;
    s.maxNewIngredients = 3;
    rebaseline();
}

MutationSearchInputs SearchRun::inputs() const
{
    MutationSearchInputs in{start, baseline, rows, analyze};
    // Points at this run's members, so the run must outlive the inputs.
    in.constraints = &constraints;
    in.catalog = &catalog;
    return in;
}

void SearchRun::rebaseline()
{
    // Calls the engine directly, so no tag is logged, and the reset call count leaves only trials
    // to be counted. The fixed 60.0 scores of the state are not recomputed.
    s.baselineInsight = engine->analyse(start, QStringLiteral("baseline"));
    engine->calls = 0;
    tags->clear();
}

void SearchRun::rankAll()
{
    // Each candidate is given the address of a catalog row, so the catalog must not grow or shrink
    // afterwards. A second call appends every row again.
    for (const Ingredient &i : std::as_const(catalog))
        s.rankedCandidates.append(RankedCandidate{&i, 1.0});
}

Ingredient optimizerCatalogRow(const QString &name, const QString &tags, const QString &category)
{
    Ingredient i;
    // "Whey Protein" becomes "whey_protein".
    i.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    i.name = name;
    i.functionalTags = tags;
    i.category = category;
    i.matchConfidence = 1.0;
    i.protein.set(40.0);
    return i;
}

TrialAnalyzer fakeAnalyzer(const std::shared_ptr<FakeEngine> &engine)
{
    return [engine](const Recipe &recipe, BaitType, const QList<InventoryIngredientRow> &,
                    const InsightConfig &, bool, const QString &callerTag) {
        return engine->analyse(recipe, callerTag);
    };
}

} // namespace TestSupport
