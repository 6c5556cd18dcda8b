// The recipe warning list and the evidence map of a 20-line recipe on the
// built-in 518-row catalog: both are rebuilt on every display refresh. The
// analysis and the data confidence are computed once, outside the loop; the
// catalog's key index comes from the shared per-revision preparation, as the
// recipes tab passes it.
#include "BenchKnowledge.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/MetricEvidenceLedgers.h"
#include "presentation/diagnosis/RecipeWarningEngine.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Times two display builders, RecipeWarningEngine::build and buildMetricEvidenceMap, on inputs
// that analyse() prepares from the catalog. Each benchmark makes its own Analysed, fills a plain
// input struct from it and then repeats just the build call. The catalog is filled through main
// before the benchmarks read it.
IngredientCatalog g_catalog;

struct Analysed
{
    Recipe recipe;
    DiagnosisAnalysis analysis;
    RecipeConfidence confidence;
};

// Fills all of `out` from one recipe and one insight. On false only the recipe is set, so callers
// must stop before using the rest.
bool analyse(Analysed &out, int lines)
{
    out.recipe = showcaseRecipeWithLines(g_catalog, lines);
    // Guards the meaning of the "lines" argument: a shorter recipe would be timed under the wrong
    // label.
    if (out.recipe.items.size() != lines)
        return false;
    const InsightConfig config = versionedConfig(&g_catalog);
    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(out.recipe, {}, config, false);
    out.analysis = diagnosisAnalysisOf(insight);
    // Takes the same insight and config as the analysis, so both describe one result.
    out.confidence = RecipeConfidence::evaluate(out.recipe, insight, config);
    return true;
}

void BM_RecipeWarningList(benchmark::State &state)
{
    Analysed a;
    if (!analyse(a, int(state.range(0)))) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    RecipeWarningInput input;
    input.recipe = &a.recipe;
    input.analysis = a.analysis;
    // Fixed states instead of real inventory or prices, so each run builds from the same input.
    input.inventoryStale = true;
    input.costComplete = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeWarningEngine::build(input));
}
// Arg(20) arrives as state.range(0) and becomes the line count asked of analyse().
BENCHMARK(BM_RecipeWarningList)->ArgName("lines")->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_MetricEvidenceMap(benchmark::State &state)
{
    Analysed a;
    if (!analyse(a, int(state.range(0)))) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    // Kept in a local for the whole loop, because the context below gets just the raw pointer from
    // get(). Made here, its preparation stays out of the timing.
    const PreparedCatalog::Ptr prepared = PreparedCatalog::of(g_catalog, 1);
    LastAnalysisDetails details;
    details.valid = true;
    details.hardnessMetadataShare01 = 0.5;
    MetricEvidenceContext context;
    // The context is handed addresses of locals and of the global catalog; these must outlive the
    // loop.
    context.recipe = &a.recipe;
    context.analysis = &a.analysis;
    context.analysisDetails = &details;
    context.confidence = &a.confidence;
    context.catalog = &g_catalog;
    context.preparedCatalog = prepared.get();
    context.analysisAvailable = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildMetricEvidenceMap(context));
}
BENCHMARK(BM_MetricEvidenceMap)->ArgName("lines")->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
