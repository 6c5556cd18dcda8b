/*
 * Runs one comparison of two recipe versions from start to end and assembles the input of its
 * intelligent report. A single result is filled step by step, and later steps read what earlier
 * ones stored: severity needs totals, summary and costs, the metric rows need both analyses, and
 * the report needs recipes, costs, analyses and the resolved profile source. Nothing is kept here
 * between calls, though each run adds to the shared audit counters and may resolve lines over the
 * caller's stock index. The rules for rows, totals and fingerprints come from the comparison
 * engine's functions.
 */
#include "compare/RecipeComparison.h"

#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "compare/HookbaitCompareSides.h"
#include "compare/IntelligentCompare.h"
#include "compare/RecipeComparisonEngine.h"
#include "compare/RecipeInsightDeltaTable.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "inventory/RecipeIngredientResolution.h"
#include "inventory/VersionCost.h"

namespace {

// Gives protein, fat and cost in that fixed order, or an empty list without a catalog, so readers
// must check the size before indexing. Recipe, stock rows and line prices go in by address and
// have to stay alive through all three calls.
QList<PropertyContributionResult> decompositionsOf(const Recipe &recipe, const VersionCost &cost,
                                                   const RecipeComparisonRequest &request)
{
    if (!request.catalog)
        return {};
    PropertyContributionInput input;
    input.recipe = &recipe;
    input.inventoryRows = &request.inventoryRows;
    input.catalog = request.catalog;
    input.eggLiquidMl = 55.0;
    // The cost split as the comparison's own cost figure: a locked version at the prices it was made at.
    input.eggCostPerUnit = cost.eggCostPerUnit;
    input.linePrices = &cost.unitPrices;
    return {PropertyContribution::decomposeProtein(input), PropertyContribution::decomposeFat(input),
            PropertyContribution::decomposeCost(input)};
}

} // namespace

// Computes none of the comparison itself: `result` must already hold both recipes, costs, analyses
// and the profile source. The returned input points into `request.profiles`, so the request has to
// outlive it.
IntelligentCompareInput intelligentCompareInput(const RecipeComparisonRequest &request,
                                                const RecipeComparison &result)
{
    // One lambda for both sides keeps A and B on the same terms. The cost travels with its
    // `complete` flag, while the two 0.0/false pairs are identical for both recipes and so cannot
    // create a difference between them.
    const auto actualsOf = [](const RecipeCompositionInsight &insight, const RecipeCost &cost) {
        return collectReferenceProfileActuals(insight, 0.0, false, 0.0, false, cost.totalCost, cost.complete);
    };
    IntelligentCompareInput input;
    input.actualsA = actualsOf(result.insightA, result.costA);
    input.actualsB = actualsOf(result.insightB, result.costB);
    input.decompositionsA = decompositionsOf(result.recipeA, result.costA, request);
    input.decompositionsB = decompositionsOf(result.recipeB, result.costB, request);
    input.profileLibrary = &request.profiles;
    // The id is the one already resolved for the whole comparison, not either recipe's own
    // selection; without one, `profile` keeps its default.
    if (result.profileSource.selectedProfileId)
        input.profile = request.profiles.findProfile(*result.profileSource.selectedProfileId);
    return input;
}

// Version 3 of "Red" is labelled "Red#3". The fingerprint also covers the line amounts, so two
// entries with the same name and number but different grams still get different identities.
IntelligentCompareRecipeIdentity intelligentCompareIdentity(const RecipeVersionSnapshot &entry)
{
    return {entry.name + QLatin1Char('#') + QString::number(entry.versionNumber), entry.name,
            compareRecipeFingerprint(entry)};
}

RecipeComparison computeRecipeComparison(const RecipeComparisonRequest &request)
{
    // Rows, costs, shifts, advice and the property decompositions look every line of both recipes up in
    // the catalog, several times each: inside the catalog's preparation of the request's revision (the one
    // the other tabs share) those are hash hits, not passes over every row computing its key.
    const auto catalogScope = RecipeInsightsService::catalogLookupScope(request.catalog, request.catalogRevision);
    RecipeComparison result;
    const RecipeVersionSnapshot &a = request.entryA;
    const RecipeVersionSnapshot &b = request.entryB;
    // The analyses work on a Recipe, while rows, totals and fingerprints work on the snapshot, so
    // both forms are carried through the function.
    result.recipeA = recipeFromSnapshotEntry(a);
    result.recipeB = recipeFromSnapshotEntry(b);
    result.rows = comparisonRowsOf(a, b, request.catalog, request.language);
    result.totals = totalsAtOneKg(a, b, request.settings);
    result.summary = summarizeCompareRows(result.rows);
    // These two serve only the durability advice; the totals and the shifts build their own from
    // the entries.
    const BatchRecipeSnapshot physicalA = physicalSnapshotOf(a);
    const BatchRecipeSnapshot physicalB = physicalSnapshotOf(b);
    // Both versions resolve their lines over one index of the stock, the caller's when it keeps
    // one: each cost making its own indexed every stock row again.
    InventoryRowLookup ownLookup;
    InventoryRowLookup *stock = request.inventoryLookup;
    // `ownLookup` is declared outside this block because `stock` may point at it until both costs
    // are made. A caller's index is used as it stands, without a rebuild, so it must match
    // `request.inventoryRows`.
    if (!stock) {
        ownLookup.rebuild(request.inventoryRows);
        stock = &ownLookup;
    }
    const double eggPrice = request.settings.eggCostPerUnit;
    // Stock and egg price are the same for both versions but the price source is each version's
    // own, so a cost difference can come from prices as well as from amounts.
    result.costA = versionCost(a.items, a.eggsPerKg, versionPriceSource(a), request.inventoryRows, *stock, eggPrice);
    result.costB = versionCost(b.items, b.eggsPerKg, versionPriceSource(b), request.inventoryRows, *stock, eggPrice);
    result.severity =
        compareChangeSeverity(result.totals, result.summary, result.costA.totalCost, result.costB.totalCost);
    result.functionalDrift = compareFunctionalDrift(result.totals);
    const RecipeFigureSources figureSources{request.catalog, &request.inventoryRows};
    result.shifts = compareShifts(a, b, figureSources, request.settings);
    // The argument order carries meaning: A is the baseline, so advice found only for B is new and
    // advice found only for A is resolved.
    result.advice = compareAdviceDifference(RecipeMath::durabilityAdvice(physicalA, figureSources),
                                            RecipeMath::durabilityAdvice(physicalB, figureSources));

    // One config serves both analyses, so a difference in scores cannot come from different
    // settings.
    const InsightConfig config = compareInsightConfig(request.settings, request.catalog, request.language, request.catalogRevision);
    // Counts the two analyses below, so the number has to change along with those calls. Relaxed
    // ordering keeps the addition atomic without ordering any other memory.
    asyncAdviceAuditCounters().compareAnalyses.fetchAndAddRelaxed(2);
    result.insightA = RecipeInsightsService::analyzeComposition(result.recipeA, request.inventoryRows, config, false);
    result.insightB = RecipeInsightsService::analyzeComposition(result.recipeB, request.inventoryRows, config, false);
    result.metricRows = compareMetricRows(result.insightA, result.insightB, result.recipeA.baitType);

    result.explanation = RecipeCompareExplanation::summarize(result.recipeA, result.recipeB, result.totals,
                                                             result.rows, result.costA, result.costB,
                                                             request.inventoryRows);
    result.changeAnalysis =
        RecipeChangeAnalysis::classify(result.recipeA, result.recipeB, result.rows, result.metricRows);
    result.explanationHtml =
        RecipeCompareExplanation::html(result.explanation) + RecipeChangeAnalysis::html(result.changeAnalysis);
    result.insightDelta =
        RecipeInsightDeltaTable::compute(result.insightA, result.insightB, a, b, result.costA, result.costB,
                                         request.inventoryRows, request.settings, request.catalog);
    result.hookbait = HookbaitComparePresentationBuilder::build(
        HookbaitCompareSides::buildSide(result.recipeA, result.insightA, request.intelligence, request.profiles),
        HookbaitCompareSides::buildSide(result.recipeB, result.insightB, request.intelligence, request.profiles));
    result.fingerprintA = compareRecipeFingerprint(a);
    result.fingerprintB = compareRecipeFingerprint(b);
    // Has to be stored before the report is built, because `intelligentCompareInput` reads the
    // selected profile id back from `result`.
    result.profileSource = IntelligentCompare::resolveProfileSource(
        a.referenceProfileSelection.profileId, b.referenceProfileSelection.profileId, request.explicitProfileId);
    result.intelligentReport =
        IntelligentCompare::buildReport(intelligentCompareIdentity(a), intelligentCompareIdentity(b),
                                        result.profileSource, intelligentCompareInput(request, result));
    return result;
}
