// One full composition analysis against the built-in knowledge: cold (no
// cache) and answered from the insight cache, for 5, 25 and 60 lines on the
// built-in 518-row catalog and on a generated 2,000-row catalog, with the
// default options (the improvement advice on) and with the recipes tab's
// display options (advice off, binding deferred). Cold runs also come on a
// thread that has analysed nothing yet (every background job and optimizer
// worker starts so) and right after an edit of one catalog row. Every
// analysis carries the relationship evaluation, functional systems and
// explainability report; the hook-bait runs add the release evidence chain a
// wafter or pop-up gets on both roads.
#include "BenchKnowledge.h"
#include "CallgrindWindow.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

IngredientCatalog g_builtIn;
IngredientCatalog g_large;
/** The size of a catalog grown by years of the user's own rows, for what grows with the rows. */
IngredientCatalog g_huge;

/** The built-in rows followed by renamed copies up to `rows` rows. */
IngredientCatalog largeCatalog(const IngredientCatalog &builtIn, int rows)
{
    IngredientCatalog catalog = builtIn;
    catalog.reserve(rows);
    for (int i = 0; catalog.size() < rows; ++i) {
        Ingredient copy = builtIn.at(i % builtIn.size());
        copy.id = QStringLiteral("bench_row_%1").arg(i);
        copy.name = copy.name + QStringLiteral(" variant %1").arg(i);
        catalog.append(copy);
    }
    return catalog;
}


InsightConfig benchConfig(qint64 catalogRows)
{
    const bool large = catalogRows > g_builtIn.size();
    return versionedConfig(large ? &g_large : &g_builtIn, large ? 2 : 1);
}

/** The default options (advice on) when `advice` is set, else the recipes tab's display options. */
InsightConfig optionsFor(InsightConfig config, bool advice)
{
    if (!advice) {
        config.omitAdvice = true;
        config.deferBinding = true;
    }
    return config;
}

void clearInsightCaches()
{
    RecipeInsightsService::insightCache().clear();
    RecipeInsightsService::simulationInsightCache().clear();
}

// With the advice, the analyses of its changed copies are cached as well: each
// iteration starts without them, as after an edit of the recipe.
void runColdAnalyses(benchmark::State &state, const Recipe &recipe, const InsightConfig &config, bool advice)
{
    // One warm-up call with the advice: each of its calls starts without the cached copies anyway.
    CallgrindWindow window(advice ? 1 : 3);
    for (auto _ : state) {
        if (advice) {
            state.PauseTiming();
            clearInsightCaches();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(
            window.measure([&] { return RecipeInsightsService::analyzeComposition(recipe, {}, config, false); }));
    }
}

void BM_AnalyzeCold(benchmark::State &state)
{
    const bool advice = state.range(2) != 0;
    runColdAnalyses(state, showcaseRecipeWithLines(g_builtIn, int(state.range(0))),
                    optionsFor(benchConfig(state.range(1)), advice), advice);
}

// Cold with the advice on the built-in catalog and on the 2,000-row one in
// turns, so both sizes see the same machine state, heap and neighbours' load:
// each iteration runs `block` analyses on one catalog, then `block` on the
// other (which goes first alternates). With a block of one every analysis
// follows one on the other catalog; with longer blocks the first of each block
// is not timed, so the timed ones find their own catalog's data in the
// processor caches, as consecutive analyses of one catalog do. `ratio` is the
// 2,000-row wall time over the 518-row one.
void BM_AnalyzeColdAdviceRowRatio(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    const int block = int(state.range(1));
    const InsightConfig configs[2] = {benchConfig(g_builtIn.size()), benchConfig(g_large.size())};
    double seconds[2] = {0.0, 0.0};
    long timed[2] = {0, 0};
    bool largeFirst = false;
    for (auto _ : state) {
        double iteration = 0.0;
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (turn == 0) == largeFirst ? 1 : 0;
            for (int call = 0; call < block; ++call) {
                clearInsightCaches();
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(
                    RecipeInsightsService::analyzeComposition(recipe, {}, configs[which], false));
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (block > 1 && call == 0)
                    continue;
                seconds[which] += took;
                ++timed[which];
                iteration += took;
            }
        }
        largeFirst = !largeFirst;
        state.SetIterationTime(iteration);
    }
    const double ms518 = timed[0] ? 1e3 * seconds[0] / double(timed[0]) : 0.0;
    const double ms2000 = timed[1] ? 1e3 * seconds[1] / double(timed[1]) : 0.0;
    state.counters["ms_518"] = ms518;
    state.counters["ms_2000"] = ms2000;
    state.counters["ratio"] = ms518 > 0.0 ? ms2000 / ms518 : 0.0;
}

// Every iteration sees a new catalog revision: the catalog is prepared again
// and no line identity is remembered, the cost of the first analysis after an
// edit of the catalog.
void BM_AnalyzeAfterCatalogChange(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    InsightConfig config = benchConfig(state.range(1));
    for (auto _ : state) {
        ++config.catalogRevision;
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
    }
}

// The analysis right after the user changed one catalog row (one of the
// recipe's own), so the owner bumped its revision: the recipes tab's (display
// options) and, with the advice on, the default options'.
void BM_AnalyzeAfterRowEdit(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    IngredientCatalog catalog = state.range(1) > g_builtIn.size() ? g_large : g_builtIn;
    InsightConfig config = optionsFor(versionedConfig(&catalog, 100), state.range(2) != 0);
    qsizetype edited = 0;
    while (edited < catalog.size() && catalog.at(edited).id != recipe.items.constFirst().ingredientId)
        ++edited;
    const double binding = catalog.at(edited).binding.valueOr(0.3);
    bool toggle = false;
    CallgrindWindow window;
    for (auto _ : state) {
        toggle = !toggle;
        catalog[edited].binding.set(toggle ? binding + 0.01 : binding);
        ++config.catalogRevision;
        benchmark::DoNotOptimize(
            window.measure([&] { return RecipeInsightsService::analyzeComposition(recipe, {}, config, true); }));
    }
}

// The analysis with the advice right after the user renamed a catalog row
// the recipe does not use (every name is new, so no earlier preparation has
// them): the preparation and the advice's name index of the catalog before
// are mended at that row; what grows with the catalog beyond them shows as
// the difference between the sizes.
void BM_AnalyzeAfterRowRename(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    IngredientCatalog catalog = state.range(1) > g_large.size() ? g_huge
                                : state.range(1) > g_builtIn.size() ? g_large
                                                                    : g_builtIn;
    InsightConfig config = versionedConfig(&catalog, 100);
    QSet<QString> used;
    for (const RecipeLine &line : recipe.items)
        used.insert(line.ingredientId);
    qsizetype renamed = catalog.size() - 1;
    while (renamed > 0 && used.contains(catalog.at(renamed).id))
        --renamed;
    const QString name = catalog.at(renamed).name;
    int renames = 0;
    // Only the first call of a run prepares the catalog copy from every row; every later one follows a rename.
    CallgrindWindow window(1);
    for (auto _ : state) {
        catalog[renamed].name = name + QStringLiteral(" %1").arg(++renames);
        ++config.catalogRevision;
        benchmark::DoNotOptimize(
            window.measure([&] { return RecipeInsightsService::analyzeComposition(recipe, {}, config, false); }));
    }
}

// A cold analysis on a thread that has analysed nothing before; only the
// analysis is timed, not starting the thread.
void BM_AnalyzeColdFreshThread(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    const InsightConfig config = optionsFor(benchConfig(state.range(1)), false);
    CallgrindWindow window;
    for (auto _ : state) {
        double seconds = 0.0;
        // Callgrind collects per thread: the window is opened on the worker.
        std::thread worker([&] {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                window.measure([&] { return RecipeInsightsService::analyzeComposition(recipe, {}, config, false); }));
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        worker.join();
        state.SetIterationTime(seconds);
    }
}

void BM_AnalyzeCached(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    const InsightConfig config = optionsFor(benchConfig(state.range(1)), state.range(2) != 0);
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    CallgrindWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            window.measure([&] { return RecipeInsightsService::analyzeComposition(recipe, {}, config, true); }));
}

/** The showcase lines analysed as a wafter (1) or pop-up (2). */
Recipe hookbaitRecipe(int lines, int baitType)
{
    Recipe recipe = showcaseRecipeWithLines(g_builtIn, lines);
    recipe.baitType = baitType == 2 ? BaitType::Popup : BaitType::Wafter;
    return recipe;
}

/** The rule keys of an advice's items and notes, sorted and joined: which rules ran to an end. */
QString adviceRules(const RecipeImprovementAdvice &advice)
{
    QStringList keys;
    for (const RecipeImprovementItem &item : advice.items)
        keys << item.ruleKey;
    for (const AdviceEvaluationNote &note : advice.evaluationNotes)
        keys << note.ruleKey;
    keys.sort();
    return keys.join(QLatin1Char(','));
}

// Cold with the advice as `BM_AnalyzeCold`, but the lines beyond the showcase's
// added at 1 g each, so that the longer recipe keeps the shorter one's
// character and its advice runs the same rules: what the lines themselves
// cost. (At 10 g the 60-line recipe turns soft enough for the binder search.)
// A length whose rules differ from the 25-line recipe's is reported as an
// error, not timed.
void BM_AnalyzeColdAdviceSameRules(benchmark::State &state)
{
    const double padding = 1.0;
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)), padding);
    const Recipe reference = showcaseRecipeWithLines(g_builtIn, 25, padding);
    const InsightConfig config = benchConfig(g_builtIn.size());
    clearInsightCaches();
    const QString rules = adviceRules(RecipeInsightsService::analyzeComposition(recipe, {}, config, false).improvementAdvice);
    const QString referenceRules =
        adviceRules(RecipeInsightsService::analyzeComposition(reference, {}, config, false).improvementAdvice);
    if (rules != referenceRules) {
        state.SkipWithError(qPrintable(QStringLiteral("rules differ from 25 lines: ") + rules));
        return;
    }
    runColdAnalyses(state, recipe, config, true);
    state.SetLabel(rules.toStdString());
}

void BM_AnalyzeHookbaitCold(benchmark::State &state)
{
    const Recipe recipe = hookbaitRecipe(int(state.range(0)), int(state.range(1)));
    const InsightConfig config = benchConfig(g_builtIn.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

void BM_AnalyzeHookbaitCached(benchmark::State &state)
{
    const Recipe recipe = hookbaitRecipe(int(state.range(0)), int(state.range(1)));
    const InsightConfig config = benchConfig(g_builtIn.size());
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}

void hookbaitArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "bait"});
    for (int bait : {1, 2})
        for (int lines : {5, 25})
            b->Args({lines, bait});
    b->Unit(benchmark::kMicrosecond);
}

void lineAndRowArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "rows"});
    for (int rows : {518, 2000})
        for (int lines : {5, 25, 60})
            b->Args({lines, rows});
    b->Unit(benchmark::kMicrosecond);
}

/** `lineAndRowArgs` with the display options (advice 0) and the default ones (advice 1). */
void lineRowAndOptionArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "rows", "advice"});
    for (int advice : {0, 1})
        for (int rows : {518, 2000})
            for (int lines : {5, 25, 60})
                b->Args({lines, rows, advice});
    b->Unit(benchmark::kMicrosecond);
}

/** `lineAndRowArgs` with the display options, and 25 lines with the advice on both catalogs. */
void rowEditArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "rows", "advice"});
    for (int rows : {518, 2000})
        for (int lines : {5, 25, 60})
            b->Args({lines, rows, 0});
    for (int rows : {518, 2000})
        b->Args({25, rows, 1});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_AnalyzeCold)->Apply(lineRowAndOptionArgs);
BENCHMARK(BM_AnalyzeColdAdviceSameRules)->ArgName("lines")->Arg(25)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyzeColdAdviceRowRatio)
    ->ArgNames({"lines", "block"})
    ->Args({25, 1})
    ->Args({25, 8})
    ->UseManualTime()
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyzeAfterCatalogChange)->Apply(lineAndRowArgs);
BENCHMARK(BM_AnalyzeAfterRowEdit)->Apply(rowEditArgs);
BENCHMARK(BM_AnalyzeAfterRowRename)
    ->ArgNames({"lines", "rows"})
    ->Args({25, 518})
    ->Args({25, 2000})
    ->Args({25, 10000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyzeColdFreshThread)->Apply(lineAndRowArgs)->UseManualTime();
BENCHMARK(BM_AnalyzeCached)->Apply(lineRowAndOptionArgs);
BENCHMARK(BM_AnalyzeHookbaitCold)->Apply(hookbaitArgs);
BENCHMARK(BM_AnalyzeHookbaitCached)->Apply(hookbaitArgs);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalogAndKnowledge(&g_builtIn))
        return 1;
    g_large = largeCatalog(g_builtIn, 2000);
    g_huge = largeCatalog(g_builtIn, 10000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
