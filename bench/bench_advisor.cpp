// The improvement advice as the analysis runs it after every edit (binding and
// solubility/hardness left to the background jobs), and one binder dose search
// as the background binding job runs it, each trial a whole-recipe analysis;
// the advice of a high-oil boilie whose oil sits in a dry meal (two simulated
// doses, each a whole-recipe analysis); one launch of the background jobs as the GUI thread pays for it (warm-up and
// request copy), and each job's worker body on its own.
#include "BenchKnowledge.h"
#include "CallgrindWindow.h"
#include "advisor/AdviceCandidateSearch.h"
#include "advisor/BackgroundAdviceServices.h"
#include "advisor/OilDoseSimulation.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/RecommendationSimulation.h"
#include "analysis/insights/RecipeInsightsService.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

IngredientCatalog g_catalog;

struct Setup
{
    Recipe recipe;
    InsightConfig options;
    RecipeCompositionInsight insight;
    QList<AdviceTarget> binders;
};

Setup &setup()
{
    static Setup s = [] {
        Setup made;
        made.recipe = showcaseRecipeWithLines(g_catalog, 20);
        made.options = versionedConfig(&g_catalog);
        made.options.deferBinding = true;
        made.options.deferSolHard = true;
        made.insight = RecipeInsightsService::analyzeComposition(made.recipe, {}, made.options, false);
        made.binders = RecipeImprovementAdvisor::findBinderCandidates(made.recipe, {}, made.options, made.insight);
        // The low-binding rule simulates its two best binders.
        while (made.binders.size() > 2)
            made.binders.removeLast();
        return made;
    }();
    return s;
}

void BM_AdvisorAnalyze20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeImprovementAdvisor::analyze(s.recipe, {}, s.insight, s.options));
    state.counters["items"] = double(s.recipe.items.size());
}

struct HighOilSetup
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    int simulatedDoses = 0;
};

/** The 20-line boilie with its oil in 120 g/kg of hemp seed meal beside semolina, and no liquid oil. */
HighOilSetup &highOilSetup()
{
    static HighOilSetup s = [] {
        HighOilSetup made;
        const Setup &base = setup();
        made.recipe = base.recipe;
        made.recipe.items.removeIf([](const RecipeLine &line) { return line.type != RecipeLineType::Dry; });
        for (const char *id : {"hemp_seed_meal", "semolina"}) {
            const QString key = QString::fromLatin1(id);
            const bool present = std::any_of(made.recipe.items.cbegin(), made.recipe.items.cend(),
                                             [&key](const RecipeLine &line) { return line.ingredientId == key; });
            for (qsizetype i = 0; i < g_catalog.size() && !present; ++i) {
                if (g_catalog.at(i).id != key)
                    continue;
                RecipeLine line;
                line.ingredientId = key;
                line.ingredientIndex = int(i);
                line.name = g_catalog.at(i).name;
                line.type = RecipeLineType::Dry;
                line.gramsPerKg = key == QLatin1String("hemp_seed_meal") ? 120.0 : 100.0;
                made.recipe.items.append(line);
            }
        }
        made.insight = RecipeInsightsService::analyzeComposition(made.recipe, {}, base.options, false);
        // Intensity 12: the high-oil rule runs whatever the catalog's fat values are.
        made.insight.oilScore = 0.8;
        made.simulatedDoses = int(RecipeImprovementAdvisor::simulateOilDoseCandidates(
                                      made.recipe, QStringLiteral("hemp_seed_meal"),
                                      RecipeImprovementAdvisor::findLowerOilDryBase(made.recipe), made.insight,
                                      base.options, {})
                                      .size());
        return made;
    }();
    return s;
}

void BM_AdvisorAnalyzeHighOilBoilie(benchmark::State &state)
{
    const Setup &base = setup();
    const HighOilSetup &s = highOilSetup();
    bool doseSearched = false;
    for (auto _ : state) {
        const RecipeImprovementAdvice advice = RecipeImprovementAdvisor::analyze(s.recipe, {}, s.insight, base.options);
        doseSearched = std::any_of(advice.items.cbegin(), advice.items.cend(),
                                   [](const RecipeImprovementItem &item) { return item.doseSearch.has_value(); });
        benchmark::DoNotOptimize(advice.items.size());
    }
    state.counters["simulatedDoses"] = s.simulatedDoses;
    state.counters["doseSearched"] = doseSearched ? 1 : 0;
}

void BM_BindingSearchRealAnalysis(benchmark::State &state)
{
    Setup &s = setup();
    int trials = 0;
    for (auto _ : state) {
        const BindingCandidateSearchResult result =
            searchBindingCandidates(s.recipe, {}, s.options, s.insight, s.binders, nullptr);
        trials = result.attempts;
        benchmark::DoNotOptimize(result.bestIndex);
    }
    state.counters["trials"] = trials;
    state.counters["candidates"] = double(s.binders.size());
}

/** The weak metrics that send every deferred rule to its background job. */
RecipeCompositionInsight weakBaseline(const Setup &s)
{
    RecipeCompositionInsight baseline = s.insight;
    baseline.bindingScore = 0.30;
    baseline.structureScore = 40.0;
    baseline.hardnessScore = 0.85;
    baseline.solubilityScore = 0.30;
    return baseline;
}

void BM_BackgroundLaunchOnGuiThread(benchmark::State &state)
{
    Setup &s = setup();
    s.recipe.runtimeSessionId = QStringLiteral("bench");
    const RecipeCompositionInsight baseline = weakBaseline(s);
    quint64 generation = 0;
    CallgrindWindow window;
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.measure([&] {
            // With the owner's revision, as the workbenches hand it in.
            BindingAdviceAsyncService::warmSharedDependencies(g_catalog, s.options.catalogRevision);
            return BindingAdviceAsyncService::makeRequest(s.recipe, {}, g_catalog, s.options, baseline,
                                                          s.recipe.runtimeSessionId, ++generation,
                                                          std::make_shared<std::atomic_bool>(false));
        }));
    }
    state.counters["catalogRows"] = double(g_catalog.size());
}

void BM_BindingWorker20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    const BindingAdviceRequest request = BindingAdviceAsyncService::makeRequest(
        s.recipe, {}, g_catalog, s.options, weakBaseline(s), QStringLiteral("bench"), 1,
        std::make_shared<std::atomic_bool>(false));
    bool item = false;
    for (auto _ : state) {
        const BindingAdviceAsyncResult result = runBindingAdviceWorker(request);
        item = result.hasItem;
        benchmark::DoNotOptimize(result.workerMs);
    }
    state.counters["item"] = item ? 1 : 0;
}

void BM_SolHardWorker20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    const SolHardAdviceRequest request = SolHardAdviceAsyncService::makeRequest(
        s.recipe, {}, g_catalog, s.options, weakBaseline(s), QStringLiteral("bench"), 1,
        std::make_shared<std::atomic_bool>(false));
    int analyses = 0;
    for (auto _ : state) {
        const SolHardAdviceAsyncResult result = runSolHardAdviceWorker(request);
        analyses = result.afterAnalyses;
        benchmark::DoNotOptimize(result.workerMs);
    }
    state.counters["analyses"] = analyses;
}

} // namespace

BENCHMARK(BM_AdvisorAnalyze20LineBoilie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvisorAnalyzeHighOilBoilie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingSearchRealAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundLaunchOnGuiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingWorker20LineBoilie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolHardWorker20LineBoilie)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
