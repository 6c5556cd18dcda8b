// What one refresh of the insights tab costs on the GUI thread for each
// built-in showcase recipe: with new content (the analysis cache misses) and
// with the content the cache already holds (a reselection or a push without
// edits). The refresh analyses, builds the cheap advice pass and fills the
// cards that exist.
#include "BenchWidgets.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "ui/insightstab/InsightsTab.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

class BenchInsightsRefresh
{
public:
    QTemporaryDir dir;
    AppSession session;
    std::unique_ptr<InsightsWorkbench> workbench;
    std::unique_ptr<InsightsTab> tab;
    Recipe recipe;

    explicit BenchInsightsRefresh(int showcaseIndex)
    {
        session.setDataDirectory(dir.path());
        session.loadAll();
        // As the window builds them: the workbench reads the stock, catalog and language from the session.
        workbench = std::make_unique<InsightsWorkbench>(&session);
        tab = std::make_unique<InsightsTab>(workbench.get(), nullptr);
        recipe = ShowcaseRecipes().value(showcaseIndex);
        tab->setRecipes({recipe});
    }

    void refresh() { tab->updateInsights(); }
    /** A line moved by a thousandth of a gram: content the analysis cache has not seen. */
    void nudge(double grams)
    {
        Recipe changed = recipe;
        changed.items[0].gramsPerKg += grams;
        tab->setRecipes({changed});
    }
    int analyses() const { return tab->workbench()->analysisCount(); }
};

namespace {

void BM_InsightsRefreshUncached(benchmark::State &state)
{
    BenchInsightsRefresh bench(int(state.range(0)));
    double grams = 0.0;
    for (auto _ : state) {
        grams += 0.001;
        state.PauseTiming();
        bench.nudge(grams);
        state.ResumeTiming();
        bench.refresh();
    }
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_InsightsRefreshUncached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_InsightsRefreshCached(benchmark::State &state)
{
    BenchInsightsRefresh bench(int(state.range(0)));
    bench.refresh();
    for (auto _ : state)
        bench.refresh();
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_InsightsRefreshCached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
