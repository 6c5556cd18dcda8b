// Ingredient search on the built-in catalog behind the three catalog tables (dry,
// liquid, flavour): the search-text prewarm the main window runs after a catalog
// rebuild, and one keystroke's filter and relevance sort over the three proxies,
// cold (no search text built yet) and warm (after the prewarm).
#include "BenchKnowledge.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/QvnCategoryRegistry.h"
#include "models/IngredientFilterProxy.h"
#include "models/IngredientTableModel.h"
#include "platform/InstallDataPath.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

IngredientCatalog g_catalog;

struct Tables
{
    IngredientTableModel model;
    std::array<std::unique_ptr<IngredientFilterProxy>, 3> proxies;

    Tables()
    {
        model.setIngredients(&g_catalog);
        const RecipeLineType forms[] = {RecipeLineType::Dry, RecipeLineType::Liquid, RecipeLineType::Flavour};
        for (int i = 0; i < 3; ++i) {
            proxies[size_t(i)] = std::make_unique<IngredientFilterProxy>();
            proxies[size_t(i)]->setSourceModel(&model);
            proxies[size_t(i)]->setTypeFilter(forms[i]);
        }
    }

    void prewarm()
    {
        for (auto &proxy : proxies)
            proxy->prewarmSearchCache();
    }

    int type(const QString &query)
    {
        int rows = 0;
        for (auto &proxy : proxies) {
            proxy->setSearchText(query);
            rows += proxy->rowCount();
        }
        return rows;
    }
};

void BM_PrewarmFullCatalog(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = std::make_unique<Tables>();
        state.ResumeTiming();
        tables->prewarm();
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(g_catalog.size());
}
BENCHMARK(BM_PrewarmFullCatalog)->Unit(benchmark::kMillisecond);

void BM_KeystrokeCold(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = std::make_unique<Tables>();
        state.ResumeTiming();
        rows = tables->type(QStringLiteral("kri"));
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.counters["matches"] = rows;
}
BENCHMARK(BM_KeystrokeCold)->Unit(benchmark::kMillisecond);

// Alternates two queries so every keystroke changes the query, as typing does.
void BM_KeystrokeWarm(benchmark::State &state)
{
    Tables tables;
    tables.prewarm();
    const QString queries[] = {QStringLiteral("kri"), QStringLiteral("krill")};
    int n = 0;
    int rows = 0;
    for (auto _ : state)
        rows = tables.type(queries[n++ % 2]);
    state.counters["matches"] = rows;
}
BENCHMARK(BM_KeystrokeWarm)->Unit(benchmark::kMillisecond);

// A broad one-letter query: every row matches, so every row is sorted.
void BM_KeystrokeWarmBroad(benchmark::State &state)
{
    Tables tables;
    tables.prewarm();
    const QString queries[] = {QStringLiteral("p"), QStringLiteral("pr")};
    int n = 0;
    int rows = 0;
    for (auto _ : state)
        rows = tables.type(queries[n++ % 2]);
    state.counters["matches"] = rows;
}
BENCHMARK(BM_KeystrokeWarmBroad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
