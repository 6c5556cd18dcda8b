// Guided reference styles on the built-in catalog and on a catalog five times
// its size: building the guided search texts of a catalog revision (once per
// revision; repeated asks reuse them) and resolving all ten reference styles.
#include "BenchKnowledge.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
IngredientCatalog g_fiveFold;

const IngredientCatalog &catalogFor(const benchmark::State &state)
{
    if (g_fiveFold.isEmpty()) {
        for (int copy = 0; copy < 5; ++copy) {
            for (Ingredient ingredient : std::as_const(g_catalog)) {
                if (copy > 0)
                    ingredient.name += QStringLiteral(" %1").arg(copy);
                g_fiveFold.append(ingredient);
            }
        }
    }
    return state.range(0) == 5 ? g_fiveFold : g_catalog;
}

void BM_GuidedSearchTextsBuild(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    for (auto _ : state) {
        GuidedCatalogTexts texts(catalog);
        benchmark::DoNotOptimize(texts.size());
    }
    state.counters["ingredients"] = double(catalog.size());
}
BENCHMARK(BM_GuidedSearchTextsBuild)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GuidedSearchTextsSameRevision(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    GuidedCatalog::of(&catalog, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedCatalog::of(&catalog, 7).texts.get());
}
BENCHMARK(BM_GuidedSearchTextsSameRevision)->Arg(1)->Arg(5);

void BM_GuidedResolveAllStyles(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    const GuidedCatalog guided = GuidedCatalog::of(&catalog, 11 + quint64(state.range(0)));
    const QList<GuidedReferenceStyle> styles = guidedReferenceStyles();
    for (auto _ : state) {
        int lines = 0;
        for (const GuidedReferenceStyle &style : styles)
            lines += int(guidedResolveReferencePlan(style, guided).dryLines.size());
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_GuidedResolveAllStyles)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
